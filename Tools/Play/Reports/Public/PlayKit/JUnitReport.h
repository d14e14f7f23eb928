// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/FileReport.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace PlayKit
{
	/**
	 * Writes a JUnit XML report that counts as the runner does: one testsuite per file (named by its path),
	 * one testcase per checked key ("line 42: tiles") and one per step that could not be carried out
	 * ("line 40: select: [gloves]"). A testcase that counted a failure has a failure carrying its failure
	 * lines, each with the account printed under it; a key whose failure the runner points back to an
	 * earlier one ("(see line N)") counts nothing and is skipped, as it was not judged; the lines of such
	 * steps go to the suite's system-out. A file that could not be used is one testcase "file" with an error
	 * carrying the message. Every testcase, suite and the whole have a time in seconds.
	 */
	void WriteJUnitReport(std::ostream& Stream, const std::vector<FFileReport>& Files);

	/**
	 * Text made safe in XML content and attribute values: markup characters as entities, tab, line feed
	 * and carriage return as character references, other control characters (which XML cannot carry) as
	 * "\u00XX", and bytes that are not UTF-8 as U+FFFD.
	 */
	std::string EscapeXml(std::string_view Text);
}
