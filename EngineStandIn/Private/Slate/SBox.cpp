// Copyright Tarnel Demo Editor contributors.
#include "Widgets/Layout/SBox.h"

SBox::SBox()
	: ChildSlot(this)
{
}

void SBox::Construct(const FArguments& InArgs)
{
	WidthOverride = InArgs._WidthOverride;
	HeightOverride = InArgs._HeightOverride;
	ChildSlot
		.HAlign(InArgs._HAlign)
		.VAlign(InArgs._VAlign)
		.Padding(InArgs._Padding)
	[
		InArgs._Content.Widget
	];
}

void SBox::SetContent(const TSharedRef<SWidget>& InContent)
{
	ChildSlot.AttachWidget(InContent);
}

void SBox::SetWidthOverride(const TAttribute<FOptionalSize>& InWidthOverride)
{
	WidthOverride = InWidthOverride;
}

void SBox::SetHeightOverride(const TAttribute<FOptionalSize>& InHeightOverride)
{
	HeightOverride = InHeightOverride;
}

void SBox::SetPadding(const TAttribute<FMargin>& InPadding)
{
	ChildSlot.SetPadding(InPadding);
}

void SBox::SetHAlign(const EHorizontalAlignment HAlign)
{
	ChildSlot.SetHorizontalAlignment(HAlign);
}

void SBox::SetVAlign(const EVerticalAlignment VAlign)
{
	ChildSlot.SetVerticalAlignment(VAlign);
}
