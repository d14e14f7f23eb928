// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ScenarioPlayer.h"

#include "SessionState.h"

#include "Blueprint/UserWidget.h"
#include "Containers/Ticker.h"
#include "CoreGlobals.h"
#include "Engine/World.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"
#include "StandIn/Ticker.h"

namespace PlayKit
{
	using namespace Player;

	/** Plays one scenario's session: drives the player's parts over one session state. */
	class FSession::FImpl
	{
	public:
		FImpl(const FScenario& Scenario, const FPlayOptions& Options)
			: State(Scenario, Options)
		{
		}

		// Covers a session dropped without a call to Finish. After an explicit Finish this second
		// call does nothing, because bBegun is already false.
		~FImpl()
		{
			Finish();
		}

		bool Begin()
		{
			if (!State.Options.bQuiet)
			{
				State.Out << "== " << State.Scenario.File << (State.Scenario.Name.empty() ? "" : " - " + State.Scenario.Name) << "\n";
			}
			// Set before anything is made, so that the Finish below also tears down what a failed
			// start left half built.
			bBegun = true;
			// Content comes first; when it fails, the module is not loaded at all.
			if (!MakeContent(State) || !LoadModule())
			{
				// Must be set before Finish, which then skips the end snapshot and the line of
				// totals.
				State.Result.bUnusable = true;
				Finish();
				return false;
			}
			return true;
		}

		void RunStep(const FStep& Step)
		{
			State.CurrentLine = Step.Line;
			if (!State.Options.bQuiet)
			{
				State.Out << DescribeStepLine(Step);
			}
			RunAction(State, Step.Action);
			FollowPanel();
		}

		// Ends the session once; later calls, and calls before Begin, only hand back the result as
		// it stands.
		const FPlayResult& Finish()
		{
			if (!bBegun)
			{
				return State.Result;
			}
			bBegun = false;
			if (!State.Result.bUnusable)
			{
				// Taken before TearDown, which lets go of the panel and destroys the play world.
				WriteAutomaticSnapshot(State, "end");
			}
			TearDown();
			// A quiet run speaks up only on failure: 5 checks with 0 failed print nothing, 5 with
			// 1 failed print the totals.
			if (!State.Result.bUnusable && (!State.Options.bQuiet || State.Result.Failures > 0))
			{
				State.Out << "   " << State.Result.Checks << " checks, " << State.Result.Failures << " failed\n";
			}
			return State.Result;
		}

		FSessionState State;

	private:
		bool bBegun = false;

		bool LoadModule()
		{
			std::string Error;
			if (!State.ModuleHost.Load(State.Options.ModuleLibrary, Error))
			{
				State.Unusable(0, Error);
				return false;
			}
			return true;
		}

		// Undoes the session from the module downwards. The module is unloaded first, while the
		// world, the engine and the content still exist, and the content is reset last, after a
		// final Slate frame has run.
		void TearDown()
		{
			State.ModuleHost.Unload();
			State.ScreenInstances.clear();
			if (State.PlayWorld.IsValid())
			{
				StandIn::DestroyPlayWorld(State.PlayWorld.Get());
			}
			State.PlayWorld.Reset();
			GPlayInEditorID = INDEX_NONE;
			State.Panel.Reset();
			StandIn::DestroyEditorEngine();
			FTSTicker::GetCoreTicker().Reset();
			StandIn::RunSlateFrame();
			StandIn::ResetContent();
		}

		/** Keeps the panel that a host showed most recently, for as long as it lives. */
		void FollowPanel()
		{
			// The loop does not stop at a match, so the last host with a panel wins. When no host
			// has one, the earlier panel stays.
			for (const StandIn::FHostContent& Host : StandIn::GetNativeWidgetHostContents())
			{
				if (FPanelView::IsPanel(Host.Content))
				{
					State.Panel = Host.Content;
				}
			}
		}
	};

	FSession::FSession(const FScenario& Scenario, const FPlayOptions& Options)
		: Impl(std::make_unique<FImpl>(Scenario, Options))
	{
	}

	// Defaulted here rather than in the class, because unique_ptr needs the complete FImpl to
	// delete it.
	FSession::~FSession() = default;

	bool FSession::Begin()
	{
		return Impl->Begin();
	}

	void FSession::RunStep(const FStep& Step)
	{
		Impl->RunStep(Step);
	}

	FPlayResult FSession::Finish()
	{
		return Impl->Finish();
	}

	const FPlayResult& FSession::GetResult() const
	{
		return Impl->State.Result;
	}

	bool FSession::IsModuleLoaded() const
	{
		return Impl->State.ModuleHost.IsLoaded();
	}

	bool FSession::IsPlaying() const
	{
		return Impl->State.PlayWorld.IsValid();
	}

	// The flag alone is not enough: it counts only while a play world exists.
	bool FSession::IsSimulating() const
	{
		return Impl->State.PlayWorld.IsValid() && Impl->State.bSimulating;
	}

	TSharedPtr<SWidget> FSession::GetPanel() const
	{
		return Impl->State.Panel.Pin();
	}

	UObject* FSession::GetScreenObject(const std::string& Screen) const
	{
		const auto Found = Impl->State.ScreenInstances.find(Screen);
		return Found != Impl->State.ScreenInstances.end() ? Found->second.Get() : nullptr;
	}

	// Runs each step in order, with no early exit after a failed check. When Begin fails it has
	// already finished the session, so the result is returned directly.
	FPlayResult PlayScenario(const FScenario& Scenario, const FPlayOptions& Options)
	{
		FSession Session(Scenario, Options);
		if (!Session.Begin())
		{
			return Session.GetResult();
		}
		for (const FStep& Step : Scenario.Steps)
		{
			Session.RunStep(Step);
		}
		return Session.Finish();
	}
}
