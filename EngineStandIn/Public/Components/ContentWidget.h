// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"

/** A panel with at most one child, its content. */
UCLASS(Abstract)
class UMG_API UContentWidget : public UPanelWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UContentWidget, UPanelWidget)

public:
	UContentWidget();

	/** The content, or null. */
	UWidget* GetContent() const
	{
		return GetChildAt(0);
	}

	/** Replaces the content with Content (null removes it); the slot of the new content, or null. */
	UPanelSlot* SetContent(UWidget* Content);

	/** The slot of the content, or null. */
	UPanelSlot* GetContentSlot() const;
};
