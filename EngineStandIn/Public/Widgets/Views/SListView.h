// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Views/ITypedTableView.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableRow.h"
#include "Widgets/Views/STableViewBase.h"

/**
 * A list of rows, one per item of an item source that the caller owns: the view keeps the
 * source's address and reads it whenever it makes its rows (see STableViewBase), so the array
 * must outlive every frame in which the view makes rows. ItemType is a nullable handle to the
 * item (a shared pointer, an object pointer, ...), compared with ==; its default value is the
 * null item.
 *
 * Rows are made by the OnGenerateRow event, one per item in source order; a row made for an item
 * that is still in the source is kept when the rows are made anew. When the event is not bound (or
 * its object is gone) the row is an empty STableRow. A row holds its item for as long as the view
 * shows it.
 */
template<typename ItemType>
class SListView : public STableViewBase, public ITypedTableView<ItemType>
{
public:
	typedef typename TSlateDelegates<ItemType>::FOnGenerateRow FOnGenerateRow;
	typedef typename TSlateDelegates<ItemType>::FOnMouseButtonClick FOnMouseButtonClick;
	typedef typename TSlateDelegates<ItemType>::FOnMouseButtonDoubleClick FOnMouseButtonDoubleClick;
	typedef typename TSlateDelegates<ItemType>::FOnSelectionChanged FOnSelectionChanged;

	SLATE_BEGIN_ARGS(SListView<ItemType>)
		: _ListItemsSource(nullptr)
		, _SelectionMode(ESelectionMode::Multi)
		{
		}
		SLATE_EVENT(FOnGenerateRow, OnGenerateRow)
		/** The caller's item array; the view keeps its address. */
		SLATE_ARGUMENT(const TArray<ItemType>*, ListItemsSource)
		/** Multi by default. */
		SLATE_ATTRIBUTE(ESelectionMode::Type, SelectionMode)
		SLATE_EVENT(FOnMouseButtonClick, OnMouseButtonClick)
		SLATE_EVENT(FOnMouseButtonDoubleClick, OnMouseButtonDoubleClick)
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		OnGenerateRow = InArgs._OnGenerateRow;
		ItemsSource = InArgs._ListItemsSource;
		SelectionMode = InArgs._SelectionMode;
		OnClick = InArgs._OnMouseButtonClick;
		OnDoubleClick = InArgs._OnMouseButtonDoubleClick;
		OnSelectionChanged = InArgs._OnSelectionChanged;
		this->MarkPendingRefresh();
	}

	/** Points the view at another item array (or none) and asks for a refresh. */
	void SetItemsSource(const TArray<ItemType>* InItemsSource)
	{
		ItemsSource = InItemsSource;
		this->RequestListRefresh();
	}

	/** Stand-in read-back: the address of the item source, as given. */
	const TArray<ItemType>* GetItemsSource() const
	{
		return ItemsSource;
	}

	void SetSelectionMode(const TAttribute<ESelectionMode::Type>& InSelectionMode)
	{
		SelectionMode = InSelectionMode;
	}

	/** Stand-in read-back: the selection mode's current value. */
	ESelectionMode::Type GetSelectionMode() const
	{
		return SelectionMode.Get();
	}

	/** Deselects everything; raises OnSelectionChanged with the null item if anything was selected. */
	void ClearSelection()
	{
		if (SelectedItems.Num() == 0)
		{
			return;
		}
		SelectedItems.Reset();
		SignalSelectionChanged(ESelectInfo::Direct, nullptr);
	}

	/** Selects SoleSelectedItem alone and raises OnSelectionChanged. */
	void SetSelection(ItemType SoleSelectedItem, ESelectInfo::Type SelectInfo = ESelectInfo::Direct)
	{
		if (SelectionMode.Get() == ESelectionMode::None)
		{
			return;
		}
		SelectedItems.Reset();
		SelectedItems.Add(SoleSelectedItem);
		SignalSelectionChanged(SelectInfo, &SoleSelectedItem);
	}

	/** Selects or deselects one item (in the single modes, selecting replaces the selection) and raises OnSelectionChanged. */
	void SetItemSelection(const ItemType& TheItem, bool bSelected, ESelectInfo::Type SelectInfo = ESelectInfo::Direct)
	{
		const ESelectionMode::Type Mode = SelectionMode.Get();
		if (Mode == ESelectionMode::None)
		{
			return;
		}
		if (bSelected)
		{
			if (Mode != ESelectionMode::Multi)
			{
				SelectedItems.Reset();
			}
			SelectedItems.AddUnique(TheItem);
		}
		else
		{
			SelectedItems.Remove(TheItem);
		}
		SignalSelectionChanged(SelectInfo, bSelected ? &TheItem : nullptr);
	}

	/** The selected items, in the order they were selected. */
	TArray<ItemType> GetSelectedItems() const
	{
		return SelectedItems;
	}

	int32 GetSelectedItems(TArray<ItemType>& OutSelectedItems) const
	{
		OutSelectedItems = SelectedItems;
		return SelectedItems.Num();
	}

	int32 GetNumItemsSelected() const
	{
		return SelectedItems.Num();
	}

	bool IsItemSelected(const ItemType& InItem) const
	{
		return SelectedItems.Contains(InItem);
	}

	/** The row made for InItem, or null when the view shows no row for it. */
	TSharedPtr<ITableRow> WidgetFromItem(const ItemType& InItem) const
	{
		const FGeneratedRow* Found = GeneratedRows.FindByPredicate([&InItem](const FGeneratedRow& Generated)
			{
				return Generated.Item == InItem;
			});
		return Found != nullptr ? TSharedPtr<ITableRow>(Found->Row) : TSharedPtr<ITableRow>();
	}

	/** The item that Row shows, or null when it is not one of this view's rows. */
	const ItemType* ItemFromWidget(const ITableRow* Row) const
	{
		const FGeneratedRow* Found = GeneratedRows.FindByPredicate([Row](const FGeneratedRow& Generated)
			{
				return &Generated.Row.Get() == Row;
			});
		return Found != nullptr ? &Found->Item : nullptr;
	}

	virtual bool Private_IsItemSelected(const ItemType& TheItem) const override
	{
		return IsItemSelected(TheItem);
	}

	virtual const ItemType* Private_ItemFromWidget(const ITableRow* Row) const override
	{
		return ItemFromWidget(Row);
	}

	virtual int32 Private_GetNumSelectedItems() const override
	{
		return SelectedItems.Num();
	}

