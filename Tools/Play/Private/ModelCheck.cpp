// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "PlayKit/ModelOracle.h"
#include "PlayKit/ResolutionModel.h"

#include "Blueprint/UserWidget.h"
#include "Components/NativeWidgetHost.h"
#include "StandIn/UMG.h"

#include <variant>

namespace PlayKit::Player
{
	namespace
	{
		/** The account under a failure line is indented by this much. */
		const char* const FailureIndent = "    ";
	}

	void BeginModelTick(FSessionState& State, const float Seconds)
	{
		State.LastFailureAccount.clear();
		if (!State.Options.bCheckModel)
		{
			return;
		}
		if (State.ModelOracle == nullptr)
		{
			State.ModelOracle = std::make_unique<FModelOracle>();
		}
		State.ModelOracle->BeforeAdvance(Seconds);
	}

	void EndModelTick(FSessionState& State)
	{
		if (State.ModelOracle == nullptr)
		{
			return;
		}
		const std::optional<FModelDisagreement> Disagreement = State.ModelOracle->AfterAdvance(FailureIndent);
		if (Disagreement.has_value())
		{
			State.Fail("model: " + Disagreement->Summary);
			State.KeepAccount(Disagreement->Account, true);
			State.ModelDisagreements.push_back(Disagreement->Summary + "\n" + Disagreement->Account);
		}
	}

	std::string ExplainState(FSessionState& State, const std::string& Indent)
	{
		// The screen of the panel a host shows; without one, the only screen that has an instance.
		const TSharedPtr<SWidget> Panel = State.Panel.Pin();
		const UNativeWidgetHost* PanelHost = nullptr;
		for (const StandIn::FHostContent& Host : StandIn::GetNativeWidgetHostContents())
		{
			if (Panel.IsValid() && Host.Content == Panel)
			{
				PanelHost = Host.Host;
			}
		}
		UObject* Screen = nullptr;
		std::string Why;
		if (PanelHost != nullptr)
		{
			Screen = PanelHost->GetTypedOuter<UUserWidget>();
			Why = Screen == nullptr ? "the panel's screen is gone (its user widget was destroyed): the panel keeps what it shows" : "";
		}
		else if (State.ScreenInstances.empty())
		{
			Why = "nothing to explain: no panel is attached and no screen has an instance (an `add` step makes one)";
		}
		else if (State.ScreenInstances.size() > 1)
		{
			std::vector<std::string> Screens;
			for (const auto& [Id, Instance] : State.ScreenInstances)
			{
				Screens.push_back(Id);
			}
			Why = "nothing to explain: no panel is attached and " + std::to_string(Screens.size()) + " screens have an instance " + JoinNames(Screens)
				+ "; the panel is attached on a tick to a screen shown in the viewport";
		}
		else
		{
			Screen = State.ScreenInstances.begin()->second.Get();
			Why = Screen == nullptr ? "nothing to explain: the user widget of screen '" + State.ScreenInstances.begin()->first + "' is gone" : "";
		}
		if (!Why.empty())
		{
			return Indent + Why + "\n";
		}
		const FResolution Resolution = ResolveScreen(Screen);
		FPanelState Look;
		const bool bPanel = PanelHost != nullptr && ReadPanelState(Panel, Look);
		return DescribeResolution(Resolution, Indent) + DescribePanelComparison(Resolution, bPanel ? &Look : nullptr, Indent);
	}

	void ExplainFailedCheck(FSessionState& State, const FExpectation& Expectation, const int32 FailuresBefore)
	{
		const bool bPanelLook = std::holds_alternative<FTilesCheck>(Expectation.Check) || std::holds_alternative<FEmptyTextCheck>(Expectation.Check)
			|| std::holds_alternative<FHintCheck>(Expectation.Check);
		// A check that found no panel says so itself; the account is for a panel that shows something else.
		if (State.Result.Failures == FailuresBefore || !bPanelLook || !FPanelView::IsPanel(State.Panel.Pin()))
		{
			return;
		}
		// Several keys of one step failing for one cause print the account once; each keeps it.
		const std::string Account = ExplainState(State, FailureIndent);
		State.KeepAccount(Account, Account != State.LastFailureAccount);
		State.LastFailureAccount = Account;
	}
}
