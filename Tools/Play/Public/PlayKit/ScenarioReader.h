// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/Scenario.h"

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

	/** Limits beyond which a file is rejected rather than read. */
	namespace Limits
	{
		/** Size of a scenario file, in bytes. */
		inline constexpr int64_t MaxFileBytes = 4 * 1024 * 1024;
		/** YAML nodes in a file, every alias counted as a copy of what it refers to. */
		inline constexpr int32_t MaxNodes = 200000;
		/** Nesting of YAML maps and lists. */
		inline constexpr int32_t MaxDepth = 64;
		/** Length of a name, as the engine's names allow. */
		inline constexpr int32_t MaxNameLength = 1023;
		/** Elements of a fixed-size array property. */
		inline constexpr int32_t MaxDim = StandIn::MaxArrayDim;
		/** Values in one instance of a class or structure, nested structures and fixed-size arrays counted out. */
		inline constexpr int64_t MaxInstanceValues = 65536;
		/** Length of a chain of super classes or super structures, and nesting of structures in structures. */
		inline constexpr int32_t MaxTypeDepth = 32;
		/** Count of a `tick` step. */
		inline constexpr int32_t MaxTicks = 10000;
		/** Seconds of a `wait` step. */
		inline constexpr double MaxWaitSeconds = 3600.0;
		/** Width and height of a `layout` step. */
		inline constexpr int32_t MaxLayoutSize = 16384;
	}

	/** Reads and checks a scenario file; messages name the file as Path is written. */
	FReadResult ReadScenarioFile(const std::string& Path);

	/** Reads and checks a scenario given as text; messages name it DisplayName. */
	FReadResult ReadScenarioText(std::string_view Text, const std::string& DisplayName);
}
