// Copyright Tarnel Demo Editor contributors.
#include "StandIn/Slate.h"

#include "Layout/Children.h"
#include "SlateRegistry.h"

namespace StandIn
{
	/** The stand-in's access to what widgets keep for it. */
	struct FSlateAccess
	{
		static void OnSlateFrame(SWidget& Widget)
		{
			Widget.StandInOnSlateFrame();
		}

		// Clears the view's own flag, without which MarkPendingRefresh would not list it again.
		static void UnlistForFrame(STableViewBase& View)
		{
			View.bListedForFrame = false;
		}

		static int32 GetListRefreshRequestCount(const STableViewBase& View)
		{
			return View.NumListRefreshRequests;
		}

		static int32 GetNumItems(const STableViewBase& View)
		{
			return View.StandInGetNumItems();
		}

		static TSharedPtr<ITableRow> GetRow(const STableViewBase& View, const int32 RowIndex)
		{
			return View.StandInGetRow(RowIndex);
		}

		static bool IsRowSelected(const STableViewBase& View, const int32 RowIndex)
		{
			return View.StandInIsRowSelected(RowIndex);
		}

		static int32 GetNumSelectedItems(const STableViewBase& View)
		{
			return View.StandInGetNumSelectedItems();
		}

		static bool ClickRow(STableViewBase& View, const int32 RowIndex, const FClickModifiers& Modifiers, const bool bDoubleClick)
		{
			return View.StandInClickRow(RowIndex, Modifiers.bControlDown, Modifiers.bShiftDown, bDoubleClick);
		}
	};

	namespace
	{
		// Gives a widget its frame, then recurses into its children, parents before children.
		void RunSlateFrameBeneath(const TSharedRef<SWidget>& Widget)
		{
			// An invisible widget cuts off its whole subtree, not just itself.
			if (Widget == SNullWidget::NullWidget || !Widget->GetVisibility().IsVisible())
			{
				return;
			}
			FSlateAccess::OnSlateFrame(Widget.Get());
			// Children are fetched after the parent's frame, so those it has just created are
			// visited too. The array is a copy, so a child's frame may change the panel without
			// disturbing this loop.
			for (const TSharedRef<SWidget>& Child : GetChildWidgets(Widget))
			{
				RunSlateFrameBeneath(Child);
			}
		}
	}

	// Refreshes the views that asked for it since the last call. Taking the list empties it first,
	// so a view that asks again during its refresh waits for the next call.
	void RunSlateFrame()
	{
		for (const TWeakPtr<STableViewBase>& Listed : StandInSlate::TakeTableViewsForFrame())
		{
			// Pinning keeps the view alive through its refresh; a view already destroyed is
			// skipped.
			const TSharedPtr<STableViewBase> View = Listed.Pin();
			if (View.IsValid())
			{
				// Must precede the frame: with the flag still set, a refresh requested by a row
				// generator would not be listed.
				FSlateAccess::UnlistForFrame(*View);
				FSlateAccess::OnSlateFrame(*View);
			}
		}
	}

	// Drops the listings without refreshing. Each view keeps its need for a refresh, so a later
	// frame that reaches it still regenerates its items.
	void DiscardPendingSlateFrame()
	{
		for (const TWeakPtr<STableViewBase>& Listed : StandInSlate::TakeTableViewsForFrame())
		{
			const TSharedPtr<STableViewBase> View = Listed.Pin();
			if (View.IsValid())
			{
				FSlateAccess::UnlistForFrame(*View);
			}
		}
	}

	// Walks the tree under Root and leaves the list of waiting views alone. A view refreshed here
	// stays listed, and the next global frame finds nothing to do unless it was marked again.
	void RunSlateFrame(const TSharedRef<SWidget>& Root)
	{
		RunSlateFrameBeneath(Root);
	}

	// Copies the child references into an array, which keeps the children alive while the caller
	// works on them.
	TArray<TSharedRef<SWidget>> GetChildWidgets(const TSharedRef<SWidget>& Widget)
	{
		TArray<TSharedRef<SWidget>> ChildWidgets;
		FChildren* const Children = Widget->GetChildren();
		ChildWidgets.Reserve(Children->Num());
		for (int32 ChildIndex = 0; ChildIndex < Children->Num(); ++ChildIndex)
		{
			ChildWidgets.Add(Children->GetChildAt(ChildIndex));
		}
		return ChildWidgets;
	}

	TArray<TSharedRef<SWidget>> FindWidgetsOfType(const TSharedRef<SWidget>& Root, const FName Type)
	{
		TArray<TSharedRef<SWidget>> Found;
		ForEachWidget(Root, [&Found, Type](const TSharedRef<SWidget>& Widget)
			{
				// Compares type names for equality, without regard to inheritance.
				if (Widget->GetType() == Type)
				{
					Found.Add(Widget);
				}
			});
		return Found;
	}

	int32 GetListRefreshRequestCount(const STableViewBase& View)
	{
		return FSlateAccess::GetListRefreshRequestCount(View);
	}

	int32 GetNumItems(const STableViewBase& View)
	{
		return FSlateAccess::GetNumItems(View);
	}

	// Rows the view cannot supply are left out, so a position here need not be a row index: if row
	// 1 of three is missing, entry 1 is row 2.
	TArray<TSharedRef<ITableRow>> GetRows(const STableViewBase& View)
	{
		TArray<TSharedRef<ITableRow>> Rows;
		for (int32 RowIndex = 0; RowIndex < View.GetNumGeneratedChildren(); ++RowIndex)
		{
			const TSharedPtr<ITableRow> Row = FSlateAccess::GetRow(View, RowIndex);
			if (Row.IsValid())
			{
				Rows.Add(Row.ToSharedRef());
			}
		}
		return Rows;
	}

	bool IsRowSelected(const STableViewBase& View, const int32 RowIndex)
	{
		return FSlateAccess::IsRowSelected(View, RowIndex);
	}

	// Returns row indices among the generated rows, whereas GetNumSelectedItems asks the view for
	// its own count.
	TArray<int32> GetSelectedRowIndices(const STableViewBase& View)
	{
		TArray<int32> Selected;
		for (int32 RowIndex = 0; RowIndex < View.GetNumGeneratedChildren(); ++RowIndex)
		{
			if (FSlateAccess::IsRowSelected(View, RowIndex))
			{
				Selected.Add(RowIndex);
			}
		}
		return Selected;
	}

	int32 GetNumSelectedItems(const STableViewBase& View)
	{
		return FSlateAccess::GetNumSelectedItems(View);
	}

	bool ClickRow(const TSharedRef<STableViewBase>& View, const int32 RowIndex, const FClickModifiers& Modifiers)
	{
		return FSlateAccess::ClickRow(View.Get(), RowIndex, Modifiers, false);
	}

	// Sent as one click with the double-click flag set and default modifiers.
	bool DoubleClickRow(const TSharedRef<STableViewBase>& View, const int32 RowIndex)
	{
		return FSlateAccess::ClickRow(View.Get(), RowIndex, FClickModifiers(), true);
	}

	int32 GetLiveWidgetCount(const FName Type)
	{
		return StandInSlate::GetLiveWidgetCount(Type);
	}

	TMap<FName, int32> GetLiveWidgetCounts()
	{
		return StandInSlate::GetLiveWidgetCounts();
	}
}
