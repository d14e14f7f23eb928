// Copyright Tarnel Demo Editor contributors.

// The steps of a scenario: one row per keyword, with the reader that makes its model type and the writer of its
// value beside it. A new step is its model type (Scenario.h), a row here with its reader and writer, its Run
// (PlaySteps.cpp) and its line in Scenarios/FORMAT.md; a kind of step without a row or a Run does not compile.

#include "PlayKit/FormatRows.h"
#include "PlayKit/DemoContract.h"
#include "ReadFault.h"
#include "ScenarioParser.h"
#include "ScenarioText.h"

#include <algorithm>
#include <climits>

namespace PlayKit
{
	using namespace ReadHelpers;
	using namespace ScenarioText;
	using Yaml::FNode;

	namespace
	{
		namespace Engine = EngineClassNames;

		// For values that count from 0. There is no upper limit other than that of the type.
		int32_t ReadCount(const FNode& Node, const std::string& Context, const std::string_view What)
		{
			return ReadInt(Node, Context, What, 0, INT32_MAX);
		}

		// The forms of the steps' values: the schema's, and the keys the readers accept.

		FForm SimulateValue()
		{
			return Forms::Word(Words::Simulate);
		}

		// ReadTick checks the same range, 1 to MaxTicks. The two must change together, or the form
		// would promise something else than the reader accepts.
		FForm TickValue()
		{
			return Forms::Integer("a tick count", 1, Limits::MaxTicks);
		}

		// The limits are repeated in ReadWait and have to agree with it.
		FForm WaitValue()
		{
			return Forms::Number("seconds", 0.0, Limits::MaxWaitSeconds);
		}

		// Used twice: by the step's row as the form of its value, and by ReadDestroy to check the
		// map. Accepted keys and documented keys therefore come from one place. `widget` may be
		// missing, `screen` may not.
		FForm DestroyValue()
		{
			return Forms::Record({{"screen", Forms::ScreenId(), true, ""}, {"widget", Forms::WidgetName(), false, ""}});
		}

		FForm ObjectIds()
		{
			return Forms::List(Forms::Name("an object id"), "a list of object ids");
		}

		// Kept apart from SelectValue because ReadSelect checks just the map against it, after it
		// has seen that the value is a map.
		FForm SelectMap()
		{
			return Forms::Record({{"screen", Forms::ScreenId(), true, ""}, {"items", ObjectIds(), true, ""}});
		}

		FForm SelectValue()
		{
			return Forms::OneOf({ObjectIds(), SelectMap()}, "a list of object ids, or a map {screen: S, items: [ID...]}");
		}

		FForm SetValue()
		{
			// The value is left open here, since its kind depends on the property named beside it.
			// ReadSet checks it once that property is known.
			return Forms::Record({{"object", Forms::Name("an object or screen id"), true, ""}, {"property", Forms::Name("a property name"), true, ""}, {"value", Forms::Open("a value of the property's kind"), true, ""}});
		}

		FForm PickValue()
		{
			return Forms::Record({{"object", Forms::Name("an object id"), true, ""}, {"option", Forms::Text("an option"), true, ""}});
		}

		FForm VisibilityValue()
		{
			return Forms::Record({{"screen", Forms::ScreenId(), true, ""}, {"widget", Forms::WidgetName(), true, ""}, {"value", Forms::Visibility(), true, ""}});
		}

		FForm AssetPath()
		{
			return Forms::ObjectPath("an object path");
		}

		FForm ExpectValue()
		{
			// Refers to the expectations by function pointer, so their form is not built into this
			// one.
			return Forms::Ref("expectations", &FileForms::Expectations);
		}

		FForm LayoutValue()
		{
			// Both sizes have the range that ReadLayout checks, 1 to MaxLayoutSize.
			return Forms::Record({{"width", Forms::Integer("a width", 1, Limits::MaxLayoutSize), true, ""}, {"height", Forms::Integer("a height", 1, Limits::MaxLayoutSize), true, ""}});
		}

		FForm SnapshotValue()
		{
			return Forms::RelativePath("a file name");
		}

		/** Shared by the two rows that the format tells of together. */
		constexpr std::string_view ClickDescription = "`click: N`, `doubleclick: N`: a click, or a double-click, on tile N (from 0) of the panel, as a user makes it on the tile's row";
	}

