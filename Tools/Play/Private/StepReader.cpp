// Copyright Tarnel Demo Editor contributors.

// The steps of a scenario and the keys of its expect steps: one row per keyword, each with the reader that
// makes its model type. A new step is its model type (Scenario.h), a row and its reader here, its Run
// (PlaySteps.cpp), its line in the transcript (Transcript.cpp) and its line in Scenarios/FORMAT.md; a kind
// of step or expectation without a row, a Run or Verify, or a transcript line does not compile.

#include "PlayKit/DemoContract.h"
#include "ReadFault.h"
#include "ScenarioParser.h"

#include <algorithm>
#include <climits>
#include <type_traits>

namespace PlayKit
{
	using namespace ReadHelpers;
	using Yaml::FEntry;
	using Yaml::FNode;

	/** How a step is written: whether it stands alone, takes a value, or may do either. */
	enum class EStepForm : uint8_t
	{
		// ReadStep fails when a step of this form comes with a value, so its reader can ignore the
		// value it is passed.
		Word,
		// ReadStep fails when the value is missing, so a reader in such a row may dereference
		// Value without a check.
		Value,
		// Both spellings pass the form check. The reader gets a null Value for the bare word and
		// has to supply the default itself.
		WordOrValue,
	};

	using FStepReadFunction = FStepAction (*)(FScenarioParser& Parser, const FNode* Value, const std::string& Context);
	using FCheckReadFunction = FCheck (*)(FScenarioParser& Parser, const FNode& Value, const std::string& Context);

	// One line of the step table. The texts are views of string literals, so a row can be a
	// compile-time constant and owns nothing.
	struct FScenarioParser::FStepRow
	{
		std::string_view Keyword;
		EStepForm Form;
		/** How the step is written, for messages. */
		std::string_view Usage;
		// Runs only after ReadStep has checked Form. Value is null for a bare word and otherwise
		// points into the node being read.
		FStepReadFunction Read;
		/** The alternative of FStepAction that Read makes. */
		std::size_t Alternative;
		/** Comes with the panel's layout. */
		bool bLayout;
	};

	// One line of the expectation table. It has no form, unlike a step row: an expectation is
	// always a map entry and so has a value, which is why its reader takes a reference and not a
	// pointer.
	struct FScenarioParser::FCheckRow
	{
		std::string_view Key;
		FCheckReadFunction Read;
		/** The alternative of FCheck that Read makes. */
		std::size_t Alternative;
		/** Comes with the panel's layout. */
		bool bLayout;
	};

	namespace
	{
		namespace Engine = EngineClassNames;

		/** The index of T among a variant's alternatives. */
		template<typename T, typename... TAlternatives>
		constexpr std::size_t IndexIn(const std::variant<TAlternatives...>*)
		{
			// Holds one flag per alternative, in the order of the variant. For std::variant<A, B,
			// C> and T = B this is {false, true, false}, and the loop below stops at 1.
			constexpr bool Same[] = {std::is_same_v<T, TAlternatives>...};
			std::size_t Index = 0;
			// The size is tested first, so Same is never read past its end. A type that is not an
			// alternative gives the number of alternatives, an index that no alternative has.
			while (Index < sizeof...(TAlternatives) && !Same[Index])
			{
				++Index;
			}
			return Index;
		}

		// Turns a member function that returns its own step type into a plain function with the
		// one signature the table stores. The member is a template argument, so the adapter needs
		// no state and its address can stand in a constexpr row.
		template<typename TStep, TStep (FScenarioParser::*Read)(const FNode*, const std::string&)>
		FStepAction ReadStepAs(FScenarioParser& Parser, const FNode* Value, const std::string& Context)
		{
			// Names the alternative instead of leaving it to conversion. This compiles only while
			// TStep occurs exactly once in the variant, and it keeps the result in line with the
			// index that the row takes from the same type.
			return FStepAction(std::in_place_type<TStep>, (Parser.*Read)(Value, Context));
		}

		/** The reader of a step that is only a word. */
		template<typename TStep>
		FStepAction ReadWordStep(FScenarioParser&, const FNode*, const std::string&)
		{
			// The step has no data to read, so the alternative is made from nothing and all three
			// arguments go unused.
			return FStepAction(std::in_place_type<TStep>);
		}

		// The counterpart of ReadStepAs for expectations. The value is a reference here because a
		// map entry always has one.
		template<typename TCheck, TCheck (FScenarioParser::*Read)(const FNode&, const std::string&)>
		FCheck ReadCheckAs(FScenarioParser& Parser, const FNode& Value, const std::string& Context)
		{
			return FCheck(std::in_place_type<TCheck>, (Parser.*Read)(Value, Context));
		}

		/** True when every alternative of the variant has a row that makes it. */
		template<typename TRow, std::size_t Count>
		constexpr bool CoversEveryAlternative(const TRow (&Rows)[Count], const std::size_t Alternatives)
		{
			// Walks the alternatives and not the rows, so several rows may make the same one:
			// click and doubleclick both make FClickStep. What it catches is an alternative that
			// no row makes.
			for (std::size_t Alternative = 0; Alternative < Alternatives; ++Alternative)
			{
				if (std::none_of(Rows, Rows + Count, [Alternative](const TRow& Row)
						{
							return Row.Alternative == Alternative;
						}))
				{
					return false;
				}
			}
			return true;
		}

		// Shared by the visibility step and by the host and widget expectations, so all three
		// accept the same words.
		EWidgetVisibility ReadVisibility(const FNode& Node, const std::string& Context)
		{
			const std::optional<EWidgetVisibility> Visibility = ParseWidgetVisibility(ReadText(Node, Context, "a visibility"));
			// The dereference below relies on Fail not returning. The words listed in the message
			// are written by hand and have to follow what ParseWidgetVisibility accepts.
			if (!Visibility)
			{
				Fail(Node, Context, "unknown visibility " + Quote(Node.Text) + " (Visible, Collapsed, Hidden, HitTestInvisible, SelfHitTestInvisible)");
			}
			return *Visibility;
		}

