// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/ScenarioReader.h"
#include "ScenarioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace PlayKit;

/** Damaged files never crash the reader: each is read, or rejected with a line inside the file and a message. */
class FScenarioRobustnessTest : public ::testing::Test
{
protected:
	const std::string Valid = PlayKitTest::GetFullExample();

	void ExpectReadOrRejected(const std::string& Text, const std::string& What) const
	{
		const int32_t LastLine = static_cast<int32_t>(std::count(Text.begin(), Text.end(), '\n')) + 1;
		FReadResult Result;
		ASSERT_NO_THROW(Result = ReadScenarioText(Text, "damaged.yaml")) << What;
		if (!Result.IsValid())
		{
			EXPECT_GE(Result.Error.Line, 1) << What << ": " << Result.Error.Message;
			EXPECT_LE(Result.Error.Line, LastLine) << What << ": " << Result.Error.Message;
			EXPECT_FALSE(Result.Error.Message.empty()) << What;
		}
	}
};

TEST_F(FScenarioRobustnessTest, EveryCutOfAValidFile)
{
	ASSERT_TRUE(ReadScenarioText(Valid, "valid.yaml").IsValid());
	// Every seventh byte: cuts inside keys, values, quotes, flow collections and multi-byte characters alike.
	for (std::size_t Length = 0; Length < Valid.size(); Length += 7)
	{
		ExpectReadOrRejected(Valid.substr(0, Length), "cut at " + std::to_string(Length));
	}
}

TEST_F(FScenarioRobustnessTest, CharactersReplacedThroughoutAValidFile)
{
	// YAML's structural characters, a tab, a NUL and a stray UTF-8 lead byte, taking turns at every seventh byte.
	const std::string Replacements = std::string("[{}]:-&*!|>#'\"\t", 15) + std::string(1, '\0') + "\xC3";
	for (std::size_t Position = 0; Position < Valid.size(); Position += 7)
	{
		const char Replacement = Replacements[(Position / 7) % Replacements.size()];
		std::string Damaged = Valid;
		Damaged[Position] = Replacement;
		ExpectReadOrRejected(Damaged, "byte " + std::to_string(Position) + " replaced by " + std::to_string(static_cast<int>(Replacement)));
	}
}

TEST_F(FScenarioRobustnessTest, LinesRepeatedAndDropped)
{
	// Every line dropped, and every line doubled: duplicate keys, dangling references, shifted nesting.
	std::vector<std::string> Lines;
	std::size_t Start = 0;
	while (Start < Valid.size())
	{
		const std::size_t End = Valid.find('\n', Start);
		Lines.push_back(Valid.substr(Start, End - Start + 1));
		Start = End + 1;
	}
	for (std::size_t Index = 0; Index < Lines.size(); ++Index)
	{
		std::string Dropped;
		std::string Doubled;
		for (std::size_t Other = 0; Other < Lines.size(); ++Other)
		{
			Dropped += Other == Index ? "" : Lines[Other];
			Doubled += Other == Index ? Lines[Other] + Lines[Other] : Lines[Other];
		}
		ExpectReadOrRejected(Dropped, "line " + std::to_string(Index + 1) + " dropped");
		ExpectReadOrRejected(Doubled, "line " + std::to_string(Index + 1) + " doubled");
	}
}
