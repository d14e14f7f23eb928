// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/ScenarioPlayer.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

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
	};

	/**
	 * Writes a JUnit XML report: one testsuite per file (named by its path), one testcase per expect step
	 * ("line 42: tiles, hint") with a failure carrying the step's failure messages when one did not hold,
	 * one testcase with a failure per other step that could not be carried out, and, for a file that could
	 * not be used, one testcase "file" with an error carrying the message.
	 */
	void WriteJUnitReport(std::ostream& Stream, const std::vector<FFileReport>& Files);

	/**
	 * Text made safe in XML content and attribute values: markup characters as entities, tab, line feed
	 * and carriage return as character references, other control characters (which XML cannot carry) as
	 * "\u00XX", and bytes that are not UTF-8 as U+FFFD.
	 */
	std::string EscapeXml(std::string_view Text);
}
