// Copyright Tarnel Demo Editor contributors.

// The content of a scenario: its assets, objects and screens with their values, and the look-ups of what steps name.

#include "ReadFault.h"
#include "ScenarioParser.h"
#include "PlayKit/DemoContract.h"

#include <algorithm>
#include <cfloat>
#include <climits>

namespace PlayKit
{
	using namespace ReadHelpers;
	using Yaml::FEntry;
	using Yaml::FNode;

	namespace
	{
		namespace Engine = EngineClassNames;

		/** When a name is the authored name of a property, a hint that values are keyed by the internal name. */
		/** Why a name is not a property: it is the authored name of one, or is close to one's name. */
		std::string PropertyHint(const std::vector<const FPropertyDef*>& Properties, const std::string_view Name)
		{
			// The names collected here are views into the property definitions, so the definitions
			// must outlive the call. They do, because the list holds pointers to definitions kept
			// elsewhere.
			std::vector<std::string_view> Names;
			for (const FPropertyDef* const Property : Properties)
			{
				// An authored name that matches ends the search at once, because it explains the
				// mistake exactly. The guess by likeness is left for names that match no authored
				// name.
				if (Fold(Property->AuthoredName) == Fold(Name))
				{
					return " (" + Quote(Name) + " is the authored name of " + Quote(Property->Name) + ", which values are keyed by)";
				}
				Names.push_back(Property->Name);
			}
			return DidYouMean(Name, Names);
		}

		/** The ids of a list of definitions, for suggestions. */
		template<typename TDef>
		std::vector<std::string_view> IdsOf(const std::vector<TDef>& Defs)
		{
			// The ids are views, not copies: the result is good only while the list of definitions
			// is neither changed nor destroyed. The callers here use it within a single fault
			// message.
			std::vector<std::string_view> Ids;
			for (const TDef& Def : Defs)
			{
				Ids.push_back(Def.Id);
			}
			return Ids;
		}

		/**
		 * For a shirt material's name of a variant outside the pack's (MI_Shirt_Slim_m5), the rule that no panel
		 * shows it; empty for any other name.
		 */
		std::string DescribeShirtVariantRule(const std::string_view Name)
		{
			const std::string Prefix = Fold(DemoContract::ShirtMaterialPrefix);
			const std::string Folded = Fold(Name);
			// The offset is capped at the name's own length, since substr throws when it starts
			// past the end. A name shorter than the prefix gives an empty Number and is turned
			// away below. Number is a view into Folded, so Folded has to stay in scope.
			const std::string_view Number = std::string_view(Folded).substr(std::min(Prefix.size(), Folded.size()));
			// The prefix test also gives Number its meaning: without it, the digits could follow
			// any other text of the same length. Nine digits are the most allowed because
			// 999999999 still fits an int, while ten could make std::stoi throw.
			if (!Folded.starts_with(Prefix) || Number.empty() || Number.size() > 9 || Number.find_first_not_of("0123456789") != std::string_view::npos)
			{
				return std::string();
			}
			const int32_t Variant = std::stoi(std::string(Number));
			// A variant inside the range breaks no rule, so the name must be unknown for another
			// reason and the message gets no addition.
			if (Variant >= DemoContract::FirstShirtVariant && Variant <= DemoContract::LastShirtVariant)
			{
				return std::string();
			}
			const std::string First = DemoContract::ShirtMaterialPrefix + std::to_string(DemoContract::FirstShirtVariant);
			const std::string Last = DemoContract::ShirtMaterialPrefix + std::to_string(DemoContract::LastShirtVariant);
			return "; a shirt variant is " + std::to_string(DemoContract::FirstShirtVariant) + " to " + std::to_string(DemoContract::LastShirtVariant)
				+ ", so the panel shows no shirt material but " + First + " to " + Last;
		}
	}

	namespace
	{
		/** The values of an object's or a screen's properties: their names and forms are the demo's own. */
		FForm PropertyValues()
		{
			// The form leaves each value open because the kind of a property depends on the class,
			// which a fixed form can't know. ReadPropertyValues does the real check, against the
			// class that was resolved.
			return Forms::MapOf(EFormKind::Name, Forms::Open("a value of the property's kind"), "a map PROPERTY: VALUE");
		}

		/** The options of a combo box, and the one selected. */
		FKeyForm Options(const std::string_view Description)
		{
			// The `false` marks the key as optional, as it does in the records below. Only keys
			// that are read with RequireValue, such as `class`, are given `true`.
			return {"options", Forms::List(Forms::Text("an option"), "a list of options"), false, Description};
		}

		FKeyForm Selected(const std::string_view Description)
		{
			return {"selected", Forms::Text("an option"), false, Description};
		}
	}

	const FForm& FileForms::Object()
	{
		// The form is built on the first call and kept for the rest of the run, so the reference
		// handed out stays valid. The lambda lets the two descriptions and the reference form be
		// named once and used for several keys.
		static const FForm Form = []()
		{
			const std::string_view Table = "for `DataTable`: the row structure, and the rows in order: ROW_NAME: {FIELD_NAME: VALUE}";
			const std::string_view ComboBox = "for `ComboBoxString`: its options, and the selected one (absent or \"\" for none)";
			const FForm Reference = Forms::Text("a reference (an object id or an object path)");
			return Forms::Record(
				{
					{"class", Forms::Name("a class name"), true, "its class"},
					{"values", PropertyValues(), false, "PROPERTY_NAME: VALUE for its reflected properties; unset ones hold their zero value"},
					{"materials", Forms::List(Forms::OneOf({Reference, Forms::Null()}, "a reference or null"), "a list of material slots"), false,
						"for `SkeletalMesh` and subclasses: its material slots in order: REF or `null` each"},
					{"row", Forms::Name("a row structure"), false, Table},
					{"rows", Forms::MapOf(EFormKind::Name, Forms::MapOf(EFormKind::Name, Forms::Open("a value of the field's kind"), "a map FIELD: VALUE"), "a map ROW_NAME: {FIELD: VALUE}"), false, Table},
					Options(ComboBox),
					Selected(ComboBox),
				},
				"an object");
		}();
		return Form;
	}

