// Copyright Tarnel Demo Editor contributors.
#pragma once

#include <string>

namespace PlayKit
{
	/**
	 * The scenario format as a JSON Schema (draft-07), for editors: every top-level section, the structure of
	 * types, assets, objects, screens and widgets, every step and expectation key with the form of its value,
	 * the format's words as enumerations, each with what the format says of it. It is written from the forms the
	 * reader checks files against and from the rows of the steps and expectations, so it names exactly the keys
	 * and words the reader knows. Names that are the demo's own (property names, ids) are left open.
	 */
	std::string WriteScenarioSchema();
}
