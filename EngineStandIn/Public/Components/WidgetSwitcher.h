// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"

/**
 * A panel that shows one of its children at a time, the active one. The active index always names a
 * child while there is one (it is kept within range as children come and go) and is 0 otherwise.
 */
UCLASS()
class UMG_API UWidgetSwitcher : public UPanelWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UWidgetSwitcher, UPanelWidget)

public:
	/** The number of children. */
	int32 GetNumWidgets() const
	{
		return GetChildrenCount();
	}

	/** The index of the child shown. */
	int32 GetActiveWidgetIndex() const
	{
		return ActiveWidgetIndex;
	}

	/** Shows the child at Index, brought within range. */
	virtual void SetActiveWidgetIndex(int32 Index);

	/** The child shown, or null when there are no children. */
	UWidget* GetActiveWidget() const;

	/** Shows Widget; a widget that is not a child shows the first child. */
	virtual void SetActiveWidget(UWidget* Widget);

protected:
	virtual void OnSlotRemoved(UPanelSlot* InSlot, int32 Index) override;

private:
	/** Brings the active index within range of the children. */
	void ClampActiveWidgetIndex();

	UPROPERTY()
	int32 ActiveWidgetIndex = 0;
};
