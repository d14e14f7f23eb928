// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/PanelModel.h"
#include "PlayKit/ResolutionModel.h"

#include "Blueprint/UserWidget.h"
#include "Components/NativeWidgetHost.h"
#include "Components/WidgetSwitcher.h"
#include "Containers/Ticker.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "Templates/Casts.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"
#include "StandIn/Ticker.h"

#include <algorithm>
#include <sstream>
#include <type_traits>

// The history of the states the checks read: after every step and every advance of the ticker the player reads
// them as the checks do, and keeps for each that changed the step, how in the demo's words, and the model's rules.
// An account of a state starts from the state as read now, so that it cannot contradict the value a check finds.

namespace PlayKit::Player
{
	namespace
	{
		// Which must name a real state. EHeldState::Count stands for "none" in FHeldKey, so
		// DescribeHistory rules it out before it calls this.
		std::optional<FChange>& Held(FSessionState& State, const EHeldState Which)
		{
			return State.History[static_cast<size_t>(Which)];
		}

		const std::optional<FChange>& Held(const FSessionState& State, const EHeldState Which)
		{
			return State.History[static_cast<size_t>(Which)];
		}

		// Stamps the change with the line and text of the step being played, so RunStep has to set
		// CurrentLine and CurrentStep before anything is noted. What an advance changes is
		// therefore told under the step that advanced.
		FChange MakeChange(const FSessionState& State, const std::string& How, const std::vector<EDemoRule>& Rules)
		{
			return FChange{State.CurrentLine, State.CurrentStep, How, Rules};
		}

		/** The user widget whose host shows the panel, or null. */
		UUserWidget* FindPanelScreen(const TSharedPtr<SWidget>& Panel)
		{
			for (const StandIn::FHostContent& Host : FPanelView::FindShownPanels())
			{
				// The validity test keeps a null panel from matching a host whose content is null.
				if (Panel.IsValid() && Host.Content == Panel)
				{
					return Host.Host->GetTypedOuter<UUserWidget>();
				}
			}
			return nullptr;
		}

		/** The slot, option and character the panel's screen gives now; not read without a panel on a live screen. */
		FItemSeen ReadItem(const TSharedPtr<SWidget>& Panel)
		{
			FItemSeen Item;
			UUserWidget* Screen = FindPanelScreen(Panel);
			if (Screen == nullptr)
			{
				// An item that was not read is no change: NoteStepHistory compares two items only
				// when both have bRead set.
				return Item;
			}
			const FResolution Resolution = ResolveScreenItem(Screen);
			if (!Resolution.bScreenAlive)
			{
				return Item;
			}
			return FItemSeen{true, Resolution.Slot, Resolution.Option, Resolution.Character};
		}

		/** The states as the checks read them (the item only when bReadItem; else it stays as Last). */
		FObservedState Observe(const FSessionState& State, const bool bReadItem, const FItemSeen& Last)
		{
			// This is the one snapshot both note methods compare. It reads everything afresh and
			// changes nothing in State; the caller decides when the result replaces
			// State.Observed.
			FObservedState Seen;
			Seen.bPlaying = State.IsPlaying();
			Seen.bSimulating = State.IsSimulating();
			Seen.bTickerOn = State.IsTickerOn();
			Seen.Attached = State.DescribeAttached();
			// The panel the checks will read: the one a host shows last, else the one kept while it lives.
			const TArray<StandIn::FHostContent> Shown = FPanelView::FindShownPanels();
			const TSharedPtr<SWidget> Panel = Shown.Num() > 0 ? Shown.Last().Content : State.Panel.Pin();
			Seen.Panel = Panel;
			if (Panel.IsValid())
			{
				const FPanelView View(Panel.ToSharedRef());
				// When the view is not valid, bPanel and the panel's values keep their defaults
				// although Seen.Panel is set, so the code that follows tests bPanel before it
				// trusts them.
				if (View.IsValid())
				{
					Seen.bPanel = true;
					Seen.Tiles = View.GetTileNames();
					Seen.bHint = View.IsHintShown();
					Seen.EmptyText = View.GetEmptyText();
					Seen.bNotice = View.IsNoticeShown();
					Seen.Selection = View.GetSelectedTiles();
					Seen.ListRefreshes = View.GetListRefreshCount();
				}
			}
			for (const auto& [Id, Instance] : State.ScreenInstances)
			{
				Seen.Screens.push_back(Id);
				// A screen without the switcher, or with another kind of widget under that name,
				// gets no entry. DescribeHeld tells such a screen as "none", and no change is
				// noted for it.
				if (const UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(Instance.FindWidget(FName(DemoContract::InspectorSwitcher))))
				{
					Seen.Switchers[Id] = Switcher->GetActiveWidgetIndex();
				}
			}
			for (const StandIn::FOpenEditorRequest& Request : StandIn::GetOpenEditorRequests())
			{
				Seen.Opened.push_back(ToStd(Request.AssetName));
			}
			Seen.LivePanels = StandIn::GetLiveWidgetCount(FPanelView::GetPanelType());
			Seen.LiveThumbnails = StandIn::GetLiveThumbnailCount();
			Seen.Item = bReadItem ? ReadItem(Panel) : Last;
			return Seen;
		}

