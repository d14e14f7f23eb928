// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"

/** A panel that stacks its children from top to bottom. */
UCLASS()
class UMG_API UVerticalBox : public UPanelWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UVerticalBox, UPanelWidget)
};
