// Copyright Tarnel Demo Editor contributors.
#include "FieldMaker.h"
#include "GeneratorPlan.h"

#include <optional>

namespace RandomSessions::DemoGeneration
{
	namespace
	{
		/** Makes the demo's classes: masters, catalogue entries, panels, the catalogue screens' classes and a prop. */
		class FClassGenerator
		{
		public:
			explicit FClassGenerator(FGeneratorPlan& InPlan)
				: Plan(InPlan), Maker(InPlan)
			{
			}

			void Generate()
			{
				// Master characters: a picker and a character text.
				const int32_t MasterClasses = Plan.Random.Between(1, 2);
				for (int32_t Index = 0; Index < MasterClasses; ++Index)
				{
					bCanonical = Index == 0 && Plan.Random.Chance(80);
					PlayKit::FClassDef Master;
					Master.Name = "BP_Master" + std::to_string(Index) + "_C";
					Master.Super = Engine::Object;
					// A master of a demo without a picker names its character in a text alone.
					if (!bCanonical || Plan.Random.Chance(75))
					{
						AddRoleProperty(Master, DemoContract::CharacterPicker, {{50, Kind(EPropertyKind::Object, Engine::ComboBoxString)}, {20, Kind(EPropertyKind::Object, Engine::Object)}, {8, Kind(EPropertyKind::Weak, Engine::ComboBoxString)}, {5, Kind(EPropertyKind::String)}}, 17);
					}
					AddRoleProperty(Master, DemoContract::CurrentCharacter, {{50, Kind(EPropertyKind::String)}, {25, Kind(EPropertyKind::Name)}, {8, Kind(EPropertyKind::Text)}, {4, Kind(EPropertyKind::Int)}}, 13);
					if (Plan.Random.Chance(30))
					{
						FFieldMaker::AddProperty(Master.Properties, {}, Maker.PlainField("Health"));
					}
					Plan.MasterClassNames.push_back(Master.Name);
					Plan.Scenario.Classes.push_back(Master);
				}

				// Catalogue entries: a slot and an option.
				const int32_t EntryClasses = Plan.Random.Between(1, 2);
				for (int32_t Index = 0; Index < EntryClasses; ++Index)
				{
					bCanonical = Index == 0 && Plan.Random.Chance(80);
					PlayKit::FClassDef Entry;
					Entry.Name = "BP_CatalogEntry" + std::to_string(Index) + "_C";
					Entry.Super = Engine::Object;
					AddRoleProperty(Entry, DemoContract::EntrySlot, {{60, Kind(EPropertyKind::String)}, {25, Kind(EPropertyKind::Name)}, {5, Kind(EPropertyKind::Text)}, {3, Kind(EPropertyKind::Bool)}}, 7);
					AddRoleProperty(Entry, DemoContract::EntryOption, {{60, Kind(EPropertyKind::String)}, {25, Kind(EPropertyKind::Name)}, {5, Kind(EPropertyKind::Text)}, {3, Kind(EPropertyKind::Int)}}, 7);
					if (Plan.Random.Chance(50))
					{
						FPropertyDef Display = Kind(EPropertyKind::Text);
						Display.Name = "DisplayName";
						FFieldMaker::AddProperty(Entry.Properties, {}, Display);
					}
					Plan.EntryClassNames.push_back(Entry.Name);
					Plan.Scenario.Classes.push_back(Entry);
				}

				// Panels: a table per slot and the defaults table.
				const int32_t PanelClasses = Plan.Random.Between(1, 2);
				for (int32_t Index = 0; Index < PanelClasses; ++Index)
				{
					bCanonical = Index == 0 && Plan.Random.Chance(80);
					PlayKit::FClassDef Panel;
					Panel.Name = "BP_Panel" + std::to_string(Index) + "_C";
					Panel.Super = Engine::Object;
					const std::vector<TWeighted<FPropertyDef>> TableKinds = {{60, Kind(EPropertyKind::Object, Engine::DataTable)}, {12, Kind(EPropertyKind::Object, Engine::Object)},
						{8, Kind(EPropertyKind::Weak, Engine::DataTable)}, {6, Kind(EPropertyKind::Soft, Engine::DataTable)}, {4, Kind(EPropertyKind::Lazy, Engine::DataTable)},
						{4, Kind(EPropertyKind::String)}, {3, Kind(EPropertyKind::Object, Engine::CompositeDataTable)}};
					for (const std::string& Slot : TableSlots)
					{
						if (Plan.Random.Chance(bCanonical ? 85 : 55))
						{
							AddRoleProperty(Panel, Slot + DemoContract::SlotTableSuffix, TableKinds, 0);
						}
					}
					AddRoleProperty(Panel, DemoContract::DefaultsTable, TableKinds, 20);
					Plan.PanelClassNames.push_back(Panel.Name);
					Plan.Scenario.Classes.push_back(Panel);
				}

				// The catalogue screens' classes.
				const int32_t ScreenClasses = Plan.Random.Between(1, 3);
				for (int32_t Index = 0; Index < ScreenClasses; ++Index)
				{
					bCanonical = Index == 0 && Plan.Random.Chance(70);
					PlayKit::FClassDef Screen;
					Screen.Name = "WBP_Catalogue" + std::to_string(Index) + "_C";
					Screen.Super = Index > 0 && Plan.Random.Chance(30) ? Plan.ScreenClassNames.back() : Engine::UserWidget;
					std::vector<TWeighted<FPropertyDef>> MasterKinds = {{50, Kind(EPropertyKind::Object, Engine::Object)}, {10, Kind(EPropertyKind::Weak, Engine::Object)},
						{5, Kind(EPropertyKind::Soft, Engine::Object)}, {4, Kind(EPropertyKind::String)}, {3, Kind(EPropertyKind::Lazy, Engine::Object)}};
					for (const std::string& Master : Plan.MasterClassNames)
					{
						MasterKinds.push_back({15, Kind(EPropertyKind::Object, Master)});
					}
					AddRoleProperty(Screen, DemoContract::MasterCharacter, MasterKinds, 8);
					// Each switch present as a bool (plain or a bitfield), as another kind (which the module does not see), or absent.
					const std::vector<TWeighted<FPropertyDef>> SwitchKinds = {{40, Kind(EPropertyKind::Bool)}, {25, Bitfield()}, {6, Kind(EPropertyKind::Int)},
						{6, Kind(EPropertyKind::String)}};
					AddRoleProperty(Screen, DemoContract::UseAccessories, SwitchKinds, 35);
					// A screen of an older demo has IsSetDemo alone.
					if (!bCanonical || Plan.Random.Chance(70))
					{
						AddRoleProperty(Screen, DemoContract::UsesCombinedSources, SwitchKinds, 40);
					}
					AddRoleProperty(Screen, DemoContract::IsSetDemo, SwitchKinds, 35);
					std::vector<TWeighted<FPropertyDef>> PanelKinds = {{40, Kind(EPropertyKind::Object, Engine::Object)}, {8, Kind(EPropertyKind::Weak, Engine::Object)},
						{4, Kind(EPropertyKind::Soft, Engine::Object)}, {3, Kind(EPropertyKind::String)}};
					for (const std::string& Panel : Plan.PanelClassNames)
					{
						PanelKinds.push_back({25, Kind(EPropertyKind::Object, Panel)});
					}
					AddRoleProperty(Screen, DemoContract::AccessoriesPanel, PanelKinds, 10);
					AddRoleProperty(Screen, DemoContract::EquipmentPanel, PanelKinds, 8);
					AddRoleProperty(Screen, DemoContract::SelectedDollSlot, {{40, Kind(EPropertyKind::String)}, {30, Kind(EPropertyKind::Name)}, {8, Kind(EPropertyKind::Text)}, {4, Kind(EPropertyKind::Bool)}}, 18);
					for (const std::string& Slot : DollSlots)
					{
						if (Plan.Random.Chance(55))
						{
							AddRoleProperty(Screen, DemoContract::EquippedPrefix + Slot, {{60, Kind(EPropertyKind::String)}, {35, Kind(EPropertyKind::Name)}, {5, Kind(EPropertyKind::Text)}}, 0);
						}
					}
					if (Plan.Random.Chance(15))
					{
						// Names the module reads elsewhere, put where it must not look.
						AddRoleProperty(Screen, DemoContract::CharacterPicker, {{1, Kind(EPropertyKind::Object, Engine::ComboBoxString)}}, 0);
						AddRoleProperty(Screen, DemoContract::CurrentCharacter, {{1, Kind(EPropertyKind::String)}}, 0);
					}
					Plan.ScreenClassNames.push_back(Screen.Name);
					Plan.Scenario.Classes.push_back(Screen);
				}

				bCanonical = false;
				PlayKit::FClassDef Prop;
				Prop.Name = "BP_Prop_C";
				Prop.Super = Plan.Random.Chance(50) ? Engine::Object : Engine::StaticMesh;
				FFieldMaker::AddProperty(Prop.Properties, {}, Maker.MeshField("Mesh"));
				FFieldMaker::AddProperty(Prop.Properties, {}, Maker.PlainField("Label"));
				Plan.Scenario.Classes.push_back(Prop);
			}