		/** What a new panel remembers of its last rebuild: nothing. */
		FItemSeen MakeNewPanelItem()
		{
			// Doubles as a marker: DescribeRebuildCause takes a RebuiltFor equal to this as a
			// panel that has not been rebuilt yet.
			return FItemSeen{true, "", "", ""};
		}

		std::string DescribeItem(const FItemSeen& Item)
		{
			return "slot " + QuoteText(Item.Slot) + ", option " + QuoteText(Item.Option);
		}

		// The character is left out on purpose, because DescribeRebuildCause tells its change as a
		// cause of its own.
		bool SameItem(const FItemSeen& Item, const FItemSeen& Other)
		{
			return SameText(Item.Slot, Other.Slot) && SameText(Item.Option, Other.Option);
		}

		/** What made the tiles rebuild: the steps that changed the item or the character since the last rebuild, or what changed. */
		std::string DescribeRebuildCause(const FSessionState& State, const FItemSeen& Item)
		{
			const FItemSeen& Before = State.RebuiltFor;
			const bool bFresh = Before == MakeNewPanelItem();
			std::string Cause;
			const auto Add = [&State, &Cause, bFresh](const EHeldState Which, const std::string& Changed)
			{
				const std::optional<FChange>& Step = Held(State, Which);
				const bool bStep = Step.has_value() && Step->Line > State.RebuiltAt;
				// A new panel's first poll rebuilds for whatever it finds: only a step since it was made is a cause.
				if (bStep || !bFresh)
				{
					// Step->How is a phrase such as "the item from ... to ...", which completes
					// "changed". Without such a step, the bare difference is told instead.
					Cause += (Cause.empty() ? "" : " and ") + (bStep ? DescribeStepAt(Step->Line, Step->Step) + " changed " + Step->How : Changed);
				}
			};
			if (!SameItem(Before, Item))
			{
				Add(EHeldState::Item, "the item became " + DescribeItem(Item));
			}
			if (!SameText(Before.Character, Item.Character))
			{
				Add(EHeldState::Character, "the character became " + QuoteText(Item.Character));
			}
			return Cause;
		}

		// Gives " (A, B)" for two rules, with the leading space included. EDemoRule::Count means
		// "no rule" and is skipped, as it would be no valid row of the rules; a list holding only
		// that gives an empty text.
		std::string DescribeRules(const std::vector<EDemoRule>& Rules)
		{
			std::string Names;
			for (const EDemoRule Rule : Rules)
			{
				if (Rule != EDemoRule::Count)
				{
					Names += (Names.empty() ? "" : ", ") + std::string(GetDemoRules()[static_cast<size_t>(Rule)].Name);
				}
			}
			return Names.empty() ? std::string() : " (" + Names + ")";
		}

		std::string DescribeChange(const FChange& Change)
		{
			return DescribeStepAt(Change.Line, Change.Step) + (Change.How.empty() ? "" : ": " + Change.How) + DescribeRules(Change.Rules);
		}

		/** The ticker's period as a scenario writes seconds. */
		std::string DescribeTickPeriod()
		{
			std::ostringstream Text;
			Text << TickPeriod;
			return Text.str();
		}

		/** What a state a check reads is kept under, and whether the steps that came since bear on it as the panel's follow its item. */
		struct FHeldKey
		{
			EHeldState Held = EHeldState::Count;
			/** For a switcher: its screen. */
			std::string Switcher;
			bool bFollowsItem = false;
		};

