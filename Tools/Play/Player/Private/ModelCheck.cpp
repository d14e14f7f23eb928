// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "PlayKit/ModelOracle.h"
#include "PlayKit/PanelModel.h"
#include "PlayKit/ResolutionModel.h"

#include "Blueprint/UserWidget.h"
#include "Components/NativeWidgetHost.h"
#include "StandIn/UMG.h"

#include <tuple>
#include <type_traits>
#include <variant>

namespace PlayKit::Player
{
	namespace
	{
		// Which account a failure of each kind of expectation prints under it. Every kind is in exactly one list: the
		// build refuses a kind of expectation that is in none, so that no failure loses its account silently.
		using FAttachmentChecks = std::tuple<FAttachedCheck, FHostCheck, FSwitcherCheck, FNoticeCheck>;
		using FPanelLookChecks = std::tuple<FTilesCheck, FEmptyTextCheck, FHintCheck>;
		using FChecksWithoutAccount = std::tuple<FTickerCheck, FWidgetCheck, FSelectedTileCheck, FRowsCheck, FTooltipCheck, FOpenedCheck, FLoadsCheck,
			FListRefreshesCheck, FLivePanelsCheck, FLiveThumbnailsCheck, FTilesPerRowCheck, FHintCentredCheck, FNoticeRoomCheck, FNameCutCheck, FHitCheck>;

		template<typename TCheck, typename TList>
		struct TCountIn;

		template<typename TCheck, typename... TChecks>
		struct TCountIn<TCheck, std::tuple<TChecks...>>
		{
			static constexpr int Value = (0 + ... + (std::is_same_v<TCheck, TChecks> ? 1 : 0));
		};

		template<typename TVariant>
		struct TEveryCheckHasOneAccount;

		template<typename... TChecks>
		struct TEveryCheckHasOneAccount<std::variant<TChecks...>>
		{
			static constexpr bool Value = ((TCountIn<TChecks, FAttachmentChecks>::Value + TCountIn<TChecks, FPanelLookChecks>::Value + TCountIn<TChecks, FChecksWithoutAccount>::Value == 1) && ...);
		};

		static_assert(TEveryCheckHasOneAccount<FCheck>::Value, "every kind of expectation is in exactly one of the account lists");

		template<typename TList>
		bool IsIn(const FCheck& Check)
		{
			return std::visit([](const auto& Typed)
				{
					return TCountIn<std::decay_t<decltype(Typed)>, TList>::Value > 0;
				},
				Check);
		}

		/** The account under a failure line is indented by this much. */
		const char* const FailureIndent = "    ";

		FModelOracle* GetOracle(FSessionState& State)
		{
			if (State.Options.bCheckModel && State.ModelOracle == nullptr)
			{
				State.ModelOracle = std::make_unique<FModelOracle>();
			}
			return State.ModelOracle.get();
		}

		TSharedPtr<SWidget> FindShownPanel()
		{
			const TArray<StandIn::FHostContent> Shown = FPanelView::FindShownPanels();
			return Shown.Num() > 0 ? Shown[0].Content : nullptr;
		}

		/** Prints an account under a failure, once for several failures with the same account. */
		void PrintAccountOnce(FSessionState& State, const std::string& Account)
		{
			// Several keys of one step failing for one cause print the account once; each keeps it.
			State.KeepAccount(Account, Account != State.LastFailureAccount);
			State.LastFailureAccount = Account;
		}

		void ReportDisagreement(FSessionState& State, const std::optional<FModelDisagreement>& Disagreement)
		{
			if (Disagreement.has_value())
			{
				State.Fail("model: " + Disagreement->Summary);
				State.KeepAccount(Disagreement->Account, true);
				State.ModelDisagreements.push_back(Disagreement->Summary + "\n" + Disagreement->Account);
			}
		}

		std::string ExplainAttachment(FSessionState& State, const FSessionFacts& Facts, const std::string& Indent)
		{
			return DescribeAttachment(Facts, State.IsPlaying(), State.IsSimulating(), State.ModuleHost.IsLoaded(), State.IsTickerOn(), Indent);
		}

		/** The model's account under a failed check (ExplainFailedCheck adds the history after it). */
		void ExplainByModel(FSessionState& State, const FExpectation& Expectation)
		{
			const bool bAttachment = IsIn<FAttachmentChecks>(Expectation.Check);
			const bool bPanelLook = IsIn<FPanelLookChecks>(Expectation.Check);
			const bool bPanel = FPanelView::IsPanel(State.Panel.Pin());
			// A cause told once: a "no panel" failure that points back to an earlier line needs no second account.
			const auto Reported = State.ReportedCauses.find(Causes::NoPanel);
			const bool bNoPanelHere = !bPanel && Reported != State.ReportedCauses.end() && Reported->second == State.CurrentLine;
			if (bAttachment || bNoPanelHere)
			{
				const std::string Account = ExplainAttachment(State, ReadSessionFacts(), FailureIndent);
				if (!bPanel && State.bGrouping && Account != State.LastFailureAccount)
				{
					// The "no panel" line of a group is printed when the expect step ends: the account follows it.
					State.AccountAfterGroup = Account;
					State.LastFailureAccount = Account;
					return;
				}
				PrintAccountOnce(State, Account);
				return;
			}
			if (bPanelLook && bPanel)
			{
				// Several keys of one step failing for one cause get the account once.
				PrintAccountOnce(State, ExplainState(State, FailureIndent));
			}
		}
	}

