// Copyright Tarnel Demo Editor contributors.
#include "Components/ListView.h"

#include "Components/ListViewBase.h"
#include "Components/TileView.h"
#include "StandIn/UMG.h"
#include "UMGAccess.h"

// Registers the list widgets and manages a list view's items and selection. Both are arrays of
// weak pointers, so an item may vanish at any time, and queries look only at entries still alive.
// Selection goes through SetItemSelection, which accepts only listed items and applies the
// selection mode, while removing items prunes the selection to match.
STANDIN_IMPLEMENT_CLASS_FLAGS(UListViewBase, UMG, CLASS_Abstract)
STANDIN_IMPLEMENT_CLASS(UListView, UMG)
STANDIN_IMPLEMENT_CLASS(UTileView, UMG)

namespace
{
	int32 FindLive(const TArray<TWeakObjectPtr<UObject>>& Objects, const UObject* Object)
	{
		// Without this, null would match the first expired entry, whose Get is null as well.
		if (Object == nullptr)
		{
			return INDEX_NONE;
		}
		return Objects.IndexOfByPredicate([Object](const TWeakObjectPtr<UObject>& Candidate)
			{
				return Candidate.Get() == Object;
			});
	}

	// Keeps the order of the entries and leaves the stored array as it is, expired ones included.
	TArray<UObject*> GetLive(const TArray<TWeakObjectPtr<UObject>>& Objects)
	{
		TArray<UObject*> Live;
		for (const TWeakObjectPtr<UObject>& Object : Objects)
		{
			if (UObject* LiveObject = Object.Get())
			{
				Live.Add(LiveObject);
			}
		}
		return Live;
	}

	bool IsSingleSelectionMode(ESelectionMode::Type Mode)
	{
		return Mode == ESelectionMode::Single || Mode == ESelectionMode::SingleToggle;
	}
}

TArray<UObject*> UListView::GetListItems() const
{
	return GetLive(ListItems);
}

void UListView::AddItem(UObject* Item)
{
	// An item is listed once at most; null and garbage objects are refused.
	if (IsValid(Item) && FindLive(ListItems, Item) == INDEX_NONE)
	{
		ListItems.Add(Item);
	}
}

void UListView::RemoveItem(UObject* Item)
{
	const int32 Index = FindLive(ListItems, Item);
	if (Index != INDEX_NONE)
	{
		ListItems.RemoveAt(Index);
		// A removed item must not stay selected.
		PruneSelection();
	}
}

void UListView::ClearListItems()
{
	ListItems.Empty();
	SelectedItems.Empty();
}

int32 UListView::GetNumItems() const
{
	return GetLive(ListItems).Num();
}

UObject* UListView::GetItemAt(int32 Index) const
{
	// The index counts live items only, in line with GetNumItems: with A, an expired entry and C,
	// index 1 is C.
	const TArray<UObject*> Live = GetLive(ListItems);
	return Live.IsValidIndex(Index) ? Live[Index] : nullptr;
}

void UListView::SetSelectionMode(ESelectionMode::Type InSelectionMode)
{
	SelectionMode = InSelectionMode;
	if (SelectionMode == ESelectionMode::None)
	{
		SelectedItems.Empty();
	}
	else if (IsSingleSelectionMode(SelectionMode))
	{
		// Moving to a single mode keeps the earliest selected item that is still alive. The strong
		// copy is taken before the array is emptied.
		const TArray<UObject*> Selected = GetLive(SelectedItems);
		SelectedItems.Empty();
		if (Selected.Num() > 0)
		{
			SelectedItems.Add(Selected[0]);
		}
	}
}

void UListView::SetSelectedItem(const UObject* Item)
{
	// Clearing comes first, so null, an unlisted item or mode None leaves nothing selected.
	ClearSelection();
	if (Item != nullptr)
	{
		SetItemSelection(const_cast<UObject*>(Item), true);
	}
}

void UListView::SetSelectedIndex(int32 Index)
{
	// An index out of range becomes null and so clears the selection.
	SetSelectedItem(GetItemAt(Index));
}

void UListView::SetItemSelection(UObject* Item, bool bSelected, ESelectInfo::Type SelectInfo)
{
	// Items not in the list are ignored for selecting and deselecting alike.
	if (FindLive(ListItems, Item) == INDEX_NONE)
	{
		return;
	}
	const int32 SelectedIndex = FindLive(SelectedItems, Item);
	if (!bSelected)
	{
		if (SelectedIndex != INDEX_NONE)
		{
			SelectedItems.RemoveAt(SelectedIndex);
		}
		return;
	}
	// An item already selected keeps its place in the selection order.
	if (SelectionMode == ESelectionMode::None || SelectedIndex != INDEX_NONE)
	{
		return;
	}
	if (IsSingleSelectionMode(SelectionMode))
	{
		// In the single modes a new item replaces the old one.
		SelectedItems.Empty();
	}
	SelectedItems.Add(Item);
}

void UListView::ClearSelection()
{
	SelectedItems.Empty();
}

int32 UListView::GetNumItemsSelected() const
{
	return GetLive(SelectedItems).Num();
}

bool UListView::IsItemSelected(const UObject* Item) const
{
	return FindLive(SelectedItems, Item) != INDEX_NONE;
}

int32 UListView::GetSelectedItems(TArray<UObject*>& OutItems) const
{
	OutItems = GetLive(SelectedItems);
	return OutItems.Num();
}

UObject* UListView::BP_GetSelectedItem() const
{
	// The first live entry in selection order, skipping expired ones.
	for (const TWeakObjectPtr<UObject>& Item : SelectedItems)
	{
		if (UObject* LiveItem = Item.Get())
		{
			return LiveItem;
		}
	}
	return nullptr;
}

void UListView::PruneSelection()
{
	SelectedItems.RemoveAll([this](const TWeakObjectPtr<UObject>& Item)
		{
			// An expired entry gives null, which FindLive never finds, so it is dropped too.
			return FindLive(ListItems, Item.Get()) == INDEX_NONE;
		});
}

namespace StandIn
{
	// Replaces the whole selection in the order given, skipping unlisted items and repeats.
	// SelectionMode is not consulted, so the caller decides how many items to pass.
	void FUMGAccess::SetListSelection(UListView& ListView, const TArray<UObject*>& Items)
	{
		ListView.SelectedItems.Empty();
		for (UObject* Item : Items)
		{
			if (FindLive(ListView.ListItems, Item) != INDEX_NONE && FindLive(ListView.SelectedItems, Item) == INDEX_NONE)
			{
				ListView.SelectedItems.Add(Item);
			}
		}
	}
}
