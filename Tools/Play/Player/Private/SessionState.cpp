// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "PlayKit/Text.h"

#include "PlayKit/DemoContract.h"

#include "Blueprint/UserWidget.h"
#include "Components/NativeWidgetHost.h"
#include "Components/Widget.h"
#include "Containers/Ticker.h"
#include "Templates/Casts.h"
#include "StandIn/Content.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"
#include "StandIn/Ticker.h"

#include <algorithm>

namespace PlayKit::Player
{
	namespace
	{
		/** The size the panel is laid out at until a `layout` step says otherwise. */
		const FVector2D DefaultLayoutSize(480.0, 360.0);

		// A null host counts as showing no panel, so the result of a failed `Cast` can be passed
		// straight in.
		bool ShowsPanel(const UNativeWidgetHost* Host)
		{
			return Host != nullptr && FPanelView::IsPanel(Host->GetContent());
		}

		// Walks the tree depth first, each parent before its children, and appends without
		// clearing. The views point at the names in the definitions, so they may be used only
		// while those definitions live.
		void CollectWidgetNames(const std::vector<FWidgetDef>& Widgets, std::vector<std::string_view>& OutNames)
		{
			for (const FWidgetDef& Widget : Widgets)
			{
				OutNames.push_back(Widget.Name);
				CollectWidgetNames(Widget.Children, OutNames);
			}
		}
	}

	// Keeps references to the scenario and the options, so both must outlive the state, and
	// `InOptions.Out` must be set. Without its own stream, Errors falls back to Out, and
	// FileErrors to whatever Errors became; that works because Errors is declared, and so bound,
	// before FileErrors.
	FSessionState::FSessionState(const FScenario& InScenario, const FPlayOptions& InOptions)
		: Scenario(InScenario), Options(InOptions), Out(*InOptions.Out), Errors(InOptions.Errors != nullptr ? *InOptions.Errors : *InOptions.Out),
		  FileErrors(InOptions.FileErrors != nullptr ? *InOptions.FileErrors : Errors),
		  LayoutSize(DefaultLayoutSize)
	{
	}

	namespace Causes
	{
		// The text doubles as the key in ReportedCauses. ForgetResolvedCauses builds it again to
		// compare, so a cause about a screen must be made here and not spelled out by hand.
		std::string NoInstance(const std::string& Screen)
		{
			return "no instance of " + Screen;
		}
	}

	// The count rises once per unit, but every call prints: two calls within one step add 1 to
	// `Result.Failures` and keep two lines.
	void FSessionState::Fail(const std::string& Message)
	{
		CountFailure();
		Report(CurrentLine, Message);
	}

	void FSessionState::CountFailure()
	{
		// BeginUnit clears this flag; until then, further failures of the same step or key leave
		// the total alone.
		if (bUnitFailed)
		{
			return;
		}
		++Result.Failures;
		bUnitFailed = true;
		// Before the first step there is no unit to mark, yet the total above has still gone up.
		if (FUnitResult* const Unit = GetCurrentUnit())
		{
			Unit->bFailed = true;
		}
	}

	// The pointer leads into the vectors of Result, so it must not be kept across a new step or a
	// new check, either of which may move the elements.
	FUnitResult* FSessionState::GetCurrentUnit()
	{
		if (Result.Steps.empty())
		{
			return nullptr;
		}
		FStepResult& Step = Result.Steps.back();
		// The cast gives both arms of the conditional a common type, the base that the key's
		// result and the step's result share.
		return CurrentCheck != INDEX_NONE ? static_cast<FUnitResult*>(&Step.Checks[static_cast<size_t>(CurrentCheck)]) : &Step;
	}

	void FSessionState::Report(const int32 Line, const std::string& Message)
	{
		KeepFailure(PrintFailure(Line, Message));
	}

	std::string FSessionState::PrintFailure(const int32 Line, const std::string& Message)
	{
		std::string Text = Scenario.File.Value + ":" + std::to_string(Line) + ": " + Message;
		Errors << Text << "\n";
		return Text;
	}

