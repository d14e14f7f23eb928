// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/ScenarioWriter.h"

#include <charconv>
#include <cstdio>
#include <type_traits>
#include <utility>

namespace PlayKit
{
	namespace
	{
		using FEntries = std::vector<std::pair<std::string, std::string>>;

		// Folds ASCII letters by arithmetic instead of the C library's tolower, so the result does
		// not depend on the locale and bytes above 0x7F pass through unchanged. For 'Q' the offset
		// from 'A' is 16, which lands on 'q'.
		char Lower(const char Character)
		{
			return Character >= 'A' && Character <= 'Z' ? static_cast<char>(Character - 'A' + 'a') : Character;
		}

		/**
		 * Whether a text can stand unquoted, in block and flow context alike, and still read as that text: letters,
		 * digits and _ . / - only, not starting like a number, and not a word that YAML or the format reads as
		 * something else (null, true, on, none, ...).
		 */
		bool IsPlainSafe(const std::string_view Text)
		{
			// An empty plain scalar reads as null in YAML, so an empty text has to go out as a
			// pair of quotes. This test also has to come before front(), which is undefined on an
			// empty view.
			if (Text.empty())
			{
				return false;
			}
			const char First = Text.front();
			// The first character is held to a narrower set than the rest. Digits, '.' and '-' are
			// refused here although the loop below accepts them, because 12, .5 and -3 would read
			// as numbers and a leading '-' can open a list item.
			const bool bFirstSafe = (First >= 'A' && First <= 'Z') || (First >= 'a' && First <= 'z') || First == '_' || First == '/';
			if (!bFirstSafe)
			{
				return false;
			}
			for (const char Character : Text)
			{
				// Spaces, colons, commas, brackets and '#' all fail this test, so a plain text
				// cannot end a flow item early or start a comment. /Game/UI/Main-2 passes, while
				// Play World is refused at its space.
				const bool bSafe = (Character >= 'A' && Character <= 'Z') || (Character >= 'a' && Character <= 'z') || (Character >= '0' && Character <= '9')
					|| Character == '_' || Character == '.' || Character == '/' || Character == '-';
				if (!bSafe)
				{
					return false;
				}
			}
			// The comparison works on a folded copy, so None, TRUE and Off are caught along with
			// their lower-case forms.
			std::string Folded;
			for (const char Character : Text)
			{
				Folded += Lower(Character);
			}
			// The y, n, yes, no, on and off entries are there because YAML 1.1 readers take them
			// as booleans. A new bare word with a meaning of its own in the format, as none has
			// here, belongs in this list, or a text spelled the same way would be written without
			// quotes.
			constexpr std::string_view Reserved[] = {"null", "true", "false", "yes", "no", "on", "off", "y", "n", "none"};
			for (const std::string_view Word : Reserved)
			{
				// Only a whole match is reserved, so nonempty and on_start stay plain.
				if (Folded == Word)
				{
					return false;
				}
			}
			return true;
		}

