// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "UObject/WeakObjectPtr.h"

class UObject;

/**
 * A lazy reference to an object. The engine identifies the object by a unique id so that it can be
 * found once loaded; the stand-in keeps the weak reference only, which is all its users read.
 */
struct FLazyObjectPtr
{
public:
	FLazyObjectPtr() = default;

	FLazyObjectPtr(const UObject* Object)
		: WeakPtr(Object)
	{
	}

	FLazyObjectPtr& operator=(const UObject* Object)
	{
		WeakPtr = Object;
		return *this;
	}

	/** The object when it is in memory and usable, else null. */
	UObject* Get() const
	{
		return WeakPtr.Get();
	}

	bool IsValid() const
	{
		return WeakPtr.IsValid();
	}

	/** Whether the reference was never set or was reset. */
	bool IsNull() const
	{
		return WeakPtr.IsExplicitlyNull();
	}

	void Reset()
	{
		WeakPtr.Reset();
	}

	bool operator==(const FLazyObjectPtr& Other) const
	{
		return WeakPtr == Other.WeakPtr;
	}

private:
	FWeakObjectPtr WeakPtr;
};