		// Chosen by the type of the check at compile time. A key with Count and no switcher means
		// that the check has no history.
		FHeldKey GetHeldKey(const FCheck& Check)
		{
			return std::visit([](const auto& Typed) -> FHeldKey
				{
					using TCheck = std::decay_t<decltype(Typed)>;
					if constexpr (std::is_same_v<TCheck, FTickerCheck>)
					{
						return {EHeldState::Session, "", false};
					}
					else if constexpr (std::is_same_v<TCheck, FAttachedCheck> || std::is_same_v<TCheck, FHostCheck>)
					{
						return {EHeldState::Attached, "", false};
					}
					else if constexpr (std::is_same_v<TCheck, FSwitcherCheck>)
					{
						// Switchers are kept per screen in SwitcherHistory, not in the fixed list
						// of states, so the screen's name is the key and Held stays Count.
						return {EHeldState::Count, Typed.Screen, false};
					}
					else if constexpr (std::is_same_v<TCheck, FNoticeCheck>)
					{
						return {EHeldState::Notice, "", true};
					}
					else if constexpr (std::is_same_v<TCheck, FTilesCheck> || std::is_same_v<TCheck, FRowsCheck> || std::is_same_v<TCheck, FTooltipCheck>)
					{
						// Rows and tooltips have no state of their own; they share the account of
						// the tiles they belong to.
						return {EHeldState::Tiles, "", true};
					}
					else if constexpr (std::is_same_v<TCheck, FHintCheck>)
					{
						return {EHeldState::Hint, "", true};
					}
					else if constexpr (std::is_same_v<TCheck, FEmptyTextCheck>)
					{
						return {EHeldState::EmptyText, "", true};
					}
					else if constexpr (std::is_same_v<TCheck, FSelectedTileCheck>)
					{
						return {EHeldState::Selection, "", true};
					}
					else if constexpr (std::is_same_v<TCheck, FOpenedCheck>)
					{
						return {EHeldState::Opened, "", false};
					}
					else if constexpr (std::is_same_v<TCheck, FLivePanelsCheck>)
					{
						return {EHeldState::LivePanels, "", false};
					}
					else if constexpr (std::is_same_v<TCheck, FLiveThumbnailsCheck>)
					{
						return {EHeldState::LiveThumbnails, "", true};
					}
					else
					{
						// The counters of loads and refreshes have their own accounts; a widget and the layout have none. A new
						// kind of expectation must be placed above or here: the build refuses one that is in neither.
						static_assert(std::is_same_v<TCheck, FWidgetCheck> || std::is_same_v<TCheck, FLoadsCheck> || std::is_same_v<TCheck, FListRefreshesCheck> || std::is_same_v<TCheck, FTilesPerRowCheck> || std::is_same_v<TCheck, FHintCentredCheck> || std::is_same_v<TCheck, FNoticeRoomCheck> || std::is_same_v<TCheck, FNameCutCheck> || std::is_same_v<TCheck, FHitCheck>,
							"every kind of expectation either has a history or is listed as having none");
						return {};
					}
				},
				Check);
		}

		/** A state as read after the last step, in the words of its check. */
		std::string DescribeHeld(const FObservedState& Seen, const FHeldKey& Key)
		{
			// Tested before the switch, since a switcher's key has Held at Count and would fall
			// through to the empty default.
			if (!Key.Switcher.empty())
			{
				const auto Found = Seen.Switchers.find(Key.Switcher);
				return "switcher of " + Key.Switcher + (Found != Seen.Switchers.end() ? " child " + std::to_string(Found->second) : std::string(" none"));
			}
			switch (Key.Held)
			{
			case EHeldState::Session:
				// Simulating is looked at only while playing, so without a session the text is "no
				// play session" whatever bSimulating says.
				return "ticker " + std::string(Words::OnOff.Of(Seen.bTickerOn)) + " (" + (!Seen.bPlaying ? "no play session" : Seen.bSimulating ? "simulating"
																																				: "playing")
					+ ")";
			case EHeldState::Attached:
				return "attached " + Seen.Attached;
			case EHeldState::Notice:
				return "notice " + std::string(Words::Shown.Of(Seen.bNotice));
			case EHeldState::Tiles:
				return "tiles " + JoinNames(Seen.Tiles);
			case EHeldState::Hint:
				return "hint " + std::string(Words::Shown.Of(Seen.bHint));
			case EHeldState::EmptyText:
				return "empty text " + QuoteText(Seen.EmptyText);
			case EHeldState::Selection:
				return "selected tile " + DescribeSelection(Seen.Selection);
			case EHeldState::Opened:
				return "opened " + JoinNames(Seen.Opened);
			case EHeldState::LivePanels:
				return "live panels " + std::to_string(Seen.LivePanels);
			case EHeldState::LiveThumbnails:
				return "live thumbnails " + std::to_string(Seen.LiveThumbnails);
			default:
				return std::string();
			}
		}