	const FForm& FileForms::Screen()
	{
		// The tree's list names the widget form by its function's address and does not call it, so
		// the form is fetched only when it is needed.
		static const FForm Form = Forms::Record(
			{
				{"class", Forms::Name("a class name"), true, "`UserWidget` or a scenario class derived from it"},
				{"values", PropertyValues(), false, "as for objects"},
				{"tree", Forms::List(Forms::Ref("widget", &Widget), "a list of widgets"), false,
					"its widgets, in order, under the root panel of its widget tree (a `CanvasPanel` the runner makes); each WIDGET: `name`, `class`, and optionally `visibility` (`Visible` "
					"default, `Collapsed`, `Hidden`, `HitTestInvisible`, `SelfHitTestInvisible`), `children` (panel classes, in order), `items` (list views: object ids), `active` "
					"(switcher: active index, default 0), `options`/`selected` (combo box)"},
				{"parent", Forms::ScreenId(), false, "another screen: this one is made inside that screen's instance, not added to the viewport"},
			},
			"a screen");
		return Form;
	}

	const FForm& FileForms::Widget()
	{
		// A widget's children are widgets, so this form refers to itself. That works because
		// `&Widget` is only an address: calling Widget() here would enter the initialization of
		// the same static again, which is undefined behaviour.
		static const FForm Form = Forms::Record(
			{
				{"name", Forms::WidgetName(), true, ""},
				{"class", Forms::Name("a class name"), true, ""},
				{"visibility", Forms::Visibility(), false, ""},
				{"children", Forms::List(Forms::Ref("widget", &Widget), "a list of widgets"), false, ""},
				{"items", Forms::List(Forms::Name("an object id"), "a list of object ids"), false, ""},
				{"active", Forms::Integer("the active child", 0, INT32_MAX), false, ""},
				Options(""),
				Selected(""),
			},
			"a widget");
		return Form;
	}

	// Works in two passes. The first registers every asset, object and screen with its class; the
	// second reads their bodies, which look each other up through the indexes. The checks across
	// screens come last. A null argument stands for a section with nothing to read, and is skipped
	// in both passes.
	void FScenarioParser::DeclareContent(const FNode* const Assets, const FNode* const Objects, const FNode* const Screens)
	{
		// Every id, path and class first, so that values may refer to what the file defines further down.
		if (Assets != nullptr)
		{
			ExpectMapOf(*Assets, "assets", "a map OBJECT_PATH: OBJECT");
			for (const FEntry& Entry : Assets->Entries)
			{
				FObjectDef Def;
				// The check also yields the asset's short name in Def.Name, which ObjectNames and
				// FindAssetPathByName work with.
				if (!IsObjectPath(Entry.Key, &Def.Name))
				{
					FailAtKey(Entry, "assets", Quote(Entry.Key) + " is not an object path of the form /Game/Folder/Name.Name");
				}
				const std::string Context = "asset " + Quote(Entry.Key);
				// The index stored is the place the definition will take when it is pushed at the
				// end of this turn. It holds because each entry either adds exactly one definition
				// or ends the reading with a fault. Paths that differ only in case count as the
				// same one.
				const auto [Found, bInserted] = AssetIndex.try_emplace(Fold(Entry.Key), Scenario.Assets.size());
				if (!bInserted)
				{
					FailAtKey(Entry, "assets", AlreadyUsed("the path", Entry.Key, {Scenario.Assets[Found->second].Id, Scenario.Assets[Found->second].Line}));
				}
				ExpectMap(Entry.Value, Context, FileForms::Object());
				Def.Id = Entry.Key;
				Def.Class = ResolveClass(RequireValue(Entry.Value, "class", Context), Context);
				Def.Line = Entry.KeyLine;
				// Two assets in different folders may share a short name, and this is no fault:
				// try_emplace keeps the spelling of the first one.
				ObjectNames.try_emplace(Fold(Def.Name), Def.Name);
				Scenario.Assets.push_back(std::move(Def));
			}
		}
		if (Objects != nullptr)
		{
			ExpectMapOf(*Objects, "objects", "a map ID: OBJECT");
			for (const FEntry& Entry : Objects->Entries)
			{
				CheckName(Entry.Key, Entry.KeyLine, "objects", "an object id");
				const std::string Context = "object " + Quote(Entry.Key);
				// Ids are compared folded, so `Hero` and `hero` clash. On a clash Found points at
				// the earlier object, which is already in Scenario.Objects, so its spelling and
				// line can be quoted.
				const auto [Found, bInserted] = ObjectIndex.try_emplace(Fold(Entry.Key), Scenario.Objects.size());
				if (!bInserted)
				{
					FailAtKey(Entry, "objects", AlreadyUsed("the id", Entry.Key, {Scenario.Objects[Found->second].Id, Scenario.Objects[Found->second].Line}));
				}
				ExpectMap(Entry.Value, Context, FileForms::Object());
				FObjectDef Def;
				Def.Id = Entry.Key;
				// An object has no path, so its id serves as its name too.
				Def.Name = Entry.Key;
				Def.Class = ResolveClass(RequireValue(Entry.Value, "class", Context), Context);
				Def.Line = Entry.KeyLine;
				// Object ids join the asset names in one map. Assets were entered before, so with
				// an asset named `Icon` and an object `icon`, ResolveObjectName answers `Icon` for
				// both.
				ObjectNames.try_emplace(Fold(Def.Name), Def.Name);
				Scenario.Objects.push_back(std::move(Def));
			}
		}
		if (Screens != nullptr)
		{
			ExpectMapOf(*Screens, "screens", "a map ID: SCREEN");
			for (const FEntry& Entry : Screens->Entries)
			{
				CheckName(Entry.Key, Entry.KeyLine, "screens", "a screen id");
				const std::string Context = "screen " + Quote(Entry.Key);
				const auto [Found, bInserted] = ScreenIndex.try_emplace(Fold(Entry.Key), Scenario.Screens.size());
				if (!bInserted)
				{
					FailAtKey(Entry, "screens", AlreadyUsed("the id", Entry.Key, {Scenario.Screens[Found->second].Id, Scenario.Screens[Found->second].Line}));
				}
				// A screen may not take an object's id. The test relies on the objects having been
				// registered above: with the two blocks swapped, ObjectIndex would still be empty
				// and the clash would go unnoticed.
				if (const auto Object = ObjectIndex.find(Fold(Entry.Key)); Object != ObjectIndex.end())
				{
					FailAtKey(Entry, "screens", AlreadyUsed("the id", Entry.Key, {Scenario.Objects[Object->second].Id, Scenario.Objects[Object->second].Line}) + " by an object");
				}
				ExpectMap(Entry.Value, Context, FileForms::Screen());
				FScreenDef Def;
				Def.Id = Entry.Key;
				const FNode& ClassNode = RequireValue(Entry.Value, "class", Context);
				Def.Class = ResolveClass(ClassNode, Context);
				// The class is checked in the first pass, so whatever the second pass reads for a
				// screen can count on a UserWidget.
				if (!IsChildOf(Def.Class, Engine::UserWidget))
				{
					Fail(ClassNode, Context, "class " + Quote(Def.Class) + " is not a UserWidget");
				}
				Def.Line = Entry.KeyLine;
				Scenario.Screens.push_back(std::move(Def));
			}
		}

		if (Assets != nullptr)
		{
			// Definition and entry are paired by index alone. This needs the first pass to add one
			// definition for each entry, in file order, to a list that started empty; skipping or
			// sorting entries there would give bodies to the wrong definitions.
			for (std::size_t Index = 0; Index < Scenario.Assets.size(); ++Index)
			{
				ReadObjectBody(Scenario.Assets[Index], Assets->Entries[Index].Value, "asset " + Quote(Scenario.Assets[Index].Id));
			}
		}
		if (Objects != nullptr)
		{
			for (std::size_t Index = 0; Index < Scenario.Objects.size(); ++Index)
			{
				ReadObjectBody(Scenario.Objects[Index], Objects->Entries[Index].Value, "object " + Quote(Scenario.Objects[Index].Id));
			}
		}
		if (Screens != nullptr)
		{
			for (std::size_t Index = 0; Index < Scenario.Screens.size(); ++Index)
			{
				ReadScreenBody(Scenario.Screens[Index], Screens->Entries[Index].Value, "screen " + Quote(Scenario.Screens[Index].Id));
			}
		}
		// Parents can be followed only when every screen body has been read, since a screen may
		// name a parent defined further down.
		CheckScreenParents();
		// The index keeps pointers into the widget trees, so it is built after the last tree is
		// complete. Adding screens or widgets later could leave those pointers dangling.
		IndexWidgets();
	}