		// Reads a count or an index starting at 0. The upper limit is the largest value the return
		// type holds, so narrowing to int32_t loses nothing.
		int32_t ReadCount(const FNode& Node, const std::string& Context, const std::string_view What)
		{
			return ReadInt(Node, Context, What, 0, INT32_MAX);
		}

		/** A tile index, or none for the `none` word. */
		std::optional<int32_t> ReadTileOrNone(const FNode& Node, const std::string& Context)
		{
			// The word has to be tested before the number is read, because ReadCount expects an
			// integer. An empty optional then means that no tile is expected, which differs from
			// tile 0.
			if (IsWord(Node, "none"))
			{
				return std::nullopt;
			}
			return ReadCount(Node, Context, "a tile index or none");
		}

		/** The last child index a switcher can show (0 for a switcher without children). */
		int64_t LastChild(const FWidgetDef& Widget)
		{
			// The size is made signed before 1 is taken off, since an unsigned 0 - 1 would wrap to
			// a huge index. Three children give 2, and no children give max(0, -1) = 0.
			return std::max<int64_t>(0, static_cast<int64_t>(Widget.Children.size()) - 1);
		}
	}

	// The returned span points at a static array, so it stays valid after the call. The parser's
	// options play no part here: callers have to skip the layout rows themselves when those are
	// not accepted.
	std::span<const FScenarioParser::FStepRow> FScenarioParser::GetStepRows()
	{
		using P = FScenarioParser;
		// Carries the variant's type into IndexIn, which deduces the alternatives from it. It is
		// never dereferenced, so null is enough.
		constexpr FStepAction* Steps = nullptr;
		// It is static because the span outlives the call, and constexpr so that the assertion
		// below can read the rows at compile time. The type is named twice in a row, once for the
		// reader and once for the index, and the two have to agree: the coverage check sees only
		// the index.
		static constexpr FStepRow Rows[] = {
			{"start", EStepForm::WordOrValue, "start, or start: simulate", &ReadStepAs<FStartStep, &P::ReadStartStep>, IndexIn<FStartStep>(Steps), false},
			{"end", EStepForm::Word, "end", &ReadWordStep<FEndStep>, IndexIn<FEndStep>(Steps), false},
			{"tick", EStepForm::WordOrValue, "tick, or tick: N", &ReadStepAs<FTickStep, &P::ReadTickStep>, IndexIn<FTickStep>(Steps), false},
			{"wait", EStepForm::Value, "wait: SECONDS", &ReadStepAs<FWaitStep, &P::ReadWaitStep>, IndexIn<FWaitStep>(Steps), false},
			{"add", EStepForm::Value, "add: SCREEN", &ReadStepAs<FAddStep, &P::ReadAddStep>, IndexIn<FAddStep>(Steps), false},
			{"remove", EStepForm::Value, "remove: SCREEN", &ReadStepAs<FRemoveStep, &P::ReadRemoveStep>, IndexIn<FRemoveStep>(Steps), false},
			{"hide", EStepForm::Value, "hide: SCREEN", &ReadStepAs<FHideStep, &P::ReadHideStep>, IndexIn<FHideStep>(Steps), false},
			{"destroy", EStepForm::Value, "destroy: {screen: S, widget: W}", &ReadStepAs<FDestroyStep, &P::ReadDestroyStep>, IndexIn<FDestroyStep>(Steps), false},
			{"select", EStepForm::Value, "select: {screen: S, items: [ID...]}", &ReadStepAs<FSelectStep, &P::ReadSelectStep>, IndexIn<FSelectStep>(Steps), false},
			{"set", EStepForm::Value, "set: {object: ID, property: P, value: VALUE}", &ReadStepAs<FSetStep, &P::ReadSetStep>, IndexIn<FSetStep>(Steps), false},
			{"pick", EStepForm::Value, "pick: {object: ID, option: TEXT}", &ReadStepAs<FPickStep, &P::ReadPickStep>, IndexIn<FPickStep>(Steps), false},
			{"visibility", EStepForm::Value, "visibility: {screen: S, widget: W, value: VIS}", &ReadStepAs<FVisibilityStep, &P::ReadVisibilityStep>, IndexIn<FVisibilityStep>(Steps), false},
			{"unload", EStepForm::Value, "unload: PATH", &ReadStepAs<FUnloadStep, &P::ReadUnloadStep>, IndexIn<FUnloadStep>(Steps), false},
			{"delete", EStepForm::Value, "delete: PATH", &ReadStepAs<FDeleteStep, &P::ReadDeleteStep>, IndexIn<FDeleteStep>(Steps), false},
			{"play_world", EStepForm::Value, "play_world: on/off", &ReadStepAs<FPlayWorldStep, &P::ReadPlayWorldStep>, IndexIn<FPlayWorldStep>(Steps), false},
			{"editor", EStepForm::Value, "editor: on/off", &ReadStepAs<FEditorStep, &P::ReadEditorStep>, IndexIn<FEditorStep>(Steps), false},
			{"click", EStepForm::Value, "click: N", &ReadStepAs<FClickStep, &P::ReadClickStep>, IndexIn<FClickStep>(Steps), false},
			{"doubleclick", EStepForm::Value, "doubleclick: N", &ReadStepAs<FClickStep, &P::ReadDoubleClickStep>, IndexIn<FClickStep>(Steps), false},
			{"shutdown", EStepForm::Word, "shutdown", &ReadWordStep<FShutdownStep>, IndexIn<FShutdownStep>(Steps), false},
			{"load", EStepForm::Word, "load", &ReadWordStep<FLoadStep>, IndexIn<FLoadStep>(Steps), false},
			{"print", EStepForm::Word, "print", &ReadWordStep<FPrintStep>, IndexIn<FPrintStep>(Steps), false},
			{"explain", EStepForm::Word, "explain", &ReadWordStep<FExplainStep>, IndexIn<FExplainStep>(Steps), false},
			{"expect", EStepForm::Value, "expect: {KEY: VALUE...}", &ReadStepAs<FExpectStep, &P::ReadExpectStep>, IndexIn<FExpectStep>(Steps), false},
			{"layout", EStepForm::Value, "layout: {width: W, height: H}", &ReadStepAs<FLayoutStep, &P::ReadLayoutStep>, IndexIn<FLayoutStep>(Steps), true},
			{"snapshot", EStepForm::Value, "snapshot: FILE", &ReadStepAs<FSnapshotStep, &P::ReadSnapshotStep>, IndexIn<FSnapshotStep>(Steps), true},
		};
		// Fails the build when a type is added to FStepAction without a row here. It does not look
		// at the keywords: if two rows had the same one, the search in ReadStep would take the
		// first.
		static_assert(CoversEveryAlternative(Rows, std::variant_size_v<FStepAction>), "every kind of step needs a row");
		return Rows;
	}

