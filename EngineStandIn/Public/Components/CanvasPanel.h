// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"

/** A panel that places its children freely; the usual root of a user widget's tree. */
UCLASS()
class UMG_API UCanvasPanel : public UPanelWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UCanvasPanel, UPanelWidget)
};