		/** The most steps told after the one that changed the state. */
		const size_t MostStepsSince = 4;
	}

	// True when the check being run now is already listed in one of the grouped failures.
	bool FSessionState::IsGroupedFailure() const
	{
		return std::any_of(GroupedFailures.begin(), GroupedFailures.end(), [this](const FGroupedFailure& Group)
			{
				return std::find(Group.Checks.begin(), Group.Checks.end(), CurrentCheck) != Group.Checks.end();
			});
	}

	// Has to run before the ticker is advanced, since whether a tick is due depends on the time
	// not having moved yet. It leaves its finding in bTickRuns and IdleBefore, of which
	// NoteAdvanceHistory makes the idle account once the advance is over.
	void FSessionState::BeginAdvanceHistory(const float Seconds)
	{
		IdleBefore.reset();
		bTickRuns = false;
		if (!ModuleHost.IsLoaded() || !IsTickerOn())
		{
			const std::string Why = !ModuleHost.IsLoaded() ? "the module is not loaded" : "the module has no ticker (it registers one when play starts)";
			IdleBefore = MakeChange(*this, Why + ": nothing ticks, the panel keeps what it shows", {});
			return;
		}
		// Only whether the module's tick runs is decided here; what it does is read from what the advance changes.
		FTickFacts Facts;
		Facts.bDue = StandIn::FTickerAccess::NumDue(FTSTicker::GetCoreTicker(), Seconds) > 0;
		Facts.bEditor = GEditor != nullptr;
		Facts.bPlayWorld = GEditor != nullptr && GEditor->PlayWorld != nullptr;
		// The host and the list are taken as alive without being read, so the decision rests on
		// the ticker, the editor and the play world.
		Facts.bHostAlive = true;
		Facts.bListAlive = true;
		const TDecision<ETickAction> Tick = TickRules.Decide(Facts);
		if (Tick.Value != ETickAction::Nothing)
		{
			bTickRuns = true;
			return;
		}
		// A tick that was not due gets its own wording with the period in it; the other idle cases
		// are told by the rule that decided them.
		const std::string How = Tick.Rule == EDemoRule::TickerNotDue
			? "the advance did not reach the module's ticker, which is due " + DescribeTickPeriod() + " s after its last call or its registration (a `tick` advances by "
				+ DescribeTickPeriod() + " s): its tick did not run, the panel keeps what it shows"
			: TickRules.Tell(Tick, Facts);
		IdleBefore = MakeChange(*this, How, {Tick.Rule});
	}

