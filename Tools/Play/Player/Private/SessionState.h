// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/ModelOracle.h"
#include "PlayKit/PanelView.h"
#include "PlayKit/Scenario.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/Text.h"
#include "PlayKit/WidgetVisibility.h"

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "StandIn/Editor.h"
#include "StandIn/Fixtures.h"
#include "StandIn/ModuleHost.h"
#include "StandIn/Reflection.h"
#include "StandIn/UMG.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class UWidget;
class UWorld;

/**
 * The player, cut by job: the session's state (here), the content made from the model (PlayContent.cpp),
 * the steps (PlaySteps.cpp), the checks (PlayChecks.cpp), the transcript (Transcript.cpp) and the pictures
 * (Pictures.cpp). FSession (ScenarioPlayer.cpp) holds one state and drives the parts over it.
 */
namespace PlayKit::Player
{
	using Text::CountOf;
	using Text::JoinNames;
	using Text::MakeLabelLine;
	using Text::QuoteText;
	using Text::ToFString;
	using Text::ToStd;

	/** The core ticker's period, by which a `tick` step advances it: the module's ticker is due once in each. */
	inline constexpr float TickPeriod = 0.2f;

	/** A state the checks read, of which the history keeps what last changed it. */
	enum class EHeldState : uint8
	{
		Session,
		Attached,
		Notice,
		Tiles,
		Hint,
		EmptyText,
		Selection,
		Opened,
		LivePanels,
		LiveThumbnails,
		// What the panel follows, changed by steps and read by its next poll.
		Item,
		Character,
		/** The last advance of the ticker in which the module's tick did not run. */
		IdleAdvance,
		Count,
	};

	/** What last changed a state: the step, how in the demo's words, and the rules of the model by which it did. */
	struct FChange
	{
		int32 Line = 0;
		/** The step as the transcript writes it. */
		std::string Step;
		/** "the module's tick attached the panel to catalogue, the first screen that qualifies". */
		std::string How;
		std::vector<EDemoRule> Rules;
	};

	/** The slot, option and character of the panel's screen, as a poll reads them. */
	struct FItemSeen
	{
		bool bRead = false;
		std::string Slot;
		std::string Option;
		std::string Character;

		bool operator==(const FItemSeen&) const = default;
	};

	/** What the player saw of the states the checks read, after the last step or advance. */
	struct FObservedState
	{
		bool bPlaying = false;
		bool bSimulating = false;
		bool bTickerOn = false;
		std::string Attached = std::string(Words::None);
		TWeakPtr<SWidget> Panel;
		bool bPanel = false;
		std::vector<std::string> Tiles;
		bool bHint = false;
		std::string EmptyText;
		bool bNotice = false;
		std::vector<int32> Selection;
		int32 ListRefreshes = 0;
		/** The screens that have an instance, and the active child of each one's switcher. */
		std::vector<std::string> Screens;
		std::map<std::string, int32> Switchers;
		std::vector<std::string> Opened;
		int32 LivePanels = 0;
		int32 LiveThumbnails = 0;
		FItemSeen Item;
	};

	/** What the parts of the player share while one scenario plays. */
	struct FSessionState
	{
		FSessionState(const FScenario& InScenario, const FPlayOptions& InOptions);

		const FScenario& Scenario;
		const FPlayOptions& Options;
		std::ostream& Out;
		std::ostream& Errors;
		std::ostream& FileErrors;
		FPlayResult Result;
		/** The line of the step (or the expectation) being played, for messages. */
		int32 CurrentLine = 0;
		StandIn::FModuleHost ModuleHost;
		/** The editor and its play sessions, from the session's begin to its finish. */
		std::optional<StandIn::Fixtures::FEditorSession> Editor;
		/** The size the panel is laid out at. */
		FVector2D LayoutSize;
		/** The live instance of each screen that has one. */
		std::map<std::string, StandIn::FUserWidgetInstance> ScreenInstances;
		/** The panel a host showed most recently. */
		TWeakPtr<SWidget> Panel;
		/** The last picture written after an expect step (without its title), to skip one that looks the same. */
		std::string LastPicture;
		/** With --check-model: the oracle that follows the panel, and its disagreements not yet taken. */
		std::unique_ptr<FModelOracle> ModelOracle;
		std::vector<std::string> ModelDisagreements;
		/** The account last printed under a failed check, since the last advance of the ticker. */
		std::string LastFailureAccount;
		/** The history last printed under a failed check, since the last advance of the ticker. */
		std::string LastFailureHistory;
		/** The panel shown before the advance being played, and how many advances the panel shown now has seen. */
		TWeakPtr<SWidget> PanelBeforeAdvance;
		int32 AdvancesSincePanelShown = 0;