		/** A text as a plain scalar when it can be one, otherwise double-quoted with escapes. */
		std::string Scalar(const std::string_view Text)
		{
			if (IsPlainSafe(Text))
			{
				return std::string(Text);
			}
			std::string Result = "\"";
			for (const char Character : Text)
			{
				// Inside double quotes a backslash starts an escape and a quote ends the scalar,
				// so both must be escaped. A raw line break would be folded by a YAML reader, so
				// it is written as an escape as well, which also keeps each scalar on one line.
				switch (Character)
				{
				case '"':
					Result += "\\\"";
					break;
				case '\\':
					Result += "\\\\";
					break;
				case '\n':
					Result += "\\n";
					break;
				case '\t':
					Result += "\\t";
					break;
				case '\r':
					Result += "\\r";
					break;
				default:
					// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be
					// negative there, compare below 0x20 and be escaped. With the cast, bytes from
					// 0x80 up are copied through and multi-byte characters stay whole.
					if (static_cast<unsigned char>(Character) < 0x20 || Character == 0x7F)
					{
						// The escape takes four characters and a terminator, so eight bytes are
						// enough. YAML reads exactly two hex digits after the x, so a digit that
						// follows in the text is not drawn into the escape: byte 0x01 followed by
						// 5 gives \x015 and reads back as those two characters.
						char Escape[8];
						std::snprintf(Escape, sizeof(Escape), "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(Character)));
						Result += Escape;
					}
					else
					{
						Result += Character;
					}
					break;
				}
			}
			return Result + "\"";
		}

		/** The shortest decimal form that reads back as the same double. */
		std::string Number(const double Value)
		{
			// The shortest round-trip form of a double needs at most 24 characters, as in
			// -1.7976931348623157e+308, so the buffer cannot run out and the error code is not
			// consulted.
			char Buffer[64];
			// to_chars ignores the locale, so the decimal separator is a point on every machine.
			// 0.1 gives 0.1 and not a long tail of digits, and 2.0 gives plain 2, the same text as
			// the integer 2.
			const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
			// to_chars writes no terminator, so the string is built from the range up to the
			// returned end.
			return std::string(Buffer, Result.ptr);
		}

		// The int32_t overload keeps whole numbers out of the floating-point form, where a large
		// value could come out with an exponent, such as 1e+09 for 1000000000.
		std::string Number(const int32_t Value)
		{
			return std::to_string(Value);
		}

		// The words are written bare on purpose. Sent through Scalar they would be quoted, as
		// reserved words, and would read as texts.
		const char* Bool(const bool bValue)
		{
			return bValue ? "true" : "false";
		}

		// Joins items that are already finished YAML text and adds no quoting, so callers pass the
		// results of Scalar, WriteValue or FlowMap. Two items a and b give [a, b], and no items
		// give [], which still reads as a list.
		std::string FlowList(const std::vector<std::string>& Items)
		{
			std::string Result = "[";
			for (std::size_t Index = 0; Index < Items.size(); ++Index)
			{
				Result += (Index > 0 ? ", " : "") + Items[Index];
			}
			return Result + "]";
		}

		// Keys and values are copied as they stand, so both must already be rendered. The entries
		// are a vector and not a map, so the keys come out in the order they were added and the
		// same model gives the same text each time.
		std::string FlowMap(const FEntries& Entries)
		{
			std::string Result = "{";
			for (std::size_t Index = 0; Index < Entries.size(); ++Index)
			{
				Result += (Index > 0 ? ", " : "") + Entries[Index].first + ": " + Entries[Index].second;
			}
			return Result + "}";
		}

		// Prepares raw texts for FlowList, which does no quoting of its own. The texts a and b c
		// become the items a and "b c".
		std::vector<std::string> Scalars(const std::vector<std::string>& Texts)
		{
			std::vector<std::string> Result;
			for (const std::string& Text : Texts)
			{
				Result.push_back(Scalar(Text));
			}
			return Result;
		}

		// Declared ahead because values nest: WriteFieldValues and FValueWriter call this for
		// inner values, and its definition in turn needs the complete FValueWriter.
		std::string WriteValue(const FValue& Value);

		// Unlike the fixed keys used elsewhere, the field names come from the model, so they go
		// through Scalar too. A field called On becomes a quoted key and does not read as a
		// boolean.
		std::string WriteFieldValues(const std::vector<FFieldValue>& Values)
		{
			FEntries Entries;
			for (const FFieldValue& Field : Values)
			{
				Entries.emplace_back(Scalar(Field.Name), WriteValue(Field.Value));
			}
			return FlowMap(Entries);
		}

		// Renders one alternative of a value, chosen by std::visit in WriteValue. Lists and
		// structs call back into WriteValue, so nesting of any depth ends up as a single line of
		// flow text. An alternative without a matching overload stops the build.
		struct FValueWriter
		{
			// The bare word stands for null itself. A text that spells null is quoted by Scalar,
			// which keeps the two apart.
			std::string operator()(const FNullValue&) const
			{
				return "null";
			}

			// Only the target's text is written. The kind of the target has no place in the
			// output, though FComparer compares it, so reading has to arrive at it from the rest
			// of the scenario.
			std::string operator()(const FRefValue& Ref) const
			{
				return Scalar(Ref.Target);
			}

			// Written the same way as a reference, so a text and a reference with equal characters
			// give equal output. The text alone does not say which of the two it was.
			std::string operator()(const FTextValue& Text) const
			{
				return Scalar(Text.Text);
			}

			std::string operator()(const bool bValue) const
			{
				return Bool(bValue);
			}

			std::string operator()(const int32_t Value) const
			{
				return Number(Value);
			}

			std::string operator()(const double Value) const
			{
				return Number(Value);
			}

			std::string operator()(const FStructValue& Struct) const
			{
				return WriteFieldValues(Struct.Fields);
			}

			// Items are rendered first and joined afterwards. A list holding null, 3 and an inner
			// list of true gives [null, 3, [true]].
			std::string operator()(const FListValue& List) const
			{
				std::vector<std::string> Items;
				for (const FValue& Item : List.Items)
				{
					Items.push_back(WriteValue(Item));
				}
				return FlowList(Items);
			}
		};

		std::string WriteValue(const FValue& Value)
		{
			return std::visit(FValueWriter{}, Value.Data);
		}

		// Writes the name and the kind for each property and the rest only where it differs from
		// its default: an authored name equal to the name, no class, no struct, a dim of 1 and
		// both flags false. Reading must fill in the same defaults, since FComparer::Property
		// checks these fields too.
		std::string WriteProperty(const FPropertyDef& Property)
		{
			FEntries Entries = {{"name", Scalar(Property.Name)}};
			// Left out when equal, so a missing key means the authored name is the name itself and
			// not that it is empty.
			if (Property.AuthoredName != Property.Name)
			{
				Entries.emplace_back("authored", Scalar(Property.AuthoredName));
			}
			Entries.emplace_back("kind", GetKindWord(Property.Kind));
			if (!Property.Class.empty())
			{
				Entries.emplace_back("class", Scalar(Property.Class));
			}
			if (!Property.Struct.empty())
			{
				Entries.emplace_back("struct", Scalar(Property.Struct));
			}
			// Any dim other than 1 is written, 0 included, so only 1 may be what a missing key
			// stands for.
			if (Property.Dim != 1)
			{
				Entries.emplace_back("dim", Number(Property.Dim));
			}
			if (Property.bBitfield)
			{
				Entries.emplace_back("bitfield", "true");
			}
			if (Property.bDeprecated)
			{
				Entries.emplace_back("deprecated", "true");
			}
			return FlowMap(Entries);
		}

		// Calls itself for children, which puts a whole subtree on one line, as in {name: Root,
		// class: Box, children: [{name: Title, class: Text}]}. Keys are left out for values at
		// their defaults, so a default changed here must change in reading as well.
		std::string WriteWidget(const FWidgetDef& Widget)
		{
			FEntries Entries = {{"name", Scalar(Widget.Name)}, {"class", Scalar(Widget.Class)}};
			if (Widget.Visibility != EWidgetVisibility::Visible)
			{
				Entries.emplace_back("visibility", LexToString(Widget.Visibility));
			}
			if (!Widget.Children.empty())
			{
				std::vector<std::string> Children;
				for (const FWidgetDef& Child : Widget.Children)
				{
					Children.push_back(WriteWidget(Child));
				}
				Entries.emplace_back("children", FlowList(Children));
			}
			if (!Widget.Items.empty())
			{
				Entries.emplace_back("items", FlowList(Scalars(Widget.Items)));
			}
			// An index of 0 is the default and is dropped. FExpectationWriter treats its optional
			// active index differently and does write a 0 there.
			if (Widget.Active != 0)
			{
				Entries.emplace_back("active", Number(Widget.Active));
			}
			if (!Widget.Options.empty())
			{
				Entries.emplace_back("options", FlowList(Scalars(Widget.Options)));
			}
			if (!Widget.Selected.empty())
			{
				Entries.emplace_back("selected", Scalar(Widget.Selected));
			}
			return FlowMap(Entries);
		}

		/** An asset or object: one flow map, or a block when it has table rows (one row a line). */
		std::string WriteObject(const FObjectDef& Object)
		{
			// The class is written even when empty, as a pair of quotes, so the flow map or block
			// below always has at least one key.
			FEntries Entries = {{"class", Scalar(Object.Class)}};
			if (!Object.Values.empty())
			{
				Entries.emplace_back("values", WriteFieldValues(Object.Values));
			}
			if (!Object.Materials.empty())
			{
				std::vector<std::string> Slots;
				for (const FValue& Slot : Object.Materials)
				{
					Slots.push_back(WriteValue(Slot));
				}
				Entries.emplace_back("materials", FlowList(Slots));
			}
			// Depends on the row struct alone and not on the rows, so a table without rows keeps
			// its struct.
			if (!Object.RowStruct.empty())
			{
				Entries.emplace_back("row", Scalar(Object.RowStruct));
			}
			if (!Object.Options.empty())
			{
				Entries.emplace_back("options", FlowList(Scalars(Object.Options)));
			}
			if (!Object.Selected.empty())
			{
				Entries.emplace_back("selected", Scalar(Object.Selected));
			}
			// The two spaces nest the id under the assets or objects heading that
			// WriteScenarioText has just written.
			const std::string Key = "  " + Scalar(Object.Id) + ":";
			// Without rows, everything fits after the key, as in Icon: {class: Texture}. With
			// rows, the same entries are written as block lines instead, so both shapes carry the
			// same keys.
			if (Object.Rows.empty())
			{
				return Key + " " + FlowMap(Entries) + "\n";
			}
			std::string Text = Key + "\n";
			// The entries were rendered as flow text, which is also valid as a block value, so
			// they can be reused here unchanged at four spaces.
			for (const std::pair<std::string, std::string>& Entry : Entries)
			{
				Text += "    " + Entry.first + ": " + Entry.second + "\n";
			}
			Text += "    rows:\n";
			for (const FRowDef& Row : Object.Rows)
			{
				// Rows sit two spaces deeper than the rows key, since indentation is what makes
				// them its children. The row name is a key taken from the model and is therefore
				// quoted when needed.
				Text += "      " + Scalar(Row.Name) + ": " + WriteFieldValues(Row.Fields) + "\n";
			}
			return Text;
		}

		// Always a block, with the class on the first line below the id. Each root widget takes
		// one list line with its whole subtree in it, and the parent, values and tree keys are
		// left out when empty.
		std::string WriteScreen(const FScreenDef& Screen)
		{
			std::string Text = "  " + Scalar(Screen.Id) + ":\n    class: " + Scalar(Screen.Class) + "\n";
			if (!Screen.Parent.empty())
			{
				Text += "    parent: " + Scalar(Screen.Parent) + "\n";
			}
			if (!Screen.Values.empty())
			{
				Text += "    values: " + WriteFieldValues(Screen.Values) + "\n";
			}
			if (!Screen.Tree.empty())
			{
				Text += "    tree:\n";
				for (const FWidgetDef& Widget : Screen.Tree)
				{
					Text += "      - " + WriteWidget(Widget) + "\n";
				}
			}
			return Text;
		}

		/** A type's own properties or fields, each a flow map on a line of its own. */
		std::string WriteType(const std::string& Name, const std::string& Super, const char* ListKey, const std::vector<FPropertyDef>& Properties)
		{
			// Shared by structs and classes. The caller picks the list key, fields or properties,
			// and passes an empty Super when no super line is wanted.
			std::string Text = "  " + Scalar(Name) + ":\n";
			if (!Super.empty())
			{
				Text += "    super: " + Scalar(Super) + "\n";
			}
			if (Properties.empty())
			{
				// An explicit empty list is written because the key would otherwise have nothing
				// below it when there is no super either, and YAML would read that type as null.
				return Text + "    " + ListKey + ": []\n";
			}
			// The std::string is needed here because two character pointers cannot be added. The
			// return above gets by without it since its sum starts from Text.
			Text += std::string("    ") + ListKey + ":\n";
			for (const FPropertyDef& Property : Properties)
			{
				Text += "      - " + WriteProperty(Property) + "\n";
			}
			return Text;
		}

		// The bare none marks the absence of a tile and must not pass through Scalar, which would
		// quote it. Tile 0 is a real value and comes out as 0.
		std::string TileOrNone(const std::optional<int32_t>& Tile)
		{
			return Tile.has_value() ? Number(*Tile) : "none";
		}

		/** An expectation as its key and its value's text. */
		struct FExpectationWriter
		{
			// on and off are written bare as words of the format. Scalar would quote them.
			std::pair<std::string, std::string> operator()(const FTickerCheck& Check) const
			{
				return {"ticker", Check.bOn ? "on" : "off"};
			}

			std::pair<std::string, std::string> operator()(const FAttachedCheck& Check) const
			{
				// An empty screen name means that nothing is attached and becomes the bare word
				// none. A screen that is itself called none comes out as "none" in quotes, so the
				// two stay apart.
				return {"attached", Check.Screen.empty() ? "none" : Scalar(Check.Screen)};
			}

			std::pair<std::string, std::string> operator()(const FHostCheck& Check) const
			{
				FEntries Entries = {{"screen", Scalar(Check.Screen)}};
				// An optional part that is not set leaves its key out, so whether it was set
				// survives in the text. It must not be written as a default value, because
				// FComparer tells an unset optional from a set one.
				if (Check.Content.has_value())
				{
					Entries.emplace_back("content", *Check.Content == EHostContent::Inspector ? "inspector" : "empty");
				}
				if (Check.Visibility.has_value())
				{
					Entries.emplace_back("visibility", LexToString(*Check.Visibility));
				}
				return {"host", FlowMap(Entries)};
			}

			std::pair<std::string, std::string> operator()(const FSwitcherCheck& Check) const
			{
				return {"switcher", FlowMap({{"screen", Scalar(Check.Screen)}, {"active", Number(Check.Active)}})};
			}

			std::pair<std::string, std::string> operator()(const FWidgetCheck& Check) const
			{
				FEntries Entries = {{"screen", Scalar(Check.Screen)}, {"widget", Scalar(Check.Widget)}};
				if (Check.Visibility.has_value())
				{
					Entries.emplace_back("visibility", LexToString(*Check.Visibility));
				}
				// The test is for presence and not for a value other than zero, so an expected
				// index of 0 is written.
				if (Check.Active.has_value())
				{
					Entries.emplace_back("active", Number(*Check.Active));
				}
				return {"widget", FlowMap(Entries)};
			}

			std::pair<std::string, std::string> operator()(const FNoticeCheck& Check) const
			{
				return {"notice", Check.bShown ? "shown" : "collapsed"};
			}

			std::pair<std::string, std::string> operator()(const FHintCheck& Check) const
			{
				return {"hint", Check.bShown ? "shown" : "collapsed"};
			}

			std::pair<std::string, std::string> operator()(const FEmptyTextCheck& Check) const
			{
				// An expected empty text becomes a pair of quotes, so the key still has a text as
				// its value.
				return {"empty_text", Scalar(Check.Text)};
			}

			std::pair<std::string, std::string> operator()(const FTilesCheck& Check) const
			{
				// No names give [], which states an empty list and differs from leaving the check
				// out.
				return {"tiles", FlowList(Scalars(Check.Names))};
			}

			std::pair<std::string, std::string> operator()(const FSelectedTileCheck& Check) const
			{
				return {"selected_tile", TileOrNone(Check.Tile)};
			}

			std::pair<std::string, std::string> operator()(const FRowsCheck& Check) const
			{
				return {"rows", Number(Check.Count)};
			}

			std::pair<std::string, std::string> operator()(const FTooltipCheck& Check) const
			{
				return {"tooltip", FlowMap({{"tile", Number(Check.Tile)}, {"text", Scalar(Check.Text)}})};
			}

			// A request in which only the asset is set is shortened to the asset itself; any
			// further part makes it a map. Two requests can therefore read [/Game/A, {asset:
			// /Game/B, mode: Standalone}].
			std::pair<std::string, std::string> operator()(const FOpenedCheck& Check) const
			{
				std::vector<std::string> Requests;
				for (const FOpenedRequest& Request : Check.Requests)
				{
					FEntries Entries = {{"asset", Scalar(Request.Asset)}};
					if (Request.Mode.has_value())
					{
						Entries.emplace_back("mode", *Request.Mode == EToolkitMode::Standalone ? "Standalone" : "WorldCentric");
					}
					if (Request.Host.has_value())
					{
						Entries.emplace_back("host", "none");
					}
					if (Request.bProgress.has_value())
					{
						Entries.emplace_back("progress", Bool(*Request.bProgress));
					}
					if (Request.Method.has_value())
					{
						Entries.emplace_back("method", *Request.Method == EOpenedMethod::Edit ? "Edit" : "View");
					}
					// The asset is the first entry and is always present, so a size of 1 means
					// that no optional part was added. Its value is already rendered and goes in
					// without a second round of quoting.
					Requests.push_back(Entries.size() == 1 ? Entries.front().second : FlowMap(Entries));
				}
				return {"opened", FlowList(Requests)};
			}

			std::pair<std::string, std::string> operator()(const FLoadsCheck& Check) const
			{
				return {"loads", Number(Check.Count)};
			}

			std::pair<std::string, std::string> operator()(const FListRefreshesCheck& Check) const
			{
				return {"list_refreshes", Number(Check.Count)};
			}

			std::pair<std::string, std::string> operator()(const FLivePanelsCheck& Check) const
			{
				return {"live_panels", Number(Check.Count)};
			}

			std::pair<std::string, std::string> operator()(const FLiveThumbnailsCheck& Check) const
			{
				return {"live_thumbnails", Number(Check.Count)};
			}

			std::pair<std::string, std::string> operator()(const FTilesPerRowCheck& Check) const
			{
				return {"tiles_per_row", Number(Check.Count)};
			}

			// The check holds no data, but as an entry in a flow map it needs a value, so a fixed
			// true is written.
			std::pair<std::string, std::string> operator()(const FHintCentredCheck&) const
			{
				return {"hint_centred", "true"};
			}

			std::pair<std::string, std::string> operator()(const FNoticeRoomCheck& Check) const
			{
				return {"notice_room", Bool(Check.bRoom)};
			}

			std::pair<std::string, std::string> operator()(const FNameCutCheck& Check) const
			{
				return {"name_cut", FlowMap({{"tile", Number(Check.Tile)}, {"value", Bool(Check.bCut)}})};
			}

			std::pair<std::string, std::string> operator()(const FHitCheck& Check) const
			{
				return {"hit", FlowMap({{"x", Number(Check.X)}, {"y", Number(Check.Y)}, {"tile", TileOrNone(Check.Tile)}})};
			}
		};

		/** A step as its keyword and its value's text (empty for a step written as a plain word). */
		struct FStepWriter
		{
			std::pair<std::string, std::string> operator()(const FStartStep& Step) const
			{
				// The empty second part tells WriteStepText to write the keyword alone, so a start
				// without simulation is just start.
				return {"start", Step.bSimulate ? "simulate" : ""};
			}

			std::pair<std::string, std::string> operator()(const FEndStep&) const
			{
				return {"end", ""};
			}

			std::pair<std::string, std::string> operator()(const FTickStep& Step) const
			{
				// A single tick is written as the plain word, so a missing count means 1. Three
				// ticks give tick: 3, and a count of 0 is still written as 0.
				return {"tick", Step.Count == 1 ? "" : Number(Step.Count)};
			}

			std::pair<std::string, std::string> operator()(const FWaitStep& Step) const
			{
				return {"wait", Number(Step.Seconds)};
			}

			std::pair<std::string, std::string> operator()(const FAddStep& Step) const
			{
				return {"add", Scalar(Step.Screen)};
			}

			std::pair<std::string, std::string> operator()(const FRemoveStep& Step) const
			{
				return {"remove", Scalar(Step.Screen)};
			}

			std::pair<std::string, std::string> operator()(const FHideStep& Step) const
			{
				return {"hide", Scalar(Step.Screen)};
			}

			// Always a map, even with a screen only, so the value has one shape whether or not a
			// widget is named.
			std::pair<std::string, std::string> operator()(const FDestroyStep& Step) const
			{
				FEntries Entries = {{"screen", Scalar(Step.Screen)}};
				if (!Step.Widget.empty())
				{
					Entries.emplace_back("widget", Scalar(Step.Widget));
				}
				return {"destroy", FlowMap(Entries)};
			}

			// Without a screen the value is the bare list, such as select: [A, B]. With one it
			// becomes select: {screen: Main, items: [A, B]}. The list is rendered once and placed
			// in either form.
			std::pair<std::string, std::string> operator()(const FSelectStep& Step) const
			{
				const std::string Items = FlowList(Scalars(Step.Items));
				return {"select", Step.Screen.empty() ? Items : FlowMap({{"screen", Scalar(Step.Screen)}, {"items", Items}})};
			}

			std::pair<std::string, std::string> operator()(const FSetStep& Step) const
			{
				// The flag that says whether the object is a screen is not written, yet FComparer
				// compares it, so reading has to work it out from the object's name.
				return {"set", FlowMap({{"object", Scalar(Step.Object)}, {"property", Scalar(Step.Property)}, {"value", WriteValue(Step.Value)}})};
			}

			std::pair<std::string, std::string> operator()(const FPickStep& Step) const
			{
				return {"pick", FlowMap({{"object", Scalar(Step.Object)}, {"option", Scalar(Step.Option)}})};
			}

			std::pair<std::string, std::string> operator()(const FVisibilityStep& Step) const
			{
				return {"visibility", FlowMap({{"screen", Scalar(Step.Screen)}, {"widget", Scalar(Step.Widget)}, {"value", LexToString(Step.Visibility)}})};
			}

			std::pair<std::string, std::string> operator()(const FUnloadStep& Step) const
			{
				return {"unload", Scalar(Step.Path)};
			}

			std::pair<std::string, std::string> operator()(const FDeleteStep& Step) const
			{
				return {"delete", Scalar(Step.Path)};
			}

			std::pair<std::string, std::string> operator()(const FPlayWorldStep& Step) const
			{
				return {"play_world", Step.bOn ? "on" : "off"};
			}

			std::pair<std::string, std::string> operator()(const FEditorStep& Step) const
			{
				return {"editor", Step.bOn ? "on" : "off"};
			}

			std::pair<std::string, std::string> operator()(const FClickStep& Step) const
			{
				// One step type has two keywords, so the keyword cannot be derived from the type
				// alone. GetStepKeyword goes through this writer for that reason.
				return {Step.bDouble ? "doubleclick" : "click", Number(Step.Tile)};
			}

			std::pair<std::string, std::string> operator()(const FShutdownStep&) const
			{
				return {"shutdown", ""};
			}

			std::pair<std::string, std::string> operator()(const FLoadStep&) const
			{
				return {"load", ""};
			}

			std::pair<std::string, std::string> operator()(const FPrintStep&) const
			{
				return {"print", ""};
			}

			std::pair<std::string, std::string> operator()(const FExplainStep&) const
			{
				return {"explain", ""};
			}

			// Collects the checks in order into one flow map, as in expect: {ticker: on, rows: 3}.
			// Keys come from FExpectationWriter and not from the stored Key, so the two must agree
			// for a scenario to compare equal after reading.
			std::pair<std::string, std::string> operator()(const FExpectStep& Step) const
			{
				FEntries Entries;
				for (const FExpectation& Expectation : Step.Checks)
				{
					Entries.push_back(std::visit(FExpectationWriter{}, Expectation.Check));
				}
				return {"expect", FlowMap(Entries)};
			}

			std::pair<std::string, std::string> operator()(const FLayoutStep& Step) const
			{
				return {"layout", FlowMap({{"width", Number(Step.Width)}, {"height", Number(Step.Height)}})};
			}

			std::pair<std::string, std::string> operator()(const FSnapshotStep& Step) const
			{
				return {"snapshot", Scalar(Step.File)};
			}
		};
	}

