// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "HAL/Platform.h"

/**
 * The engine's case mapping: ASCII letters only, whatever the process's locale. Every other character,
 * accented and non-Latin letters included, is a letter of its own ("É" and "é" differ). Comparisons
 * that ignore case, name equality and the hashes of strings and names all fold through these.
 */
namespace StandIn::Private
{
	constexpr uint32 ToLowerAscii(uint32 Character)
	{
		return Character >= 'A' && Character <= 'Z' ? Character + ('a' - 'A') : Character;
	}

	constexpr uint32 ToUpperAscii(uint32 Character)
	{
		return Character >= 'a' && Character <= 'z' ? Character - ('a' - 'A') : Character;
	}
}
