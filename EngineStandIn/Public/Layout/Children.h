// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"

class SWidget;

/**
 * The children of a widget, in slot order, as SWidget::GetChildren gives them. A slot that holds
 * nothing counts as a child: SNullWidget::NullWidget.
 */
class FChildren
{
public:
	explicit FChildren(SWidget* InOwner)
	{
	}

	virtual ~FChildren() = default;

	FChildren(const FChildren&) = delete;
	FChildren& operator=(const FChildren&) = delete;

	/** The number of children. */
	virtual int32 Num() const = 0;

	/** The child at Index, from 0 to Num() - 1. */
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;

	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;
};

/** No children at all. */
class FNoChildren : public FChildren
{
public:
	using FChildren::FChildren;

	virtual int32 Num() const override
	{
		return 0;
	}

	SLATECORE_API virtual TSharedRef<SWidget> GetChildAt(int32 Index) override;
	SLATECORE_API virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
};

/** Children held directly, without slots. */
template<typename ChildType>
class TSlotlessChildren : public FChildren
{
public:
	using FChildren::FChildren;

	virtual int32 Num() const override
	{
		return Children.Num();
	}

	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override
	{
		return Children[Index];
	}

	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override
	{
		return Children[Index];
	}

	void Add(const TSharedRef<ChildType>& Child)
	{
		Children.Add(Child);
	}

	/** Removes every child, keeping the storage. */
	void Reset()
	{
		Children.Reset();
	}

	const TSharedRef<ChildType>& operator[](int32 Index) const
	{
		return Children[Index];
	}

private:
	TArray<TSharedRef<ChildType>> Children;
};

/** The slots of a panel, in order; each slot holds one child. */
template<typename SlotType>
class TPanelChildren : public FChildren
{
public:
	using FChildren::FChildren;

	virtual int32 Num() const override
	{
		return Slots.Num();
	}

	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override
	{
		return Slots[Index]->GetWidget();
	}

	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override
	{
		return Slots[Index]->GetWidget();
	}

	/** Appends a slot; returns its index. */
	int32 Add(const TSharedRef<SlotType>& Slot)
	{
		return Slots.Add(Slot);
	}

	void Insert(const TSharedRef<SlotType>& Slot, int32 Index)
	{
		Slots.Insert(Slot, Index);
	}

	void RemoveAt(int32 Index)
	{
		Slots.RemoveAt(Index);
	}

	void Empty()
	{
		Slots.Empty();
	}

	SlotType& operator[](int32 Index)
	{
		return Slots[Index].Get();
	}

	const SlotType& operator[](int32 Index) const
	{
		return Slots[Index].Get();
	}

private:
	TArray<TSharedRef<SlotType>> Slots;
};

/**
 * One child in one slot with padding and alignment, for widgets that have a single child; it is
 // clang-format off
 * at once the widget's children and its slot: ChildSlot.Padding(4.0f)[ SNew(...) ].
 */
class FSingleWidgetChildrenWithBasicLayoutSlot
	: public FChildren,
	  public TBasicLayoutWidgetSlot<FSingleWidgetChildrenWithBasicLayoutSlot>
{
public:
	explicit FSingleWidgetChildrenWithBasicLayoutSlot(SWidget* InOwner)
		: FChildren(InOwner)
	{
	}

	virtual int32 Num() const override
	{
		return 1;
	}

	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override
	{
		check(Index == 0);
		return GetWidget();
	}

	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override
	{
		check(Index == 0);
		return GetWidget();
	}

	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(const TAttribute<FMargin>& InPadding)
	{
		SetPadding(InPadding);
		return *this;
	}

	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(const float Uniform)
	{
		return Padding(FMargin(Uniform));
	}

	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(const float Horizontal, const float Vertical)
	{
		return Padding(FMargin(Horizontal, Vertical));
	}

	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(const float Left, const float Top, const float Right, const float Bottom)
	{
		return Padding(FMargin(Left, Top, Right, Bottom));
	}

	FSingleWidgetChildrenWithBasicLayoutSlot& HAlign(const EHorizontalAlignment InHAlignment)
	{
		SetHorizontalAlignment(InHAlignment);
		return *this;
	}

	FSingleWidgetChildrenWithBasicLayoutSlot& VAlign(const EVerticalAlignment InVAlignment)
	{
		SetVerticalAlignment(InVAlignment);
		return *this;
	}
};
// clang-format on