	// Gives the step without the list dash or a line break, which WriteScenarioText adds around
	// it.
	std::string WriteStepText(const FStep& Step)
	{
		const std::pair<std::string, std::string> Written = std::visit(FStepWriter{}, Step.Action);
		// An empty second part can only mean a plain-word step, because Scalar turns an empty text
		// into a pair of quotes and an empty list is []. A snapshot with an empty file name
		// therefore keeps its value.
		return Written.second.empty() ? Written.first : Written.first + ": " + Written.second;
	}

	// Takes the keyword from the same writer as the text and ignores the one stored in the step,
	// so the two outputs cannot drift apart. The value is rendered as well and then thrown away.
	std::string GetStepKeyword(const FStep& Step)
	{
		return std::visit(FStepWriter{}, Step.Action).first;
	}

	// Writes the sections in a fixed order and each one only when it has content, so an empty
	// scenario gives an empty string. Items keep the order of the model, which FindModelDifference
	// relies on because it compares them by position.
	std::string WriteScenarioText(const FScenario& Scenario)
	{
		std::string Text;
		if (!Scenario.Name.empty())
		{
			Text += "name: " + Scalar(Scenario.Name) + "\n";
		}
		if (!Scenario.Structs.empty())
		{
			Text += "structs:\n";
			for (const FStructDef& Struct : Scenario.Structs)
			{
				// The super of a struct is passed on as it stands. Classes below differ in
				// dropping one default name.
				Text += WriteType(Struct.Name, Struct.Super, "fields", Struct.Fields);
			}
		}
		if (!Scenario.Classes.empty())
		{
			Text += "classes:\n";
			for (const FClassDef& Class : Scenario.Classes)
			{
				// Object is the default super class; the reader fills it in.
				Text += WriteType(Class.Name, Class.Super == "Object" ? "" : Class.Super, "properties", Class.Properties);
			}
		}
		if (!Scenario.Assets.empty())
		{
			Text += "assets:\n";
			for (const FObjectDef& Asset : Scenario.Assets)
			{
				Text += WriteObject(Asset);
			}
		}
		if (!Scenario.Objects.empty())
		{
			Text += "objects:\n";
			for (const FObjectDef& Object : Scenario.Objects)
			{
				Text += WriteObject(Object);
			}
		}
		if (!Scenario.Screens.empty())
		{
			Text += "screens:\n";
			for (const FScreenDef& Screen : Scenario.Screens)
			{
				Text += WriteScreen(Screen);
			}
		}
		if (!Scenario.Steps.empty())
		{
			Text += "steps:\n";
			for (const FStep& Step : Scenario.Steps)
			{
				// The step text holds no raw line breaks, since Scalar escapes them, so each step
				// stays one list item on one line.
				Text += "  - " + WriteStepText(Step) + "\n";
			}
		}
		return Text;
	}