	void FSessionState::KeepFailure(const std::string& Text)
	{
		// A line reported before the first step is printed but has no unit to be kept with.
		if (FUnitResult* const Unit = GetCurrentUnit())
		{
			Unit->Failures.push_back(FFailureLine{Text, ""});
		}
	}

	void FSessionState::KeepAccount(const std::string& Account, const bool bPrint)
	{
		if (bPrint)
		{
			Errors << Account;
		}
		FUnitResult* const Unit = GetCurrentUnit();
		if (Unit == nullptr)
		{
			return;
		}
		// An account hangs from a failure line; when the unit has none, an empty line is added to
		// carry it, so `back()` below is valid.
		if (Unit->Failures.empty())
		{
			Unit->Failures.emplace_back();
		}
		// Appended, not assigned: several accounts under the same failure line follow one another.
		Unit->Failures.back().Account += Account;
	}

	void FSessionState::FailFor(const std::string& Key, const std::string& Cause, const std::string& Message)
	{
		// An existing entry is left as it is, so the map keeps the line where the cause was first
		// reported.
		const auto [Reported, bNew] = ReportedCauses.try_emplace(Cause, CurrentLine);
		const int32 EarlierLine = bNew || Reported->second == CurrentLine ? 0 : Reported->second;
		if (bGrouping)
		{
			for (FGroupedFailure& Group : GroupedFailures)
			{
				// A later key with the same cause joins the line already waiting and counts
				// nothing: three keys that all lack a panel give one line and one failure. The
				// message stays that of the first key.
				if (Group.Cause == Cause)
				{
					Group.Keys += ", " + Key;
					Group.Checks.push_back(CurrentCheck);
					return;
				}
			}
			GroupedFailures.push_back(FGroupedFailure{Cause, Key, Message, CurrentLine, EarlierLine, {CurrentCheck}});
			// A group whose cause was reported at an earlier line is still printed by EndGroup,
			// but adds nothing to the total.
			if (EarlierLine == 0)
			{
				CountFailure();
			}
			return;
		}
		if (EarlierLine == 0)
		{
			Fail(Key + ": " + Message);
			return;
		}
		// Report, unlike Fail, leaves the count alone.
		Report(CurrentLine, Key + ": " + Message + " (see line " + std::to_string(EarlierLine) + ")");
	}

	void FSessionState::NoteCause(const std::string& Cause)
	{
		// If the cause is already known, its earlier line stays, and later failures go on pointing
		// there.
		ReportedCauses.try_emplace(Cause, CurrentLine);
	}

	void FSessionState::BeginUnit()
	{
		bUnitFailed = false;
	}

	// Needs a step in `Result.Steps`, since the check is added to the last one. From here on
	// GetCurrentUnit gives this key's result and no longer the step's.
	void FSessionState::BeginCheck(const std::string& Key)
	{
		BeginUnit();
		FCheckResult Check;
		Check.Key = Key;
		Check.Line = CurrentLine;
		std::vector<FCheckResult>& Checks = Result.Steps.back().Checks;
		Checks.push_back(Check);
		// The index is taken after the push: the third check gets 2.
		CurrentCheck = static_cast<int32>(Checks.size()) - 1;
		CheckStart = std::chrono::steady_clock::now();
	}

	// Sets the time but leaves CurrentCheck on the key, so whatever is reported before the next
	// BeginCheck or EndGroup is still kept with that key.
	void FSessionState::EndCheck()
	{
		if (FUnitResult* const Unit = GetCurrentUnit())
		{
			Unit->Seconds = SecondsSince(CheckStart);
		}
	}

	void FSessionState::BeginGroup()
	{
		// From here until EndGroup, FailFor gathers its failures and prints nothing; Fail still
		// prints at once.
		GroupedFailures.clear();
		bGrouping = true;
	}

