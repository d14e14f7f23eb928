// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

class UObject;

/**
 * A weak reference to an object: its slot in the global object array and the serial number the slot
 * had when the reference was made. It gives null once the object is destroyed or being destroyed
 * (or marked as garbage), and a slot reused by a later object never revives it.
 */
struct COREUOBJECT_API FWeakObjectPtr
{
public:
	FWeakObjectPtr() = default;

	FWeakObjectPtr(const UObject* Object)
	{
		(*this) = Object;
	}

	FWeakObjectPtr& operator=(const UObject* Object);

	/** Makes the reference null. */
	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}

	/** The object, or null when it is gone, being destroyed or garbage. */
	UObject* Get() const;

	/** The object, or null when it is gone; with bEvenIfGarbage also while it is being destroyed. */
	UObject* Get(bool bEvenIfGarbage) const;

	/** Whether Get gives an object. */
	bool IsValid() const
	{
		return Get() != nullptr;
	}

	bool IsValid(bool bEvenIfGarbage, bool bThreadsafeTest = false) const
	{
		return Get(bEvenIfGarbage) != nullptr;
	}

	/** Whether the reference was set to an object that is gone now (a null reference is not stale). */
	bool IsStale(bool bIncludingGarbage = true, bool bThreadsafeTest = false) const;

	/** Whether the reference was never set or was reset. */
	bool IsExplicitlyNull() const
	{
		return ObjectIndex == INDEX_NONE;
	}

	/** Whether both refer to the same slot and serial number. */
	bool HasSameIndexAndSerialNumber(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}

	/** Equal when they refer to the same object, or when neither refers to a live one. */
	bool operator==(const FWeakObjectPtr& Other) const
	{
		return HasSameIndexAndSerialNumber(Other) || (!IsValid() && !Other.IsValid());
	}

	bool operator!=(const FWeakObjectPtr& Other) const
	{
		return !(*this == Other);
	}

	friend uint32 GetTypeHash(const FWeakObjectPtr& WeakObjectPtr)
	{
		return HashCombine(GetTypeHash(WeakObjectPtr.ObjectIndex), GetTypeHash(WeakObjectPtr.ObjectSerialNumber));
	}

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};
