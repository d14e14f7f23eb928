// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/Scenario.h"

#include <cstdint>
#include <iosfwd>
#include <string>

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
	 * Plays a scenario against the engine stand-in: makes its content, loads the module, runs its
	 * steps and checks its expectations, then shuts the module down and clears everything it made,
	 * so that the next scenario starts from nothing.
	 */
	FPlayResult PlayScenario(const FScenario& Scenario, const FPlayOptions& Options);
}