	void FSessionState::EndGroup()
	{
		bGrouping = false;
		// One line for the keys that share a cause, kept with each of them.
		for (const FGroupedFailure& Group : GroupedFailures)
		{
			const std::string Text
				= PrintFailure(Group.Line, Group.Keys + ": " + Group.Message + (Group.EarlierLine > 0 ? " (see line " + std::to_string(Group.EarlierLine) + ")" : ""));
			for (const int32 Check : Group.Checks)
			{
				// KeepFailure and KeepAccount file under the current unit, so each key of the
				// group is made current in turn.
				CurrentCheck = Check;
				KeepFailure(Text);
				if (Group.Cause == Causes::NoPanel)
				{
					// Not printed here, as that would repeat it for each key; it is printed once
					// after the loop, and so must not be cleared before then.
					KeepAccount(AccountAfterGroup, false);
				}
			}
		}
		GroupedFailures.clear();
		// Back to the step itself, so that what follows is not kept with the last key of a group.
		CurrentCheck = INDEX_NONE;
		// The account of a group's "no panel" line follows the group's lines, and is kept with each of its keys.
		Errors << AccountAfterGroup;
		AccountAfterGroup.clear();
	}

	void FSessionState::ForgetResolvedCauses()
	{
		for (auto It = ReportedCauses.begin(); It != ReportedCauses.end();)
		{
			const std::string& Cause = It->first;
			bool bHolds = true;
			if (Cause == Causes::NoSession)
			{
				bHolds = !IsPlaying();
			}
			else if (Cause == Causes::NoPanel)
			{
				// The weak pointer decides: the cause holds until a live panel can be pinned
				// again, whether or not a host shows it.
				bHolds = !Panel.Pin().IsValid();
			}
			else if (Cause == Causes::NoInstances)
			{
				bHolds = ScreenInstances.empty();
			}
			else
			{
				// Any other cause is taken to be a screen's, and holds until a live instance gives
				// the same text. A new kind of cause needs its own branch above, or it would never
				// be forgotten.
				bHolds = std::none_of(ScreenInstances.begin(), ScreenInstances.end(), [&Cause](const auto& Instance)
					{
						return Cause == Causes::NoInstance(Instance.first);
					});
			}
			// `erase` returns the entry after the erased one, which keeps the walk valid while
			// entries go.
			It = bHolds ? std::next(It) : ReportedCauses.erase(It);
		}
	}

	void FSessionState::Unusable(const int32 Line, const std::string& Message)
	{
		// Counts no failure; the fault is told by this flag and by the text in `Result.Error`,
		// which a later call replaces.
		Result.bUnusable = true;
		Result.Error = Scenario.File.Value + (Line > 0 ? ":" + std::to_string(Line) : std::string()) + ": error: " + Message;
		FileErrors << Result.Error << "\n";
	}

	// The pointer leads into ScreenInstances, and holds until that screen's entry is erased or
	// replaced.
	const StandIn::FUserWidgetInstance* FSessionState::FindInstance(const std::string& Key, const std::string& Screen)
	{
		const auto Found = ScreenInstances.find(Screen);
		if (Found == ScreenInstances.end())
		{
			// A screen a step destroyed is told by that step, and what makes it again depends on the session.
			const auto Gone = ScreensGone.find(Screen);
			std::string Advice = "`add` it first";
			if (Gone != ScreensGone.end())
			{
				Advice = DescribeStepAt(Gone->second.Line, Gone->second.Step) + " " + Gone->second.How
					+ (IsPlaying() ? ": `add` it again" : ", and no play session runs: `start` one, then `add: " + Screen + "`");
			}
			FailFor(Key, Causes::NoInstance(Screen), "screen '" + Screen + "' has no instance: " + Advice);
			return nullptr;
		}
		return &Found->second;
	}

