// Copyright Tarnel Demo Editor contributors.

#include "ReadFault.h"
#include "ScenarioParser.h"

#include <climits>

namespace PlayKit
{
	using namespace ReadHelpers;
	using Yaml::FEntry;
	using Yaml::FNode;

	namespace
	{
		// These names and classes go to RequireWidget in pairs: a step or check that depends on
		// such a widget is accepted only for a screen that has it. ComboBoxClass has no name
		// beside it, because a pick step names the object itself.
		constexpr std::string_view HostWidget = "EditorAssetInspector";
		constexpr std::string_view HostClass = "NativeWidgetHost";
		constexpr std::string_view SwitcherWidget = "EditorAssetInspectorSwitcher";
		constexpr std::string_view SwitcherClass = "WidgetSwitcher";
		constexpr std::string_view ListWidget = "CatalogTiles";
		constexpr std::string_view ListClass = "ListView";
		constexpr std::string_view ComboBoxClass = "ComboBoxString";

		/** How each step is written: whether it stands alone, takes a value, or may do either. */
		enum class EStepForm : uint8_t
		{
			Word,
			Value,
			// When the value is left out, the keyword's branch in ReadStep supplies the default,
			// such as one tick.
			WordOrValue,
		};

		// One row describes one keyword. ReadStep checks a step against its row before it reads
		// the value.
		struct FStepSyntax
		{
			std::string_view Keyword;
			EStepForm Form;
			/** How the step is written, for messages. */
			std::string_view Usage;
			/** Comes with the panel's layout. */
			bool bLayout;
		};

		// A keyword added here also needs a branch in ReadStep: the chain there has no final else,
		// so without one the step would be accepted with its Action still at its default.
		constexpr FStepSyntax StepSyntax[] = {
			{"start", EStepForm::WordOrValue, "start, or start: simulate", false},
			{"end", EStepForm::Word, "end", false},
			{"tick", EStepForm::WordOrValue, "tick, or tick: N", false},
			{"wait", EStepForm::Value, "wait: SECONDS", false},
			{"add", EStepForm::Value, "add: SCREEN", false},
			{"remove", EStepForm::Value, "remove: SCREEN", false},
			{"hide", EStepForm::Value, "hide: SCREEN", false},
			{"destroy", EStepForm::Value, "destroy: {screen: S, widget: W}", false},
			{"select", EStepForm::Value, "select: {screen: S, items: [ID...]}", false},
			{"set", EStepForm::Value, "set: {object: ID, property: P, value: VALUE}", false},
			{"pick", EStepForm::Value, "pick: {object: ID, option: TEXT}", false},
			{"visibility", EStepForm::Value, "visibility: {screen: S, widget: W, value: VIS}", false},
			{"unload", EStepForm::Value, "unload: PATH", false},
			{"delete", EStepForm::Value, "delete: PATH", false},
			{"play_world", EStepForm::Value, "play_world: on/off", false},
			{"editor", EStepForm::Value, "editor: on/off", false},
			{"click", EStepForm::Value, "click: N", false},
			{"doubleclick", EStepForm::Value, "doubleclick: N", false},
			{"shutdown", EStepForm::Word, "shutdown", false},
			{"print", EStepForm::Word, "print", false},
			{"expect", EStepForm::Value, "expect: {KEY: VALUE...}", false},
			{"layout", EStepForm::Value, "layout: {width: W, height: H}", true},
			{"snapshot", EStepForm::Value, "snapshot: FILE", true},
		};

		EWidgetVisibility ReadVisibility(const FNode& Node, const std::string& Context)
		{
			const std::optional<EWidgetVisibility> Visibility = ParseWidgetVisibility(ReadText(Node, Context, "a visibility"));
			if (!Visibility)
			{
				// The dereference below relies on Fail not returning, as does much of the code in
				// this file that follows a call to it.
				Fail(Node.Line, Context, "unknown visibility " + Quote(Node.Text) + " (Visible, Collapsed, Hidden, HitTestInvisible, SelfHitTestInvisible)");
			}
			return *Visibility;
		}

