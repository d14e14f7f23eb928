// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/DemoRules.h"
#include "PlayKit/Scenario.h"

#include "CoreMinimal.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SWidget;
class UObject;

namespace PlayKit
{
	/** How a scenario is played. */
	struct FPlayOptions
	{
		/** The module's shared library, loaded as the editor's module manager loads it. */
		std::string ModuleLibrary;
		/** Where the transcript and the closing line go. */
		std::ostream* Out = nullptr;
		/** Where failed expectations and steps that could not be carried out are reported; Out when null. */
		std::ostream* Errors = nullptr;
		/** Where a fault that makes the file unusable is reported; Errors when null. */
		std::ostream* FileErrors = nullptr;
		/** Print only failures and the closing line, not one line per step. */
		bool bQuiet = false;
		/**
		 * Where `snapshot` steps write their pictures (the current folder when empty). When
		 * bSnapshotEveryExpect is set, a picture is also written there after every expect step and at the
		 * end, in a folder of the scenario's own (see GetPictureFolder), when the panel looks different
		 * from the last picture written for the scenario.
		 */
		std::string SnapshotDir;
		bool bSnapshotEveryExpect = false;
		/** After every advance of the ticker, the panel must show what the resolution model gives (--check-model). */
		bool bCheckModel = false;
	};

	/** A failure line as the transcript prints it, and the account printed under it (empty when none). */
	struct FFailureLine
	{
		/** "FILE:LINE: KEY: expected ..., found ..." */
		std::string Text;
		/** Indented lines that say why, each ending in a line break. */
		std::string Account;
	};

	/**
	 * One thing the runner counts once: a key of an expect step, or a step. It failed when it counted a
	 * failure; it may also print lines that count nothing, because their cause counted where it first
	 * showed ("(see line N)") or in another key of the same step.
	 */
	struct FUnitResult
	{
		bool bFailed = false;
		std::vector<FFailureLine> Failures;
		/** How long it took, in seconds. */
		double Seconds = 0.0;
	};

	/** One key of an expect step, as checked. */
	struct FCheckResult : FUnitResult
	{
		/** The key as the file writes it ("tiles"), and its line. */
		std::string Key;
		int32_t Line = 0;
	};

	/** One step as played, and what failed in it. */
	struct FStepResult : FUnitResult
	{
		/** The step's line; 0 for what is done after the last step (the picture at the end). */
		int32_t Line = 0;
		/** The step as the transcript shows it ("expect: tiles, hint", "select: [gloves]"). */
		std::string Text;
		/** With an expect step, its keys, in order; their failures are theirs, not the step's. */
		std::vector<FCheckResult> Checks;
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
		/** Why it could not be used, as reported ("FILE:LINE: error: MESSAGE"); empty when it could. */
		std::string Error;
		/** The warnings printed for the file, as printed ("FILE:LINE:COLUMN: warning: MESSAGE"): they fail nothing. */
		std::vector<std::string> Warnings;
		/** The steps played, in order, then the work after the last step when something failed in it. */
		std::vector<FStepResult> Steps;
		/** How long making the content, playing the steps and clearing up took, in seconds. */
		double Seconds = 0.0;
		/** With bCheckModel: how often each rule of the model decided over the session; none without the model. */
		std::optional<FRuleCounts> Rules;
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

		/** With bCheckModel: how often each rule decided so far (the oracle's, and the history's own); null without the model. */
		const FRuleCounts* GetModelRuleCounts() const;

		/** With bCheckModel: whether the model's rules give the module a registered ticker now; false without the model. */
		bool IsTickerExpectedByModel() const;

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

	/**
	 * Whether the module's shared library can be loaded: it opens and exports InitializeModule. Nothing of
	 * the module runs. False, with the library and the reason in OutError, when it cannot.
	 */
	bool CheckModuleLibrary(const std::string& Library, std::string& OutError);

	/**
	 * The folder, below SnapshotDir, that holds the pictures written after the expect steps of the
	 * scenario file File: the file's path below the current folder, or its absolute path (without the
	 * root) under "_root" when it lies outside. "Scenarios/Panel/x.yaml" gives "Scenarios/Panel/x.yaml".
	 */
	std::string GetPictureFolder(const std::string& File);
}