	// Works like GetStepRows, with the keys that may stand inside an expect step. Here too the
	// layout rows are included and the caller filters them.
	std::span<const FScenarioParser::FCheckRow> FScenarioParser::GetCheckRows()
	{
		using P = FScenarioParser;
		// A typed null pointer that only lets IndexIn deduce the alternatives of FCheck.
		constexpr FCheck* Checks = nullptr;
		// A row's last field is true for the expectations about geometry, which are found only
		// when the options accept layout keys.
		static constexpr FCheckRow Rows[] = {
			{"ticker", &ReadCheckAs<FTickerCheck, &P::ReadTickerCheck>, IndexIn<FTickerCheck>(Checks), false},
			{"attached", &ReadCheckAs<FAttachedCheck, &P::ReadAttachedCheck>, IndexIn<FAttachedCheck>(Checks), false},
			{"host", &ReadCheckAs<FHostCheck, &P::ReadHostCheck>, IndexIn<FHostCheck>(Checks), false},
			{"switcher", &ReadCheckAs<FSwitcherCheck, &P::ReadSwitcherCheck>, IndexIn<FSwitcherCheck>(Checks), false},
			{"widget", &ReadCheckAs<FWidgetCheck, &P::ReadWidgetCheck>, IndexIn<FWidgetCheck>(Checks), false},
			{"notice", &ReadCheckAs<FNoticeCheck, &P::ReadNoticeCheck>, IndexIn<FNoticeCheck>(Checks), false},
			{"hint", &ReadCheckAs<FHintCheck, &P::ReadHintCheck>, IndexIn<FHintCheck>(Checks), false},
			{"empty_text", &ReadCheckAs<FEmptyTextCheck, &P::ReadEmptyTextCheck>, IndexIn<FEmptyTextCheck>(Checks), false},
			{"tiles", &ReadCheckAs<FTilesCheck, &P::ReadTilesCheck>, IndexIn<FTilesCheck>(Checks), false},
			{"selected_tile", &ReadCheckAs<FSelectedTileCheck, &P::ReadSelectedTileCheck>, IndexIn<FSelectedTileCheck>(Checks), false},
			{"rows", &ReadCheckAs<FRowsCheck, &P::ReadRowsCheck>, IndexIn<FRowsCheck>(Checks), false},
			{"tooltip", &ReadCheckAs<FTooltipCheck, &P::ReadTooltipCheck>, IndexIn<FTooltipCheck>(Checks), false},
			{"opened", &ReadCheckAs<FOpenedCheck, &P::ReadOpenedCheck>, IndexIn<FOpenedCheck>(Checks), false},
			{"loads", &ReadCheckAs<FLoadsCheck, &P::ReadLoadsCheck>, IndexIn<FLoadsCheck>(Checks), false},
			{"list_refreshes", &ReadCheckAs<FListRefreshesCheck, &P::ReadListRefreshesCheck>, IndexIn<FListRefreshesCheck>(Checks), false},
			{"live_panels", &ReadCheckAs<FLivePanelsCheck, &P::ReadLivePanelsCheck>, IndexIn<FLivePanelsCheck>(Checks), false},
			{"live_thumbnails", &ReadCheckAs<FLiveThumbnailsCheck, &P::ReadLiveThumbnailsCheck>, IndexIn<FLiveThumbnailsCheck>(Checks), false},
			{"tiles_per_row", &ReadCheckAs<FTilesPerRowCheck, &P::ReadTilesPerRowCheck>, IndexIn<FTilesPerRowCheck>(Checks), true},
			{"hint_centred", &ReadCheckAs<FHintCentredCheck, &P::ReadHintCentredCheck>, IndexIn<FHintCentredCheck>(Checks), true},
			{"notice_room", &ReadCheckAs<FNoticeRoomCheck, &P::ReadNoticeRoomCheck>, IndexIn<FNoticeRoomCheck>(Checks), true},
			{"name_cut", &ReadCheckAs<FNameCutCheck, &P::ReadNameCutCheck>, IndexIn<FNameCutCheck>(Checks), true},
			{"hit", &ReadCheckAs<FHitCheck, &P::ReadHitCheck>, IndexIn<FHitCheck>(Checks), true},
		};
		// Ties the table to FCheck in the same way as the steps: a new kind of expectation without
		// a row stops the build.
		static_assert(CoversEveryAlternative(Rows, std::variant_size_v<FCheck>), "every kind of expectation needs a row");
		return Rows;
	}

