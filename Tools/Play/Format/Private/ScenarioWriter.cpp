// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/ScenarioWriter.h"

#include "PlayKit/FormatRows.h"
#include "ScenarioText.h"

#include <charconv>
#include <cstdio>
#include <type_traits>
#include <utility>

namespace PlayKit
{
	namespace
	{
		// Changes ASCII letters only and does not depend on the locale, so bytes of UTF-8
		// characters pass through unchanged.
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
			// YAML reads an empty plain scalar as null, so an empty text needs its quotes.
			if (Text.empty())
			{
				return false;
			}
			const char First = Text.front();
			// Stricter than the test for the remaining characters: a leading digit, dot or minus
			// could make the text a number, as in -5 or .5, and a lone minus is a list marker.
			const bool bFirstSafe = (First >= 'A' && First <= 'Z') || (First >= 'a' && First <= 'z') || First == '_' || First == '/';
			if (!bFirstSafe)
			{
				return false;
			}
			for (const char Character : Text)
			{
				// Characters with a meaning in YAML, such as colon, comma, # and brackets, are
				// missing here on purpose, and so is the space. /Game/Hat stays plain, while "Red
				// Hat" gets quotes.
				const bool bSafe = (Character >= 'A' && Character <= 'Z') || (Character >= 'a' && Character <= 'z') || (Character >= '0' && Character <= '9')
					|| Character == '_' || Character == '.' || Character == '/' || Character == '-';
				if (!bSafe)
				{
					return false;
				}
			}
			// Folded first, so that True and NULL are caught like true and null. The comparison
			// below is with the whole word: "nothing" is still plain.
			std::string Folded;
			for (const char Character : Text)
			{
				Folded += Lower(Character);
			}
			constexpr std::string_view Reserved[] = {"null", "true", "false", "yes", "no", "on", "off", "y", "n", "none"};
			for (const std::string_view Word : Reserved)
			{
				if (Folded == Word)
				{
					return false;
				}
			}
			return true;
		}

	}

	namespace ScenarioText
	{
		/** A text as a plain scalar when it can be one, otherwise double-quoted with escapes. */
		std::string Scalar(const std::string_view Text)
		{
			if (IsPlainSafe(Text))
			{
				return std::string(Text);
			}
			// Inside double quotes YAML interprets backslash escapes, so the quote and the
			// backslash themselves must be escaped, and line breaks are spelled out to keep the
			// value on one line.
			std::string Result = "\"";
			for (const char Character : Text)
			{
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
					// The cast matters where char is signed: bytes of UTF-8 characters would be
					// negative there, count as less than 0x20 and be escaped one by one.
					if (static_cast<unsigned char>(Character) < 0x20 || Character == 0x7F)
					{
						// An escape takes four characters and a terminator, for example \x1B for
						// the byte 0x1B, so eight are enough.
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
			char Buffer[64];
			// Called without a format or precision, to_chars gives the shortest text that restores
			// the value. That is at most 24 characters for a double, so the buffer cannot run out.
			// A whole value comes out without a decimal point: 2.0 is written as 2.
			const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
			return std::string(Buffer, Result.ptr);
		}

		std::string Number(const int32_t Value)
		{
			return std::to_string(Value);
		}

		std::string Bool(const bool bValue)
		{
			return bValue ? "true" : "false";
		}

		// Joins the items as they are, so callers must have passed texts through Scalar or
		// WriteValue before. No items give [].
		std::string FlowList(const std::vector<std::string>& Items)
		{
			std::string Result = "[";
			for (std::size_t Index = 0; Index < Items.size(); ++Index)
			{
				Result += (Index > 0 ? ", " : "") + Items[Index];
			}
			return Result + "]";
		}

		// Keeps the order of the entries and escapes nothing: a key that comes from the scenario
		// has to be a written scalar already, as in WriteFieldValues.
		std::string FlowMap(const FEntries& Entries)
		{
			std::string Result = "{";
			for (std::size_t Index = 0; Index < Entries.size(); ++Index)
			{
				Result += (Index > 0 ? ", " : "") + Entries[Index].first + ": " + Entries[Index].second;
			}
			return Result + "}";
		}

		std::vector<std::string> Scalars(const std::vector<std::string>& Texts)
		{
			std::vector<std::string> Result;
			for (const std::string& Text : Texts)
			{
				Result.push_back(Scalar(Text));
			}
			return Result;
		}

		// Calls WriteValue for each field, which comes back here for a nested structure, so values
		// of any depth end up in one line.
		std::string WriteFieldValues(const std::vector<FFieldValue>& Values)
		{
			FEntries Entries;
			for (const FFieldValue& Field : Values)
			{
				Entries.emplace_back(Scalar(Field.Name), WriteValue(Field.Value));
			}
			return FlowMap(Entries);
		}

		// The visitor behind WriteValue, with one overload for each kind of value. Truth values,
		// integers and doubles have their own, so true is not written as 1.
		struct FValueWriter
		{
			std::string operator()(const FNullValue&) const
			{
				// Unquoted, in contrast to a text of the same four letters, which Scalar puts in
				// quotes. That keeps the two apart when the file is read.
				return "null";
			}

			std::string operator()(const FRefValue& Ref) const
			{
				// A reference is written just like a text with the same characters; the written
				// form alone does not tell which of the two it was.
				return Scalar(Ref.Target);
			}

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

	}

	namespace
	{
		using namespace ScenarioText;

		// Writes a definition as one flow map and leaves out what equals the default: an authored
		// name equal to the name, an empty class or structure, a dim of 1 and flags that are not
		// set. A dim of 4 appears as "dim: 4".
		std::string WriteProperty(const FPropertyDef& Property)
		{
			FEntries Entries = {{"name", Scalar(Property.Name)}};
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

		// Writes a widget with everything below it on a single line. Children are written by the
		// same function and nested as flow maps, so the recursion goes as deep as the tree.
		std::string WriteWidget(const FWidgetDef& Widget)
		{
			FEntries Entries = {{"name", Scalar(Widget.Name)}, {"class", Scalar(Widget.Class)}};
			// Visible is the state that the file leaves unsaid; likewise an active index of 0 is
			// left out further down.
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
			// These entries serve both layouts below: inside braces for an object without rows, or
			// one to a line for an object with them.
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
					// A slot is written even when it holds no value, as null, because leaving it
					// out would shift the slots after it.
					Slots.push_back(WriteValue(Slot));
				}
				Entries.emplace_back("materials", FlowList(Slots));
			}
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
			// The two spaces place the object under `assets:` or `objects:`. The keys of the block
			// form stand at four spaces and its rows at six; YAML takes the nesting from these
			// depths, so they must change together.
			const std::string Key = "  " + Scalar(Object.Id) + ":";
			if (Object.Rows.empty())
			{
				return Key + " " + FlowMap(Entries) + "\n";
			}
			std::string Text = Key + "\n";
			for (const std::pair<std::string, std::string>& Entry : Entries)
			{
				Text += "    " + Entry.first + ": " + Entry.second + "\n";
			}
			Text += "    rows:\n";
			for (const FRowDef& Row : Object.Rows)
			{
				Text += "      " + Scalar(Row.Name) + ": " + WriteFieldValues(Row.Fields) + "\n";
			}
			return Text;
		}

		// Unlike an object, a screen is written as a block in every case, with one line for each
		// widget at the root of its tree. Parent, values and tree appear only when they are set.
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
			// ListKey is "fields" for a structure and "properties" for a class; apart from that
			// the two are written alike.
			std::string Text = "  " + Scalar(Name) + ":\n";
			if (!Super.empty())
			{
				Text += "    super: " + Scalar(Super) + "\n";
			}
			if (Properties.empty())
			{
				// A key with nothing after it would read as null, so an empty list is spelled out.
				return Text + "    " + ListKey + ": []\n";
			}
			Text += std::string("    ") + ListKey + ":\n";
			for (const FPropertyDef& Property : Properties)
			{
				Text += "      - " + WriteProperty(Property) + "\n";
			}
			return Text;
		}

	}

	std::string WriteStepText(const FStep& Step)
	{
		// The row is picked by the kind of step that the action holds, so its Write gets the type
		// it expects. When it returns no text, the step is its bare keyword: a tick count of 3
		// gives "tick: 3", a count of 1 just "tick".
		const FStepRow& Row = GetStepRow(Step.Action);
		const std::string Value = Row.Write(Step.Action);
		return Value.empty() ? std::string(Row.Keyword) : std::string(Row.Keyword) + ": " + Value;
	}

	std::string GetStepKeyword(const FStep& Step)
	{
		return std::string(GetStepRow(Step.Action).Keyword);
	}

	std::string GetCheckKey(const FCheck& Check)
	{
		return std::string(GetCheckRow(Check).Key);
	}

	// Writes the sections in the order of the form in FileForms::Scenario and leaves out empty
	// ones. The file name, the warnings and the line numbers of the steps belong to one reading
	// and are not written.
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
		// A scenario without steps still gives a text, but Parse would refuse to read it, as it
		// wants at least one step.
		if (!Scenario.Steps.empty())
		{
			Text += "steps:\n";
			for (const FStep& Step : Scenario.Steps)
			{
				Text += "  - " + WriteStepText(Step) + "\n";
			}
		}
		return Text;
	}

}
