// Copyright Tarnel Demo Editor contributors.
#include "Widgets/SBoxPanel.h"

SBoxPanel::SBoxPanel(const EOrientation InOrientation)
	: Children(this), Orientation(InOrientation)
{
}

void SBoxPanel::ClearChildren()
{
	Children.Empty();
}

int32 SBoxPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	for (int32 SlotIndex = 0; SlotIndex < Children.Num(); ++SlotIndex)
	{
		if (Children[SlotIndex].GetWidget() == SlotWidget)
		{
			Children.RemoveAt(SlotIndex);
			return SlotIndex;
		}
	}
	return INDEX_NONE;
}

SVerticalBox::SVerticalBox()
	: SBoxPanel(Orient_Vertical)
{
}

void SVerticalBox::Construct(const FArguments& InArgs)
{
	AddSlots(InArgs._Slots);
}

SHorizontalBox::SHorizontalBox()
	: SBoxPanel(Orient_Horizontal)
{
}

void SHorizontalBox::Construct(const FArguments& InArgs)
{
	AddSlots(InArgs._Slots);
}
