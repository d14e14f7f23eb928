// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

class SWidget;

/** A place in a widget for one child widget; empty slots hold SNullWidget::NullWidget. */
class FSlotBase
{
public:
	/** An empty slot. */
	SLATECORE_API FSlotBase();

	SLATECORE_API virtual ~FSlotBase();

	FSlotBase(const FSlotBase&) = delete;
	FSlotBase& operator=(const FSlotBase&) = delete;

	/** The child; SNullWidget::NullWidget when the slot is empty. */
	const TSharedRef<SWidget>& GetWidget() const
	{
		return Widget;
	}

	/** Puts InWidget into the slot in place of what it held. */
	SLATECORE_API void AttachWidget(const TSharedRef<SWidget>& InWidget);

private:
	TSharedRef<SWidget> Widget;
};

// clang-format off
/** A slot type with content syntax: Slot[ SNew(...) ]. */
template<typename SlotType>
class TSlotBase : public FSlotBase
{
public:
	/** Puts InChildWidget into the slot. */
	SlotType& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return static_cast<SlotType&>(*this);
	}

	/** Stores the address of this slot in OutVarToInit. */
	SlotType& Expose(SlotType*& OutVarToInit)
	{
		OutVarToInit = static_cast<SlotType*>(this);
		return static_cast<SlotType&>(*this);
	}
};
// clang-format on

/**
 * The declarative arguments of a slot: SVerticalBox::Slot().AutoHeight()[ Content ]. The slot
 * object exists from the start and every argument is written into it at once; the panel takes the
 * slot over when it is constructed, so a slot exposed with Expose stays valid for the panel's life.
 */
template<typename SlotType, typename ArgumentsType>
class TSlateSlotArguments
{
public:
	explicit TSlateSlotArguments(const TSharedRef<SlotType>& InSlot)
		: Slot(InSlot)
	{
	}

	/** Puts InChildWidget into the slot. */
	ArgumentsType& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		Slot->AttachWidget(InChildWidget);
		return Me();
	}

	/** Stores the address of the slot in OutVarToInit. */
	ArgumentsType& Expose(SlotType*& OutVarToInit)
	{
		OutVarToInit = &Slot.Get();
		return Me();
	}

	/** The slot that these arguments describe. */
	const TSharedRef<SlotType>& GetSlot() const
	{
		return Slot;
	}

protected:
	ArgumentsType& Me()
	{
		return static_cast<ArgumentsType&>(*this);
	}

	TSharedRef<SlotType> Slot;
};
