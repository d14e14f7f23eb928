// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Layout/Children.h"
#include "Widgets/SPanel.h"

/**
 * Children stacked on top of each other over the same area, in order of their Z order; slots of
 * equal Z order keep the order in which they were added, so a later one is drawn over an earlier one.
 */
class SOverlay : public SPanel
{
public:
	/** A layer of the overlay: Z order, padding and alignment (Fill, Fill by default). */
	class FOverlaySlot : public TBasicLayoutWidgetSlot<FOverlaySlot>
	{
	public:
		explicit FOverlaySlot(const int32 InZOrder)
			: ZOrder(InZOrder)
		{
		}

		class FSlotArguments : public TBasicLayoutSlotArguments<FOverlaySlot, FSlotArguments>
		{
		public:
			using TBasicLayoutSlotArguments<FOverlaySlot, FSlotArguments>::TBasicLayoutSlotArguments;

			FSlotArguments& ZOrder(const int32 InZOrder)
			{
				Slot->ZOrder = InZOrder;
				return *this;
			}
		};

		int32 GetZOrder() const
		{
			return ZOrder;
		}

	private:
		int32 ZOrder;
	};

	SLATE_BEGIN_ARGS(SOverlay)
		{
		}
		SLATE_SLOT_ARGUMENT(SOverlay::FOverlaySlot, Slots)
	SLATE_END_ARGS()

	/** A new layer, Z order 0 unless set. */
	static FOverlaySlot::FSlotArguments Slot()
	{
		return FOverlaySlot::FSlotArguments(MakeShared<FOverlaySlot>(0));
	}

	SLATECORE_API SOverlay();

	SLATECORE_API void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override
	{
		return &Children;
	}

	/** The number of slots. */
	int32 GetNumWidgets() const
	{
		return Children.Num();
	}

	/** Removes every slot. */
	SLATECORE_API void ClearChildren();

	/** Stand-in read-back: the slot at SlotIndex, in drawing order (lowest Z order first). */
	const FOverlaySlot& GetSlot(int32 SlotIndex) const
	{
		return Children[SlotIndex];
	}

private:
	TPanelChildren<FOverlaySlot> Children;
};
