// Copyright Tarnel Demo Editor contributors.
#include "SlateTestWidgets.h"
#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SOverlay.h"

#include <gtest/gtest.h>

namespace
{
	/** A widget with required construction arguments, a plain argument and a named slot. */
	class SCaptioned : public SCompoundWidget
	{
	public:
		// The initialiser below gives Count its default of 1, which differs from the member's 0. A
		// widget built without .Count() thus shows whether the argument default really reached
		// Construct.
		SLATE_BEGIN_ARGS(SCaptioned)
			: _Count(1)
			{
			}
			SLATE_ARGUMENT(int32, Count)
			SLATE_NAMED_SLOT(FArguments, Caption)
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs, TArray<FString>& InOutLog, const FString& InName)
		{
			// The log is the caller's own array, taken by reference, so entries from several
			// widgets show that Construct ran for each and in which order.
			InOutLog.Add(InName);
			Count = InArgs._Count;
			// clang-format off
			ChildSlot
			[
				InArgs._Caption.Widget
			];
			// clang-format on
		}

		int32 Count = 0;
	};

	class FDeclarativeSyntaxTest : public ::testing::Test
	{
	protected:
		// Steps down through a widget that must hold exactly one child; any other number is a
		// mistake in the test's tree and trips the check.
		static TSharedRef<SWidget> OnlyChild(const TSharedRef<SWidget>& Widget)
		{
			const TArray<TSharedRef<SWidget>> Children = StandIn::GetChildWidgets(Widget);
			check(Children.Num() == 1);
			return Children[0];
		}

		// The tile view keeps a pointer to this array and not a copy. As a fixture member it
		// outlives the widgets, which are local to a test.
		TArray<FTestItemPtr> Items;
	};

	TEST_F(FDeclarativeSyntaxTest, EveryArgumentOfAPanelTreeReadsBack)
	{
		const FLinearColor NoticeColor(FColor::FromHex(TEXT("F3B358")));
		// These are declared ahead of the tree because SAssignNew fills them while the one large
		// expression is being evaluated.
		TSharedPtr<STextBlock> Notice;
		TSharedPtr<STextBlock> Hint;
		TSharedPtr<STileView<FTestItemPtr>> TileView;
		// Expose stores a plain pointer to the slot, which is usable only while the box that owns
		// the slot is alive. Root keeps it alive through this test.
		SVerticalBox::FSlot* FillSlot = nullptr;
		// clang-format off
		const TSharedRef<SBorder> Root = SNew(SBorder)
			.BorderImage(FAppStyle::Get().GetBrush("ToolPanel.GroupBorder"))
			.Padding(8.0f)
		[
			SNew(SOverlay)
			+ SOverlay::Slot()
			.ZOrder(0)
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					SAssignNew(Notice, STextBlock)
					.Text(FText::FromString(TEXT("Bracelets are hidden.")))
					.ColorAndOpacity(FSlateColor(NoticeColor))
					.AutoWrapText(true)
					.Visibility(EVisibility::Collapsed)
				]
				+ SVerticalBox::Slot()
				.FillHeight(1.0f)
				.Padding(0, 4, 0, 0)
				.Expose(FillSlot)
				[
					SAssignNew(TileView, STileView<FTestItemPtr>)
					.ListItemsSource(&Items)
					.ItemWidth(115)
					.ItemHeight(120)
					.SelectionMode(ESelectionMode::Single)
				]
			]
			+ SOverlay::Slot()
			.ZOrder(0)
			.HAlign(HAlign_Center)
			.VAlign(VAlign_Center)
			[
				SAssignNew(Hint, STextBlock)
				.Text(FText::FromString(TEXT("Select an item.")))
				.Justification(ETextJustify::Center)
				.AutoWrapText(true)
				.OverflowPolicy(ETextOverflowPolicy::Ellipsis)
				.Visibility(EVisibility::HitTestInvisible)
				.ToolTipText(FText::FromString(TEXT("Hint")))
			]
		];
		// clang-format on

		EXPECT_EQ(StandIn::GetBrushName(Root->GetBorderImage()), FName(TEXT("ToolPanel.GroupBorder")));
		EXPECT_EQ(Root->GetPadding(), FMargin(8.0f));

		const TSharedRef<SWidget> OverlayWidget = OnlyChild(Root);
		ASSERT_EQ(OverlayWidget->GetType(), FName(TEXT("SOverlay")));
		// The cast is unchecked and relies on the type assertion just above. OverlayWidget holds
		// the widget for as long as this reference is used.
		const SOverlay& Overlay = static_cast<const SOverlay&>(OverlayWidget.Get());
		ASSERT_EQ(Overlay.GetNumWidgets(), 2);
		EXPECT_EQ(Overlay.GetSlot(0).GetZOrder(), 0);
		EXPECT_EQ(Overlay.GetSlot(0).GetHorizontalAlignment(), HAlign_Fill);
		EXPECT_EQ(Overlay.GetSlot(0).GetPadding(), FMargin());
		EXPECT_EQ(Overlay.GetSlot(1).GetZOrder(), 0);
		EXPECT_EQ(Overlay.GetSlot(1).GetHorizontalAlignment(), HAlign_Center);
		EXPECT_EQ(Overlay.GetSlot(1).GetVerticalAlignment(), VAlign_Center);
		// Both slots have Z order 0, so only the order in which they were given decides; the hint
		// is drawn over the list because it comes later.
		EXPECT_EQ(Overlay.GetSlot(1).GetWidget(), TSharedRef<SWidget>(Hint.ToSharedRef())) << "the later slot of equal Z order stays on top";

		ASSERT_EQ(Overlay.GetSlot(0).GetWidget()->GetType(), FName(TEXT("SVerticalBox")));
		// This reference does not own the box; the overlay's slot does, and Root holds the
		// overlay.
		const SVerticalBox& Box = static_cast<const SVerticalBox&>(Overlay.GetSlot(0).GetWidget().Get());
		ASSERT_EQ(Box.NumSlots(), 2);
		EXPECT_EQ(Box.GetSlot(0).GetSizeRule(), FSizeParam::SizeRule_Auto);
		EXPECT_EQ(Box.GetSlot(0).GetWidget(), TSharedRef<SWidget>(Notice.ToSharedRef()));
		EXPECT_EQ(Box.GetSlot(1).GetSizeRule(), FSizeParam::SizeRule_Stretch);
		EXPECT_EQ(Box.GetSlot(1).GetSizeValue(), 1.0f);
		// Four padding values are read as left, top, right, bottom, so the 4 is space above the
		// tile view.
		EXPECT_EQ(Box.GetSlot(1).GetPadding(), FMargin(0.0f, 4.0f, 0.0f, 0.0f));
		EXPECT_EQ(FillSlot, &Box.GetSlot(1)) << "an exposed slot is the panel's own";
		EXPECT_EQ(Box.GetSlot(1).GetWidget(), TSharedRef<SWidget>(TileView.ToSharedRef()));

		EXPECT_EQ(ToUtf8(Notice->GetText()), "Bracelets are hidden.");
		EXPECT_EQ(Notice->GetColorAndOpacity(), FSlateColor(NoticeColor));
		EXPECT_TRUE(Notice->GetAutoWrapText());
		EXPECT_EQ(Notice->GetVisibility(), EVisibility::Collapsed);
		EXPECT_EQ(Hint->GetJustification(), ETextJustify::Center);
		EXPECT_EQ(Hint->GetOverflowPolicy(), TOptional<ETextOverflowPolicy>(ETextOverflowPolicy::Ellipsis));
		EXPECT_EQ(Hint->GetVisibility(), EVisibility::HitTestInvisible);
		EXPECT_EQ(ToUtf8(Hint->GetToolTipText()), "Hint");

		// Comparing addresses shows that the view refers to the array itself, so later changes to
		// Items are visible to it.
		EXPECT_EQ(TileView->GetItemsSource(), &Items);
		EXPECT_EQ(TileView->GetItemWidth(), 115.0f);
		EXPECT_EQ(TileView->GetItemHeight(), 120.0f);
		EXPECT_EQ(TileView->GetSelectionMode(), ESelectionMode::Single);

		// The same values can be changed after construction, and the getters must return the new
		// ones, not those given in the tree.
		Hint->SetText(FText::FromString(TEXT("Changed")));
		Notice->SetVisibility(EVisibility::Visible);
		EXPECT_EQ(ToUtf8(Hint->GetText()), "Changed");
		EXPECT_EQ(Notice->GetVisibility(), EVisibility::Visible);

		const TArray<TSharedRef<STextBlock>> Texts = StandIn::FindWidgets<STextBlock>(Root);
		ASSERT_EQ(Texts.Num(), 2);
		EXPECT_EQ(Texts[0], Notice.ToSharedRef()) << "tree order: the overlay's first slot before its second";
		EXPECT_EQ(Texts[1], Hint.ToSharedRef());
		// The search by C++ type also finds derived widgets: the tile view is found through its
		// base STableViewBase.
		const TArray<TSharedRef<STableViewBase>> Views = StandIn::FindWidgets<STableViewBase>(Root);
		ASSERT_EQ(Views.Num(), 1);
		EXPECT_EQ(Views[0], TSharedRef<STableViewBase>(TileView.ToSharedRef()));
		EXPECT_EQ(StandIn::FindWidgetsOfType(Root, FName(TEXT("STextBlock"))).Num(), 2);
	}

	TEST_F(FDeclarativeSyntaxTest, UnsetArgumentsKeepTheirDefaults)
	{
		const TSharedRef<SBorder> Border = SNew(SBorder);
		EXPECT_EQ(StandIn::GetBrushName(Border->GetBorderImage()), FName(TEXT("Border")));
		EXPECT_EQ(Border->GetPadding(), FMargin(2.0f));
		// An empty border holds the shared null widget and not a null pointer, so its content can
		// be used without a check.
		EXPECT_EQ(Border->GetContent(), SNullWidget::NullWidget);
		EXPECT_EQ(Border->GetVisibility(), EVisibility::Visible);
		EXPECT_TRUE(Border->GetToolTipText().IsEmpty());

		const TSharedRef<SBox> Box = SNew(SBox);
		// Unset is a state of its own, different from an override of zero.
		EXPECT_FALSE(Box->GetWidthOverride().IsSet());
		EXPECT_FALSE(Box->GetHeightOverride().IsSet());
		const TSharedRef<SBox> SizedBox = SNew(SBox).WidthOverride(91).HeightOverride(91).Visibility(EVisibility::HitTestInvisible);
		EXPECT_EQ(SizedBox->GetWidthOverride().Get(), 91.0f);
		EXPECT_EQ(SizedBox->GetHeightOverride().Get(), 91.0f);

		const TSharedRef<STextBlock> Text = SNew(STextBlock);
		EXPECT_TRUE(Text->GetText().IsEmpty());
		EXPECT_FALSE(Text->GetColorAndOpacity().IsColorSpecified());
		EXPECT_FALSE(Text->GetAutoWrapText());
		EXPECT_EQ(Text->GetJustification(), ETextJustify::Left);
		EXPECT_FALSE(Text->GetOverflowPolicy().IsSet());

		// A slot added with no settings stretches with weight 1; taking only the needed height has
		// to be asked for with AutoHeight.
		const TSharedRef<SVerticalBox> VerticalBox = SNew(SVerticalBox) + SVerticalBox::Slot();
		ASSERT_EQ(VerticalBox->NumSlots(), 1);
		EXPECT_EQ(VerticalBox->GetSlot(0).GetSizeRule(), FSizeParam::SizeRule_Stretch);
		EXPECT_EQ(VerticalBox->GetSlot(0).GetSizeValue(), 1.0f);
		EXPECT_EQ(VerticalBox->GetSlot(0).GetVerticalAlignment(), VAlign_Fill);
		EXPECT_EQ(VerticalBox->GetSlot(0).GetWidget(), SNullWidget::NullWidget);

		const TSharedRef<STileView<FTestItemPtr>> TileView = SNew(STileView<FTestItemPtr>);
		EXPECT_EQ(TileView->GetItemsSource(), nullptr);
		EXPECT_EQ(TileView->GetItemWidth(), 128.0f);
		EXPECT_EQ(TileView->GetSelectionMode(), ESelectionMode::Multi);
		// The frame gives the view its chance to generate rows. Without it, the zero below could
		// just mean that nothing had run yet.
		StandIn::RunSlateFrame();
		EXPECT_EQ(TileView->GetNumGeneratedChildren(), 0) << "no source, no rows";
	}

	TEST_F(FDeclarativeSyntaxTest, OverlaySlotsAreOrderedByZOrderThenByOrderGiven)
	{
		// clang-format off
		const TSharedRef<SOverlay> Overlay = SNew(SOverlay)
			+ SOverlay::Slot().ZOrder(2)[SNew(STextBlock).Tag(TEXT("Top"))]
			+ SOverlay::Slot()[SNew(STextBlock).Tag(TEXT("FirstBottom"))]
			+ SOverlay::Slot().ZOrder(1)[SNew(STextBlock).Tag(TEXT("Middle"))]
			+ SOverlay::Slot().ZOrder(0)[SNew(STextBlock).Tag(TEXT("SecondBottom"))];
		// clang-format on

		const TCHAR* const Expected[] = {TEXT("FirstBottom"), TEXT("SecondBottom"), TEXT("Middle"), TEXT("Top")};
		// The children come back sorted by Z order 0, 0, 1, 2. FirstBottom sets none and counts as
		// 0, and it precedes SecondBottom because it was given earlier. Top was given first but
		// has Z order 2, so it ends up last.
		const TArray<TSharedRef<SWidget>> Children = StandIn::GetChildWidgets(Overlay);
		ASSERT_EQ(Children.Num(), 4);
		for (int32 ChildIndex = 0; ChildIndex < Children.Num(); ++ChildIndex)
		{
			SCOPED_TRACE(ChildIndex);
			EXPECT_EQ(StandIn::ToUtf8(Children[ChildIndex]->GetTag()), StandIn::ToUtf8(FString(Expected[ChildIndex])));
		}
	}

	TEST_F(FDeclarativeSyntaxTest, RequiredArgumentsAndNamedSlotsReachConstruct)
	{
		TArray<FString> ConstructLog;
		TSharedPtr<SCaptioned> Exposed;
		TWeakPtr<SCaptioned> Weak;
		// clang-format off
		const TSharedRef<SCaptioned> Made = SNew(SCaptioned, ConstructLog, FString(TEXT("First")))
			.Count(3)
			.Caption()
			[
				SNew(STextBlock).Text(FText::FromString(TEXT("Caption")))
			];
		// clang-format on
		const TSharedRef<SCaptioned> Assigned = SAssignNew(Exposed, SCaptioned, ConstructLog, TEXT("Second"));
		// The shared reference that SAssignNew returns is dropped at the end of this statement.
		// With only Weak left the widget is destroyed at once, yet Construct has already run, so
		// Third still appears in the log.
		SAssignNew(Weak, SCaptioned, ConstructLog, TEXT("Third"));

		EXPECT_EQ(ConstructLog, TArray<FString>({TEXT("First"), TEXT("Second"), TEXT("Third")})) << "by reference, in order";
		EXPECT_EQ(Made->Count, 3);
		// Count was not given here, so this is the default from the argument list and not the
		// member's initial 0.
		EXPECT_EQ(Assigned->Count, 1);
		// SAssignNew both fills the variable and returns the widget; the two must be the same
		// object.
		EXPECT_EQ(Exposed, TSharedPtr<SCaptioned>(Assigned));
		EXPECT_FALSE(Weak.IsValid()) << "a weak pointer alone does not keep the widget";
		const TArray<TSharedRef<STextBlock>> Captions = StandIn::FindWidgets<STextBlock>(Made);
		ASSERT_EQ(Captions.Num(), 1);
		EXPECT_EQ(ToUtf8(Captions[0]->GetText()), "Caption");
		EXPECT_TRUE(StandIn::FindWidgets<STextBlock>(Assigned).IsEmpty()) << "an unfilled named slot holds the null widget";
	}
}
