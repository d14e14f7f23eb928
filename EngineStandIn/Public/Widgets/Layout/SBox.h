// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "Types/SlateStructs.h"
#include "Widgets/SPanel.h"

/** One child at a size of the caller's choosing: overrides for the width and the height. */
class SBox : public SPanel
{
public:
	SLATE_BEGIN_ARGS(SBox)
		: _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin())
		, _WidthOverride(FOptionalSize())
		, _HeightOverride(FOptionalSize())
		{
		}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		/** The width the box takes whatever its content wants; unset by default. */
		SLATE_ATTRIBUTE(FOptionalSize, WidthOverride)
		/** The height the box takes whatever its content wants; unset by default. */
		SLATE_ATTRIBUTE(FOptionalSize, HeightOverride)
	SLATE_END_ARGS()

	SLATECORE_API SBox();

	SLATECORE_API void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override
	{
		return &ChildSlot;
	}

	/** Stand-in read-back: the child. */
	const TSharedRef<SWidget>& GetContent() const
	{
		return ChildSlot.GetWidget();
	}

	/** Stand-in read-back: the width override's current value. */
	FOptionalSize GetWidthOverride() const
	{
		return WidthOverride.Get();
	}

	/** Stand-in read-back: the height override's current value. */
	FOptionalSize GetHeightOverride() const
	{
		return HeightOverride.Get();
	}

	/** Stand-in read-back. */
	FMargin GetPadding() const
	{
		return ChildSlot.GetPadding();
	}

protected:
	FSingleWidgetChildrenWithBasicLayoutSlot ChildSlot;

private:
	TAttribute<FOptionalSize> WidthOverride;
	TAttribute<FOptionalSize> HeightOverride;
};
