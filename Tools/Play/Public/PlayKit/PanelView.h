// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "AssetThumbnail.h"
#include "Widgets/SWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/STileView.h"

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

	private:
		TSharedPtr<STextBlock> Notice;
		TSharedPtr<STextBlock> Hint;
		TSharedPtr<STextBlock> EmptyText;
		TSharedPtr<STileView<FPanelTile>> TileView;
	};
}
