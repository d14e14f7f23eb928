// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UObject;

namespace StandIn::Private
{
	struct FObjectLifetime;
}

/**
 * The low-level part of every object: its class, name, outer, flags and its slot in the global
 * object array. Objects are made only by NewObject (and the loaders built on it), which prepares the
 * memory and passes these values to the constructor.
 */
class COREUOBJECT_API UObjectBase
{
public:
	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	/** The object's class. */
	UClass* GetClass() const
	{
		return ClassPrivate;
	}

	/** The object this one lives in; null for a package. */
	UObject* GetOuter() const
	{
		return OuterPrivate;
	}

	/** The object's name. */
	FName GetFName() const
	{
		return NamePrivate;
	}

	/** The object's slot in the global object array. */
	int32 GetUniqueID() const
	{
		return InternalIndex;
	}

	EObjectFlags GetFlags() const
	{
		return ObjectFlags;
	}

	/** Whether the object is what it claims to be: registered, with a class. */
	bool IsValidLowLevel() const;

protected:
	/** Takes class, name, outer and flags from the construction NewObject is running. */
	UObjectBase();
	virtual ~UObjectBase();

	void SetFlagsTo(EObjectFlags NewFlags)
	{
		ObjectFlags = NewFlags;
	}

private:
	friend struct StandIn::Private::FObjectLifetime;

	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};
