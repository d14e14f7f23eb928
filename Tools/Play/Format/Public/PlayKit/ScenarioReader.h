// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/Scenario.h"
#include "PlayKit/ScenarioLimits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PlayKit
{
	/** Why a file cannot be used: the first fault found. */
	struct FReadError
	{
		/** The name the file was read under. */
		std::string File;
		/** 1-based line of the fault; 0 when the fault is the whole file's (it cannot be opened, or is too large). */
		int32_t Line = 0;
		/**
		 * 1-based column, in characters (a tab counts as one): where the node at fault starts, or, for a fault
		 * found when only its line is known, where that line's text starts; 0 when there is no line.
		 */
		int32_t Column = 0;
		std::string Message;

		/** "FILE:LINE:COLUMN: error: MESSAGE" (just "FILE: error: MESSAGE" when there is no line). */
		std::string ToString() const;
	};

	/** A scenario that passed every check, or the error that stopped it. */
	struct FReadResult
	{
		std::optional<FScenario> Scenario;
		FReadError Error;

		bool IsValid() const
		{
			return Scenario.has_value();
		}
	};

	/** Reads and checks a scenario file; messages name the file as Path is written. */
	FReadResult ReadScenarioFile(const std::string& Path);

	/** Reads and checks a scenario given as text; messages name it DisplayName. */
	FReadResult ReadScenarioText(std::string_view Text, const std::string& DisplayName);
}
