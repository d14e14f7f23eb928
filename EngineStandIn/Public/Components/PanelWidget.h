// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"

class UPanelSlot;

/**
 * A widget that holds child widgets, in order, each through a slot. A child is in at most one panel:
 * adding it to a panel first takes it out of the one it was in.
 *
 * Destroying a panel leaves its children alive but without a parent.
 */
UCLASS(Abstract)
class UMG_API UPanelWidget : public UWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UPanelWidget, UWidget)

public:
	/** The number of children. */
	int32 GetChildrenCount() const
	{
		return Slots.Num();
	}

	/** The child at Index, or null when there is none. */
	UWidget* GetChildAt(int32 Index) const;

	/** The index of Content among the children, or INDEX_NONE. */
	int32 GetChildIndex(const UWidget* Content) const;

	/** Whether another child fits. */
	bool CanAddMoreChildren() const
	{
		return bCanHaveMultipleChildren || Slots.Num() == 0;
	}

	/**
	 * Adds Content as the last child, taking it out of its former parent first. Null, with nothing
	 * changed, when Content is null or no more children fit.
	 */
	UPanelSlot* AddChild(UWidget* Content);

	/** Removes the child at Index; false when there is none. */
	bool RemoveChildAt(int32 Index);

	/** Removes Content from the children; false when it is not one. */
	bool RemoveChild(UWidget* Content);

	/** Removes every child. */
	void ClearChildren();

	/** The slots of the children, in order. */
	const TArray<TObjectPtr<UPanelSlot>>& GetSlots() const
	{
		return Slots;
	}

	/** Takes the children out before the panel goes; they stay alive without a parent. */
	virtual void BeginDestroy() override;

protected:
	/** Called after a slot was added at the end. */
	virtual void OnSlotAdded(UPanelSlot* InSlot)
	{
	}

	/** Called after the slot at Index was removed (the slot still names its child). */
	virtual void OnSlotRemoved(UPanelSlot* InSlot, int32 Index)
	{
	}

	/** The slots of the children, in order. */
	UPROPERTY()
	TArray<TObjectPtr<UPanelSlot>> Slots;

	/** False for panels with a single child (content widgets). */
	bool bCanHaveMultipleChildren = true;
};
