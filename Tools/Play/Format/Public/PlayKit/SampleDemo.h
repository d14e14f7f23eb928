// Copyright Tarnel Demo Editor contributors.

#pragma once

#include <string_view>

namespace PlayKit
{
	/** The name the built-in sample demo is read under, as messages and the transcript show it. */
	inline constexpr const char* SampleDemoName = "sample-demo.yaml";

	/** The text of the built-in sample demo (Scenarios/sample-demo.yaml), compiled into the program. */
	std::string_view GetSampleDemoText();
}
