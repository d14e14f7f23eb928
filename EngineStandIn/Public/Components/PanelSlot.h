// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "UObject/ObjectPtr.h"

class UPanelWidget;
class UWidget;

/**
 * The place of one child in a panel: made by the panel when the child is added, living inside the
 * panel, and destroyed when the child is removed.
 */
UCLASS()
class UMG_API UPanelSlot : public UVisual
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UPanelSlot, UVisual)

public:
	/** The panel that holds this slot. */
	UPROPERTY()
	TObjectPtr<UPanelWidget> Parent;

	/** The child placed by this slot. */
	UPROPERTY()
	TObjectPtr<UWidget> Content;

	/** Leaves its panel before it goes, so neither the panel nor the child keeps pointing at it. */
	virtual void BeginDestroy() override;
};