	// -------------------------------------------------------------------------------------------------------------------
	// Comparison

	namespace
	{
		// The quotes make an empty text or trailing spaces visible in a message. Pass a
		// std::string to Show and not a literal: a character pointer converts to bool in
		// preference to std::string and would print as true.
		std::string Show(const std::string& Text)
		{
			return "'" + Text + "'";
		}

		std::string Show(const bool bValue)
		{
			return Bool(bValue);
		}

		std::string Show(const int32_t Value)
		{
			return Number(Value);
		}

		std::string Show(const double Value)
		{
			return Number(Value);
		}

		// Any enum is shown as its number, because there is no name lookup that fits them all. A
		// message about a kind then reads like expected 2, read back 3.
		template<typename TEnum>
		requires std::is_enum_v<TEnum>
			std::string Show(const TEnum Value)
		{
			return std::to_string(static_cast<int32_t>(Value));
		}

		// The inner Show is found among the overloads declared above this point, so a new overload
		// for a type in the unnamed namespace's reach should go above it too. An unset value shows
		// as (none), which differs from an empty text shown as ''.
		template<typename T>
		std::string Show(const std::optional<T>& Value)
		{
			return Value.has_value() ? Show(*Value) : std::string("(none)");
		}

		/** Labels of list items in messages: none, or the item's name. */
		const auto NoLabel = [](const auto&)
		{
			return std::string();
		};

