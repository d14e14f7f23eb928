// Copyright Tarnel Demo Editor contributors.
#include "Widgets/SOverlay.h"

SOverlay::SOverlay()
	: Children(this)
{
}

void SOverlay::Construct(const FArguments& InArgs)
{
	for (const FOverlaySlot::FSlotArguments& SlotArguments : InArgs._Slots)
	{
		const TSharedRef<FOverlaySlot>& NewSlot = SlotArguments.GetSlot();
		// After every slot of the same Z order, so that equal layers keep the order they were given in.
		int32 InsertIndex = Children.Num();
		while (InsertIndex > 0 && Children[InsertIndex - 1].GetZOrder() > NewSlot->GetZOrder())
		{
			--InsertIndex;
		}
		Children.Insert(NewSlot, InsertIndex);
	}
}

void SOverlay::ClearChildren()
{
	Children.Empty();
}
