// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/Scenario.h"

#include <string>

namespace PlayKit
{
	/**
	 * The scenario as the text of a scenario file: every section and key the model holds, texts quoted where a YAML
	 * reader would take them for something else (numbers, true and false, null, texts with ':' or '#', empty texts).
	 * Reading the text back gives an equal model (lines and the file's name never make two models differ). Keys at their default
	 * (a property's dim of 1, a widget's Visible, an empty list) are left out, as the reader fills them in.
	 */
	std::string WriteScenarioText(const FScenario& Scenario);

	/** One step as it stands in a step list, without the leading "- ": "tick: 3", "select: {screen: s, items: [a]}". */
	std::string WriteStepText(const FStep& Step);

	/** The word a step of this kind is written with ("start", "doubleclick", ...). */
	std::string GetStepKeyword(const FStep& Step);

	/** The key an expectation of this kind is written with ("ticker", "tiles", ...). */
	std::string GetCheckKey(const FCheck& Check);
}
