// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include <cstddef>

/** A class that is T or derives from it; any other class reads as null. */
template<class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;

	TSubclassOf(std::nullptr_t)
	{
	}

	TSubclassOf(UClass* From)
		: Class(From)
	{
	}

	template<class U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSubclassOf(const TSubclassOf<U>& From)
		: Class(*From)
	{
	}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}

	/** The class when it is T or derives from it, else null. */
	UClass* Get() const
	{
		return Class != nullptr && Class->IsChildOf(T::StaticClass()) ? Class : nullptr;
	}

	UClass* operator*() const
	{
		return Get();
	}

	UClass* operator->() const
	{
		return Get();
	}

	operator UClass*() const
	{
		return Get();
	}

private:
	UClass* Class = nullptr;
};