		// The leading space separates the name from the index that List puts before it, giving a
		// place such as fields[0] 'Title'. It needs an item with a Name; other items use NoLabel
		// or a label of their own.
		const auto NamedLabel = [](const auto& Item)
		{
			return " " + Show(Item.Name);
		};

		/** Walks two models side by side and keeps the first difference, with where it is. */
		class FComparer
		{
		public:
			// Empty means that no difference has been found so far. Field, List and Alternative
			// are the only members that set it, and each checks that it is empty first, so the
			// first difference stays and later calls do nothing.
			std::string Difference;

			template<typename T>
			void Field(const std::string& Where, const T& Expected, const T& Actual)
			{
				// Written as a negated equality so that a type needs only operator==. Both sides
				// share one T, and a new field type also needs a Show overload for the message.
				if (Difference.empty() && !(Expected == Actual))
				{
					// Where is the path built up by the callers. With the place name and the
					// values A and B the message is name: expected 'A', read back 'B'.
					Difference = Where + ": expected " + Show(Expected) + ", read back " + Show(Actual);
				}
			}

			/** Each pair of items, once the counts agree; Label names an item for the message. */
			template<typename T, typename TLabel, typename TEach>
			void List(const std::string& Where, const std::vector<T>& Expected, const std::vector<T>& Actual, const TLabel& Label, const TEach& Each)
			{
				if (!Difference.empty())
				{
					return;
				}
				// Different counts are reported at once, without looking for the item that is
				// missing. This also guarantees that Actual can be indexed over the whole length
				// of Expected.
				if (Expected.size() != Actual.size())
				{
					Difference = Where + ": expected " + std::to_string(Expected.size()) + " items, read back " + std::to_string(Actual.size());
					return;
				}
				// The loop checks Difference as well, so it stops after the first item that
				// differs.
				for (std::size_t Index = 0; Index < Expected.size() && Difference.empty(); ++Index)
				{
					// Items are paired by position and labelled from the expected side. The third
					// step of a scenario, a tick, is passed on as steps[2] 'tick'.
					Each(Where + "[" + std::to_string(Index) + "]" + Label(Expected[Index]), Expected[Index], Actual[Index]);
				}
			}

			// For items that Field can compare directly with == and Show. Lists of structs go
			// through List with a callback of their own, so that the message names the exact
			// member.
			template<typename T>
			void Texts(const std::string& Where, const std::vector<T>& Expected, const std::vector<T>& Actual)
			{
				List(Where, Expected, Actual, NoLabel, [this](const std::string& ItemWhere, const T& ExpectedItem, const T& ActualItem)
					{
						Field(ItemWhere, ExpectedItem, ActualItem);
					});
			}

			/** The same alternative of a variant, then its contents. */
			template<typename TVariant>
			void Alternative(const std::string& Where, const TVariant& Expected, const TVariant& Actual)
			{
				if (!Difference.empty())
				{
					return;
				}
				// Indices are compared before contents because the std::get below throws when the
				// other side holds a different alternative. The message gives the positions of the
				// alternatives in the variant, as in expected alternative 2, read back 4.
				if (Expected.index() != Actual.index())
				{
					Difference = Where + ": expected alternative " + std::to_string(Expected.index()) + ", read back " + std::to_string(Actual.index());
					return;
				}
				std::visit([this, &Where, &Actual](const auto& ExpectedValue)
					{
						using TValue = std::decay_t<decltype(ExpectedValue)>;
						// The type comes from the expected side with const and reference stripped,
						// and std::get by type requires that it occurs only once in the variant.
						// Compare is then chosen by overload. A new step or check with members
						// needs its own overload, as the template for empty types does not accept
						// it and the build fails without one.
						this->Compare(Where, ExpectedValue, std::get<TValue>(Actual));
					},
					Expected);
			}