	UWidget* FSessionState::FindWidget(const std::string& Key, const std::string& Screen, const std::string& Widget)
	{
		const StandIn::FUserWidgetInstance* Instance = FindInstance(Key, Screen);
		if (Instance == nullptr)
		{
			return nullptr;
		}
		// Names are compared as FName, which ignores letter case.
		const FName Name(*ToFString(Widget));
		UWidget* Found = Instance->FindWidget(Name);
		if (Found != nullptr)
		{
			return Found;
		}
		// Gone when the screen's tree has it (it was destroyed); otherwise the name is wrong.
		std::vector<std::string_view> Names;
		if (const FScreenDef* const Definition = Scenario.FindScreen(Screen))
		{
			CollectWidgetNames(Definition->Tree, Names);
		}
		const bool bExisted = std::any_of(Names.begin(), Names.end(), [&Name](const std::string_view Known)
			{
				// Compared as FName too, so that a name differing only in case is judged here as
				// it was in the lookup.
				return FName(*ToFString(std::string(Known))) == Name;
			});
		// Fail, not FailFor: a missing widget is not a lasting cause, so each key that meets it
		// counts.
		Fail(Key + ": "
			+ (bExisted ? "widget '" + Widget + "' of screen '" + Screen + "' is gone"
						: "screen '" + Screen + "' has no widget '" + Widget + "'" + Text::DidYouMean(Widget, Names)));
		return nullptr;
	}

	std::unique_ptr<FPanelView> FSessionState::ReadPanel(const std::string& Key)
	{
		// Pinning holds the panel alive while it is checked and the view is made.
		const TSharedPtr<SWidget> Pinned = Panel.Pin();
		if (!Pinned.IsValid())
		{
			FailFor(Key, Causes::NoPanel, "no panel");
			return nullptr;
		}
		std::unique_ptr<FPanelView> View = std::make_unique<FPanelView>(Pinned.ToSharedRef());
		if (!View->IsValid())
		{
			Fail(Key + ": the panel's widgets are not as the inspector builds them");
			return nullptr;
		}
		return View;
	}

	bool FSessionState::IsPlaying() const
	{
		return Editor.has_value() && Editor->IsPlaying();
	}

	bool FSessionState::IsSimulating() const
	{
		return IsPlaying() && Editor->IsSimulating();
	}

	bool FSessionState::IsTickerOn() const
	{
		// Counts whatever is on the core ticker, without asking who added it.
		return StandIn::FTickerAccess::NumTickers(FTSTicker::GetCoreTicker()) > 0;
	}

	std::string FSessionState::DescribeAttached() const
	{
		std::string Screens;
		for (const auto& [Id, Instance] : ScreenInstances)
		{
			// The screens come in the order of their ids, as the map sorts them.
			if (ShowsPanel(Cast<UNativeWidgetHost>(Instance.FindWidget(FName(DemoContract::InspectorHost)))))
			{
				Screens += (Screens.empty() ? "" : ", ") + Id;
			}
		}
		const int32 Shown = FPanelView::FindShownPanels().Num();
		// The count covers panels shown by any host. With none the answer is "none"; with one that
		// no screen's inspector host holds, it is a host outside the screens.
		if (Shown == 0)
		{
			return std::string(Words::None);
		}
		return Screens.empty() ? "a host outside the screens" : Screens;
	}

	namespace
	{
		/** The name of an asset, from its object path (the part after the last '.'). */
		std::string AssetNameOf(const std::string& Path)
		{
			// "/Game/Meshes/SK_Boots.SK_Boots" gives "SK_Boots"; a path without a dot is returned
			// whole.
			const size_t Dot = Path.rfind('.');
			return Dot == std::string::npos ? Path : Path.substr(Dot + 1);
		}

		/** Whether a value is (or lists) a reference to the asset at Path. */
		bool RefersTo(const FValue& Value, const std::string& Path)
		{
			if (const FRefValue* const Ref = std::get_if<FRefValue>(&Value.Data))
			{
				// Both sides are folded, since asset paths are matched without regard to letter
				// case.
				return Text::Fold(Ref->Target) == Text::Fold(Path);
			}
			if (const FListValue* const List = std::get_if<FListValue>(&Value.Data))
			{
				return std::any_of(List->Items.begin(), List->Items.end(), [&Path](const FValue& Item)
					{
						return RefersTo(Item, Path);
					});
			}
			return false;
		}