	/** Each step's reader and the writer of its value, side by side. */
	struct FScenarioParser::FStepFormat
	{
		using P = FScenarioParser;

		static FStartStep ReadStart(P&, const FNode* const Value, const std::string& Context)
		{
			// No value at all is fine and means play. Any value other than the word for a
			// simulation is refused.
			if (Value != nullptr && !IsWord(*Value, Words::Simulate))
			{
				// Play is the step without a value: say so, as `start: play` is the usual slip.
				const std::string Keyword(GetStepKeywordOf<FStartStep>());
				Fail(*Value, Context,
					"expected " + std::string(Words::Simulate) + ", found " + Describe(*Value) + " (a plain `" + Keyword + "` starts play; `" + Keyword + ": "
						+ std::string(Words::Simulate) + "` a simulation)");
			}
			// A value that got this far is the word for a simulation, so its presence alone
			// decides the flag.
			return FStartStep{Value != nullptr};
		}

		static std::string Write(const FStartStep& Step)
		{
			return Step.bSimulate ? std::string(Words::Simulate) : "";
		}

		static FTickStep ReadTick(P&, const FNode* const Value, const std::string& Context)
		{
			// A plain `tick` is one tick. The row allows the word alone, so Value may be null
			// here.
			return FTickStep{Value != nullptr ? ReadInt(*Value, Context, "a tick count", 1, Limits::MaxTicks) : 1};
		}

		static std::string Write(const FTickStep& Step)
		{
			// The counterpart of the default in ReadTick: a count of 1 needs no value, so `tick:
			// 1` is written back as `tick`.
			return Step.Count == 1 ? "" : Number(Step.Count);
		}

		static FWaitStep ReadWait(P&, const FNode* const Value, const std::string& Context)
		{
			// Value is used without a null check. The row's form is EStepForm::Value, and ReadStep
			// refuses such a step without a value before it calls the reader. The same holds for
			// the other readers below that dereference it directly.
			return FWaitStep{ReadNumber(*Value, Context, "seconds", 0.0, Limits::MaxWaitSeconds)};
		}

		static std::string Write(const FWaitStep& Step)
		{
			return Number(Step.Seconds);
		}

		static FAddStep ReadAdd(P& Parser, const FNode* const Value, const std::string& Context)
		{
			// An id that ResolveScreen does not accept ends the reading here, so the run does not
			// meet a step for an undeclared screen. `remove` and `hide` work the same way.
			return FAddStep{Parser.ResolveScreen(*Value, Context)};
		}

		static std::string Write(const FAddStep& Step)
		{
			return Scalar(Step.Screen);
		}

		static FRemoveStep ReadRemove(P& Parser, const FNode* const Value, const std::string& Context)
		{
			return FRemoveStep{Parser.ResolveScreen(*Value, Context)};
		}

		static std::string Write(const FRemoveStep& Step)
		{
			return Scalar(Step.Screen);
		}

		static FHideStep ReadHide(P& Parser, const FNode* const Value, const std::string& Context)
		{
			return FHideStep{Parser.ResolveScreen(*Value, Context)};
		}

		static std::string Write(const FHideStep& Step)
		{
			return Scalar(Step.Screen);
		}

		static FDestroyStep ReadDestroy(P& Parser, const FNode* const Value, const std::string& Context)
		{
			ExpectMap(*Value, Context, Once<&DestroyValue>());
			FDestroyStep Destroy;
			// The screen comes first because the widget is looked up in that screen.
			Destroy.Screen = Parser.ResolveScreen(RequireValue(*Value, "screen", Context), Context);
			// Without `widget` the field stays empty, which stands for the user widget object
			// itself. Write then leaves the key out again.
			if (const FNode* const Widget = FindValue(*Value, "widget"))
			{
				Destroy.Widget = Parser.ResolveWidget(Destroy.Screen, *Widget, Context).Name;
			}
			return Destroy;
		}

		static std::string Write(const FDestroyStep& Step)
		{
			FEntries Entries = {{"screen", Scalar(Step.Screen)}};
			if (!Step.Widget.empty())
			{
				Entries.emplace_back("widget", Scalar(Step.Widget));
			}
			return FlowMap(Entries);
		}