	// Def.Class must already be set, because it decides which properties exist and which of the
	// special keys are allowed. A key that is absent leaves its member of Def untouched.
	void FScenarioParser::ReadObjectBody(FObjectDef& Def, const FNode& Node, const std::string& Context)
	{
		if (const FNode* const Values = FindValue(Node, "values"))
		{
			Def.Values = ReadPropertyValues(*Values, Def.Class, Context);
		}

		// The entry is fetched and not just its value, so that a key on the wrong kind of class
		// can be reported at the key itself.
		if (const FEntry* const Materials = Node.Find("materials"))
		{
			if (!IsChildOf(Def.Class, Engine::SkeletalMesh))
			{
				FailAtKey(*Materials, Context, "materials are only for skeletal meshes, and " + Quote(Def.Class) + " is not a SkeletalMesh");
			}
			ExpectList(Materials->Value, Context, "a list of material slots");
			for (std::size_t Slot = 0; Slot < Materials->Value.Items.size(); ++Slot)
			{
				const std::string SlotContext = Context + ": material slot " + std::to_string(Slot);
				// Null is allowed because the position in the list is the slot number. In a list
				// of A, null, B the null keeps B in slot 2; dropping it would move B to slot 1.
				Def.Materials.push_back(ReadReference(Materials->Value.Items[Slot], SlotContext, std::string(Engine::MaterialInterface), true));
			}
		}

		const FEntry* const Row = Node.Find("row");
		const FEntry* const Rows = Node.Find("rows");
		// Both keys are checked before either is read, so a class that is no DataTable is reported
		// first, ahead of an unknown structure or a missing `row`.
		for (const FEntry* const Entry : {Row, Rows})
		{
			if (Entry != nullptr && !IsChildOf(Def.Class, Engine::DataTable))
			{
				FailAtKey(*Entry, Context, "'" + Entry->Key + "' is only for data tables, and " + Quote(Def.Class) + " is not a DataTable");
			}
		}
		if (Row != nullptr)
		{
			const std::string Struct = ReadName(Row->Value, Context, "a row structure");
			const auto Found = StructIndex.find(Fold(Struct));
			if (Found == StructIndex.end())
			{
				Fail(Row->Value, Context, "unknown structure " + Quote(Struct));
			}
			// The structure's declared spelling is stored, not the one written in the file, so
			// later look-ups and messages use one form of the name.
			Def.RowStruct = Scenario.Structs[Found->second].Name;
		}
		if (Rows != nullptr)
		{
			// Without a structure there are no fields to check the rows against. The reverse is
			// accepted: `row` without `rows` gives a table with a structure and no rows.
			if (Row == nullptr)
			{
				FailAtKey(*Rows, Context, "rows need a row structure: add 'row'");
			}
			ExpectMapOf(Rows->Value, Context, "a map ROW_NAME: {FIELD: VALUE}");
			// Row names have to be unique within their own table only, so the map is local to this
			// call. Like ids they are compared folded, and the first spelling and its line are
			// kept for the message.
			std::unordered_map<std::string, FNameUse> RowNames;
			for (const FEntry& Entry : Rows->Value.Entries)
			{
				CheckName(Entry.Key, Entry.KeyLine, Context, "a row name");
				const std::string RowContext = Context + ": row " + Quote(Entry.Key);
				const auto [Found, bInserted] = RowNames.try_emplace(Fold(Entry.Key), FNameUse{Entry.Key, Entry.KeyLine});
				if (!bInserted)
				{
					FailAtKey(Entry, Context, AlreadyUsed("the row name", Entry.Key, Found->second));
				}
				FRowDef RowDef;
				RowDef.Name = Entry.Key;
				RowDef.Line = Entry.KeyLine;
				// Only the fields written in the file end up in the row; a field left out is not
				// an error and gets no entry here.
				RowDef.Fields = ReadStructValue(Entry.Value, Def.RowStruct, RowContext).Fields;
				Def.Rows.push_back(std::move(RowDef));
			}
		}

		const FEntry* const OptionsEntry = Node.Find("options");
		const FEntry* const Selected = Node.Find("selected");
		for (const FEntry* const Entry : {OptionsEntry, Selected})
		{
			if (Entry != nullptr && !IsChildOf(Def.Class, Engine::ComboBoxString))
			{
				FailAtKey(*Entry, Context, "'" + Entry->Key + "' is only for combo boxes, and " + Quote(Def.Class) + " is not a ComboBoxString");
			}
		}
		if (OptionsEntry != nullptr)
		{
			Def.Options = ReadOptions(OptionsEntry->Value, Context);
		}
		if (Selected != nullptr)
		{
			// The options have to be read first, because the selection is looked up among them. A
			// selection that isn't empty therefore fails when `options` is absent.
			Def.Selected = ReadSelected(Selected->Value, Def.Options, Context);
		}
	}

