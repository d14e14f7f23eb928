// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/WeakObjectPtr.h"

namespace StandIn::Private
{
	/** The live objects of Class (and its subclasses), in creation order. */
	COREUOBJECT_API TArray<UObject*> GetObjectsOfClass(const UClass* Class, bool bIncludeGarbage);
}

/**
 * Iterates the live objects of class T and its subclasses in creation order. The objects are taken
 * when the iterator is made; objects destroyed meanwhile are skipped.
 */
template<class T>
class TObjectIterator
{
public:
	explicit TObjectIterator(bool bInIncludeGarbage = false)
		: bIncludeGarbage(bInIncludeGarbage)
	{
		for (UObject* Object : StandIn::Private::GetObjectsOfClass(T::StaticClass(), bInIncludeGarbage))
		{
			Objects.Add(FWeakObjectPtr(Object));
		}
		SkipDead();
	}

	explicit operator bool() const
	{
		return Index < Objects.Num();
	}

	bool operator!() const
	{
		return !static_cast<bool>(*this);
	}

	TObjectIterator& operator++()
	{
		++Index;
		SkipDead();
		return *this;
	}

	T* operator*() const
	{
		return static_cast<T*>(Objects[Index].Get(bIncludeGarbage));
	}

	T* operator->() const
	{
		return **this;
	}

private:
	void SkipDead()
	{
		while (Index < Objects.Num() && Objects[Index].Get(bIncludeGarbage) == nullptr)
		{
			++Index;
		}
	}

	TArray<FWeakObjectPtr> Objects;
	int32 Index = 0;
	bool bIncludeGarbage;
};