protected:
	/** A row and the item it shows. */
	struct FGeneratedRow
	{
		ItemType Item;
		TSharedRef<ITableRow> Row;
	};

	virtual void ReGenerateItems() override
	{
		// Copied, so that a row generator that changes the source cannot disturb this pass.
		const TArray<ItemType> Items = ItemsSource != nullptr ? *ItemsSource : TArray<ItemType>();
		TArray<FGeneratedRow> PreviousRows = MoveTemp(GeneratedRows);
		GeneratedRows.Reset(Items.Num());
		for (int32 ItemIndex = 0; ItemIndex < Items.Num(); ++ItemIndex)
		{
			const ItemType& Item = Items[ItemIndex];
			const int32 PreviousIndex = PreviousRows.IndexOfByPredicate([&Item](const FGeneratedRow& Generated)
				{
					return Generated.Item == Item;
				});
			TSharedPtr<ITableRow> Row;
			if (PreviousIndex != INDEX_NONE)
			{
				Row = PreviousRows[PreviousIndex].Row;
				PreviousRows.RemoveAt(PreviousIndex);
			}
			else
			{
				Row = GenerateNewRow(Item);
			}
			Row->SetIndexInList(ItemIndex);
			GeneratedRows.Add(FGeneratedRow{Item, Row.ToSharedRef()});
		}

		this->RowWidgets.Reset();
		for (const FGeneratedRow& Generated : GeneratedRows)
		{
			this->RowWidgets.Add(Generated.Row->AsWidget());
		}

		// Items that left the source leave the selection too.
		const int32 NumRemoved = SelectedItems.RemoveAll([&Items](const ItemType& Selected)
			{
				return !Items.Contains(Selected);
			});
		if (RangeSelectionStart.IsSet() && !Items.Contains(RangeSelectionStart.GetValue()))
		{
			RangeSelectionStart.Reset();
		}
		if (NumRemoved > 0)
		{
			SignalSelectionChanged(ESelectInfo::Direct, nullptr);
		}
	}

	virtual int32 StandInGetNumItems() const override
	{
		return ItemsSource != nullptr ? ItemsSource->Num() : 0;
	}

	virtual TSharedPtr<ITableRow> StandInGetRow(int32 RowIndex) const override
	{
		return GeneratedRows.IsValidIndex(RowIndex) ? TSharedPtr<ITableRow>(GeneratedRows[RowIndex].Row) : TSharedPtr<ITableRow>();
	}

	virtual bool StandInIsRowSelected(int32 RowIndex) const override
	{
		return GeneratedRows.IsValidIndex(RowIndex) && IsItemSelected(GeneratedRows[RowIndex].Item);
	}

	virtual int32 StandInGetNumSelectedItems() const override
	{
		return SelectedItems.Num();
	}

	virtual bool StandInClickRow(int32 RowIndex, bool bControlDown, bool bShiftDown, bool bDoubleClick) override
	{
		if (!GeneratedRows.IsValidIndex(RowIndex) || !this->GetVisibility().AreChildrenHitTestVisible())
		{
			return false;
		}
		if (!GeneratedRows[RowIndex].Row->AsWidget()->GetVisibility().IsHitTestVisible())
		{
			return false;
		}
		// The handlers may drop the last outside reference to the view, or make its rows anew.
		const TSharedRef<SWidget> KeepAlive = this->AsShared();
		const ItemType Item = GeneratedRows[RowIndex].Item;
		if (SelectOnClick(Item, bControlDown, bShiftDown))
		{
			SignalSelectionChanged(ESelectInfo::OnMouseClick, &Item);
		}
		OnClick.ExecuteIfBound(Item);
		if (bDoubleClick)
		{
			OnDoubleClick.ExecuteIfBound(Item);
		}
		return true;
	}

	FOnGenerateRow OnGenerateRow;
	FOnMouseButtonClick OnClick;
	FOnMouseButtonDoubleClick OnDoubleClick;
	FOnSelectionChanged OnSelectionChanged;
	const TArray<ItemType>* ItemsSource = nullptr;
	TAttribute<ESelectionMode::Type> SelectionMode = ESelectionMode::Multi;
	/** In the order they were selected. */
	TArray<ItemType> SelectedItems;
	/** The item a Shift-click range starts from: the last item clicked without Shift. */
	TOptional<ItemType> RangeSelectionStart;
	TArray<FGeneratedRow> GeneratedRows;

