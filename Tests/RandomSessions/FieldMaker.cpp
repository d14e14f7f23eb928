// Copyright Tarnel Demo Editor contributors.
#include "FieldMaker.h"

#include <set>
#include <utility>

namespace RandomSessions::DemoGeneration
{
	namespace
	{
		/** A field's kind and class, and its fixed size: from MinDim to MaxDim elements. */
		struct FMeshKind
		{
			EPropertyKind Kind;
			const char* Class;
			int32_t MinDim = 1;
			int32_t MaxDim = 1;
		};

		/** The ways a structure's field may hold skeletal meshes, and look-alikes the module must pass over. */
		const std::vector<TWeighted<FMeshKind>> MeshKinds = {
			{45, {EPropertyKind::Object, Engine::SkeletalMesh}},
			{25, {EPropertyKind::Soft, Engine::SkeletalMesh}},
			{4, {EPropertyKind::Weak, Engine::SkeletalMesh}},
			{4, {EPropertyKind::Lazy, Engine::SkeletalMesh}},
			{5, {EPropertyKind::Object, Engine::Object}},
			{2, {EPropertyKind::Object, Engine::Texture2D}},
			{4, {EPropertyKind::Array, Engine::SkeletalMesh}},
			{2, {EPropertyKind::Set, Engine::SkeletalMesh}},
			{4, {EPropertyKind::Object, Engine::SkeletalMesh, 2, 3}},
			{2, {EPropertyKind::Soft, Engine::StaticMesh}},
			{3, {EPropertyKind::Soft, Engine::SkeletalMesh, 2, 2}},
		};
	}

	// Draws six hexadecimal digits from the plan's random source and takes the next field number,
	// which the whole plan shares. With "Mesh" and a counter at 7, the result looks like
	// "Mesh_7_0A3F1C" and the counter moves to 8, so a repeated authored name still gives a
	// different field name.
	std::string FFieldMaker::InternalName(const std::string& Authored)
	{
		static const char* const Digits = "0123456789ABCDEF";
		std::string Hash;
		for (int32_t Index = 0; Index < 6; ++Index)
		{
			Hash += Digits[Plan.Random.Below(16)];
		}
		return Authored + "_" + std::to_string(Plan.NextFieldNumber++) + "_" + Hash;
	}

	FPropertyDef FFieldMaker::MeshField(const std::string& Authored)
	{
		// The weights add up to 100, so each reads as a percentage: a roll of 69 passes the first
		// row's 45, leaves 24, and lands in the soft skeletal mesh row of weight 25.
		const FMeshKind& Made = PickWeighted(Plan.Random, MeshKinds);
		FPropertyDef Field = Kind(Made.Kind, Made.Class);
		// Equal bounds use no random draw, so changing a row's range also shifts every later
		// choice made from the same seed.
		Field.Dim = Made.MinDim == Made.MaxDim ? Made.MinDim : Plan.Random.Between(Made.MinDim, Made.MaxDim);
		Field.AuthoredName = Authored;
		// Both forms advance the shared counter; the shorter one gives names such as "Mesh7", with
		// no hash.
		Field.Name = Plan.Random.Chance(70) ? InternalName(Authored) : Authored + std::to_string(Plan.NextFieldNumber++);
		Field.bDeprecated = Plan.Random.Chance(5);
		return Field;
	}

	FPropertyDef FFieldMaker::PlainField(const std::string& Authored)
	{
		const std::vector<EPropertyKind> Kinds = {EPropertyKind::String, EPropertyKind::Name, EPropertyKind::Text, EPropertyKind::Bool, EPropertyKind::Int,
			EPropertyKind::Float, EPropertyKind::Map, EPropertyKind::Interface, EPropertyKind::Class, EPropertyKind::SoftClass};
		const EPropertyKind Picked = Plan.Random.Pick(Kinds);
		// Kinds other than the two class kinds pass an empty class, which Kind turns into
		// Engine::Object where the kind takes one.
		FPropertyDef Field = Kind(Picked, Picked == EPropertyKind::Class || Picked == EPropertyKind::SoftClass ? (Plan.Random.Chance(50) ? Engine::SkeletalMesh : Engine::Object) : "");
		Field.bBitfield = Picked == EPropertyKind::Bool && Plan.Random.Chance(50);
		Field.AuthoredName = Authored;
		Field.Name = InternalName(Authored);
		return Field;
	}

	std::optional<FPropertyDef> FFieldMaker::NestedField(const std::string& Authored)
	{
		// Leaves before any draw or field number is used; AddField accepts the empty result and
		// adds nothing.
		if (Plan.Scenario.Structs.empty())
		{
			return std::nullopt;
		}
		FPropertyDef Field = Kind(EPropertyKind::Struct);
		Field.Struct = Plan.Random.Pick(Plan.Scenario.Structs).Name;
		Field.Dim = Plan.Random.Chance(10) ? 2 : 1;
		Field.AuthoredName = Authored;
		Field.Name = InternalName(Authored);
		return Field;
	}

	// A property whose name is taken is dropped silently, so callers cannot count on Own having
	// grown.
	void FFieldMaker::AddProperty(std::vector<FPropertyDef>& Own, const std::vector<const FPropertyDef*>& Inherited, FPropertyDef Property)
	{
		if (Property.AuthoredName.empty())
		{
			Property.AuthoredName = Property.Name;
		}
		std::set<std::string> Taken;
		for (const FPropertyDef& Existing : Own)
		{
			// Folded names make "Mesh_1" and "mesh_1" collide.
			Taken.insert(Fold(Existing.Name));
		}
		for (const FPropertyDef* Existing : Inherited)
		{
			Taken.insert(Fold(Existing->Name));
		}
		if (!Taken.contains(Fold(Property.Name)))
		{
			Own.push_back(std::move(Property));
		}
	}

	void FFieldMaker::AddField(PlayKit::FStructDef& Struct, const std::optional<FPropertyDef>& Field)
	{
		if (Field.has_value())
		{
			// Inherited fields are looked up only when a parent is named, so a field cannot reuse
			// a parent's name.
			AddProperty(Struct.Fields, Struct.Super.empty() ? std::vector<const FPropertyDef*>() : Plan.Scenario.GetFields(Struct.Super), *Field);
		}
	}
}
