// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/PanelView.h"

#include "PlayKit/DemoContract.h"

#include "StandIn/Editor.h"
#include "StandIn/Slate.h"
#include "Widgets/SOverlay.h"
#include "StandIn/Strings.h"

namespace PlayKit
{
	namespace
	{
		/** The key of a text made from a localized literal, or empty. */
		FString GetTextKey(const FText& Text)
		{
			// A text without a key gives an empty string, so the constructor can compare keys
			// without a separate check for unset ones.
			const TOptional<FString> Key = FTextInspector::GetKey(Text);
			return Key.IsSet() ? Key.GetValue() : FString();
		}

		/** The panel's own text blocks and its tile view, in tree order; the rows inside the tile view are not entered. */
		void CollectPanelWidgets(const TSharedRef<SWidget>& Widget, TArray<TSharedRef<STextBlock>>& OutTexts, TArray<TSharedRef<SWidget>>& OutViews)
		{
			// The null widget is the shared placeholder for an empty slot, so there is nothing
			// below it to collect.
			if (Widget == SNullWidget::NullWidget)
			{
				return;
			}
			// This test comes before the text block test and ends the descent. Otherwise the name
			// texts inside the rows would land in OutTexts, where the constructor could take one
			// for the empty-state text.
			if (dynamic_cast<STableViewBase*>(&Widget.Get()) != nullptr)
			{
				OutViews.Add(Widget);
				return;
			}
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
		// Built once, on the first call, and reused for each later comparison.
		static const FName PanelType(DemoContract::InspectorPanelType);
		return PanelType;
	}

	TArray<StandIn::FHostContent> FPanelView::FindShownPanels()
	{
		TArray<StandIn::FHostContent> Shown;
		for (const StandIn::FHostContent& Host : StandIn::GetNativeWidgetHostContents())
		{
			if (IsPanel(Host.Content))
			{
				Shown.Add(Host);
			}
		}
		return Shown;
	}

	bool FPanelView::IsPanel(const TSharedPtr<SWidget>& Widget)
	{
		// The null test must come first, as the type is read through the pointer. The type name
		// has to match exactly; a widget derived from the panel under its own type name does not
		// count.
		return Widget.IsValid() && Widget->GetType() == GetPanelType();
	}

	FPanelView::FPanelView(const TSharedRef<SWidget>& Panel)
	{
		// Leaving here keeps each member null, so IsValid is false. The accessors below
		// dereference the members unchecked: callers must ask IsValid first.
		if (!IsPanel(Panel))
		{
			return;
		}
		Root = Panel;
		TArray<TSharedRef<STextBlock>> Texts;
		TArray<TSharedRef<SWidget>> Views;
		CollectPanelWidgets(Panel, Texts, Views);
		for (const TSharedRef<STextBlock>& Text : Texts)
		{
			const FString Key = GetTextKey(Text->GetText());
			// FString's own == ignores case, so the comparison asks for case sensitivity
			// explicitly.
			if (Key.Equals(FString(DemoContract::BraceletNoticeKey), ESearchCase::CaseSensitive))
			{
				Notice = Text;
			}
			else if (Key.Equals(FString(DemoContract::HintKey), ESearchCase::CaseSensitive))
			{
				Hint = Text;
			}
			else if (!EmptyText.IsValid())
			{
				// Any text with neither key is a candidate, and the first in tree order wins.
				// Another such text placed earlier in the panel would be taken instead.
				EmptyText = Text;
			}
		}
		// With no view, or with two or more, it is unclear which one holds the tiles; TileView
		// stays null and IsValid reports false.
		if (Views.Num() == 1)
		{
			// The cast yields null when the view holds items of another type, which also makes
			// IsValid false.
			TileView = TSharedPtr<STileView<FPanelTile>>::StandInFromStdPtr(std::dynamic_pointer_cast<STileView<FPanelTile>>(Views[0].StandInGetStdPtr()));
		}
	}