		int32_t ReadCount(const FNode& Node, const std::string& Context, const std::string_view What)
		{
			// The upper bound keeps the number within the int32_t that is returned, and zero is
			// accepted.
			return ReadInt(Node, Context, What, 0, INT32_MAX);
		}

		/** A tile index, or none for the `none` word. */
		std::optional<int32_t> ReadTileOrNone(const FNode& Node, const std::string& Context)
		{
			// The word is tested before the number, and negative numbers stay faults, so -1 is not
			// another way to write none.
			if (IsWord(Node, "none"))
			{
				return std::nullopt;
			}
			return ReadCount(Node, Context, "a tile index or none");
		}
	}

	// Steps keep the order of the file, which is the order they are played in. The first fault
	// ends the reading.
	void FScenarioParser::ReadSteps(const FNode& Node)
	{
		ExpectList(Node, "steps", "a list of steps");
		for (const FNode& Item : Node.Items)
		{
			Scenario.Steps.push_back(ReadStep(Item));
		}
	}

	// Works in three stages: the shape of the node gives the keyword and perhaps a value, the
	// syntax table accepts the keyword and its form, and the keyword's branch turns the value into
	// an action. Names are resolved here, so that a wrong id is a fault of the file, found before
	// anything is played.
	FStep FScenarioParser::ReadStep(const FNode& Node)
	{
		FStep Step;
		Step.Line = Node.Line;
		// Stays null for a bare word such as `tick` and points into Node for `tick: 3`. After the
		// form has been checked, this is how the branches tell the two apart.
		const FNode* Value = nullptr;
		if (Node.IsScalar())
		{
			Step.Keyword = Node.Text;
		}
		else if (Node.IsMap() && Node.Entries.size() == 1)
		{
			Step.Keyword = Node.Entries.front().Key;
			Value = &Node.Entries.front().Value;
		}
		else if (Node.IsMap())
		{
			// Also catches an empty map, which is reported as having 0 keys.
			Fail(Node.Line, "", "a step is a word or a map with one key, and this map has " + std::to_string(Node.Entries.size()) + " keys");
		}
		else
		{
			Fail(Node.Line, "", "expected a step (a word or a map with one key), found " + Describe(Node));
		}

		const FStepSyntax* Syntax = nullptr;
		for (const FStepSyntax& Candidate : StepSyntax)
		{
			// When layout keys are not accepted, their rows are passed over, so `layout` is
			// reported as an unknown step like a misspelt one.
			if (Candidate.Keyword == Step.Keyword && (!Candidate.bLayout || Options.bAcceptLayoutKeys))
			{
				Syntax = &Candidate;
			}
		}
		if (Syntax == nullptr)
		{
			Fail(Node.Line, "", "unknown step " + Quote(Step.Keyword));
		}
		const std::string Context = "step " + Quote(Step.Keyword);
		// After this check the branches of keywords that need a value may dereference Value
		// without testing it. Those that may go without one, start and tick, test it themselves.
		if (Value == nullptr && Syntax->Form == EStepForm::Value)
		{
			Fail(Node.Line, Context, "the step needs a value: " + std::string(Syntax->Usage));
		}
		if (Value != nullptr && Syntax->Form == EStepForm::Word)
		{
			Fail(Value->Line, Context, "the step takes no value");
		}

		const std::string_view Keyword = Step.Keyword;
		if (Keyword == "start")
		{
			// Any value other than simulate is refused here, so below the mere presence of a value
			// means simulate.
			if (Value != nullptr && !IsWord(*Value, "simulate"))
			{
				Fail(Value->Line, Context, "expected simulate, found " + Describe(*Value));
			}
			Step.Action = FStartStep{Value != nullptr};
		}
		else if (Keyword == "end")
		{
			Step.Action = FEndStep{};
		}
		else if (Keyword == "tick")
		{
			// A bare `tick` is one tick. The range starts at 1, so `tick: 0` is a fault, while
			// `wait: 0` is accepted.
			Step.Action = FTickStep{Value != nullptr ? ReadInt(*Value, Context, "a tick count", 1, Limits::MaxTicks) : 1};
		}
		else if (Keyword == "wait")
		{
			Step.Action = FWaitStep{ReadNumber(*Value, Context, "seconds", 0.0, Limits::MaxWaitSeconds)};
		}
		else if (Keyword == "add")
		{
			Step.Action = FAddStep{ResolveScreen(*Value, Context)};
		}
		else if (Keyword == "remove")
		{
			Step.Action = FRemoveStep{ResolveScreen(*Value, Context)};
		}
		else if (Keyword == "hide")
		{
			Step.Action = FHideStep{ResolveScreen(*Value, Context)};
		}
		else if (Keyword == "destroy")
		{
			ExpectMap(*Value, Context, {"screen", "widget"});
			FDestroyStep Destroy;
			// The screen has to be resolved first, because the widget is looked up within it.
			Destroy.Screen = ResolveScreen(RequireValue(*Value, "screen", Context), Context);
			// Without the widget key, Destroy.Widget keeps its default, and the step names the
			// screen alone.
			if (const FNode* const Widget = FindValue(*Value, "widget"))
			{
				Destroy.Widget = ResolveWidget(Destroy.Screen, *Widget, Context).Name;
			}
			Step.Action = std::move(Destroy);
		}
		else if (Keyword == "select")
		{
			FSelectStep Select;
			// Both forms end with Items at the list: `select: [A, B]` uses the value itself and
			// leaves Select.Screen at its default, while the map form takes the list from its
			// `items` key.
			const FNode* Items = Value;
			if (Value->IsMap())
			{
				ExpectMap(*Value, Context, {"screen", "items"});
				const FNode& Screen = RequireValue(*Value, "screen", Context);
				Select.Screen = ResolveScreen(Screen, Context);
				// Checked only in the map form, since the short form names no screen to check.
				RequireWidget(Select.Screen, ListWidget, ListClass, Screen.Line, Context);
				Items = &RequireValue(*Value, "items", Context);
			}
			ExpectList(*Items, Context, "a list of object ids, or a map {screen: S, items: [ID...]}");
			for (const FNode& Item : Items->Items)
			{
				// Ids are stored in the order written, and a repeated id is stored again.
				Select.Items.push_back(ResolveObjectId(Item, Context));
			}
			Step.Action = std::move(Select);
		}
		else if (Keyword == "set")
		{
			ExpectMap(*Value, Context, {"object", "property", "value"});
			FSetStep Set;
			const FNode& Object = RequireValue(*Value, "object", Context);
			const std::string Id = ReadText(Object, Context, "an object or screen id");
			std::string Class;
			// Objects are searched before screens, so an id found in both means the object. The
			// lookup uses the folded id, but the step stores the id as it was declared.
			if (const auto Found = ObjectIndex.find(Fold(Id)); Found != ObjectIndex.end())
			{
				Set.Object = Scenario.Objects[Found->second].Id;
				Class = Scenario.Objects[Found->second].Class;
			}
			else if (const auto Screen = ScreenIndex.find(Fold(Id)); Screen != ScreenIndex.end())
			{
				Set.Object = Scenario.Screens[Screen->second].Id;
				// Set.Object holds just an id, so this flag is what tells a screen from an object
				// later.
				Set.bScreen = true;
				Class = Scenario.Screens[Screen->second].Class;
			}
			else
			{
				Fail(Object.Line, Context, "no object or screen has the id " + Quote(Id));
			}
			const FNode& PropertyNode = RequireValue(*Value, "property", Context);
			const std::string PropertyName = ReadText(PropertyNode, Context, "a property name");
			// The property has to be known before the value is read, because its definition is
			// what ReadValue reads the value against. The class found above decides which
			// properties there are.
			const FPropertyDef* const Property = FindProperty(Class, PropertyName);
			if (Property == nullptr)
			{
				Fail(PropertyNode.Line, Context, "class " + Quote(Class) + " of " + Quote(Set.Object) + " has no property " + Quote(PropertyName));
			}
			// Stored as the definition spells it, not as the step does.
			Set.Property = Property->Name;
			Set.Value = ReadValue(RequireValue(*Value, "value", Context), *Property, Context + ": property " + Quote(Property->Name));
			Step.Action = std::move(Set);
		}
		else if (Keyword == "pick")
		{
			ExpectMap(*Value, Context, {"object", "option"});
			FPickStep Pick;
			const FNode& Object = RequireValue(*Value, "object", Context);
			Pick.Object = ResolveObjectId(Object, Context);
			// Used without a null test, because ResolveObjectId has just accepted the id.
			const FObjectDef* const ComboBox = Scenario.FindObject(Pick.Object);
			// Tested through IsChildOf, so a class derived from the combo box class is accepted as
			// well.
			if (!IsChildOf(ComboBox->Class, ComboBoxClass))
			{
				Fail(Object.Line, Context, "object " + Quote(Pick.Object) + " is a " + ComboBox->Class + ", not a ComboBoxString");
			}
			// The option is read against the options declared for this object in the file, since
			// nothing has been played yet.
			Pick.Option = ReadSelected(RequireValue(*Value, "option", Context), ComboBox->Options, Context + ": object " + Quote(Pick.Object));
			Step.Action = std::move(Pick);
		}
		else if (Keyword == "visibility")
		{
			ExpectMap(*Value, Context, {"screen", "widget", "value"});
			FVisibilityStep Visibility;
			Visibility.Screen = ResolveScreen(RequireValue(*Value, "screen", Context), Context);
			// The widget is looked up on the screen resolved just above, so these two lines cannot
			// change places.
			Visibility.Widget = ResolveWidget(Visibility.Screen, RequireValue(*Value, "widget", Context), Context).Name;
			Visibility.Visibility = ReadVisibility(RequireValue(*Value, "value", Context), Context);
			Step.Action = std::move(Visibility);
		}
		else if (Keyword == "unload")
		{
			Step.Action = FUnloadStep{ResolveAssetPath(*Value, Context)};
		}
		else if (Keyword == "delete")
		{
			Step.Action = FDeleteStep{ResolveAssetPath(*Value, Context)};
		}
		else if (Keyword == "play_world")
		{
			// ReadChoice gives true for the first of the two words, so `on` is true here and in
			// the other on/off keys.
			Step.Action = FPlayWorldStep{ReadChoice(*Value, Context, "on", "off")};
		}
		else if (Keyword == "editor")
		{
			Step.Action = FEditorStep{ReadChoice(*Value, Context, "on", "off")};
		}
		else if (Keyword == "click" || Keyword == "doubleclick")
		{
			// Both keywords share one action and differ in the flag. The index is not compared
			// with the number of tiles, because that depends on the state when the step is played.
			Step.Action = FClickStep{ReadCount(*Value, Context, "a tile index"), Keyword == "doubleclick"};
		}
		else if (Keyword == "shutdown")
		{
			Step.Action = FShutdownStep{};
		}
		else if (Keyword == "print")
		{
			Step.Action = FPrintStep{};
		}
		else if (Keyword == "expect")
		{
			Step.Action = ReadExpectations(*Value, Context);
		}
		else if (Keyword == "layout")
		{
			ExpectMap(*Value, Context, {"width", "height"});
			FLayoutStep Layout;
			// Both sizes are required and start at 1, so a layout step sets width and height
			// together and neither can be zero.
			Layout.Width = ReadInt(RequireValue(*Value, "width", Context), Context, "a width", 1, Limits::MaxLayoutSize);
			Layout.Height = ReadInt(RequireValue(*Value, "height", Context), Context, "a height", 1, Limits::MaxLayoutSize);
			Step.Action = Layout;
		}
		else if (Keyword == "snapshot")
		{
			FSnapshotStep Snapshot;
			Snapshot.File = ReadText(*Value, Context, "a file name");
			// The empty test has to come first, because front() on an empty string is undefined.
			if (Snapshot.File.empty() || Snapshot.File.front() == '/')
			{
				Fail(Value->Line, Context, "a snapshot file is a relative path, not " + Quote(Snapshot.File));
			}
			Step.Action = std::move(Snapshot);
		}
		return Step;
	}