			// Plain values of the variants.
			void Compare(const std::string& Where, const bool Expected, const bool Actual)
			{
				Field(Where, Expected, Actual);
			}

			void Compare(const std::string& Where, const int32_t Expected, const int32_t Actual)
			{
				Field(Where, Expected, Actual);
			}

			void Compare(const std::string& Where, const double Expected, const double Actual)
			{
				Field(Where, Expected, Actual);
			}

			/** Steps and checks that hold nothing. */
			template<typename T>
			requires std::is_empty_v<T>
			void Compare(const std::string&, const T&, const T&)
			{
			}

			// The target kind is compared although WriteValue does not write it, so a reference
			// that reads back with the same name but another kind is still reported.
			void Compare(const std::string& Where, const FRefValue& Expected, const FRefValue& Actual)
			{
				Field(Where + ": target", Expected.Target, Actual.Target);
				Field(Where + ": target kind", Expected.TargetKind, Actual.TargetKind);
			}

			void Compare(const std::string& Where, const FTextValue& Expected, const FTextValue& Actual)
			{
				Field(Where + ": text", Expected.Text, Actual.Text);
			}

			void Compare(const std::string& Where, const FStructValue& Expected, const FStructValue& Actual)
			{
				FieldValues(Where, Expected.Fields, Actual.Fields);
			}

			// Index brackets add up for nested lists, so the first item inside the second one is
			// placed at [1][0].
			void Compare(const std::string& Where, const FListValue& Expected, const FListValue& Actual)
			{
				List(Where, Expected.Items, Actual.Items, NoLabel, [this](const std::string& ItemWhere, const FValue& ExpectedItem, const FValue& ActualItem)
					{
						Value(ItemWhere, ExpectedItem, ActualItem);
					});
			}

			// Closes the recursion: Alternative picks a Compare overload, and the ones for structs
			// and lists come back here for each inner value.
			void Value(const std::string& Where, const FValue& Expected, const FValue& Actual)
			{
				Alternative(Where, Expected.Data, Actual.Data);
			}

			// Fields are matched by position, so the same fields in another order count as a
			// difference. The name is checked before the value, so such a case is reported as a
			// wrong name and not as a puzzling wrong value.
			void FieldValues(const std::string& Where, const std::vector<FFieldValue>& Expected, const std::vector<FFieldValue>& Actual)
			{
				List(Where, Expected, Actual, NamedLabel, [this](const std::string& ItemWhere, const FFieldValue& ExpectedField, const FFieldValue& ActualField)
					{
						Field(ItemWhere + ": name", ExpectedField.Name, ActualField.Name);
						Value(ItemWhere, ExpectedField.Value, ActualField.Value);
					});
			}

			// Every member is compared, including those WriteProperty leaves out at their
			// defaults. This is what shows a default that was not restored in reading, such as a
			// dim that is not 1 again.
			void Property(const std::string& Where, const FPropertyDef& Expected, const FPropertyDef& Actual)
			{
				Field(Where + ": name", Expected.Name, Actual.Name);
				Field(Where + ": authored", Expected.AuthoredName, Actual.AuthoredName);
				Field(Where + ": kind", Expected.Kind, Actual.Kind);
				Field(Where + ": class", Expected.Class, Actual.Class);
				Field(Where + ": struct", Expected.Struct, Actual.Struct);
				Field(Where + ": dim", Expected.Dim, Actual.Dim);
				Field(Where + ": bitfield", Expected.bBitfield, Actual.bBitfield);
				Field(Where + ": deprecated", Expected.bDeprecated, Actual.bDeprecated);
			}

			void Properties(const std::string& Where, const std::vector<FPropertyDef>& Expected, const std::vector<FPropertyDef>& Actual)
			{
				List(Where, Expected, Actual, NamedLabel, [this](const std::string& ItemWhere, const FPropertyDef& ExpectedProperty, const FPropertyDef& ActualProperty)
					{
						Property(ItemWhere, ExpectedProperty, ActualProperty);
					});
			}

			// The name is compared although WriteObject has no key for it, so reading has to set
			// it from what the text does hold. The row struct is checked before the rows, which
			// puts a wrong struct ahead of the field differences it may cause.
			void Object(const std::string& Where, const FObjectDef& Expected, const FObjectDef& Actual)
			{
				Field(Where + ": id", Expected.Id, Actual.Id);
				Field(Where + ": name", Expected.Name, Actual.Name);
				Field(Where + ": class", Expected.Class, Actual.Class);
				FieldValues(Where + ": values", Expected.Values, Actual.Values);
				List(Where + ": materials", Expected.Materials, Actual.Materials, NoLabel, [this](const std::string& ItemWhere, const FValue& ExpectedSlot, const FValue& ActualSlot)
					{
						Value(ItemWhere, ExpectedSlot, ActualSlot);
					});
				Field(Where + ": row", Expected.RowStruct, Actual.RowStruct);
				List(Where + ": rows", Expected.Rows, Actual.Rows, NamedLabel, [this](const std::string& ItemWhere, const FRowDef& ExpectedRow, const FRowDef& ActualRow)
					{
						Field(ItemWhere + ": name", ExpectedRow.Name, ActualRow.Name);
						FieldValues(ItemWhere, ExpectedRow.Fields, ActualRow.Fields);
					});
				Texts(Where + ": options", Expected.Options, Actual.Options);
				Field(Where + ": selected", Expected.Selected, Actual.Selected);
			}

			// Recurses into the children before it looks at the widget's own items and selection,
			// so a difference deep in the tree is reported ahead of one in those members.
			void Widget(const std::string& Where, const FWidgetDef& Expected, const FWidgetDef& Actual)
			{
				Field(Where + ": name", Expected.Name, Actual.Name);
				Field(Where + ": class", Expected.Class, Actual.Class);
				Field(Where + ": visibility", Expected.Visibility, Actual.Visibility);
				List(Where + ": children", Expected.Children, Actual.Children, NamedLabel, [this](const std::string& ItemWhere, const FWidgetDef& ExpectedChild, const FWidgetDef& ActualChild)
					{
						Widget(ItemWhere, ExpectedChild, ActualChild);
					});
				Texts(Where + ": items", Expected.Items, Actual.Items);
				Field(Where + ": active", Expected.Active, Actual.Active);
				Texts(Where + ": options", Expected.Options, Actual.Options);
				Field(Where + ": selected", Expected.Selected, Actual.Selected);
			}

			// The parent is checked last, so it is only reported once the values and the whole
			// tree agree.
			void Screen(const std::string& Where, const FScreenDef& Expected, const FScreenDef& Actual)
			{
				Field(Where + ": id", Expected.Id, Actual.Id);
				Field(Where + ": class", Expected.Class, Actual.Class);
				FieldValues(Where + ": values", Expected.Values, Actual.Values);
				List(Where + ": tree", Expected.Tree, Actual.Tree, NamedLabel, [this](const std::string& ItemWhere, const FWidgetDef& ExpectedWidget, const FWidgetDef& ActualWidget)
					{
						Widget(ItemWhere, ExpectedWidget, ActualWidget);
					});
				Field(Where + ": parent", Expected.Parent, Actual.Parent);
			}