		/** The soft references to Path among values of these properties (and in the structures they hold), as "FIELD of WHERE". */
		void FindSoftHolders(const FScenario& Scenario, const std::vector<const FPropertyDef*>& Properties, const std::vector<FFieldValue>& Values,
			const std::string& Where, const std::string& Path, std::vector<std::string>& OutHolders)
		{
			for (const FFieldValue& Field : Values)
			{
				const auto Property = std::find_if(Properties.begin(), Properties.end(), [&Field](const FPropertyDef* const Candidate)
					{
						return Candidate->Name == Field.Name;
					});
				if (Property == Properties.end())
				{
					// A value whose name matches no property has no known kind, so it cannot be
					// told to be a soft reference.
					continue;
				}
				const EPropertyKind Kind = (*Property)->Kind;
				if ((Kind == EPropertyKind::Soft || Kind == EPropertyKind::SoftClass) && RefersTo(Field.Value, Path))
				{
					OutHolders.push_back(Field.Name + " of " + Where);
				}
				if (const FStructValue* const Struct = std::get_if<FStructValue>(&Field.Value.Data))
				{
					// WHERE grows from the inside out: a soft field Icon in the structure Look of
					// the asset Boots is listed as "Icon of Look of Boots".
					FindSoftHolders(Scenario, Scenario.GetFields((*Property)->Struct), Struct->Fields, Field.Name + " of " + Where, Path, OutHolders);
				}
			}
		}

		/** Why the module asked for an asset itself during an advance: the demo's soft references to it, or the pack's fixed content. */
		std::string DescribeAskedLoad(const FScenario& Scenario, const std::string& Path)
		{
			// The pack's fixed content is tried first, so for these paths the demo's own
			// references are not searched.
			if (Text::Fold(Path) == Text::Fold(DemoContract::CharacterTablePath))
			{
				return "the pack's character table, read for the underlayer";
			}
			// The added slash keeps a folder whose name merely begins the same from matching.
			if (Text::Fold(Path).starts_with(Text::Fold(std::string(DemoContract::ShirtMaterialsFolder) + "/")))
			{
				return "the pack's shirt material, read for the underlayer";
			}
			std::vector<std::string> Holders;
			for (const FObjectDef& Asset : Scenario.Assets)
			{
				FindSoftHolders(Scenario, Scenario.GetProperties(Asset.Class), Asset.Values, Asset.Name, Path, Holders);
				for (const FRowDef& Row : Asset.Rows)
				{
					FindSoftHolders(Scenario, Scenario.GetFields(Asset.RowStruct), Row.Fields, "row " + Text::Quote(Row.Name) + " of " + Asset.Name, Path, Holders);
				}
			}
			for (const FObjectDef& Object : Scenario.Objects)
			{
				FindSoftHolders(Scenario, Scenario.GetProperties(Object.Class), Object.Values, Object.Id, Path, Holders);
			}
			for (const FScreenDef& Screen : Scenario.Screens)
			{
				FindSoftHolders(Scenario, Scenario.GetProperties(Screen.Class), Screen.Values, Screen.Id, Path, Holders);
			}
			if (Holders.empty())
			{
				return "asked for by the module (no soft reference of the demo's content names it)";
			}
			// Which of them the module followed is the rules' to say: every one is named, up to a few.
			const size_t Shown = std::min<size_t>(Holders.size(), 3);
			std::string Text = "a soft reference: " + Holders.front();
			for (size_t Index = 1; Index < Shown; ++Index)
			{
				Text += " or " + Holders[Index];
			}
			// Five holders A to E give "a soft reference: A or B or C (or 2 more)".
			return Text + (Holders.size() > Shown ? " (or " + std::to_string(Holders.size() - Shown) + " more)" : "");
		}

	}

	bool IsAdvance(const FStep& Step)
	{
		return std::holds_alternative<FTickStep>(Step.Action) || std::holds_alternative<FWaitStep>(Step.Action);
	}

	bool OnlyReads(const FStep& Step)
	{
		return std::holds_alternative<FExpectStep>(Step.Action) || std::holds_alternative<FPrintStep>(Step.Action) || std::holds_alternative<FExplainStep>(Step.Action);
	}

