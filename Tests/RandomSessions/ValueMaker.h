// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "GeneratorPlan.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace RandomSessions::DemoGeneration
{
	/** Makes the values of the demo's objects, screens and rows, and of the steps that set them. */
	class FValueMaker
	{
	public:
		explicit FValueMaker(FGeneratorPlan& InPlan)
			: Plan(InPlan)
		{
		}

		/** A reference to an object or asset of the class, or null; none when a reference is needed and nothing fits. */
		std::optional<FValue> ReferenceTo(const std::string& Class, bool bAllowNull);

		/** A property's value: a list for a fixed-size array; none when the property takes none. */
		std::optional<FValue> Value(const FPropertyDef& Property, int32_t Depth);

		/** Values for some of the properties of a class or structure; a forced value is always given. */
		std::vector<FFieldValue> ValuesOf(const std::vector<const FPropertyDef*>& Properties, int32_t Depth, uint32_t Percent, const std::map<std::string, FValue>* ForcedValues = nullptr);

		FStructValue StructValue(const std::string& Struct, int32_t Depth);

		/**
		 * Whether a row's values hold a skeletal mesh where the module gathers one, by the model's rule of what counts
		 * in a row (IsReadForMesh), at element 0, directly or in nested structures.
		 */
		bool HoldsGatheredMesh(const std::vector<const FPropertyDef*>& Properties, const std::vector<FFieldValue>& Values) const;

		/** Gives a text property of the class this text, when it has a single text property of that name. */
		void ForceText(std::map<std::string, FValue>& ForcedValues, const std::string& Class, const std::string& Name, const std::string& Value) const;

		/** Gives a reference property of the class one of the ids that fits it; that id, or none when none fits. */
		std::optional<std::string> ForceReference(std::map<std::string, FValue>& ForcedValues, const std::string& Class, const std::string& Name, const std::vector<std::string>& Ids);

		/** A text in another letter case now and then: the module compares slots and options ignoring case. */
		std::string VaryCase(const std::string& Text);

	private:
		/** A text for a property, chosen by what the module reads it as. */
		std::string TextFor(const std::string& PropertyName);

		/** A soft reference: an asset's path, a path no asset has, or null. */
		FValue SoftReference(const std::string& Class);
		FValue SoftReferenceToAsset(const std::string& Class);
		FValue SoftReferenceToMissingAsset(const std::string& Class);
		FValue NullSoftReference(const std::string& Class);

		/** One element's value for a property; none when the property takes none. */
		std::optional<FValue> ElementValue(const FPropertyDef& Property, int32_t Depth);

		FGeneratorPlan& Plan;
	};
}
