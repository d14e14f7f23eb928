// Copyright Tarnel Demo Editor contributors.
// The rule rows of the model: one row per rule, and the README's list of rules is theirs.

#include "PlayKit/DemoRules.h"

#include "ScenarioTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace
{
	using PlayKit::EDemoRule;
	using PlayKit::FRuleName;

	// Returns the whole file as one text. If the file cannot be opened, the result is empty, and
	// the searches in it fail in the tests.
	std::string ReadReadme()
	{
		std::ifstream File(TARNEL_README);
		std::stringstream Text;
		Text << File.rdbuf();
		return Text.str();
	}

	TEST(DemoRulesTest, EveryRuleHasOneRowWithItsOwnNameAndASectionOfTheReadme)
	{
		const std::span<const FRuleName> Rules = PlayKit::GetDemoRules();
		// Must stop the test, because the loop indexes the span up to NumDemoRules.
		ASSERT_EQ(Rules.size(), static_cast<size_t>(PlayKit::NumDemoRules));
		const std::string Readme = ReadReadme();
		std::set<std::string> Names;
		for (int32_t Index = 0; Index < PlayKit::NumDemoRules; ++Index)
		{
			const FRuleName& Rule = Rules[static_cast<size_t>(Index)];
			SCOPED_TRACE(Rule.Name);
			// The row's position must equal the rule's number. Together with the size check above,
			// this gives each rule exactly one row.
			EXPECT_EQ(Rule.Rule, static_cast<EDemoRule>(Index)) << "a rule without a row, or with two";
			EXPECT_TRUE(Names.insert(Rule.Name).second) << "two rules of one name";
			// The line breaks on both sides make the search match a whole heading, not the
			// beginning of a longer one.
			EXPECT_NE(Readme.find(std::string("\n### ") + Rule.Section + "\n"), std::string::npos) << "no README section " << Rule.Section;
			EXPECT_STRNE(Rule.Words, "");
		}
	}

	TEST(DemoRulesTest, TheReadmeListsTheRulesAsTheRowsHaveThem)
	{
		EXPECT_TRUE(PlayKitTest::HasBetweenMarkers(ReadReadme(), "<!-- rules: the model's rule rows (Tools/Play/Model/Private/DemoRules.cpp) -->\n", "<!-- /rules -->",
			PlayKit::ListDemoRules()));
	}
}
