// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

class FLinkerInstancingContext;
class FProperty;
class UClass;
class UObject;
class UPackage;
class UPackageMap;
class UStruct;

/** The package that objects live in when they belong to no asset ("/Engine/Transient"). */
COREUOBJECT_API UPackage* GetTransientPackage();

/** What StaticConstructObject_Internal makes. */
struct FStaticConstructObjectParameters
{
	explicit FStaticConstructObjectParameters(const UClass* InClass)
		: Class(InClass)
	{
	}

	const UClass* Class;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
};

/**
 * Makes an object of Params.Class in Params.Outer (the transient package when null): allocates the
 * class's full properties size, runs the native constructor, then initializes the properties that
 * run-time classes add. An unnamed object gets the class name and a unique number. Null for a null
 * class.
 */
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

/** A name for a new object of Class in Outer that no live object there has. */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

namespace StandIn::Private
{
	/** UStruct::IsChildOf, for templates that see UClass only declared. */
	COREUOBJECT_API bool IsChildOfClass(const UClass* Class, const UClass* Base);
}

/** Makes an object of class T. */
template<class T>
T* NewObject(UObject* Outer = nullptr)
{
	FStaticConstructObjectParameters Params(T::StaticClass());
	Params.Outer = Outer;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

/** Makes an object of class T named Name (unique name when None). */
template<class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
	FStaticConstructObjectParameters Params(T::StaticClass());
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

/** Makes an object of Class, which must be T or derive from it (else null). */
template<class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	if (Class == nullptr || !StandIn::Private::IsChildOfClass(Class, T::StaticClass()))
	{
		return nullptr;
	}
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

/**
 * The live object at a path, in memory only. With an Outer, Name is relative to it; without, Name is
 * a full path such as "/Game/Demo/SK_Gloves.SK_Gloves" or a package name. With a Class, an object of
 * another class is not found (ExactClass: not even a subclass).
 */
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);

template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, ExactClass));
}

/**
 * The object at the path Name (relative to InOuter when given): found in memory or else loaded
 * from the content on disk, with every asset it holds hard. Null when there is no such asset, or
 * when the object is not of Class (the asset stays loaded then). "/Game/X/Y" is read as
 * "/Game/X/Y.Y".
 */
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name,
	const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr,
	bool bAllowObjectReconciliation = true, const FLinkerInstancingContext* InstancingContext = nullptr);

template<class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None,
	UPackageMap* Sandbox = nullptr, const FLinkerInstancingContext* InstancingContext = nullptr)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox, true, InstancingContext));
}

/**
 * Receives the object references an object holds hard. Collectors see each reference as a
 * modifiable slot, so one can also clear references (as a forced delete does).
 */
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;

	/** Called for each hard reference slot. */
	virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) = 0;

	template<class UObjectType>
	void AddReferencedObject(UObjectType*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		UObject* Slot = (UObject*)Object;
		HandleObjectReference(Slot, ReferencingObject, ReferencingProperty);
		Object = (UObjectType*)Slot;
	}

	template<class UObjectType>
	void AddReferencedObject(TObjectPtr<UObjectType>& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		UObject* Slot = (UObject*)Object.Get();
		HandleObjectReference(Slot, ReferencingObject, ReferencingProperty);
		Object = (UObjectType*)Slot;
	}

	template<class UObjectType>
	void AddReferencedObjects(TArray<UObjectType*>& ObjectArray, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (UObjectType*& Object : ObjectArray)
		{
			AddReferencedObject(Object, ReferencingObject, ReferencingProperty);
		}
	}

	template<class UObjectType>
	void AddReferencedObjects(TArray<TObjectPtr<UObjectType>>& ObjectArray, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (TObjectPtr<UObjectType>& Object : ObjectArray)
		{
			AddReferencedObject(Object, ReferencingObject, ReferencingProperty);
		}
	}

	/** Reports the hard references inside Data, an instance of Struct, through its properties. */
	void AddPropertyReferences(const UStruct* Struct, void* Data, const UObject* ReferencingObject = nullptr);
};
