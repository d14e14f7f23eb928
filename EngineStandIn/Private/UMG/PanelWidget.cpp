// Copyright Tarnel Demo Editor contributors.
#include "Components/PanelWidget.h"

#include "Components/Border.h"
#include "Components/CanvasPanel.h"
#include "Components/ContentWidget.h"
#include "Components/PanelSlot.h"
#include "Components/VerticalBox.h"
#include "Components/WidgetSwitcher.h"
#include "Math/UnrealMathUtility.h"
#include "StandIn/Objects.h"
#include "UObject/UObjectGlobals.h"

// Keeps panels, slots and child widgets linked in both directions. AddChild makes a slot that
// points to its panel and its widget, and points the widget back at the slot; RemoveChildAt undoes
// those links and destroys the slot. RemoveChild, ClearChildren and the destruction of a slot all
// go through RemoveChildAt. Single-child panels and the switcher build on these same operations.
STANDIN_IMPLEMENT_CLASS(UPanelSlot, UMG)
STANDIN_IMPLEMENT_CLASS_FLAGS(UPanelWidget, UMG, CLASS_Abstract)
STANDIN_IMPLEMENT_CLASS_FLAGS(UContentWidget, UMG, CLASS_Abstract)
STANDIN_IMPLEMENT_CLASS(UCanvasPanel, UMG)
STANDIN_IMPLEMENT_CLASS(UVerticalBox, UMG)
STANDIN_IMPLEMENT_CLASS(UBorder, UMG)
STANDIN_IMPLEMENT_CLASS(UWidgetSwitcher, UMG)

void UPanelSlot::BeginDestroy()
{
	// RemoveChildAt clears Parent before it destroys the slot, so this branch runs just when the
	// slot is destroyed by other means.
	if (Parent != nullptr)
	{
		Parent->RemoveChildAt(Parent->GetSlots().Find(TObjectPtr<UPanelSlot>(this)));
	}
	Super::BeginDestroy();
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
	return Slots.IsValidIndex(Index) && Slots[Index] != nullptr ? Slots[Index]->Content.Get() : nullptr;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
	if (Content == nullptr)
	{
		return INDEX_NONE;
	}
	return Slots.IndexOfByPredicate([Content](const TObjectPtr<UPanelSlot>& ChildSlot)
		{
			return ChildSlot->Content.Get() == Content;
		});
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
	if (!IsValid(Content) || IsGarbage() || !CanAddMoreChildren())
	{
		return nullptr;
	}
	// A panel placed inside itself, directly or further down, would make the tree endless.
	for (const UWidget* Ancestor = this; Ancestor != nullptr; Ancestor = Ancestor->GetParent())
	{
		if (Ancestor == Content)
		{
			return nullptr;
		}
	}

	// Done after all the checks, so a refused call leaves the widget where it was.
	Content->RemoveFromParent();
	UPanelSlot* NewSlot = NewObject<UPanelSlot>(this);
	NewSlot->Parent = this;
	NewSlot->Content = Content;
	Content->Slot = NewSlot;
	Slots.Add(NewSlot);
	OnSlotAdded(NewSlot);
	return NewSlot;
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
	if (!Slots.IsValidIndex(Index))
	{
		return false;
	}
	UPanelSlot* RemovedSlot = Slots[Index];
	Slots.RemoveAt(Index);
	// The widget is touched only if it still points at this slot, so a link to another slot
	// survives.
	if (RemovedSlot->Content != nullptr && RemovedSlot->Content->Slot.Get() == RemovedSlot)
	{
		RemovedSlot->Content->Slot = nullptr;
	}
	RemovedSlot->Parent = nullptr;
	// The hook runs with the slot already out of Slots, so counts are up to date, but with Content
	// still set for it to read.
	OnSlotRemoved(RemovedSlot, Index);
	RemovedSlot->Content = nullptr;
	// Nothing else refers to the slot; while it is being destroyed already this does nothing.
	StandIn::DestroyObject(RemovedSlot);
	return true;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
	return RemoveChildAt(GetChildIndex(Content));
}

void UPanelWidget::ClearChildren()
{
	while (Slots.Num() > 0)
	{
		RemoveChildAt(Slots.Num() - 1);
	}
}

void UPanelWidget::BeginDestroy()
{
	// Destroys the slots but only detaches the child widgets.
	ClearChildren();
	Super::BeginDestroy();
}

UContentWidget::UContentWidget()
{
	bCanHaveMultipleChildren = false;
}

UPanelSlot* UContentWidget::SetContent(UWidget* Content)
{
	if (UWidget* PreviousContent = GetContent())
	{
		if (PreviousContent == Content)
		{
			return GetContentSlot();
		}
		// The old child has to go first, or AddChild could find no room for the new one.
		RemoveChild(PreviousContent);
	}
	return Content != nullptr ? AddChild(Content) : nullptr;
}

UPanelSlot* UContentWidget::GetContentSlot() const
{
	return Slots.Num() > 0 ? Slots[0].Get() : nullptr;
}

void UWidgetSwitcher::SetActiveWidgetIndex(int32 Index)
{
	ActiveWidgetIndex = Index;
	ClampActiveWidgetIndex();
}

UWidget* UWidgetSwitcher::GetActiveWidget() const
{
	return GetChildAt(ActiveWidgetIndex);
}

void UWidgetSwitcher::SetActiveWidget(UWidget* Widget)
{
	SetActiveWidgetIndex(GetChildIndex(Widget));
}

void UWidgetSwitcher::OnSlotRemoved(UPanelSlot* InSlot, int32 Index)
{
	Super::OnSlotRemoved(InSlot, Index);
	ClampActiveWidgetIndex();
}

void UWidgetSwitcher::ClampActiveWidgetIndex()
{
	// With three children an index of 5 becomes 2. Without children the result is 0, and
	// INDEX_NONE, which SetActiveWidget passes for a widget that is no child, becomes 0 too.
	ActiveWidgetIndex = FMath::Clamp(ActiveWidgetIndex, 0, FMath::Max(0, GetChildrenCount() - 1));
}
