// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/ObjectPtr.h"
#include <cstddef>
#include <type_traits>

/**
 * A typed weak reference to an object (see FWeakObjectPtr). Works with forward-declared classes;
 * the object is reached through its UObject base, which every object has at offset zero.
 */
template<typename T>
class TWeakObjectPtr
{
public:
	typedef T ElementType;

	TWeakObjectPtr() = default;

	TWeakObjectPtr(std::nullptr_t)
	{
	}

	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(U* Object)
		: WeakPtr((const UObject*)(const T*)Object)
	{
	}

	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(const TObjectPtr<U>& Object)
		: WeakPtr((const UObject*)(const T*)Object.Get())
	{
	}

	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
		: WeakPtr(Other.GetWeakPtr())
	{
	}

	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr& operator=(U* Object)
	{
		WeakPtr = (const UObject*)(const T*)Object;
		return *this;
	}

	TWeakObjectPtr& operator=(std::nullptr_t)
	{
		WeakPtr.Reset();
		return *this;
	}

	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr& operator=(const TWeakObjectPtr<U>& Other)
	{
		WeakPtr = Other.GetWeakPtr();
		return *this;
	}

	void Reset()
	{
		WeakPtr.Reset();
	}

	/** The object, or null when it is gone, being destroyed or garbage. */
	T* Get() const
	{
		return (T*)WeakPtr.Get();
	}

	T* Get(bool bEvenIfGarbage) const
	{
		return (T*)WeakPtr.Get(bEvenIfGarbage);
	}

	T* operator->() const
	{
		return Get();
	}

	T& operator*() const
	{
		return *Get();
	}

	bool IsValid() const
	{
		return WeakPtr.IsValid();
	}

	bool IsValid(bool bEvenIfGarbage, bool bThreadsafeTest = false) const
	{
		return WeakPtr.IsValid(bEvenIfGarbage, bThreadsafeTest);
	}

	explicit operator bool() const
	{
		return IsValid();
	}

	bool IsStale(bool bIncludingGarbage = true, bool bThreadsafeTest = false) const
	{
		return WeakPtr.IsStale(bIncludingGarbage, bThreadsafeTest);
	}

	bool IsExplicitlyNull() const
	{
		return WeakPtr.IsExplicitlyNull();
	}

	bool HasSameIndexAndSerialNumber(const TWeakObjectPtr& Other) const
	{
		return WeakPtr.HasSameIndexAndSerialNumber(Other.WeakPtr);
	}

	const FWeakObjectPtr& GetWeakPtr() const
	{
		return WeakPtr;
	}

	template<typename U>
	bool operator==(const TWeakObjectPtr<U>& Other) const
	{
		return WeakPtr == Other.GetWeakPtr();
	}

	/** Equal when this refers to Object (or, for null, when this gives null). */
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	bool operator==(const U* Object) const
	{
		return Get() == (const T*)Object;
	}

	bool operator==(std::nullptr_t) const
	{
		return !IsValid();
	}

	friend uint32 GetTypeHash(const TWeakObjectPtr& WeakObjectPtr)
	{
		return GetTypeHash(WeakObjectPtr.WeakPtr);
	}

private:
	FWeakObjectPtr WeakPtr;
};
