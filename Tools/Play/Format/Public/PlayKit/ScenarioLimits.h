// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "StandIn/Reflection.h"

#include <cstdint>

namespace PlayKit
{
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
}
