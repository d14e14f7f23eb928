// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Text/TextLayout.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

/** A piece of text: one line, or wrapped to its width. */
class STextBlock : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STextBlock)
		: _Text()
		, _ColorAndOpacity(FSlateColor::UseForeground())
		, _WrapTextAt(0.0f)
		, _AutoWrapText(false)
		, _Justification(ETextJustify::Left)
		, _OverflowPolicy()
		{
		}
		/** The text shown; empty by default. */
		SLATE_ATTRIBUTE(FText, Text)
		/** The text's colour; the inherited foreground colour by default. */
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		/** A fixed width to wrap at; 0 for none. */
		SLATE_ATTRIBUTE(float, WrapTextAt)
		/** Wraps the text to the width the widget is given; false by default. */
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		/** How the lines are placed across the width; left by default. */
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		/** What a line that does not fit does; unset (the text style's policy, clipping) by default. */
		SLATE_ARGUMENT(TOptional<ETextOverflowPolicy>, OverflowPolicy)
	SLATE_END_ARGS()

	SLATECORE_API void Construct(const FArguments& InArgs);

	/** The text's current value. */
	SLATECORE_API const FText& GetText() const;

	SLATECORE_API void SetText(const TAttribute<FText>& InText);

	/** Stand-in read-back: the colour's current value. */
	FSlateColor GetColorAndOpacity() const
	{
		return ColorAndOpacity.Get();
	}

	/** Stand-in read-back. */
	float GetWrapTextAt() const
	{
		return WrapTextAt.Get();
	}

	/** Stand-in read-back. */
	bool GetAutoWrapText() const
	{
		return AutoWrapText.Get();
	}

	/** Stand-in read-back. */
	ETextJustify::Type GetJustification() const
	{
		return Justification.Get();
	}

	/** Stand-in read-back: the policy given, unset when none was. */
	const TOptional<ETextOverflowPolicy>& GetOverflowPolicy() const
	{
		return OverflowPolicy;
	}

private:
	TAttribute<FText> BoundText;
	/** The last value read from BoundText, so that GetText can return a reference. */
	mutable FText CachedText;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<float> WrapTextAt;
	TAttribute<bool> AutoWrapText;
	TAttribute<ETextJustify::Type> Justification;
	TOptional<ETextOverflowPolicy> OverflowPolicy;
};