		/** The step being played as the transcript writes it ("tick: 2"), for what the counters keep of it. */
		std::string CurrentStep;

		/** A load from disk made while a step played, and why, as far as the player can tell. */
		struct FLoadCause
		{
			/** "line 12 `tick`" */
			std::string Step;
			/** The asset's name, and why it loaded ("held hard by SK_Boots"). */
			std::string Asset;
			std::string Why;
		};
		/** Every load counted since the first step, in order. */
		std::vector<FLoadCause> LoadCauses;

		/** Refreshes of the panel's list asked for in one advance of the ticker, and what the player saw change. */
		struct FRefreshCause
		{
			/** "line 12 `tick`" */
			std::string Step;
			int32 Count = 0;
			std::string Why;
		};
		/** The refreshes of the panel followed (RefreshedPanel), in order. */
		std::vector<FRefreshCause> RefreshCauses;
		TWeakPtr<SWidget> RefreshedPanel;
		int32 RefreshesSeen = 0;
		std::vector<std::string> TilesSeen;
		/** The steps that may change what the panel shows, since its list last refreshed ("line 12 select: [two]"). */
		std::vector<std::string> StepsSinceRefresh;

		/** The history: what last changed each state the checks read (SessionHistory.cpp). */
		std::optional<FChange> History[static_cast<size_t>(EHeldState::Count)];
		/** Per screen: the step that last made, hid, removed or destroyed (part of) its instance, and that changed its switcher. */
		std::map<std::string, FChange> ScreenHistory;
		std::map<std::string, FChange> SwitcherHistory;
		/** The screens whose instance a step destroyed (`remove`, `end`), until an `add` makes one again. */
		std::map<std::string, FChange> ScreensGone;
		/** Per asset path (letter case folded): the last `unload` or `delete` of it. */
		std::map<std::string, FChange> AssetHistory;
		FObservedState Observed;
		/**
		 * How often the rules that the history decides itself took effect (a start during a session, a hidden
		 * screen keeping its panel, a rebuild clearing the tile selection, a double-click on a gone asset): the
		 * oracle follows the module, not the steps, so these are counted here and added to the model's counts.
		 */
		FRuleCounts HistoryRuleCounts;
		/** The item the tiles were last rebuilt for, and the line of that rebuild. */
		FItemSeen RebuiltFor;
		int32 RebuiltAt = 0;
		/** Set right before an advance: whether the module's tick runs in it, and the rule when it does not. */
		bool bTickRuns = false;
		std::optional<FChange> IdleBefore;

		/** Causes already reported -> the line where each was; see FailFor. */
		std::map<std::string, int32> ReportedCauses;
		/** Whether the current unit has counted its failure. */
		bool bUnitFailed = false;
		/** The key of the expect step being checked (an index into its step's checks), or INDEX_NONE for the step itself. */
		int32 CurrentCheck = INDEX_NONE;
		std::chrono::steady_clock::time_point CheckStart;

		/** The cause failures of the expect step being played: keys sharing a cause, in order of their causes. */
		struct FGroupedFailure
		{
			std::string Cause;
			std::string Keys;
			std::string Message;
			int32 Line = 0;
			/** Where the cause was reported before this step; 0 when it counts here. */
			int32 EarlierLine = 0;
			/** The keys' indices in the step's checks. */
			std::vector<int32> Checks;
		};
		std::vector<FGroupedFailure> GroupedFailures;
		bool bGrouping = false;
		/** An account that explains a grouped failure, printed after the group's lines. */
		std::string AccountAfterGroup;

		/**
		 * Reports a failed expectation or a step that could not be carried out. A step, and each key of an
		 * expect step, counts as one failure however many lines it prints.
		 */
		void Fail(const std::string& Message);

		/**
		 * Reports a failure of Key whose cause outlives the step (no play session, a screen without an
		 * instance, no panel). The cause counts once, where it first shows: later failures for it, while it
		 * lasts, print a line that points back there and count nothing. The keys of one expect step that
		 * fail for the same cause share one line.
		 */
		void FailFor(const std::string& Key, const std::string& Cause, const std::string& Message);

