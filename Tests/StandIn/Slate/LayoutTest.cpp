// Copyright Tarnel Demo Editor contributors.
#include "LayoutTestPanel.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
	using StandIn::FLaidOutWidget;
	using StandIn::FLayoutRect;
	using StandIn::FSlateLayout;

	/** Rectangles compare exactly: every size in these tests is a sum of whole and half units. */
	void ExpectRect(const FLayoutRect& Actual, const double Left, const double Top, const double Width, const double Height)
	{
		// Position and size are checked separately with EXPECT, so one call reports each value
		// that is off. Whole and half units are exact in binary, which is why no tolerance is
		// needed.
		EXPECT_EQ(Actual.GetLeft(), Left);
		EXPECT_EQ(Actual.GetTop(), Top);
		EXPECT_EQ(Actual.Size.X, Width);
		EXPECT_EQ(Actual.Size.Y, Height);
	}

	// A widget without text gives no lines at all, while a text block holding an empty text gives
	// one empty line. Comparisons with expected lines rely on that difference.
	std::vector<std::string> LineTexts(const FLaidOutWidget& Entry)
	{
		std::vector<std::string> Lines;
		if (Entry.Text.IsSet())
		{
			for (const StandIn::FLaidOutTextLine& Line : Entry.Text->Lines)
			{
				Lines.push_back(StandIn::ToUtf8(Line.Text));
			}
		}
		return Lines;
	}

	/** The panel as the inspector builds it, laid out at panel sizes. */
	class FPanelLayoutTest : public FLayoutTestPanelFixture
	{
	};

	TEST_F(FPanelLayoutTest, TheFrameHoldsTheContentEightInAndTheTilesFillTheHeightBelowTheTexts)
	{
		const FSlateLayout Layout = LayOut(480.0, 360.0);
		ExpectRect(Entry(Layout, *Panel).Rect, 0.0, 0.0, 480.0, 360.0);
		// Eight units of padding on each side leave 480 - 16 = 464 by 360 - 16 = 344.
		ExpectRect(Entry(Layout, *Panel->Overlay).Rect, 8.0, 8.0, 464.0, 344.0);

		const FLaidOutWidget& Notice = Entry(Layout, *Panel->NoticeText);
		EXPECT_FALSE(Notice.bDrawn);
		EXPECT_TRUE(Notice.Rect.IsEmpty()) << "a collapsed notice takes no room";

		// An empty text is one line tall, as an empty line of the font is.
		ExpectRect(Entry(Layout, *Panel->EmptyText).Rect, 8.0, 8.0, 464.0, 16.0);
		// The top is 8 of padding, the 16 of the empty line and a gap of 4, so 28. The view takes
		// what is left down to the inner edge at 352, so 324.
		ExpectRect(Entry(Layout, *Panel->TileView).Rect, 8.0, 28.0, 464.0, 324.0);
		EXPECT_TRUE(Entry(Layout, *Panel->TileView).bDrawn);
	}

	TEST_F(FPanelLayoutTest, AShownNoticeWrapsToThePanelAndMovesTheTextAndTilesDownByItsHeight)
	{
		struct FCase
		{
			double Width;
			std::vector<std::string> Lines;
		};
		// Characters are 6 wide. A 200 panel has 184 for text, so 30 characters: "chest type has
		// wide sleeves" is 27 and adding " and" would make 31. The 1000 panel has 984, enough for
		// the notice in one line.
		const FCase Cases[] = {
			{200.0, {"Bracelets are hidden. This", "chest type has wide sleeves", "and is incompatible with", "bracelets."}},
			{480.0, {"Bracelets are hidden. This chest type has wide sleeves and is incompatible", "with bracelets."}},
			{1000.0, {StandIn::ToUtf8(FString(LayoutTestNotice))}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Width);
			// The same panel is laid out twice with just the notice changed. The first layout
			// keeps its rectangles after the visibility changes, so the two can be compared.
			Panel->NoticeText->SetVisibility(EVisibility::Collapsed);
			const FSlateLayout Hidden = LayOut(Case.Width, 360.0);
			Panel->NoticeText->SetVisibility(EVisibility::Visible);
			const FSlateLayout Shown = LayOut(Case.Width, 360.0);

			const FLaidOutWidget& Notice = Entry(Shown, *Panel->NoticeText);
			EXPECT_TRUE(Notice.bDrawn);
			EXPECT_EQ(LineTexts(Notice), Case.Lines);
			// Lines are 16 tall, so the four lines of the narrow case push the rest down by 64.
			const double NoticeHeight = 16.0 * static_cast<double>(Case.Lines.size());
			// The notice spans the whole content width, however short its longest line is.
			ExpectRect(Notice.Rect, 8.0, 8.0, Case.Width - 16.0, NoticeHeight);

			EXPECT_EQ(Entry(Shown, *Panel->EmptyText).Rect.GetTop(), Entry(Hidden, *Panel->EmptyText).Rect.GetTop() + NoticeHeight);
			const FLayoutRect TilesShown = Entry(Shown, *Panel->TileView).Rect;
			const FLayoutRect TilesHidden = Entry(Hidden, *Panel->TileView).Rect;
			EXPECT_EQ(TilesShown.GetTop(), TilesHidden.GetTop() + NoticeHeight);
			// 352 is 360 less the padding at the bottom. The view gives up height for the notice
			// instead of being pushed out of the frame.
			EXPECT_EQ(TilesShown.GetBottom(), 352.0) << "the tile view still reaches the frame's inner edge";
		}
	}

	TEST_F(FPanelLayoutTest, TilesPerRowAreTheCellsTheViewsWidthHoldsAndAtLeastOne)
	{
		SetMeshTiles(9);
		struct FCase
		{
			double PanelWidth;
			int32 TilesPerRow;
		};
		// The view is the panel less 16 of frame padding; cells are 115 wide.
		const FCase Cases[] = {{60.0, 1}, {200.0, 1}, {245.0, 1}, {246.0, 2}, {480.0, 4}, {1000.0, 8}};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.PanelWidth);
			const FSlateLayout Layout = LayOut(Case.PanelWidth, 400.0);
			const FLaidOutWidget& View = Entry(Layout, *Panel->TileView);
			// Has to stop the test on failure, since the optional is dereferenced from here on.
			ASSERT_TRUE(View.TableView.IsSet());
			EXPECT_TRUE(View.TableView->bTiles);
			EXPECT_EQ(View.TableView->TilesPerRow, Case.TilesPerRow);
			EXPECT_EQ(View.TableView->CellSize, FVector2D(115.0, 120.0));

			const TArray<FLayoutRect>& Cells = View.TableView->RowCells;
			ASSERT_EQ(Cells.Num(), 9);
			for (int32 RowIndex = 0; RowIndex < Cells.Num(); ++RowIndex)
			{
				SCOPED_TRACE(RowIndex);
				const int32 Line = RowIndex / Case.TilesPerRow;
				EXPECT_EQ(Cells[RowIndex].Size, FVector2D(115.0, 120.0));
				EXPECT_EQ(Cells[RowIndex].GetTop(), View.Rect.GetTop() + 120.0 * Line) << "rows of cells from the top";
				// The first cell of a line is left out, because the cell before it in the array is
				// at the far end of the line above.
				if (RowIndex % Case.TilesPerRow != 0)
				{
					EXPECT_GE(Cells[RowIndex].GetLeft(), Cells[RowIndex - 1].GetRight()) << "cells of a line side by side";
				}
				// A single column may be wider than the view, as 115 is than 44, so the side edges
				// are compared just when several cells fit.
				if (Case.TilesPerRow > 1)
				{
					EXPECT_GE(Cells[RowIndex].GetLeft(), View.Rect.GetLeft());
					EXPECT_LE(Cells[RowIndex].GetRight(), View.Rect.GetRight());
				}
				// The row widget's own entry must agree with the cell recorded by its view, as
				// hit-testing and drawing both depend on where rows lie.
				EXPECT_EQ(Entry(Layout, *StandIn::GetRows(*Panel->TileView)[RowIndex]->AsWidget()).Rect, Cells[RowIndex]) << "each row fills its cell";
			}
		}
	}

	TEST_F(FPanelLayoutTest, ARowCentresItsThumbnailBoxAndPutsTheNameLineBelowIt)
	{
		SetMeshTiles(2);
		const FSlateLayout Layout = LayOut(480.0, 360.0);
		const TArray<TSharedRef<ITableRow>> Rows = StandIn::GetRows(*Panel->TileView);
		ASSERT_EQ(Rows.Num(), 2);
		// The second tile is used so that offsets are measured from a cell that does not start at
		// the view's left edge.
		const FLayoutRect Cell = Entry(Layout, *Rows[1]->AsWidget()).Rect;

		const TArray<TSharedRef<SBox>> Boxes = StandIn::FindWidgets<SBox>(Rows[1]->AsWidget());
		ASSERT_EQ(Boxes.Num(), 1);
		const FLaidOutWidget& Box = Entry(Layout, *Boxes[0]);
		// Row padding 4; the 91-wide box centred across the 107 left.
		ExpectRect(Box.Rect, Cell.GetLeft() + 12.0, Cell.GetTop() + 4.0, 91.0, 91.0);
		EXPECT_TRUE(Box.bDrawn);
		// The box is drawn but takes no pointer input, which lets a click on the thumbnail go to
		// the row.
		EXPECT_FALSE(Box.bHitTestable);
		const TArray<TSharedRef<SWidget>> Thumbnail = StandIn::GetChildWidgets(Boxes[0]);
		ASSERT_EQ(Thumbnail.Num(), 1);
		EXPECT_EQ(Entry(Layout, *Thumbnail[0]).Rect, Box.Rect) << "the thumbnail fills its box";

		// Left is 7 in from the cell on both sides, so the width is 115 - 14 = 101. Top is 4 of
		// row padding, the 91 of the box and 4 more, so 99.
		const FLaidOutWidget& Name = Entry(Layout, *GetNameLine(1));
		ExpectRect(Name.Rect, Cell.GetLeft() + 7.0, Cell.GetTop() + 99.0, 101.0, 16.0);
		ASSERT_EQ(LineTexts(Name), std::vector<std::string>{"SK_1"});
		EXPECT_EQ(Name.Text->Lines[0].Rect.GetLeft(), Name.Rect.GetLeft()) << "names are left-justified";
	}

	TEST_F(FPanelLayoutTest, TheHintIsCentredBothWaysOverTheContentWithItsLinesCentred)
	{
		SetMeshTiles(3);
		struct FCase
		{
			FVector2D Size;
			bool bNotice;
			int32 NumLines;
		};
		// The second sentence of the hint is 41 characters, 246 units, so it wraps in the 184 of
		// the narrow panel and makes a third line. The odd sizes of the last case put the centre
		// on half units, at 500.5 by 101.5.
		const FCase Cases[] = {
			{FVector2D(480.0, 360.0), false, 2},
			{FVector2D(480.0, 360.0), true, 2},
			{FVector2D(200.0, 500.0), false, 3},
			{FVector2D(1001.0, 203.0), true, 2},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(testing::Message() << Case.Size.X << " x " << Case.Size.Y << (Case.bNotice ? " with notice" : ""));
			Panel->NoticeText->SetVisibility(Case.bNotice ? EVisibility::Visible : EVisibility::Collapsed);
			const FSlateLayout Layout = LayOut(Case.Size.X, Case.Size.Y);
			// The overlay covers the whole content, notice included, so showing the notice must
			// not move the hint.
			const FLayoutRect Content = Entry(Layout, *Panel->Overlay).Rect;
			const FLaidOutWidget& Hint = Entry(Layout, *Panel->HintText);
			// Centres come from halving sizes, so these comparisons allow for rounding where the
			// rectangle checks elsewhere do not.
			EXPECT_DOUBLE_EQ(Hint.Rect.GetCenter().X, Content.GetCenter().X);
			EXPECT_DOUBLE_EQ(Hint.Rect.GetCenter().Y, Content.GetCenter().Y);
			EXPECT_LE(Hint.Rect.Size.X, Content.Size.X);
			ASSERT_TRUE(Hint.Text.IsSet());
			ASSERT_EQ(Hint.Text->Lines.Num(), Case.NumLines);
			EXPECT_EQ(Hint.Rect.Size.Y, 16.0 * Case.NumLines);
			for (const StandIn::FLaidOutTextLine& Line : Hint.Text->Lines)
			{
				SCOPED_TRACE(StandIn::ToUtf8(Line.Text));
				// Checked line by line, since a centred block could still hold left-justified
				// lines of different lengths.
				EXPECT_DOUBLE_EQ(Line.Rect.GetCenter().X, Content.GetCenter().X);
			}
			EXPECT_TRUE(Hint.bDrawn);
			EXPECT_FALSE(Hint.bHitTestable);
		}
	}

	TEST_F(FPanelLayoutTest, NamesTooLongForTheNameLineAreCutWithAnEllipsis)
	{
		// The expected results below are looked up by row index, so they have to stay in the order
		// of these tiles. The second name is exactly 16 characters and the third is 17, one on
		// each side of the limit.
		SetTiles({{TEXT("SK_Gloves"), TEXT("SkeletalMesh")}, {TEXT("MI_Shirt_Slim_m1"), TEXT("MaterialInstanceConstant")},
			{TEXT("SK_Gloves_Leather"), TEXT("SkeletalMesh")}, {TEXT("SK_Chest_Knight_Trim"), TEXT("SkeletalMesh")}});
		struct FCase
		{
			std::string Shown;
			bool bCut;
		};
		// The name line is 101 wide: 16 characters of 6, or 13 and the ellipsis.
		const FCase Cases[] = {{"SK_Gloves", false}, {"MI_Shirt_Slim_m1", false}, {"SK_Gloves_Lea...", true}, {"SK_Chest_Knig...", true}};
		// Cells keep their width in both panels, so the cuts must not change. The height of 600
		// leaves room for all four tiles in the single column of the narrow one.
		for (const double Width : {480.0, 200.0})
		{
			const FSlateLayout Layout = LayOut(Width, 600.0);
			for (int32 RowIndex = 0; RowIndex < 4; ++RowIndex)
			{
				SCOPED_TRACE(testing::Message() << "width " << Width << ", tile " << RowIndex);
				const FLaidOutWidget& Name = Entry(Layout, *GetNameLine(RowIndex));
				ASSERT_TRUE(Name.Text.IsSet());
				ASSERT_EQ(Name.Text->Lines.Num(), 1);
				EXPECT_EQ(StandIn::ToUtf8(Name.Text->Lines[0].Text), Cases[RowIndex].Shown);
				EXPECT_EQ(Name.Text->IsCut(), Cases[RowIndex].bCut);
				EXPECT_LE(Name.Text->Lines[0].Rect.Size.X, Name.Rect.Size.X);
			}
		}
	}

	/** Where a pointer lands in the panel. */
	class FPanelHitTest : public FLayoutTestPanelFixture
	{
	};

	TEST_F(FPanelHitTest, AClickUnderTheHintReachesTheTileBeneathIt)
	{
		SetMeshTiles(8);
		for (const FVector2D Size : {FVector2D(480.0, 360.0), FVector2D(300.0, 420.0)})
		{
			SCOPED_TRACE(testing::Message() << Size.X << " x " << Size.Y);
			const FSlateLayout Layout = LayOut(Size.X, Size.Y);
			const FLaidOutWidget& Hint = Entry(Layout, *Panel->HintText);
			// On the hint's first line, near its start: a panel's centre may fall between two tiles.
			const FVector2D Point = Hint.Text->Lines[0].Rect.Position + FVector2D(3.0, 8.0);
			ASSERT_TRUE(Hint.Rect.Contains(Point));

			const TArray<FLayoutRect>& Cells = Entry(Layout, *Panel->TileView).TableView->RowCells;
			// The expected tile is found from the cell rectangles alone, so HitTestRow is compared
			// with an answer it did not produce.
			const int32 Beneath = Cells.IndexOfByPredicate([&Point](const FLayoutRect& Cell)
				{
					return Cell.Contains(Point);
				});
			ASSERT_NE(Beneath, INDEX_NONE) << "a tile lies under the hint";
			EXPECT_EQ(Layout.HitTestRow(*Panel->TileView, Point), Beneath);
			// The hint is painted above the tiles but takes no pointer input, so the widget found
			// has to be something beneath it.
			EXPECT_NE(Layout.GetWidgetAt(Point), TSharedPtr<SWidget>(Panel->HintText));
		}
	}

	TEST_F(FPanelHitTest, ThumbnailNameAndPaddingReachTheRowWhileGapsFrameAndClippedRowsReachNone)
	{
		SetMeshTiles(5);
		// 480 x 200: the view runs from y 28 to 192 and x 8 to 472; its four cells per line share the
		// spare width, so a cell is 115 of every 116, and the second line is cut off at the view's bottom.
		const FSlateLayout Layout = LayOut(480.0, 200.0);
		// A reference into the layout, which therefore has to outlive the cases built from it.
		const TArray<FLayoutRect>& Cells = Entry(Layout, *Panel->TileView).TableView->RowCells;
		ASSERT_EQ(Cells.Num(), 5);
		struct FCase
		{
			const char* Where;
			FVector2D Point;
			int32 Row;
		};
		// Tile 4 starts at y 148 and would reach 268, but the view ends at 192. A point 20 into
		// the tile, at 168, hits it, while 195 lies inside the cell's rectangle and still hits
		// nothing. The name line runs from 99 to 115 below the cell's top, so 105 is on it.
		const FCase Cases[] = {
			{"thumbnail of tile 1", Cells[1].GetCenter() - FVector2D(0.0, 10.0), 1},
			{"name line of tile 0", FVector2D(Cells[0].GetLeft() + 10.0, Cells[0].GetTop() + 105.0), 0},
			{"row padding of tile 2", Cells[2].Position + FVector2D(1.0, 1.0), 2},
			{"visible part of tile 4", Cells[4].Position + FVector2D(20.0, 20.0), 4},
			{"gap between tiles 0 and 1", FVector2D((Cells[0].GetRight() + Cells[1].GetLeft()) * 0.5, Cells[0].GetCenter().Y), INDEX_NONE},
			{"frame padding", FVector2D(3.0, 100.0), INDEX_NONE},
			{"empty-state line above the tiles", FVector2D(100.0, 12.0), INDEX_NONE},
			{"tile 4 below the view's bottom", FVector2D(Cells[4].GetLeft() + 20.0, 195.0), INDEX_NONE},
			{"outside the panel", FVector2D(-5.0, 50.0), INDEX_NONE},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Where);
			EXPECT_EQ(Layout.HitTestRow(*Panel->TileView, Case.Point), Case.Row);
		}
	}

	/** Layout and hit-testing of single widgets and small trees. */
	class FWidgetLayoutTest : public ::testing::Test
	{
	protected:
		static TSharedRef<SBox> MakeBox(const float Width, const float Height)
		{
			return SNew(SBox).WidthOverride(Width).HeightOverride(Height);
		}
	};

	TEST_F(FWidgetLayoutTest, BoxPanelsGiveAutoSlotsTheirSizeAndShareTheRestByWeight)
	{
		TSharedPtr<SBox> Auto;
		TSharedPtr<SBox> Light;
		TSharedPtr<SBox> Heavy;
		// clang-format off
		const TSharedRef<SVerticalBox> Column = SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight().Padding(2.0f)[SAssignNew(Auto, SBox).WidthOverride(30.0f).HeightOverride(20.0f)]
			+ SVerticalBox::Slot().FillHeight(1.0f)[SAssignNew(Light, SBox)]
			+ SVerticalBox::Slot().FillHeight(3.0f).HAlign(HAlign_Right)[SAssignNew(Heavy, SBox).WidthOverride(10.0f)];
		// clang-format on
		const FSlateLayout Layout = StandIn::ComputeLayout(Column, FVector2D(50.0, 100.0));
		// The width override of 30 gives way to the slot, since the default alignment fills: 50
		// less 2 on each side is 46.
		ExpectRect(Layout.Find(*Auto)->Rect, 2.0, 2.0, 46.0, 20.0);
		// The first slot takes 20 + 4 = 24 of the 100, leaving 76. Weights 1 and 3 share it as 19
		// and 57.
		ExpectRect(Layout.Find(*Light)->Rect, 0.0, 24.0, 50.0, 19.0);
		// Aligned right, the box keeps its own width of 10 and starts at 40, while its height
		// still fills the slot.
		ExpectRect(Layout.Find(*Heavy)->Rect, 40.0, 43.0, 10.0, 57.0);
		// The desired width is the widest slot, 30 + 4. The height is 24 because the two empty
		// fill boxes want none; the weights play a part just when there is space to share.
		EXPECT_EQ(StandIn::ComputeDesiredSize(Column, 50.0), FVector2D(34.0, 24.0));

		// clang-format off
		const TSharedRef<SHorizontalBox> Row = SNew(SHorizontalBox)
			+ SHorizontalBox::Slot().AutoWidth()[SAssignNew(Auto, SBox).WidthOverride(30.0f)]
			+ SHorizontalBox::Slot().FillWidth(1.0f).Padding(5.0f, 0.0f)[SAssignNew(Light, SBox)]
			+ SHorizontalBox::Slot().AutoWidth().MaxWidth(8.0f).VAlign(VAlign_Center)[SAssignNew(Heavy, SBox).WidthOverride(20.0f).HeightOverride(6.0f)];
		// clang-format on
		const FSlateLayout RowLayout = StandIn::ComputeLayout(Row, FVector2D(100.0, 40.0));
		// The three pointers now refer to the row's boxes, so the column's checks have to come
		// before this.
		ExpectRect(RowLayout.Find(*Auto)->Rect, 0.0, 0.0, 30.0, 40.0);
		// The outer slots take 30 and 8, leaving 62 for this one. Its padding of 5 on each side
		// brings that to 52, starting at 35.
		ExpectRect(RowLayout.Find(*Light)->Rect, 35.0, 0.0, 52.0, 40.0);
		// MaxWidth holds the slot to 8 although the box asks for 20. Centred in height, (40 - 6) /
		// 2 = 17.
		ExpectRect(RowLayout.Find(*Heavy)->Rect, 92.0, 17.0, 8.0, 6.0);
	}

	TEST_F(FWidgetLayoutTest, CollapsedWidgetsTakeNoRoomAndHiddenOnesKeepTheirRoomUndrawn)
	{
		TSharedPtr<SBox> First;
		TSharedPtr<SBox> Second;
		TSharedPtr<SBox> Child;
		// clang-format off
		const TSharedRef<SVerticalBox> Column = SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight().Padding(3.0f)[SAssignNew(First, SBox).HeightOverride(10.0f)[SAssignNew(Child, SBox)]]
			+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Second, SBox).HeightOverride(10.0f)];
		// clang-format on

		struct FCase
		{
			EVisibility Visibility;
			double SecondTop;
			bool bDrawn;
		};
		// The first slot is 10 tall with 3 above and below, so 16. Collapsing the box removes the
		// slot's padding too, so the second box moves up to 0 rather than 6.
		const FCase Cases[] = {
			{EVisibility::Visible, 16.0, true},
			{EVisibility::Hidden, 16.0, false},
			{EVisibility::Collapsed, 0.0, false},
			{EVisibility::HitTestInvisible, 16.0, true},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(StandIn::ToUtf8(Case.Visibility.ToString()));
			First->SetVisibility(Case.Visibility);
			// Computed anew for each case, as a layout records the visibility it was made with.
			const FSlateLayout Layout = StandIn::ComputeLayout(Column, FVector2D(40.0, 40.0));
			EXPECT_EQ(Layout.Find(*Second)->Rect.GetTop(), Case.SecondTop);
			EXPECT_EQ(Layout.Find(*First)->bDrawn, Case.bDrawn);
			// The child's own visibility is untouched throughout, so its drawn state here comes
			// from its parent.
			EXPECT_EQ(Layout.Find(*Child)->bDrawn, Case.bDrawn) << "children of what is not drawn are not drawn";
			// A hidden box keeps a real rectangle. An empty one is the mark of a collapsed box, so
			// the two cases can be told apart.
			EXPECT_EQ(Layout.Find(*First)->Rect.IsEmpty(), Case.Visibility == EVisibility::Collapsed);
		}
	}

	TEST_F(FWidgetLayoutTest, OverlayLayersAreAlignedInTheirPaddingAndPaintedInZOrder)
	{
		TSharedPtr<SBox> Front;
		TSharedPtr<SBox> Back;
		// clang-format off
		const TSharedRef<SOverlay> Overlay = SNew(SOverlay)
			+ SOverlay::Slot().ZOrder(1).HAlign(HAlign_Right).VAlign(VAlign_Bottom).Padding(1.0f, 2.0f, 3.0f, 4.0f)[SAssignNew(Front, SBox).WidthOverride(10.0f).HeightOverride(20.0f)]
			+ SOverlay::Slot().Padding(5.0f)[SAssignNew(Back, SBox)];
		// clang-format on
		const FSlateLayout Layout = StandIn::ComputeLayout(Overlay, FVector2D(100.0, 60.0));
		// Padding is given as left, top, right, bottom. The right edge is at 100 - 3 = 97 and the
		// bottom at 60 - 4 = 56, which puts the 10 by 20 box at 87, 36.
		ExpectRect(Layout.Find(*Front)->Rect, 87.0, 36.0, 10.0, 20.0);
		ExpectRect(Layout.Find(*Back)->Rect, 5.0, 5.0, 90.0, 50.0);
		// Entries are stored in paint order, so a smaller index means further back.
		EXPECT_LT(Layout.IndexOf(*Back), Layout.IndexOf(*Front)) << "the higher Z order is painted later, though added first";
		// The point is inside both boxes, so the answer depends on the painting order and not on
		// the order of the slots.
		EXPECT_EQ(Layout.GetWidgetAt(FVector2D(90.0, 40.0)), TSharedPtr<SWidget>(Front));
	}

	TEST_F(FWidgetLayoutTest, PointerInputReachesTheTopmostWidgetThatTakesIt)
	{
		TSharedPtr<SBox> Back;
		TSharedPtr<SBox> Front;
		TSharedPtr<SBox> FrontChild;
		// clang-format off
		const TSharedRef<SOverlay> Overlay = SNew(SOverlay)
			+ SOverlay::Slot()[SAssignNew(Back, SBox)]
			+ SOverlay::Slot()[SAssignNew(Front, SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SNew(SBox)[SAssignNew(FrontChild, SBox).WidthOverride(10.0f).HeightOverride(10.0f)]]];
		// clang-format on
		struct FCase
		{
			EVisibility Visibility;
			TSharedPtr<SBox> OnChild;
			TSharedPtr<SBox> BesideChild;
		};
		// The first point is on the 10 by 10 child and the second beside it. SelfHitTestInvisible
		// takes out the box but not its child, so the second point falls through to the back.
		// HitTestInvisible takes out the child as well.
		const FCase Cases[] = {
			{EVisibility::Visible, FrontChild, Front},
			{EVisibility::SelfHitTestInvisible, FrontChild, Back},
			{EVisibility::HitTestInvisible, Back, Back},
			{EVisibility::Hidden, Back, Back},
			{EVisibility::Collapsed, Back, Back},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(StandIn::ToUtf8(Case.Visibility.ToString()));
			Front->SetVisibility(Case.Visibility);
			const FSlateLayout Layout = StandIn::ComputeLayout(Overlay, FVector2D(50.0, 50.0));
			EXPECT_EQ(Layout.GetWidgetAt(FVector2D(5.0, 5.0)), TSharedPtr<SWidget>(Case.OnChild));
			EXPECT_EQ(Layout.GetWidgetAt(FVector2D(30.0, 30.0)), TSharedPtr<SWidget>(Case.BesideChild));
		}
		// The back box covers 0 to 50 in both directions, so x 50 is just past it: a rectangle
		// contains its left and top edges but not the opposite ones.
		EXPECT_EQ(StandIn::ComputeLayout(Overlay, FVector2D(50.0, 50.0)).HitTest(FVector2D(50.0, 10.0)), INDEX_NONE) << "right and bottom edges are outside";
	}

	TEST_F(FWidgetLayoutTest, TextsBreakWrapCutAndJustifyTheirLinesInTheFixedFont)
	{
		struct FCase
		{
			const char* Name;
			const TCHAR* Text;
			double Width;
			bool bAutoWrap;
			float WrapTextAt;
			TOptional<ETextOverflowPolicy> Overflow;
			ETextJustify::Type Justification;
			std::vector<std::string> Lines;
			double FirstLineLeft;
			bool bCut;
		};
		const TOptional<ETextOverflowPolicy> Unset;
		const TOptional<ETextOverflowPolicy> Ellipsis(ETextOverflowPolicy::Ellipsis);
		const FCase Cases[] = {
			{"wraps between words", TEXT("alpha beta gamma"), 60.0, true, 0.0f, Unset, ETextJustify::Left, {"alpha beta", "gamma"}, 0.0, false},
			{"keeps its own line breaks", TEXT("one\r\ntwo\n\nfour"), 100.0, false, 0.0f, Unset, ETextJustify::Left, {"one", "two", "", "four"}, 0.0, false},
			{"breaks a word wider than the line", TEXT("abcdefghijkl"), 30.0, true, 0.0f, Unset, ETextJustify::Left, {"abcde", "fghij", "kl"}, 0.0, false},
			{"wraps at WrapTextAt", TEXT("ab cd ef"), 100.0, false, 30.0f, Unset, ETextJustify::Left, {"ab cd", "ef"}, 0.0, false},
			{"does not wrap without being asked", TEXT("alpha beta gamma"), 60.0, false, 0.0f, Unset, ETextJustify::Left, {"alpha beta gamma"}, 0.0, false},
			{"cuts with an ellipsis", TEXT("abcdefghij"), 42.0, false, 0.0f, Ellipsis, ETextJustify::Left, {"abcd..."}, 0.0, true},
			{"drops spaces before the ellipsis", TEXT("abc defghij"), 42.0, false, 0.0f, Ellipsis, ETextJustify::Left, {"abc..."}, 0.0, true},
			{"keeps a line that just fits", TEXT("abcdefg"), 42.0, false, 0.0f, Ellipsis, ETextJustify::Left, {"abcdefg"}, 0.0, false},
			{"shows only the ellipsis when nothing else fits", TEXT("abcdefg"), 10.0, false, 0.0f, Ellipsis, ETextJustify::Left, {"..."}, 0.0, true},
			{"centres", TEXT("ab"), 60.0, false, 0.0f, Unset, ETextJustify::Center, {"ab"}, 24.0, false},
			{"justifies right", TEXT("ab"), 60.0, false, 0.0f, Unset, ETextJustify::Right, {"ab"}, 48.0, false},
			{"is one empty line when empty", TEXT(""), 60.0, true, 0.0f, Unset, ETextJustify::Left, {""}, 0.0, false},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// clang-format off
			const TSharedRef<STextBlock> Text = SNew(STextBlock)
				.Text(FText::FromString(Case.Text))
				.AutoWrapText(Case.bAutoWrap)
				.WrapTextAt(Case.WrapTextAt)
				.OverflowPolicy(Case.Overflow)
				.Justification(Case.Justification);
			// clang-format on
			const FSlateLayout Layout = StandIn::ComputeLayout(Text, FVector2D(Case.Width, 200.0));
			const FLaidOutWidget& Entry = *Layout.Find(*Text);
			// Stops the test on a mismatch, because the next check reads the first line without
			// testing that there is one.
			ASSERT_EQ(LineTexts(Entry), Case.Lines);
			EXPECT_EQ(Entry.Text->Lines[0].Rect.GetLeft(), Case.FirstLineLeft);
			EXPECT_EQ(Entry.Text->IsCut(), Case.bCut);
			for (int32 LineIndex = 0; LineIndex < Entry.Text->Lines.Num(); ++LineIndex)
			{
				EXPECT_EQ(Entry.Text->Lines[LineIndex].Rect.GetTop(), 16.0 * LineIndex);
			}
			// Measuring must break the text as the layout does for the same width, or a parent
			// would reserve the wrong height.
			EXPECT_EQ(StandIn::ComputeDesiredSize(Text, Case.Width).Y, 16.0 * static_cast<double>(Case.Lines.size()));
		}
	}

	TEST_F(FWidgetLayoutTest, OddSizesAreSafeAndTheLayoutKeepsNoWidgetAlive)
	{
		TSharedPtr<SBox> Inner;
		TSharedPtr<SBorder> Border = SNew(SBorder)[SAssignNew(Inner, SBox)];
		const double NaN = std::numeric_limits<double>::quiet_NaN();
		// Negative, NaN and infinite widths are all treated as zero. Just the width is checked,
		// since the first and last sizes have a usable height.
		for (const FVector2D Size : {FVector2D(-10.0, 20.0), FVector2D(NaN, NaN), FVector2D(std::numeric_limits<double>::infinity(), 5.0)})
		{
			const FSlateLayout Layout = StandIn::ComputeLayout(Border.ToSharedRef(), Size);
			EXPECT_EQ(Layout.GetSize().X, 0.0);
			// Widgets without any area still have an entry, so Find gives a result with an empty
			// rectangle and not null.
			ASSERT_NE(Layout.Find(*Inner), nullptr);
			EXPECT_TRUE(Layout.Find(*Inner)->Rect.IsEmpty());
			// An empty rectangle contains no point, not even its own corner.
			EXPECT_EQ(Layout.HitTest(FVector2D(0.0, 0.0)), INDEX_NONE);
		}

		const TSharedRef<STextBlock> Wrapping = SNew(STextBlock).Text(FText::FromString(TEXT("alpha beta"))).AutoWrapText(true);
		// For measuring, an infinite width means the text need not wrap, unlike in the layout
		// above, where it becomes zero.
		EXPECT_EQ(StandIn::ComputeDesiredSize(Wrapping, std::numeric_limits<double>::infinity()), FVector2D(60.0, 16.0)) << "no limit, one line";

		const FSlateLayout Layout = StandIn::ComputeLayout(Border.ToSharedRef(), FVector2D(30.0, 30.0));
		// The border comes first and its child second, which is why index 1 below is the inner
		// box.
		ASSERT_EQ(Layout.GetWidgets().Num(), 2);
		// Both references have to go: the border owns the box, and Inner would keep it alive by
		// itself.
		Border.Reset();
		Inner.Reset();
		EXPECT_FALSE(Layout.GetWidgets()[1].Widget.IsValid()) << "the layout keeps no widget alive";
		// The rectangle is still recorded at this point, but with its widget gone the lookup gives
		// null.
		EXPECT_EQ(Layout.GetWidgetAt(FVector2D(10.0, 10.0)), TSharedPtr<SWidget>());
	}
}