	std::vector<std::string> FScenarioParser::ReadOptions(const FNode& Node, const std::string& Context)
	{
		ExpectList(Node, Context, "a list of options");
		std::vector<std::string> Result;
		for (const FNode& Item : Node.Items)
		{
			// The order of the file is kept, and with it the pairing of each text with its node,
			// which WarnOfRepeats is given together.
			Result.push_back(ReadText(Item, Context + ": options", "an option"));
		}
		// A combo box finds an option ignoring case: a second one so spelt is never found.
		WarnOfRepeats(Node, Result, Context + ": options");
		return Result;
	}

	std::string FScenarioParser::ReadSelected(const FNode& Node, const std::vector<std::string>& Options, const std::string& Context)
	{
		// A combo box finds its option as the engine compares strings: ignoring case.
		const std::string Selected = ReadText(Node, Context + ": selected", "an option");
		// An empty text means that nothing is selected. It is let through before the search, so it
		// needs no empty option in the list.
		if (Selected.empty())
		{
			return Selected;
		}
		for (const std::string& Option : Options)
		{
			if (Fold(Option) == Fold(Selected))
			{
				// The option's own spelling is returned: with the options Low and High, a
				// selection of `high` becomes `High`. Where two options differ only in case, the
				// first one is taken.
				return Option;
			}
		}
		std::string Known;
		// The message lists ten options at most. With 12 options it names those at index 0 to 9
		// and ends in `, ...`; with exactly 10 it names them all and adds nothing.
		for (std::size_t Index = 0; Index < Options.size() && Index < 10; ++Index)
		{
			Known += (Index == 0 ? "" : ", ") + Quote(Options[Index]);
		}
		Known += Options.size() > 10 ? ", ..." : "";
		Fail(Node, Context, "option " + Quote(Selected) + " is not one of its options" + (Options.empty() ? std::string(" (it has none)") : " (" + Known + ")"));
	}

	void FScenarioParser::ReadScreenBody(FScreenDef& Def, const FNode& Node, const std::string& Context)
	{
		if (const FNode* const Values = FindValue(Node, "values"))
		{
			Def.Values = ReadPropertyValues(*Values, Def.Class, Context);
		}
		if (const FNode* const Tree = FindValue(Node, "tree"))
		{
			ExpectList(*Tree, Context, "a list of widgets");
			// One map serves the whole tree, nested children included, so a widget name is unique
			// within its screen. A new map for each screen lets two screens use the same names.
			std::unordered_map<std::string, FNameUse> Names;
			for (const FNode& Item : Tree->Items)
			{
				Def.Tree.push_back(ReadWidget(Item, Context, Names));
			}
		}
		if (const FNode* const Parent = FindValue(Node, "parent"))
		{
			Def.Parent = ResolveScreen(*Parent, Context + ": parent");
			// A plain comparison is enough, because ResolveScreen returns the id as it was
			// declared, whatever case the file used. Only the direct case is caught here; longer
			// loops are left to CheckScreenParents.
			if (Def.Parent == Def.Id)
			{
				Fail(*Parent, Context, "a screen cannot be its own parent");
			}
		}
	}