	// Reads the steps in file order. The screens and objects have to be in the scenario and its
	// indexes before this runs, because the step readers look ids up there and report those they
	// do not find.
	void FScenarioParser::ReadSteps(const FNode& Node)
	{
		ExpectList(Node, "steps", "a list of steps");
		for (const FNode& Item : Node.Items)
		{
			Scenario.Steps.push_back(ReadStep(Item));
		}
	}

	// Splits the node into a keyword and an optional value, finds the keyword's row, checks the
	// form and hands the value to the row's reader. The item `tick` gives the keyword tick and a
	// null Value, while `tick: 3` gives the same keyword and a Value pointing at the 3.
	FStep FScenarioParser::ReadStep(const FNode& Node)
	{
		FStep Step;
		// Stored before anything else is read, so the step keeps its place in the file.
		Step.Line = Node.Line;
		const FNode* Value = nullptr;
		if (Node.IsScalar())
		{
			Step.Keyword = Node.Text;
		}
		else if (Node.IsMap() && Node.Entries.size() == 1)
		{
			Step.Keyword = Node.Entries.front().Key;
			// Points into Node, which owns the value. The pointer is used only during this call
			// and is not kept in the step.
			Value = &Node.Entries.front().Value;
		}
		else if (Node.IsMap())
		{
			// Reached for an empty map as well as for one with several keys. `{click: 0, tick: 1}`
			// is reported with 2 keys, which often means that a second step lacks its own dash.
			Fail(Node, "", "a step is a word or a map with one key, and this map has " + std::to_string(Node.Entries.size()) + " keys");
		}
		else
		{
			Fail(Node, "", "expected a step (a word or a map with one key), found " + Describe(Node));
		}

		const std::span<const FStepRow> Rows = GetStepRows();
		// The comparison is exact, including case. A layout row is passed over when the options do
		// not accept layout keys, so its keyword is then reported like any unknown word.
		const auto Row = std::find_if(Rows.begin(), Rows.end(), [this, &Step](const FStepRow& Candidate)
			{
				return Candidate.Keyword == Step.Keyword && (!Candidate.bLayout || Options.bAcceptLayoutKeys);
			});
		if (Row == Rows.end())
		{
			// Collected only on failure, with the same filter as the search, so that the
			// suggestion is never a keyword this parser would refuse.
			std::vector<std::string_view> Keywords;
			for (const FStepRow& Candidate : Rows)
			{
				if (!Candidate.bLayout || Options.bAcceptLayoutKeys)
				{
					Keywords.push_back(Candidate.Keyword);
				}
			}
			// A plain text runs on over lines indented deeper than it: "start - tick" is two items, one misplaced.
			const std::string RunOn = Step.Keyword.find(" - ") != std::string::npos ? " (a `-` on a line indented deeper than the step above joins that step's text)" : "";
			Fail(Node, "", "unknown step " + Quote(Step.Keyword) + DidYouMean(Step.Keyword, Keywords) + RunOn);
		}
		const std::string Context = "step " + Quote(Step.Keyword);
		// This check is what allows the readers of Value rows to dereference their pointer. A row
		// marked WordOrValue by mistake would let a null reach a reader that does not test for it.
		if (Value == nullptr && Row->Form == EStepForm::Value)
		{
			Fail(Node, Context, "the step needs a value: " + std::string(Row->Usage));
		}
		// The fault is placed at the value and not at the step, since the value is what has to go.
		if (Value != nullptr && Row->Form == EStepForm::Word)
		{
			Fail(*Value, Context, "the step takes no value");
		}
		// For an expect step this leads through ReadExpectStep into the second table, where each
		// key is looked up in turn.
		Step.Action = Row->Read(*this, Value, Context);
		return Step;
	}

	// Turns the entries of the map into checks in the order in which they are written. The first
	// bad entry ends the reading, as ReadExpectation fails on it.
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

	// Does for one key what ReadStep does for a keyword. There is no form to check, because the
	// entry brings its value with it.
	FExpectation FScenarioParser::ReadExpectation(const FEntry& Entry, const std::string& StepContext)
	{
		const std::span<const FCheckRow> Rows = GetCheckRows();
		// Uses the same rule as the step search: an exact match, with layout keys visible only
		// when the options accept them.
		const auto Row = std::find_if(Rows.begin(), Rows.end(), [this, &Entry](const FCheckRow& Candidate)
			{
				return Candidate.Key == Entry.Key && (!Candidate.bLayout || Options.bAcceptLayoutKeys);
			});
		if (Row == Rows.end())
		{
			// Only the keys accepted under the current options are offered as suggestions.
			std::vector<std::string_view> Keys;
			for (const FCheckRow& Candidate : Rows)
			{
				if (!Candidate.bLayout || Options.bAcceptLayoutKeys)
				{
					Keys.push_back(Candidate.Key);
				}
			}
			FailAtKey(Entry, StepContext, "unknown key " + Quote(Entry.Key) + DidYouMean(Entry.Key, Keys));
		}
		FExpectation Expectation;
		Expectation.Key = Entry.Key;
		// The line of the key and not of the value, as a nested value may begin on a later line.
		Expectation.Line = Entry.KeyLine;
		// The key is added to the context, so a fault deep inside the value still names both the
		// step and the expectation it belongs to.
		Expectation.Check = Row->Read(*this, Entry.Value, StepContext + ": " + Quote(Entry.Key));
		return Expectation;
	}

	// ---------------------------------------------------------------------------------------------------------------
	// Steps

