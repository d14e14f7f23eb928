// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Views/ITypedTableView.h"
#include "Layout/Margin.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableViewBase.h"

template<typename ItemType>
class SListView;

/**
 * The usual row of a list or tile view: padding around one content widget, selected when the
 * view has its item selected. Made by the view's row generator with the owner table:
 // clang-format off
 * SNew(STableRow<ItemType>, OwnerTable).Padding(4.0f).ToolTipText(Tip)[ Content ].
 */
template<typename ItemType>
class STableRow : public ITableRow, public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(STableRow<ItemType>)
		: _Padding(FMargin(0.0f))
		, _ShowSelection(true)
		{
		}
		/** Space around the content; none by default. */
		SLATE_ATTRIBUTE(FMargin, Padding)
		/** Whether the row shows that it is selected; true by default. */
		SLATE_ARGUMENT(bool, ShowSelection)
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	/** InOwnerTableView must be the list or tile view over ItemType that asked for the row. */
	void Construct(const FArguments& InArgs, const TSharedRef<STableViewBase>& InOwnerTableView)
	{
		bShowSelection = InArgs._ShowSelection;
		ChildSlot.Padding(InArgs._Padding)[InArgs._Content.Widget];
		OwnerTablePtr = StaticCastSharedRef<SListView<ItemType>>(InOwnerTableView);
	}

	virtual void SetIndexInList(int32 InIndexInList) override
	{
		IndexInList = InIndexInList;
	}

	virtual int32 GetIndexInList() override
	{
		return IndexInList;
	}

	virtual TSharedRef<SWidget> AsWidget() override
	{
		return SharedThis(this);
	}

	virtual TSharedPtr<SWidget> GetContent() override
	{
		return ChildSlot.GetWidget();
	}

	/** True while the owner table has this row's item selected. */
	bool IsSelected() const
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		if (!OwnerTable.IsValid())
		{
			return false;
		}
		const ItemType* MyItem = OwnerTable->Private_ItemFromWidget(this);
		return MyItem != nullptr && OwnerTable->Private_IsItemSelected(*MyItem);
	}

	/** True while this row's item is the only one selected. */
	bool IsSelectedExclusively() const
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		return IsSelected() && OwnerTable.IsValid() && OwnerTable->Private_GetNumSelectedItems() == 1;
	}

	/** Stand-in read-back: the padding's current value. */
	FMargin GetPadding() const
	{
		return ChildSlot.GetPadding();
	}

protected:
	TWeakPtr<ITypedTableView<ItemType>> OwnerTablePtr;

private:
	int32 IndexInList = INDEX_NONE;
	bool bShowSelection = true;
};
// clang-format on
