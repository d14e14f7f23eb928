// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioWriter.h"

#include "SessionState.h"
#include "PlayKit/FormatRows.h"

#include "Blueprint/UserWidget.h"
#include "Containers/Ticker.h"
#include "CoreGlobals.h"
#include "Engine/World.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"
#include "StandIn/Ticker.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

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

		// Tears down a session that was dropped without Finish. After an explicit Finish, bBegun
		// is false and this call does nothing.
		~FImpl()
		{
			Finish();
		}

		bool Begin()
		{
			if (!State.Options.bQuiet)
			{
				State.Out << "== " << State.Scenario.File.Value << (State.Scenario.Name.empty() ? "" : " - " + State.Scenario.Name) << "\n";
			}
			// Warnings fail nothing, and are printed even when quiet: they tell of what checks or does nothing.
			for (const FScenarioWarning& Warning : State.Scenario.Warnings.Value)
			{
				// Reads like "file:3:5: warning: ...", and the same text goes to both the output
				// and the result.
				const std::string Line = State.Scenario.File.Value + ":" + std::to_string(Warning.Line) + ":" + std::to_string(Warning.Column) + ": warning: " + Warning.Message;
				State.Out << Line << "\n";
				State.Result.Warnings.push_back(Line);
			}
			// Set before anything that can fail: Finish returns early while it is false, so a
			// failed Begin would otherwise skip the teardown.
			bBegun = true;
			Started = std::chrono::steady_clock::now();
			StandIn::Fixtures::ResetAll();
			State.Editor.emplace();
			// The module is loaded only once the content stands; if MakeContent fails, the load is
			// not tried.
			if (!MakeContent(State) || !LoadModule())
			{
				// Must be set before Finish, which then adds no end step and prints no closing
				// line.
				State.Result.bUnusable = true;
				Finish();
				return false;
			}
			return true;
		}

		// Reads the state, acts, then accounts for what changed. The notes after RunAction compare
		// with values taken before it, so neither half can move across that call.
		void RunStep(const FStep& Step)
		{
			State.CurrentLine = Step.Line;
			if (!State.Options.bQuiet)
			{
				State.Out << DescribeStepLine(Step);
			}
			const auto Start = std::chrono::steady_clock::now();
			// Added before the action runs and used until the end of the method, so nothing called
			// from here may append to Steps.
			FStepResult& Played = State.Result.Steps.emplace_back();
			Played.Line = Step.Line;
			Played.Text = WriteStepText(Step);
			State.CurrentStep = Played.Text;
			// Taken before the action because the step may change both. NoteStepHistory needs
			// them, for instance to tell a start that begins a session from one given during play.
			const bool bWasPlaying = State.IsPlaying();
			const bool bWasLoaded = State.ModuleHost.IsLoaded();
			const int32 LoadsBefore = StandIn::GetLoadRecords().Num();
			BeginModelStep(State);
			RunAction(State, Step.Action);
			State.NoteLoads(Step, LoadsBefore);
			State.NoteStepForRefreshes(Step);
			FollowModelStep(State, Step, bWasPlaying, bWasLoaded);
			// Comes before NoteStepHistory, which falls back on State.Panel when no host shows a
			// panel.
			FollowPanel();
			State.NoteStepHistory(Step, bWasPlaying, bWasLoaded);
			if (std::holds_alternative<FExpectStep>(Step.Action))
			{
				WriteAutomaticSnapshot(State, Step.Line);
			}
			Played.Seconds = SecondsSince(Start);
		}

		// Only the first call after Begin does the work. Later calls, the destructor's included,
		// return the result as it stands, so the rule counts are added once.
		const FPlayResult& Finish()
		{
			if (!bBegun)
			{
				return State.Result;
			}
			bBegun = false;
			if (!State.Result.bUnusable)
			{
				// What fails after the last step is a step of its own, kept only when something failed.
				const auto Start = std::chrono::steady_clock::now();
				FStepResult& End = State.Result.Steps.emplace_back();
				End.Text = GetStepKeywordOf<FEndStep>();
				WriteAutomaticSnapshot(State, 0);
				End.Seconds = SecondsSince(Start);
				if (End.Failures.empty())
				{
					State.Result.Steps.pop_back();
				}
			}
			// Runs before the total time is taken, so Seconds includes the teardown. The model
			// oracle is read afterwards and so has to outlive it.
			TearDown();
			State.Result.Seconds = SecondsSince(Started);
			if (State.ModelOracle != nullptr)
			{
				State.Result.Rules = State.ModelOracle->GetRuleCounts();
				State.Result.Rules->Add(State.HistoryRuleCounts);
			}
			if (!State.Result.bUnusable)
			{
				const bool bHasExpectStep = std::any_of(State.Scenario.Steps.begin(), State.Scenario.Steps.end(), [](const FStep& Step)
					{
						return std::holds_alternative<FExpectStep>(Step.Action);
					});
				State.Out << DescribeClosingLine(State.Scenario.File.Value, State.Result, bHasExpectStep) << "\n";
			}
			return State.Result;
		}

		FSessionState State;
		/** The model's counts with the history's own, as GetModelRuleCounts gives them. */
		FRuleCounts RuleCounts;

	private:
		bool bBegun = false;
		std::chrono::steady_clock::time_point Started;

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

		// The module is unloaded first, while the editor and the screens it may refer to still
		// exist; the editor goes last.
		void TearDown()
		{
			State.ModuleHost.Unload();
			State.ScreenInstances.clear();
			State.Panel.Reset();
			// A session still running when the scenario ends is dropped, not ended: the module is gone and
			// nothing is told. The reset forgets every subscriber first, so ending the editor tells no one.
			StandIn::Fixtures::ResetAll();
			State.Editor.reset();
		}

		/** Keeps the panel that a host showed most recently, for as long as it lives. */
		void FollowPanel()
		{
			for (const StandIn::FHostContent& Host : FPanelView::FindShownPanels())
			{
				// With several hosts the last one wins. With none, the pointer keeps its earlier
				// panel, and as it is weak it does not keep that panel alive.
				State.Panel = Host.Content;
			}
		}
	};

	FSession::FSession(const FScenario& Scenario, const FPlayOptions& Options)
		: Impl(std::make_unique<FImpl>(Scenario, Options))
	{
	}

	// Defaulted here, where FImpl is a complete type, as the unique_ptr needs to delete it.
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
		return Impl->State.IsPlaying();
	}

	bool FSession::IsSimulating() const
	{
		return Impl->State.IsSimulating();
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

	// Hands out each disagreement once, oldest first: with A and B pending, the calls give A, then
	// B, then nothing.
	std::optional<std::string> FSession::TakeModelDisagreement()
	{
		std::vector<std::string>& Pending = Impl->State.ModelDisagreements;
		if (Pending.empty())
		{
			return std::nullopt;
		}
		std::string Oldest = Pending.front();
		Pending.erase(Pending.begin());
		return Oldest;
	}

	// The pointer leads to a buffer in the session that the next call overwrites, so copy the
	// counts to keep them. Null when the session has no model oracle.
	const FRuleCounts* FSession::GetModelRuleCounts() const
	{
		const FModelOracle* Oracle = Impl->State.ModelOracle.get();
		if (Oracle == nullptr)
		{
			return nullptr;
		}
		Impl->RuleCounts = Oracle->GetRuleCounts();
		Impl->RuleCounts.Add(Impl->State.HistoryRuleCounts);
		return &Impl->RuleCounts;
	}

	bool FSession::IsTickerExpectedByModel() const
	{
		const FModelOracle* Oracle = Impl->State.ModelOracle.get();
		return Oracle != nullptr && Oracle->IsTickerExpected();
	}

	FPlayResult PlayScenario(const FScenario& Scenario, const FPlayOptions& Options)
	{
		FSession Session(Scenario, Options);
		// A failed Begin has already finished the session, so its result is complete and no step
		// is run.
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

	bool CheckModuleLibrary(const std::string& Library, std::string& OutError)
	{
		// Opened as the module host opens it, so that the library stays as it will be loaded.
		void* const Handle = dlopen(Library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
		if (Handle == nullptr)
		{
			// Read at once, as a later dl call can replace the message; dlerror may also return
			// null.
			const char* const Reason = dlerror();
			OutError = "cannot load the module library " + Library + ": " + (Reason != nullptr ? Reason : "unknown error");
			return false;
		}
		// Kept as a bool because the handle may not be used after dlclose.
		const bool bHasEntry = dlsym(Handle, "InitializeModule") != nullptr;
		dlclose(Handle);
		if (!bHasEntry)
		{
			OutError = "the module library " + Library + " exports no InitializeModule";
		}
		return bHasEntry;
	}

	// With /work as the current folder, "a/b" gives "a/b", while "/other/b" gives "_root/other/b",
	// so files outside cannot collide with relative ones unless those start with _root.
	std::string GetPictureFolder(const std::string& File)
	{
		std::error_code Error;
		const std::filesystem::path Current = std::filesystem::current_path(Error);
		const std::filesystem::path Absolute = (Error ? std::filesystem::path(File) : std::filesystem::absolute(File, Error)).lexically_normal();
		if (!Error && Absolute.is_absolute())
		{
			const std::filesystem::path Below = Absolute.lexically_relative(Current);
			// A first part of ".." means the file lies outside the current folder, and "." means
			// it is that folder.
			if (!Below.empty() && *Below.begin() != ".." && *Below.begin() != ".")
			{
				return Below.generic_string();
			}
			// relative_path drops the root; appending an absolute path would replace "_root"
			// instead of extending it.
			return (std::filesystem::path("_root") / Absolute.relative_path()).generic_string();
		}
		// Without the current folder, the path as given, kept inside the snapshot folder.
		std::filesystem::path Inside;
		// Normalising leaves only leading ".." parts, and these are dropped: "../x/../y" becomes
		// "../y" and then "y".
		for (const std::filesystem::path& Part : std::filesystem::path(File).lexically_normal().relative_path())
		{
			if (Part != ".." && Part != ".")
			{
				Inside /= Part;
			}
		}
		return Inside.generic_string();
	}
}
