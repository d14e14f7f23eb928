// Copyright Tarnel Demo Editor contributors.
#include "GeneratorPlan.h"
#include "ValueMaker.h"

#include <set>

namespace RandomSessions::DemoGeneration
{
	namespace
	{
		/** The class of each shirt material: a material as demos have them, another kind of asset, or none at all. */
		const std::vector<TWeighted<const char*>> ShirtMaterialClasses = {{65, Engine::MaterialInstanceConstant}, {12, Engine::Material}, {6, Engine::Texture2D}, {30, nullptr}};

		/** The class of the character table, or none. */
		const std::vector<TWeighted<const char*>> CharacterTableClasses = {{78, Engine::DataTable}, {8, Engine::CompositeDataTable}, {6, Engine::Texture2D}, {8, nullptr}};

		// The name is what follows the last dot of the path; without a dot, rfind gives npos,
		// adding 1 wraps it to 0, and the name is the whole path. Duplicate paths are not caught
		// here, so callers keep them distinct.
		void AddAsset(FGeneratorPlan& Plan, const std::string& Path, const std::string& Class)
		{
			FObjectDef Asset;
			Asset.Id = Path;
			Asset.Name = Path.substr(Path.rfind('.') + 1);
			Asset.Class = Class;
			Plan.Scenario.Assets.push_back(Asset);
		}
	}

	void GenerateAssets(FGeneratorPlan& Plan)
	{
		// Counting down from the drawn number to 1 gives each material its own number, so no path
		// repeats: a draw of 3 makes MI_Mat3, MI_Mat2 and MI_Mat1.
		for (int32_t Index = Plan.Random.Between(2, 6); Index > 0; --Index)
		{
			AddAsset(Plan, AssetPath("Demo/Materials", "MI_Mat" + std::to_string(Index)), Plan.Random.Chance(60) ? Engine::MaterialInstanceConstant : Engine::Material);
		}
		const int32_t MeshCount = Plan.Random.Between(3, 9);
		for (int32_t Index = 0; Index < MeshCount; ++Index)
		{
			// Some meshes share a name with one in another folder.
			const std::string Name = Index > 0 && Plan.Random.Chance(20) ? "SK_Part" + std::to_string(Plan.Random.Below(static_cast<uint32_t>(Index))) : "SK_Part" + std::to_string(Index);
			const std::string Path = AssetPath(Plan.Random.Chance(50) ? "Demo/Meshes" : "Demo/Meshes/Set" + std::to_string(Index), Name);
			// A reused name can also land in the folder of the earlier mesh: mesh 2 may draw
			// SK_Part0 in Demo/Meshes, where mesh 0 already stands. It is then skipped to keep ids
			// unique, so MeshCount is an upper limit.
			if (Plan.Scenario.FindAsset(Path) == nullptr)
			{
				AddAsset(Plan, Path, Engine::SkeletalMesh);
			}
		}
		// Meshes that only soft references name: on disk until a refresh loads them, and again after an unload.
		for (int32_t Index = Plan.Random.Between(1, 3); Index > 0; --Index)
		{
			AddAsset(Plan, AssetPath("Demo/Meshes/Soft", "SK_Soft" + std::to_string(Index)), Engine::SkeletalMesh);
			// The last asset is the mesh just added, so this must directly follow AddAsset.
			Plan.SoftOnlyMeshes.push_back(Plan.Scenario.Assets.back().Id);
		}
		AddAsset(Plan, AssetPath("Demo/Textures", "T_Icon"), Engine::Texture2D);
		AddAsset(Plan, AssetPath("Demo/Props", "SM_Crate"), Engine::StaticMesh);
		for (int32_t Variant = DemoContract::FirstShirtVariant; Variant <= DemoContract::LastShirtVariant; ++Variant)
		{
			// A null class leaves this variant's path without an asset of its own.
			if (const char* const Class = PickWeighted(Plan.Random, ShirtMaterialClasses))
			{
				AddAsset(Plan, DemoContract::GetShirtMaterialPath(Variant), Class);
			}
		}
		for (int32_t Index = Plan.Random.Between(3, 7); Index > 0; --Index)
		{
			AddAsset(Plan, AssetPath("Demo/Data", "DT_Table" + std::to_string(Index)), Plan.Random.Chance(85) ? Engine::DataTable : Engine::CompositeDataTable);
		}
		if (const char* const Class = PickWeighted(Plan.Random, CharacterTableClasses))
		{
			AddAsset(Plan, DemoContract::CharacterTablePath, Class);
		}
	}

	void GenerateTables(FGeneratorPlan& Plan)
	{
		FValueMaker Values(Plan);
		bool bDefaultsTable = false;
		for (FObjectDef& Table : Plan.Scenario.Assets)
		{
			// The 5 percent chance is drawn only for tables; a table it hits gets neither a row
			// structure nor rows here.
			if (!Plan.Scenario.IsChildOf(Table.Class, Engine::DataTable) || Plan.Random.Chance(5))
			{
				continue;
			}
			std::vector<std::string> Names;
			if (Table.Id == DemoContract::CharacterTablePath)
			{
				Table.RowStruct = Plan.Random.Chance(92) ? "CharacterRow" : Plan.Random.Pick(Plan.RowStructNames);
				for (const std::string& Name : CharacterRowNames)
				{
					if (Plan.Random.Chance(50))
					{
						Names.push_back(Name);
					}
				}
			}
			else
			{
				// A demo mostly has its defaults table.
				Table.RowStruct = !bDefaultsTable && Plan.Random.Chance(40) ? DefaultsRow : Plan.Random.Pick(Plan.RowStructNames);
				// The flag follows the structure actually chosen, whether it came from the 40
				// percent chance or from Pick. Once set, it ends that extra chance for later
				// tables.
				bDefaultsTable = bDefaultsTable || Table.RowStruct == DefaultsRow;
				if (Table.RowStruct == DefaultsRow && Plan.Random.Chance(90))
				{
					Names.push_back(DemoContract::DefaultEquipmentOption);
				}
				for (int32_t Count = Plan.Random.Between(1, 5); Count > 0; --Count)
				{
					Names.push_back(Plan.Random.Pick(RowNames));
				}
			}
			std::set<std::string> Seen;
			for (const std::string& Name : Names)
			{
				// Row names are drawn with repeats, and names that fold alike count as one row,
				// the first spelling staying. Five draws with one repeat give four rows.
				if (Seen.insert(Fold(Name)).second)
				{
					PlayKit::FRowDef Row;
					Row.Name = Name;
					Row.Fields = Values.StructValue(Table.RowStruct, 0).Fields;
					Plan.TableRows[Table.Id].push_back(Name);
					// The names in TableMeshRows are thus a subset of those in TableRows, in the
					// same order.
					if (Values.HoldsGatheredMesh(Plan.Scenario.GetFields(Table.RowStruct), Row.Fields))
					{
						Plan.TableMeshRows[Table.Id].push_back(Name);
					}
					Table.Rows.push_back(Row);
				}
			}
		}
	}
}
