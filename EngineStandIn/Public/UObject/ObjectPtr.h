// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include <cstddef>
#include <type_traits>

/**
 * A reference to an object held by a member: a plain pointer here, with the engine's conversions.
 * It works with forward-declared classes.
 */
template<typename T>
class TObjectPtr
{
public:
	TObjectPtr() = default;

	TObjectPtr(std::nullptr_t)
	{
	}

	TObjectPtr(T* InObject)
		: Object(InObject)
	{
	}

	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr(const TObjectPtr<U>& Other)
		: Object(Other.Get())
	{
	}

	TObjectPtr& operator=(T* InObject)
	{
		Object = InObject;
		return *this;
	}

	TObjectPtr& operator=(std::nullptr_t)
	{
		Object = nullptr;
		return *this;
	}

	T* Get() const
	{
		return Object;
	}

	operator T*() const
	{
		return Object;
	}

	T* operator->() const
	{
		return Object;
	}

	T& operator*() const
	{
		return *Object;
	}

	explicit operator bool() const
	{
		return Object != nullptr;
	}

	friend bool operator==(const TObjectPtr& A, const TObjectPtr& B)
	{
		return A.Object == B.Object;
	}

	/** Compares with a plain pointer to T or to a class derived from it. */
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
	friend bool operator==(const TObjectPtr& A, U* B)
	{
		return A.Object == static_cast<const T*>(B);
	}

	friend bool operator==(const TObjectPtr& A, std::nullptr_t)
	{
		return A.Object == nullptr;
	}

	friend uint32 GetTypeHash(const TObjectPtr& Ptr)
	{
		return GetTypeHash(Ptr.Object);
	}

private:
	T* Object = nullptr;
};