	FStartStep FScenarioParser::ReadStartStep(const FNode* const Value, const std::string& Context)
	{
		// A null Value is the bare word and is fine. Anything written after the colon has to be
		// this one word.
		if (Value != nullptr && !IsWord(*Value, "simulate"))
		{
			Fail(*Value, Context, "expected simulate, found " + Describe(*Value));
		}
		// After the check above, a value can only be simulate, so its mere presence is the flag:
		// `start` gives false and `start: simulate` gives true.
		return FStartStep{Value != nullptr};
	}

	FTickStep FScenarioParser::ReadTickStep(const FNode* const Value, const std::string& Context)
	{
		// The bare word means one tick. A written count starts at 1, so `tick: 0` is refused and a
		// tick step always ticks at least once.
		return FTickStep{Value != nullptr ? ReadInt(*Value, Context, "a tick count", 1, Limits::MaxTicks) : 1};
	}

	FWaitStep FScenarioParser::ReadWaitStep(const FNode* const Value, const std::string& Context)
	{
		// Value is not tested for null, because the row's form is Value and ReadStep has refused a
		// bare wait. Zero seconds is accepted.
		return FWaitStep{ReadNumber(*Value, Context, "seconds", 0.0, Limits::MaxWaitSeconds)};
	}

	FAddStep FScenarioParser::ReadAddStep(const FNode* const Value, const std::string& Context)
	{
		return FAddStep{ResolveScreen(*Value, Context)};
	}

	FRemoveStep FScenarioParser::ReadRemoveStep(const FNode* const Value, const std::string& Context)
	{
		return FRemoveStep{ResolveScreen(*Value, Context)};
	}

	FHideStep FScenarioParser::ReadHideStep(const FNode* const Value, const std::string& Context)
	{
		return FHideStep{ResolveScreen(*Value, Context)};
	}

	// The widget is optional: `destroy: {screen: S}` leaves the Widget field at its default. The
	// screen is resolved first because the widget is looked up within it, whatever the order of
	// the keys in the map.
	FDestroyStep FScenarioParser::ReadDestroyStep(const FNode* const Value, const std::string& Context)
	{
		ExpectMap(*Value, Context, {"screen", "widget"});
		FDestroyStep Destroy;
		Destroy.Screen = ResolveScreen(RequireValue(*Value, "screen", Context), Context);
		if (const FNode* const Widget = FindValue(*Value, "widget"))
		{
			// Takes the name from the widget's definition and not from the text of the step, so
			// later lookups use the defined spelling.
			Destroy.Widget = ResolveWidget(Destroy.Screen, *Widget, Context).Name;
		}
		return Destroy;
	}

	// Accepts two forms. A plain list such as `select: [A, B]` leaves Screen at its default, while
	// the map form names the screen as well. Both end in the same loop over Items.
	FSelectStep FScenarioParser::ReadSelectStep(const FNode* const Value, const std::string& Context)
	{
		FSelectStep Select;
		const FNode* Items = Value;
		if (Value->IsMap())
		{
			ExpectMap(*Value, Context, {"screen", "items"});
			const FNode& Screen = RequireValue(*Value, "screen", Context);
			Select.Screen = ResolveScreen(Screen, Context);
			// A screen named here must have the catalog list, as a list view, for the selection to
			// go through. The line of the screen's id is passed along for the message.
			RequireWidget(Select.Screen, DemoContract::CatalogList, Engine::ListView, Screen.Line, Context);
			// Moves Items from the map to the list inside it, so the code below need not know
			// which form was written.
			Items = &RequireValue(*Value, "items", Context);
		}
		ExpectList(*Items, Context, "a list of object ids, or a map {screen: S, items: [ID...]}");
		for (const FNode& Item : Items->Items)
		{
			// Keeps the order of the file and removes no duplicates: an id written twice is stored
			// twice.
			Select.Items.push_back(ResolveObjectId(Item, Context));
		}
		return Select;
	}

	// Each lookup depends on the one before: the id gives the class, the class gives the property,
	// and the property decides how the value is read. Changing the order of these steps would
	// leave the later ones without their type.
	FSetStep FScenarioParser::ReadSetStep(const FNode* const Value, const std::string& Context)
	{
		ExpectMap(*Value, Context, {"object", "property", "value"});
		FSetStep Set;
		const FNode& Object = RequireValue(*Value, "object", Context);
		const std::string Id = ReadText(Object, Context, "an object or screen id");
		std::string Class;
		// The indexes are keyed by folded id and hold positions in the scenario's lists. Objects
		// are tried first, so an object wins if a screen has the same folded id.
		if (const auto Found = ObjectIndex.find(Fold(Id)); Found != ObjectIndex.end())
		{
			Set.Object = Scenario.Objects[Found->second].Id;
			Class = Scenario.Objects[Found->second].Class;
		}
		else if (const auto Screen = ScreenIndex.find(Fold(Id)); Screen != ScreenIndex.end())
		{
			Set.Object = Scenario.Screens[Screen->second].Id;
			// Records which list the id came from, since Object holds a plain id in both cases.
			Set.bScreen = true;
			Class = Scenario.Screens[Screen->second].Class;
		}
		else
		{
			// Lists the ids of objects and screens together, because either would have been
			// accepted here.
			std::vector<std::string_view> Ids;
			for (const FObjectDef& Def : Scenario.Objects)
			{
				Ids.push_back(Def.Id);
			}
			for (const FScreenDef& Def : Scenario.Screens)
			{
				Ids.push_back(Def.Id);
			}
			Fail(Object, Context, "no object or screen has the id " + Quote(Id) + DidYouMean(Id, Ids));
		}
		const FNode& PropertyNode = RequireValue(*Value, "property", Context);
		const std::string PropertyName = ReadText(PropertyNode, Context, "a property name");
		const FPropertyDef* const Property = FindProperty(Class, PropertyName);
		if (Property == nullptr)
		{
			std::vector<std::string_view> Names;
			// Gathers the properties that the class offers, so the suggestion fits the object that
			// was named.
			const std::vector<const FPropertyDef*> Properties = Scenario.GetProperties(Class);
			for (const FPropertyDef* const Candidate : Properties)
			{
				Names.push_back(Candidate->Name);
			}
			Fail(PropertyNode, Context, "class " + Quote(Class) + " of " + Quote(Set.Object) + " has no property " + Quote(PropertyName) + DidYouMean(PropertyName, Names));
		}
		Set.Property = Property->Name;
		// The definition found above goes along, because the same text can be valid for one
		// property and wrong for another.
		Set.Value = ReadValue(RequireValue(*Value, "value", Context), *Property, Context + ": property " + Quote(Property->Name));
		return Set;
	}

