// Copyright Tarnel Demo Editor contributors.
// The rule rows of the model: one row per rule, and the README's list of rules is theirs.

#include "PlayKit/DemoRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace
{
	using PlayKit::EDemoRule;
	using PlayKit::FRuleName;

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
		ASSERT_EQ(Rules.size(), static_cast<size_t>(PlayKit::NumDemoRules));
		const std::string Readme = ReadReadme();
		std::set<std::string> Names;
		for (int32_t Index = 0; Index < PlayKit::NumDemoRules; ++Index)
		{
			const FRuleName& Rule = Rules[static_cast<size_t>(Index)];
			SCOPED_TRACE(Rule.Name);
			EXPECT_EQ(Rule.Rule, static_cast<EDemoRule>(Index)) << "a rule without a row, or with two";
			EXPECT_TRUE(Names.insert(Rule.Name).second) << "two rules of one name";
			EXPECT_NE(Readme.find(std::string("\n### ") + Rule.Section + "\n"), std::string::npos) << "no README section " << Rule.Section;
			EXPECT_STRNE(Rule.Words, "");
		}
	}

	TEST(DemoRulesTest, TheReadmeListsTheRulesAsTheRowsHaveThem)
	{
		const std::string Readme = ReadReadme();
		const std::string Begin = "<!-- rules: the model's rule rows (Tools/Play/Private/DemoRules.cpp) -->\n";
		const std::string End = "<!-- /rules -->";
		const size_t From = Readme.find(Begin);
		ASSERT_NE(From, std::string::npos) << "the README has no list of the rules";
		const size_t To = Readme.find(End, From);
		ASSERT_NE(To, std::string::npos);
		const std::string Wanted = PlayKit::ListDemoRules();
		EXPECT_EQ(Readme.substr(From + Begin.size(), To - From - Begin.size()), Wanted) << "between its markers the README should read:\n"
																						<< Begin << Wanted << End;
	}
}
