// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

/** What a text does with a line that is wider than its room. */
enum class ETextOverflowPolicy
{
	/** The line is cut at the edge. */
	Clip,
	/** The line ends in an ellipsis where it no longer fits. */
	Ellipsis,
};
