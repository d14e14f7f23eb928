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

		void SetSizeParam(const FSizeParam& InSizeParam)
		{
			SizeRule = InSizeParam.SizeRule;
			SizeValue = InSizeParam.Value;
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

	/** Removes the slot that holds SlotWidget; returns its index, or INDEX_NONE when no slot holds it. */
	SLATECORE_API int32 RemoveSlot(const TSharedRef<SWidget>& SlotWidget);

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

/** Children in a column, top to bottom. */
class SVerticalBox : public SBoxPanel
{
public:
	class FSlot : public SBoxPanel::FSlot
	{
	public:
		/** The declarative arguments: .AutoHeight(), .FillHeight(1.0f), .MaxHeight(...), .Padding(...), .HAlign(...), .VAlign(...), [ ]. */
		class FSlotArguments : public TBasicLayoutSlotArguments<FSlot, FSlotArguments>
		{
		public:
			using TBasicLayoutSlotArguments<FSlot, FSlotArguments>::TBasicLayoutSlotArguments;

			/** As tall as the content wants. */
			FSlotArguments& AutoHeight()
			{
				Slot->SetSizeToAuto();
				return *this;
			}

			/** A share of the room left, weighted by StretchCoefficient. */
			FSlotArguments& FillHeight(const TAttribute<float>& StretchCoefficient)
			{
				Slot->SetSizeToStretch(StretchCoefficient);
				return *this;
			}

			FSlotArguments& MaxHeight(const TAttribute<float>& InMaxHeight)
			{
				Slot->SetMaxSize(InMaxHeight);
				return *this;
			}
		};
	};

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
	class FSlot : public SBoxPanel::FSlot
	{
	public:
		/** The declarative arguments: .AutoWidth(), .FillWidth(1.0f), .MaxWidth(...), .Padding(...), .HAlign(...), .VAlign(...), [ ]. */
		class FSlotArguments : public TBasicLayoutSlotArguments<FSlot, FSlotArguments>
		{
		public:
			using TBasicLayoutSlotArguments<FSlot, FSlotArguments>::TBasicLayoutSlotArguments;

			/** As wide as the content wants. */
			FSlotArguments& AutoWidth()
			{
				Slot->SetSizeToAuto();
				return *this;
			}

			/** A share of the room left, weighted by StretchCoefficient. */
			FSlotArguments& FillWidth(const TAttribute<float>& StretchCoefficient)
			{
				Slot->SetSizeToStretch(StretchCoefficient);
				return *this;
			}

			FSlotArguments& MaxWidth(const TAttribute<float>& InMaxWidth)
			{
				Slot->SetMaxSize(InMaxWidth);
				return *this;
			}
		};
	};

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
