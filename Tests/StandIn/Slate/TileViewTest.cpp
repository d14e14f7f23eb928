// Copyright Tarnel Demo Editor contributors.
#include "SlateTestWidgets.h"
#include "Widgets/Layout/SBox.h"

#include <gtest/gtest.h>

namespace
{
	// Drives a tile view through frames, clicks and selection calls, then checks its rows, its
	// selection and the events its panel wrote to Log. The panel gets the addresses of Items and
	// Log, so tests change both in place and the fixture must outlive every panel. Rows appear
	// only when a frame runs, and a later change to Items shows up only after RequestListRefresh
	// and another frame. A click therefore needs a frame first, while selecting by item does not.
	class FTileViewTest : public ::testing::Test
	{
	protected:
		TSharedRef<STestTilePanel> MakePanel(const ESelectionMode::Type SelectionMode = ESelectionMode::Single)
		{
			return SNew(STestTilePanel, &Items, &Log).SelectionMode(SelectionMode);
		}

		/** The rows' items, as the view reports them. */
		static TArray<FTestItemPtr> GetRowItems(const STileView<FTestItemPtr>& View)
		{
			TArray<FTestItemPtr> RowItems;
			for (const TSharedRef<ITableRow>& Row : StandIn::GetRows(View))
			{
				// The lookup gives a pointer that is null for a row the view does not know. Such a
				// row becomes a null entry, so a comparison with Items fails instead of the test
				// crashing.
				const FTestItemPtr* Item = View.ItemFromWidget(&Row.Get());
				RowItems.Add(Item != nullptr ? *Item : FTestItemPtr());
			}
			return RowItems;
		}

