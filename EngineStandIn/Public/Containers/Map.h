// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"
#include <unordered_map>

/** A key and its value. */
template<typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	TPair() = default;

	TPair(const KeyType& InKey, const ValueType& InValue)
		: Key(InKey), Value(InValue)
	{
	}
};

template<typename KeyType, typename ValueType>
using TTuple = TPair<KeyType, ValueType>;

/**
 * A map that keeps its pairs in insertion order (as the engine's does while nothing is removed).
 * Keys compare with operator== and hash with GetTypeHash, so FName keys ignore letter case.
 */
template<typename KeyType, typename ValueType>
class TMap
{
public:
	typedef TPair<KeyType, ValueType> ElementType;

	TMap() = default;

	// Goes through Add, so a key listed twice keeps its first position but takes the last value.
	TMap(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element.Key, Element.Value);
		}
	}

	int32 Num() const
	{
		return Pairs.Num();
	}

	bool IsEmpty() const
	{
		return Pairs.IsEmpty();
	}

	/** Sets the value of Key, adding the pair when it is new. */
	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = Value;
			return *Existing;
		}
		// The position is recorded before the pair is appended, while Pairs.Num() still equals the
		// slot the pair will take. Swapping these two lines would record a position one too high.
		Index.emplace(GetTypeHash(Key), Pairs.Num());
		return Pairs.Emplace_GetRef(Key, Value).Value;
	}

	// Resets the value to its default when the key already exists, whereas FindOrAdd leaves an
	// existing value alone.
	ValueType& Add(const KeyType& Key)
	{
		return Add(Key, ValueType());
	}

	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Existing = Find(Key))
		{
			return *Existing;
		}
		return Add(Key, ValueType());
	}

	// The pointer leads into the pair array, so adding or removing pairs may invalidate it; null
	// means the key is absent.
	ValueType* Find(const KeyType& Key)
	{
		const int32 Found = IndexOf(Key);
		return Found == INDEX_NONE ? nullptr : &Pairs[Found].Value;
	}

	const ValueType* Find(const KeyType& Key) const
	{
		const int32 Found = IndexOf(Key);
		return Found == INDEX_NONE ? nullptr : &Pairs[Found].Value;
	}

	// Returns a copy, or a default value for an absent key, so the result cannot tell an absent
	// key from a stored default.
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		return Found != nullptr ? *Found : ValueType();
	}

	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Found = Find(Key);
		check(Found != nullptr);
		return *Found;
	}

	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		check(Found != nullptr);
		return *Found;
	}

	// The key must exist: unlike std::unordered_map, indexing does not add a missing key but fails
	// the check.
	ValueType& operator[](const KeyType& Key)
	{
		return FindChecked(Key);
	}

	const ValueType& operator[](const KeyType& Key) const
	{
		return FindChecked(Key);
	}

	bool Contains(const KeyType& Key) const
	{
		return IndexOf(Key) != INDEX_NONE;
	}

	/** Removes the pair of Key; returns how many went (0 or 1). */
	int32 Remove(const KeyType& Key)
	{
		const int32 Found = IndexOf(Key);
		if (Found == INDEX_NONE)
		{
			return 0;
		}
		Pairs.RemoveAt(Found);
		// Removal shifts the later pairs down, so their recorded positions are stale. After
		// removing the first of three pairs, the old positions 1 and 2 become 0 and 1. The rebuild
		// makes each removal linear in the number of pairs.
		Reindex();
		return 1;
	}

	void Empty()
	{
		Pairs.Empty();
		Index.clear();
	}

	void Reset()
	{
		Pairs.Reset();
		Index.clear();
	}

	// Replaces whatever OutKeys held and fills it in insertion order; returns the number of keys.
	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	void GenerateKeyArray(TArray<KeyType>& OutKeys) const
	{
		GetKeys(OutKeys);
	}

	// Values may be changed while iterating, but keys must not be: the index would still file the
	// pair under the old key's hash.
	auto begin()
	{
		return Pairs.begin();
	}

	auto end()
	{
		return Pairs.end();
	}

	auto begin() const
	{
		return Pairs.begin();
	}

	auto end() const
	{
		return Pairs.end();
	}

private:
	// Different keys can share a hash, so each candidate is confirmed with operator==. Keys that
	// compare equal must therefore also hash equal, or the lookup misses them.
	int32 IndexOf(const KeyType& Key) const
	{
		const auto Range = Index.equal_range(GetTypeHash(Key));
		for (auto It = Range.first; It != Range.second; ++It)
		{
			if (Pairs[It->second].Key == Key)
			{
				return It->second;
			}
		}
		return INDEX_NONE;
	}

	void Reindex()
	{
		Index.clear();
		for (int32 PairIndex = 0; PairIndex < Pairs.Num(); ++PairIndex)
		{
			Index.emplace(GetTypeHash(Pairs[PairIndex].Key), PairIndex);
		}
	}

	TArray<ElementType> Pairs;
	// Maps a key's hash to the pair's position in Pairs, with one entry per pair. Code that
	// changes Pairs must keep it in step.
	std::unordered_multimap<uint32, int32> Index;
};