		static FSelectStep ReadSelect(P& Parser, const FNode* const Value, const std::string& Context)
		{
			FSelectStep Select;
			// Points at the list in both spellings: at the value itself for `[ID...]`, or at its
			// `items` for the map. The code after the branch need not know which one was used.
			const FNode* Items = Value;
			if (Value->IsMap())
			{
				ExpectMap(*Value, Context, Once<&SelectMap>());
				const FNode& Screen = RequireValue(*Value, "screen", Context);
				Select.Screen = Parser.ResolveScreen(Screen, Context);
				// The selection is made in one particular list, so the screen must have a
				// CatalogList widget that is a ListView. The short spelling names no screen, so
				// this check is not made for it while reading.
				Parser.RequireWidget(Select.Screen, DemoContract::CatalogList, Engine::ListView, Screen.Line, Context);
				Items = &RequireValue(*Value, "items", Context);
			}
			ExpectList(*Items, Context, "a list of object ids, or a map {screen: S, items: [ID...]}");
			for (const FNode& Item : Items->Items)
			{
				// One id is added for each item, in file order. WarnOfRepeats relies on this when
				// it takes an id's position from the item with the same index.
				Select.Items.push_back(Parser.ResolveObjectId(Item, Context));
			}
			// Repeated ids are only warned about; they stay in the selection as written.
			Parser.WarnOfRepeats(*Items, Select.Items, Context);
			return Select;
		}

		static std::string Write(const FSelectStep& Step)
		{
			const std::string Items = FlowList(Scalars(Step.Items));
			// Returns to the spelling that was read: a plain list when no screen was named,
			// otherwise the map.
			return Step.Screen.empty() ? Items : FlowMap({{"screen", Scalar(Step.Screen)}, {"items", Items}});
		}

		// Works from the outside in: the id gives the object or screen and with it the class, the
		// class gives the property, and the property decides how the value is read. A mistake is
		// reported at the node that caused it.
		static FSetStep ReadSet(P& Parser, const FNode* const Value, const std::string& Context)
		{
			ExpectMap(*Value, Context, Once<&SetValue>());
			FSetStep Set;
			const FNode& Object = RequireValue(*Value, "object", Context);
			const std::string Id = ReadText(Object, Context, "an object or screen id");
			std::string Class;
			// Ids are compared folded, and screens are tried only when no object matches.
			if (const auto Found = Parser.ObjectIndex.find(Fold(Id)); Found != Parser.ObjectIndex.end())
			{
				// The declared spelling is stored, not the one in the step: `hat` for an object
				// declared as `Hat` becomes `Hat`.
				Set.Object = Parser.Scenario.Objects[Found->second].Id;
				Class = Parser.Scenario.Objects[Found->second].Class;
			}
			else if (const auto Screen = Parser.ScreenIndex.find(Fold(Id)); Screen != Parser.ScreenIndex.end())
			{
				Set.Object = Parser.Scenario.Screens[Screen->second].Id;
				// Tells the run to look for a screen's instance, since the id alone does not say
				// which of the two it belongs to.
				Set.bScreen = true;
				Class = Parser.Scenario.Screens[Screen->second].Class;
			}
			else
			{
				// Gathers the ids of objects and screens alike, as either would have been
				// accepted. The views point into the scenario's own strings, which outlive the
				// call.
				std::vector<std::string_view> Ids;
				for (const FObjectDef& Def : Parser.Scenario.Objects)
				{
					Ids.push_back(Def.Id);
				}
				for (const FScreenDef& Def : Parser.Scenario.Screens)
				{
					Ids.push_back(Def.Id);
				}
				// Class is still empty on this path; the code below relies on Fail not returning.
				Fail(Object, Context, "no object or screen has the id " + Quote(Id) + DidYouMean(Id, Ids));
			}
			const FNode& PropertyNode = RequireValue(*Value, "property", Context);
			const std::string PropertyName = ReadText(PropertyNode, Context, "a property name");
			const FPropertyDef* const Property = Parser.FindProperty(Class, PropertyName);
			if (Property == nullptr)
			{
				std::vector<std::string_view> Names;
				const std::vector<const FPropertyDef*> Properties = Parser.Scenario.GetProperties(Class);
				for (const FPropertyDef* const Candidate : Properties)
				{
					Names.push_back(Candidate->Name);
				}
				Fail(PropertyNode, Context, "class " + Quote(Class) + " of " + Quote(Set.Object) + " has no property " + Quote(PropertyName) + DidYouMean(PropertyName, Names));
			}
			// Takes the name from the definition instead of the text in the file, so that later
			// lookups use one spelling.
			Set.Property = Property->Name;
			// The property is named in the context, so a fault inside a nested value still says
			// which property it belongs to.
			Set.Value = Parser.ReadValue(RequireValue(*Value, "value", Context), *Property, Context + ": property " + Quote(Property->Name));
			return Set;
		}

