// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "GeneratorPlan.h"

#include <optional>
#include <string>
#include <vector>

namespace RandomSessions::DemoGeneration
{
	/** Makes the properties of the demo's structures and classes, named as the engine names them. */
	class FFieldMaker
	{
	public:
		explicit FFieldMaker(FGeneratorPlan& InPlan)
			: Plan(InPlan)
		{
		}

		/** An internal field name as the engine makes them for Blueprint structures: authored name, number, hash. */
		std::string InternalName(const std::string& Authored);

		/** A field that may hold skeletal meshes, in one of the ways a demo's structure can hold them, or a look-alike. */
		FPropertyDef MeshField(const std::string& Authored);

		/** A field of any other kind. */
		FPropertyDef PlainField(const std::string& Authored);

		/** A field that holds an earlier structure, when there is one. */
		std::optional<FPropertyDef> NestedField(const std::string& Authored);

		/** Adds a property unless its name (ignoring letter case) is taken among Own or the properties of Super. */
		static void AddProperty(std::vector<FPropertyDef>& Own, const std::vector<const FPropertyDef*>& Inherited, FPropertyDef Property);

		void AddField(PlayKit::FStructDef& Struct, const std::optional<FPropertyDef>& Field);

	private:
		FGeneratorPlan& Plan;
	};
}
