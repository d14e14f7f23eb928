// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"

class UUserWidget;

/** Widget functions for scripts and code. */
UCLASS()
class UMG_API UWidgetBlueprintLibrary : public UObject
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UWidgetBlueprintLibrary, UObject)

public:
	/**
	 * Fills FoundWidgets with the live user widgets of WidgetClass (or a subclass) that belong to the
	 * world of WorldContextObject, in creation order. With TopLevelOnly, only those shown at the top
	 * level of the viewport; nested instances and instances out of the viewport are left out.
	 * FoundWidgets is emptied first; it stays empty for a null context or class.
	 */
	UFUNCTION(BlueprintCallable, Category = "Widget", meta = (WorldContext = "WorldContextObject"))
	static void GetAllWidgetsOfClass(UObject* WorldContextObject, TArray<UUserWidget*>& FoundWidgets, TSubclassOf<UUserWidget> WidgetClass, bool TopLevelOnly = true);
};