		// Five items, so valid rows run from 0 to 4, and the counts in the tests rest on that.
		// Items compare by shared pointer, so two with the same name are still different.
		TArray<FTestItemPtr> Items = MakeTestItems({TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D"), TEXT("E")});
		FTileEventLog Log;
	};

	TEST_F(FTileViewTest, RowsAreMadeInTheFrameAfterARefreshAndNotBefore)
	{
		Items.SetNum(3);
		const TSharedRef<STestTilePanel> Panel = MakePanel();
		STileView<FTestItemPtr>& View = *Panel->TileView;
		EXPECT_EQ(View.GetNumGeneratedChildren(), 0) << "no frame yet";

		StandIn::RunSlateFrame();
		EXPECT_EQ(GetRowItems(View), Items);
		EXPECT_EQ(Log.NumGenerated, 3);
		EXPECT_EQ(StandIn::GetListRefreshRequestCount(View), 0) << "the first rows come without a request";

		// A new object added to the same array, which the view already reads; only the request for
		// a refresh is missing.
		Items.Add(MakeShared<FTestItem>(FTestItem{TEXT("D")}));
		StandIn::RunSlateFrame();
		EXPECT_EQ(View.GetNumGeneratedChildren(), 3) << "a changed source alone makes no rows";

		View.RequestListRefresh();
		EXPECT_TRUE(View.IsPendingRefresh());
		EXPECT_EQ(View.GetNumGeneratedChildren(), 3) << "rows wait for the frame";
		EXPECT_EQ(StandIn::GetListRefreshRequestCount(View), 1);

		StandIn::RunSlateFrame();
		EXPECT_FALSE(View.IsPendingRefresh());
		EXPECT_EQ(GetRowItems(View), Items);
		// Three rows from the first frame and one for the added item make 4; rebuilding every row
		// would have given 7.
		EXPECT_EQ(Log.NumGenerated, 4) << "rows of items still in the source are kept";
		EXPECT_EQ(StandIn::GetNumItems(View), 4);

		const TArray<TSharedRef<ITableRow>> Rows = StandIn::GetRows(View);
		ASSERT_EQ(Rows.Num(), 4);
		for (int32 RowIndex = 0; RowIndex < Rows.Num(); ++RowIndex)
		{
			SCOPED_TRACE(RowIndex);
			EXPECT_EQ(Rows[RowIndex]->GetIndexInList(), RowIndex);
			EXPECT_EQ(ToUtf8(Rows[RowIndex]->AsWidget()->GetToolTipText()), StandIn::ToUtf8(Items[RowIndex]->Name));
			// Looks up the row from the item, the reverse of GetRowItems, so both directions of
			// the view's mapping are covered.
			EXPECT_EQ(View.WidgetFromItem(Items[RowIndex]), TSharedPtr<ITableRow>(Rows[RowIndex]));
		}
		EXPECT_EQ(StandIn::GetChildWidgets(Panel->TileView.ToSharedRef()).Num(), 4) << "a view's children are its rows";

		StandIn::RunSlateFrame();
		EXPECT_EQ(Log.NumGenerated, 4) << "no request, no new rows";
	}

	TEST_F(FTileViewTest, ReplacedItemsGetNewRowsAndTheOldRowsAndSelectionGo)
	{
		const TSharedRef<STestTilePanel> Panel = MakePanel();
		STileView<FTestItemPtr>& View = *Panel->TileView;
		StandIn::RunSlateFrame();
		View.SetSelection(Items[1]);
		// Holding the old rows keeps their widgets alive after the view drops them, so the last
		// lookup in this test can still use one.
		const TArray<TSharedRef<ITableRow>> OldRows = StandIn::GetRows(View);
		ASSERT_EQ(OldRows.Num(), 5);
		const TWeakPtr<SWidget> OldRow = OldRows[1]->AsWidget();

		// Assigning keeps the address of Items, so the view's source pointer stays good while
		// every item in it is replaced.
		Items = MakeTestItems({TEXT("X"), TEXT("Y")});
		View.RequestListRefresh();
		View.RequestListRefresh();
		// SetSelection above already logged a change. Clearing it here leaves only what the frame
		// itself raises.
		Log.SelectionChanges.Reset();
		StandIn::RunSlateFrame();

		EXPECT_EQ(StandIn::GetListRefreshRequestCount(View), 2);
		EXPECT_EQ(GetRowItems(View), Items);
		// Five old rows and two new ones make 7. Both requests are counted, yet they are served by
		// one frame that makes each new row once.
		EXPECT_EQ(Log.NumGenerated, 7);
		EXPECT_EQ(View.GetNumItemsSelected(), 0) << "an item that left the source leaves the selection";
		ASSERT_EQ(Log.SelectionChanges.Num(), 1);
		// A selection that becomes empty is reported with a null item, so handlers must expect
		// one.
		EXPECT_FALSE(Log.SelectionChanges[0].Item.IsValid());
		EXPECT_EQ(Log.SelectionChanges[0].SelectInfo, ESelectInfo::Direct);
		EXPECT_TRUE(OldRow.IsValid()) << "still held by this test";
		EXPECT_EQ(View.ItemFromWidget(&OldRows[1].Get()), nullptr);
	}

	// The defaults let a case name only what it needs: {3} is a plain click, {3, true} holds
	// control and {0, false, true} holds shift.
	struct FClick
	{
		int32 Row;
		bool bControlDown = false;
		bool bShiftDown = false;
	};

	struct FSelectionCase
	{
		const char* Name;
		ESelectionMode::Type Mode;
		TArray<FClick> Clicks;
		TArray<int32> ExpectedSelectedRows;
		// Counts events, not selected items: two clicks that select and then deselect a row give 2
		// with nothing selected.
		int32 ExpectedSelectionChanges;
	};

	TEST_F(FTileViewTest, ClicksSelectAsTheSelectionModeSays)
	{
		// In "control toggles" the selection goes 1, then 1 and 3, then 1, 3 and 4, then 3 and 4:
		// four changes. In the shift case, row 3 stays the anchor: shift on 1 selects 1 to 3, and
		// shift on 4 replaces that with 3 to 4. In the last multi case the plain click on 3 drops
		// row 0 and becomes the anchor, so the added range is again 3 to 4.
		const FSelectionCase Cases[] = {
			{"single: the clicked item alone", ESelectionMode::Single, {{1}, {3}}, {3}, 2},
			{"single: modifiers never add", ESelectionMode::Single, {{1}, {3, true}, {0, false, true}}, {0}, 3},
			{"single: clicking the selected item changes nothing", ESelectionMode::Single, {{1}, {1}}, {1}, 1},
			{"single toggle: a second click deselects", ESelectionMode::SingleToggle, {{1}, {1}}, {}, 2},
			{"single toggle: another item moves the selection", ESelectionMode::SingleToggle, {{1}, {2}}, {2}, 2},
			{"multi: control toggles", ESelectionMode::Multi, {{1}, {3, true}, {4, true}, {1, true}}, {3, 4}, 4},
			{"multi: a plain click selects alone", ESelectionMode::Multi, {{1}, {3, true}, {2}}, {2}, 3},
			{"multi: shift selects a range from the last plain click", ESelectionMode::Multi, {{3}, {1, false, true}, {4, false, true}}, {3, 4}, 3},
			{"multi: control and shift add a range", ESelectionMode::Multi, {{0}, {3}, {4, true, true}}, {3, 4}, 3},
			{"none: nothing is selected", ESelectionMode::None, {{1}, {2, true}}, {}, 0},
		};
		for (const FSelectionCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// Assigned in place so that its address stays the same; together with a new panel,
			// this lets no selection or event carry over between cases.
			Log = FTileEventLog();
			const TSharedRef<STestTilePanel> Panel = MakePanel(Case.Mode);
			const TSharedRef<STableViewBase> View = Panel->TileView.ToSharedRef();
			StandIn::RunSlateFrame();
			for (const FClick& Click : Case.Clicks)
			{
				// True means that the row took the click, not that the selection changed, so it
				// holds in mode None as well.
				EXPECT_TRUE(StandIn::ClickRow(View, Click.Row, {Click.bControlDown, Click.bShiftDown}));
			}
			EXPECT_EQ(StandIn::GetSelectedRowIndices(*View), Case.ExpectedSelectedRows);
			EXPECT_EQ(Log.SelectionChanges.Num(), Case.ExpectedSelectionChanges);
			for (const FTileEventLog::FSelectionChange& Change : Log.SelectionChanges)
			{
				EXPECT_EQ(Change.SelectInfo, ESelectInfo::OnMouseClick);
			}
			EXPECT_EQ(Log.Clicked.Num(), Case.Clicks.Num()) << "every click raises the click event";
			EXPECT_TRUE(Log.DoubleClicked.IsEmpty());
		}
	}

	TEST_F(FTileViewTest, DoubleClickSelectsTheItemAndRaisesTheEventWithIt)
	{
		const TSharedRef<STestTilePanel> Panel = MakePanel();
		const TSharedRef<STableViewBase> View = Panel->TileView.ToSharedRef();
		StandIn::RunSlateFrame();
		// Selects another row first, so the double-click has to move the selection from 0 to 2.
		// That is one change carrying the new item, with no separate event for the item that lost
		// it.
		StandIn::ClickRow(View, 0);
		Log.SelectionChanges.Reset();

		EXPECT_TRUE(StandIn::DoubleClickRow(View, 2));

		EXPECT_EQ(Log.DoubleClicked, TArray<FTestItemPtr>({Items[2]}));
		EXPECT_EQ(Panel->TileView->GetSelectedItems(), TArray<FTestItemPtr>({Items[2]}));
		EXPECT_TRUE(StandIn::IsRowSelected(*View, 2));
		ASSERT_EQ(Log.SelectionChanges.Num(), 1);
		EXPECT_EQ(Log.SelectionChanges[0].Item, Items[2]);
		const TSharedPtr<ITableRow> Row = Panel->TileView->WidgetFromItem(Items[2]);
		ASSERT_TRUE(Row.IsValid());
		// The static cast checks nothing at run time; it holds because OnGenerateTile makes its
		// rows as STableRow<FTestItemPtr>.
		EXPECT_TRUE(StaticCastSharedPtr<STableRow<FTestItemPtr>>(Row)->IsSelectedExclusively());
	}

	TEST_F(FTileViewTest, ClicksNeedARowThatTakesPointerInput)
	{
		struct FCase
		{
			const char* Name;
			int32 Row;
			bool bRunFrame;
			EVisibility ViewVisibility;
			EVisibility RowVisibility;
			bool bExpectClicked;
		};
		// Rows 5 and -1 lie just outside the valid 0 to 4. The two hit-test invisible views differ
		// in their children: SelfHitTestInvisible still lets a row take the click,
		// HitTestInvisible does not.
		const FCase Cases[] = {
			{"a visible row", 4, true, EVisibility::Visible, EVisibility::Visible, true},
			{"a view that passes input to its rows", 4, true, EVisibility::SelfHitTestInvisible, EVisibility::Visible, true},
			{"no frame, no rows", 0, false, EVisibility::Visible, EVisibility::Visible, false},
			{"past the last row", 5, true, EVisibility::Visible, EVisibility::Visible, false},
			{"a negative row", -1, true, EVisibility::Visible, EVisibility::Visible, false},
			{"a collapsed view", 0, true, EVisibility::Collapsed, EVisibility::Visible, false},
			{"a view hit-test invisible", 0, true, EVisibility::HitTestInvisible, EVisibility::Visible, false},
			{"a row hit-test invisible", 0, true, EVisibility::Visible, EVisibility::HitTestInvisible, false},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			Log = FTileEventLog();
			const TSharedRef<STestTilePanel> Panel = MakePanel();
			const TSharedRef<STableViewBase> View = Panel->TileView.ToSharedRef();
			if (Case.bRunFrame)
			{
				StandIn::RunSlateFrame();
			}
			View->SetVisibility(Case.ViewVisibility);
			// Row visibility can be set only once the rows exist, so this follows the frame. In
			// the case without a frame the loop has nothing to visit.
			for (const TSharedRef<ITableRow>& Row : StandIn::GetRows(*View))
			{
				Row->AsWidget()->SetVisibility(Case.RowVisibility);
			}
			EXPECT_EQ(StandIn::DoubleClickRow(View, Case.Row), Case.bExpectClicked);
			// A refused click must leave no trace: neither an event nor a selected item.
			EXPECT_EQ(Log.DoubleClicked.Num(), Case.bExpectClicked ? 1 : 0);
			EXPECT_EQ(StandIn::GetNumSelectedItems(*View), Case.bExpectClicked ? 1 : 0);
		}
	}

	TEST_F(FTileViewTest, SelectionSetByCodeRaisesSelectionChanged)
	{
		const TSharedRef<STestTilePanel> Panel = MakePanel();
		STileView<FTestItemPtr>& View = *Panel->TileView;

		// No frame runs in this test, so the selection here works on items that have no rows yet.
		View.ClearSelection();
		EXPECT_TRUE(Log.SelectionChanges.IsEmpty()) << "clearing an empty selection is no change";

		View.SetSelection(Items[3]);
		EXPECT_TRUE(View.IsItemSelected(Items[3]));
		View.SetItemSelection(Items[4], true);
		EXPECT_EQ(View.GetSelectedItems(), TArray<FTestItemPtr>({Items[4]})) << "single mode keeps one item";
		View.ClearSelection();
		EXPECT_EQ(View.GetNumItemsSelected(), 0);

		// One event for each call that changed something: item 3, then item 4 in its place, then
		// null for the cleared selection. The first ClearSelection adds none.
		ASSERT_EQ(Log.SelectionChanges.Num(), 3);
		EXPECT_EQ(Log.SelectionChanges[0].Item, Items[3]);
		EXPECT_EQ(Log.SelectionChanges[1].Item, Items[4]);
		EXPECT_FALSE(Log.SelectionChanges[2].Item.IsValid());
		for (const FTileEventLog::FSelectionChange& Change : Log.SelectionChanges)
		{
			EXPECT_EQ(Change.SelectInfo, ESelectInfo::Direct);
		}
	}

	TEST_F(FTileViewTest, AFrameFromARootReachesOnlyDrawnWidgets)
	{
		TSharedPtr<STestTilePanel> Panel;
		// clang-format off
		const TSharedRef<SBox> Root = SNew(SBox).Visibility(EVisibility::Collapsed)
		[
			SAssignNew(Panel, STestTilePanel, &Items, &Log)
		];
		// clang-format on

		StandIn::RunSlateFrame(Root);
		EXPECT_EQ(Panel->TileView->GetNumGeneratedChildren(), 0) << "nothing under a collapsed widget";

		Root->SetVisibility(EVisibility::Hidden);
		StandIn::RunSlateFrame(Root);
		EXPECT_EQ(Panel->TileView->GetNumGeneratedChildren(), 0) << "nothing under a hidden widget";

		// Hit-test invisible widgets are still drawn, so this frame gets through to the view and
		// makes the five rows that the two earlier frames left unmade.
		Root->SetVisibility(EVisibility::HitTestInvisible);
		StandIn::RunSlateFrame(Root);
		EXPECT_EQ(Panel->TileView->GetNumGeneratedChildren(), 5);

		// Changes the source without a request, so the count stays at 5 although there are now six
		// items, in the frame from Root and in the global one after it.
		Items.Add(MakeShared<FTestItem>(FTestItem{TEXT("F")}));
		StandIn::RunSlateFrame(Root);
		EXPECT_EQ(Panel->TileView->GetNumGeneratedChildren(), 5) << "a view reached without a pending refresh keeps its rows";

		StandIn::RunSlateFrame();
		EXPECT_EQ(Log.NumGenerated, 5) << "the global frame finds nothing left to do";
	}
}