	// One step can hold several checks; they are kept in the order written, each with its own
	// line.
	FExpectStep FScenarioParser::ReadExpectations(const FNode& Node, const std::string& Context)
	{
		ExpectMapOf(Node, Context, "a map of expectations");
		FExpectStep Expect;
		for (const FEntry& Entry : Node.Entries)
		{
			Expect.Checks.push_back(ReadExpectation(Entry, Context));
		}
		return Expect;
	}

	// The key decides which check is built. There is no table as there is for steps: a key that
	// matches no branch reaches the last one and is a fault.
	FExpectation FScenarioParser::ReadExpectation(const FEntry& Entry, const std::string& StepContext)
	{
		FExpectation Expectation;
		Expectation.Key = Entry.Key;
		// The line of the key, not of the step, so that in an expect step spread over several
		// lines each check can be traced to its own place.
		Expectation.Line = Entry.KeyLine;
		const std::string_view Key = Entry.Key;
		const FNode& Value = Entry.Value;
		const std::string Context = StepContext + ": " + Quote(Key);

		if (Key == "ticker")
		{
			Expectation.Check = FTickerCheck{ReadChoice(Value, Context, "on", "off")};
		}
		else if (Key == "attached")
		{
			FAttachedCheck Attached;
			// With none, Attached.Screen keeps its default, and there is no screen whose host
			// widget has to be checked.
			if (!IsWord(Value, "none"))
			{
				Attached.Screen = ResolveScreen(Value, Context);
				// A screen without the host widget is refused while reading, instead of failing
				// the check during play.
				RequireWidget(Attached.Screen, HostWidget, HostClass, Value.Line, Context);
			}
			Expectation.Check = std::move(Attached);
		}
		else if (Key == "host")
		{
			ExpectMap(Value, Context, {"screen", "content", "visibility"});
			FHostCheck Host;
			const FNode& Screen = RequireValue(Value, "screen", Context);
			Host.Screen = ResolveScreen(Screen, Context);
			RequireWidget(Host.Screen, HostWidget, HostClass, Screen.Line, Context);
			// Content and visibility are both optional, and each keeps its default when its key is
			// absent.
			if (const FNode* const Content = FindValue(Value, "content"))
			{
				Host.Content = ReadChoice(*Content, Context, "inspector", "empty") ? EHostContent::Inspector : EHostContent::Empty;
			}
			if (const FNode* const Visibility = FindValue(Value, "visibility"))
			{
				Host.Visibility = ReadVisibility(*Visibility, Context);
			}
			Expectation.Check = std::move(Host);
		}
		else if (Key == "switcher")
		{
			ExpectMap(Value, Context, {"screen", "active"});
			FSwitcherCheck Switcher;
			const FNode& Screen = RequireValue(Value, "screen", Context);
			Switcher.Screen = ResolveScreen(Screen, Context);
			const FWidgetDef& Widget = RequireWidget(Switcher.Screen, SwitcherWidget, SwitcherClass, Screen.Line, Context);
			// The last valid child index: three children allow 0 to 2. The size is made signed
			// before the subtraction, since an unsigned 0 - 1 would wrap to a huge number. With no
			// children the result is -1, raised to 0 so that the range is not inverted; `active:
			// 0` is then accepted.
			const int64_t Last = std::max<int64_t>(0, static_cast<int64_t>(Widget.Children.size()) - 1);
			Switcher.Active = ReadInt(RequireValue(Value, "active", Context), Context, "the active child", 0, Last);
			Expectation.Check = std::move(Switcher);
		}
		else if (Key == "widget")
		{
			ExpectMap(Value, Context, {"screen", "widget", "visibility", "active"});
			FWidgetCheck Check;
			Check.Screen = ResolveScreen(RequireValue(Value, "screen", Context), Context);
			const FNode& WidgetNode = RequireValue(Value, "widget", Context);
			const FWidgetDef& Widget = ResolveWidget(Check.Screen, WidgetNode, Context);
			Check.Widget = Widget.Name;
			if (const FNode* const Visibility = FindValue(Value, "visibility"))
			{
				Check.Visibility = ReadVisibility(*Visibility, Context);
			}
			// Fetches the entry and not just the value, because the fault below points at the key.
			if (const FEntry* const Active = Value.Find("active"))
			{
				// This check may name any widget of the screen, so the class matters only once
				// `active` is asked for. A class derived from the switcher class passes too.
				if (!IsChildOf(Widget.Class, SwitcherClass))
				{
					Fail(Active->KeyLine, Context, "'active' is only for widget switchers, and " + Quote(Widget.Name) + " is a " + Widget.Class);
				}
				const int64_t Last = std::max<int64_t>(0, static_cast<int64_t>(Widget.Children.size()) - 1);
				// The same bounds as for the `switcher` key: a switcher without children still
				// accepts 0.
				Check.Active = ReadInt(Active->Value, Context, "the active child", 0, Last);
			}
			Expectation.Check = std::move(Check);
		}
		else if (Key == "notice")
		{
			Expectation.Check = FNoticeCheck{ReadChoice(Value, Context, "shown", "collapsed")};
		}
		else if (Key == "hint")
		{
			Expectation.Check = FHintCheck{ReadChoice(Value, Context, "shown", "collapsed")};
		}
		else if (Key == "empty_text")
		{
			Expectation.Check = FEmptyTextCheck{ReadText(Value, Context)};
		}
		else if (Key == "tiles")
		{
			ExpectList(Value, Context, "a list of asset names");
			FTilesCheck Tiles;
			for (const FNode& Item : Value.Items)
			{
				// Names go through ResolveObjectName, so a misspelt one is found while reading and
				// not as a failed check. The order written is kept.
				Tiles.Names.push_back(ResolveObjectName(Item, Context));
			}
			Expectation.Check = std::move(Tiles);
		}
		else if (Key == "selected_tile")
		{
			Expectation.Check = FSelectedTileCheck{ReadTileOrNone(Value, Context)};
		}
		else if (Key == "rows")
		{
			// Zero is a valid count, so a scenario can also expect that there are no rows. The
			// other counts read through ReadCount below work the same way.
			Expectation.Check = FRowsCheck{ReadCount(Value, Context, "a row count")};
		}
		else if (Key == "tooltip")
		{
			ExpectMap(Value, Context, {"tile", "text"});
			FTooltipCheck Tooltip;
			Tooltip.Tile = ReadCount(RequireValue(Value, "tile", Context), Context, "a tile index");
			Tooltip.Text = ReadText(RequireValue(Value, "text", Context), Context);
			Expectation.Check = std::move(Tooltip);
		}
		else if (Key == "opened")
		{
			ExpectList(Value, Context, "a list of asset names or requests");
			FOpenedCheck Opened;
			for (const FNode& Item : Value.Items)
			{
				Opened.Requests.push_back(ReadOpenedRequest(Item, Context));
			}
			Expectation.Check = std::move(Opened);
		}
		else if (Key == "loads")
		{
			Expectation.Check = FLoadsCheck{ReadCount(Value, Context, "a load count")};
		}
		else if (Key == "list_refreshes")
		{
			Expectation.Check = FListRefreshesCheck{ReadCount(Value, Context, "a refresh count")};
		}
		else if (Key == "live_panels")
		{
			Expectation.Check = FLivePanelsCheck{ReadCount(Value, Context, "a panel count")};
		}
		else if (Key == "live_thumbnails")
		{
			Expectation.Check = FLiveThumbnailsCheck{ReadCount(Value, Context, "a thumbnail count")};
		}
		else if (Options.bAcceptLayoutKeys && Key == "tiles_per_row")
		{
			// The option is part of this branch's condition, so without it the key falls through
			// to the last branch and is reported as unknown, as are the other layout keys. The
			// range starts at 1, unlike the counts above.
			Expectation.Check = FTilesPerRowCheck{ReadInt(Value, Context, "a tile count", 1, INT32_MAX)};
		}
		else if (Options.bAcceptLayoutKeys && Key == "hint_centred")
		{
			// The check carries no value, so `false` has to be refused: it would otherwise be read
			// as if it said true.
			if (!IsWord(Value, "true"))
			{
				Fail(Value.Line, Context, "expected true, found " + Describe(Value));
			}
			Expectation.Check = FHintCentredCheck{};
		}
		else if (Options.bAcceptLayoutKeys && Key == "notice_room")
		{
			Expectation.Check = FNoticeRoomCheck{ReadBool(Value, Context, "notice_room")};
		}
		else if (Options.bAcceptLayoutKeys && Key == "name_cut")
		{
			ExpectMap(Value, Context, {"tile", "value"});
			FNameCutCheck NameCut;
			NameCut.Tile = ReadCount(RequireValue(Value, "tile", Context), Context, "a tile index");
			NameCut.bCut = ReadBool(RequireValue(Value, "value", Context), Context, "value");
			Expectation.Check = NameCut;
		}
		else if (Options.bAcceptLayoutKeys && Key == "hit")
		{
			ExpectMap(Value, Context, {"x", "y", "tile"});
			FHitCheck Hit;
			// Used as the bound in both directions, so a point may lie left of or above the
			// origin, where `tile: none` can be expected.
			const double Size = static_cast<double>(Limits::MaxLayoutSize);
			Hit.X = ReadNumber(RequireValue(Value, "x", Context), Context, "x", -Size, Size);
			Hit.Y = ReadNumber(RequireValue(Value, "y", Context), Context, "y", -Size, Size);
			Hit.Tile = ReadTileOrNone(RequireValue(Value, "tile", Context), Context);
			Expectation.Check = Hit;
		}
		else
		{
			// Uses StepContext, because Context already holds the key and the message would name
			// it twice.
			Fail(Entry.KeyLine, StepContext, "unknown key " + Quote(Key));
		}
		return Expectation;
	}

