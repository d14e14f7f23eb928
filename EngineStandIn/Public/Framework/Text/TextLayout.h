// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

/** How the lines of a text are placed across its width. */
namespace ETextJustify
{
	enum Type
	{
		Left,
		Center,
		Right,
		/** Left whatever the text's reading direction. */
		InvariantLeft,
		/** Right whatever the text's reading direction. */
		InvariantRight,
	};
}
