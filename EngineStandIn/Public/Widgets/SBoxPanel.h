// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Layout/Children.h"
#include "Types/SlateEnums.h"
#include "Types/SlateStructs.h"
#include "Widgets/SPanel.h"

/**
 * Children in a row or a column, each in a slot that is either sized to its content (auto) or
 * given a weighted share of the room left (fill, the default, with weight 1).
 */
class SBoxPanel : public SPanel
{
public:
	/** A slot of a box panel: size rule, padding and alignment (Fill, Fill by default). */
	class FSlot : public TBasicLayoutWidgetSlot<FSlot>
	{
	public:
		FSlot() = default;

		FSizeParam::ESizeRule GetSizeRule() const
		{
			return SizeRule;
		}

		/** The fill weight's current value; not used by auto slots. */
		float GetSizeValue() const
		{
			return SizeValue.Get();
		}

		/** The largest size along the panel's direction; 0 for no limit. */
		float GetMaxSize() const
		{
			return MaxSize.Get();
		}

		void SetSizeToAuto()
		{
			SizeRule = FSizeParam::SizeRule_Auto;
		}

		void SetSizeToStretch(const TAttribute<float>& StretchCoefficient)
		{
			SizeRule = FSizeParam::SizeRule_Stretch;
			SizeValue = StretchCoefficient;
		}

		void SetMaxSize(const TAttribute<float>& InMaxSize)
		{
			MaxSize = InMaxSize;
		}

	private:
		FSizeParam::ESizeRule SizeRule = FSizeParam::SizeRule_Stretch;
		TAttribute<float> SizeValue = 1.0f;
		TAttribute<float> MaxSize = 0.0f;
	};

	virtual FChildren* GetChildren() override
	{
		return &Children;
	}

	/** The number of slots. */
	int32 NumSlots() const
	{
		return Children.Num();
	}

	/** Removes every slot. */
	SLATECORE_API void ClearChildren();

	/** The direction in which the slots follow each other. */
	EOrientation GetOrientation() const
	{
		return Orientation;
	}

	/** Stand-in read-back: the slot at SlotIndex. */
	const FSlot& GetSlot(int32 SlotIndex) const
	{
		return Children[SlotIndex];
	}

protected:
	SLATECORE_API explicit SBoxPanel(EOrientation InOrientation);

	/** Takes over the slots of the declarative arguments, in order. */
	template<typename SlotArgumentsType>
	void AddSlots(const TArray<SlotArgumentsType>& InSlots)
	{
		for (const SlotArgumentsType& SlotArguments : InSlots)
		{
			Children.Add(SlotArguments.GetSlot());
		}
	}

	TPanelChildren<FSlot> Children;
	const EOrientation Orientation;
};

/**
 * The slot of a box panel that runs in one direction, with the declarative arguments named after
 * that direction: .AutoHeight() and .FillHeight(1.0f) in a column; .AutoWidth(), .FillWidth(1.0f)
 * and .MaxWidth(...) in a row; .Padding(...), .HAlign(...), .VAlign(...) and [ ] in both.
 */
template<EOrientation Orientation>
class TBoxPanelSlot : public SBoxPanel::FSlot
{
public:
	class FSlotArguments : public TBasicLayoutSlotArguments<TBoxPanelSlot, FSlotArguments>
	{
	public:
		using TBasicLayoutSlotArguments<TBoxPanelSlot, FSlotArguments>::TBasicLayoutSlotArguments;

		/** As tall as the content wants. */
		FSlotArguments& AutoHeight() requires(Orientation == Orient_Vertical)
		{
			return AutoSize();
		}

		/** A share of the room left, weighted by StretchCoefficient. */
		FSlotArguments& FillHeight(const TAttribute<float>& StretchCoefficient) requires(Orientation == Orient_Vertical)
		{
			return FillSize(StretchCoefficient);
		}

		/** As wide as the content wants. */
		FSlotArguments& AutoWidth() requires(Orientation == Orient_Horizontal)
		{
			return AutoSize();
		}

		/** A share of the room left, weighted by StretchCoefficient. */
		FSlotArguments& FillWidth(const TAttribute<float>& StretchCoefficient) requires(Orientation == Orient_Horizontal)
		{
			return FillSize(StretchCoefficient);
		}

		FSlotArguments& MaxWidth(const TAttribute<float>& InMaxWidth) requires(Orientation == Orient_Horizontal)
		{
			this->Slot->SetMaxSize(InMaxWidth);
			return *this;
		}

	private:
		FSlotArguments& AutoSize()
		{
			this->Slot->SetSizeToAuto();
			return *this;
		}

		FSlotArguments& FillSize(const TAttribute<float>& StretchCoefficient)
		{
			this->Slot->SetSizeToStretch(StretchCoefficient);
			return *this;
		}
	};
};

/** Children in a column, top to bottom. */
class SVerticalBox : public SBoxPanel
{
public:
	using FSlot = TBoxPanelSlot<Orient_Vertical>;

	SLATE_BEGIN_ARGS(SVerticalBox)
		{
		}
		SLATE_SLOT_ARGUMENT(SVerticalBox::FSlot, Slots)
	SLATE_END_ARGS()

	/** A new slot, filling with weight 1 unless set. */
	static FSlot::FSlotArguments Slot()
	{
		return FSlot::FSlotArguments(MakeShared<FSlot>());
	}

	SLATECORE_API SVerticalBox();

	SLATECORE_API void Construct(const FArguments& InArgs);
};

/** Children in a row, left to right. */
class SHorizontalBox : public SBoxPanel
{
public:
	using FSlot = TBoxPanelSlot<Orient_Horizontal>;

	SLATE_BEGIN_ARGS(SHorizontalBox)
		{
		}
		SLATE_SLOT_ARGUMENT(SHorizontalBox::FSlot, Slots)
	SLATE_END_ARGS()

	/** A new slot, filling with weight 1 unless set. */
	static FSlot::FSlotArguments Slot()
	{
		return FSlot::FSlotArguments(MakeShared<FSlot>());
	}

	SLATECORE_API SHorizontalBox();

	SLATECORE_API void Construct(const FArguments& InArgs);
};
