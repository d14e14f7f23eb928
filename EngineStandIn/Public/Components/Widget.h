// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Components/Visual.h"
#include "UObject/ObjectPtr.h"

class UPanelSlot;
class UPanelWidget;

/**
 * The base of every UMG widget. A widget sits in at most one panel, through the slot that panel made
 * for it, and has a visibility of its own.
 *
 * Destroying a widget takes it out of its panel and out of its widget tree's root, so no panel, tree
 * or switcher is left pointing at it.
 */
UCLASS(Abstract)
class UMG_API UWidget : public UVisual
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UWidget, UVisual)

public:
	/** The slot that places this widget in its parent panel; null when it has no parent. */
	UPROPERTY()
	TObjectPtr<UPanelSlot> Slot;

	/** The panel that directly contains this widget, or null. */
	UPanelWidget* GetParent() const;

	/** The visibility as set (Visible by default). */
	ESlateVisibility GetVisibility() const
	{
		return Visibility;
	}

	/** Sets the visibility. */
	virtual void SetVisibility(ESlateVisibility InVisibility);

	/**
	 * Whether the widget is shown: Visible, HitTestInvisible and SelfHitTestInvisible are; Hidden and
	 * Collapsed are not. Only this widget's own visibility counts, not that of its parents.
	 */
	bool IsVisible() const;

	/** Takes the widget out of its parent panel; nothing when it has none. */
	virtual void RemoveFromParent();

	/** Takes the widget out of its panel and its tree's root before it goes. */
	virtual void BeginDestroy() override;

private:
	UPROPERTY()
	ESlateVisibility Visibility = ESlateVisibility::Visible;
};
