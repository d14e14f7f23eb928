// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "StandIn/UMG.h"

#include "CoreMinimal.h"
#include "AssetThumbnail.h"
#include "Widgets/SWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/STileView.h"
#include "StandIn/SlateLayout.h"

#include <string>
#include <vector>

namespace PlayKit
{
	/** The tile type of the inspector's tile view. */
	using FPanelTile = TSharedPtr<FAssetThumbnail>;

	/**
	 * The inspector panel as a person sees it, read through the Slate widgets its host shows: the
	 * notice, the hint and the empty-state text (the panel's text blocks, recognised by their texts'
	 * keys and places), and the tile view with its tiles and rows.
	 */
	class FPanelView
	{
	public:
		/** Reads the panel; IsValid is false when the widget is not an inspector panel. */
		explicit FPanelView(const TSharedRef<SWidget>& Panel);

		/** The widget type of the inspector panel. */
		static FName GetPanelType();

		/** Whether a widget is an inspector panel. */
		static bool IsPanel(const TSharedPtr<SWidget>& Widget);

		/** The native widget hosts that show an inspector panel, each with its panel, in the stand-in's order. */
		static TArray<StandIn::FHostContent> FindShownPanels();

		bool IsValid() const
		{
			return Notice.IsValid() && Hint.IsValid() && EmptyText.IsValid() && TileView.IsValid();
		}

		bool IsNoticeShown() const;
		bool IsHintShown() const;
		std::string GetEmptyText() const;

		/** The names of the assets the tiles stand for, in order. */
		std::vector<std::string> GetTileNames() const;

		/** The indices of the selected tiles, ascending. */
		std::vector<int32> GetSelectedTiles() const;

		int32 GetRowCount() const;

		/** The tooltip of tile N's row; false when the tile has no row. */
		bool GetTooltip(int32 Tile, std::string& OutText) const;

		int32 GetListRefreshCount() const;

		/** A click (or double-click) on tile N's row; false when it has no row or takes no input. */
		bool Click(int32 Tile, bool bDouble) const;

		/** The panel laid out at a size, in Slate units. */
		StandIn::FSlateLayout ComputeLayout(const FVector2D& Size) const;

		/** The tiles in each full row of the tile view as laid out. */
		int32 GetTilesPerRow(const StandIn::FSlateLayout& Layout) const;

		/** The hint's box and the content area (inside the frame), as laid out. */
		StandIn::FLayoutRect GetHintRect(const StandIn::FSlateLayout& Layout) const;
		StandIn::FLayoutRect GetContentRect(const StandIn::FSlateLayout& Layout) const;

		/** The height the notice takes as laid out. */
		double GetNoticeHeight(const StandIn::FSlateLayout& Layout) const;

		/** Whether tile N's name line is cut with an ellipsis; false when the tile has no row. */
		bool IsNameCut(const StandIn::FSlateLayout& Layout, int32 Tile, bool& bOutCut) const;

		/** The tile whose row a click at Point reaches, or INDEX_NONE. */
		int32 HitTile(const StandIn::FSlateLayout& Layout, const FVector2D& Point) const;

		/** An SVG picture of the panel as laid out, as text; no title when Title is empty. */
		std::string RenderSnapshot(const StandIn::FSlateLayout& Layout, const std::string& Title) const;

		/** Writes an SVG picture of the panel as laid out; false with the reason when it cannot. */
		bool SaveSnapshot(const StandIn::FSlateLayout& Layout, const std::string& File, const std::string& Title, std::string& OutError) const;

	private:
		TSharedPtr<SWidget> Root;
		TSharedPtr<STextBlock> Notice;
		TSharedPtr<STextBlock> Hint;
		TSharedPtr<STextBlock> EmptyText;
		TSharedPtr<STileView<FPanelTile>> TileView;
	};
}
