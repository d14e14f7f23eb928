// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/Scenario.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/** The pieces a scenario file is written with (ScenarioWriter.cpp): texts, numbers, flow lists and maps, values. */
namespace PlayKit::ScenarioText
{
	using FEntries = std::vector<std::pair<std::string, std::string>>;

	/** A text as a plain scalar when it reads back as that text, otherwise double-quoted with escapes. */
	std::string Scalar(std::string_view Text);

	/** The shortest decimal form that reads back as the same number. */
	std::string Number(double Value);
	std::string Number(int32_t Value);

	/** The plain true or false. */
	std::string Bool(bool bValue);

	/** "[A, B]" and "{K: V, ...}" of texts already written. */
	std::string FlowList(const std::vector<std::string>& Items);
	std::string FlowMap(const FEntries& Entries);

	/** Each text as a scalar. */
	std::vector<std::string> Scalars(const std::vector<std::string>& Texts);

	/** A property's value, in flow style. */
	std::string WriteValue(const FValue& Value);

	/** Values of named properties or fields, as a flow map. */
	std::string WriteFieldValues(const std::vector<FFieldValue>& Values);
}