	// Compares the state after the advance with Observed and works out from the differences what
	// the tick must have done. The cases run from attaching, through a new panel or a rebuild, to
	// the notice, the switchers and the live counts, because the later accounts reuse the How and
	// Rules of the earlier ones.
	void FSessionState::NoteAdvanceHistory()
	{
		const FObservedState Before = Observed;
		FObservedState Now = Observe(*this, false, Before.Item);
		// A tick that ran clears the account of an earlier idle one, so this entry lasts only as
		// long as the latest advance did nothing.
		Held(*this, EHeldState::IdleAdvance) = bTickRuns ? std::nullopt : IdleBefore;

		// What the module's tick did: attach, detach or rebuild; the counters it moved are told by the same.
		std::string How;
		std::vector<EDemoRule> Rules;
		const std::string None(Words::None);
		// From none to A is an attach and from A to none a detach. From A to B is both within one
		// tick, so it names the rule for the lost host as well as the one for the new screen.
		if (Now.Attached != Before.Attached)
		{
			if (Before.Attached == None)
			{
				Rules = {EDemoRule::FirstQualifyingScreen};
				How = "the module's tick attached the panel to " + Now.Attached + ", the first screen that qualifies";
			}
			else if (Now.Attached == None)
			{
				Rules = {EDemoRule::HostOrListGone, EDemoRule::NoQualifyingScreen};
				How = "the host or the list of " + Before.Attached + " was gone: the module's tick detached the panel, and no screen qualifies";
			}
			else
			{
				Rules = {EDemoRule::HostOrListGone, EDemoRule::FirstQualifyingScreen};
				How = "the host or the list of " + Before.Attached + " was gone: the module's tick detached the panel and attached it to " + Now.Attached
					+ ", the first screen that qualifies";
			}
			Held(*this, EHeldState::Attached) = MakeChange(*this, How, Rules);
		}
		// The panels are compared by identity. If the earlier one has died, its weak pointer pins
		// to null, so whatever valid panel is there now counts as new.
		const bool bNewPanel = Now.bPanel && Now.Panel.Pin() != Before.Panel.Pin();
		if (bNewPanel)
		{
			const FNewPanelFacts Facts{Now.Attached};
			const TDecision<FPanelMemory> Shown = NewPanelRules.Decide(Facts);
			const FChange Made = MakeChange(*this, NewPanelRules.Tell(Shown, Facts), {Shown.Rule});
			// All five get the account even where the value is the same as before, since what they
			// show now belongs to another panel.
			for (const EHeldState Which : {EHeldState::Tiles, EHeldState::Hint, EHeldState::EmptyText, EHeldState::Notice, EHeldState::Selection})
			{
				Held(*this, Which) = Made;
			}
			// Starts the memory afresh, so that the first rebuild of this panel is blamed only on
			// steps that come after this line.
			RebuiltFor = MakeNewPanelItem();
			RebuiltAt = CurrentLine;
			// What the panel follows is read from now on, so that the steps that change it are known.
			Now.Item = ReadItem(Now.Panel.Pin());
			// When the advance also attached the panel, that account is kept for the live counts
			// below; otherwise the new panel's own account serves.
			if (How.empty())
			{
				How = Made.How;
				Rules = Made.Rules;
			}
		}
		else if (Now.bPanel && Now.ListRefreshes > Before.ListRefreshes)
		{
			Now.Item = ReadItem(Now.Panel.Pin());
			const std::string Cause = DescribeRebuildCause(*this, Now.Item);
			const std::string Rebuilt = Cause.empty() ? "its poll rebuilt the tiles" : Cause + ", so the tick rebuilt the tiles";
			How = Rebuilt + " for " + DescribeItem(Now.Item) + ", character " + QuoteText(Now.Item.Character);
			Rules = {EDemoRule::PollRebuilds};
			for (const EHeldState Which : {EHeldState::Tiles, EHeldState::Hint, EHeldState::EmptyText})
			{
				Held(*this, Which) = MakeChange(*this, How, Rules);
			}
			// Decided on the selection from before the rebuild, since afterwards a cleared one can
			// no longer be seen. If the rule clears nothing, the selection keeps its older
			// account.
			const FRebuildFacts Facts{Before.Selection};
			const TDecision<bool> Cleared = RebuildSelectionRules.Decide(Facts);
			if (Cleared.Value)
			{
				// These tallies are kept apart from the model's own counts; Finish and
				// GetModelRuleCounts add the two together.
				++HistoryRuleCounts.Counts[static_cast<int32>(Cleared.Rule)];
				Held(*this, EHeldState::Selection) = MakeChange(*this, Rebuilt + ", " + RebuildSelectionRules.Tell(Cleared, Facts), {EDemoRule::PollRebuilds, Cleared.Rule});
			}
			// Moved on only after DescribeRebuildCause has used the old values; earlier, the
			// comparison would find no difference.
			RebuiltFor = Now.Item;
			RebuiltAt = CurrentLine;
		}
		// A new panel is left out because its notice already got an account above.
		if (Now.bPanel && !bNewPanel && Now.bNotice != Before.bNotice)
		{
			if (UUserWidget* Screen = FindPanelScreen(Now.Panel.Pin()))
			{
				const FScreenFacts Facts = ReadScreenFacts(Screen);
				const TDecision<bool> Notice = NoticeRules.Decide(Facts);
				Held(*this, EHeldState::Notice) = MakeChange(*this, "the module's poll: " + NoticeRules.Tell(Notice, Facts), {Notice.Rule});
			}
		}
		for (const auto& [Screen, Child] : Now.Switchers)
		{
			const auto Was = Before.Switchers.find(Screen);
			// A switcher seen for the first time has no earlier child to compare with, so it is
			// not a change.
			if (Was != Before.Switchers.end() && Was->second != Child)
			{
				const std::string While = Now.Attached == Screen ? "while the panel is attached" : "now that the panel is not attached";
				SwitcherHistory[Screen] = MakeChange(*this, "the switcher shows child " + std::to_string(Child) + " " + While, {EDemoRule::SwitcherShowsHost});
			}
		}
		// How may be empty here if nothing above applied; DescribeChange then names the step
		// alone.
		if (Now.LivePanels != Before.LivePanels)
		{
			Held(*this, EHeldState::LivePanels) = MakeChange(*this, How, Rules);
		}
		if (Now.LiveThumbnails != Before.LiveThumbnails)
		{
			Held(*this, EHeldState::LiveThumbnails) = MakeChange(*this, How, Rules);
		}
		// The new state becomes the baseline for the next note. It is stored last, because all
		// comparisons above need the old one.
		Observed = Now;
	}

