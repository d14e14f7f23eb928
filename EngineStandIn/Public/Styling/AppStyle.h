// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"

struct FSlateBrush;

/**
 * The application's style set, the one editor tools draw with.
 *
 * The stand-in's style has no style sheet: it hands out one brush per requested name, made on
 * first request and kept for the life of the process, so a brush pointer stays valid and identifies
 * its name (StandIn::GetBrushName gives the name back).
 */
class FAppStyle
{
public:
	/** The application style set. */
	static SLATECORE_API const ISlateStyle& Get();

	/** Get().GetBrush(PropertyName, Specifier). */
	static SLATECORE_API const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr);
};