	// Reads a widget and, by calling itself, everything below it. Names is shared by all these
	// calls, and a widget enters its own name before its children are read, so a child with its
	// parent's name is reported at the child.
	FWidgetDef FScenarioParser::ReadWidget(const FNode& Node, const std::string& Context, std::unordered_map<std::string, FNameUse>& Names)
	{
		// This early look at the name serves only the message of the ExpectMap call below, so that
		// a malformed widget can be told by its name. Nothing is known about the node yet, hence
		// the tests that it is a map and that the name is a scalar.
		const FNode* const NameNode = Node.IsMap() ? FindValue(Node, "name") : nullptr;
		const std::string Named = NameNode != nullptr && NameNode->IsScalar() ? " " + Quote(NameNode->Text) : "";
		ExpectMap(Node, Context + ": widget" + Named, FileForms::Widget());
		FWidgetDef Widget;
		Widget.Line = Node.Line;
		Widget.Name = ReadName(RequireValue(Node, "name", Context + ": widget"), Context, "a widget name");
		const std::string WidgetContext = Context + ": widget " + Quote(Widget.Name);
		const auto [Found, bInserted] = Names.try_emplace(Fold(Widget.Name), FNameUse{Widget.Name, Node.Line});
		if (!bInserted)
		{
			Fail(Node, Context, AlreadyUsed("the widget name", Widget.Name, Found->second) + " in its tree");
		}
		const FNode& ClassNode = RequireValue(Node, "class", WidgetContext);
		Widget.Class = ResolveClass(ClassNode, WidgetContext);
		if (!IsChildOf(Widget.Class, Engine::Widget))
		{
			Fail(ClassNode, WidgetContext, "class " + Quote(Widget.Class) + " is not a Widget");
		}

		// A null entry passes, so the check can be called for a key that may be absent. It reads
		// Widget.Class through a reference and must therefore not run before the class is
		// resolved.
		const auto RequireClass = [this, &Widget, &WidgetContext](const FEntry* const Entry, const std::string_view Base, const std::string_view What)
		{
			if (Entry != nullptr && !IsChildOf(Widget.Class, Base))
			{
				FailAtKey(*Entry, WidgetContext, "'" + Entry->Key + "' is only for " + std::string(What) + ", and " + Quote(Widget.Class) + " is not one");
			}
		};

		if (const FNode* const Visibility = FindValue(Node, "visibility"))
		{
			Widget.Visibility = ReadVisibilityWord(*Visibility, WidgetContext);
		}

		if (const FEntry* const Children = Node.Find("children"))
		{
			RequireClass(Children, Engine::PanelWidget, "panels");
			ExpectList(Children->Value, WidgetContext, "a list of widgets");
			// A ContentWidget is a panel for a single child, so passing the panel check is not
			// enough. The fault is put at the second child, the first one too many.
			if (IsChildOf(Widget.Class, Engine::ContentWidget) && Children->Value.Items.size() > 1)
			{
				Fail(Children->Value.Items[1].Line, WidgetContext, "a " + Widget.Class + " holds one child at most");
			}
			for (const FNode& Child : Children->Value.Items)
			{
				// The children get the screen's context and not this widget's, so a message names
				// the screen and the widget concerned and doesn't grow with the depth of the tree.
				Widget.Children.push_back(ReadWidget(Child, Context, Names));
			}
		}

		if (const FEntry* const Items = Node.Find("items"))
		{
			RequireClass(Items, Engine::ListView, "list views");
			ExpectList(Items->Value, WidgetContext, "a list of object ids");
			for (const FNode& Item : Items->Value.Items)
			{
				// The ids are stored as they were declared. This lets WarnOfRepeats see `hero` and
				// `Hero` as the same object.
				Widget.Items.push_back(ResolveObjectId(Item, WidgetContext + ": items"));
			}
			WarnOfRepeats(Items->Value, Widget.Items, WidgetContext + ": items");
		}

		if (const FEntry* const Active = Node.Find("active"))
		{
			RequireClass(Active, Engine::WidgetSwitcher, "widget switchers");
			// The highest index allowed depends on the children, which must have been read by now:
			// three children allow 0 to 2. With none, the size is made signed before 1 is
			// subtracted, giving -1 instead of a huge unsigned number, and max raises it to 0, the
			// default.
			const int64_t Last = std::max<int64_t>(0, static_cast<int64_t>(Widget.Children.size()) - 1);
			Widget.Active = ReadInt(Active->Value, WidgetContext, "the active child", 0, Last);
		}

		const FEntry* const OptionsEntry = Node.Find("options");
		const FEntry* const Selected = Node.Find("selected");
		// Both keys are checked before the options are read, so a wrong class is reported ahead of
		// faults in the list.
		RequireClass(OptionsEntry, Engine::ComboBoxString, "combo boxes");
		RequireClass(Selected, Engine::ComboBoxString, "combo boxes");
		if (OptionsEntry != nullptr)
		{
			Widget.Options = ReadOptions(OptionsEntry->Value, WidgetContext);
		}
		if (Selected != nullptr)
		{
			Widget.Selected = ReadSelected(Selected->Value, Widget.Options, WidgetContext);
		}
		return Widget;
	}

	// Follows the parents upwards from each screen in turn until one has no parent. The ids passed
	// on the way are gathered in Chain, for the message.
	void FScenarioParser::CheckScreenParents()
	{
		for (const FScreenDef& Screen : Scenario.Screens)
		{
			std::string Chain = Screen.Id;
			std::string Current = Screen.Parent;
			for (std::size_t Step = 0; !Current.empty(); ++Step)
			{
				Chain += " -> " + Current;
				// Meeting the starting screen again is the plain cycle. The step limit catches a
				// chain that runs into a cycle the starting screen is not part of: with A under B,
				// B under C and C under B, the walk from A never returns to A and stops at step 4,
				// as there are 3 screens. A chain without a cycle is too short to reach the limit.
				if (Current == Screen.Id || Step > Scenario.Screens.size())
				{
					Fail(Screen.Line, "screen " + Quote(Screen.Id), "its parents form a cycle (" + Chain + ")");
				}
				// The look-up can't miss, because each parent that isn't empty was resolved
				// against ScreenIndex when the body was read.
				Current = Scenario.Screens[ScreenIndex.at(Fold(Current))].Parent;
			}
		}
	}

