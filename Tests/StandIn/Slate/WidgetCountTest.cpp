// Copyright Tarnel Demo Editor contributors.
#include "SlateTestWidgets.h"
#include "Widgets/Layout/SBorder.h"

#include <gtest/gtest.h>

namespace
{
	// Counts live widgets against a baseline read in SetUp, so widgets that were alive before a
	// test do not disturb its numbers.
	class FWidgetCountTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Baseline = StandIn::GetLiveWidgetCounts();
		}

		/** Live widgets of Type beyond those alive when the test began. */
		int32 GetNewLiveWidgets(const TCHAR* Type) const
		{
			const FName TypeName(Type);
			// A type missing from Baseline had no recorded live widgets, so a null result counts
			// as zero.
			const int32* Before = Baseline.Find(TypeName);
			return StandIn::GetLiveWidgetCount(TypeName) - (Before != nullptr ? *Before : 0);
		}

		TMap<FName, int32> Baseline;
		TArray<FTestItemPtr> Items = MakeTestItems({TEXT("A"), TEXT("B"), TEXT("C")});
		FTileEventLog Log;
	};

	TEST_F(FWidgetCountTest, CountsFollowEachTypeUpAndBackToZero)
	{
		const TCHAR* const Types[] = {TEXT("STestTilePanel"), TEXT("STileView<FTestItemPtr>"), TEXT("STableRow<FTestItemPtr>"), TEXT("STextBlock")};
		{
			// Panel lives in its own scope: its reference must be gone before the second loop
			// expects the counts back at zero.
			const TSharedRef<STestTilePanel> Panel = SNew(STestTilePanel, &Items, &Log);
			// A list view makes its rows while a frame runs, so the rows and their texts are
			// counted after one.
			StandIn::RunSlateFrame();

			EXPECT_EQ(Panel->GetType(), FName(TEXT("STestTilePanel")));
			EXPECT_EQ(Panel->TileView->GetType(), FName(TEXT("STileView<FTestItemPtr>"))) << "the type as written in SAssignNew";
			// Matches Types by index: one panel, one tile view, then a row and a text block for
			// each of the three items.
			const int32 Expected[] = {1, 1, 3, 3};
			for (int32 TypeIndex = 0; TypeIndex < static_cast<int32>(UE_ARRAY_COUNT(Types)); ++TypeIndex)
			{
				SCOPED_TRACE(StandIn::ToUtf8(FString(Types[TypeIndex])));
				EXPECT_EQ(GetNewLiveWidgets(Types[TypeIndex]), Expected[TypeIndex]);
			}
			EXPECT_EQ(GetNewLiveWidgets(TEXT("SWidget")), 0) << "every widget here was made with SNew";
		}
		for (const TCHAR* Type : Types)
		{
			SCOPED_TRACE(StandIn::ToUtf8(FString(Type)));
			EXPECT_EQ(GetNewLiveWidgets(Type), 0);
		}
	}

	TEST_F(FWidgetCountTest, EmptySlotsShareTheOneNullWidget)
	{
		const TSharedRef<SBorder> First = SNew(SBorder);
		const TSharedRef<SBorder> Second = SNew(SBorder);
		EXPECT_EQ(First->GetContent(), SNullWidget::NullWidget);
		EXPECT_EQ(Second->GetContent(), SNullWidget::NullWidget);
		// An absolute count, because the shared widget may already be in the baseline, and the
		// difference would then be 0.
		EXPECT_EQ(StandIn::GetLiveWidgetCount(FName(TEXT("SNullWidgetContent"))), 1);
		EXPECT_EQ(SNullWidget::NullWidget->GetType(), FName(TEXT("SNullWidgetContent")));

		// The call is accepted but has no effect: the widget stays Hidden, so one user cannot
		// change it for the others.
		SNullWidget::NullWidget->SetVisibility(EVisibility::Visible);
		EXPECT_EQ(SNullWidget::NullWidget->GetVisibility(), EVisibility::Hidden) << "the shared empty widget cannot be changed";
		EXPECT_EQ(SNullWidget::NullWidget->GetChildren()->Num(), 0);
	}
}