private:
	TSharedRef<ITableRow> GenerateNewRow(const ItemType& Item)
	{
		const TSharedRef<STableViewBase> Owner = SharedThis(this);
		if (OnGenerateRow.IsBound())
		{
			return OnGenerateRow.Execute(Item, Owner);
		}
		return SNew(STableRow<ItemType>, Owner);
	}

	/** Applies a click on Item to the selection; returns whether the selection changed. */
	bool SelectOnClick(const ItemType& Item, bool bControlDown, bool bShiftDown)
	{
		const TArray<ItemType> Before = SelectedItems;
		switch (SelectionMode.Get())
		{
		case ESelectionMode::None:
			return false;
		case ESelectionMode::Single:
			SelectedItems.Reset();
			SelectedItems.Add(Item);
			break;
		case ESelectionMode::SingleToggle:
		{
			const bool bWasSelected = IsItemSelected(Item);
			SelectedItems.Reset();
			if (!bWasSelected)
			{
				SelectedItems.Add(Item);
			}
			break;
		}
		case ESelectionMode::Multi:
			if (bShiftDown && RangeSelectionStart.IsSet() && SelectRange(RangeSelectionStart.GetValue(), Item, bControlDown))
			{
				return SelectedItems != Before;
			}
			if (bControlDown)
			{
				if (SelectedItems.Remove(Item) == 0)
				{
					SelectedItems.Add(Item);
				}
			}
			else
			{
				SelectedItems.Reset();
				SelectedItems.Add(Item);
			}
			break;
		}
		RangeSelectionStart = Item;
		return SelectedItems != Before;
	}

	/** Selects the rows from First to Last, added to the selection when bAdd; false when either has no row. */
	bool SelectRange(const ItemType& First, const ItemType& Last, bool bAdd)
	{
		const int32 FirstIndex = GeneratedRows.IndexOfByPredicate([&First](const FGeneratedRow& Generated)
			{
				return Generated.Item == First;
			});
		const int32 LastIndex = GeneratedRows.IndexOfByPredicate([&Last](const FGeneratedRow& Generated)
			{
				return Generated.Item == Last;
			});
		if (FirstIndex == INDEX_NONE || LastIndex == INDEX_NONE)
		{
			return false;
		}
		if (!bAdd)
		{
			SelectedItems.Reset();
		}
		const int32 Step = FirstIndex <= LastIndex ? 1 : -1;
		for (int32 RowIndex = FirstIndex; RowIndex != LastIndex + Step; RowIndex += Step)
		{
			SelectedItems.AddUnique(GeneratedRows[RowIndex].Item);
		}
		return true;
	}

	/** Raises OnSelectionChanged with Preferred when it is selected, else the first selected item, else the null item. */
	void SignalSelectionChanged(ESelectInfo::Type SelectInfo, const ItemType* Preferred)
	{
		if (SelectionMode.Get() == ESelectionMode::None)
		{
			return;
		}
		ItemType Reported = ItemType();
		if (Preferred != nullptr && IsItemSelected(*Preferred))
		{
			Reported = *Preferred;
		}
		else if (SelectedItems.Num() > 0)
		{
			Reported = SelectedItems[0];
		}
		OnSelectionChanged.ExecuteIfBound(Reported, SelectInfo);
	}
};