	// Accounts for what a step changed by itself, without a tick. It first words what the step
	// did, records the session, the screens, the assets and the item, and then puts that wording
	// on every watched value that differs from Observed. It relies on bWasPlaying and bWasLoaded
	// having been read before the action ran.
	void FSessionState::NoteStepHistory(const FStep& Step, const bool bWasPlaying, const bool bWasLoaded)
	{
		// Advances have their account from NoteAdvanceHistory, and a step that only reads changes
		// nothing. Observed is left as it is in both cases.
		if (IsAdvance(Step) || OnlyReads(Step))
		{
			return;
		}
		const FObservedState Before = Observed;
		const FObservedState Now = Observe(*this, true, Before.Item);

		// What the step did, for every state it changed: the session's events are the model's rules.
		std::string How;
		std::vector<EDemoRule> Rules;
		std::optional<ESessionEvent> Event;
		if (const FStartStep* Start = std::get_if<FStartStep>(&Step.Action))
		{
			const FStartFacts Facts{bWasPlaying, Start->bSimulate};
			const TDecision<bool> Kept = StartRules.Decide(Facts);
			// A start that the rules say leaves the running session as it was is told by that rule
			// and raises no event; otherwise it counts as the start of a simulation or of play.
			if (Kept.Value)
			{
				++HistoryRuleCounts.Counts[static_cast<int32>(Kept.Rule)];
				How = StartRules.Tell(Kept, Facts);
				Rules = {Kept.Rule};
			}
			else
			{
				Event = Start->bSimulate ? ESessionEvent::StartSimulation : ESessionEvent::StartPlay;
			}
		}
		else if (std::holds_alternative<FEndStep>(Step.Action) && bWasPlaying)
		{
			Event = ESessionEvent::End;
		}
		else if (std::holds_alternative<FShutdownStep>(Step.Action) && bWasLoaded)
		{
			Event = ESessionEvent::Shutdown;
		}
		else if (std::holds_alternative<FLoadStep>(Step.Action) && !bWasLoaded && ModuleHost.IsLoaded())
		{
			Event = ESessionEvent::Load;
		}
		if (Event.has_value())
		{
			// Takes the ticker and module as they were before the step, since the rules decide
			// what the event does to them. An event that no rule covers leaves How empty, and the
			// session then keeps its older account.
			const TDecision<bool> Ticker = SessionEventRules.Decide({*Event, bWasLoaded, Before.bTickerOn});
			How = Ticker.Rule != EDemoRule::Count ? std::string(DescribeRule(Ticker.Rule)) : std::string();
			Rules = {Ticker.Rule};
		}
		if (!How.empty())
		{
			Held(*this, EHeldState::Session) = MakeChange(*this, How, Rules);
		}

		// The screens' instances: made, hidden, destroyed.
		for (const std::string& Screen : Before.Screens)
		{
			if (std::find(Now.Screens.begin(), Now.Screens.end(), Screen) == Now.Screens.end())
			{
				const FChange Gone = MakeChange(*this, std::holds_alternative<FEndStep>(Step.Action) ? "destroyed it with the play world" : "destroyed it", {});
				ScreenHistory[Screen] = Gone;
				// ScreenHistory holds the latest event of whatever kind, while ScreensGone holds
				// an entry only until the screen gets an instance again.
				ScreensGone[Screen] = Gone;
			}
		}
		for (const std::string& Screen : Now.Screens)
		{
			if (std::find(Before.Screens.begin(), Before.Screens.end(), Screen) == Before.Screens.end())
			{
				ScreenHistory[Screen] = MakeChange(*this, "made its instance", {});
				ScreensGone.erase(Screen);
			}
		}
		const auto Instance = [this](const std::string& Screen) -> UUserWidget*
		{
			const auto Found = ScreenInstances.find(Screen);
			return Found != ScreenInstances.end() ? Found->second.Get() : nullptr;
		};
		if (const FHideStep* Hide = std::get_if<FHideStep>(&Step.Action); Hide != nullptr && !bUnitFailed)
		{
			std::string Hidden = Hide->Screen + " left the viewport";
			std::vector<EDemoRule> Kept;
			if (UUserWidget* Screen = Instance(Hide->Screen))
			{
				const FScreenFacts Facts = ReadScreenFacts(Screen);
				const TDecision<bool> Stays = KeptPanelRules.Decide(Facts);
				// The rule alone is not enough: the panel is mentioned only if the host of the
				// hidden screen was showing it.
				if (Facts.bHostShowsPanel && Stays.Value)
				{
					++HistoryRuleCounts.Counts[static_cast<int32>(Stays.Rule)];
					Hidden += ", and the panel " + KeptPanelRules.Tell(Stays, Facts);
					Kept = {Stays.Rule};
				}
			}
			ScreenHistory[Hide->Screen] = MakeChange(*this, Hidden, Kept);
		}
		else if (const FDestroyStep* Destroy = std::get_if<FDestroyStep>(&Step.Action); Destroy != nullptr && !bUnitFailed)
		{
			// Replaces what the loop above may have noted for the same screen with the more exact
			// wording; the entry in ScreensGone stays.
			ScreenHistory[Destroy->Screen] = MakeChange(*this, Destroy->Widget.empty() ? "destroyed its user widget (its widgets stay)" : "destroyed its widget " + Destroy->Widget, {});
		}
		else if (const FDeleteStep* Delete = std::get_if<FDeleteStep>(&Step.Action); Delete != nullptr && !bUnitFailed)
		{
			// The path is folded here and again in the lookup for a double-click, so both
			// spellings lead to the same entry.
			AssetHistory[Text::Fold(Delete->Path)] = MakeChange(*this, "deleted it", {});
		}
		else if (const FUnloadStep* Unload = std::get_if<FUnloadStep>(&Step.Action); Unload != nullptr && !bUnitFailed)
		{
			AssetHistory[Text::Fold(Unload->Path)] = MakeChange(*this, "unloaded it", {});
		}

		// The item and the character, as the panel's next poll will read them.
		if (Before.Item.bRead && Now.Item.bRead)
		{
			if (Before.Item.Slot != Now.Item.Slot || Before.Item.Option != Now.Item.Option)
			{
				// Worded without a verb, because DescribeRebuildCause puts "changed" in front of
				// it.
				Held(*this, EHeldState::Item) = MakeChange(*this, "the item from " + DescribeItem(Before.Item) + " to " + DescribeItem(Now.Item), {});
			}
			if (Before.Item.Character != Now.Item.Character)
			{
				Held(*this, EHeldState::Character) = MakeChange(*this, "the character " + QuoteText(Before.Item.Character) + " -> " + QuoteText(Now.Item.Character), {});
			}
		}

		// A double-click that opened nothing says why, when the rules know.
		const FDoubleClickStep* DoubleClick = std::get_if<FDoubleClickStep>(&Step.Action);
		// The tile is looked up among the tiles from before the step, the ones that were clicked.
		// With two tiles, 0 and 1 are looked up, while -1 and 2 are passed over.
		if (DoubleClick != nullptr && !bUnitFailed && Now.Opened == Before.Opened && DoubleClick->Tile >= 0 && static_cast<size_t>(DoubleClick->Tile) < Before.Tiles.size())
		{
			const std::string& Name = Before.Tiles[static_cast<size_t>(DoubleClick->Tile)];
			const auto Asset = std::find_if(Scenario.Assets.begin(), Scenario.Assets.end(), [&Name](const FObjectDef& Candidate)
				{
					return Candidate.Name == Name;
				});
			// The tile carries only a name, so the asset is the first one in the scenario with
			// that name; without a match no reason is given.
			if (Asset != Scenario.Assets.end())
			{
				const FString Path = ToFString(Asset->Id);
				const FDoubleClickFacts Facts{Name, StandIn::FindAssetInMemory(Path) != nullptr, StandIn::IsAssetOnDisk(Path)};
				const TDecision<bool> Opens = DoubleClickRules.Decide(Facts);
				if (!Opens.Value)
				{
					++HistoryRuleCounts.Counts[static_cast<int32>(Opens.Rule)];
					const auto Gone = AssetHistory.find(Text::Fold(Asset->Id));
					const std::string When = Gone != AssetHistory.end() ? " (" + DescribeStepAt(Gone->second.Line, Gone->second.Step) + " " + Gone->second.How + ")" : "";
					// Held although the list of opened assets did not change, so that a check on
					// it can tell why the expected asset is missing.
					Held(*this, EHeldState::Opened) = MakeChange(*this, "tile " + std::to_string(DoubleClick->Tile) + ": " + DoubleClickRules.Tell(Opens, Facts) + When, {Opens.Rule});
				}
			}
		}

		// Must come after the session's account is stored: set earlier, this How would be recorded
		// as a change of the session.
		if (const FClickStep* Click = std::get_if<FClickStep>(&Step.Action))
		{
			How = "a click on tile " + std::to_string(Click->Tile);
		}
		else if (DoubleClick != nullptr)
		{
			How = "a double-click on tile " + std::to_string(DoubleClick->Tile);
		}

		// Whatever else the step changed, it changed by what it did.
		const auto Note = [this, &How, &Rules](const EHeldState Which, const bool bChanged)
		{
			if (bChanged)
			{
				Held(*this, Which) = MakeChange(*this, How, Rules);
			}
		};
		Note(EHeldState::Attached, Now.Attached != Before.Attached);
		Note(EHeldState::Tiles, Now.Tiles != Before.Tiles);
		Note(EHeldState::Hint, Now.bHint != Before.bHint);
		Note(EHeldState::EmptyText, Now.EmptyText != Before.EmptyText);
		Note(EHeldState::Notice, Now.bNotice != Before.bNotice);
		Note(EHeldState::Selection, Now.Selection != Before.Selection);
		// Cannot overwrite the reason noted for a double-click that opened nothing, since that one
		// is noted only when the list stayed equal.
		Note(EHeldState::Opened, Now.Opened != Before.Opened);
		Note(EHeldState::LivePanels, Now.LivePanels != Before.LivePanels);
		Note(EHeldState::LiveThumbnails, Now.LiveThumbnails != Before.LiveThumbnails);
		for (const auto& [Screen, Child] : Now.Switchers)
		{
			const auto Was = Before.Switchers.find(Screen);
			if (Was != Before.Switchers.end() && Was->second != Child)
			{
				SwitcherHistory[Screen] = MakeChange(*this, How, Rules);
			}
		}
		// With the panel gone or replaced, the item of the last rebuild says nothing about the
		// next one.
		if (!Now.bPanel || Now.Panel.Pin() != Before.Panel.Pin())
		{
			RebuiltFor = MakeNewPanelItem();
		}
		Observed = Now;
	}

