// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Containers/Map.h"
#include <utility>

/** A set that keeps its elements in insertion order; equality and hashing as TMap's keys. */
template<typename InElementType>
class TSet
{
public:
	typedef InElementType ElementType;

	TSet() = default;

	TSet(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	int32 Num() const
	{
		return Elements.Num();
	}

	bool IsEmpty() const
	{
		return Elements.IsEmpty();
	}

	// Adding an element that is already present keeps the stored element and its position, since
	// the map only overwrites the value.
	void Add(const ElementType& Element)
	{
		Elements.Add(Element, true);
	}

	bool Contains(const ElementType& Element) const
	{
		return Elements.Contains(Element);
	}

	// Returns 1 when the element was present and 0 otherwise; the order of the remaining elements
	// is kept.
	int32 Remove(const ElementType& Element)
	{
		return Elements.Remove(Element);
	}

	void Empty()
	{
		Elements.Empty();
	}

	void Reset()
	{
		Elements.Reset();
	}

	// Returns an independent copy, so the set may be changed while looping over it.
	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Elements.GetKeys(Result);
		return Result;
	}

	/** Iterates the elements in insertion order. */
	class TConstIterator
	{
	public:
		using PairIterator = decltype(std::declval<const TMap<ElementType, bool>&>().begin());

		explicit TConstIterator(PairIterator InIt)
			: It(InIt)
		{
		}

		// Exposes the key alone and hides the map's bool; it is const because altering an element
		// in place would break the hash lookup.
		const ElementType& operator*() const
		{
			return It->Key;
		}

		TConstIterator& operator++()
		{
			++It;
			return *this;
		}

		bool operator!=(const TConstIterator& Other) const
		{
			return It != Other.It;
		}

	private:
		PairIterator It;
	};

	TConstIterator begin() const
	{
		return TConstIterator(Elements.begin());
	}

	TConstIterator end() const
	{
		return TConstIterator(Elements.end());
	}

private:
	// The elements are the map's keys. The value is always true and carries no meaning; presence
	// of the key is what counts.
	TMap<ElementType, bool> Elements;
};