	void FScenarioParser::IndexWidgets()
	{
		// The list runs parallel to Scenario.Screens, so a number from ScreenIndex finds both the
		// screen and its widgets.
		ScreenWidgets.resize(Scenario.Screens.size());
		for (std::size_t Index = 0; Index < Scenario.Screens.size(); ++Index)
		{
			std::vector<const FWidgetDef*> Pending;
			for (const FWidgetDef& Widget : Scenario.Screens[Index].Tree)
			{
				Pending.push_back(&Widget);
			}
			while (!Pending.empty())
			{
				// The tree is walked with a list of pending widgets instead of recursion. The
				// order of the visits doesn't matter: ReadWidget has made the names unique within
				// the screen, so no widget is lost in the map.
				const FWidgetDef* const Widget = Pending.back();
				Pending.pop_back();
				ScreenWidgets[Index].emplace(Fold(Widget->Name), Widget);
				for (const FWidgetDef& Child : Widget->Children)
				{
					Pending.push_back(&Child);
				}
			}
		}
	}

	std::vector<FFieldValue> FScenarioParser::ReadPropertyValues(const FNode& Node, const std::string& Class, const std::string& Context)
	{
		ExpectMapOf(Node, Context + ": values", "a map PROPERTY: VALUE");
		std::vector<FFieldValue> Result;
		std::unordered_map<std::string, FNameUse> Given;
		for (const FEntry& Entry : Node.Entries)
		{
			// The property found supplies the name that is stored and the kind its value is read
			// as; the key's own spelling is kept only for messages.
			const FPropertyDef* const Property = FindProperty(Class, Entry.Key);
			if (Property == nullptr)
			{
				FailAtKey(Entry, Context, "class " + Quote(Class) + " has no property " + Quote(Entry.Key) + PropertyHint(Scenario.GetProperties(Class), Entry.Key));
			}
			// Repeats are judged by the property found and not by the key, so two spellings that
			// lead to the same property count as given twice.
			const auto [Found, bInserted] = Given.try_emplace(Property->Name, FNameUse{Entry.Key, Entry.KeyLine});
			if (!bInserted)
			{
				FailAtKey(Entry, Context, "property " + Quote(Property->Name) + " is given twice: " + AlreadyUsed("the key", Entry.Key, Found->second));
			}
			Result.push_back(FFieldValue{Property->Name, ReadValue(Entry.Value, *Property, Context + ": property " + Quote(Property->Name))});
		}
		return Result;
	}

	// Works for structures as ReadPropertyValues does for classes. It serves data table rows and
	// struct properties, and a struct inside a struct comes back here through ReadValue and
	// ReadElement.
	FStructValue FScenarioParser::ReadStructValue(const FNode& Node, const std::string& Struct, const std::string& Context)
	{
		ExpectMapOf(Node, Context, "a map FIELD: VALUE");
		FStructValue Result;
		std::unordered_map<std::string, FNameUse> Given;
		for (const FEntry& Entry : Node.Entries)
		{
			const FPropertyDef* const Field = FindField(Struct, Entry.Key);
			if (Field == nullptr)
			{
				FailAtKey(Entry, Context, "structure " + Quote(Struct) + " has no field " + Quote(Entry.Key) + PropertyHint(Scenario.GetFields(Struct), Entry.Key));
			}
			const auto [Found, bInserted] = Given.try_emplace(Field->Name, FNameUse{Entry.Key, Entry.KeyLine});
			if (!bInserted)
			{
				FailAtKey(Entry, Context, "field " + Quote(Field->Name) + " is given twice: " + AlreadyUsed("the key", Entry.Key, Found->second));
			}
			Result.Fields.push_back(FFieldValue{Field->Name, ReadValue(Entry.Value, *Field, Context + ": field " + Quote(Field->Name))});
		}
		return Result;
	}

	FValue FScenarioParser::ReadValue(const FNode& Node, const FPropertyDef& Property, const std::string& Context)
	{
		// A property with a dim of 1 takes its value directly, without a list around it. Any other
		// dim takes a list, even when just one value is given.
		if (Property.Dim == 1)
		{
			return ReadElement(Node, Property, Context);
		}
		const std::string Expected = "a list of up to " + std::to_string(Property.Dim) + " values (the property's dim)";
		ExpectList(Node, Context, Expected);
		// Fewer values than the dim are accepted, and the list is stored as short as it was
		// written. For a dim of 3 and four values, Items[3] is the first one too many, and the
		// fault is put at its line.
		if (Node.Items.size() > static_cast<std::size_t>(Property.Dim))
		{
			Fail(Node.Items[Property.Dim].Line, Context, "expected " + Expected + ", found " + std::to_string(Node.Items.size()));
		}
		FListValue List;
		for (const FNode& Item : Node.Items)
		{
			List.Items.push_back(ReadElement(Item, Property, Context));
		}
		return FValue{std::move(List), Node.Line};
	}