		/** Prints a failure line, and keeps it with the key being checked, or else the step being played. */
		void Report(int32 Line, const std::string& Message);

		/** Prints a failure line ("FILE:LINE: MESSAGE") and returns it. */
		std::string PrintFailure(int32 Line, const std::string& Message);

		/** Keeps a failure line printed with the key being checked, or else the step being played. */
		void KeepFailure(const std::string& Text);

		/**
		 * Keeps an account (indented lines that say why) under the last failure line of the key being
		 * checked, or else the step; prints it too when bPrint is set.
		 */
		void KeepAccount(const std::string& Account, bool bPrint);

		/** Records that a failure already reported (at the current line) is also the cause Cause. */
		void NoteCause(const std::string& Cause);

		/** Starts a step or a key of an expect step: the unit whose failures count once. */
		void BeginUnit();

		/** Starts and ends checking a key of the expect step being played (a unit of its own, timed). */
		void BeginCheck(const std::string& Key);
		void EndCheck();

		/** Groups the cause failures of an expect step's keys, and prints the groups when it ends. */
		void BeginGroup();
		void EndGroup();

		/** Forgets the causes that no longer hold, so that a cause that comes back counts again. */
		void ForgetResolvedCauses();

		/** Reports a fault that makes the file unusable. */
		void Unusable(int32 Line, const std::string& Message);

		/** The result of the key being checked, or else of the step being played; null before the first step. */
		FUnitResult* GetCurrentUnit();

		/** Counts the current unit's failure, once. */
		void CountFailure();

		/** The live instance of a screen, or null with Key's failure. */
		const StandIn::FUserWidgetInstance* FindInstance(const std::string& Key, const std::string& Screen);

		/** A live widget of a screen's instance, or null with Key's failure. */
		UWidget* FindWidget(const std::string& Key, const std::string& Screen, const std::string& Widget);

		/** The panel's view, or null with a "no panel" failure. */
		std::unique_ptr<FPanelView> ReadPanel(const std::string& Key);

		/** Whether a play session (or a simulation) runs. */
		bool IsPlaying() const;

		/** Whether a simulation runs. */
		bool IsSimulating() const;

		/** Whether the module has a ticker on the core ticker. */
		bool IsTickerOn() const;

		/** The screens whose host shows an inspector panel, "none", or "a host outside the screens". */
		std::string DescribeAttached() const;

		/** After a step: keeps why each load it made happened (Before: the loads recorded before it). */
		void NoteLoads(const FStep& Step, int32 Before);

		/** After a step that is no advance of the ticker: keeps it among the steps since the list last refreshed. */
		void NoteStepForRefreshes(const FStep& Step);

		/** After an advance of the ticker: keeps the refreshes of the panel's list it asked for. */
		void NoteRefreshes();

		/** Right before an advance of the ticker: whether the module's tick runs in it, and by which rule it does not. */
		void BeginAdvanceHistory(float Seconds);

		/** After an advance: keeps what it changed, and by which rules. */
		void NoteAdvanceHistory();

		/** After a step (not an advance): keeps what it changed (bWasPlaying, bWasLoaded: the session before it). */
		void NoteStepHistory(const FStep& Step, bool bWasPlaying, bool bWasLoaded);

		/** Whether the failure of the key being checked is a cause failure, printed with its group when the step ends. */
		bool IsGroupedFailure() const;
	};

	/**
	 * The history under a failed check: what last changed the state it reads, as found now, with the step and the
	 * rules, then what came since that bears on it; empty for a check of nothing the history keeps.
	 */
	std::string DescribeHistory(const FSessionState& State, const FCheck& Check, const std::string& Indent);

	/** The causes that outlive a step (see FSessionState::FailFor). */
	namespace Causes
	{
		inline constexpr const char* NoSession = "no session";
		inline constexpr const char* NoPanel = "no panel";
		/** No screen has an instance. */
		inline constexpr const char* NoInstances = "no instances";

		/** The screen has no instance. */
		std::string NoInstance(const std::string& Screen);
	}

	/** "line 12 `select: [two]`": a step as the accounts name it. */
	std::string DescribeStepAt(int32 Line, const std::string& Step);

