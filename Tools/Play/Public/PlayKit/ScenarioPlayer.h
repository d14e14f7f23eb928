// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/Scenario.h"

#include "CoreMinimal.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

class SWidget;
class UObject;

namespace PlayKit
{
	/** How a scenario is played. */
	struct FPlayOptions
	{
		/** The module's shared library, loaded as the editor's module manager loads it. */
		std::string ModuleLibrary;
		/** Where the transcript goes. */
		std::ostream* Out = nullptr;
		/** Where failed expectations and unusable files are reported; the transcript's stream when null. */
		std::ostream* Errors = nullptr;
		/** Print only failures and the closing line, not one line per step. */
		bool bQuiet = false;
		/**
		 * Where `snapshot` steps write their pictures (the current folder when empty). When
		 * bSnapshotEveryExpect is set, a picture is also written there after every expect step and at the end.
		 */
		std::string SnapshotDir;
		bool bSnapshotEveryExpect = false;
		/** After every advance of the ticker, the panel must show what the resolution model gives (--check-model). */
		bool bCheckModel = false;
	};

	/** What playing a scenario came to. */
	struct FPlayResult
	{
		/** Expectations that did not hold and steps that could not be carried out. */
		int32_t Failures = 0;
		/** Checks made (each key of each expect step). */
		int32_t Checks = 0;
		/** The file could not be used (its content could not be made, or the module not loaded). */
		bool bUnusable = false;
	};

	/**
	 * A scenario's session with the editor, played step by step: Begin makes the content and loads the
	 * module, RunStep plays one step (of the scenario or any other), Finish shuts the module down and
	 * clears everything, so that the next session starts from nothing (the destructor finishes too).
	 */
	class FSession
	{
	public:
		FSession(const FScenario& Scenario, const FPlayOptions& Options);
		~FSession();
		FSession(const FSession&) = delete;
		FSession& operator=(const FSession&) = delete;

		/** Makes the content and loads the module; false when the scenario cannot be used. */
		bool Begin();

		/** Plays one step; its failures are counted in the result. */
		void RunStep(const FStep& Step);

		/** Shuts the module down and clears everything made; returns the result. */
		FPlayResult Finish();

		/** The result so far. */
		const FPlayResult& GetResult() const;

		/** Whether the module is loaded (not shut down). */
		bool IsModuleLoaded() const;

		/** Whether a play session runs, and whether it is a simulation. */
		bool IsPlaying() const;
		bool IsSimulating() const;

		/** The inspector panel a host showed most recently, while it lives. */
		TSharedPtr<SWidget> GetPanel() const;

		/** The user widget of a screen's instance, while it lives; null without an instance. */
		UObject* GetScreenObject(const std::string& Screen) const;

		/**
		 * With bCheckModel: the oldest disagreement between the panel and the model not yet taken (what was
		 * expected and found, then the account), or none. Each is also a failure of the result.
		 */
		std::optional<std::string> TakeModelDisagreement();

	private:
		class FImpl;
		std::unique_ptr<FImpl> Impl;
	};

	/**
	 * Plays a scenario against the engine stand-in: makes its content, loads the module, runs its
	 * steps and checks its expectations, then shuts the module down and clears everything it made,
	 * so that the next scenario starts from nothing.
	 */
	FPlayResult PlayScenario(const FScenario& Scenario, const FPlayOptions& Options);
}
