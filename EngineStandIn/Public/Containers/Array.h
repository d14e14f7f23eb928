// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"
#include <algorithm>
#include <initializer_list>
#include <vector>

/** The engine's dynamic array, over std::vector; Reset keeps the storage, Empty releases it. */
template<typename InElementType>
class TArray
{
public:
	// Aliases let generic code name the element type and the index type without knowing the
	// array's template arguments.
	typedef InElementType ElementType;
	typedef int32 SizeType;

	TArray() = default;

	TArray(std::initializer_list<ElementType> InitList)
		: Data(InitList)
	{
	}

	TArray(const ElementType* Ptr, int32 Count)
		: Data(Ptr, Ptr + Count)
	{
	}

	// The size is narrowed to int32 because indices here are signed, which lets INDEX_NONE and
	// negative values be told apart from real positions.
	int32 Num() const
	{
		return static_cast<int32>(Data.size());
	}

	bool IsEmpty() const
	{
		return Data.empty();
	}

	/** Number of elements the current storage holds without growing. */
	int32 Max() const
	{
		return static_cast<int32>(Data.capacity());
	}

	// The lower bound rejects INDEX_NONE, so the result of a failed Find can be passed straight
	// in. An empty array has no valid index.
	bool IsValidIndex(int32 Index) const
	{
		return Index >= 0 && Index < Num();
	}

	ElementType* GetData()
	{
		return Data.data();
	}

	const ElementType* GetData() const
	{
		return Data.data();
	}

	ElementType& operator[](int32 Index)
	{
		// The check comes before the cast to size_t, which would turn a negative index into a huge
		// positive one.
		check(IsValidIndex(Index));
		return Data[static_cast<size_t>(Index)];
	}

	const ElementType& operator[](int32 Index) const
	{
		check(IsValidIndex(Index));
		return Data[static_cast<size_t>(Index)];
	}

	// Counts back from the end: with 4 elements, Last(0) is index 3 and Last(1) is index 2. On an
	// empty array the index becomes -1 and the check in operator[] fails.
	ElementType& Last(int32 IndexFromTheEnd = 0)
	{
		return (*this)[Num() - IndexFromTheEnd - 1];
	}

	const ElementType& Last(int32 IndexFromTheEnd = 0) const
	{
		return (*this)[Num() - IndexFromTheEnd - 1];
	}

	ElementType& Top()
	{
		return Last();
	}

	// Returns the index of the new element, which is the last one after the append.
	int32 Add(const ElementType& Item)
	{
		Data.push_back(Item);
		return Num() - 1;
	}

	int32 Add(ElementType&& Item)
	{
		Data.push_back(MoveTemp(Item));
		return Num() - 1;
	}

