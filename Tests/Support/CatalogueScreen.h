// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "StandIn/UMG.h"

class UClass;
class UObject;

/** The demo's catalogue screen as tests and benchmarks build it, with the names the module looks up. */
namespace DemoFixtures
{
	/** What a catalogue screen holds; the defaults make the screen as the demo ships it. */
	struct FCatalogueScreenOptions
	{
		/** The screen's class: UserWidget when null. */
		UClass* ScreenClass = nullptr;
		/** Its object name; a unique name when None. */
		FName Name;
		/** Widgets put first in the tree, before the catalogue's own. */
		TArray<StandIn::FWidgetDesc> OtherWidgets;
		/** The inspector's host, inside the switcher after a placeholder when bSwitcher. */
		bool bHost = true;
		bool bSwitcher = true;
		ESlateVisibility HostVisibility = ESlateVisibility::Visible;
		/** The catalogue list: a tile view when ListClass is null, holding Items. */
		bool bList = true;
		UClass* ListClass = nullptr;
		TArray<UObject*> Items;
		/** The hidden-bracelets badge. */
		bool bBadge = true;
		ESlateVisibility BadgeVisibility = ESlateVisibility::Collapsed;
	};

	/** The widgets under the screen's root panel. */
	TArray<StandIn::FWidgetDesc> CatalogueTree(const FCatalogueScreenOptions& Options = FCatalogueScreenOptions());

	/** The screen to make with StandIn::MakeUserWidget. */
	StandIn::FUserWidgetDesc CatalogueScreen(const FCatalogueScreenOptions& Options = FCatalogueScreenOptions());
}