	FOpenedRequest FScenarioParser::ReadOpenedRequest(const FNode& Node, const std::string& Context)
	{
		FOpenedRequest Request;
		Request.Line = Node.Line;
		// A bare name fills in the asset and the line alone. The other fields keep their defaults,
		// just as they do for keys left out of the map form.
		if (!Node.IsMap())
		{
			Request.Asset = ResolveObjectName(Node, Context);
			return Request;
		}
		ExpectMap(Node, Context, {"asset", "mode", "host", "progress", "method"});
		Request.Asset = ResolveObjectName(RequireValue(Node, "asset", Context), Context);
		if (const FNode* const Mode = FindValue(Node, "mode"))
		{
			// The first word, Standalone, gives true; the words and the two results must stay in
			// the same order.
			Request.Mode = ReadChoice(*Mode, Context, "Standalone", "WorldCentric") ? EToolkitMode::Standalone : EToolkitMode::WorldCentric;
		}
		if (const FNode* const Host = FindValue(Node, "host"))
		{
			// The key has a single legal value. It is stored all the same, so that `host: none`
			// can be told from a request that does not mention the host.
			if (!IsWord(*Host, "none"))
			{
				Fail(Host->Line, Context, "expected none (the requests name no toolkit host), found " + Describe(*Host));
			}
			Request.Host = "none";
		}
		if (const FNode* const Progress = FindValue(Node, "progress"))
		{
			Request.bProgress = ReadBool(*Progress, Context, "progress");
		}
		if (const FNode* const Method = FindValue(Node, "method"))
		{
			// As with the mode, the first word gives true and so selects Edit.
			Request.Method = ReadChoice(*Method, Context, "Edit", "View") ? EOpenedMethod::Edit : EOpenedMethod::View;
		}
		return Request;
	}
}