	// Writes one "history" line with the value and the change that made it, then up to
	// MostStepsSince "since then" lines. The value comes from Observed, so the notes have to be up
	// to date when a check fails.
	std::string DescribeHistory(const FSessionState& State, const FCheck& Check, const std::string& Indent)
	{
		const FHeldKey Key = GetHeldKey(Check);
		if (Key.Held == EHeldState::Count && Key.Switcher.empty())
		{
			return std::string();
		}
		std::optional<FChange> Own;
		if (!Key.Switcher.empty())
		{
			const auto Found = State.SwitcherHistory.find(Key.Switcher);
			Own = Found != State.SwitcherHistory.end() ? std::optional<FChange>(Found->second) : std::nullopt;
		}
		else
		{
			Own = Held(State, Key.Held);
		}
		const std::string Value = DescribeHeld(State.Observed, Key);
		std::string Text = MakeLabelLine(Indent, "history", Value + (Own.has_value() ? " since " + DescribeChange(*Own) : std::string(" since the first step")));

		// What came since that bears on it: the session, the screens, the item (for what the panel follows) and a tick that did not run.
		const int32 Since = Own.has_value() ? Own->Line : 0;
		std::vector<FChange> Later;
		const auto Consider = [&Later, Since](const std::optional<FChange>& Change)
		{
			if (Change.has_value() && Change->Line > Since)
			{
				Later.push_back(*Change);
			}
		};
		Consider(Held(State, EHeldState::Session));
		Consider(Held(State, EHeldState::IdleAdvance));
		for (const auto& [Screen, Change] : State.ScreenHistory)
		{
			Consider(Change);
		}
		if (Key.bFollowsItem)
		{
			Consider(Held(State, EHeldState::Item));
			Consider(Held(State, EHeldState::Character));
		}
		// The changes were gathered by kind, so they are put in the order of the steps; being
		// stable, the sort keeps the gathered order for changes on the same line.
		std::stable_sort(Later.begin(), Later.end(), [](const FChange& A, const FChange& B)
			{
				return A.Line < B.Line;
			});
		if (!Own.has_value() && Later.empty())
		{
			// Nothing changed it and nothing bears on it: the history has nothing to tell.
			return std::string();
		}
		// Keeps the latest ones: of six changes, First is 2 and the last four are told, while
		// three are all told. The size is tested first because an unsigned subtraction would wrap
		// around.
		const size_t First = Later.size() > MostStepsSince ? Later.size() - MostStepsSince : 0;
		for (size_t Index = First; Index < Later.size(); ++Index)
		{
			Text += MakeLabelLine(Indent, "since then", DescribeChange(Later[Index]));
		}
		return Text;
	}
}