		static std::string Write(const FSetStep& Step)
		{
			return FlowMap({{"object", Scalar(Step.Object)}, {"property", Scalar(Step.Property)}, {"value", WriteValue(Step.Value)}});
		}

		static FPickStep ReadPick(P& Parser, const FNode* const Value, const std::string& Context)
		{
			ExpectMap(*Value, Context, Once<&PickValue>());
			FPickStep Pick;
			const FNode& Object = RequireValue(*Value, "object", Context);
			Pick.Object = Parser.ResolveObjectId(Object, Context);
			// ResolveObjectId has just accepted this id, which is why the pointer is used without
			// a null check.
			const FObjectDef* const ComboBox = Parser.Scenario.FindObject(Pick.Object);
			// Classes derived from the combo box are accepted too, including those that the demo
			// defines itself.
			if (!Parser.IsChildOf(ComboBox->Class, Engine::ComboBoxString))
			{
				Fail(Object, Context, "object " + Quote(Pick.Object) + " is a " + ComboBox->Class + ", not a " + Engine::ComboBoxString);
			}
			// The options declared for this object are passed along, so the choice is read against
			// them and not as free text.
			Pick.Option = Parser.ReadSelected(RequireValue(*Value, "option", Context), ComboBox->Options, Context + ": object " + Quote(Pick.Object));
			return Pick;
		}

		static std::string Write(const FPickStep& Step)
		{
			return FlowMap({{"object", Scalar(Step.Object)}, {"option", Scalar(Step.Option)}});
		}

		static FVisibilityStep ReadVisibility(P& Parser, const FNode* const Value, const std::string& Context)
		{
			ExpectMap(*Value, Context, Once<&VisibilityValue>());
			FVisibilityStep Visibility;
			Visibility.Screen = Parser.ResolveScreen(RequireValue(*Value, "screen", Context), Context);
			// ResolveWidget needs the id from the line before it, so these two lines cannot change
			// places.
			Visibility.Widget = Parser.ResolveWidget(Visibility.Screen, RequireValue(*Value, "widget", Context), Context).Name;
			Visibility.Visibility = ReadVisibilityWord(RequireValue(*Value, "value", Context), Context);
			return Visibility;
		}

		static std::string Write(const FVisibilityStep& Step)
		{
			// Uses the word table of the format, so the enumeration has its file spelling in one
			// place.
			return FlowMap({{"screen", Scalar(Step.Screen)}, {"widget", Scalar(Step.Widget)}, {"value", std::string(Words::Visibility.Of(Step.Visibility))}});
		}

		static FUnloadStep ReadUnload(P& Parser, const FNode* const Value, const std::string& Context)
		{
			// Takes the path of an asset, not the id of an object in memory; `delete` does the
			// same.
			return FUnloadStep{Parser.ResolveAssetPath(*Value, Context)};
		}

		static std::string Write(const FUnloadStep& Step)
		{
			return Scalar(Step.Path);
		}

		static FDeleteStep ReadDelete(P& Parser, const FNode* const Value, const std::string& Context)
		{
			return FDeleteStep{Parser.ResolveAssetPath(*Value, Context)};
		}

		static std::string Write(const FDeleteStep& Step)
		{
			return Scalar(Step.Path);
		}

		static FPlayWorldStep ReadPlayWorld(P&, const FNode* const Value, const std::string& Context)
		{
			// The word becomes a truth value through Words::OnOff, and Write goes back through the
			// same table, so what was read is what gets written.
			return FPlayWorldStep{ReadWord(*Value, Context, Words::OnOff)};
		}

