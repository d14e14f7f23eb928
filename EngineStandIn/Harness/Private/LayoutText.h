// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

/** Line breaking and cutting of texts in the stand-in's fixed-metric font (see StandIn::FLayoutFont). */
namespace StandInLayoutText
{
	/**
	 * The lines of Text: one per line break ("\n", "\r\n" or "\r"), each paragraph wrapped at
	 * WrapWidth when it is set: greedily at spaces, and a word wider than WrapWidth is broken
	 * between characters (at least one character per line). Always at least one line.
	 */
	TArray<FString> BreakIntoLines(const FString& Text, const TOptional<double>& WrapWidth);

	/**
	 * Cuts Line to fit Width with StandIn::LayoutEllipsis: as many characters as fit before the
	 * ellipsis (trailing spaces dropped). Returns false, leaving Line as it is, when it fits.
	 */
	bool EllipsizeLine(FString& Line, double Width);
}
