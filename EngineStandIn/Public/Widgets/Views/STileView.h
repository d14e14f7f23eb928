// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Widgets/Views/SListView.h"

/**
 * A list view that lays its rows out as tiles, row after row, in cells of ItemWidth by ItemHeight.
 * Rows are made and selected as in SListView; OnGenerateTile makes them.
 */
template<typename ItemType>
class STileView : public SListView<ItemType>
{
public:
	typedef typename SListView<ItemType>::FOnGenerateRow FOnGenerateRow;
	typedef typename SListView<ItemType>::FOnMouseButtonClick FOnMouseButtonClick;
	typedef typename SListView<ItemType>::FOnMouseButtonDoubleClick FOnMouseButtonDoubleClick;
	typedef typename SListView<ItemType>::FOnSelectionChanged FOnSelectionChanged;

	SLATE_BEGIN_ARGS(STileView<ItemType>)
		: _ListItemsSource(nullptr)
		, _ItemHeight(128.0f)
		, _ItemWidth(128.0f)
		, _SelectionMode(ESelectionMode::Multi)
		{
		}
		SLATE_EVENT(FOnGenerateRow, OnGenerateTile)
		/** The caller's item array; the view keeps its address. */
		SLATE_ARGUMENT(const TArray<ItemType>*, ListItemsSource)
		/** The height of a tile's cell; 128 by default. */
		SLATE_ATTRIBUTE(float, ItemHeight)
		/** The width of a tile's cell; 128 by default. */
		SLATE_ATTRIBUTE(float, ItemWidth)
		/** Multi by default. */
		SLATE_ATTRIBUTE(ESelectionMode::Type, SelectionMode)
		SLATE_EVENT(FOnMouseButtonClick, OnMouseButtonClick)
		SLATE_EVENT(FOnMouseButtonDoubleClick, OnMouseButtonDoubleClick)
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		this->OnGenerateRow = InArgs._OnGenerateTile;
		this->ItemsSource = InArgs._ListItemsSource;
		this->SelectionMode = InArgs._SelectionMode;
		this->OnClick = InArgs._OnMouseButtonClick;
		this->OnDoubleClick = InArgs._OnMouseButtonDoubleClick;
		this->OnSelectionChanged = InArgs._OnSelectionChanged;
		ItemWidth = InArgs._ItemWidth;
		ItemHeight = InArgs._ItemHeight;
		this->MarkPendingRefresh();
	}

	/** Stand-in read-back: the cell width's current value. */
	float GetItemWidth() const
	{
		return ItemWidth.Get();
	}

	/** Stand-in read-back: the cell height's current value. */
	float GetItemHeight() const
	{
		return ItemHeight.Get();
	}

	virtual TOptional<FVector2D> StandInGetTileSize() const override
	{
		return FVector2D(ItemWidth.Get(), ItemHeight.Get());
	}

private:
	TAttribute<float> ItemWidth = 128.0f;
	TAttribute<float> ItemHeight = 128.0f;
};