	FValue FScenarioParser::ReadElement(const FNode& Node, const FPropertyDef& Property, const std::string& Context)
	{
		switch (Property.Kind)
		{
		case EPropertyKind::Object:
		case EPropertyKind::Weak:
		case EPropertyKind::Lazy:
			// These three kinds share the strict rule: the target must be defined in the scenario
			// and be of the property's class. Null is a valid value for them.
			return ReadReference(Node, Context, Property.Class, true);
		case EPropertyKind::Class:
			// The empty class name turns off the class check in ReadReference. The target must
			// still be defined.
			return ReadReference(Node, Context, "", true);
		case EPropertyKind::Soft:
		case EPropertyKind::SoftClass:
			return ReadSoftReference(Node, Context);
		case EPropertyKind::String:
		case EPropertyKind::Text:
			return FValue{FTextValue{ReadText(Node, Context)}, Node.Line};
		case EPropertyKind::Name:
		{
			std::string Text = ReadText(Node, Context, "a name");
			if (Text.size() > static_cast<std::size_t>(Limits::MaxNameLength))
			{
				Fail(Node, Context, "a name has at most " + std::to_string(Limits::MaxNameLength) + " characters");
			}
			return FValue{FTextValue{std::move(Text)}, Node.Line};
		}
		case EPropertyKind::Bool:
			return FValue{ReadBool(Node, Context, "a bool"), Node.Line};
		case EPropertyKind::Int:
			// The bounds are those of a 32-bit int, so 2147483648 is refused here instead of
			// wrapping round later.
			return FValue{ReadInt(Node, Context, "an int", INT32_MIN, INT32_MAX), Node.Line};
		case EPropertyKind::Float:
			// The lower bound is -FLT_MAX because FLT_MIN is the smallest positive normal float,
			// not the lowest one. A number such as 1e39 lies beyond both bounds of the type and is
			// refused.
			return FValue{ReadNumber(Node, Context, "a float", -FLT_MAX, FLT_MAX), Node.Line};
		case EPropertyKind::Struct:
			return FValue{ReadStructValue(Node, Property.Struct, Context), Node.Line};
		case EPropertyKind::Array:
		case EPropertyKind::Set:
		{
			ExpectList(Node, Context, "a list of references");
			FListValue List;
			std::unordered_map<std::string, int32_t> Seen;
			for (const FNode& Item : Node.Items)
			{
				// Null is not allowed as an element. The next line depends on this: with a null in
				// Data, std::get for an FRefValue would throw.
				FValue Element = ReadReference(Item, Context, Property.Class, false);
				const std::string& Target = std::get<FRefValue>(Element.Data).Target;
				const auto [Found, bInserted] = Seen.try_emplace(Target, Item.Line);
				// Arrays fill Seen as well, but only a set refuses a repeat: the list A, A is a
				// valid array. Targets can be compared as they are, since ReadReference returns
				// the declared spelling.
				if (Property.Kind == EPropertyKind::Set && !bInserted)
				{
					Fail(Item, Context, "a set holds each element once, and " + Quote(Target) + " is already in it (at " + LineText(Found->second) + ")");
				}
				// Target refers into Element, so moving Element away has to be the last step of
				// the turn.
				List.Items.push_back(std::move(Element));
			}
			return FValue{std::move(List), Node.Line};
		}
		case EPropertyKind::Map:
		case EPropertyKind::Interface:
			break;
		}
		// Maps and interfaces leave the switch and end here. No return follows because Fail does
		// not come back.
		Fail(Node, Context, KindPhrase(Property.Kind) + " takes no value");
	}

	// The target must already hold a declared id or path, as the resolving methods return it, or
	// the look-up with at() throws. A missing asset has no definition to ask, so its class is
	// empty.
	std::string FScenarioParser::ClassOfTarget(const FRefValue& Ref) const
	{
		switch (Ref.TargetKind)
		{
		case ERefTarget::Object:
			return Scenario.Objects[ObjectIndex.at(Fold(Ref.Target))].Class;
		case ERefTarget::Asset:
			return Scenario.Assets[AssetIndex.at(Fold(Ref.Target))].Class;
		case ERefTarget::MissingAsset:
			break;
		}
		return "";
	}

	FValue FScenarioParser::ReadReference(const FNode& Node, const std::string& Context, const std::string& RequiredClass, const bool bAllowNull)
	{
		const std::string_view Expected = bAllowNull ? "a reference (an object id or an object path) or null" : "a reference (an object id or an object path)";
		// Where null is not allowed it goes on to ReadText, which is told the wording without "or
		// null".
		if (Node.IsNull() && bAllowNull)
		{
			return FValue{FNullValue{}, Node.Line};
		}
		const std::string Text = ReadText(Node, Context, Expected);
		FRefValue Ref;
		// A leading slash tells a path from an object id. The test for empty text comes first
		// because front() on an empty string is undefined; empty text goes on to the id look-up.
		if (!Text.empty() && Text.front() == '/')
		{
			Ref.Target = ResolveAssetPath(Node, Context);
			Ref.TargetKind = ERefTarget::Asset;
		}
		else
		{
			// An asset is referred to by its path: one written by its name is offered the path.
			const std::string AssetPath = ObjectIndex.contains(Fold(Text)) ? std::string() : FindAssetPathByName(Text);
			if (!AssetPath.empty())
			{
				Fail(Node, Context, "no object has the id " + Quote(Text) + "; an asset is referred to by its object path: write " + Quote(AssetPath));
			}
			Ref.Target = ResolveObjectId(Node, Context);
			Ref.TargetKind = ERefTarget::Object;
		}
		// Kinds that set no class pass an empty name and skip this. For the others the target is
		// certain to have a class, since both branches above accept only what the scenario
		// defines.
		if (!RequiredClass.empty())
		{
			const std::string Class = ClassOfTarget(Ref);
			if (!IsChildOf(Class, RequiredClass))
			{
				Fail(Node, Context, Quote(Ref.Target) + " is a " + Class + ", not a " + RequiredClass);
			}
		}
		return FValue{std::move(Ref), Node.Line};
	}

	FValue FScenarioParser::ReadSoftReference(const FNode& Node, const std::string& Context)
	{
		if (Node.IsNull())
		{
			return FValue{FNullValue{}, Node.Line};
		}
		const std::string Path = ReadText(Node, Context, "an object path or null");
		// Only paths are taken here, so an object id is refused even when that object exists.
		if (!IsObjectPath(Path))
		{
			Fail(Node, Context, "a soft reference takes an object path of the form /Game/Folder/Name.Name or null, not " + Quote(Path));
		}
		FRefValue Ref;
		// A path the scenario doesn't define is no fault for a soft reference: it is kept as
		// written and marked MissingAsset. A defined one takes its declared spelling, so it can be
		// compared with other targets.
		if (const auto Found = AssetIndex.find(Fold(Path)); Found != AssetIndex.end())
		{
			Ref.Target = Scenario.Assets[Found->second].Id;
			Ref.TargetKind = ERefTarget::Asset;
		}
		else
		{
			Ref.Target = Path;
			Ref.TargetKind = ERefTarget::MissingAsset;
		}
		return FValue{std::move(Ref), Node.Line};
	}