		static std::string Write(const FPlayWorldStep& Step)
		{
			return std::string(Words::OnOff.Of(Step.bOn));
		}

		static FEditorStep ReadEditor(P&, const FNode* const Value, const std::string& Context)
		{
			return FEditorStep{ReadWord(*Value, Context, Words::OnOff)};
		}

		static std::string Write(const FEditorStep& Step)
		{
			return std::string(Words::OnOff.Of(Step.bOn));
		}

		static FClickStep ReadClick(P&, const FNode* const Value, const std::string& Context)
		{
			// Only the range from 0 is checked. How many tiles the panel has depends on the run
			// and is not known while reading.
			return FClickStep{ReadCount(*Value, Context, "a tile index")};
		}

		static std::string Write(const FClickStep& Step)
		{
			return Number(Step.Tile);
		}

		static FDoubleClickStep ReadDoubleClick(P&, const FNode* const Value, const std::string& Context)
		{
			return FDoubleClickStep{ReadCount(*Value, Context, "a tile index")};
		}

		static std::string Write(const FDoubleClickStep& Step)
		{
			return Number(Step.Tile);
		}

		static FExpectStep ReadExpect(P& Parser, const FNode* const Value, const std::string& Context)
		{
			// The value is a map with rows of its own for its keys, so the work is left to the
			// parser's reader for expectations.
			return Parser.ReadExpectations(*Value, Context);
		}

		static std::string Write(const FExpectStep& Step)
		{
			FEntries Entries;
			// Writes the checks in the order in which they are stored. Each row supplies both the
			// key and the writer of the value, so key and value cannot come from different kinds
			// of check.
			for (const FExpectation& Expectation : Step.Checks)
			{
				const FCheckRow& Row = GetCheckRow(Expectation.Check);
				Entries.emplace_back(std::string(Row.Key), Row.Write(Expectation.Check));
			}
			return FlowMap(Entries);
		}

		static FLayoutStep ReadLayout(P&, const FNode* const Value, const std::string& Context)
		{
			ExpectMap(*Value, Context, Once<&LayoutValue>());
			FLayoutStep Layout;
			Layout.Width = ReadInt(RequireValue(*Value, "width", Context), Context, "a width", 1, Limits::MaxLayoutSize);
			Layout.Height = ReadInt(RequireValue(*Value, "height", Context), Context, "a height", 1, Limits::MaxLayoutSize);
			return Layout;
		}

		static std::string Write(const FLayoutStep& Step)
		{
			return FlowMap({{"width", Number(Step.Width)}, {"height", Number(Step.Height)}});
		}

		static FSnapshotStep ReadSnapshot(P&, const FNode* const Value, const std::string& Context)
		{
			FSnapshotStep Snapshot;
			Snapshot.File = ReadText(*Value, Context, "a file name");
			// The test for an empty name has to come first, because front() on an empty string is
			// undefined.
			if (Snapshot.File.empty() || Snapshot.File.front() == '/')
			{
				Fail(*Value, Context, "a snapshot file is a relative path, not " + Quote(Snapshot.File));
			}
			return Snapshot;
		}

		static std::string Write(const FSnapshotStep& Step)
		{
			return Scalar(Step.File);
		}

		/** The row of a step that takes a value (or may): its reader, the form of its value and the writer of it. */
		template<typename TStep, TStep (*Read)(P&, const FNode*, const std::string&), FForm (*MakeValue)()>
		static constexpr FStepRow Row(const std::string_view Keyword, const EStepForm Form, const std::string_view Usage, const std::string_view Description)
		{
			// Reader and form are template arguments, so the two lambdas capture nothing and can
			// turn into plain function pointers. That is what lets the table of rows be a
			// constant.
			return FStepRow{Keyword, Form, Usage, Description, &Once<MakeValue>,
				[](P& Parser, const FNode* Value, const std::string& Context)
				{
					// Names the alternative explicitly, so the action holds TStep itself and no
					// conversion picks another one.
					return FStepAction(std::in_place_type<TStep>, Read(Parser, Value, Context));
				},
				[](const FStepAction& Action)
				{
					// The type chosen here also selects the right Write overload. std::get throws
					// if the action holds another kind of step, so a row must be looked up with
					// GetStepRow for that very action.
					return Write(std::get<TStep>(Action));
				},
				FormatRows::TIndexIn<TStep, FStepAction>::Value};
		}

