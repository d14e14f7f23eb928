// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/DemoRules.h"
#include "PlayKit/FileReport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PlayKit
{
	/** How often the files played exercised each rule of the demo contract: the decisions the model took in them, summed. */
	struct FRuleCoverage
	{
		FRuleCounts Counts;
		/** The files played with the model, whose decisions are counted. */
		int32_t Files = 0;
		/** The files that could not be used: they count nothing. */
		int32_t Unusable = 0;
	};

	/** Sums the rules that decided in each file played with the model (FPlayResult::Rules). */
	FRuleCoverage GatherRuleCoverage(const std::vector<FFileReport>& Files);

	/**
	 * The figure of --rules: a heading that counts the files, then a line per rule, in the order of the rows,
	 * with how often it decided, its identifier and the README section it comes from; then the rules that
	 * decided in none of the files, each with its section and words: what the files leave untested.
	 */
	std::string WriteRuleCoverage(const FRuleCoverage& Coverage);
}
