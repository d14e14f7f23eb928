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
		/**
		 * 1-based column of the node at fault, counted in bytes as the parser counts it (the reader turns it
		 * into characters); 0 when only the line is known.
		 */
		int32_t Column = 0;
	};
}