		/** The row of a step that is only a word. */
		template<typename TStep>
		static constexpr FStepRow WordRow(const std::string_view Keyword, const std::string_view Description)
		{
			// There is no form for a value. The null pointer is harmless as long as callers look
			// at Form first, as FileForms::Step does.
			return FStepRow{Keyword, EStepForm::Word, "", Description, nullptr,
				[](P&, const FNode*, const std::string&)
				{
					// The arguments are ignored: ReadStep has refused a value before it comes to
					// this point.
					return FStepAction(std::in_place_type<TStep>);
				},
				[](const FStepAction&)
				{
					return std::string();
				},
				FormatRows::TIndexIn<TStep, FStepAction>::Value};
		}
	};

	std::span<const FStepRow> GetStepRows()
	{
		using F = FScenarioParser::FStepFormat;
		using enum EStepForm;
		// The single list of steps: ReadStep finds keywords in it, FileForms::Step builds the form
		// from it, and GetStepRow finds the writer through it. Each row stores the index of its
		// type in FStepAction, so a row's place in the table need not follow the order of the
		// variant.
		static constexpr FStepRow Rows[] = {
			F::Row<FStartStep, &F::ReadStart, &SimulateValue>("start", WordOrValue, "simulate", "`start`: a play session starts: the play world exists, then the editor broadcasts the start of play with \"not a simulation\"; a `start` during a session broadcasts again into the same play world\n\n`start: simulate`: the same for a simulation"),
			F::WordRow<FEndStep>("end", "`end`: the editor broadcasts the end of play, then the play world and every screen instance in it are destroyed"),
			F::Row<FTickStep, &F::ReadTick, &TickValue>("tick", WordOrValue, "N", "`tick`, `tick: N`: N times: the core ticker advances by its 0.2 s period (the module's ticker, while registered, is called exactly once per advance), then Slate runs one frame (a list that asked to refresh makes a row for every tile)"),
			F::Row<FWaitStep, &F::ReadWait, &WaitValue>("wait", Value, "SECONDS", "`wait: SECONDS`: the core ticker advances once by SECONDS, then one Slate frame"),
			F::Row<FAddStep, &F::ReadAdd, &Forms::ScreenId>("add", Value, "SCREEN", "`add: SCREEN`: a new instance of SCREEN is made in the play world: added to the viewport, or nested in its parent's instance"),
			F::Row<FRemoveStep, &F::ReadRemove, &Forms::ScreenId>("remove", Value, "SCREEN", "`remove: SCREEN`: SCREEN's instance leaves the viewport and is destroyed with all its widgets"),
			F::Row<FHideStep, &F::ReadHide, &Forms::ScreenId>("hide", Value, "SCREEN", "`hide: SCREEN`: SCREEN's instance leaves the viewport but stays alive, its widgets, selection and Slate widgets too"),
			F::Row<FDestroyStep, &F::ReadDestroy, &DestroyValue>("destroy", Value, "{screen: S, widget: W}", "`destroy: {screen: S, widget: W}`: that widget of S's instance is destroyed\n\n`destroy: {screen: S}`: only S's user widget object itself is destroyed; the widgets of its tree stay alive, and later steps may still name them (`select`, `visibility`, `destroy`, `remove`), but not S's properties"),
			F::Row<FSelectStep, &F::ReadSelect, &SelectValue>("select", Value, "{screen: S, items: [ID...]}", "`select: {screen: S, items: [ID...]}`: the selection of S's list \"CatalogTiles\", in selection order; `[]` clears it; `select: [ID...]` when exactly one screen has an instance"),
			F::Row<FSetStep, &F::ReadSet, &SetValue>("set", Value, "{object: ID, property: P, value: VALUE}", "`set: {object: ID, property: P, value: VALUE}`: a property of an object or of a screen's instance (ID a screen id) changes"),
			F::Row<FPickStep, &F::ReadPick, &PickValue>("pick", Value, "{object: ID, option: TEXT}", "`pick: {object: ID, option: TEXT}`: the combo box's selected option changes (\"\" for none)"),
			F::Row<FVisibilityStep, &F::ReadVisibility, &VisibilityValue>("visibility", Value, "{screen: S, widget: W, value: VIS}", "`visibility: {screen: S, widget: W, value: VIS}`: that widget's visibility changes"),
			F::Row<FUnloadStep, &F::ReadUnload, &AssetPath>("unload", Value, "PATH", "`unload: PATH`: the asset leaves memory but stays on disk"),
			F::Row<FDeleteStep, &F::ReadDelete, &AssetPath>("delete", Value, "PATH", "`delete: PATH`: the asset leaves memory and disk"),
			F::Row<FPlayWorldStep, &F::ReadPlayWorld, &Forms::OnOff>("play_world", Value, "on/off", "`play_world: off` / `on`: the editor's play world reference is cleared / set again; the session goes on"),
			F::Row<FEditorStep, &F::ReadEditor, &Forms::OnOff>("editor", Value, "on/off", "`editor: off` / `on`: the editor engine reference is null / set again"),
			F::Row<FClickStep, &F::ReadClick, &Forms::TileIndex>("click", Value, "N", ClickDescription),
			F::Row<FDoubleClickStep, &F::ReadDoubleClick, &Forms::TileIndex>("doubleclick", Value, "N", ClickDescription),
			F::WordRow<FShutdownStep>("shutdown", "`shutdown`: the module is shut down and destroyed; later steps run without it"),
			F::WordRow<FLoadStep>("load", "`load`: after `shutdown`: the module is loaded again as the editor's module manager loads it (the entry point, then `StartupModule`); no play-session event is replayed, so a session already running gets no ticker until its next start. A `load` while the module is loaded fails the step"),
			F::WordRow<FPrintStep>("print", "`print`: prints the whole state: the session, module and ticker, the screens attached, what the panel inspects (the first selected catalogue item by its id, the doll slot with its `Equipped_` value, the character as the demo shows it, from the master object's picker or its `CurrentCharacter`), then the panel as the expectations below read it, the asset-editor requests and the counters"),
			F::WordRow<FExplainStep>("explain", "`explain`: prints, for the panel's screen and its current selection, how the slot, option, character and asset list are worked out, each decision with its reason, in the demo's own names; changes nothing"),
			F::Row<FExpectStep, &F::ReadExpect, &ExpectValue>("expect", Value, "{KEY: VALUE...}", "`expect: {...}`: checks the keys given, and only those"),
			F::Row<FLayoutStep, &F::ReadLayout, &LayoutValue>("layout", Value, "{width: W, height: H}", "`layout: {width: W, height: H}`: the panel is laid out at that size from now on (default 480 by 360)"),
			F::Row<FSnapshotStep, &F::ReadSnapshot, &SnapshotValue>("snapshot", Value, "FILE", "`snapshot: FILE`: writes an SVG picture of the panel as laid out now (relative to the `--snapshots` folder, or to the current folder)"),
		};
		// Stops the build when a step type is added without a row, or when two rows claim the same
		// type. GetStepRow depends on this to find exactly one.
		static_assert(FormatRows::CoversEachAlternativeOnce(Rows, std::variant_size_v<FStepAction>), "every kind of step needs exactly one row");
		// The array is static, so the span stays valid after the return.
		return Rows;
	}

