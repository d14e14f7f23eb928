// Copyright Tarnel Demo Editor contributors.

#include "YamlTree.h"

#include "PlayKit/ScenarioReader.h"
#include "ReadFault.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <unordered_map>
#include <utility>

namespace PlayKit::Yaml
{
	namespace
	{
		// Turns YAML text into a tree of nodes that carry their line numbers, and rejects what a
		// scenario may not contain. Parse checks the encoding first, then lets yaml-cpp send
		// events to FTreeBuilder, which keeps a stack of open maps and lists. A finished node goes
		// through Complete into the container on top of the stack, or becomes the root when the
		// stack is empty. Aliases are expanded into copies, so depth and node limits are applied
		// as events arrive. Problems found on the way are thrown as FReadFault with a line.
		std::string HexByte(const unsigned char Byte)
		{
			// The text takes four characters and a terminator, which fits the buffer. The cast to
			// unsigned matches what %X expects.
			char Buffer[8];
			std::snprintf(Buffer, sizeof(Buffer), "0x%02X", static_cast<unsigned>(Byte));
			return Buffer;
		}

		/** Rejects text that is not UTF-8, or that holds control characters other than tab and line breaks. */
		void CheckEncoding(const std::string_view Text)
		{
			int32_t Line = 1;
			std::size_t Index = 0;
			if (Text.substr(0, 3) == "\xEF\xBB\xBF")
			{
				Index = 3;
			}
			while (Index < Text.size())
			{
				const unsigned char Lead = static_cast<unsigned char>(Text[Index]);
				if (Lead < 0x80)
				{
					// Only the line feed advances the count, so a CR LF pair is one line.
					if (Lead == '\n')
					{
						++Line;
					}
					else if ((Lead < 0x20 && Lead != '\t' && Lead != '\r') || Lead == 0x7F)
					{
						throw FReadFault{Line, "control character " + HexByte(Lead) + " is not allowed"};
					}
					++Index;
					continue;
				}

				// A length of 0 marks a byte that cannot start a character: 0x80 to 0xC1 and 0xF5
				// to 0xFF match no branch below. Excluding 0xC0 and 0xC1 here rules out two-byte
				// overlong forms, which is why the later test covers only lengths 3 and 4.
				std::size_t Length = 0;
				uint32_t CodePoint = 0;
				if (Lead >= 0xC2 && Lead <= 0xDF)
				{
					Length = 2;
					CodePoint = Lead & 0x1F;
				}
				else if (Lead >= 0xE0 && Lead <= 0xEF)
				{
					Length = 3;
					CodePoint = Lead & 0x0F;
				}
				else if (Lead >= 0xF0 && Lead <= 0xF4)
				{
					Length = 4;
					CodePoint = Lead & 0x07;
				}
				// The length is compared with the remaining text before any following byte is
				// read, so a character cut off at the end is rejected without reading past it.
				bool bValid = Length != 0 && Index + Length <= Text.size();
				for (std::size_t Offset = 1; bValid && Offset < Length; ++Offset)
				{
					const unsigned char Next = static_cast<unsigned char>(Text[Index + Offset]);
					bValid = (Next & 0xC0) == 0x80;
					// Each following byte adds six bits. For C3 A9 the lead leaves 3, and 3
					// shifted by six plus 0x29 gives 0xE9.
					CodePoint = (CodePoint << 6) | (Next & 0x3F);
				}
				// Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not UTF-8 either.
				bValid = bValid && !(Length == 3 && CodePoint < 0x800) && !(Length == 4 && CodePoint < 0x10000)
					&& !(CodePoint >= 0xD800 && CodePoint <= 0xDFFF) && CodePoint <= 0x10FFFF;
				if (!bValid)
				{
					throw FReadFault{Line, "the file is not UTF-8 text (byte " + HexByte(Lead) + ")"};
				}
				Index += Length;
			}
		}

		// Counts the node, everything below it and one extra per map key. {a: 1, b: [2, 3]} gives
		// 7: the map, two for a, and four for b.
		int32_t CountNodes(const FNode& Node)
		{
			int32_t Count = 1;
			for (const FNode& Item : Node.Items)
			{
				Count += CountNodes(Item);
			}
			for (const FEntry& Entry : Node.Entries)
			{
				Count += 1 + CountNodes(Entry.Value);
			}
			return Count;
		}

