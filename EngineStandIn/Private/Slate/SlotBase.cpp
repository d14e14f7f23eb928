// Copyright Tarnel Demo Editor contributors.
#include "Layout/SlotBase.h"

#include "Layout/Children.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

FSlotBase::FSlotBase()
	: Widget(SNullWidget::NullWidget)
{
}

FSlotBase::~FSlotBase() = default;

void FSlotBase::AttachWidget(const TSharedRef<SWidget>& InWidget)
{
	Widget = InWidget;
}

const TSharedPtr<SWidget> FSlotBase::DetachWidget()
{
	if (Widget == SNullWidget::NullWidget)
	{
		return TSharedPtr<SWidget>();
	}
	const TSharedPtr<SWidget> Detached = Widget;
	Widget = SNullWidget::NullWidget;
	return Detached;
}

TSharedRef<SWidget> FNoChildren::GetChildAt(int32 Index)
{
	checkNoEntry();
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32 Index) const
{
	checkNoEntry();
}
