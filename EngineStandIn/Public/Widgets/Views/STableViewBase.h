// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Widgets/SCompoundWidget.h"

class ITableRow;

namespace StandIn
{
	struct FSlateAccess;
}

/**
 * The part of list and tile views that does not depend on the item type.
 *
 * A view makes its rows, one per item of its item source, in the first Slate frame after it was
 * made and in the first Slate frame after each RequestListRefresh; between those frames its rows
 * stay as they are, whatever happens to the item source. Its children are its rows' widgets, in
 * item order. StandIn/Slate.h reads the rows, the selection and the number of refresh requests, and
 * clicks rows, through this base, whatever the item type.
 */
class STableViewBase : public SCompoundWidget
{
public:
	/** Asks for the rows to be made anew from the item source in the next Slate frame. */
	SLATE_API virtual void RequestListRefresh();

	/** True while a refresh waits for the next Slate frame. */
	bool IsPendingRefresh() const
	{
		return bItemsNeedRefresh;
	}

	/** The number of rows made. */
	int32 GetNumGeneratedChildren() const
	{
		return RowWidgets.Num();
	}

	/** The rows' widgets, in item order. */
	virtual FChildren* GetChildren() override
	{
		return &RowWidgets;
	}

	/**
	 * Stand-in read-back: the size of a tile's cell (ItemWidth by ItemHeight) for a tile view;
	 * unset for a list view, whose rows each take the view's whole width.
	 */
	virtual TOptional<FVector2D> StandInGetTileSize() const
	{
		return TOptional<FVector2D>();
	}

protected:
	SLATE_API STableViewBase();

	/** Makes the rows anew if a refresh is pending. */
	SLATE_API virtual void StandInOnSlateFrame() override;

	/** Marks the rows for making in the next Slate frame, without counting a refresh request. */
	SLATE_API void MarkPendingRefresh();

	/** Makes the rows from the item source and puts their widgets into RowWidgets. */
	virtual void ReGenerateItems() = 0;

	/** The number of items in the item source. */
	virtual int32 StandInGetNumItems() const = 0;

	/** The row at RowIndex, or null when there is none. */
	virtual TSharedPtr<ITableRow> StandInGetRow(int32 RowIndex) const = 0;

	virtual bool StandInIsRowSelected(int32 RowIndex) const = 0;

	virtual int32 StandInGetNumSelectedItems() const = 0;

	/**
	 * A click (or a double-click) on the row at RowIndex, as the user makes it: it selects as the
	 * selection mode says, then raises the click events. False, with nothing done, when there is no
	 * such row, when the view does not pass pointer input to its rows or the row takes none.
	 */
	virtual bool StandInClickRow(int32 RowIndex, bool bControlDown, bool bShiftDown, bool bDoubleClick) = 0;

	/** The rows' widgets, in item order. */
	TSlotlessChildren<SWidget> RowWidgets;

private:
	friend struct StandIn::FSlateAccess;

	bool bItemsNeedRefresh = false;
	/** True while the view is listed for the next global Slate frame. */
	bool bListedForFrame = false;
	int32 NumListRefreshRequests = 0;
};