	// Builds the element in place from the constructor arguments. The returned reference is good
	// only until the storage next grows or the element is moved or removed.
	template<typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		return Data.emplace_back(Forward<ArgsType>(Args)...);
	}

	// Returns the index of the first new element: with 3 elements and a Count of 2, it returns 3
	// and the array then holds 5. The new elements are value-initialized, so numbers start at
	// zero.
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 Index = Num();
		Data.resize(Data.size() + static_cast<size_t>(Count));
		return Index;
	}

	// Searches linearly before adding, so the cost grows with the array. A duplicate leaves the
	// array unchanged and yields the index of the first match.
	int32 AddUnique(const ElementType& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}

	void Append(const TArray& Other)
	{
		Data.insert(Data.end(), Other.Data.begin(), Other.Data.end());
	}

	void Append(std::initializer_list<ElementType> InitList)
	{
		Data.insert(Data.end(), InitList.begin(), InitList.end());
	}

	int32 Insert(const ElementType& Item, int32 Index)
	{
		// Index may equal Num(), which appends; any smaller index shifts the elements from there
		// on up by one.
		check(Index >= 0 && Index <= Num());
		Data.insert(Data.begin() + Index, Item);
		return Index;
	}

	template<typename ComparisonType>
	bool Contains(const ComparisonType& Item) const
	{
		return Find(Item) != INDEX_NONE;
	}

	// Linear search from the front, so with duplicates the lowest index wins. Equality is the
	// element's own operator==, so in an array of FString letter case is ignored.
	template<typename ComparisonType>
	int32 Find(const ComparisonType& Item) const
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Data[static_cast<size_t>(Index)] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// OutIndex is written in either case and holds INDEX_NONE when nothing matches.
	bool Find(const ElementType& Item, int32& OutIndex) const
	{
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}

	template<typename Predicate>
	int32 IndexOfByPredicate(Predicate Pred) const
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Pred(Data[static_cast<size_t>(Index)]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// Returns a pointer into the array's storage, or null when nothing matches. Adding or removing
	// elements can leave that pointer dangling.
	template<typename Predicate>
	ElementType* FindByPredicate(Predicate Pred)
	{
		const int32 Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : &Data[static_cast<size_t>(Index)];
	}

	template<typename Predicate>
	const ElementType* FindByPredicate(Predicate Pred) const
	{
		const int32 Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : &Data[static_cast<size_t>(Index)];
	}

	template<typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const
	{
		return IndexOfByPredicate(Pred) != INDEX_NONE;
	}

	// Copies the matches into a new array in their original order; this array is not changed.
	template<typename Predicate>
	TArray FilterByPredicate(Predicate Pred) const
	{
		TArray Result;
		for (const ElementType& Item : Data)
		{
			if (Pred(Item))
			{
				Result.Add(Item);
			}
		}
		return Result;
	}

	/** Removes every element equal to Item; returns how many went. */
	int32 Remove(const ElementType& Item)
	{
		const size_t Before = Data.size();
		// std::remove packs the kept elements to the front in order and erase cuts off the
		// leftover tail. Removing 1 from {1, 2, 1, 3} leaves {2, 3} and returns 2.
		Data.erase(std::remove(Data.begin(), Data.end(), Item), Data.end());
		return static_cast<int32>(Before - Data.size());
	}

	// Removes just the first match and shifts the later elements down, so order is kept; returns 0
	// or 1.
	int32 RemoveSingle(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	template<typename Predicate>
	int32 RemoveAll(Predicate Pred)
	{
		const size_t Before = Data.size();
		Data.erase(std::remove_if(Data.begin(), Data.end(), Pred), Data.end());
		return static_cast<int32>(Before - Data.size());
	}

	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		// The range must lie wholly inside the array. With 5 elements, Index 1 and Count 2 remove
		// elements 1 and 2, and the old element 3 moves to index 1. A Count of 0 removes nothing.
		check(Index >= 0 && Count >= 0 && Index + Count <= Num());
		Data.erase(Data.begin() + Index, Data.begin() + Index + Count);
	}

	ElementType Pop(bool bAllowShrinking = true)
	{
		check(Num() > 0);
		// pop_back returns nothing, so the value is moved out before its slot is destroyed.
		ElementType Result = MoveTemp(Data.back());
		Data.pop_back();
		return Result;
	}

	/** Removes every element and keeps the storage for reuse. */
	void Reset(int32 NewSize = 0)
	{
		// clear leaves the capacity as it was, and reserve can raise it but does not lower it.
		Data.clear();
		if (NewSize > 0)
		{
			Data.reserve(static_cast<size_t>(NewSize));
		}
	}

	/** Removes every element and releases the storage beyond Slack. */
	void Empty(int32 Slack = 0)
	{
		// Swapping with a temporary hands it the old storage, which is freed at the end of this
		// statement; clear alone would keep the capacity.
		std::vector<ElementType>().swap(Data);
		if (Slack > 0)
		{
			Data.reserve(static_cast<size_t>(Slack));
		}
	}

	void Reserve(int32 Number)
	{
		Data.reserve(static_cast<size_t>(Number));
	}

	// Growing adds value-initialized elements at the end; shrinking drops elements from the end.
	void SetNum(int32 NewNum, bool bAllowShrinking = true)
	{
		Data.resize(static_cast<size_t>(NewNum));
	}

	void Init(const ElementType& Element, int32 Number)
	{
		Data.assign(static_cast<size_t>(Number), Element);
	}

	// Pred must act as a strict "goes before" test, false for equal elements. Elements that
	// neither goes before keep their relative order.
	template<typename Predicate>
	void StableSort(Predicate Pred)
	{
		std::stable_sort(Data.begin(), Data.end(), Pred);
	}

	// Arrays are equal when they have the same length and equal elements in the same positions;
	// capacity plays no part.
	bool operator==(const TArray& Other) const
	{
		return Data == Other.Data;
	}

	bool operator!=(const TArray& Other) const
	{
		return !(*this == Other);
	}

	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	// The lower-case begin and end are what range-based for needs. These are vector iterators, so
	// adding or removing elements inside such a loop can invalidate them.
	typename std::vector<ElementType>::iterator begin()
	{
		return Data.begin();
	}

	typename std::vector<ElementType>::iterator end()
	{
		return Data.end();
	}

	typename std::vector<ElementType>::const_iterator begin() const
	{
		return Data.begin();
	}

	typename std::vector<ElementType>::const_iterator end() const
	{
		return Data.end();
	}

private:
	std::vector<ElementType> Data;
};

template<typename T>
constexpr bool TIsTArray_V = false;

// Matches the plain array type only; a const or reference-qualified TArray falls back to the false
// default, so strip qualifiers first.
template<typename T>
constexpr bool TIsTArray_V<TArray<T>> = true;
