// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ScenarioPlayer.h"
#include "ScenarioTestSupport.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	using PlayKitTest::DemoContent;
	using PlayKitTest::PlayText;

	TEST(AttachCycleTest, AThousandAttachmentsLeaveNothingAlive)
	{
		std::string Steps = "  - start\n";
		for (int32 Cycle = 0; Cycle < 1000; ++Cycle)
		{
			// The shared demo's screen shows the accessories panel, which it lacks: the gloves come from the equipment panel.
			Steps += "  - add: catalogue\n  - set: {object: catalogue, property: UseAccessories, value: false}\n  - tick\n  - select: [entryGloves]\n  - tick\n";
			Steps += "  - expect: {attached: catalogue, tiles: [SK_Gloves, MI_Leather], rows: 2, live_panels: 1, live_thumbnails: 2}\n";
			// Alternate the two ways a panel comes off: its screen goes, or the session ends.
			Steps += Cycle % 2 == 0 ? "  - remove: catalogue\n  - tick\n" : "  - end\n  - start\n";
			Steps += "  - expect: {attached: none, live_panels: 0, live_thumbnails: 0}\n";
		}
		Steps += "  - end\n  - expect: {ticker: off, attached: none, live_panels: 0, live_thumbnails: 0}\n";
		const PlayKitTest::FPlayed Played = PlayText(std::string(DemoContent) + "\n" + Steps);
		ASSERT_EQ(Played.ReadError, "");
		const PlayKit::FPlayResult& Result = Played.Result;
		EXPECT_FALSE(Result.bUnusable);
		EXPECT_EQ(Result.Failures, 0) << Played.Errors;
		EXPECT_EQ(Result.Checks, 1000 * 8 + 4);
		// No row, thumbnail widget or any other widget of the panels is left behind.
		for (const TPair<FName, int32>& Live : StandIn::GetLiveWidgetCounts())
		{
			const std::string Type = StandIn::ToUtf8(Live.Key);
			EXPECT_TRUE(Type == "SNullWidgetContent" || Live.Value == 0) << Live.Value << " live " << Type;
		}
	}
}