	const FForm& FileForms::Step()
	{
		// The lambda runs once, on the first call, and derives the form from the rows, so a new
		// row shows up here without further work.
		static const FForm Form = []()
		{
			// A step is its plain word, or a map of one key: the keyword and its value.
			FForm Plain;
			Plain.Kind = EFormKind::Words;
			Plain.What = "a step written as its word";
			FForm WithValue = Forms::Record({}, "a step with its value");
			// The keys listed below are alternatives: a step has one of them, not several.
			WithValue.bOneKey = true;
			for (const FStepRow& Row : GetStepRows())
			{
				// The two tests are not exclusive. A row with WordOrValue passes both: `tick` is
				// listed as a word and as a key, while `end` is only a word and `wait` only a key.
				if (Row.Form != EStepForm::Value)
				{
					// Words and descriptions are parallel lists, so both must grow together.
					Plain.Words.emplace_back(Row.Keyword);
					Plain.WordDescriptions.push_back(Row.Description);
				}
				if (Row.Form != EStepForm::Word)
				{
					// Marked as not required, since any given step uses just one of these keys.
					WithValue.Keys.push_back(FKeyForm{std::string(Row.Keyword), Row.Value(), false, Row.Description});
				}
			}
			return Forms::OneOf({std::move(Plain), std::move(WithValue)}, "a step (a word or a map with one key)");
		}();
		return Form;
	}