			// Steps.
			void Compare(const std::string& Where, const FStartStep& Expected, const FStartStep& Actual)
			{
				Field(Where + ": simulate", Expected.bSimulate, Actual.bSimulate);
			}

			void Compare(const std::string& Where, const FTickStep& Expected, const FTickStep& Actual)
			{
				Field(Where + ": count", Expected.Count, Actual.Count);
			}

			void Compare(const std::string& Where, const FWaitStep& Expected, const FWaitStep& Actual)
			{
				Field(Where + ": seconds", Expected.Seconds, Actual.Seconds);
			}

			void Compare(const std::string& Where, const FAddStep& Expected, const FAddStep& Actual)
			{
				Field(Where + ": screen", Expected.Screen, Actual.Screen);
			}

			void Compare(const std::string& Where, const FRemoveStep& Expected, const FRemoveStep& Actual)
			{
				Field(Where + ": screen", Expected.Screen, Actual.Screen);
			}

			void Compare(const std::string& Where, const FHideStep& Expected, const FHideStep& Actual)
			{
				Field(Where + ": screen", Expected.Screen, Actual.Screen);
			}

			void Compare(const std::string& Where, const FDestroyStep& Expected, const FDestroyStep& Actual)
			{
				Field(Where + ": screen", Expected.Screen, Actual.Screen);
				Field(Where + ": widget", Expected.Widget, Actual.Widget);
			}

			void Compare(const std::string& Where, const FSelectStep& Expected, const FSelectStep& Actual)
			{
				Field(Where + ": screen", Expected.Screen, Actual.Screen);
				Texts(Where + ": items", Expected.Items, Actual.Items);
			}

			void Compare(const std::string& Where, const FSetStep& Expected, const FSetStep& Actual)
			{
				Field(Where + ": object", Expected.Object, Actual.Object);
				// This flag has no key in the written step, so the comparison covers what reading
				// worked out and not something it copied.
				Field(Where + ": screen", Expected.bScreen, Actual.bScreen);
				Field(Where + ": property", Expected.Property, Actual.Property);
				Value(Where + ": value", Expected.Value, Actual.Value);
			}

			void Compare(const std::string& Where, const FPickStep& Expected, const FPickStep& Actual)
			{
				Field(Where + ": object", Expected.Object, Actual.Object);
				Field(Where + ": option", Expected.Option, Actual.Option);
			}

			void Compare(const std::string& Where, const FVisibilityStep& Expected, const FVisibilityStep& Actual)
			{
				Field(Where + ": screen", Expected.Screen, Actual.Screen);
				Field(Where + ": widget", Expected.Widget, Actual.Widget);
				Field(Where + ": visibility", Expected.Visibility, Actual.Visibility);
			}

			void Compare(const std::string& Where, const FUnloadStep& Expected, const FUnloadStep& Actual)
			{
				Field(Where + ": path", Expected.Path, Actual.Path);
			}

			void Compare(const std::string& Where, const FDeleteStep& Expected, const FDeleteStep& Actual)
			{
				Field(Where + ": path", Expected.Path, Actual.Path);
			}

			void Compare(const std::string& Where, const FPlayWorldStep& Expected, const FPlayWorldStep& Actual)
			{
				Field(Where + ": on", Expected.bOn, Actual.bOn);
			}

			void Compare(const std::string& Where, const FEditorStep& Expected, const FEditorStep& Actual)
			{
				Field(Where + ": on", Expected.bOn, Actual.bOn);
			}

			void Compare(const std::string& Where, const FClickStep& Expected, const FClickStep& Actual)
			{
				Field(Where + ": tile", Expected.Tile, Actual.Tile);
				Field(Where + ": double", Expected.bDouble, Actual.bDouble);
			}

			// Checks are matched in the order they were written, not looked up by key.
			void Compare(const std::string& Where, const FExpectStep& Expected, const FExpectStep& Actual)
			{
				List(Where, Expected.Checks, Actual.Checks, NoLabel, [this](const std::string& ItemWhere, const FExpectation& ExpectedCheck, const FExpectation& ActualCheck)
					{
						Field(ItemWhere + ": key", ExpectedCheck.Key, ActualCheck.Key);
						// The key is added to the place, so checks with a single value need no
						// suffix of their own. A ticker check can then read steps[3] 'expect'[0]
						// 'ticker': expected true, read back false.
						Alternative(ItemWhere + " " + Show(ExpectedCheck.Key), ExpectedCheck.Check, ActualCheck.Check);
					});
			}

			void Compare(const std::string& Where, const FLayoutStep& Expected, const FLayoutStep& Actual)
			{
				Field(Where + ": width", Expected.Width, Actual.Width);
				Field(Where + ": height", Expected.Height, Actual.Height);
			}

			void Compare(const std::string& Where, const FSnapshotStep& Expected, const FSnapshotStep& Actual)
			{
				Field(Where + ": file", Expected.File, Actual.File);
			}

			// Expectations.
			void Compare(const std::string& Where, const FTickerCheck& Expected, const FTickerCheck& Actual)
			{
				Field(Where, Expected.bOn, Actual.bOn);
			}

			void Compare(const std::string& Where, const FAttachedCheck& Expected, const FAttachedCheck& Actual)
			{
				Field(Where, Expected.Screen, Actual.Screen);
			}

			void Compare(const std::string& Where, const FHostCheck& Expected, const FHostCheck& Actual)
			{
				Field(Where + ": screen", Expected.Screen, Actual.Screen);
				// Optionals are compared whole: two unset ones are equal, and an unset one differs
				// from any set value and shows as (none).
				Field(Where + ": content", Expected.Content, Actual.Content);
				Field(Where + ": visibility", Expected.Visibility, Actual.Visibility);
			}

			void Compare(const std::string& Where, const FSwitcherCheck& Expected, const FSwitcherCheck& Actual)
			{
				Field(Where + ": screen", Expected.Screen, Actual.Screen);
				Field(Where + ": active", Expected.Active, Actual.Active);
			}

			void Compare(const std::string& Where, const FWidgetCheck& Expected, const FWidgetCheck& Actual)
			{
				Field(Where + ": screen", Expected.Screen, Actual.Screen);
				Field(Where + ": widget", Expected.Widget, Actual.Widget);
				Field(Where + ": visibility", Expected.Visibility, Actual.Visibility);
				// An unset index and an index of 0 are different here, which is why
				// FExpectationWriter writes the 0.
				Field(Where + ": active", Expected.Active, Actual.Active);
			}

			void Compare(const std::string& Where, const FNoticeCheck& Expected, const FNoticeCheck& Actual)
			{
				Field(Where, Expected.bShown, Actual.bShown);
			}

			void Compare(const std::string& Where, const FHintCheck& Expected, const FHintCheck& Actual)
			{
				Field(Where, Expected.bShown, Actual.bShown);
			}

			void Compare(const std::string& Where, const FEmptyTextCheck& Expected, const FEmptyTextCheck& Actual)
			{
				Field(Where, Expected.Text, Actual.Text);
			}

