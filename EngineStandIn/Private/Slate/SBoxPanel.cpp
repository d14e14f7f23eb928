// Copyright Tarnel Demo Editor contributors.
#include "Widgets/SBoxPanel.h"

// Keeps a list of child slots and an orientation, which the vertical and horizontal boxes fix in
// their constructors before Construct adds the declared slots.
SBoxPanel::SBoxPanel(const EOrientation InOrientation)
	: Children(this), Orientation(InOrientation)
{
}

void SBoxPanel::ClearChildren()
{
	Children.Empty();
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
