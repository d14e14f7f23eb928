// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"
#include "ScenarioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

using namespace PlayKit;

namespace
{
	constexpr const char* Screens = R"(classes:
  WBP_Catalogue_C: {super: UserWidget}
screens:
  catalogue:
    class: WBP_Catalogue_C
    tree:
      - {name: EditorAssetInspector, class: NativeWidgetHost}
      - {name: CatalogTiles, class: TileView}
steps:
)";

	/** A session's steps, and what playing them must come to. */
	struct FLoadCase
	{
		const char* Name;
		std::string Steps;
		int32_t Failures;
		/** Printed among the failures; empty when nothing is. */
		std::string Message;
		bool bLoadedAtEnd;
	};

	std::ostream& operator<<(std::ostream& Stream, const FLoadCase& Case)
	{
		return Stream << Case.Name;
	}
}

/** The `load` step: the module comes back after a shutdown, and only then. */
class FLoadStepTest : public ::testing::TestWithParam<FLoadCase>
{
};

TEST_P(FLoadStepTest, LoadsTheModuleAgainOnlyAfterShutdown)
{
	const FLoadCase& Case = GetParam();
	PlayKitTest::FTextSession Played(std::string(Screens) + Case.Steps, "load.yaml");
	ASSERT_TRUE(Played.IsValid());
	Played.PlayAll();
	EXPECT_EQ(Played.Session->IsModuleLoaded(), Case.bLoadedAtEnd);
	const FPlayResult Result = Played.Session->Finish();
	const std::ostringstream& Errors = Played.Errors;
	EXPECT_EQ(Result.Failures, Case.Failures) << Errors.str();
	if (Case.Message.empty())
	{
		EXPECT_EQ(Errors.str(), "");
	}
	else
	{
		EXPECT_NE(Errors.str().find(Case.Message), std::string::npos) << Errors.str();
	}
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FLoadStepTest, ::testing::Values(
	FLoadCase{"WhileLoaded", "  - load\n", 1, "load.yaml:10: load: the module is already loaded (load comes after shutdown)", true},
	FLoadCase{"TwiceAfterShutdown", "  - shutdown\n  - load\n  - load\n", 1, "load.yaml:12: load: the module is already loaded", true},
	FLoadCase{"OutsideASession", "  - shutdown\n  - load\n  - start\n  - add: catalogue\n  - tick\n  - expect: {ticker: on, attached: catalogue}\n", 0, "", true},
	// No play-session event reaches a module loaded during a session: no ticker until play starts again.
	FLoadCase{"DuringASession",
		"  - start\n  - add: catalogue\n  - shutdown\n  - load\n  - tick: 2\n  - expect: {ticker: off, attached: none}\n"
		"  - start\n  - tick\n  - expect: {ticker: on, attached: catalogue}\n",
		0, "", true},
	FLoadCase{"ShutdownAgainAfterLoad", "  - shutdown\n  - load\n  - shutdown\n  - expect: {ticker: off}\n", 0, "", false}
), [](const ::testing::TestParamInfo<FLoadCase>& Info)
{
	return std::string(Info.param.Name);
});
// clang-format on

/** The transcript prints every step as a scenario file writes it, after its line: each sample as its text. */
TEST(FStepTranscriptTest, EveryStepIsPrintedAsAFileWritesIt)
{
	const std::string Text = PlayKitTest::GetFullExample();
	const std::filesystem::path Pictures = std::filesystem::temp_directory_path() / "tarnel-transcript-test";
	FPlayOptions Options;
	Options.SnapshotDir = Pictures.string();
	const PlayKitTest::FPlayed Played = PlayKitTest::PlayText(Text, Options);
	std::filesystem::remove_all(Pictures);
	ASSERT_EQ(Played.ReadError, "");

	const std::string StepsKey = "\nsteps:\n";
	const int32_t FirstLine = static_cast<int32_t>(std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(Text.find(StepsKey) + StepsKey.size()), '\n')) + 1;
	int32_t Line = FirstLine;
	for (const PlayKitTest::FStepSample& Sample : PlayKitTest::GetStepSamples())
	{
		const std::string Number = std::to_string(Line++);
		const std::string Printed = "  " + std::string(4 - Number.size(), ' ') + Number + "  " + Sample.Text + "\n";
		EXPECT_NE(Played.Transcript.find(Printed), std::string::npos) << Printed;
	}
}
