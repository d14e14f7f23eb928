// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

/** Where a Slate colour takes its value from. */
namespace ESlateColorStylingMode
{
	enum Type
	{
		/** The colour given to it. */
		UseColor_Specified,
		/** The foreground colour of the widget's parent. */
		UseColor_Foreground,
		/** The subdued foreground colour of the widget's parent. */
		UseColor_Foreground_Subdued,
	};
}

/** A colour given directly, or one taken from the widget's surroundings. */
struct FSlateColor
{
	/** The inherited foreground colour. */
	FSlateColor()
		: SpecifiedColor(1.0f, 0.0f, 1.0f), ColorUseRule(ESlateColorStylingMode::UseColor_Foreground)
	{
	}

	/** A specified colour. */
	FSlateColor(const FLinearColor& InColor)
		: SpecifiedColor(InColor), ColorUseRule(ESlateColorStylingMode::UseColor_Specified)
	{
	}

	/** The colour given at construction; only meaningful when IsColorSpecified. */
	const FLinearColor& GetSpecifiedColor() const
	{
		return SpecifiedColor;
	}

	bool IsColorSpecified() const
	{
		return ColorUseRule == ESlateColorStylingMode::UseColor_Specified;
	}

	ESlateColorStylingMode::Type GetColorUseRule() const
	{
		return ColorUseRule;
	}

	static FSlateColor UseForeground()
	{
		return FSlateColor(ESlateColorStylingMode::UseColor_Foreground);
	}

	static FSlateColor UseSubduedForeground()
	{
		return FSlateColor(ESlateColorStylingMode::UseColor_Foreground_Subdued);
	}

	/** Equal when both use the same rule and, for specified colours, the same colour. */
	bool operator==(const FSlateColor& Other) const
	{
		return ColorUseRule == Other.ColorUseRule && (!IsColorSpecified() || SpecifiedColor == Other.SpecifiedColor);
	}

	bool operator!=(const FSlateColor& Other) const
	{
		return !(*this == Other);
	}

private:
	explicit FSlateColor(const ESlateColorStylingMode::Type InColorUseRule)
		: SpecifiedColor(1.0f, 0.0f, 1.0f), ColorUseRule(InColorUseRule)
	{
	}

	FLinearColor SpecifiedColor;
	ESlateColorStylingMode::Type ColorUseRule;
};