	// The object has to be a combo box, and the option is read against that object's own list of
	// options.
	FPickStep FScenarioParser::ReadPickStep(const FNode* const Value, const std::string& Context)
	{
		ExpectMap(*Value, Context, {"object", "option"});
		FPickStep Pick;
		const FNode& Object = RequireValue(*Value, "object", Context);
		Pick.Object = ResolveObjectId(Object, Context);
		// The pointer is used without a null test. That relies on ResolveObjectId having returned
		// the id of an object that the scenario holds.
		const FObjectDef* const ComboBox = Scenario.FindObject(Pick.Object);
		if (!IsChildOf(ComboBox->Class, Engine::ComboBoxString))
		{
			Fail(Object, Context, "object " + Quote(Pick.Object) + " is a " + ComboBox->Class + ", not a " + Engine::ComboBoxString);
		}
		// The object's id is added to the context, since the options that are valid differ from
		// one combo box to the next.
		Pick.Option = ReadSelected(RequireValue(*Value, "option", Context), ComboBox->Options, Context + ": object " + Quote(Pick.Object));
		return Pick;
	}

	// All three keys are required. The screen comes first, as it is the scope in which the
	// widget's name is resolved.
	FVisibilityStep FScenarioParser::ReadVisibilityStep(const FNode* const Value, const std::string& Context)
	{
		ExpectMap(*Value, Context, {"screen", "widget", "value"});
		FVisibilityStep Visibility;
		Visibility.Screen = ResolveScreen(RequireValue(*Value, "screen", Context), Context);
		Visibility.Widget = ResolveWidget(Visibility.Screen, RequireValue(*Value, "widget", Context), Context).Name;
		Visibility.Visibility = ReadVisibility(RequireValue(*Value, "value", Context), Context);
		return Visibility;
	}

	FUnloadStep FScenarioParser::ReadUnloadStep(const FNode* const Value, const std::string& Context)
	{
		return FUnloadStep{ResolveAssetPath(*Value, Context)};
	}

	FDeleteStep FScenarioParser::ReadDeleteStep(const FNode* const Value, const std::string& Context)
	{
		return FDeleteStep{ResolveAssetPath(*Value, Context)};
	}

	FPlayWorldStep FScenarioParser::ReadPlayWorldStep(const FNode* const Value, const std::string& Context)
	{
		// ReadChoice gives true for the first of its two words, so on is true and off is false.
		return FPlayWorldStep{ReadChoice(*Value, Context, "on", "off")};
	}

	FEditorStep FScenarioParser::ReadEditorStep(const FNode* const Value, const std::string& Context)
	{
		return FEditorStep{ReadChoice(*Value, Context, "on", "off")};
	}

	FClickStep FScenarioParser::ReadClickStep(const FNode* const Value, const std::string& Context)
	{
		// The index is checked only for its range as a number. How many tiles there are is not
		// known while the file is read.
		return FClickStep{ReadCount(*Value, Context, "a tile index"), false};
	}

	FClickStep FScenarioParser::ReadDoubleClickStep(const FNode* const Value, const std::string& Context)
	{
		// Makes the same step type as a single click. The flag alone tells the two apart.
		return FClickStep{ReadCount(*Value, Context, "a tile index"), true};
	}

	FExpectStep FScenarioParser::ReadExpectStep(const FNode* const Value, const std::string& Context)
	{
		return ReadExpectations(*Value, Context);
	}

	// Both sides are required and start at 1, so a layout without any area cannot be written.
	FLayoutStep FScenarioParser::ReadLayoutStep(const FNode* const Value, const std::string& Context)
	{
		ExpectMap(*Value, Context, {"width", "height"});
		FLayoutStep Layout;
		Layout.Width = ReadInt(RequireValue(*Value, "width", Context), Context, "a width", 1, Limits::MaxLayoutSize);
		Layout.Height = ReadInt(RequireValue(*Value, "height", Context), Context, "a height", 1, Limits::MaxLayoutSize);
		return Layout;
	}

	FSnapshotStep FScenarioParser::ReadSnapshotStep(const FNode* const Value, const std::string& Context)
	{
		FSnapshotStep Snapshot;
		Snapshot.File = ReadText(*Value, Context, "a file name");
		// The empty test has to come first, because front() on an empty string is undefined.
		if (Snapshot.File.empty() || Snapshot.File.front() == '/')
		{
			Fail(*Value, Context, "a snapshot file is a relative path, not " + Quote(Snapshot.File));
		}
		return Snapshot;
	}

	// ---------------------------------------------------------------------------------------------------------------
	// Expectations

	FTickerCheck FScenarioParser::ReadTickerCheck(const FNode& Value, const std::string& Context)
	{
		return FTickerCheck{ReadChoice(Value, Context, "on", "off")};
	}

