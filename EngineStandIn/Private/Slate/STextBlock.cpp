// Copyright Tarnel Demo Editor contributors.
#include "Widgets/Text/STextBlock.h"

// Copies text and layout settings from the arguments; the text may be a bound attribute.
void STextBlock::Construct(const FArguments& InArgs)
{
	BoundText = InArgs._Text;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	WrapTextAt = InArgs._WrapTextAt;
	AutoWrapText = InArgs._AutoWrapText;
	Justification = InArgs._Justification;
	OverflowPolicy = InArgs._OverflowPolicy;
}

const FText& STextBlock::GetText() const
{
	// Evaluated on each call and stored, so that a reference can be returned.
	CachedText = BoundText.Get();
	return CachedText;
}

void STextBlock::SetText(const TAttribute<FText>& InText)
{
	BoundText = InText;
}
