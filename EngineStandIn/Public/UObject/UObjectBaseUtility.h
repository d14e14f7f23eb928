// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/UObjectBase.h"

class UPackage;

/** Convenience queries over UObjectBase: names, paths, flags and class tests. */
class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
public:
	/** The object's name as text. */
	FString GetName() const
	{
		return GetFName().ToString();
	}

	/**
	 * The object's path: its outers' names from the package down, joined with "." (and ":" below the
	 * first object inside a package), e.g. "/Game/Demo/DT_Gloves.DT_Gloves". Stops below StopOuter.
	 */
	FString GetPathName(const UObject* StopOuter = nullptr) const;

	/** The class name, a space and the path name; "None" for null. */
	FString GetFullName(const UObject* StopOuter = nullptr) const;

	/** Whether the object's class is SomeBase or derives from it. */
	bool IsA(const UClass* SomeBase) const;

	template<typename OtherClassType>
	bool IsA() const
	{
		return IsA(OtherClassType::StaticClass());
	}

	bool HasAnyFlags(EObjectFlags FlagsToCheck) const
	{
		return (GetFlags() & FlagsToCheck) != 0;
	}

	/** Whether the object is being destroyed or marked as garbage. */
	bool IsGarbage() const;

	/** The first outer of the given class, or null. */
	UObject* GetTypedOuter(const UClass* Target) const;

	template<typename T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}

	/** The package at the top of the outer chain. */
	UPackage* GetPackage() const;

	/** Whether Outer is somewhere in this object's outer chain. */
	bool IsIn(const UObject* SomeOuter) const;
};

/** The object's name, or "None" for null. */
COREUOBJECT_API FString GetNameSafe(const UObjectBaseUtility* Object);

/** The object's path name, or "None" for null. */
COREUOBJECT_API FString GetPathNameSafe(const UObjectBaseUtility* Object);

/** The object's full name, or "None" for null. */
COREUOBJECT_API FString GetFullNameSafe(const UObjectBaseUtility* Object);
