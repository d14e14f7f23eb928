// Copyright Tarnel Demo Editor contributors.
#include "TarnelDemoEditorModule.h"

#include "StandIn/Strings.h"

#include <gtest/gtest.h>

namespace
{
	/** Demo texts too long for a name make the lookups find nothing, without asking the engine for such a name. */
	TEST(LongTextTest, TextsTooLongForANameAreNeverMadeIntoNames)
	{
		FString Long;
		for (int32 Index = 0; Index < NAME_SIZE + 10; ++Index)
		{
			Long.AppendChar(TEXT('x'));
		}
		const int32 Before = StandIn::GetOverlongNameCount();
		EXPECT_TRUE(TarnelDemo::CollectEquipmentAssets(nullptr, Long, TEXT("Leather")).IsEmpty());
		EXPECT_TRUE(TarnelDemo::CollectEquipmentAssets(nullptr, TEXT("Gloves"), Long).IsEmpty());
		EXPECT_EQ(StandIn::GetOverlongNameCount(), Before);

		// The counter does see such a name when one is made.
		const FName Overlong(*Long);
		EXPECT_EQ(StandIn::GetOverlongNameCount(), Before + 1);
	}
}