	// The word none leaves Screen at its default, which stands for no screen. Any other value has
	// to name a screen that has the inspector's host widget.
	FAttachedCheck FScenarioParser::ReadAttachedCheck(const FNode& Value, const std::string& Context)
	{
		FAttachedCheck Attached;
		if (!IsWord(Value, "none"))
		{
			Attached.Screen = ResolveScreen(Value, Context);
			RequireWidget(Attached.Screen, DemoContract::InspectorHost, Engine::NativeWidgetHost, Value.Line, Context);
		}
		return Attached;
	}

	// Only the screen is required. Content and visibility are set when written and otherwise keep
	// their defaults, so one expectation can test either or both.
	FHostCheck FScenarioParser::ReadHostCheck(const FNode& Value, const std::string& Context)
	{
		ExpectMap(Value, Context, {"screen", "content", "visibility"});
		FHostCheck Host;
		const FNode& Screen = RequireValue(Value, "screen", Context);
		Host.Screen = ResolveScreen(Screen, Context);
		RequireWidget(Host.Screen, DemoContract::InspectorHost, Engine::NativeWidgetHost, Screen.Line, Context);
		if (const FNode* const Content = FindValue(Value, "content"))
		{
			// ReadChoice returns a bool, which is turned into the enum here; true belongs to the
			// first word, inspector.
			Host.Content = ReadChoice(*Content, Context, "inspector", "empty") ? EHostContent::Inspector : EHostContent::Empty;
		}
		if (const FNode* const Visibility = FindValue(Value, "visibility"))
		{
			Host.Visibility = ReadVisibility(*Visibility, Context);
		}
		return Host;
	}

	FSwitcherCheck FScenarioParser::ReadSwitcherCheck(const FNode& Value, const std::string& Context)
	{
		ExpectMap(Value, Context, {"screen", "active"});
		FSwitcherCheck Switcher;
		const FNode& Screen = RequireValue(Value, "screen", Context);
		Switcher.Screen = ResolveScreen(Screen, Context);
		// Besides checking that the screen has the switcher, this returns its definition, whose
		// children set the limit for the index below.
		const FWidgetDef& Widget = RequireWidget(Switcher.Screen, DemoContract::InspectorSwitcher, Engine::WidgetSwitcher, Screen.Line, Context);
		// An index the switcher can never show is refused while reading instead of failing later
		// as an expectation. With 3 children, 0 to 2 are accepted; with none, only 0.
		Switcher.Active = ReadInt(RequireValue(Value, "active", Context), Context, "the active child", 0, LastChild(Widget));
		return Switcher;
	}

	// Unlike the host and switcher expectations, this one takes any widget of the screen by name.
	// Visibility and active are both optional.
	FWidgetCheck FScenarioParser::ReadWidgetCheck(const FNode& Value, const std::string& Context)
	{
		ExpectMap(Value, Context, {"screen", "widget", "visibility", "active"});
		FWidgetCheck Check;
		Check.Screen = ResolveScreen(RequireValue(Value, "screen", Context), Context);
		const FWidgetDef& Widget = ResolveWidget(Check.Screen, RequireValue(Value, "widget", Context), Context);
		Check.Widget = Widget.Name;
		if (const FNode* const Visibility = FindValue(Value, "visibility"))
		{
			Check.Visibility = ReadVisibility(*Visibility, Context);
		}
		// Looks up the whole entry and not just its value, because the fault below is reported at
		// the key.
		if (const FEntry* const Active = Value.Find("active"))
		{
			// Tested before the number is read: for another kind of widget, the key itself is
			// wrong whatever its value.
			if (!IsChildOf(Widget.Class, Engine::WidgetSwitcher))
			{
				FailAtKey(*Active, Context, "'active' is only for widget switchers, and " + Quote(Widget.Name) + " is a " + Widget.Class);
			}
			Check.Active = ReadInt(Active->Value, Context, "the active child", 0, LastChild(Widget));
		}
		return Check;
	}

	FNoticeCheck FScenarioParser::ReadNoticeCheck(const FNode& Value, const std::string& Context)
	{
		// The first word gives true, so the check holds whether the notice is expected to be
		// shown.
		return FNoticeCheck{ReadChoice(Value, Context, "shown", "collapsed")};
	}

	FHintCheck FScenarioParser::ReadHintCheck(const FNode& Value, const std::string& Context)
	{
		return FHintCheck{ReadChoice(Value, Context, "shown", "collapsed")};
	}

	FEmptyTextCheck FScenarioParser::ReadEmptyTextCheck(const FNode& Value, const std::string& Context)
	{
		return FEmptyTextCheck{ReadText(Value, Context)};
	}

	FTilesCheck FScenarioParser::ReadTilesCheck(const FNode& Value, const std::string& Context)
	{
		ExpectList(Value, Context, "a list of asset names");
		FTilesCheck Tiles;
		// The names keep their order and their duplicates, so the check holds the list just as it
		// is written.
		for (const FNode& Item : Value.Items)
		{
			Tiles.Names.push_back(ResolveObjectName(Item, Context));
		}
		return Tiles;
	}

	FSelectedTileCheck FScenarioParser::ReadSelectedTileCheck(const FNode& Value, const std::string& Context)
	{
		return FSelectedTileCheck{ReadTileOrNone(Value, Context)};
	}

	// Zero is a valid count, so a scenario can expect that there are no rows.
	FRowsCheck FScenarioParser::ReadRowsCheck(const FNode& Value, const std::string& Context)
	{
		return FRowsCheck{ReadCount(Value, Context, "a row count")};
	}

	// Both keys are required. The tile index starts at 0 and is not compared with the number of
	// tiles here.
	FTooltipCheck FScenarioParser::ReadTooltipCheck(const FNode& Value, const std::string& Context)
	{
		ExpectMap(Value, Context, {"tile", "text"});
		FTooltipCheck Tooltip;
		Tooltip.Tile = ReadCount(RequireValue(Value, "tile", Context), Context, "a tile index");
		Tooltip.Text = ReadText(RequireValue(Value, "text", Context), Context);
		return Tooltip;
	}

