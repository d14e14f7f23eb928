// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Layout/SlotBase.h"
#include "Misc/Attribute.h"
#include "Types/SlateEnums.h"

/** A slot with padding around its content and an alignment on each axis (Fill, Fill and no padding by default). */
template<typename SlotType>
class TBasicLayoutWidgetSlot : public TSlotBase<SlotType>
{
public:
	TBasicLayoutWidgetSlot() = default;

	TBasicLayoutWidgetSlot(const EHorizontalAlignment InHAlign, const EVerticalAlignment InVAlign)
		: HAlignment(InHAlign), VAlignment(InVAlign)
	{
	}

	void SetPadding(const TAttribute<FMargin>& InPadding)
	{
		SlotPadding = InPadding;
	}

	/** The padding's current value. */
	FMargin GetPadding() const
	{
		return SlotPadding.Get();
	}

	void SetHorizontalAlignment(const EHorizontalAlignment InHAlignment)
	{
		HAlignment = InHAlignment;
	}

	EHorizontalAlignment GetHorizontalAlignment() const
	{
		return HAlignment;
	}

	void SetVerticalAlignment(const EVerticalAlignment InVAlignment)
	{
		VAlignment = InVAlignment;
	}

	EVerticalAlignment GetVerticalAlignment() const
	{
		return VAlignment;
	}

private:
	TAttribute<FMargin> SlotPadding = FMargin();
	EHorizontalAlignment HAlignment = HAlign_Fill;
	EVerticalAlignment VAlignment = VAlign_Fill;
};

/** Declarative arguments of a slot with padding and alignment: .Padding(...), .HAlign(...), .VAlign(...). */
template<typename SlotType, typename ArgumentsType>
class TBasicLayoutSlotArguments : public TSlateSlotArguments<SlotType, ArgumentsType>
{
public:
	using TSlateSlotArguments<SlotType, ArgumentsType>::TSlateSlotArguments;

	ArgumentsType& Padding(const TAttribute<FMargin>& InPadding)
	{
		this->Slot->SetPadding(InPadding);
		return this->Me();
	}

	/** The same padding on all four sides. */
	ArgumentsType& Padding(const float Uniform)
	{
		return Padding(FMargin(Uniform));
	}

	/** Horizontal padding left and right, vertical padding top and bottom. */
	ArgumentsType& Padding(const float Horizontal, const float Vertical)
	{
		return Padding(FMargin(Horizontal, Vertical));
	}

	ArgumentsType& Padding(const float Left, const float Top, const float Right, const float Bottom)
	{
		return Padding(FMargin(Left, Top, Right, Bottom));
	}

	ArgumentsType& HAlign(const EHorizontalAlignment InHAlignment)
	{
		this->Slot->SetHorizontalAlignment(InHAlignment);
		return this->Me();
	}

	ArgumentsType& VAlign(const EVerticalAlignment InVAlignment)
	{
		this->Slot->SetVerticalAlignment(InVAlignment);
		return this->Me();
	}
};
