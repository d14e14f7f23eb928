// Copyright Tarnel Demo Editor contributors.
#include "Widgets/Layout/SBox.h"

#include "SingleChildSlot.h"

// Ties the child slot to this box, then takes size overrides and content from the arguments.
SBox::SBox()
	: ChildSlot(this)
{
}

void SBox::Construct(const FArguments& InArgs)
{
	WidthOverride = InArgs._WidthOverride;
	HeightOverride = InArgs._HeightOverride;
	StandIn::Private::AssignChildSlot(ChildSlot, InArgs);
}