		private:
			/**
			 * A property for one of the names the module reads: of the kind it expects (the first choice), of another,
			 * or none at all.
			 */
			void AddRoleProperty(PlayKit::FClassDef& Class, const std::string& Name, const std::vector<TWeighted<FPropertyDef>>& Choices, uint32_t MissingWeight)
			{
				std::vector<TWeighted<std::optional<FPropertyDef>>> Rows;
				for (const TWeighted<FPropertyDef>& Choice : Choices)
				{
					Rows.push_back({Choice.Weight, Choice.Maker});
				}
				Rows.push_back({MissingWeight, std::nullopt});
				// A canonical class has every name the module reads, of the kind it expects (the first choice).
				std::optional<FPropertyDef> Property = bCanonical ? Rows.front().Maker : PickWeighted(Plan.Random, Rows);
				if (!Property.has_value())
				{
					return;
				}
				Property->Name = Name;
				Property->AuthoredName = Name;
				FFieldMaker::AddProperty(Class.Properties, Plan.Scenario.GetProperties(Class.Super), *Property);
			}

			FGeneratorPlan& Plan;
			FFieldMaker Maker;
			/** The class being made offers the module every name it reads, of the kind it expects. */
			bool bCanonical = false;
		};
	}

	void GenerateClasses(FGeneratorPlan& Plan)
	{
		FClassGenerator(Plan).Generate();
	}
}
