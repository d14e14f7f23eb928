// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/RuleCoverage.h"

#include "PlayKit/Text.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace PlayKit
{
	namespace
	{
		/** A cell padded with spaces to Width characters: on the left (right-aligned) when bLeft, else on the right. */
		std::string Pad(const std::string& Cell, const size_t Width, const bool bLeft)
		{
			// A cell already as wide as Width or wider gets no padding; without the comparison the
			// unsigned subtraction would wrap to a huge count. "12" at Width 5 gets three spaces.
			const std::string Spaces(Width > Cell.size() ? Width - Cell.size() : 0, ' ');
			return bLeft ? Spaces + Cell : Cell + Spaces;
		}
	}

	FRuleCoverage GatherRuleCoverage(const std::vector<FFileReport>& Files)
	{
		FRuleCoverage Coverage;
		for (const FFileReport& File : Files)
		{
			// A file with an error counts only as unusable. One that was played but carries no
			// rule counts adds to neither total, so the two totals need not add up to the number
			// of files.
			if (!File.Error.empty())
			{
				++Coverage.Unusable;
			}
			else if (File.Result.Rules.has_value())
			{
				Coverage.Counts.Add(*File.Result.Rules);
				++Coverage.Files;
			}
		}
		return Coverage;
	}

	std::string WriteRuleCoverage(const FRuleCoverage& Coverage)
	{
		const std::span<const FRuleName> Rules = GetDemoRules();
		const std::string TimesHeading = "times";
		const std::string RuleHeading = "rule";
		// The widths start at the headings, so a column is never narrower than its heading: counts
		// up to 99999 fit the five characters of "times", and 123456 widens the column to six.
		size_t TimesWidth = TimesHeading.size();
		size_t NameWidth = RuleHeading.size();
		for (const FRuleName& Rule : Rules)
		{
			// The rule's enumerator is the index into the counts, so the order of the rules in the
			// table does not matter, but each enumerator must lie within Counts.
			TimesWidth = std::max(TimesWidth, std::to_string(Coverage.Counts.Counts[static_cast<size_t>(Rule.Rule)]).size());
			NameWidth = std::max(NameWidth, std::strlen(Rule.Name));
		}

		std::string Figure = "rules: how often each rule of the demo contract decided in " + Text::CountOf(Coverage.Files, "file", "files") + " played";
		if (Coverage.Unusable > 0)
		{
			Figure += " (" + Text::CountOf(Coverage.Unusable, "file", "files") + " that could not be used " + (Coverage.Unusable == 1 ? "counts" : "count") + " nothing)";
		}
		Figure += "\n  " + Pad(TimesHeading, TimesWidth, true) + "  " + Pad(RuleHeading, NameWidth, false) + "  README section\n";
		// Points at the entries of the rule table itself, in table order, so the second list
		// repeats the order of the first.
		std::vector<const FRuleName*> Untested;
		for (const FRuleName& Rule : Rules)
		{
			const int64_t Times = Coverage.Counts.Counts[static_cast<size_t>(Rule.Rule)];
			Figure += "  " + Pad(std::to_string(Times), TimesWidth, true) + "  " + Pad(Rule.Name, NameWidth, false) + "  " + Rule.Section + "\n";
			if (Times == 0)
			{
				Untested.push_back(&Rule);
			}
		}
		if (Untested.empty())
		{
			return Figure + "untested: none of the " + std::to_string(Rules.size()) + " rules\n";
		}
		Figure += "untested: " + std::to_string(Untested.size()) + " of " + std::to_string(Rules.size()) + " rules, which none of the files exercised:\n";
		for (const FRuleName* Rule : Untested)
		{
			Figure += "  " + Pad(Rule->Name, NameWidth, false) + "  " + Rule->Section + ": " + Rule->Words + "\n";
		}
		return Figure;
	}
}