	// Short names and full maps can be mixed in one list, as ReadOpenedRequest decides the form
	// item by item.
	FOpenedCheck FScenarioParser::ReadOpenedCheck(const FNode& Value, const std::string& Context)
	{
		ExpectList(Value, Context, "a list of asset names or requests");
		FOpenedCheck Opened;
		for (const FNode& Item : Value.Items)
		{
			Opened.Requests.push_back(ReadOpenedRequest(Item, Context));
		}
		return Opened;
	}

	// A plain name is short for a request where only the asset matters: `[A]` sets just Asset and
	// Line. In the map form, the other four keys are optional and fields that are not written keep
	// their defaults.
	FOpenedRequest FScenarioParser::ReadOpenedRequest(const FNode& Node, const std::string& Context)
	{
		FOpenedRequest Request;
		// Each request keeps its own line, since the items of one list may be spread over several
		// lines.
		Request.Line = Node.Line;
		if (!Node.IsMap())
		{
			Request.Asset = ResolveObjectName(Node, Context);
			return Request;
		}
		ExpectMap(Node, Context, {"asset", "mode", "host", "progress", "method"});
		Request.Asset = ResolveObjectName(RequireValue(Node, "asset", Context), Context);
		if (const FNode* const Mode = FindValue(Node, "mode"))
		{
			Request.Mode = ReadChoice(*Mode, Context, "Standalone", "WorldCentric") ? EToolkitMode::Standalone : EToolkitMode::WorldCentric;
		}
		if (const FNode* const Host = FindValue(Node, "host"))
		{
			// The key accepts this single word. Writing it sets Host, while leaving the key out
			// leaves Host alone, and this is how the two cases differ.
			if (!IsWord(*Host, "none"))
			{
				Fail(*Host, Context, "expected none (the requests name no toolkit host), found " + Describe(*Host));
			}
			Request.Host = "none";
		}
		if (const FNode* const Progress = FindValue(Node, "progress"))
		{
			Request.bProgress = ReadBool(*Progress, Context, "progress");
		}
		if (const FNode* const Method = FindValue(Node, "method"))
		{
			// The words map to the enum by position, so swapping them in the call would also swap
			// the meaning.
			Request.Method = ReadChoice(*Method, Context, "Edit", "View") ? EOpenedMethod::Edit : EOpenedMethod::View;
		}
		return Request;
	}

	FLoadsCheck FScenarioParser::ReadLoadsCheck(const FNode& Value, const std::string& Context)
	{
		return FLoadsCheck{ReadCount(Value, Context, "a load count")};
	}

	FListRefreshesCheck FScenarioParser::ReadListRefreshesCheck(const FNode& Value, const std::string& Context)
	{
		return FListRefreshesCheck{ReadCount(Value, Context, "a refresh count")};
	}

	FLivePanelsCheck FScenarioParser::ReadLivePanelsCheck(const FNode& Value, const std::string& Context)
	{
		return FLivePanelsCheck{ReadCount(Value, Context, "a panel count")};
	}

	FLiveThumbnailsCheck FScenarioParser::ReadLiveThumbnailsCheck(const FNode& Value, const std::string& Context)
	{
		return FLiveThumbnailsCheck{ReadCount(Value, Context, "a thumbnail count")};
	}

	FTilesPerRowCheck FScenarioParser::ReadTilesPerRowCheck(const FNode& Value, const std::string& Context)
	{
		// Starts at 1 where ReadCount would allow 0, because a row of tiles holds at least one.
		return FTilesPerRowCheck{ReadInt(Value, Context, "a tile count", 1, INT32_MAX)};
	}

	FHintCentredCheck FScenarioParser::ReadHintCentredCheck(const FNode& Value, const std::string& Context)
	{
		// The check type carries no value, so false could not be stored and is refused along with
		// everything else.
		if (!IsWord(Value, "true"))
		{
			Fail(Value, Context, "expected true, found " + Describe(Value));
		}
		return FHintCentredCheck{};
	}

	FNoticeRoomCheck FScenarioParser::ReadNoticeRoomCheck(const FNode& Value, const std::string& Context)
	{
		return FNoticeRoomCheck{ReadBool(Value, Context, "notice_room")};
	}

	// Pairs a tile with a yes or no, so a scenario can also expect that a name is not cut.
	FNameCutCheck FScenarioParser::ReadNameCutCheck(const FNode& Value, const std::string& Context)
	{
		ExpectMap(Value, Context, {"tile", "value"});
		FNameCutCheck NameCut;
		NameCut.Tile = ReadCount(RequireValue(Value, "tile", Context), Context, "a tile index");
		NameCut.bCut = ReadBool(RequireValue(Value, "value", Context), Context, "value");
		return NameCut;
	}

	FHitCheck FScenarioParser::ReadHitCheck(const FNode& Value, const std::string& Context)
	{
		ExpectMap(Value, Context, {"x", "y", "tile"});
		FHitCheck Hit;
		// Limits both coordinates to the largest layout size in either direction. Negative values
		// are allowed, so a scenario can also ask about a point outside the panel.
		const double Size = static_cast<double>(Limits::MaxLayoutSize);
		Hit.X = ReadNumber(RequireValue(Value, "x", Context), Context, "x", -Size, Size);
		Hit.Y = ReadNumber(RequireValue(Value, "y", Context), Context, "y", -Size, Size);
		// The key is required even when nothing should be hit: that has to be written as `tile:
		// none`, which leaves the optional empty.
		Hit.Tile = ReadTileOrNone(RequireValue(Value, "tile", Context), Context);
		return Hit;
	}
}
