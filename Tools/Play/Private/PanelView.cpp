// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/PanelView.h"

#include "StandIn/Slate.h"
#include "StandIn/Strings.h"

namespace PlayKit
{
	namespace
	{
		/** The key of a text made from a localized literal, or empty. */
		FString GetTextKey(const FText& Text)
		{
			// A text made from a plain string has no key and comes back as an empty string. That
			// matches neither key the constructor looks for, so such a text can only become
			// EmptyText.
			const TOptional<FString> Key = FTextInspector::GetKey(Text);
			return Key.IsSet() ? Key.GetValue() : FString();
		}

		/** The panel's own text blocks and its tile view, in tree order; the rows inside the tile view are not entered. */
		void CollectPanelWidgets(const TSharedRef<SWidget>& Widget, TArray<TSharedRef<STextBlock>>& OutTexts, TArray<TSharedRef<SWidget>>& OutViews)
		{
			if (Widget == SNullWidget::NullWidget)
			{
				return;
			}
			// This test comes before the descent into children. Recording the view and returning
			// here keeps the text blocks inside its rows out of OutTexts, where they could be
			// taken for the panel's own texts.
			if (dynamic_cast<STableViewBase*>(&Widget.Get()) != nullptr)
			{
				OutViews.Add(Widget);
				return;
			}
			// No return here: a text block is added and its children are still visited, parent
			// first. The constructor relies on this order when it picks EmptyText.
			if (dynamic_cast<STextBlock*>(&Widget.Get()) != nullptr)
			{
				OutTexts.Add(StaticCastSharedRef<STextBlock>(Widget));
			}
			for (const TSharedRef<SWidget>& Child : StandIn::GetChildWidgets(Widget))
			{
				CollectPanelWidgets(Child, OutTexts, OutViews);
			}
		}
	}

	FName FPanelView::GetPanelType()
	{
		static const FName PanelType(TEXT("SDemoAssetInspector"));
		return PanelType;
	}

	bool FPanelView::IsPanel(const TSharedPtr<SWidget>& Widget)
	{
		return Widget.IsValid() && Widget->GetType() == GetPanelType();
	}

	// Finds the panel's parts once and keeps pointers to them. The accessors below dereference
	// those pointers without a check, so they may be called only on a view whose parts were found.
	// A widget of another type leaves them unset.
	FPanelView::FPanelView(const TSharedRef<SWidget>& Panel)
	{
		if (!IsPanel(Panel))
		{
			return;
		}
		TArray<TSharedRef<STextBlock>> Texts;
		TArray<TSharedRef<SWidget>> Views;
		CollectPanelWidgets(Panel, Texts, Views);
		for (const TSharedRef<STextBlock>& Text : Texts)
		{
			const FString Key = GetTextKey(Text->GetText());
			// Notice and Hint are recognised by localization key, not by displayed wording, so a
			// reworded text is still found.
			if (Key.Equals(TEXT("BraceletWarning"), ESearchCase::CaseSensitive))
			{
				Notice = Text;
			}
			else if (Key.Equals(TEXT("Controls"), ESearchCase::CaseSensitive))
			{
				Hint = Text;
			}
			else if (!EmptyText.IsValid())
			{
				// Neither key matched, so the first remaining text in tree order is taken as the
				// empty-state text. Later ones are ignored.
				EmptyText = Text;
			}
		}
		// With no table view, or with two or more, TileView stays unset, because no one view can
		// be picked.
		if (Views.Num() == 1)
		{
			// The dynamic cast gives null when the view holds another item type, so TileView is
			// never a view of the wrong kind.
			TileView = TSharedPtr<STileView<FPanelTile>>::StandInFromStdPtr(std::dynamic_pointer_cast<STileView<FPanelTile>>(Views[0].StandInGetStdPtr()));
		}
	}

	bool FPanelView::IsNoticeShown() const
	{
		return Notice->GetVisibility().IsVisible();
	}

	bool FPanelView::IsHintShown() const
	{
		return Hint->GetVisibility().IsVisible();
	}

	std::string FPanelView::GetEmptyText() const
	{
		return StandIn::ToUtf8(EmptyText->GetText().ToString());
	}

	// Names come from the items source, not from generated rows, so a tile without a row is listed
	// too. A null item keeps its place as "(null tile)", which keeps positions in line with
	// GetSelectedTiles.
	std::vector<std::string> FPanelView::GetTileNames() const
	{
		std::vector<std::string> Names;
		if (const TArray<FPanelTile>* Tiles = TileView->GetItemsSource())
		{
			for (const FPanelTile& Tile : *Tiles)
			{
				Names.push_back(Tile.IsValid() ? StandIn::ToUtf8(Tile->GetAssetData().AssetName) : std::string("(null tile)"));
			}
		}
		return Names;
	}

	// The result holds ascending indices into the items source. It is empty when nothing is
	// selected or the view has no source.
	std::vector<int32> FPanelView::GetSelectedTiles() const
	{
		std::vector<int32> Selected;
		if (const TArray<FPanelTile>* Tiles = TileView->GetItemsSource())
		{
			for (int32 Index = 0; Index < Tiles->Num(); ++Index)
			{
				if (TileView->IsItemSelected((*Tiles)[Index]))
				{
					Selected.push_back(Index);
				}
			}
		}
		return Selected;
	}

	int32 FPanelView::GetRowCount() const
	{
		return StandIn::GetRows(*TileView).Num();
	}

	// Tile is an index into the generated rows, not into the items source. Without such a row the
	// result is false and OutText keeps its old value.
	bool FPanelView::GetTooltip(int32 Tile, std::string& OutText) const
	{
		const TArray<TSharedRef<ITableRow>> Rows = StandIn::GetRows(*TileView);
		if (!Rows.IsValidIndex(Tile))
		{
			return false;
		}
		OutText = StandIn::ToUtf8(Rows[Tile]->AsWidget()->GetToolTipText().ToString());
		return true;
	}

	int32 FPanelView::GetListRefreshCount() const
	{
		return StandIn::GetListRefreshRequestCount(*TileView);
	}

	bool FPanelView::Click(int32 Tile, bool bDouble) const
	{
		const TSharedRef<STableViewBase> View = TileView.ToSharedRef();
		return bDouble ? StandIn::DoubleClickRow(View, Tile) : StandIn::ClickRow(View, Tile);
	}
}
