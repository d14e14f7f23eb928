// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/UObjectGlobals.h"

class FReferenceCollector;
class UWorld;

/**
 * The base of every object. Objects are made with NewObject and destroyed explicitly (there is no
 * garbage collector): destruction marks the object, calls BeginDestroy and FinishDestroy, destroys
 * the properties its class defines at run time and then runs the C++ destructor.
 */
class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	STANDIN_DECLARE_CLASS(UObject, UObject)

public:
	UObject() = default;
	virtual ~UObject() override;

	/** Called first when the object is destroyed; overrides call Super::BeginDestroy. */
	virtual void BeginDestroy();

	/** Called after BeginDestroy; overrides call Super::FinishDestroy. */
	virtual void FinishDestroy();

	/** The world the object belongs to, found through its outers; null for most objects. */
	virtual UWorld* GetWorld() const;

	/**
	 * Reports the objects this object's native members hold hard. Reflected properties are walked by
	 * the object system itself; a class with native references redeclares this and calls Super.
	 */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

/** Whether an object is usable: not null and neither garbage nor being destroyed. */
COREUOBJECT_API bool IsValid(const UObject* Test);
