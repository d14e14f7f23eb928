// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtr.h"
#include <cstddef>

/**
 * A soft reference: an object path plus a cached weak pointer to the object once it was found in
 * memory. Reading never loads (LoadSynchronous does). During play in the editor (GPlayInEditorID is
 * set) every read resolves the path anew instead of using the cache.
 */
struct COREUOBJECT_API FSoftObjectPtr
{
public:
	FSoftObjectPtr() = default;

	explicit FSoftObjectPtr(const FSoftObjectPath& ObjectPath)
		: ObjectID(ObjectPath)
	{
	}

	FSoftObjectPtr(const UObject* Object)
	{
		(*this) = Object;
	}

	FSoftObjectPtr& operator=(const UObject* Object);

	FSoftObjectPtr& operator=(const FSoftObjectPath& ObjectPath)
	{
		ObjectID = ObjectPath;
		WeakPtr.Reset();
		TagAtLastTest = -1;
		return *this;
	}

	FSoftObjectPtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	void Reset()
	{
		ObjectID.Reset();
		WeakPtr.Reset();
		TagAtLastTest = -1;
	}

	/** The object when it is in memory and usable, else null; never loads. */
	UObject* Get() const;

	/** The object, loaded from disk if it is not in memory; null when there is no such asset. */
	UObject* LoadSynchronous() const;

	const FSoftObjectPath& ToSoftObjectPath() const
	{
		return ObjectID;
	}

	const FSoftObjectPath& GetUniqueID() const
	{
		return ObjectID;
	}

	FString ToString() const
	{
		return ObjectID.ToString();
	}

	FString GetLongPackageName() const
	{
		return ObjectID.GetLongPackageName();
	}

	FString GetAssetName() const
	{
		return ObjectID.GetAssetName();
	}

	/** Whether the reference has no path. */
	bool IsNull() const
	{
		return !ObjectID.IsValid();
	}

	/** Whether the reference points at an object in memory. */
	bool IsValid() const
	{
		return Get() != nullptr;
	}

	/** Whether the reference has a path but its object is not in memory. */
	bool IsPending() const
	{
		return Get() == nullptr && !IsNull();
	}

	/** Whether the cached object is gone. */
	bool IsStale() const
	{
		return WeakPtr.IsStale();
	}

	bool operator==(const FSoftObjectPtr& Other) const
	{
		return ObjectID == Other.ObjectID;
	}

	bool operator!=(const FSoftObjectPtr& Other) const
	{
		return !(*this == Other);
	}

	friend uint32 GetTypeHash(const FSoftObjectPtr& Ptr)
	{
		return GetTypeHash(Ptr.ObjectID);
	}

private:
	mutable FWeakObjectPtr WeakPtr;
	mutable int32 TagAtLastTest = -1;
	FSoftObjectPath ObjectID;
};
