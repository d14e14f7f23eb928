// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/Scenario.h"

#include <string>

namespace PlayKitTest
{
	/** A scenario that uses every section, many value kinds and every step, after the format's own example. */
	extern const char* const FullExample;

	/** A value in short text: null, object:ID, asset:PATH, missing:PATH, 'text', true, int 5, float 1.5, {F=...}, [...]. */
	std::string Summarize(const PlayKit::FValue& Value);
}
