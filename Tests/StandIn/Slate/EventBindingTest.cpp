// Copyright Tarnel Demo Editor contributors.
#include "SlateTestWidgets.h"

#include <gtest/gtest.h>

namespace
{
	/** A widget whose label and label visibility other widgets bind to. */
	class SLabelOwner : public SCompoundWidget
	{
	public:
		SLATE_BEGIN_ARGS(SLabelOwner)
			{
			}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs)
		{
			// clang-format off
			ChildSlot
			[
				SAssignNew(OwnLabel, STextBlock)
				.Text(this, &SLabelOwner::GetLabel)
				.Visibility(this, &SLabelOwner::GetLabelVisibility)
			];
			// clang-format on
		}

		// The text block is bound to this getter, not given a copy, so assigning Label shows up at
		// its next GetText with no call to tell it.
		FText GetLabel() const
		{
			return Label;
		}

		// Reads the same Label as GetLabel, so an empty label takes no room instead of leaving a
		// blank line.
		EVisibility GetLabelVisibility() const
		{
			return Label.IsEmpty() ? EVisibility::Collapsed : EVisibility::Visible;
		}

		FText Label;
		TSharedPtr<STextBlock> OwnLabel;
	};

	class FEventBindingTest : public ::testing::Test
	{
	protected:
		// The panel gets the address of this array, so a test can swap its contents in place and
		// ask the view for a refresh.
		TArray<FTestItemPtr> Items = MakeTestItems({TEXT("A"), TEXT("B"), TEXT("C")});
		FTileEventLog Log;
	};

	TEST_F(FEventBindingTest, ThisBindingsHoldThePanelWeaklyAndStopWhenItIsGone)
	{
		TSharedPtr<STestTilePanel> Panel = SNew(STestTilePanel, &Items, &Log);
		// This second reference keeps the view alive after the panel is reset, which is what lets
		// the test click a view whose panel has gone.
		const TSharedRef<STileView<FTestItemPtr>> View = Panel->TileView.ToSharedRef();
		StandIn::RunSlateFrame();
		ASSERT_TRUE(StandIn::DoubleClickRow(View, 0));
		ASSERT_EQ(Log.DoubleClicked.Num(), 1) << "bound while the panel lives";

		// If a binding held the panel strongly, this pointer would stay valid after the reset
		// below.
		const TWeakPtr<STestTilePanel> WeakPanel = Panel;
		Panel.Reset();
		EXPECT_FALSE(WeakPanel.IsValid()) << "the view's bindings do not keep the panel alive";

		EXPECT_TRUE(StandIn::DoubleClickRow(View, 1)) << "the row is still there to click";
		// The counts stay at the one entry each that the first double-click left. The view still
		// moves its own selection to the second item, since that needs no binding.
		EXPECT_EQ(Log.DoubleClicked.Num(), 1);
		EXPECT_EQ(Log.Clicked.Num(), 1);
		EXPECT_EQ(Log.SelectionChanges.Num(), 1);
		EXPECT_TRUE(View->IsItemSelected(Items[1]));

		Items = MakeTestItems({TEXT("X"), TEXT("Y")});
		View->RequestListRefresh();
		StandIn::RunSlateFrame();
		// Three is the count from the first frame, for A, B and C. X and Y get rows without adding
		// to it.
		EXPECT_EQ(Log.NumGenerated, 3) << "no row generator call once the panel is gone";
		const TArray<TSharedRef<ITableRow>> Rows = StandIn::GetRows(*View);
		ASSERT_EQ(Rows.Num(), 2);
		EXPECT_EQ(Rows[0]->GetContent(), TSharedPtr<SWidget>(SNullWidget::NullWidget)) << "an empty row stands in for each item";
	}

	TEST_F(FEventBindingTest, LambdaBindingsAreCalledWithTheItem)
	{
		// Both lambdas capture these arrays by reference. They are declared before the view, so
		// they are destroyed after it.
		TArray<FTestItemPtr> Generated;
		TArray<FTestItemPtr> DoubleClicked;
		// clang-format off
		const TSharedRef<STileView<FTestItemPtr>> View = SNew(STileView<FTestItemPtr>)
			.ListItemsSource(&Items)
			.OnGenerateTile_Lambda([&Generated](FTestItemPtr Item, const TSharedRef<STableViewBase>& OwnerTable) -> TSharedRef<ITableRow>
			{
				Generated.Add(Item);
				return SNew(STableRow<FTestItemPtr>, OwnerTable);
			})
			.OnMouseButtonDoubleClick_Lambda([&DoubleClicked](FTestItemPtr Item)
			{
				DoubleClicked.Add(Item);
			});
		// clang-format on

		StandIn::RunSlateFrame();
		// One call for each item, in the order of the source array.
		EXPECT_EQ(Generated, Items);
		EXPECT_TRUE(StandIn::DoubleClickRow(View, 2));
		EXPECT_EQ(DoubleClicked, TArray<FTestItemPtr>({Items[2]}));
	}

	TEST_F(FEventBindingTest, AttributesBoundToAGetterFollowItWhileItsObjectLives)
	{
		const TSharedRef<SLabelOwner> Owner = SNew(SLabelOwner);
		EXPECT_EQ(Owner->OwnLabel->GetVisibility(), EVisibility::Collapsed);
		Owner->Label = FText::FromString(TEXT("Gloves"));
		EXPECT_EQ(ToUtf8(Owner->OwnLabel->GetText()), "Gloves");
		EXPECT_EQ(Owner->OwnLabel->GetVisibility(), EVisibility::Visible);

		TSharedPtr<SLabelOwner> Other = SNew(SLabelOwner);
		Other->Label = FText::FromString(TEXT("Cloak"));
		// The reference passed here is a temporary, so Other stays the one strong owner in this
		// test and its reset destroys the widget.
		const TSharedRef<STextBlock> Follower = SNew(STextBlock).Text(Other.ToSharedRef(), &SLabelOwner::GetLabel);
		// clang-format off
		const TSharedRef<STextBlock> ByLambda = SNew(STextBlock).Text_Lambda([]()
		{
			return FText::FromString(TEXT("Lambda"));
		});
		// clang-format on
		EXPECT_EQ(ToUtf8(Follower->GetText()), "Cloak");
		EXPECT_EQ(ToUtf8(ByLambda->GetText()), "Lambda");

		Other.Reset();
		EXPECT_TRUE(Follower->GetText().IsEmpty()) << "a getter of a widget that is gone is not called";
	}
}
