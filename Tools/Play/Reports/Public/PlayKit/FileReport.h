// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/ScenarioPlayer.h"

#include <string>

namespace PlayKit
{
	/** What one scenario file came to, for a report. */
	struct FFileReport
	{
		/** The file as given on the command line. */
		std::string File;
		/** Why the file could not be used, as reported ("FILE:LINE: error: MESSAGE"); empty when it was played. */
		std::string Error;
		/** What playing it came to, when it was played. */
		FPlayResult Result;
		/** How long reading and playing it took, in seconds. */
		double Seconds = 0.0;
	};
}