		// Counts container levels only: a scalar is 0, an empty list 1, and [[1]] is 2.
		int32_t Height(const FNode& Node)
		{
			int32_t Result = 0;
			for (const FNode& Item : Node.Items)
			{
				Result = std::max(Result, Height(Item));
			}
			for (const FEntry& Entry : Node.Entries)
			{
				Result = std::max(Result, Height(Entry.Value));
			}
			return Node.IsSequence() || Node.IsMap() ? Result + 1 : Result;
		}

		/** Builds the tree from the parser's events, enforcing the limits as the events come. */
		class FTreeBuilder final : public YAML::EventHandler
		{
		public:
			bool bHasDocument = false;
			FNode Root;
			/** The line of the last event, for parser errors that carry no position. */
			int32_t LastLine = 1;

			/** The line of the innermost map or list still open, 0 when none is. */
			int32_t GetOpenLine() const
			{
				return Stack.empty() ? 0 : Stack.back().Node.Line;
			}

			void OnDocumentStart(const YAML::Mark& Mark) override
			{
				const int32_t Line = LineOf(Mark);
				// Parse keeps asking for documents until none is left, so a second one reaches
				// this test instead of being ignored.
				if (bHasDocument)
				{
					throw FReadFault{Line, "a scenario is one YAML document; a second one starts here"};
				}
				bHasDocument = true;
				DocumentLine = Line;
			}

			void OnDocumentEnd() override
			{
			}

			void OnNull(const YAML::Mark& Mark, const YAML::anchor_t Anchor) override
			{
				FNode Node;
				// An empty document is reported where the next token would be; it belongs where it starts.
				Node.Line = Stack.empty() ? DocumentLine : LineOf(Mark);
				Complete(std::move(Node), Anchor);
			}

			void OnAlias(const YAML::Mark& Mark, const YAML::anchor_t Anchor) override
			{
				const int32_t Line = LineOf(Mark);
				const std::string Name = "*" + AnchorNames[Anchor];
				// Open containers are searched first, because a container enters Anchors only when
				// it closes. Without this loop, a list that contains itself would be reported as
				// having no anchor.
				for (const FFrame& Frame : Stack)
				{
					if (Frame.Anchor == Anchor)
					{
						throw FReadFault{Line, "alias '" + Name + "' refers to a node that contains it"};
					}
				}
				const auto Found = Anchors.find(Anchor);
				if (Found == Anchors.end())
				{
					throw FReadFault{Line, "alias '" + Name + "' refers to no anchor"};
				}
				// The copy would sit inside the containers now open, so the depths add up: three
				// open levels and an anchored [[1]] make 5. This is the same bound that Open
				// applies to containers written out in full.
				if (static_cast<int32_t>(Stack.size()) + Height(Found->second) > Limits::MaxDepth)
				{
					throw FReadFault{Line, "alias '" + Name + "' nests deeper than " + std::to_string(Limits::MaxDepth) + " levels"};
				}
				// Charged before the copy is made, so aliases that multiply each other hit the
				// limit before the memory is used.
				AddNodes(CountNodes(Found->second), Line);
				FNode Copy = Found->second;
				// Only the top node moves to the alias's line; the nodes below it keep the lines
				// where they were written.
				Copy.Line = Line;
				Complete(std::move(Copy), 0);
			}

			void OnScalar(const YAML::Mark& Mark, const std::string& Tag, const YAML::anchor_t Anchor, const std::string& Value) override
			{
				FNode Node;
				Node.Type = ENodeType::Scalar;
				Node.Line = LineOf(Mark);
				Node.Text = Value;
				// Keeps unquoted 12 distinguishable from quoted "12", whose Text is the same.
				Node.bPlain = CheckTag(Tag, Node.Line) == ETag::Plain;
				Complete(std::move(Node), Anchor);
			}