	/** Whether a step is an advance of the ticker, where the module acts. */
	bool IsAdvance(const FStep& Step);

	/** Whether a step only reads (checks, prints, explains): it changes nothing the panel shows. */
	bool OnlyReads(const FStep& Step);

	/** The seconds from Start to now, on the steady clock. */
	double SecondsSince(std::chrono::steady_clock::time_point Start);

	// Content: the model made into stand-in content.

	/** Defines the types and makes the assets and objects; false (reported) when the content cannot be made. */
	bool MakeContent(FSessionState& State);

	/** Makes a screen's instance in the play world (or in its parent's instance); false with a failure. */
	bool MakeScreen(FSessionState& State, const FScreenDef& Screen, StandIn::FUserWidgetInstance& OutInstance);

	StandIn::FPropertyValue ConvertValue(const FValue& Value);

	// Steps, and checks.

	/** Carries out one step; a step that cannot be carried out fails. */
	void RunAction(FSessionState& State, const FStepAction& Action);

	/** Checks one key of an expect step; one that does not hold fails. */
	void RunCheck(FSessionState& State, const FExpectation& Expectation);

	/**
	 * The failure text of a `tiles` or an `opened` expectation that does not hold, after "KEY: ": both lists
	 * when they are short, else the counts and what is missing, extra or out of order.
	 */
	std::string DescribeTilesFailure(const FTilesCheck& Check, const std::vector<std::string>& Found);
	std::string DescribeOpenedFailure(const FOpenedCheck& Check, const TArray<StandIn::FOpenEditorRequest>& Requests);

	/** The account under a failed `loads` or `list_refreshes`: each load, or each refresh of the panel's list, with its line and why. */
	std::string DescribeLoads(const FSessionState& State);
	std::string DescribeRefreshes(const FSessionState& State);

	/**
	 * After a `tiles` failure in which an expected material is missing: "; [SK_X] has no material slots ...",
	 * naming the meshes shown that have none in the scenario; empty otherwise.
	 */
	std::string DescribeMeshesWithoutMaterials(const FScenario& Scenario, const FTilesCheck& Check, const std::vector<std::string>& Found);

	// The resolution model in the session (ModelCheck.cpp).

	/** Before each step: the oracle notes how the demo leaves the hosts the panel has left. */
	void BeginModelStep(FSessionState& State);

	/** After each step: the oracle follows the session's events (starts, ends, shutdown, load). */
	void FollowModelStep(FSessionState& State, const FStep& Step, bool bWasPlaying, bool bWasLoaded);

	/** Right before the core ticker advances: the oracle notes what the module's tick will do. */
	void BeginModelTick(FSessionState& State, float Seconds);

	/** Right after the advance and its Slate frame: a panel that does not show what the rules give fails. */
	void EndModelTick(FSessionState& State);

	/** The account of the panel's screen and its selection, and how the panel stands to it; or why there is none. */
	std::string ExplainState(FSessionState& State, const std::string& Indent);

	/**
	 * Under a failed check (failures rose above FailuresBefore): the account of the tiles for a panel that
	 * shows something else; the account of the attachment for a failed attached, host, switcher or notice
	 * check, or for one that found no panel.
	 */
	void ExplainFailedCheck(FSessionState& State, const FExpectation& Expectation, int32 FailuresBefore);

	// Transcript.

	/** The line of a step as the transcript shows it: its line, and the step as a scenario file writes it. */
	std::string DescribeStepLine(const FStep& Step);

	/** "FILE: N checks, M failed", saying so when the scenario has no expect step. */
	std::string DescribeClosingLine(const std::string& File, const FPlayResult& Result, bool bHasExpectStep);

	/** The whole state, as the `print` step shows it. */
	std::string DescribeState(const FSessionState& State);

	/** "0, 2", or "none". */
	std::string DescribeSelection(const std::vector<int32>& Selected);

	// Pictures.

	/** The `snapshot` step: a picture of the panel to a file relative to the snapshot folder. */
	void WriteSnapshotStep(FSessionState& State, const std::string& File);

	/**
	 * With --snapshots: a picture after an expect step (Line) or at the end (Line 0), in the scenario's own
	 * folder ("line0042.svg", "end.svg"); skipped when the panel looks as in the last one written.
	 */
	void WriteAutomaticSnapshot(FSessionState& State, int32 Line);
}
