// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Types/SlateEnums.h"
#include "Widgets/SCompoundWidget.h"

/** A brush drawn behind one child, with padding and alignment for the child. */
class SBorder : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SBorder)
		: _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin(2.0f))
		, _BorderImage(FAppStyle::GetBrush("Border"))
		, _BorderBackgroundColor(FLinearColor::White)
		{
		}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		/** Space between the border's edge and the child; 2 on all sides by default. */
		SLATE_ATTRIBUTE(FMargin, Padding)
		/** The brush drawn; the application style's "Border" by default. */
		SLATE_ATTRIBUTE(const FSlateBrush*, BorderImage)
		/** The colour the brush is tinted with; white by default. */
		SLATE_ATTRIBUTE(FSlateColor, BorderBackgroundColor)
	SLATE_END_ARGS()

	SLATECORE_API void Construct(const FArguments& InArgs);

	/** The child. */
	const TSharedRef<SWidget>& GetContent() const
	{
		return ChildSlot.GetWidget();
	}

	/** Stand-in read-back: the brush's current value. */
	const FSlateBrush* GetBorderImage() const
	{
		return BorderImage.Get();
	}

	/** Stand-in read-back: the tint's current value. */
	FSlateColor GetBorderBackgroundColor() const
	{
		return BorderBackgroundColor.Get();
	}

	/** Stand-in read-back: the padding's current value. */
	FMargin GetPadding() const
	{
		return ChildSlot.GetPadding();
	}

private:
	TAttribute<const FSlateBrush*> BorderImage;
	TAttribute<FSlateColor> BorderBackgroundColor;
};