			void OnSequenceStart(const YAML::Mark& Mark, const std::string& Tag, const YAML::anchor_t Anchor, const YAML::EmitterStyle::value Style) override
			{
				Open(ENodeType::Sequence, Mark, Tag, Anchor);
			}

			void OnSequenceEnd() override
			{
				Close();
			}

			void OnMapStart(const YAML::Mark& Mark, const std::string& Tag, const YAML::anchor_t Anchor, const YAML::EmitterStyle::value Style) override
			{
				Open(ENodeType::Map, Mark, Tag, Anchor);
			}

			void OnMapEnd() override
			{
				Close();
			}

			void OnAnchor(const YAML::Mark& Mark, const std::string& Name) override
			{
				// The anchor's name arrives before the event of the node it belongs to, so it
				// waits here for NameAnchor.
				PendingAnchorName = Name;
			}

		private:
			enum class ETag : uint8_t
			{
				Plain,
				NonPlain,
			};

			// A map or list that is still open. For a map, bHasKey tells whether the next finished
			// node is a key or the value of Key, and KeyLines remembers where each key first
			// appeared.
			struct FFrame
			{
				FNode Node;
				YAML::anchor_t Anchor = 0;
				bool bHasKey = false;
				std::string Key;
				int32_t KeyLine = 0;
				std::unordered_map<std::string, int32_t> KeyLines;
			};

			std::vector<FFrame> Stack;
			std::unordered_map<YAML::anchor_t, FNode> Anchors;
			std::unordered_map<YAML::anchor_t, std::string> AnchorNames;
			std::string PendingAnchorName;
			int32_t NodeCount = 0;
			int32_t DocumentLine = 1;

			int32_t LineOf(const YAML::Mark& Mark)
			{
				if (!Mark.is_null())
				{
					// yaml-cpp counts lines from zero. A null mark leaves LastLine alone, and the
					// previous event's line is used instead.
					LastLine = Mark.line + 1;
				}
				return LastLine;
			}

			void AddNodes(const int32_t Count, const int32_t Line)
			{
				// NodeCount runs over the whole file and is never lowered, so the limit applies to
				// the total and not to a single branch.
				NodeCount += Count;
				if (NodeCount > Limits::MaxNodes)
				{
					throw FReadFault{Line, "the file holds more than " + std::to_string(Limits::MaxNodes) + " YAML nodes (aliases counted as copies)"};
				}
			}

			/** yaml-cpp marks plain scalars "?" and quoted or block ones "!"; anything else was written as a tag. */
			ETag CheckTag(const std::string& Tag, const int32_t Line) const
			{
				if (Tag == "?" || Tag.empty())
				{
					return ETag::Plain;
				}
				if (Tag == "!")
				{
					return ETag::NonPlain;
				}
				throw FReadFault{Line, "YAML tags are not supported ('" + Tag + "')"};
			}

			void Open(const ENodeType Type, const YAML::Mark& Mark, const std::string& Tag, const YAML::anchor_t Anchor)
			{
				FFrame Frame;
				Frame.Node.Type = Type;
				Frame.Node.Line = LineOf(Mark);
				Frame.Anchor = Anchor;
				// Called only for its exception on explicit tags; whether a container is plain
				// makes no difference.
				CheckTag(Tag, Frame.Node.Line);
				if (static_cast<int32_t>(Stack.size()) >= Limits::MaxDepth)
				{
					throw FReadFault{Frame.Node.Line, "maps and lists nest deeper than " + std::to_string(Limits::MaxDepth) + " levels"};
				}
				// The name must be taken now, because the first child to finish clears the pending
				// one. Close therefore passes false for bNew.
				NameAnchor(Anchor);
				Stack.push_back(std::move(Frame));
			}

			void Close()
			{
				// The frame must leave the stack before Complete runs, as Complete takes the top
				// of the stack to be the parent.
				FFrame Frame = std::move(Stack.back());
				Stack.pop_back();
				Complete(std::move(Frame.Node), Frame.Anchor, false);
			}

			void NameAnchor(const YAML::anchor_t Anchor)
			{
				// Id 0 means the node has no anchor. The pending name is cleared either way, so it
				// cannot stick to a later node.
				if (Anchor != 0)
				{
					AnchorNames[Anchor] = PendingAnchorName;
				}
				PendingAnchorName.clear();
			}