	std::string FScenarioParser::ResolveObjectId(const FNode& Node, const std::string& Context) const
	{
		const std::string Id = ReadText(Node, Context, "an object id");
		if (const auto Found = ObjectIndex.find(Fold(Id)); Found != ObjectIndex.end())
		{
			return Scenario.Objects[Found->second].Id;
		}
		// The id is known but belongs to a screen, so the message says this instead of suggesting
		// an object with a similar id.
		if (ScreenIndex.contains(Fold(Id)))
		{
			Fail(Node, Context, Quote(Id) + " is a screen, not an object");
		}
		Fail(Node, Context, "no object has the id " + Quote(Id) + DidYouMean(Id, IdsOf(Scenario.Objects)));
	}

	std::string FScenarioParser::ResolveScreen(const FNode& Node, const std::string& Context) const
	{
		const std::string Id = ReadText(Node, Context, "a screen id");
		// All screens are registered before any body is read, so this also finds a screen that
		// stands further down in the file.
		if (const auto Found = ScreenIndex.find(Fold(Id)); Found != ScreenIndex.end())
		{
			return Scenario.Screens[Found->second].Id;
		}
		Fail(Node, Context, "no screen has the id " + Quote(Id) + DidYouMean(Id, IdsOf(Scenario.Screens)));
	}

	std::string FScenarioParser::ResolveAssetPath(const FNode& Node, const std::string& Context) const
	{
		const std::string Path = ReadText(Node, Context, "an object path");
		// The form of the path is checked before the look-up, so a malformed path is told apart
		// from a well-formed one that no asset has.
		if (!IsObjectPath(Path))
		{
			Fail(Node, Context, Quote(Path) + " is not an object path of the form /Game/Folder/Name.Name");
		}
		if (const auto Found = AssetIndex.find(Fold(Path)); Found != AssetIndex.end())
		{
			return Scenario.Assets[Found->second].Id;
		}
		Fail(Node, Context, "no asset has the path " + Quote(Path) + DidYouMean(Path, IdsOf(Scenario.Assets)));
	}

	std::string FScenarioParser::FindAssetPathByName(const std::string_view Name) const
	{
		// Goes through the assets in file order, so the first of several with the same name is
		// offered. The result only feeds the text of a fault, and an empty string means there is
		// no such asset.
		for (const FObjectDef& Asset : Scenario.Assets)
		{
			if (Fold(Asset.Name) == Fold(Name))
			{
				return Asset.Id;
			}
		}
		return std::string();
	}

	std::string FScenarioParser::ResolveObjectName(const FNode& Node, const std::string& Context) const
	{
		const std::string Name = ReadText(Node, Context, "an asset name");
		// One look-up covers assets and objects, and the answer is the spelling that was
		// registered first.
		if (const auto Found = ObjectNames.find(Fold(Name)); Found != ObjectNames.end())
		{
			return Found->second;
		}
		// Tiles and requests stand for assets by name; a path of a known asset is told the name to write.
		std::string PathName;
		if (IsObjectPath(Name, &PathName))
		{
			// A path whose name part is not known either falls through to the general message
			// below.
			if (const auto Found = ObjectNames.find(Fold(PathName)); Found != ObjectNames.end())
			{
				Fail(Node, Context, "expected an asset name, found the object path " + Quote(Name) + ": write " + Quote(Found->second));
			}
		}
		std::vector<std::string_view> Names;
		for (const auto& [Folded, Spelling] : ObjectNames)
		{
			Names.push_back(Spelling);
		}
		// The map has no order: the suggestion must not depend on it when two names are equally close.
		std::sort(Names.begin(), Names.end());
		// The last part is empty for most names. It adds the range of variants when the name is a
		// shirt material with a number outside it, where a similar name alone would not explain
		// the refusal.
		Fail(Node, Context, "no asset or object is named " + Quote(Name) + DidYouMean(Name, Names) + DescribeShirtVariantRule(Name));
	}

	const FWidgetDef& FScenarioParser::ResolveWidget(const std::string& Screen, const FNode& Node, const std::string& Context) const
	{
		const std::string Name = ReadText(Node, Context, "a widget name");
		// Screen must be the id of a declared screen, otherwise at() throws, and IndexWidgets must
		// have run, or there is no entry to index. The widget returned lives in the scenario's own
		// tree and is not a copy.
		const std::unordered_map<std::string, const FWidgetDef*>& Widgets = ScreenWidgets[ScreenIndex.at(Fold(Screen))];
		if (const auto Found = Widgets.find(Fold(Name)); Found != Widgets.end())
		{
			return *Found->second;
		}
		std::vector<std::string_view> Names;
		for (const auto& [Folded, Widget] : Widgets)
		{
			Names.push_back(Widget->Name);
		}
		// Sorted for the same reason as in ResolveObjectName: the order of an unordered map must
		// not decide the suggestion.
		std::sort(Names.begin(), Names.end());
		Fail(Node, Context, "screen " + Quote(Screen) + " has no widget " + Quote(Name) + DidYouMean(Name, Names));
	}

	// For a widget whose name comes from the caller and not from a node of the file. There is no
	// node to blame, so a fault is put at RefLine, and no similar name is suggested.
	const FWidgetDef& FScenarioParser::RequireWidget(const std::string& Screen, const std::string_view Name, const std::string_view Class, const int32_t RefLine, const std::string& Context) const
	{
		const std::unordered_map<std::string, const FWidgetDef*>& Widgets = ScreenWidgets[ScreenIndex.at(Fold(Screen))];
		const auto Found = Widgets.find(Fold(Name));
		if (Found == Widgets.end())
		{
			Fail(RefLine, Context, "screen " + Quote(Screen) + " has no widget " + Quote(Name));
		}
		// The widget may be of the class asked for or of one derived from it. A caller can
		// therefore rely on the class of what it gets back.
		if (!IsChildOf(Found->second->Class, Class))
		{
			Fail(RefLine, Context, "widget " + Quote(Name) + " of screen " + Quote(Screen) + " is a " + Found->second->Class + ", not a " + std::string(Class));
		}
		return *Found->second;
	}
}