			void Compare(const std::string& Where, const FTilesCheck& Expected, const FTilesCheck& Actual)
			{
				Texts(Where, Expected.Names, Actual.Names);
			}

			void Compare(const std::string& Where, const FSelectedTileCheck& Expected, const FSelectedTileCheck& Actual)
			{
				Field(Where, Expected.Tile, Actual.Tile);
			}

			void Compare(const std::string& Where, const FRowsCheck& Expected, const FRowsCheck& Actual)
			{
				Field(Where, Expected.Count, Actual.Count);
			}

			void Compare(const std::string& Where, const FTooltipCheck& Expected, const FTooltipCheck& Actual)
			{
				Field(Where + ": tile", Expected.Tile, Actual.Tile);
				Field(Where + ": text", Expected.Text, Actual.Text);
			}

			// Both written forms of a request, the bare asset and the map, end in the same
			// structure, so the comparison does not depend on which was used.
			void Compare(const std::string& Where, const FOpenedCheck& Expected, const FOpenedCheck& Actual)
			{
				List(Where, Expected.Requests, Actual.Requests, NoLabel, [this](const std::string& ItemWhere, const FOpenedRequest& ExpectedRequest, const FOpenedRequest& ActualRequest)
					{
						Field(ItemWhere + ": asset", ExpectedRequest.Asset, ActualRequest.Asset);
						Field(ItemWhere + ": mode", ExpectedRequest.Mode, ActualRequest.Mode);
						Field(ItemWhere + ": host", ExpectedRequest.Host, ActualRequest.Host);
						Field(ItemWhere + ": progress", ExpectedRequest.bProgress, ActualRequest.bProgress);
						Field(ItemWhere + ": method", ExpectedRequest.Method, ActualRequest.Method);
					});
			}

			void Compare(const std::string& Where, const FLoadsCheck& Expected, const FLoadsCheck& Actual)
			{
				Field(Where, Expected.Count, Actual.Count);
			}

			void Compare(const std::string& Where, const FListRefreshesCheck& Expected, const FListRefreshesCheck& Actual)
			{
				Field(Where, Expected.Count, Actual.Count);
			}

			void Compare(const std::string& Where, const FLivePanelsCheck& Expected, const FLivePanelsCheck& Actual)
			{
				Field(Where, Expected.Count, Actual.Count);
			}

			void Compare(const std::string& Where, const FLiveThumbnailsCheck& Expected, const FLiveThumbnailsCheck& Actual)
			{
				Field(Where, Expected.Count, Actual.Count);
			}

			void Compare(const std::string& Where, const FTilesPerRowCheck& Expected, const FTilesPerRowCheck& Actual)
			{
				Field(Where, Expected.Count, Actual.Count);
			}

			void Compare(const std::string& Where, const FNoticeRoomCheck& Expected, const FNoticeRoomCheck& Actual)
			{
				Field(Where, Expected.bRoom, Actual.bRoom);
			}

			void Compare(const std::string& Where, const FNameCutCheck& Expected, const FNameCutCheck& Actual)
			{
				Field(Where + ": tile", Expected.Tile, Actual.Tile);
				Field(Where + ": value", Expected.bCut, Actual.bCut);
			}

			void Compare(const std::string& Where, const FHitCheck& Expected, const FHitCheck& Actual)
			{
				Field(Where + ": x", Expected.X, Actual.X);
				Field(Where + ": y", Expected.Y, Actual.Y);
				Field(Where + ": tile", Expected.Tile, Actual.Tile);
			}
		};
	}

	// Returns an empty string when the models agree, otherwise one message for the first
	// difference in the order of the calls below. Expected is the side that supplies the labels
	// and the variant types, so swapping the arguments changes the message but not whether one is
	// given.
	std::string FindModelDifference(const FScenario& Expected, const FScenario& Actual)
	{
		FComparer Comparer;
		Comparer.Field("name", Expected.Name, Actual.Name);
		Comparer.List(
			"structs", Expected.Structs, Actual.Structs, [](const FStructDef& Struct)
			{
				return " " + Show(Struct.Name);
			},
			[&Comparer](const std::string& Where, const FStructDef& ExpectedStruct, const FStructDef& ActualStruct)
			{
				Comparer.Field(Where + ": name", ExpectedStruct.Name, ActualStruct.Name);
				// Compared as stored. The super of a struct is left out of the text only when
				// empty, so it has to read back as empty.
				Comparer.Field(Where + ": super", ExpectedStruct.Super, ActualStruct.Super);
				Comparer.Properties(Where + ": fields", ExpectedStruct.Fields, ActualStruct.Fields);
			});
		Comparer.List(
			"classes", Expected.Classes, Actual.Classes, [](const FClassDef& Class)
			{
				return " " + Show(Class.Name);
			},
			[&Comparer](const std::string& Where, const FClassDef& ExpectedClass, const FClassDef& ActualClass)
			{
				Comparer.Field(Where + ": name", ExpectedClass.Name, ActualClass.Name);
				// WriteScenarioText drops the super Object, so this holds only if reading puts
				// that name back and does not leave the super empty.
				Comparer.Field(Where + ": super", ExpectedClass.Super, ActualClass.Super);
				Comparer.Properties(Where + ": properties", ExpectedClass.Properties, ActualClass.Properties);
			});
		// Objects are labelled by id because the id is the key they are written under, which makes
		// the item easy to find in the text. Assets and objects share the type, so both lists use
		// this label and the callback below.
		const auto ObjectLabel = [](const FObjectDef& Object)
		{
			return " " + Show(Object.Id);
		};
		const auto EachObject = [&Comparer](const std::string& Where, const FObjectDef& ExpectedObject, const FObjectDef& ActualObject)
		{
			Comparer.Object(Where, ExpectedObject, ActualObject);
		};
		Comparer.List("assets", Expected.Assets, Actual.Assets, ObjectLabel, EachObject);
		Comparer.List("objects", Expected.Objects, Actual.Objects, ObjectLabel, EachObject);
		Comparer.List(
			"screens", Expected.Screens, Actual.Screens, [](const FScreenDef& Screen)
			{
				return " " + Show(Screen.Id);
			},
			[&Comparer](const std::string& Where, const FScreenDef& ExpectedScreen, const FScreenDef& ActualScreen)
			{
				Comparer.Screen(Where, ExpectedScreen, ActualScreen);
			});
		// Steps have no name, so the keyword joins the index as their label. If one step is lost
		// in reading, the message is only about the counts, such as steps: expected 3 items, read
		// back 2.
		Comparer.List(
			"steps", Expected.Steps, Actual.Steps, [](const FStep& Step)
			{
				return " " + Show(Step.Keyword);
			},
			[&Comparer](const std::string& Where, const FStep& ExpectedStep, const FStep& ActualStep)
			{
				// The keyword is compared first, which gives a readable message when the steps are
				// of different types. Alternative alone would report only two variant positions.
				Comparer.Field(Where + ": keyword", ExpectedStep.Keyword, ActualStep.Keyword);
				Comparer.Alternative(Where, ExpectedStep.Action, ActualStep.Action);
			});
		return Comparer.Difference;
	}
}
