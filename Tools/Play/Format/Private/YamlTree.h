// Copyright Tarnel Demo Editor contributors.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/**
 * A YAML document as a plain tree of maps, lists and scalars with their lines. Aliases are copied in, so the
 * tree has no shared nodes; map keys are text and appear once per map.
 */
namespace PlayKit::Yaml
{
	enum class ENodeType : uint8_t
	{
		Null,
		Scalar,
		Sequence,
		Map,
	};

	struct FEntry;

	/** One node of the tree. */
	struct FNode
	{
		ENodeType Type = ENodeType::Null;
		/** A scalar's text. */
		std::string Text;
		/** A plain scalar (not quoted, not a block scalar): only plain scalars read as true, false or numbers. */
		bool bPlain = true;
		/** 1-based line where the node starts; an empty map value stands on its key's line. */
		int32_t Line = 1;
		/** 1-based column (in bytes) where the node starts; an empty map value stands where its key does. */
		int32_t Column = 1;
		/** A list's items. */
		std::vector<FNode> Items;
		/** A map's entries, in order. */
		std::vector<FEntry> Entries;

		bool IsNull() const
		{
			return Type == ENodeType::Null;
		}

		bool IsScalar() const
		{
			return Type == ENodeType::Scalar;
		}

		bool IsSequence() const
		{
			return Type == ENodeType::Sequence;
		}

		bool IsMap() const
		{
			return Type == ENodeType::Map;
		}

		/** The entry of a map with exactly that key, or null. */
		const FEntry* Find(std::string_view Key) const;
	};

	/** One entry of a map. */
	struct FEntry
	{
		std::string Key;
		int32_t KeyLine = 1;
		FNode Value;
		int32_t KeyColumn = 1;
	};

	/**
	 * Parses one YAML document, after checking that the text is UTF-8 without control characters. Throws
	 * FReadFault for text that is not such a document or exceeds the reader's limits (nodes, depth).
	 */
	FNode Parse(std::string_view Text);
}