	void FSessionState::NoteLoads(const FStep& Step, const int32 Before)
	{
		const TArray<StandIn::FLoadRecord>& Records = StandIn::GetLoadRecords();
		// Before is the number of records when the step began, so only the loads made since then
		// are described.
		for (int32 Index = Before; Index < Records.Num(); ++Index)
		{
			const std::string Path = ToStd(Records[Index].ObjectPath);
			const std::string HeldBy = ToStd(Records[Index].HeldBy);
			std::string Why;
			// A hard holder explains the load by itself, so it goes before the kind of step, even
			// for a double-click or an advance.
			if (!HeldBy.empty())
			{
				Why = "held hard by " + AssetNameOf(HeldBy);
			}
			else if (const FDoubleClickStep* const DoubleClick = std::get_if<FDoubleClickStep>(&Step.Action))
			{
				Why = "for the double-click on tile " + std::to_string(DoubleClick->Tile);
			}
			else if (IsAdvance(Step))
			{
				Why = DescribeAskedLoad(Scenario, Path);
			}
			else
			{
				Why = "a hard reference that the step set or made";
			}
			LoadCauses.push_back(FLoadCause{DescribeStepAt(CurrentLine, CurrentStep), AssetNameOf(Path), Why});
		}
	}

	void FSessionState::NoteStepForRefreshes(const FStep& Step)
	{
		if (!IsAdvance(Step) && !OnlyReads(Step))
		{
			StepsSinceRefresh.push_back(DescribeStepAt(CurrentLine, CurrentStep));
		}
	}

	void FSessionState::NoteRefreshes()
	{
		const TArray<StandIn::FHostContent> ShownNow = FPanelView::FindShownPanels();
		// With no panel shown, the one followed so far is still read while it lives, so refreshes
		// asked for after it left its host are not lost.
		const TSharedPtr<SWidget> Shown = ShownNow.Num() > 0 ? ShownNow.Last().Content : RefreshedPanel.Pin();
		if (!Shown.IsValid())
		{
			return;
		}
		const FPanelView View(Shown.ToSharedRef());
		if (!View.IsValid())
		{
			return;
		}
		// Must be decided before RefreshedPanel is replaced below, or no panel would ever look
		// new.
		const bool bNewPanel = Shown != RefreshedPanel.Pin();
		if (bNewPanel)
		{
			// The count is the panel's own: a new panel starts from nothing.
			RefreshedPanel = Shown;
			RefreshCauses.clear();
			RefreshesSeen = 0;
			StepsSinceRefresh.clear();
		}
		const int32 Count = View.GetListRefreshCount();
		const std::vector<std::string> Tiles = View.GetTileNames();
		// The view's count is a running total, so only the rise is recorded: 3 seen before and 5
		// now give one entry with a Count of 2.
		if (Count > RefreshesSeen)
		{
			std::string Why = bNewPanel ? "the panel was made, with tiles " + JoinNames(Tiles) : "tiles " + JoinNames(TilesSeen) + " -> " + JoinNames(Tiles);
			if (!bNewPanel)
			{
				std::string Steps;
				for (const std::string& Since : StepsSinceRefresh)
				{
					Steps += (Steps.empty() ? "" : ", ") + Since;
				}
				Why += Steps.empty() ? ", no step between" : ", after " + Steps;
			}
			RefreshCauses.push_back(FRefreshCause{DescribeStepAt(CurrentLine, CurrentStep), Count - RefreshesSeen, Why});
			// Cleared only when a refresh was found, so steps pile up over quiet advances and are
			// all named at the next refresh.
			StepsSinceRefresh.clear();
		}
		// Updated even without a refresh, so the next "before -> after" starts from the tiles of
		// the latest advance.
		RefreshesSeen = Count;
		TilesSeen = Tiles;
	}

	std::string DescribeStepAt(const int32 Line, const std::string& Step)
	{
		return "line " + std::to_string(Line) + " `" + Step + "`";
	}

	double SecondsSince(const std::chrono::steady_clock::time_point Start)
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}
}
