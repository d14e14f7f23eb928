// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableViewBase.h"
#include <type_traits>

struct FSlateBrush;

/**
 * The stand-in's control over Slate: frames, simulated clicks, tree walking and live counts.
 *
 * Reading a panel: walk it with GetChildWidgets / ForEachWidget / FindWidgets, read each widget's
 * arguments through its getters (SBorder::GetBorderImage, STextBlock::GetText, SBoxPanel::GetSlot,
 * SOverlay::GetSlot, SWidget::GetVisibility, SWidget::GetToolTipText, ...), find list and tile views
 * of any item type as STableViewBase (FindWidgets<STableViewBase>) and read their rows here.
 */
namespace StandIn
{
	/**
	 * One Slate frame for every list and tile view that asked for a refresh since the last frame
	 * (or was made since): each makes its rows from its item source, wherever it is and whatever
	 * its visibility, even one that no tree holds any more. Views made during this frame make their
	 * rows in the next one. A view reads its item source when it makes rows, so a view kept past the
	 * life of its item array must not be left with a refresh pending when such a frame runs.
	 */
	SLATE_API void RunSlateFrame();

	/**
	 * One Slate frame for the tree under Root: depth first, each widget before its children, and
	 * only through widgets that are drawn (a Collapsed or Hidden widget and everything beneath it
	 * is skipped, as Slate ticks only what it paints). Views reached that asked for a refresh make
	 * their rows; rows made in this frame are visited in it too.
	 */
	SLATE_API void RunSlateFrame(const TSharedRef<SWidget>& Root);

	/** Forgets every view waiting for the next RunSlateFrame(), without making its rows. */
	SLATE_API void DiscardPendingSlateFrame();

	/** The widgets directly beneath Widget, in slot order; an empty slot gives SNullWidget::NullWidget. */
	SLATE_API TArray<TSharedRef<SWidget>> GetChildWidgets(const TSharedRef<SWidget>& Widget);

	/**
	 * Calls Visitor(const TSharedRef<SWidget>&) for Root and every widget beneath it, depth first,
	 * each widget before its children, in slot order. Empty slots (SNullWidget::NullWidget) are
	 * left out.
	 */
	template<typename VisitorType>
	void ForEachWidget(const TSharedRef<SWidget>& Root, VisitorType&& Visitor)
	{
		if (Root == SNullWidget::NullWidget)
		{
			return;
		}
		Visitor(Root);
		for (const TSharedRef<SWidget>& Child : GetChildWidgets(Root))
		{
			ForEachWidget(Child, Visitor);
		}
	}

	/** Root and every widget beneath it that is a WidgetType (or derives from it), in ForEachWidget order. */
	template<typename WidgetType>
	TArray<TSharedRef<WidgetType>> FindWidgets(const TSharedRef<SWidget>& Root)
	{
		static_assert(std::is_base_of_v<SWidget, WidgetType>, "FindWidgets looks for widgets");
		TArray<TSharedRef<WidgetType>> Found;
		ForEachWidget(Root, [&Found](const TSharedRef<SWidget>& Widget)
			{
				if (dynamic_cast<WidgetType*>(&Widget.Get()) != nullptr)
				{
					Found.Add(TSharedRef<WidgetType>::StandInFromStdPtr(std::dynamic_pointer_cast<WidgetType>(Widget.StandInGetStdPtr())));
				}
			});
		return Found;
	}

	/** Root and every widget beneath it whose GetType() is Type, in ForEachWidget order. */
	SLATE_API TArray<TSharedRef<SWidget>> FindWidgetsOfType(const TSharedRef<SWidget>& Root, FName Type);

	/** The number of times RequestListRefresh was called on the view since it was made. */
	SLATE_API int32 GetListRefreshRequestCount(const STableViewBase& View);

	/** The number of items in the view's item source (0 without one). */
	SLATE_API int32 GetNumItems(const STableViewBase& View);

	/** The view's rows, in item order: row N shows item N of the source as it was when the rows were made. */
	SLATE_API TArray<TSharedRef<ITableRow>> GetRows(const STableViewBase& View);

	/** True when the view has row RowIndex's item selected. */
	SLATE_API bool IsRowSelected(const STableViewBase& View, int32 RowIndex);

	/** The indices of the rows whose items are selected, ascending. */
	SLATE_API TArray<int32> GetSelectedRowIndices(const STableViewBase& View);

	/** The number of selected items, whether or not they have rows. */
	SLATE_API int32 GetNumSelectedItems(const STableViewBase& View);

	/** Modifier keys held during a simulated click. */
	struct FClickModifiers
	{
		bool bControlDown = false;
		bool bShiftDown = false;
	};

	/**
	 * A click on row RowIndex of the view, as the user makes it: the selection changes as the view's
	 * selection mode says (Single: the clicked item alone, modifiers ignored), OnSelectionChanged
	 * is raised when it changed, then OnMouseButtonClick with the item. Returns false, with nothing
	 * done, when there is no such row, when the view does not pass pointer input to its rows
	 * (Collapsed, Hidden, HitTestInvisible) or when the row itself takes none (anything but Visible).
	 */
	SLATE_API bool ClickRow(const TSharedRef<STableViewBase>& View, int32 RowIndex, const FClickModifiers& Modifiers = FClickModifiers());

	/** A double-click on row RowIndex: the click above, then OnMouseButtonDoubleClick with the item. */
	SLATE_API bool DoubleClickRow(const TSharedRef<STableViewBase>& View, int32 RowIndex);

	/** The number of live widgets whose GetType() is Type. */
	SLATE_API int32 GetLiveWidgetCount(FName Type);

	/** Every widget type with live widgets, and how many. */
	SLATE_API TMap<FName, int32> GetLiveWidgetCounts();

	/** The name a brush was requested under from the application style, or None for another brush. */
	SLATE_API FName GetBrushName(const FSlateBrush* Brush);
}
