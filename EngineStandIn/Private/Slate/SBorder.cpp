// Copyright Tarnel Demo Editor contributors.
#include "Widgets/Layout/SBorder.h"

#include "SingleChildSlot.h"

// Copies the border's look from its arguments, then fills the single child slot from them.
void SBorder::Construct(const FArguments& InArgs)
{
	BorderImage = InArgs._BorderImage;
	BorderBackgroundColor = InArgs._BorderBackgroundColor;
	StandIn::Private::AssignChildSlot(ChildSlot, InArgs);
}
