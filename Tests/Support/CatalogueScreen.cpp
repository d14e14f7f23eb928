// Copyright Tarnel Demo Editor contributors.
#include "CatalogueScreen.h"

#include "Blueprint/UserWidget.h"
#include "Components/Image.h"
#include "Components/NativeWidgetHost.h"
#include "Components/TextBlock.h"
#include "Components/TileView.h"
#include "Components/WidgetSwitcher.h"
#include "PlayKit/DemoContract.h"
#include "StandIn/Fixtures.h"

namespace DemoFixtures
{
	// Turns options into the description of a catalogue screen, without creating any widget.
	// CatalogueTree starts from the caller's other widgets and appends the host, list and badge in
	// that order, under the names in DemoContract; CatalogueScreen adds a class and an object name
	// to that tree.
	TArray<StandIn::FWidgetDesc> CatalogueTree(const FCatalogueScreenOptions& Options)
	{
		using StandIn::Fixtures::Widget;
		TArray<StandIn::FWidgetDesc> Tree = Options.OtherWidgets;
		// Without bHost the switcher is left out too, whatever bSwitcher says.
		if (Options.bHost)
		{
			StandIn::FWidgetDesc Host = Widget(DemoContract::InspectorHost, UNativeWidgetHost::StaticClass(), Options.HostVisibility);
			if (Options.bSwitcher)
			{
				// The placeholder takes child index 0, so the host is at index 1.
				Tree.Add(Widget(DemoContract::InspectorSwitcher, UWidgetSwitcher::StaticClass(), ESlateVisibility::Visible, {
																																Widget(TEXT("Placeholder"), UTextBlock::StaticClass()),
																																Host,
																															}));
			}
			else
			{
				Tree.Add(Host);
			}
		}
		if (Options.bList)
		{
			StandIn::FWidgetDesc List = Widget(DemoContract::CatalogList, Options.ListClass != nullptr ? Options.ListClass : UTileView::StaticClass());
			List.Items = Options.Items;
			Tree.Add(List);
		}
		if (Options.bBadge)
		{
			Tree.Add(Widget(DemoContract::BraceletsBadge, UImage::StaticClass(), Options.BadgeVisibility));
		}
		return Tree;
	}

	StandIn::FUserWidgetDesc CatalogueScreen(const FCatalogueScreenOptions& Options)
	{
		StandIn::FUserWidgetDesc Screen;
		Screen.Class = Options.ScreenClass != nullptr ? Options.ScreenClass : UUserWidget::StaticClass();
		Screen.Name = Options.Name;
		Screen.Tree = CatalogueTree(Options);
		return Screen;
	}
}
