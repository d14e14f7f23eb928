// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"

/** How a brush is drawn into its area. */
namespace ESlateBrushDrawType
{
	enum Type
	{
		NoDrawType,
		/** Stretched over the area. */
		Image,
		/** Corners kept, edges and centre stretched, by the brush's margin. */
		Box,
		/** Only the edges, by the brush's margin. */
		Border,
		RoundedBox,
	};
}

/** What a widget draws for a border, background or image. Styles hand out brushes by name. */
struct FSlateBrush
{
	/** The size the image wants, in Slate units. */
	FVector2D ImageSize = FVector2D(32.0, 32.0);
	/** The unstretched edges for Box and Border drawing, as fractions of the image. */
	FMargin Margin;
	/** The colour the image is multiplied by. */
	FSlateColor TintColor = FSlateColor(FLinearColor::White);
	ESlateBrushDrawType::Type DrawAs = ESlateBrushDrawType::Image;

	FSlateBrush() = default;

private:
	FName ResourceName;
};
