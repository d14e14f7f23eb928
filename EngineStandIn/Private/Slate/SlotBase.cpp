// Copyright Tarnel Demo Editor contributors.
#include "Layout/SlotBase.h"

#include "Layout/Children.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

// Starts each slot with the shared null widget, so it refers to a widget even before AttachWidget
// replaces it. FNoChildren has nothing to return, so asking it for a child is a programming error.
FSlotBase::FSlotBase()
	: Widget(SNullWidget::NullWidget)
{
}

FSlotBase::~FSlotBase() = default;

void FSlotBase::AttachWidget(const TSharedRef<SWidget>& InWidget)
{
	Widget = InWidget;
}

TSharedRef<SWidget> FNoChildren::GetChildAt(int32 Index)
{
	checkNoEntry();
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32 Index) const
{
	checkNoEntry();
}
