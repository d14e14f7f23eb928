// Copyright Tarnel Demo Editor contributors.
#include "FieldMaker.h"
#include "GeneratorPlan.h"

#include <optional>
#include <utility>

namespace RandomSessions::DemoGeneration
{
	namespace
	{
		using FRowField = std::optional<FPropertyDef> (*)(FFieldMaker& Maker, const std::string& Authored);

		/** The fields a row structure has besides its mesh: mostly meshes, nested structures (when there are any) and plain fields. */
		const std::vector<TWeighted<FRowField>> RowFields = {
			{60, [](FFieldMaker& Maker, const std::string& Authored) -> std::optional<FPropertyDef>
				{
					return Maker.MeshField(Authored);
				}},
			{15, [](FFieldMaker& Maker, const std::string& Authored) -> std::optional<FPropertyDef>
				{
					const std::optional<FPropertyDef> Nested = Maker.NestedField(Authored);
					return Nested.has_value() ? Nested : Maker.MeshField(Authored);
				}},
			{25, [](FFieldMaker& Maker, const std::string& Authored) -> std::optional<FPropertyDef>
				{
					return Maker.PlainField(Authored);
				}},
		};

		/** How many columns of the character table's row are named for each column the contract names there. */
		const std::vector<TWeighted<int32_t>> ShirtColumnCounts = {{8, 0}, {80, 1}, {12, 2}};
	}

	void GenerateStructs(FGeneratorPlan& Plan)
	{
		FFieldMaker Maker(Plan);
		const int32_t PartStructs = Plan.Random.Between(1, 2);
		for (int32_t Index = 0; Index < PartStructs; ++Index)
		{
			PlayKit::FStructDef Parts;
			Parts.Name = "Parts" + std::to_string(Index);
			if (Index > 0 && Plan.Random.Chance(40))
			{
				Parts.Super = Plan.Scenario.Structs.back().Name;
			}
			const std::vector<std::string> Authored = {"Main", "Trim", "Extra", "Mesh"};
			for (int32_t Field = Plan.Random.Between(1, 3); Field > 0; --Field)
			{
				Maker.AddField(Parts, Maker.MeshField(Plan.Random.Pick(Authored)));
			}
			if (Plan.Random.Chance(30))
			{
				Maker.AddField(Parts, Maker.NestedField("Inner"));
			}
			Plan.Scenario.Structs.push_back(Parts);
		}

		const int32_t RowStructs = Plan.Random.Between(2, 4);
		for (int32_t Index = 0; Index < RowStructs; ++Index)
		{
			PlayKit::FStructDef Row;
			Row.Name = "Row" + std::to_string(Index);
			if (Plan.Random.Chance(20))
			{
				Row.Super = Plan.Random.Pick(Plan.Scenario.Structs).Name;
			}
			const std::vector<std::string> Authored = Join(Join(Columns, AccessorySlots), {"Mesh", "Icon", "Parts", "Variants", "Trim", "Body"});
			if (Plan.Random.Chance(92))
			{
				// Most rows hold a mesh as demos hold them, hard or soft.
				FPropertyDef Mesh = Maker.MeshField("Mesh");
				Mesh.Kind = Plan.Random.Chance(55) ? EPropertyKind::Object : EPropertyKind::Soft;
				Mesh.Class = Engine::SkeletalMesh;
				Mesh.Dim = 1;
				Maker.AddField(Row, Mesh);
			}
			for (int32_t Field = Plan.Random.Between(0, 4); Field > 0; --Field)
			{
				const FRowField MakeField = PickWeighted(Plan.Random, RowFields);
				Maker.AddField(Row, MakeField(Maker, Plan.Random.Pick(Authored)));
			}
			Plan.RowStructNames.push_back(Row.Name);
			Plan.Scenario.Structs.push_back(Row);
		}

		// The defaults row: one column per slot, named as the slot (or its column of another name), in any letter case.
		PlayKit::FStructDef Defaults;
		Defaults.Name = DefaultsRow;
		for (const std::string& Column : Join(Slots, {DemoContract::CloakColumn, Fold(AccessorySlots.front())}))
		{
			if (!Plan.Random.Chance(Column == DemoContract::CloakColumn ? 80 : 55))
			{
				continue;
			}
			std::optional<FPropertyDef> Field = Plan.Random.Chance(20) && !Plan.Scenario.Structs.empty() ? Maker.NestedField(Column) : Maker.MeshField(Column);
			if (Field->Kind != EPropertyKind::Struct && Plan.Random.Chance(60))
			{
				// Most defaults are meshes as the module gathers them.
				Field->Kind = Plan.Random.Chance(60) ? EPropertyKind::Object : EPropertyKind::Soft;
				Field->Class = Engine::SkeletalMesh;
				Field->Dim = 1;
			}
			Maker.AddField(Defaults, Field);
		}
		// The columns need not come in the order of the slots.
		for (size_t Index = Defaults.Fields.size(); Index > 1; --Index)
		{
			std::swap(Defaults.Fields[Index - 1], Defaults.Fields[Plan.Random.Below(static_cast<uint32_t>(Index))]);
		}
		Plan.RowStructNames.push_back(Defaults.Name);
		Plan.Scenario.Structs.push_back(Defaults);

		// The character table's row: each column the contract names there (the demo shirt) in some form, and other meshes.
		PlayKit::FStructDef Character;
		Character.Name = "CharacterRow";
		for (const std::string& Named : CharacterColumns)
		{
			for (int32_t Column = PickWeighted(Plan.Random, ShirtColumnCounts); Column > 0; --Column)
			{
				if (Plan.Random.Chance(20) && !Plan.Scenario.Structs.empty())
				{
					Maker.AddField(Character, Maker.NestedField(Named));
				}
				else if (Plan.Random.Chance(10))
				{
					Maker.AddField(Character, Maker.PlainField(Named));
				}
				else
				{
					Maker.AddField(Character, Maker.MeshField(Plan.Random.Chance(85) ? Named : Fold(Named)));
				}
			}
			if (Plan.Random.Chance(30))
			{
				Maker.AddField(Character, Maker.MeshField(Named + "Alt"));
			}
		}
		Maker.AddField(Character, Maker.MeshField("Body"));
		// The named columns need not come first.
		for (size_t Index = Character.Fields.size(); Index > 1; --Index)
		{
			std::swap(Character.Fields[Index - 1], Character.Fields[Plan.Random.Below(static_cast<uint32_t>(Index))]);
		}
		Plan.Scenario.Structs.push_back(Character);
	}
}