			/** A finished node: remembered for aliases when anchored, then put in its parent. */
			void Complete(FNode Node, const YAML::anchor_t Anchor, const bool bNew = true)
			{
				if (bNew)
				{
					NameAnchor(Anchor);
				}
				AddNodes(1, Node.Line);
				if (Anchor != 0)
				{
					// The stored copy counts too. An anchored [1, 2] costs 6: two items, the list,
					// and three for the copy.
					AddNodes(CountNodes(Node), Node.Line);
					Anchors[Anchor] = Node;
				}

				if (Stack.empty())
				{
					Root = std::move(Node);
					return;
				}
				FFrame& Parent = Stack.back();
				if (Parent.Node.IsSequence())
				{
					Parent.Node.Items.push_back(std::move(Node));
					return;
				}
				// In a map, finished nodes alternate between key and value, and this one is in key
				// position.
				if (!Parent.bHasKey)
				{
					if (Node.IsNull())
					{
						throw FReadFault{Node.Line, "a map key is missing"};
					}
					if (!Node.IsScalar())
					{
						throw FReadFault{Node.Line, std::string("a map key must be text, not a ") + (Node.IsMap() ? "map" : "list")};
					}
					// Compares text only, so a and "a" are the same key. The text is copied into
					// KeyLines here and moved into the frame afterwards; the order matters.
					const auto [Found, bInserted] = Parent.KeyLines.try_emplace(Node.Text, Node.Line);
					if (!bInserted)
					{
						throw FReadFault{Node.Line, "key '" + Node.Text + "' appears twice in this map (first at line " + std::to_string(Found->second) + ")"};
					}
					Parent.bHasKey = true;
					Parent.Key = std::move(Node.Text);
					Parent.KeyLine = Node.Line;
					return;
				}
				// An empty value is reported where the next token starts; it belongs on its key's line.
				if (Node.IsNull() && Node.Line > Parent.KeyLine)
				{
					Node.Line = Parent.KeyLine;
				}
				Parent.Node.Entries.push_back(FEntry{std::move(Parent.Key), Parent.KeyLine, std::move(Node)});
				Parent.bHasKey = false;
				// The key was moved from and has no defined content until it is cleared.
				Parent.Key.clear();
			}
		};
	}

	// Returns the first match, which is the only one in a parsed map because the builder rejects
	// duplicate keys. The pointer is valid only while Entries is unchanged; an absent key gives
	// null.
	const FEntry* FNode::Find(const std::string_view Key) const
	{
		for (const FEntry& Entry : Entries)
		{
			if (Entry.Key == Key)
			{
				return &Entry;
			}
		}
		return nullptr;
	}

	FNode Parse(const std::string_view Text)
	{
		// Runs before the parser so that bad bytes are reported with their value and line.
		CheckEncoding(Text);

		std::istringstream Stream{std::string(Text)};
		FTreeBuilder Builder;
		try
		{
			YAML::Parser Parser(Stream);
			while (Parser.HandleNextDocument(Builder))
			{
			}
		}
		catch (const YAML::Exception& Error)
		{
			// Some parser errors have no position; the line of the last event is the closest one
			// known.
			int32_t Line = Error.mark.is_null() ? Builder.LastLine : Error.mark.line + 1;
			std::string Message = "not valid YAML: " + Error.msg;
			// An unclosed [ or { is found only at the end of the file: point at where it opens instead.
			if (Error.msg.find("flow not found") != std::string::npos && Builder.GetOpenLine() > 0)
			{
				Line = Builder.GetOpenLine();
				Message += " (a [ or { from this line is not closed)";
			}
			throw FReadFault{Line, Message};
		}
		// The parser sends no document start for an empty file, so Root was never filled.
		if (!Builder.bHasDocument)
		{
			throw FReadFault{1, "the file holds no YAML document"};
		}
		// Root is a member, not a local variable, so without the move the whole tree would be
		// copied.
		return std::move(Builder.Root);
	}
}
