// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/ListViewBase.h"
#include "Framework/Views/ITypedTableView.h"
#include "Templates/Casts.h"
#include "Types/SlateEnums.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace StandIn
{
	struct FUMGAccess;
}

/**
 * A list of objects (its items) with a selection. The selection keeps the order in which items were
 * selected; the selected item is the first of them.
 *
 * The list refers to its items weakly: an item that is destroyed leaves the list and its selection.
 */
UCLASS()
class UMG_API UListView : public UListViewBase
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UListView, UListViewBase)

public:
	/** Replaces the items (null entries are left out) and clears the selection. */
	template<typename ItemObjectT>
	void SetListItems(const TArray<ItemObjectT*>& InListItems)
	{
		ClearListItems();
		TSet<const UObject*> Added;
		for (ItemObjectT* Item : InListItems)
		{
			if (IsValid(Item) && !Added.Contains(Item))
			{
				Added.Add(Item);
				ListItems.Add(Item);
			}
		}
	}

	/** The live items, in order. */
	TArray<UObject*> GetListItems() const;

	/** Appends Item; nothing for null or an item the list has already. */
	void AddItem(UObject* Item);

	/** Removes Item from the items and the selection. */
	void RemoveItem(UObject* Item);

	/** Removes every item and clears the selection. */
	void ClearListItems();

	/** The number of live items. */
	int32 GetNumItems() const;

	/** The live item at Index, or null. */
	UObject* GetItemAt(int32 Index) const;

	/** How items can be selected; Single by default. */
	ESelectionMode::Type GetSelectionMode() const
	{
		return SelectionMode;
	}

	/** Sets the selection mode; a single-selection mode keeps only the first selected item. */
	void SetSelectionMode(ESelectionMode::Type InSelectionMode);

	/** Selects Item alone (null clears the selection). */
	void SetSelectedItem(const UObject* Item);

	/** Selects the item at Index alone; an index without an item clears the selection. */
	void SetSelectedIndex(int32 Index);

	/**
	 * Selects or deselects Item, one of the list's items. In the Multi mode a newly selected item
	 * comes after those selected before; in the single modes it replaces them; in None nothing is
	 * selected.
	 */
	void SetItemSelection(UObject* Item, bool bSelected, ESelectInfo::Type SelectInfo = ESelectInfo::Direct);

	/** Deselects everything. */
	void ClearSelection();

	/** The number of live selected items. */
	int32 GetNumItemsSelected() const;

	/** Whether Item is selected. */
	bool IsItemSelected(const UObject* Item) const;

	/** Fills OutItems with the live selected items, in selection order; returns their number. */
	int32 GetSelectedItems(TArray<UObject*>& OutItems) const;

	/** The first selected item, or null. */
	UObject* BP_GetSelectedItem() const;

	/** The first selected item as ObjectT; null when nothing is selected or it is not an ObjectT. */
	template<typename ObjectT>
	ObjectT* GetSelectedItem() const
	{
		return Cast<ObjectT>(BP_GetSelectedItem());
	}

private:
	friend struct StandIn::FUMGAccess;

	/** Drops the selection of items that are no longer in the list. */
	void PruneSelection();

	TArray<TWeakObjectPtr<UObject>> ListItems;
	TArray<TWeakObjectPtr<UObject>> SelectedItems;
	ESelectionMode::Type SelectionMode = ESelectionMode::Single;
};
