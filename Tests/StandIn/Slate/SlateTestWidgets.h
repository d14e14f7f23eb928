// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/STableRow.h"
#include "Widgets/Views/STileView.h"
#include <string>

/** An item of the test tile views. */
struct FTestItem
{
	FString Name;
};

typedef TSharedPtr<FTestItem> FTestItemPtr;

/** Items with these names, in order. */
inline TArray<FTestItemPtr> MakeTestItems(std::initializer_list<const TCHAR*> Names)
{
	TArray<FTestItemPtr> Items;
	for (const TCHAR* Name : Names)
	{
		Items.Add(MakeShared<FTestItem>(FTestItem{Name}));
	}
	return Items;
}

/** A text as UTF-8, for comparisons that print readably. */
inline std::string ToUtf8(const FText& Text)
{
	return StandIn::ToUtf8(Text.ToString());
}

/** What the handlers of an STestTilePanel saw; kept outside the panel so that it outlives it. */
struct FTileEventLog
{
	struct FSelectionChange
	{
		FTestItemPtr Item;
		ESelectInfo::Type SelectInfo;
	};

	int32 NumGenerated = 0;
	TArray<FTestItemPtr> Clicked;
	TArray<FTestItemPtr> DoubleClicked;
	TArray<FSelectionChange> SelectionChanges;
};

/**
 * A panel with one tile view over the caller's items, its events bound to the panel's own
 * methods with `this`, as real panels bind them. Each row: padding 4, the item's name as tooltip
 * and a text block with the name.
 */
class STestTilePanel : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(STestTilePanel)
		: _SelectionMode(ESelectionMode::Single)
		{
		}
		SLATE_ARGUMENT(ESelectionMode::Type, SelectionMode)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TArray<FTestItemPtr>* InItems, FTileEventLog* InLog)
	{
		Log = InLog;
		// clang-format off
		ChildSlot
		[
			SAssignNew(TileView, STileView<FTestItemPtr>)
			.ListItemsSource(InItems)
			.OnGenerateTile(this, &STestTilePanel::OnGenerateTile)
			.OnMouseButtonClick(this, &STestTilePanel::OnClicked)
			.OnMouseButtonDoubleClick(this, &STestTilePanel::OnDoubleClicked)
			.OnSelectionChanged(this, &STestTilePanel::OnSelectionChanged)
			.SelectionMode(InArgs._SelectionMode)
		];
		// clang-format on
	}

	TSharedRef<ITableRow> OnGenerateTile(FTestItemPtr Item, const TSharedRef<STableViewBase>& OwnerTable)
	{
		++Log->NumGenerated;
		// clang-format off
		return SNew(STableRow<FTestItemPtr>, OwnerTable)
			.Padding(4.0f)
			.ToolTipText(FText::FromString(Item->Name))
		[
			SNew(STextBlock).Text(FText::FromString(Item->Name))
		];
		// clang-format on
	}

	void OnClicked(FTestItemPtr Item)
	{
		Log->Clicked.Add(Item);
	}

	void OnDoubleClicked(FTestItemPtr Item)
	{
		Log->DoubleClicked.Add(Item);
	}

	void OnSelectionChanged(FTestItemPtr Item, ESelectInfo::Type SelectInfo)
	{
		Log->SelectionChanges.Add({Item, SelectInfo});
	}

	TSharedPtr<STileView<FTestItemPtr>> TileView;

private:
	FTileEventLog* Log = nullptr;
};
