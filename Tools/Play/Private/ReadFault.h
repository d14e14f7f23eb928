// Copyright Tarnel Demo Editor contributors.

#pragma once

#include <cstdint>
#include <string>

namespace PlayKit
{
	/** The first fault found in a scenario file; thrown inside the reader and turned into its one error. */
	struct FReadFault
	{
		/** 1-based line of the fault. */
		int32_t Line = 1;
		std::string Message;
	};
}