	void BeginModelStep(FSessionState& State)
	{
		if (FModelOracle* Oracle = GetOracle(State))
		{
			Oracle->BeforeStep();
		}
	}

	void FollowModelStep(FSessionState& State, const FStep& Step, const bool bWasPlaying, const bool bWasLoaded)
	{
		FModelOracle* Oracle = GetOracle(State);
		if (Oracle == nullptr)
		{
			return;
		}
		std::optional<ESessionEvent> Event;
		if (const FStartStep* Start = std::get_if<FStartStep>(&Step.Action))
		{
			Event = Start->bSimulate ? ESessionEvent::StartSimulation : ESessionEvent::StartPlay;
		}
		else if (std::holds_alternative<FEndStep>(Step.Action) && bWasPlaying)
		{
			Event = ESessionEvent::End;
		}
		else if (std::holds_alternative<FShutdownStep>(Step.Action) && bWasLoaded)
		{
			Event = ESessionEvent::Shutdown;
		}
		else if (std::holds_alternative<FLoadStep>(Step.Action) && !bWasLoaded && State.ModuleHost.IsLoaded())
		{
			Event = ESessionEvent::Load;
		}
		if (Event.has_value())
		{
			ReportDisagreement(State, Oracle->OnSessionEvent(*Event, FailureIndent));
		}
	}

	void BeginModelTick(FSessionState& State, const float Seconds)
	{
		State.LastFailureAccount.clear();
		State.LastFailureHistory.clear();
		State.PanelBeforeAdvance = FindShownPanel();
		if (FModelOracle* Oracle = GetOracle(State))
		{
			Oracle->BeforeAdvance(Seconds);
		}
	}

	void EndModelTick(FSessionState& State)
	{
		const TSharedPtr<SWidget> Shown = FindShownPanel();
		State.AdvancesSincePanelShown = Shown.IsValid() && Shown == State.PanelBeforeAdvance.Pin() ? State.AdvancesSincePanelShown + 1 : 0;
		if (State.ModelOracle == nullptr)
		{
			return;
		}
		ReportDisagreement(State, State.ModelOracle->AfterAdvance(FailureIndent));
	}

	std::string ExplainState(FSessionState& State, const std::string& Indent)
	{
		// The screen of the panel a host shows; without one, why nothing is attached.
		const TSharedPtr<SWidget> Panel = State.Panel.Pin();
		const UNativeWidgetHost* PanelHost = nullptr;
		for (const StandIn::FHostContent& Host : FPanelView::FindShownPanels())
		{
			if (Panel.IsValid() && Host.Content == Panel)
			{
				PanelHost = Host.Host;
			}
		}
		if (PanelHost == nullptr)
		{
			// Why nothing is attached; and what the screen that would take the panel gives.
			const FSessionFacts Facts = ReadSessionFacts();
			std::string Account = ExplainAttachment(State, Facts, Indent);
			const std::optional<size_t> Chosen = AttachRules.Decide({Facts.Screens, true}).Value;
			if (Chosen.has_value())
			{
				const FResolution Resolution = ResolveScreen(Facts.Screens[*Chosen].Screen.Get());
				Account += DescribeResolution(Resolution, Indent) + DescribePanelComparison(Resolution, nullptr, false, Indent);
			}
			return Account;
		}
		UObject* Screen = PanelHost->GetTypedOuter<UUserWidget>();
		if (Screen == nullptr)
		{
			return Indent + "the panel's screen is gone (its user widget was destroyed): the panel keeps what it shows\n";
		}
		const FResolution Resolution = ResolveScreen(Screen);
		FPanelState Look;
		const bool bPanel = ReadPanelState(Panel, Look);
		const bool bPolled = State.AdvancesSincePanelShown > 0;
		return DescribeResolution(Resolution, Indent) + DescribePanelComparison(Resolution, bPanel ? &Look : nullptr, bPolled, Indent);
	}

	void ExplainFailedCheck(FSessionState& State, const FExpectation& Expectation, const int32 FailuresBefore)
	{
		if (State.Result.Failures == FailuresBefore)
		{
			return;
		}
		ExplainByModel(State, Expectation);
		// After the model's account, the history of the state the check read; a cause failure ("no panel") is told by its cause.
		if (State.IsGroupedFailure())
		{
			return;
		}
		const std::string History = DescribeHistory(State, Expectation.Check, FailureIndent);
		if (!History.empty() && !State.AccountAfterGroup.empty())
		{
			// The model's account waits for the group's lines: the history follows it there.
			State.AccountAfterGroup += History;
			State.KeepAccount(History, false);
		}
		else if (!History.empty())
		{
			State.KeepAccount(History, History != State.LastFailureHistory);
			State.LastFailureHistory = History;
		}
	}
}