	bool FPanelView::IsNoticeShown() const
	{
		// Reads the widget's own visibility only: a collapsed parent does not make this false.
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

	std::vector<std::string> FPanelView::GetTileNames() const
	{
		std::vector<std::string> Names;
		if (const TArray<FPanelTile>* Tiles = TileView->GetItemsSource())
		{
			for (const FPanelTile& Tile : *Tiles)
			{
				// A null tile still gets an entry, so positions here match the indices from
				// GetSelectedTiles.
				Names.push_back(Tile.IsValid() ? StandIn::ToUtf8(Tile->GetAssetData().AssetName) : std::string("(null tile)"));
			}
		}
		return Names;
	}

	std::vector<int32> FPanelView::GetSelectedTiles() const
	{
		std::vector<int32> Selected;
		if (const TArray<FPanelTile>* Tiles = TileView->GetItemsSource())
		{
			for (int32 Index = 0; Index < Tiles->Num(); ++Index)
			{
				// Selection is asked by item, not by position, so a thumbnail listed twice would
				// be reported at both indices.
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
		// Counts row widgets rather than items of the source, so it need not equal the number of
		// names from GetTileNames.
		return StandIn::GetRows(*TileView).Num();
	}

	bool FPanelView::GetTooltip(int32 Tile, std::string& OutText) const
	{
		const TArray<TSharedRef<ITableRow>> Rows = StandIn::GetRows(*TileView);
		// Tile is used directly as an index into the rows. A negative or too large one returns
		// false and leaves OutText untouched.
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

	StandIn::FSlateLayout FPanelView::ComputeLayout(const FVector2D& Size) const
	{
		// The methods that take a layout look up this view's own widgets in it, so pass them a
		// layout computed from the same panel.
		return StandIn::ComputeLayout(Root.ToSharedRef(), Size);
	}

	int32 FPanelView::GetTilesPerRow(const StandIn::FSlateLayout& Layout) const
	{
		const StandIn::FLaidOutWidget* Laid = Layout.Find(*TileView);
		// Gives 0 when the tile view has no entry in the layout or no table data there; check
		// before dividing by it.
		return Laid != nullptr && Laid->TableView.IsSet() ? Laid->TableView.GetValue().TilesPerRow : 0;
	}

	StandIn::FLayoutRect FPanelView::GetHintRect(const StandIn::FSlateLayout& Layout) const
	{
		const StandIn::FLaidOutWidget* Laid = Layout.Find(*Hint);
		return Laid != nullptr ? Laid->Rect : StandIn::FLayoutRect();
	}

	StandIn::FLayoutRect FPanelView::GetContentRect(const StandIn::FSlateLayout& Layout) const
	{
		// The content area is what the frame leaves: the overlay that holds the content and the hint.
		const TArray<TSharedRef<SOverlay>> Overlays = StandIn::FindWidgets<SOverlay>(Root.ToSharedRef());
		// The first overlay found is taken as the content area, so an overlay added ahead of it in
		// the panel would change the result.
		const StandIn::FLaidOutWidget* Laid = Overlays.Num() > 0 ? Layout.Find(Overlays[0].Get()) : nullptr;
		return Laid != nullptr ? Laid->Rect : StandIn::FLayoutRect();
	}

	double FPanelView::GetNoticeHeight(const StandIn::FSlateLayout& Layout) const
	{
		const StandIn::FLaidOutWidget* Laid = Layout.Find(*Notice);
		return Laid != nullptr ? Laid->Rect.Size.Y : 0.0;
	}

	bool FPanelView::IsNameCut(const StandIn::FSlateLayout& Layout, int32 Tile, bool& bOutCut) const
	{
		const TArray<TSharedRef<ITableRow>> Rows = StandIn::GetRows(*TileView);
		if (!Rows.IsValidIndex(Tile))
		{
			return false;
		}
		const TArray<TSharedRef<STextBlock>> Texts = StandIn::FindWidgets<STextBlock>(Rows[Tile]->AsWidget());
		// The last text block in the row is taken as the name line, whatever other texts come
		// before it.
		const StandIn::FLaidOutWidget* Laid = Texts.Num() > 0 ? Layout.Find(Texts.Last().Get()) : nullptr;
		// Also false when the name was not laid out as text. The return value says whether there
		// is an answer, and bOutCut, set only on true, holds it.
		if (Laid == nullptr || !Laid->Text.IsSet())
		{
			return false;
		}
		bOutCut = Laid->Text.GetValue().IsCut();
		return true;
	}

	int32 FPanelView::HitTile(const StandIn::FSlateLayout& Layout, const FVector2D& Point) const
	{
		return Layout.HitTestRow(*TileView, Point);
	}

	std::string FPanelView::RenderSnapshot(const StandIn::FSlateLayout& Layout, const std::string& Title) const
	{
		return StandIn::RenderSvg(Layout, StandIn::MakeAssetThumbnailSvgOptions(StandIn::FromUtf8(Title)));
	}

	bool FPanelView::SaveSnapshot(const StandIn::FSlateLayout& Layout, const std::string& File, const std::string& Title, std::string& OutError) const
	{
		// The same options as in RenderSnapshot, so the saved picture and the returned text are
		// drawn alike.
		const StandIn::FSvgOptions Options = StandIn::MakeAssetThumbnailSvgOptions(StandIn::FromUtf8(Title));
		FString Error;
		if (!StandIn::SaveSvg(Layout, StandIn::FromUtf8(File), Options, &Error))
		{
			// OutError is written only on failure; after a success it keeps whatever the caller
			// had in it.
			OutError = StandIn::ToUtf8(Error);
			return false;
		}
		return true;
	}
}