	const FStepRow& GetStepRow(const FStepAction& Action)
	{
		// Searches by the index of the alternative that the action holds, not by keyword.
		return FormatRows::FindByAlternative(GetStepRows(), Action.index());
	}

	// Runs after the content has been declared, because the readers of the steps look up ids and
	// paths. The first faulty step ends the reading. An empty list passes here and is refused by
	// Parse.
	void FScenarioParser::ReadSteps(const FNode& Node)
	{
		ExpectList(Node, "steps", "a list of steps");
		for (const FNode& Item : Node.Items)
		{
			Scenario.Steps.push_back(ReadStep(Item));
		}
	}

	// Splits a node into keyword and value, finds the row, checks that the value fits the row's
	// form, and lets the row's reader make the action. For `tick: 3` the keyword is tick, the
	// value is the node with 3, and the action becomes an FTickStep with a count of 3.
	FStep FScenarioParser::ReadStep(const FNode& Node)
	{
		FStep Step;
		// Kept with the step, so that it can still be traced to its place in the file after the
		// tree is gone.
		Step.Line = Node.Line;
		std::string Keyword;
		const FNode* Value = nullptr;
		if (Node.IsScalar())
		{
			Keyword = Node.Text;
		}
		else if (Node.IsMap() && Node.Entries.size() == 1)
		{
			Keyword = Node.Entries.front().Key;
			// Points into the tree of nodes and is needed only until the row's reader returns. It
			// stays null for a plain word, which is how the checks below tell the two spellings
			// apart.
			Value = &Node.Entries.front().Value;
		}
		else if (Node.IsMap())
		{
			// Also reached by an empty map, which is reported as having 0 keys.
			Fail(Node, "", "a step is a word or a map with one key, and this map has " + std::to_string(Node.Entries.size()) + " keys");
		}
		else
		{
			Fail(Node, "", "expected a step (a word or a map with one key), found " + Describe(Node));
		}

		const std::span<const FStepRow> Rows = GetStepRows();
		const auto Row = std::find_if(Rows.begin(), Rows.end(), [&Keyword](const FStepRow& Candidate)
			{
				// The keyword must match exactly, letter case included, unlike the ids of objects
				// and screens: `Tick` is not a step.
				return Candidate.Keyword == Keyword;
			});
		if (Row == Rows.end())
		{
			// Collected only when the lookup failed, to offer the nearest keyword in the message.
			std::vector<std::string_view> Keywords;
			for (const FStepRow& Candidate : Rows)
			{
				Keywords.push_back(Candidate.Keyword);
			}
			// A plain text runs on over lines indented deeper than it: "start - tick" is two items, one misplaced.
			const std::string RunOn = Keyword.find(" - ") != std::string::npos ? " (a `-` on a line indented deeper than the step above joins that step's text)" : "";
			Fail(Node, "", "unknown step " + Quote(Keyword) + DidYouMean(Keyword, Keywords) + RunOn);
		}
		const std::string Context = "step " + Quote(Keyword);
		// Protects the readers that dereference Value without a check: `wait` on its own stops
		// here.
		if (Value == nullptr && Row->Form == EStepForm::Value)
		{
			Fail(Node, Context, "the step needs a value: " + Keyword + ": " + std::string(Row->Usage));
		}
		// The opposite case: `end: 5` is refused, since the reader of a word would silently drop
		// the value. Rows with WordOrValue pass both tests.
		if (Value != nullptr && Row->Form == EStepForm::Word)
		{
			Fail(*Value, Context, "the step takes no value");
		}
		// If the reader fails, its exception leaves before the step is returned, so ReadSteps does
		// not add an incomplete one.
		Step.Action = Row->Read(*this, Value, Context);
		return Step;
	}
}
