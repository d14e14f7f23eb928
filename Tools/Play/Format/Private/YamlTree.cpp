// Copyright Tarnel Demo Editor contributors.

#include "YamlTree.h"

#include "PlayKit/ScenarioLimits.h"
#include "PlayKit/Text.h"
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
		std::string HexByte(const unsigned char Byte)
		{
			char Buffer[8];
			std::snprintf(Buffer, sizeof(Buffer), "0x%02X", static_cast<unsigned>(Byte));
			return Buffer;
		}

		/** Rejects text that is not UTF-8, or that holds control characters other than tab and line breaks. */
		void CheckEncoding(const std::string_view Text)
		{
			int32_t Line = 1;
			std::size_t LineStart = 0;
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
					if (Lead == '\n')
					{
						++Line;
						LineStart = Index + 1;
					}
					else if ((Lead < 0x20 && Lead != '\t' && Lead != '\r') || Lead == 0x7F)
					{
						throw FReadFault{Line, "control character " + HexByte(Lead) + " is not allowed", static_cast<int32_t>(Index - LineStart + 1)};
					}
					++Index;
					continue;
				}

				const std::optional<Text::FUtf8Character> Character = Text::DecodeUtf8(Text, Index);
				if (!Character.has_value())
				{
					throw FReadFault{Line, "the file is not UTF-8 text (byte " + HexByte(Lead) + ")", static_cast<int32_t>(Index - LineStart + 1)};
				}
				Index += Character->Length;
			}
		}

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

		/** The text of a 1-based line, without its line break. */
		std::string_view GetLine(const std::string_view Text, const int32_t Line)
		{
			std::size_t Start = 0;
			for (int32_t Index = 1; Index < Line && Start != std::string_view::npos; ++Index)
			{
				Start = Text.find('\n', Start);
				Start = Start == std::string_view::npos ? Start : Start + 1;
			}
			if (Start == std::string_view::npos || Start > Text.size())
			{
				return {};
			}
			const std::size_t End = Text.find('\n', Start);
			std::string_view Result = Text.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start);
			if (!Result.empty() && Result.back() == '\r')
			{
				Result.remove_suffix(1);
			}
			return Result;
		}

		/** Where a line's content starts, after its indentation of spaces and tabs. */
		std::size_t ContentStart(const std::string_view LineText)
		{
			const std::size_t Start = LineText.find_first_not_of(" \t");
			return Start == std::string_view::npos ? LineText.size() : Start;
		}

		/**
		 * The byte offset of a colon that YAML takes as a second key separator inside one entry of a line
		 * (`key: some: text`), looking from From; npos when there is none. Quoted texts are skipped, and
		 * flow brackets and commas start a new entry.
		 */
		std::size_t FindColonInText(const std::string_view LineText, const std::size_t From)
		{
			int32_t Separators = 0;
			char Quote = 0;
			for (std::size_t Index = From; Index < LineText.size(); ++Index)
			{
				const char Character = LineText[Index];
				if (Quote != 0)
				{
					Quote = Character == Quote ? 0 : Quote;
					continue;
				}
				const bool bAtValueStart = Index == From || LineText[Index - 1] == ' ' || LineText[Index - 1] == '{' || LineText[Index - 1] == '[';
				if ((Character == '"' || Character == '\'') && bAtValueStart)
				{
					Quote = Character;
				}
				else if (Character == '#' && Index > From && LineText[Index - 1] == ' ')
				{
					break;
				}
				else if (Character == ',' || Character == '{' || Character == '}' || Character == '[' || Character == ']')
				{
					Separators = 0;
				}
				else if (Character == ':' && (Index + 1 == LineText.size() || LineText[Index + 1] == ' '))
				{
					if (++Separators == 2)
					{
						return Index;
					}
				}
			}
			return std::string_view::npos;
		}

		bool IsListItem(const std::string_view LineText, const std::size_t Content)
		{
			return LineText.substr(Content, 2) == "- " || LineText.substr(Content) == "-";
		}

		/**
		 * Whether the quoted scalar that starts at Offset is closed before the end of the text (the parser
		 * takes an unclosed one to the end of the file). Offsets that hold no quote are not checked.
		 */
		bool IsQuoteClosed(const std::string_view Text, const std::size_t Offset)
		{
			if (Offset >= Text.size() || (Text[Offset] != '"' && Text[Offset] != '\''))
			{
				return true;
			}
			const char Quote = Text[Offset];
			for (std::size_t Index = Offset + 1; Index < Text.size(); ++Index)
			{
				if (Quote == '"' && Text[Index] == '\\')
				{
					++Index;
				}
				else if (Text[Index] == Quote)
				{
					// In single quotes, '' is a quote inside the text.
					if (Quote == '\'' && Index + 1 < Text.size() && Text[Index + 1] == '\'')
					{
						++Index;
						continue;
					}
					return true;
				}
			}
			return false;
		}

		int32_t ColumnAt(const std::size_t Offset)
		{
			return static_cast<int32_t>(Offset) + 1;
		}

		/** The most characters, quotes included, that YAML lets a key take before its colon. */
		constexpr std::size_t MaxKeyLength = 1024;

		/**
		 * Where a key longer than YAML lets a key be starts on a line (the parser then takes it for no key at
		 * all, and tells of indentation or a missing key); npos when the line has none.
		 */
		std::size_t FindLongKey(const std::string_view LineText)
		{
			std::size_t Start = ContentStart(LineText);
			Start += IsListItem(LineText, Start) ? 1 : 0;
			for (std::size_t Index = Start; Index < LineText.size(); ++Index)
			{
				const char Character = LineText[Index];
				if (Character == '{' || Character == ',' || Character == '[')
				{
					Start = Index + 1;
				}
				else if (Character == ':' && (Index + 1 == LineText.size() || LineText[Index + 1] == ' '))
				{
					const std::size_t KeyStart = LineText.find_first_not_of(' ', Start);
					if (KeyStart != std::string_view::npos && KeyStart < Index && Index - KeyStart > MaxKeyLength)
					{
						return KeyStart;
					}
					Start = Index + 1;
				}
			}
			return std::string_view::npos;
		}

		/** The fault of a key too long for YAML. */
		FReadFault LongKeyFault(const int32_t Line, const std::size_t Offset)
		{
			return FReadFault{Line, "a key longer than " + std::to_string(MaxKeyLength) + " characters, which YAML does not read as a key (a name holds at most " + std::to_string(Limits::MaxNameLength) + ")", ColumnAt(Offset)};
		}

		/** A parser error in plain words where it is one of the usual mistakes, else in the parser's words. */
		FReadFault ExplainSyntaxError(const std::string_view Text, const std::string& Error, const int32_t Line, const int32_t Column, const FNode* OpenNode)
		{
			const std::string_view LineText = GetLine(Text, Line);
			const std::size_t Content = ContentStart(LineText);
			const std::size_t Tab = LineText.substr(0, Content).find('\t');
			if (Tab != std::string_view::npos)
			{
				return FReadFault{Line, "a tab in the indentation: YAML indents with spaces only", ColumnAt(Tab)};
			}
			if (const std::size_t LongKey = FindLongKey(LineText); LongKey != std::string_view::npos)
			{
				return LongKeyFault(Line, LongKey);
			}
			const bool bFlowNotClosed = Error.find("flow not found") != std::string::npos;
			if (bFlowNotClosed && OpenNode != nullptr)
			{
				// An unclosed [ or { is found only at the end of the file; a colon inside a text is a usual cause.
				const std::string_view OpenText = GetLine(Text, OpenNode->Line);
				const std::size_t Colon = FindColonInText(OpenText, static_cast<std::size_t>(OpenNode->Column - 1));
				if (Colon != std::string_view::npos)
				{
					return FReadFault{OpenNode->Line, "a colon and a space inside a text that is not quoted: put the text in quotes", ColumnAt(Colon)};
				}
				const char* const Bracket = OpenNode->IsMap() ? "{" : "[";
				return FReadFault{OpenNode->Line, std::string("this ") + Bracket + " is not closed", OpenNode->Column};
			}
			if (Error == YAML::ErrorMsg::MAP_VALUE)
			{
				const std::size_t Colon = FindColonInText(LineText, Content);
				if (Colon != std::string_view::npos)
				{
					return FReadFault{Line, "a colon and a space inside a text that is not quoted: put the text in quotes", ColumnAt(Colon)};
				}
				return FReadFault{Line, "wrong indentation: this line is indented deeper than the one above, whose value is already given", ColumnAt(Content)};
			}
			if (Error == YAML::ErrorMsg::END_OF_MAP || Error == YAML::ErrorMsg::END_OF_SEQ)
			{
				if (IsListItem(LineText, Content))
				{
					// The nearest item above, if any, tells a misaligned item from an item where a key belongs.
					for (int32_t Above = Line - 1; Above >= 1; --Above)
					{
						const std::string_view AboveText = GetLine(Text, Above);
						const std::size_t AboveContent = ContentStart(AboveText);
						if (IsListItem(AboveText, AboveContent) && AboveContent != Content)
						{
							return FReadFault{Line, "wrong indentation: this list item does not line up with the one at line " + std::to_string(Above), ColumnAt(Content)};
						}
						if (AboveContent <= Content && AboveContent < AboveText.size())
						{
							break;
						}
					}
					return FReadFault{Line, "wrong indentation: a list item where a map key is expected", ColumnAt(Content)};
				}
				return FReadFault{Line, "wrong indentation: this line lines up with nothing above it", ColumnAt(Content)};
			}
			return FReadFault{Line, "not valid YAML: " + Error, Column};
		}

		/** Builds the tree from the parser's events, enforcing the limits as the events come. */
		class FTreeBuilder final : public YAML::EventHandler
		{
		public:
			explicit FTreeBuilder(const std::string_view InText)
				: Text(InText)
			{
			}

			bool bHasDocument = false;
			FNode Root;
			/** The line of the last event, for parser errors that carry no position. */
			int32_t LastLine = 1;

			/** The innermost map or list still open, or null. */
			const FNode* GetOpenNode() const
			{
				return Stack.empty() ? nullptr : &Stack.back().Node;
			}

			void OnDocumentStart(const YAML::Mark& Mark) override
			{
				const int32_t Line = LineOf(Mark);
				if (bHasDocument)
				{
					throw FReadFault{Line, "a scenario is one YAML document; a second one starts here", ColumnOf(Mark)};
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
				Node.Column = Stack.empty() ? 1 : ColumnOf(Mark);
				Complete(std::move(Node), Anchor);
			}

			void OnAlias(const YAML::Mark& Mark, const YAML::anchor_t Anchor) override
			{
				const int32_t Line = LineOf(Mark);
				const int32_t Column = ColumnOf(Mark);
				const std::string Name = "*" + AnchorNames[Anchor];
				for (const FFrame& Frame : Stack)
				{
					if (Frame.Anchor == Anchor)
					{
						throw FReadFault{Line, "alias '" + Name + "' refers to a node that contains it", Column};
					}
				}
				const auto Found = Anchors.find(Anchor);
				if (Found == Anchors.end())
				{
					throw FReadFault{Line, "alias '" + Name + "' refers to no anchor", Column};
				}
				if (static_cast<int32_t>(Stack.size()) + Height(Found->second) > Limits::MaxDepth)
				{
					throw FReadFault{Line, "alias '" + Name + "' nests deeper than " + std::to_string(Limits::MaxDepth) + " levels", Column};
				}
				AddNodes(CountNodes(Found->second), Line);
				FNode Copy = Found->second;
				Copy.Line = Line;
				Copy.Column = Column;
				Complete(std::move(Copy), 0);
			}

			void OnScalar(const YAML::Mark& Mark, const std::string& Tag, const YAML::anchor_t Anchor, const std::string& Value) override
			{
				FNode Node;
				Node.Type = ENodeType::Scalar;
				Node.Line = LineOf(Mark);
				Node.Column = ColumnOf(Mark);
				Node.Text = Value;
				Node.bPlain = CheckTag(Tag, Node.Line, Node.Column) == ETag::Plain;
				// The parser counts offsets after a byte-order mark.
				const std::size_t Offset = static_cast<std::size_t>(Mark.pos) + (Text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0);
				if (!Node.bPlain && !Mark.is_null() && !IsQuoteClosed(Text, Offset))
				{
					throw FReadFault{Node.Line, "this quoted text is not closed", Node.Column};
				}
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
				PendingAnchorName = Name;
			}

		private:
			enum class ETag : uint8_t
			{
				Plain,
				NonPlain,
			};

			struct FFrame
			{
				FNode Node;
				YAML::anchor_t Anchor = 0;
				bool bHasKey = false;
				std::string Key;
				int32_t KeyLine = 0;
				int32_t KeyColumn = 0;
				std::unordered_map<std::string, int32_t> KeyLines;
			};

			std::string_view Text;
			std::vector<FFrame> Stack;
			std::unordered_map<YAML::anchor_t, FNode> Anchors;
			std::unordered_map<YAML::anchor_t, std::string> AnchorNames;
			std::string PendingAnchorName;
			int32_t NodeCount = 0;
			int32_t DocumentLine = 1;

			int32_t ColumnOf(const YAML::Mark& Mark) const
			{
				return Mark.is_null() ? 1 : Mark.column + 1;
			}

			int32_t LineOf(const YAML::Mark& Mark)
			{
				if (!Mark.is_null())
				{
					LastLine = Mark.line + 1;
				}
				return LastLine;
			}

			void AddNodes(const int32_t Count, const int32_t Line)
			{
				NodeCount += Count;
				if (NodeCount > Limits::MaxNodes)
				{
					throw FReadFault{Line, "the file holds more than " + std::to_string(Limits::MaxNodes) + " YAML nodes (aliases counted as copies)"};
				}
			}

			/** yaml-cpp marks plain scalars "?" and quoted or block ones "!"; anything else was written as a tag. */
			ETag CheckTag(const std::string& Tag, const int32_t Line, const int32_t Column) const
			{
				if (Tag == "?" || Tag.empty())
				{
					return ETag::Plain;
				}
				if (Tag == "!")
				{
					return ETag::NonPlain;
				}
				throw FReadFault{Line, "YAML tags are not supported ('" + Tag + "')", Column};
			}

			void Open(const ENodeType Type, const YAML::Mark& Mark, const std::string& Tag, const YAML::anchor_t Anchor)
			{
				FFrame Frame;
				Frame.Node.Type = Type;
				Frame.Node.Line = LineOf(Mark);
				Frame.Node.Column = ColumnOf(Mark);
				Frame.Anchor = Anchor;
				CheckTag(Tag, Frame.Node.Line, Frame.Node.Column);
				if (static_cast<int32_t>(Stack.size()) >= Limits::MaxDepth)
				{
					throw FReadFault{Frame.Node.Line, "maps and lists nest deeper than " + std::to_string(Limits::MaxDepth) + " levels", Frame.Node.Column};
				}
				NameAnchor(Anchor);
				Stack.push_back(std::move(Frame));
			}

			void Close()
			{
				FFrame Frame = std::move(Stack.back());
				Stack.pop_back();
				Complete(std::move(Frame.Node), Frame.Anchor, false);
			}

			void NameAnchor(const YAML::anchor_t Anchor)
			{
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
				if (!Parent.bHasKey)
				{
					if (Node.IsNull())
					{
						if (const std::size_t LongKey = FindLongKey(GetLine(Text, Node.Line)); LongKey != std::string_view::npos)
						{
							throw LongKeyFault(Node.Line, LongKey);
						}
						throw FReadFault{Node.Line, "a map key is missing", Node.Column};
					}
					if (Node.bPlain && Node.Text == "<<")
					{
						throw FReadFault{Node.Line, "YAML merge keys (<<) are not supported: write the keys out", Node.Column};
					}
					if (!Node.IsScalar())
					{
						throw FReadFault{Node.Line, std::string("a map key must be text, not a ") + (Node.IsMap() ? "map" : "list"), Node.Column};
					}
					const auto [Found, bInserted] = Parent.KeyLines.try_emplace(Node.Text, Node.Line);
					if (!bInserted)
					{
						throw FReadFault{Node.Line, "key '" + Node.Text + "' appears twice in this map (first at line " + std::to_string(Found->second) + ")", Node.Column};
					}
					Parent.bHasKey = true;
					Parent.Key = std::move(Node.Text);
					Parent.KeyLine = Node.Line;
					Parent.KeyColumn = Node.Column;
					return;
				}
				// An empty value is reported where the next token starts; it belongs on its key's line.
				if (Node.IsNull() && Node.Line > Parent.KeyLine)
				{
					Node.Line = Parent.KeyLine;
					Node.Column = Parent.KeyColumn;
				}
				Parent.Node.Entries.push_back(FEntry{std::move(Parent.Key), Parent.KeyLine, std::move(Node), Parent.KeyColumn});
				Parent.bHasKey = false;
				Parent.Key.clear();
			}
		};
	}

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
		CheckEncoding(Text);

		std::istringstream Stream{std::string(Text)};
		FTreeBuilder Builder(Text);
		try
		{
			YAML::Parser Parser(Stream);
			while (Parser.HandleNextDocument(Builder))
			{
			}
		}
		catch (const YAML::Exception& Error)
		{
			const int32_t Line = Error.mark.is_null() ? Builder.LastLine : Error.mark.line + 1;
			const int32_t Column = Error.mark.is_null() ? 0 : Error.mark.column + 1;
			throw ExplainSyntaxError(Text, Error.msg, Line, Column, Builder.GetOpenNode());
		}
		if (!Builder.bHasDocument)
		{
			throw FReadFault{1, "the file holds no YAML document"};
		}
		return std::move(Builder.Root);
	}
}
