// Copyright Tarnel Demo Editor contributors.
#include "DemoGenerator.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/DemoRules.h"
#include "PlayKit/ScenarioWriter.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace RandomSessions
{
	namespace
	{
		using PlayKit::EPropertyKind;
		using PlayKit::ERefTarget;
		using PlayKit::EWidgetVisibility;
		using PlayKit::FFieldValue;
		using PlayKit::FListValue;
		using PlayKit::FNullValue;
		using PlayKit::FObjectDef;
		using PlayKit::FPropertyDef;
		using PlayKit::FRefValue;
		using PlayKit::FScreenDef;
		using PlayKit::FStep;
		using PlayKit::FStructValue;
		using PlayKit::FTextValue;
		using PlayKit::FValue;
		using PlayKit::FWidgetDef;

		std::string Lower(std::string Text)
		{
			for (char& Character : Text)
			{
				Character = Character >= 'A' && Character <= 'Z' ? static_cast<char>(Character - 'A' + 'a') : Character;
			}
			return Text;
		}

		std::string Upper(std::string Text)
		{
			for (char& Character : Text)
			{
				Character = Character >= 'a' && Character <= 'z' ? static_cast<char>(Character - 'a' + 'A') : Character;
			}
			return Text;
		}

		/** The fixed slots, characters and options, as the module knows them; the rest of the demo's names are its own. */
		const std::vector<std::string> AccessorySlots(std::begin(DemoContract::AccessorySlots), std::end(DemoContract::AccessorySlots));
		const std::string Gloves = AccessorySlots[2];
		const std::string Cloaks = DemoContract::CloaksSlot;
		const std::string Underlayer = DemoContract::UnderlayerSlot;
		const std::string Manny = DemoContract::MannequinNames[0];
		const std::string Quinn = DemoContract::MannequinNames[1];
		const std::string RowSuffix = DemoContract::MannequinRowSuffix;
		const std::string DefaultOption = DemoContract::DefaultEquipmentOption;

		std::vector<std::string> Join(std::vector<std::string> First, const std::vector<std::string>& Second)
		{
			First.insert(First.end(), Second.begin(), Second.end());
			return First;
		}

		/** Slots as the demo's panels name their tables; some differ from the fixed names only in letter case. */
		const std::vector<std::string> TableSlots = Join(AccessorySlots, {"Chest", "Legs", Underlayer, Lower(Gloves), Upper(Cloaks)});

		/** Slot texts as catalogue entries and doll slots hold them. */
		// clang-format off
		const std::vector<std::string> SlotTexts = Join(AccessorySlots, {Lower(Gloves), Upper(Gloves), "Chest", "chest", "Legs", Underlayer, Lower(Underlayer), "",
			DemoContract::CloakColumn, "None", Gloves + " ", " " + Gloves, "Glöves", Gloves + "|Leather"});
		// clang-format on

		/** Row names of the demo's tables (valid names). */
		const std::vector<std::string> RowNames = {"Leather", "Plate", "Ranger", "Knight", "Silk", "Wool", DefaultOption, "1", "2", "3", "4", "02", "4b", "Leather_0",
			"Plate_2", "leather", "Knight|Odd", "Plate|Odd"};

		/** Option texts: row names, variant numbers and texts that name nothing. */
		const std::vector<std::string> OptionTexts = {"Leather", "Plate", "Ranger", "Knight", "Silk", DefaultOption, Lower(DefaultOption), "1", "2", "3", "4", "0", "5",
			"-1", "02", " 3", "+2", "4b", "", "Missing", "2147483648", "Leather|Plate", "Plate_2", "None"};

		const std::vector<std::string> CharacterTexts = {Manny, Lower(Manny), Quinn, Upper(Quinn), "Echo", "Nova", "", Manny + RowSuffix, "None", " " + Quinn};

		const std::vector<std::string> CharacterRowNames = {Manny, Manny + RowSuffix, Quinn, Quinn + RowSuffix, "Echo", "Nova", Lower(Manny + RowSuffix)};

		/** Doll slots a screen may have an "Equipped_" property for, and one it has none for. */
		const std::vector<std::string> DollSlots = {Gloves, "Chest", Cloaks, Underlayer, "Missing"};

		const std::vector<std::string> DollSlotTexts = {Gloves, "Chest", Cloaks, Underlayer, Lower(Gloves), "Missing", "", "", ""};

		/** Equipped values with no bar, one, and two. */
		const std::vector<std::string> OddEquippedValues = {"|Plate", Gloves + "|", "NoBar", Gloves + "|Leather|Extra", "", "|", Underlayer + "|2", Underlayer + "| 3",
			"Chest|Knight|Odd"};

		const std::vector<std::string> MiscTexts = {"", "Leather gloves", "None", "x", "Ünïcödé ✓", "line\nbreak", "quote \" and \\ backslash", "12", "true", "a: b # c"};

		const std::vector<EWidgetVisibility> Visibilities = {EWidgetVisibility::Visible, EWidgetVisibility::Collapsed, EWidgetVisibility::Hidden,
			EWidgetVisibility::HitTestInvisible, EWidgetVisibility::SelfHitTestInvisible};

		/** The longest text a name can hold. */
		constexpr size_t MaxNameLength = 1023;

		std::string Fold(const std::string& Text)
		{
			std::string Result = Text;
			for (char& Character : Result)
			{
				if (Character >= 'A' && Character <= 'Z')
				{
					Character = static_cast<char>(Character - 'A' + 'a');
				}
			}
			return Result;
		}

		/** A property of a kind, with the class the reader gives it when the file names none. */
		FPropertyDef Kind(const EPropertyKind InKind, const std::string& InClass = "")
		{
			FPropertyDef Property;
			Property.Kind = InKind;
			Property.Class = PlayKit::TakesClass(InKind) && InClass.empty() ? "Object" : InClass;
			return Property;
		}

		FPropertyDef Bitfield()
		{
			FPropertyDef Property = Kind(EPropertyKind::Bool);
			Property.bBitfield = true;
			return Property;
		}

		FValue Text(const std::string& InText)
		{
			return FValue{FTextValue{InText}, 0};
		}

		FValue Null()
		{
			return FValue{FNullValue{}, 0};
		}

		template<typename TAction>
		FStep MakeStep(TAction Action)
		{
			FStep Step;
			Step.Action = std::move(Action);
			Step.Keyword = PlayKit::GetStepKeyword(Step);
			return Step;
		}

		/** The content a step list may refer to, as far as steps change it: a screen's id and the names of its widgets. */
		struct FScreenWidgets
		{
			std::string Id;
			std::string Class;
			std::vector<std::pair<std::string, std::string>> Widgets;
			/** It has a host for the panel and a catalogue list, so that a panel may be shown and clicked in it. */
			bool bPanelPlace = false;
		};

		class FDemoGenerator
		{
		public:
			explicit FDemoGenerator(FSeededRandom& InRandom)
				: Random(InRandom)
			{
			}

			FEpisode Generate(int32_t StepCount, const std::string& Name)
			{
				bCoherent = Random.Chance(80);
				Scenario.Name = Name;
				GenerateStructs();
				GenerateClasses();
				GenerateAssets();
				GenerateObjects();
				GenerateTables();
				PlanObjects();
				GenerateScreens();
				FillObjects();

				FEpisode Episode;
				GenerateSteps(StepCount, Episode.Steps);
				Episode.Content = std::move(Scenario);
				return Episode;
			}

		private:
			// ---------------------------------------------------------------------------------------------------------
			// Types

			/** An internal field name as the engine makes them for Blueprint structures: authored name, number, hash. */
			std::string InternalName(const std::string& Authored)
			{
				static const char* const Digits = "0123456789ABCDEF";
				std::string Hash;
				for (int32_t Index = 0; Index < 6; ++Index)
				{
					Hash += Digits[Random.Below(16)];
				}
				return Authored + "_" + std::to_string(NextFieldNumber++) + "_" + Hash;
			}

			/** A field that may hold skeletal meshes, in one of the ways a demo's structure can hold them, or a look-alike. */
			FPropertyDef MeshField(const std::string& Authored)
			{
				FPropertyDef Field;
				switch (Random.PickWeighted({45, 25, 4, 4, 5, 2, 4, 2, 4, 2, 3}))
				{
				case 0:
					Field = Kind(EPropertyKind::Object, "SkeletalMesh");
					break;
				case 1:
					Field = Kind(EPropertyKind::Soft, "SkeletalMesh");
					break;
				case 2:
					Field = Kind(EPropertyKind::Weak, "SkeletalMesh");
					break;
				case 3:
					Field = Kind(EPropertyKind::Lazy, "SkeletalMesh");
					break;
				case 4:
					Field = Kind(EPropertyKind::Object, "Object");
					break;
				case 5:
					Field = Kind(EPropertyKind::Object, "Texture2D");
					break;
				case 6:
					Field = Kind(EPropertyKind::Array, "SkeletalMesh");
					break;
				case 7:
					Field = Kind(EPropertyKind::Set, "SkeletalMesh");
					break;
				case 8:
					Field = Kind(EPropertyKind::Object, "SkeletalMesh");
					Field.Dim = Random.Between(2, 3);
					break;
				case 9:
					Field = Kind(EPropertyKind::Soft, "StaticMesh");
					break;
				default:
					Field = Kind(EPropertyKind::Soft, "SkeletalMesh");
					Field.Dim = 2;
					break;
				}
				Field.AuthoredName = Authored;
				Field.Name = Random.Chance(70) ? InternalName(Authored) : Authored + std::to_string(NextFieldNumber++);
				Field.bDeprecated = Random.Chance(5);
				return Field;
			}

			/** A field of any other kind. */
			FPropertyDef PlainField(const std::string& Authored)
			{
				const std::vector<EPropertyKind> Kinds = {EPropertyKind::String, EPropertyKind::Name, EPropertyKind::Text, EPropertyKind::Bool, EPropertyKind::Int,
					EPropertyKind::Float, EPropertyKind::Map, EPropertyKind::Interface, EPropertyKind::Class, EPropertyKind::SoftClass};
				const EPropertyKind Picked = Random.Pick(Kinds);
				FPropertyDef Field = Kind(Picked, Picked == EPropertyKind::Class || Picked == EPropertyKind::SoftClass ? (Random.Chance(50) ? "SkeletalMesh" : "Object") : "");
				Field.bBitfield = Picked == EPropertyKind::Bool && Random.Chance(50);
				Field.AuthoredName = Authored;
				Field.Name = InternalName(Authored);
				return Field;
			}

			/** A field that holds an earlier structure, when there is one. */
			std::optional<FPropertyDef> NestedField(const std::string& Authored)
			{
				if (Scenario.Structs.empty())
				{
					return std::nullopt;
				}
				FPropertyDef Field = Kind(EPropertyKind::Struct);
				Field.Struct = Random.Pick(Scenario.Structs).Name;
				Field.Dim = Random.Chance(10) ? 2 : 1;
				Field.AuthoredName = Authored;
				Field.Name = InternalName(Authored);
				return Field;
			}

			/** Adds a property unless its name (ignoring letter case) is taken among Own or the properties of Super. */
			void AddProperty(std::vector<FPropertyDef>& Own, const std::vector<const FPropertyDef*>& Inherited, FPropertyDef Property)
			{
				if (Property.AuthoredName.empty())
				{
					Property.AuthoredName = Property.Name;
				}
				std::set<std::string> Taken;
				for (const FPropertyDef& Existing : Own)
				{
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

			void AddField(PlayKit::FStructDef& Struct, const std::optional<FPropertyDef>& Field)
			{
				if (Field.has_value())
				{
					AddProperty(Struct.Fields, Struct.Super.empty() ? std::vector<const FPropertyDef*>() : Scenario.GetFields(Struct.Super), *Field);
				}
			}

			void GenerateStructs()
			{
				const int32_t PartStructs = Random.Between(1, 2);
				for (int32_t Index = 0; Index < PartStructs; ++Index)
				{
					PlayKit::FStructDef Parts;
					Parts.Name = "Parts" + std::to_string(Index);
					if (Index > 0 && Random.Chance(40))
					{
						Parts.Super = Scenario.Structs.back().Name;
					}
					const std::vector<std::string> Authored = {"Main", "Trim", "Extra", "Mesh"};
					for (int32_t Field = Random.Between(1, 3); Field > 0; --Field)
					{
						AddField(Parts, MeshField(Random.Pick(Authored)));
					}
					if (Random.Chance(30))
					{
						AddField(Parts, NestedField("Inner"));
					}
					Scenario.Structs.push_back(Parts);
				}

				const int32_t RowStructs = Random.Between(2, 4);
				for (int32_t Index = 0; Index < RowStructs; ++Index)
				{
					PlayKit::FStructDef Row;
					Row.Name = "Row" + std::to_string(Index);
					if (Random.Chance(20))
					{
						Row.Super = Random.Pick(Scenario.Structs).Name;
					}
					const std::vector<std::string> Authored = {"Mesh", DemoContract::CloakColumn, Gloves, "Icon", "Parts", "Variants", "Trim", "Body"};
					if (Random.Chance(92))
					{
						// Most rows hold a mesh as demos hold them, hard or soft.
						FPropertyDef Mesh = MeshField("Mesh");
						Mesh.Kind = Random.Chance(55) ? EPropertyKind::Object : EPropertyKind::Soft;
						Mesh.Class = "SkeletalMesh";
						Mesh.Dim = 1;
						AddField(Row, Mesh);
					}
					for (int32_t Field = Random.Between(0, 4); Field > 0; --Field)
					{
						const int32_t Choice = Random.PickWeighted({60, 15, 25});
						if (Choice == 1 && !Scenario.Structs.empty())
						{
							AddField(Row, NestedField(Random.Pick(Authored)));
						}
						else if (Choice == 2)
						{
							AddField(Row, PlainField(Random.Pick(Authored)));
						}
						else
						{
							AddField(Row, MeshField(Random.Pick(Authored)));
						}
					}
					RowStructNames.push_back(Row.Name);
					Scenario.Structs.push_back(Row);
				}

				// The defaults row: one column per slot, named as the slot (or "Cloak" for the cloaks), in any letter case.
				PlayKit::FStructDef Defaults;
				Defaults.Name = "DefaultsRow";
				std::vector<std::string> Columns(std::begin(DemoContract::AccessorySlots), std::end(DemoContract::AccessorySlots));
				Columns.insert(Columns.end(), {DemoContract::CloakColumn, Lower(Gloves), "Chest", Underlayer, "Legs"});
				for (const std::string& Column : Columns)
				{
					if (!Random.Chance(Column == DemoContract::CloakColumn ? 80 : 55))
					{
						continue;
					}
					std::optional<FPropertyDef> Field = Random.Chance(20) && !Scenario.Structs.empty() ? NestedField(Column) : MeshField(Column);
					if (Field->Kind != EPropertyKind::Struct && Random.Chance(60))
					{
						// Most defaults are meshes as the module gathers them.
						Field->Kind = Random.Chance(60) ? EPropertyKind::Object : EPropertyKind::Soft;
						Field->Class = "SkeletalMesh";
						Field->Dim = 1;
					}
					AddField(Defaults, Field);
				}
				// The columns need not come in the order of the slots.
				for (size_t Index = Defaults.Fields.size(); Index > 1; --Index)
				{
					std::swap(Defaults.Fields[Index - 1], Defaults.Fields[Random.Below(static_cast<uint32_t>(Index))]);
				}
				RowStructNames.push_back(Defaults.Name);
				Scenario.Structs.push_back(Defaults);

				// The character table's row: the demo shirt in some form, and other meshes.
				PlayKit::FStructDef Character;
				Character.Name = "CharacterRow";
				for (int32_t Column = Random.PickWeighted({8, 80, 12}); Column > 0; --Column)
				{
					if (Random.Chance(20) && !Scenario.Structs.empty())
					{
						AddField(Character, NestedField(DemoContract::DemoShirtColumn));
					}
					else if (Random.Chance(10))
					{
						AddField(Character, PlainField(DemoContract::DemoShirtColumn));
					}
					else
					{
						AddField(Character, MeshField(Random.Chance(85) ? DemoContract::DemoShirtColumn : Lower(DemoContract::DemoShirtColumn)));
					}
				}
				AddField(Character, MeshField("Body"));
				if (Random.Chance(30))
				{
					AddField(Character, MeshField(DemoContract::DemoShirtColumn + std::string("Alt")));
				}
				// The shirt column need not come first.
				for (size_t Index = Character.Fields.size(); Index > 1; --Index)
				{
					std::swap(Character.Fields[Index - 1], Character.Fields[Random.Below(static_cast<uint32_t>(Index))]);
				}
				Scenario.Structs.push_back(Character);
			}

			/**
			 * A property for one of the names the module reads: of the kind it expects (the first choice), of another,
			 * or none at all.
			 */
			void AddRoleProperty(PlayKit::FClassDef& Class, const std::string& Name, const std::vector<std::pair<uint32_t, FPropertyDef>>& Choices, uint32_t MissingWeight)
			{
				std::vector<uint32_t> Weights;
				for (const std::pair<uint32_t, FPropertyDef>& Choice : Choices)
				{
					Weights.push_back(Choice.first);
				}
				Weights.push_back(MissingWeight);
				// A canonical class has every name the module reads, of the kind it expects (the first choice).
				const int32_t Picked = bCanonical ? 0 : Random.PickWeighted(Weights);
				if (Picked >= static_cast<int32_t>(Choices.size()))
				{
					return;
				}
				FPropertyDef Property = Choices[static_cast<size_t>(Picked)].second;
				Property.Name = Name;
				Property.AuthoredName = Name;
				AddProperty(Class.Properties, Scenario.GetProperties(Class.Super), Property);
			}

			void GenerateClasses()
			{
				// Master characters: a picker and a character text.
				const int32_t MasterClasses = Random.Between(1, 2);
				for (int32_t Index = 0; Index < MasterClasses; ++Index)
				{
					bCanonical = Index == 0 && Random.Chance(80);
					PlayKit::FClassDef Master;
					Master.Name = "BP_Master" + std::to_string(Index) + "_C";
					Master.Super = "Object";
					// A master of a demo without a picker names its character in a text alone.
					if (!bCanonical || Random.Chance(75))
					{
						AddRoleProperty(Master, DemoContract::CharacterPicker, {{50, Kind(EPropertyKind::Object, "ComboBoxString")}, {20, Kind(EPropertyKind::Object, "Object")}, {8, Kind(EPropertyKind::Weak, "ComboBoxString")}, {5, Kind(EPropertyKind::String)}}, 17);
					}
					AddRoleProperty(Master, DemoContract::CurrentCharacter, {{50, Kind(EPropertyKind::String)}, {25, Kind(EPropertyKind::Name)}, {8, Kind(EPropertyKind::Text)}, {4, Kind(EPropertyKind::Int)}}, 13);
					if (Random.Chance(30))
					{
						AddProperty(Master.Properties, {}, PlainField("Health"));
					}
					MasterClassNames.push_back(Master.Name);
					Scenario.Classes.push_back(Master);
				}

				// Catalogue entries: a slot and an option.
				const int32_t EntryClasses = Random.Between(1, 2);
				for (int32_t Index = 0; Index < EntryClasses; ++Index)
				{
					bCanonical = Index == 0 && Random.Chance(80);
					PlayKit::FClassDef Entry;
					Entry.Name = "BP_CatalogEntry" + std::to_string(Index) + "_C";
					Entry.Super = "Object";
					AddRoleProperty(Entry, DemoContract::EntrySlot, {{60, Kind(EPropertyKind::String)}, {25, Kind(EPropertyKind::Name)}, {5, Kind(EPropertyKind::Text)}, {3, Kind(EPropertyKind::Bool)}}, 7);
					AddRoleProperty(Entry, DemoContract::EntryOption, {{60, Kind(EPropertyKind::String)}, {25, Kind(EPropertyKind::Name)}, {5, Kind(EPropertyKind::Text)}, {3, Kind(EPropertyKind::Int)}}, 7);
					if (Random.Chance(50))
					{
						FPropertyDef Display = Kind(EPropertyKind::Text);
						Display.Name = "DisplayName";
						AddProperty(Entry.Properties, {}, Display);
					}
					EntryClassNames.push_back(Entry.Name);
					Scenario.Classes.push_back(Entry);
				}

				// Panels: a table per slot and the defaults table.
				const int32_t PanelClasses = Random.Between(1, 2);
				for (int32_t Index = 0; Index < PanelClasses; ++Index)
				{
					bCanonical = Index == 0 && Random.Chance(80);
					PlayKit::FClassDef Panel;
					Panel.Name = "BP_Panel" + std::to_string(Index) + "_C";
					Panel.Super = "Object";
					const std::vector<std::pair<uint32_t, FPropertyDef>> TableKinds = {{60, Kind(EPropertyKind::Object, "DataTable")}, {12, Kind(EPropertyKind::Object, "Object")},
						{8, Kind(EPropertyKind::Weak, "DataTable")}, {6, Kind(EPropertyKind::Soft, "DataTable")}, {4, Kind(EPropertyKind::Lazy, "DataTable")},
						{4, Kind(EPropertyKind::String)}, {3, Kind(EPropertyKind::Object, "CompositeDataTable")}};
					for (const std::string& Slot : TableSlots)
					{
						if (Random.Chance(bCanonical ? 85 : 55))
						{
							AddRoleProperty(Panel, Slot + DemoContract::SlotTableSuffix, TableKinds, 0);
						}
					}
					AddRoleProperty(Panel, DemoContract::DefaultsTable, TableKinds, 20);
					PanelClassNames.push_back(Panel.Name);
					Scenario.Classes.push_back(Panel);
				}

				// The catalogue screens' classes.
				const int32_t ScreenClasses = Random.Between(1, 3);
				for (int32_t Index = 0; Index < ScreenClasses; ++Index)
				{
					bCanonical = Index == 0 && Random.Chance(70);
					PlayKit::FClassDef Screen;
					Screen.Name = "WBP_Catalogue" + std::to_string(Index) + "_C";
					Screen.Super = Index > 0 && Random.Chance(30) ? ScreenClassNames.back() : "UserWidget";
					std::vector<std::pair<uint32_t, FPropertyDef>> MasterKinds = {{50, Kind(EPropertyKind::Object, "Object")}, {10, Kind(EPropertyKind::Weak, "Object")},
						{5, Kind(EPropertyKind::Soft, "Object")}, {4, Kind(EPropertyKind::String)}, {3, Kind(EPropertyKind::Lazy, "Object")}};
					for (const std::string& Master : MasterClassNames)
					{
						MasterKinds.push_back({15, Kind(EPropertyKind::Object, Master)});
					}
					AddRoleProperty(Screen, DemoContract::MasterCharacter, MasterKinds, 8);
					// Each switch present as a bool (plain or a bitfield), as another kind (which the module does not see), or absent.
					const std::vector<std::pair<uint32_t, FPropertyDef>> SwitchKinds = {{40, Kind(EPropertyKind::Bool)}, {25, Bitfield()}, {6, Kind(EPropertyKind::Int)},
						{6, Kind(EPropertyKind::String)}};
					AddRoleProperty(Screen, DemoContract::UseAccessories, SwitchKinds, 35);
					// A screen of an older demo has IsSetDemo alone.
					if (!bCanonical || Random.Chance(70))
					{
						AddRoleProperty(Screen, DemoContract::UsesCombinedSources, SwitchKinds, 40);
					}
					AddRoleProperty(Screen, DemoContract::IsSetDemo, SwitchKinds, 35);
					std::vector<std::pair<uint32_t, FPropertyDef>> PanelKinds = {{40, Kind(EPropertyKind::Object, "Object")}, {8, Kind(EPropertyKind::Weak, "Object")},
						{4, Kind(EPropertyKind::Soft, "Object")}, {3, Kind(EPropertyKind::String)}};
					for (const std::string& Panel : PanelClassNames)
					{
						PanelKinds.push_back({25, Kind(EPropertyKind::Object, Panel)});
					}
					AddRoleProperty(Screen, DemoContract::AccessoriesPanel, PanelKinds, 10);
					AddRoleProperty(Screen, DemoContract::EquipmentPanel, PanelKinds, 8);
					AddRoleProperty(Screen, DemoContract::SelectedDollSlot, {{40, Kind(EPropertyKind::String)}, {30, Kind(EPropertyKind::Name)}, {8, Kind(EPropertyKind::Text)}, {4, Kind(EPropertyKind::Bool)}}, 18);
					for (const std::string& Slot : DollSlots)
					{
						if (Random.Chance(55))
						{
							AddRoleProperty(Screen, DemoContract::EquippedPrefix + Slot, {{60, Kind(EPropertyKind::String)}, {35, Kind(EPropertyKind::Name)}, {5, Kind(EPropertyKind::Text)}}, 0);
						}
					}
					if (Random.Chance(15))
					{
						// Names the module reads elsewhere, put where it must not look.
						AddRoleProperty(Screen, DemoContract::CharacterPicker, {{1, Kind(EPropertyKind::Object, "ComboBoxString")}}, 0);
						AddRoleProperty(Screen, DemoContract::CurrentCharacter, {{1, Kind(EPropertyKind::String)}}, 0);
					}
					ScreenClassNames.push_back(Screen.Name);
					Scenario.Classes.push_back(Screen);
				}

				bCanonical = false;
				PlayKit::FClassDef Prop;
				Prop.Name = "BP_Prop_C";
				Prop.Super = Random.Chance(50) ? "Object" : "StaticMesh";
				AddProperty(Prop.Properties, {}, MeshField("Mesh"));
				AddProperty(Prop.Properties, {}, PlainField("Label"));
				Scenario.Classes.push_back(Prop);
			}

			/** A property of a class or structure by name, ignoring letter case as the engine's names do. */
			static const FPropertyDef* FindProperty(const std::vector<const FPropertyDef*>& Properties, const std::string& Name)
			{
				for (const FPropertyDef* Property : Properties)
				{
					if (Fold(Property->Name) == Fold(Name))
					{
						return Property;
					}
				}
				return nullptr;
			}

			// ---------------------------------------------------------------------------------------------------------
			// Content

			static std::string AssetPath(const std::string& Folder, const std::string& Name)
			{
				return "/Game/" + Folder + "/" + Name + "." + Name;
			}

			void AddAsset(const std::string& Path, const std::string& Class)
			{
				FObjectDef Asset;
				Asset.Id = Path;
				Asset.Name = Path.substr(Path.rfind('.') + 1);
				Asset.Class = Class;
				Scenario.Assets.push_back(Asset);
			}

			void AddObject(const std::string& Id, const std::string& Class)
			{
				FObjectDef Object;
				Object.Id = Id;
				Object.Name = Id;
				Object.Class = Class;
				Scenario.Objects.push_back(Object);
			}

			void GenerateAssets()
			{
				for (int32_t Index = Random.Between(2, 6); Index > 0; --Index)
				{
					AddAsset(AssetPath("Demo/Materials", "MI_Mat" + std::to_string(Index)), Random.Chance(60) ? "MaterialInstanceConstant" : "Material");
				}
				const int32_t MeshCount = Random.Between(3, 9);
				for (int32_t Index = 0; Index < MeshCount; ++Index)
				{
					// Some meshes share a name with one in another folder.
					const std::string Name = Index > 0 && Random.Chance(20) ? "SK_Part" + std::to_string(Random.Below(static_cast<uint32_t>(Index))) : "SK_Part" + std::to_string(Index);
					const std::string Path = AssetPath(Random.Chance(50) ? "Demo/Meshes" : "Demo/Meshes/Set" + std::to_string(Index), Name);
					if (Scenario.FindAsset(Path) == nullptr)
					{
						AddAsset(Path, "SkeletalMesh");
					}
				}
				// Meshes that only soft references name: on disk until a refresh loads them, and again after an unload.
				for (int32_t Index = Random.Between(1, 3); Index > 0; --Index)
				{
					AddAsset(AssetPath("Demo/Meshes/Soft", "SK_Soft" + std::to_string(Index)), "SkeletalMesh");
					SoftOnlyMeshes.push_back(Scenario.Assets.back().Id);
				}
				AddAsset(AssetPath("Demo/Textures", "T_Icon"), "Texture2D");
				AddAsset(AssetPath("Demo/Props", "SM_Crate"), "StaticMesh");
				for (int32_t Variant = DemoContract::FirstShirtVariant; Variant <= DemoContract::LastShirtVariant; ++Variant)
				{
					const std::string Name = DemoContract::ShirtMaterialPrefix + std::to_string(Variant);
					const int32_t Choice = Random.PickWeighted({65, 12, 6, 17});
					if (Choice < 3)
					{
						const std::vector<std::string> ShirtClasses = {"MaterialInstanceConstant", "Material", "Texture2D"};
						AddAsset(std::string(DemoContract::ShirtMaterialsFolder) + "/" + Name + "." + Name, ShirtClasses[static_cast<size_t>(Choice)]);
					}
				}
				for (int32_t Index = Random.Between(3, 7); Index > 0; --Index)
				{
					AddAsset(AssetPath("Demo/Data", "DT_Table" + std::to_string(Index)), Random.Chance(85) ? "DataTable" : "CompositeDataTable");
				}
				const int32_t CharacterTable = Random.PickWeighted({78, 8, 6, 8});
				if (CharacterTable < 3)
				{
					const std::vector<std::string> TableClasses = {"DataTable", "CompositeDataTable", "Texture2D"};
					AddAsset(DemoContract::CharacterTablePath, TableClasses[static_cast<size_t>(CharacterTable)]);
				}
			}

			void GenerateObjects()
			{
				for (int32_t Index = Random.Between(1, 2) - 1; Index >= 0; --Index)
				{
					AddObject("picker" + std::to_string(Index), "ComboBoxString");
					FObjectDef& Picker = Scenario.Objects.back();
					std::set<std::string> Seen;
					// Mostly the mannequins, as the demo offers them, and other names now and then.
					if (Random.Chance(60))
					{
						Picker.Options = {DemoContract::MannequinNames[0], DemoContract::MannequinNames[1]};
						Seen = {Fold(DemoContract::MannequinNames[0]), Fold(DemoContract::MannequinNames[1])};
					}
					for (int32_t Option = Random.Between(0, 3); Option > 0; --Option)
					{
						const std::string Name = Random.Pick(CharacterTexts);
						if (!Name.empty() && Seen.insert(Fold(Name)).second)
						{
							Picker.Options.push_back(Name);
						}
					}
				}
				for (int32_t Index = Random.Between(0, 2); Index > 0; --Index)
				{
					AddObject("meshObject" + std::to_string(Index), "SkeletalMesh");
				}
				// At least one master and one panel of each class, so that every screen class can hold one.
				for (size_t Index = 0; Index < MasterClassNames.size() + Random.Below(2); ++Index)
				{
					AddObject("master" + std::to_string(Index), MasterClassNames[Index % MasterClassNames.size()]);
				}
				for (size_t Index = 0; Index < PanelClassNames.size() + Random.Below(2); ++Index)
				{
					AddObject("panel" + std::to_string(Index), PanelClassNames[Index % PanelClassNames.size()]);
				}
				for (int32_t Index = 0, Count = Random.Between(3, 10); Index < Count; ++Index)
				{
					AddObject("entry" + std::to_string(Index), Random.Pick(EntryClassNames));
					EntryIds.push_back(Scenario.Objects.back().Id);
				}
				AddObject("prop", "BP_Prop_C");
				if (Random.Chance(50))
				{
					AddObject("looseImage", "Image");
				}
			}

			/** Widgets of the screens' trees. */
			FWidgetDef Widget(const std::string& Name, const std::string& Class)
			{
				FWidgetDef Result;
				Result.Name = Name;
				Result.Class = Class;
				if (Random.Chance(8))
				{
					Result.Visibility = Random.Pick(Visibilities);
				}
				return Result;
			}

			/** The placeholder for the inspector, placed as demos place it, or not quite. */
			std::vector<FWidgetDef> MakeHostRegion(bool bQualifying)
			{
				const int32_t Choice = bQualifying ? Random.PickWeighted({60, 20, 20}) : Random.PickWeighted({35, 12, 10, 8, 6, 6, 8, 8, 7, 6});
				const std::vector<std::string> WrongHostClasses = {"TextBlock", "Border", "Image", "VerticalBox"};
				FWidgetDef Host = Widget(DemoContract::InspectorHost, Choice == 7 ? Random.Pick(WrongHostClasses) : "NativeWidgetHost");
				if (Choice == 7 && Host.Class == "Border" && Random.Chance(50))
				{
					Host.Children.push_back(Widget("BorderContent", "TextBlock"));
				}
				const FWidgetDef Placeholder = Widget("Placeholder", "TextBlock");
				switch (Choice)
				{
				case 0:
				case 1:
				{
					FWidgetDef Switcher = Widget(DemoContract::InspectorSwitcher, "WidgetSwitcher");
					Switcher.Children = Choice == 0 ? std::vector<FWidgetDef>{Placeholder, Host} : std::vector<FWidgetDef>{Host, Placeholder};
					Switcher.Active = Random.Between(0, 1);
					return {Switcher};
				}
				case 2:
					return {Host};
				case 3:
				{
					FWidgetDef Column = Widget("Column", "VerticalBox");
					Column.Children = {Placeholder, Host};
					return {Column};
				}
				case 4:
				{
					FWidgetDef Other = Widget("OtherSwitcher", "WidgetSwitcher");
					Other.Children = {Placeholder, Host};
					return {Other};
				}
				case 5:
				{
					FWidgetDef NotASwitcher = Widget(DemoContract::InspectorSwitcher, "VerticalBox");
					NotASwitcher.Children = {Host};
					return {NotASwitcher};
				}
				case 6:
				{
					FWidgetDef Frame = Widget("Frame", "Border");
					Frame.Children = {Host};
					return {Frame};
				}
				case 7:
				{
					FWidgetDef Switcher = Widget(DemoContract::InspectorSwitcher, "WidgetSwitcher");
					Switcher.Children = {Placeholder, Host};
					return {Switcher};
				}
				case 9:
				{
					// The host wrapped inside the switcher: the switcher is not its direct parent.
					FWidgetDef Wrapper = Widget("Wrapper", "VerticalBox");
					Wrapper.Children = {Host};
					FWidgetDef Switcher = Widget(DemoContract::InspectorSwitcher, "WidgetSwitcher");
					Switcher.Children = {Placeholder, Wrapper};
					return {Switcher};
				}
				default:
					return {};
				}
			}

			void GenerateScreens()
			{
				const int32_t ScreenCount = Random.Between(2, 5);
				for (int32_t Index = 0; Index < ScreenCount; ++Index)
				{
					// The first screen is the demo's catalogue screen, as a demo makes it, most of the time.
					const bool bQualifying = Index == 0 && Random.Chance(90);
					FScreenDef Screen;
					Screen.Id = "screen" + std::to_string(Index);
					Screen.Class = Random.Chance(90) || bQualifying ? (bQualifying ? ScreenClassNames.front() : Random.Pick(ScreenClassNames)) : "UserWidget";
					if (Index > 0 && Random.Chance(20))
					{
						Screen.Parent = Scenario.Screens[Random.Below(static_cast<uint32_t>(Index))].Id;
					}

					std::vector<FWidgetDef> Tree = MakeHostRegion(bQualifying);
					const int32_t ListChoice = bQualifying ? Random.PickWeighted({65, 35}) : Random.PickWeighted({50, 30, 5, 5, 10});
					if (ListChoice < 4)
					{
						const std::vector<std::string> ListClasses = {"TileView", "ListView", "VerticalBox", "TextBlock"};
						FWidgetDef List = Widget(DemoContract::CatalogList, ListClasses[static_cast<size_t>(ListChoice)]);
						if (ListChoice < 2 && bCoherent)
						{
							for (const std::string& Entry : EntryIds)
							{
								if (Random.Chance(90))
								{
									List.Items.push_back(Entry);
								}
							}
						}
						else if (ListChoice < 2)
						{
							std::set<std::string> Seen;
							for (int32_t Item = Random.Between(0, 6); Item > 0; --Item)
							{
								const std::string Id = Random.Chance(90) ? Random.Pick(EntryIds) : Random.Pick(Scenario.Objects).Id;
								if (Seen.insert(Id).second)
								{
									List.Items.push_back(Id);
								}
							}
						}
						Tree.insert(Tree.begin() + Random.Below(static_cast<uint32_t>(Tree.size() + 1)), List);
					}
					if (Random.Chance(70))
					{
						const std::vector<std::string> BadgeClasses = {"Image", "TextBlock", "Border"};
						FWidgetDef Badge = Widget(DemoContract::BraceletsBadge, Random.Pick(BadgeClasses));
						Badge.Visibility = Random.Pick(Visibilities);
						Tree.insert(Tree.begin() + Random.Below(static_cast<uint32_t>(Tree.size() + 1)), Badge);
					}
					if (Random.Chance(20))
					{
						FWidgetDef Picker = Widget(DemoContract::CharacterPicker, "ComboBoxString");
						Picker.Options = {DemoContract::MannequinNames[0], DemoContract::MannequinNames[1]};
						Picker.Selected = Random.Chance(50) ? DemoContract::MannequinNames[1] : "";
						Tree.push_back(Picker);
					}
					if (Random.Chance(30))
					{
						Tree.push_back(Widget("Title", "TextBlock"));
					}
					Screen.Tree = Tree;

					std::map<std::string, FValue>& ScreenForced = Forced[Screen.Id];
					if (Random.Chance(90))
					{
						ForceReference(ScreenForced, Screen.Class, DemoContract::MasterCharacter, MasterIds);
					}
					for (const std::string& Panel : {std::string(DemoContract::EquipmentPanel), std::string(DemoContract::AccessoriesPanel)})
					{
						if (Random.Chance(bCoherent ? 95 : 85))
						{
							// A coherent demo mostly has an accessories panel of its own, so that the switches that choose it show.
							const bool bOwnPanel = Panel == DemoContract::AccessoriesPanel && PanelIds.size() > 1 && Random.Chance(70);
							ForceReference(ScreenForced, Screen.Class, Panel, bCoherent ? std::vector<std::string>{PanelIds[bOwnPanel ? 1 : 0]} : PanelIds);
						}
					}
					// Mostly no doll slot selected, so that the catalogue selection counts; now and then one that is.
					if (Random.Chance(Index == 0 ? 85 : 60))
					{
						ForceText(ScreenForced, Screen.Class, DemoContract::SelectedDollSlot, "");
					}
					// Items whose row name has a bar of its own give equipped values with two bars.
					std::vector<std::pair<std::string, std::string>> BarredItems;
					std::copy_if(PlannedItems.begin(), PlannedItems.end(), std::back_inserter(BarredItems), [](const std::pair<std::string, std::string>& Item)
						{
							return Item.second.find('|') != std::string::npos;
						});
					for (const std::string& DollSlot : DollSlots)
					{
						if (!PlannedItems.empty() && Random.Chance(60))
						{
							const std::pair<std::string, std::string>& Item = !BarredItems.empty() && Random.Chance(30) ? Random.Pick(BarredItems) : Random.Pick(PlannedItems);
							ForceText(ScreenForced, Screen.Class, DemoContract::EquippedPrefix + DollSlot, Item.first + "|" + Item.second);
						}
					}
					Screen.Values = ValuesOf(Scenario.GetProperties(Screen.Class), 0, 80, &ScreenForced);
					std::vector<std::pair<std::string, std::string>> Widgets;
					CollectWidgets(Screen.Tree, Widgets);
					const FWidgetDef* Host = FindWidget(Screen.Tree, DemoContract::InspectorHost);
					const FWidgetDef* List = FindWidget(Screen.Tree, DemoContract::CatalogList);
					const bool bPanelPlace = Host != nullptr && Host->Class == "NativeWidgetHost" && List != nullptr && Scenario.IsChildOf(List->Class, "ListView");
					ScreenWidgets.push_back({Screen.Id, Screen.Class, Widgets, bPanelPlace});
					Scenario.Screens.push_back(Screen);
				}
			}

			static void CollectWidgets(const std::vector<FWidgetDef>& Widgets, std::vector<std::pair<std::string, std::string>>& OutWidgets)
			{
				for (const FWidgetDef& Widget : Widgets)
				{
					OutWidgets.push_back({Widget.Name, Widget.Class});
					CollectWidgets(Widget.Children, OutWidgets);
				}
			}

			/** Material slots, combo box options and values of every asset and object. */
			void FillObjects()
			{
				for (std::vector<FObjectDef>* List : {&Scenario.Assets, &Scenario.Objects})
				{
					for (FObjectDef& Object : *List)
					{
						if (Scenario.IsChildOf(Object.Class, "SkeletalMesh"))
						{
							for (int32_t Count = Random.Between(0, 3); Count > 0; --Count)
							{
								Object.Materials.push_back(*ReferenceTo("MaterialInterface", true));
							}
						}
						if (Scenario.IsChildOf(Object.Class, "ComboBoxString") && !Object.Options.empty() && Random.Chance(80))
						{
							Object.Selected = Random.Pick(Object.Options);
						}
						const std::map<std::string, std::map<std::string, FValue>>::const_iterator Found = Forced.find(Object.Id);
						Object.Values = ValuesOf(Scenario.GetProperties(Object.Class), 0, 80, Found != Forced.end() ? &Found->second : nullptr);
					}
				}
			}

			// ---------------------------------------------------------------------------------------------------------
			// Values

			/** A text for a property, chosen by what the module reads it as. */
			std::string TextFor(const std::string& PropertyName)
			{
				if (Random.Chance(2))
				{
					// Longer than any engine name can be, now and then: the module builds names from these texts.
					return std::string(static_cast<size_t>(Random.Between(200, 1100)), 'G');
				}
				if (PropertyName == DemoContract::EntrySlot)
				{
					return !PlannedItems.empty() && Random.Chance(50) ? Random.Pick(PlannedItems).first : Random.Pick(SlotTexts);
				}
				if (PropertyName == DemoContract::EntryOption)
				{
					return !PlannedItems.empty() && Random.Chance(50) ? Random.Pick(PlannedItems).second : Random.Pick(OptionTexts);
				}
				if (PropertyName == DemoContract::CurrentCharacter)
				{
					return Random.Pick(CharacterTexts);
				}
				if (PropertyName == DemoContract::SelectedDollSlot)
				{
					return Random.Pick(DollSlotTexts);
				}
				if (PropertyName.rfind(DemoContract::EquippedPrefix, 0) == 0)
				{
					if (!PlannedItems.empty() && Random.Chance(40))
					{
						const std::pair<std::string, std::string>& Item = Random.Pick(PlannedItems);
						return Item.first + "|" + Item.second;
					}
					return Random.Chance(50) ? Random.Pick(SlotTexts) + "|" + Random.Pick(OptionTexts) : Random.Pick(OddEquippedValues);
				}
				return Random.Pick(MiscTexts);
			}

			/** A reference to an object or asset of the class, or null; none when a reference is needed and nothing fits. */
			std::optional<FValue> ReferenceTo(const std::string& Class, bool bAllowNull)
			{
				std::vector<std::pair<std::string, ERefTarget>> Candidates;
				for (const FObjectDef& Object : Scenario.Objects)
				{
					if (Scenario.IsChildOf(Object.Class, Class))
					{
						Candidates.push_back({Object.Id, ERefTarget::Object});
					}
				}
				for (const FObjectDef& Asset : Scenario.Assets)
				{
					const bool bSoftOnly = std::find(SoftOnlyMeshes.begin(), SoftOnlyMeshes.end(), Asset.Id) != SoftOnlyMeshes.end();
					if (Scenario.IsChildOf(Asset.Class, Class) && !bSoftOnly)
					{
						Candidates.push_back({Asset.Id, ERefTarget::Asset});
					}
				}
				if (Candidates.empty() || (bAllowNull && Random.Chance(8)))
				{
					return bAllowNull ? std::optional<FValue>(Null()) : std::nullopt;
				}
				const std::pair<std::string, ERefTarget>& Picked = Random.Pick(Candidates);
				return FValue{FRefValue{Picked.first, Picked.second}, 0};
			}

			/** A soft reference: an asset's path, a path no asset has, or null. */
			FValue SoftReference(const std::string& Class)
			{
				const int32_t Choice = Random.PickWeighted({75, 15, 10});
				if (Choice == 0 && Scenario.IsChildOf(Class, "SkeletalMesh") && !SoftOnlyMeshes.empty() && Random.Chance(50))
				{
					return FValue{FRefValue{Random.Pick(SoftOnlyMeshes), ERefTarget::Asset}, 0};
				}
				if (Choice == 0)
				{
					std::vector<std::string> Candidates;
					for (const FObjectDef& Asset : Scenario.Assets)
					{
						if (Scenario.IsChildOf(Asset.Class, Class) || Random.Chance(5))
						{
							Candidates.push_back(Asset.Id);
						}
					}
					if (!Candidates.empty())
					{
						return FValue{FRefValue{Random.Pick(Candidates), ERefTarget::Asset}, 0};
					}
				}
				if (Choice == 1)
				{
					return FValue{FRefValue{AssetPath("Demo/Missing", "SK_Gone" + std::to_string(Random.Below(3))), ERefTarget::MissingAsset}, 0};
				}
				return Null();
			}

			/** One element's value for a property; none when the property takes none. */
			std::optional<FValue> ElementValue(const FPropertyDef& Property, int32_t Depth)
			{
				switch (Property.Kind)
				{
				case EPropertyKind::Object:
				case EPropertyKind::Lazy:
				case EPropertyKind::Weak:
					return ReferenceTo(Property.Class, true);
				case EPropertyKind::Soft:
					return SoftReference(Property.Class);
				case EPropertyKind::Class:
				case EPropertyKind::SoftClass:
					return Null();
				case EPropertyKind::String:
				case EPropertyKind::Text:
					return Text(TextFor(Property.Name));
				case EPropertyKind::Name:
					// A name value holds no more than the engine's names do.
					return Text(TextFor(Property.Name).substr(0, MaxNameLength));
				case EPropertyKind::Bool:
					return FValue{Random.Chance(50), 0};
				case EPropertyKind::Int:
				{
					const std::vector<int32_t> Numbers = {0, 1, 2, -1, 2147483647, -2147483647 - 1, 42};
					return FValue{Random.Pick(Numbers), 0};
				}
				case EPropertyKind::Float:
				{
					const std::vector<double> Numbers = {0.0, 0.5, -1.25, 3e10, 1.0, 0.1};
					return FValue{Random.Pick(Numbers), 0};
				}
				case EPropertyKind::Struct:
					return FValue{Depth < 4 ? StructValue(Property.Struct, Depth + 1) : FStructValue(), 0};
				case EPropertyKind::Array:
				case EPropertyKind::Set:
				{
					FListValue List;
					std::set<std::string> Seen;
					for (int32_t Count = Random.Between(0, 3); Count > 0; --Count)
					{
						const std::optional<FValue> Item = ReferenceTo(Property.Class, false);
						if (Item.has_value() && (Property.Kind == EPropertyKind::Array || Seen.insert(std::get<FRefValue>(Item->Data).Target).second))
						{
							List.Items.push_back(*Item);
						}
					}
					return FValue{List, 0};
				}
				case EPropertyKind::Map:
				case EPropertyKind::Interface:
					break;
				}
				return std::nullopt;
			}

			/** A property's value: a list for a fixed-size array; none when the property takes none. */
			std::optional<FValue> Value(const FPropertyDef& Property, int32_t Depth)
			{
				if (Property.Dim > 1)
				{
					FListValue List;
					for (int32_t Count = Random.Between(0, Property.Dim); Count > 0; --Count)
					{
						const std::optional<FValue> Item = ElementValue(Property, Depth);
						if (!Item.has_value())
						{
							return std::nullopt;
						}
						List.Items.push_back(*Item);
					}
					return FValue{List, 0};
				}
				return ElementValue(Property, Depth);
			}

			/** Values for some of the properties of a class or structure; a forced value is always given. */
			std::vector<FFieldValue> ValuesOf(const std::vector<const FPropertyDef*>& Properties, int32_t Depth, uint32_t Percent, const std::map<std::string, FValue>* ForcedValues = nullptr)
			{
				std::vector<FFieldValue> Values;
				for (const FPropertyDef* Property : Properties)
				{
					if (ForcedValues != nullptr)
					{
						const std::map<std::string, FValue>::const_iterator Found = ForcedValues->find(Property->Name);
						if (Found != ForcedValues->end())
						{
							Values.push_back(FFieldValue{Property->Name, Found->second});
							continue;
						}
					}
					if (!Random.Chance(Percent))
					{
						continue;
					}
					const std::optional<FValue> Made = Value(*Property, Depth);
					if (Made.has_value())
					{
						Values.push_back(FFieldValue{Property->Name, *Made});
					}
				}
				return Values;
			}

			FStructValue StructValue(const std::string& Struct, int32_t Depth)
			{
				return FStructValue{ValuesOf(Scenario.GetFields(Struct), Depth, bCoherent ? 90 : 75)};
			}

			/**
			 * Whether a row's values hold a skeletal mesh where the module gathers one, by the model's rule of what counts
			 * in a row (DecideMeshField), at element 0, directly or in nested structures.
			 */
			bool HoldsGatheredMesh(const std::vector<const FPropertyDef*>& Properties, const std::vector<FFieldValue>& Values) const
			{
				for (const FFieldValue& Field : Values)
				{
					const FPropertyDef* Property = FindProperty(Properties, Field.Name);
					const FValue* Element = &Field.Value;
					if (Property == nullptr)
					{
						continue;
					}
					if (Property->Dim > 1)
					{
						const FListValue* List = std::get_if<FListValue>(&Field.Value.Data);
						if (List == nullptr || List->Items.empty())
						{
							continue;
						}
						Element = &List->Items.front();
					}
					if (const FStructValue* Struct = std::get_if<FStructValue>(&Element->Data))
					{
						if (HoldsGatheredMesh(Scenario.GetFields(Property->Struct), Struct->Fields))
						{
							return true;
						}
						continue;
					}
					const FRefValue* Ref = std::get_if<FRefValue>(&Element->Data);
					const bool bGathered = PlayKit::DecideMeshField(Property->Kind, Scenario.IsChildOf(Property->Class, "SkeletalMesh")).Value;
					if (Ref == nullptr || !bGathered)
					{
						continue;
					}
					const FObjectDef* Target = Ref->TargetKind == ERefTarget::Object ? Scenario.FindObject(Ref->Target) : Scenario.FindAsset(Ref->Target);
					if (Target != nullptr && Scenario.IsChildOf(Target->Class, "SkeletalMesh"))
					{
						return true;
					}
				}
				return false;
			}

			// ---------------------------------------------------------------------------------------------------------
			// Tables and the plan that makes the content hang together

			/** The row structure and rows of every table. */
			void GenerateTables()
			{
				for (FObjectDef& Table : Scenario.Assets)
				{
					if (!Scenario.IsChildOf(Table.Class, "DataTable") || Random.Chance(5))
					{
						continue;
					}
					std::vector<std::string> Names;
					if (Table.Id == DemoContract::CharacterTablePath)
					{
						Table.RowStruct = Random.Chance(92) ? "CharacterRow" : Random.Pick(RowStructNames);
						for (const std::string& Name : CharacterRowNames)
						{
							if (Random.Chance(50))
							{
								Names.push_back(Name);
							}
						}
					}
					else
					{
						Table.RowStruct = Random.Pick(RowStructNames);
						if (Table.RowStruct == "DefaultsRow" && Random.Chance(90))
						{
							Names.push_back(DemoContract::DefaultEquipmentOption);
						}
						for (int32_t Count = Random.Between(1, 5); Count > 0; --Count)
						{
							Names.push_back(Random.Pick(RowNames));
						}
					}
					std::set<std::string> Seen;
					for (const std::string& Name : Names)
					{
						if (Seen.insert(Fold(Name)).second)
						{
							PlayKit::FRowDef Row;
							Row.Name = Name;
							Row.Fields = StructValue(Table.RowStruct, 0).Fields;
							TableRows[Table.Id].push_back(Name);
							if (HoldsGatheredMesh(Scenario.GetFields(Table.RowStruct), Row.Fields))
							{
								TableMeshRows[Table.Id].push_back(Name);
							}
							Table.Rows.push_back(Row);
						}
					}
				}
			}

			/** Gives a text property of the class this text, when it has a single text property of that name. */
			void ForceText(std::map<std::string, FValue>& ForcedValues, const std::string& Class, const std::string& Name, const std::string& Value) const
			{
				const FPropertyDef* Property = FindProperty(Scenario.GetProperties(Class), Name);
				if (Property != nullptr && Property->Dim == 1 && PlayKit::IsTextKind(Property->Kind))
				{
					ForcedValues[Property->Name] = Text(Value);
				}
			}

			/** Gives a reference property of the class one of the ids that fits it; that id, or none when none fits. */
			std::optional<std::string> ForceReference(std::map<std::string, FValue>& ForcedValues, const std::string& Class, const std::string& Name, const std::vector<std::string>& Ids)
			{
				const FPropertyDef* Property = FindProperty(Scenario.GetProperties(Class), Name);
				if (Property == nullptr || Property->Dim != 1)
				{
					return std::nullopt;
				}
				std::vector<FRefValue> Fitting;
				for (const std::string& Id : Ids)
				{
					const FObjectDef* Object = Scenario.FindObject(Id);
					const FObjectDef* Asset = Scenario.FindAsset(Id);
					const FObjectDef* Target = Object != nullptr ? Object : Asset;
					const bool bHard = Property->Kind == EPropertyKind::Object || Property->Kind == EPropertyKind::Weak || Property->Kind == EPropertyKind::Lazy;
					if ((bHard && Target != nullptr && Scenario.IsChildOf(Target->Class, Property->Class)) || (Property->Kind == EPropertyKind::Soft && Asset != nullptr))
					{
						Fitting.push_back(FRefValue{Id, Object != nullptr ? ERefTarget::Object : ERefTarget::Asset});
					}
				}
				if (Fitting.empty())
				{
					return std::nullopt;
				}
				const FRefValue& Picked = Random.Pick(Fitting);
				ForcedValues[Property->Name] = FValue{Picked, 0};
				return Picked.Target;
			}

			/** A text in another letter case now and then: the module compares slots and options ignoring case. */
			std::string VaryCase(const std::string& Text)
			{
				if (!Random.Chance(15))
				{
					return Text;
				}
				std::string Result = Text;
				for (char& Character : Result)
				{
					if (Character >= 'a' && Character <= 'z')
					{
						Character = static_cast<char>(Character - 'a' + 'A');
					}
				}
				return Result;
			}

			/**
			 * Chooses values that make the content hang together as a demo's does, most of the time: panels hold tables,
			 * catalogue entries name items of those tables, masters hold pickers. The rest stays random.
			 */
			void PlanObjects()
			{
				std::vector<std::string> Tables;
				std::vector<std::string> DefaultsTables;
				for (const FObjectDef& Asset : Scenario.Assets)
				{
					if (Scenario.IsChildOf(Asset.Class, "DataTable") && Asset.Id != DemoContract::CharacterTablePath)
					{
						Tables.push_back(Asset.Id);
						if (Asset.RowStruct == "DefaultsRow")
						{
							DefaultsTables.push_back(Asset.Id);
						}
					}
				}
				std::vector<std::string> Pickers;
				std::vector<std::string> AllIds;
				for (const FObjectDef& Object : Scenario.Objects)
				{
					AllIds.push_back(Object.Id);
					if (Object.Class == "ComboBoxString")
					{
						Pickers.push_back(Object.Id);
					}
				}

				const std::string Suffix = DemoContract::SlotTableSuffix;
				std::vector<std::pair<std::string, std::string>> Items;
				std::vector<std::pair<std::string, std::string>> MeshItems;
				for (const FObjectDef& Object : Scenario.Objects)
				{
					std::map<std::string, FValue>& ObjectForced = Forced[Object.Id];
					if (std::find(PanelClassNames.begin(), PanelClassNames.end(), Object.Class) != PanelClassNames.end())
					{
						// A coherent demo's items are in its first two panels: the equipment panel and the accessories panel.
						const bool bPlanned = !bCoherent || PanelIds.size() < 2;
						PanelIds.push_back(Object.Id);
						for (const FPropertyDef* Property : Scenario.GetProperties(Object.Class))
						{
							const bool bDefaults = Property->Name == DemoContract::DefaultsTable;
							const bool bSlotTable = Property->Name.size() > Suffix.size() && Property->Name.compare(Property->Name.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
							if (!(bDefaults || bSlotTable) || !Random.Chance(90))
							{
								continue;
							}
							const std::vector<std::string>& Candidates = bDefaults && !DefaultsTables.empty() && Random.Chance(85) ? DefaultsTables : Tables;
							const std::optional<std::string> Table = Candidates.empty() ? std::nullopt : ForceReference(ObjectForced, Object.Class, Property->Name, {Random.Pick(Candidates)});
							if (!Table.has_value() || bDefaults || !bPlanned)
							{
								continue;
							}
							const std::string Slot = Property->Name.substr(0, Property->Name.size() - Suffix.size());
							for (const std::string& Row : TableRows[*Table])
							{
								Items.push_back({Slot, Row});
							}
							for (const std::string& Row : TableMeshRows[*Table])
							{
								MeshItems.push_back({Slot, Row});
							}
						}
					}
					if (std::find(MasterClassNames.begin(), MasterClassNames.end(), Object.Class) != MasterClassNames.end())
					{
						MasterIds.push_back(Object.Id);
						ForceReference(ObjectForced, Object.Class, DemoContract::CharacterPicker, Random.Chance(85) || Pickers.empty() ? Pickers : AllIds);
						if (Random.Chance(60))
						{
							ForceText(ObjectForced, Object.Class, DemoContract::CurrentCharacter, Random.Pick(CharacterTexts));
						}
					}
				}

				// Defaults for every slot, the accessory ones above all; shirt variants in range and out of it.
				std::vector<std::string> DefaultSlots(std::begin(DemoContract::AccessorySlots), std::end(DemoContract::AccessorySlots));
				DefaultSlots.insert(DefaultSlots.end(), {"Chest", "Legs", DemoContract::UnderlayerSlot});
				const std::vector<std::string> InRange = {"1", "2", "3", "4", "02", " 3", "4b", "+1"};
				const std::vector<std::string> OutOfRange = {"0", "5", "-1", "", "x2", DemoContract::DefaultEquipmentOption};
				for (const std::string& Id : EntryIds)
				{
					std::map<std::string, FValue>& EntryForced = Forced[Id];
					const std::string& Class = Scenario.FindObject(Id)->Class;
					const int32_t Choice = Random.PickWeighted({58, 14, 20, 8});
					if (Choice == 0 && !Items.empty())
					{
						const std::pair<std::string, std::string>& Item = !MeshItems.empty() && Random.Chance(85) ? Random.Pick(MeshItems) : Random.Pick(Items);
						ForceText(EntryForced, Class, DemoContract::EntrySlot, VaryCase(Item.first));
						ForceText(EntryForced, Class, DemoContract::EntryOption, VaryCase(Item.second));
					}
					else if (Choice == 1)
					{
						// The cloaks' defaults stand in a column of another name.
						ForceText(EntryForced, Class, DemoContract::EntrySlot, VaryCase(Random.Chance(35) ? Cloaks : Random.Pick(DefaultSlots)));
						ForceText(EntryForced, Class, DemoContract::EntryOption, VaryCase(DemoContract::DefaultEquipmentOption));
					}
					else if (Choice == 2)
					{
						ForceText(EntryForced, Class, DemoContract::EntrySlot, VaryCase(DemoContract::UnderlayerSlot));
						ForceText(EntryForced, Class, DemoContract::EntryOption, Random.Chance(75) ? Random.Pick(InRange) : Random.Pick(OutOfRange));
					}
				}
				PlannedItems = Items;
			}

			// ---------------------------------------------------------------------------------------------------------
			// Steps

			/** Screens and objects whose properties a step may set, with their classes. */
			std::vector<std::pair<std::string, std::string>> Settable() const
			{
				std::vector<std::pair<std::string, std::string>> Result;
				for (const FObjectDef& Object : Scenario.Objects)
				{
					if (!Scenario.GetProperties(Object.Class).empty())
					{
						Result.push_back({Object.Id, Object.Class});
					}
				}
				for (const FScreenDef& Screen : Scenario.Screens)
				{
					if (!Scenario.GetProperties(Screen.Class).empty())
					{
						Result.push_back({Screen.Id, Screen.Class});
					}
				}
				return Result;
			}

			FStep SetStep(const FScreenWidgets& Screen)
			{
				std::vector<std::pair<std::string, std::string>> Targets = Settable();
				if (Random.Chance(50) && !Scenario.GetProperties(Screen.Class).empty())
				{
					Targets = {{Screen.Id, Screen.Class}};
				}
				if (Targets.empty())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				const std::pair<std::string, std::string>& Target = Random.Pick(Targets);
				std::vector<const FPropertyDef*> Properties;
				for (const FPropertyDef* Property : Scenario.GetProperties(Target.second))
				{
					if (Property->Kind != EPropertyKind::Map && Property->Kind != EPropertyKind::Interface)
					{
						Properties.push_back(Property);
					}
				}
				if (Properties.empty())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				const FPropertyDef* Property = Random.Pick(Properties);
				const std::optional<FValue> Made = Value(*Property, 0);
				if (!Made.has_value())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				PlayKit::FSetStep Set;
				Set.Object = Target.first;
				Set.bScreen = Scenario.FindScreen(Target.first) != nullptr;
				Set.Property = Property->Name;
				Set.Value = *Made;
				return MakeStep(Set);
			}

			static const FWidgetDef* FindWidget(const std::vector<FWidgetDef>& Widgets, const std::string& Name)
			{
				for (const FWidgetDef& Widget : Widgets)
				{
					if (Widget.Name == Name)
					{
						return &Widget;
					}
					if (const FWidgetDef* Found = FindWidget(Widget.Children, Name))
					{
						return Found;
					}
				}
				return nullptr;
			}

			/** A selection in a screen's catalogue list: of the preferred screen, else of one that has an instance, when they have a list. */
			FStep SelectStep(const FScreenWidgets& Preferred, const std::set<std::string>& Shown)
			{
				std::vector<const FScreenDef*> WithList;
				std::vector<const FScreenDef*> ShownWithList;
				const FScreenDef* PreferredDef = nullptr;
				for (const FScreenDef& Screen : Scenario.Screens)
				{
					const FWidgetDef* List = FindWidget(Screen.Tree, DemoContract::CatalogList);
					if (List != nullptr && Scenario.IsChildOf(List->Class, "ListView"))
					{
						WithList.push_back(&Screen);
						PreferredDef = Screen.Id == Preferred.Id ? &Screen : PreferredDef;
						if (Shown.contains(Screen.Id))
						{
							ShownWithList.push_back(&Screen);
						}
					}
				}
				if (WithList.empty())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				const FScreenDef* Screen = PreferredDef != nullptr ? PreferredDef : !ShownWithList.empty() ? Random.Pick(ShownWithList)
																										   : Random.Pick(WithList);
				const std::vector<std::string>& ListItems = FindWidget(Screen->Tree, DemoContract::CatalogList)->Items;
				PlayKit::FSelectStep Select;
				Select.Screen = Screen->Id;
				for (int32_t Count = Random.PickWeighted({8, 72, 15, 5}); Count > 0; --Count)
				{
					Select.Items.push_back(!ListItems.empty() && Random.Chance(88) ? Random.Pick(ListItems) : Random.Chance(70) ? Random.Pick(EntryIds)
																																: Random.Pick(Scenario.Objects).Id);
				}
				return MakeStep(Select);
			}

			/** A change of what decides the panel's rules: one of the screen's switches, its doll slot, or the character. */
			FStep RuleStep(const FScreenWidgets& Screen)
			{
				const std::vector<const FPropertyDef*> Properties = Scenario.GetProperties(Screen.Class);
				std::vector<const FPropertyDef*> Candidates;
				for (const char* const Name : {DemoContract::UseAccessories, DemoContract::UsesCombinedSources, DemoContract::IsSetDemo, DemoContract::SelectedDollSlot})
				{
					const FPropertyDef* Property = FindProperty(Properties, Name);
					if (Property != nullptr && Property->Dim == 1 && (Property->Kind == EPropertyKind::Bool || PlayKit::IsTextKind(Property->Kind)))
					{
						Candidates.push_back(Property);
					}
				}
				if (Candidates.empty() || Random.Chance(25))
				{
					return PickStep();
				}
				const FPropertyDef* Property = Random.Pick(Candidates);
				PlayKit::FSetStep Set;
				Set.Object = Screen.Id;
				Set.bScreen = true;
				Set.Property = Property->Name;
				Set.Value = Property->Kind == EPropertyKind::Bool ? FValue{Random.Chance(50), 0} : Text(Random.Chance(65) ? "" : Random.Pick(DollSlotTexts));
				return MakeStep(Set);
			}

			FStep WidgetStep(const FScreenWidgets& Screen, bool bVisibility)
			{
				if (Screen.Widgets.empty())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				// The widgets the module reads are picked more often than the others.
				std::string Name = Random.Pick(Screen.Widgets).first;
				if (Random.Chance(bVisibility ? 50 : 25))
				{
					const std::string Wanted = bVisibility ? DemoContract::BraceletsBadge : Random.Chance(50) ? DemoContract::InspectorHost
																											  : DemoContract::CatalogList;
					for (const std::pair<std::string, std::string>& Widget : Screen.Widgets)
					{
						Name = Widget.first == Wanted ? Widget.first : Name;
					}
				}
				if (bVisibility)
				{
					return MakeStep(PlayKit::FVisibilityStep{Screen.Id, Name, Random.Pick(Visibilities)});
				}
				return MakeStep(PlayKit::FDestroyStep{Screen.Id, Name});
			}

			FStep PickStep()
			{
				std::vector<const FObjectDef*> Pickers;
				for (const FObjectDef& Object : Scenario.Objects)
				{
					if (Object.Class == "ComboBoxString")
					{
						Pickers.push_back(&Object);
					}
				}
				if (Pickers.empty())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				const FObjectDef* Picker = Random.Pick(Pickers);
				const std::string Option = Picker->Options.empty() || Random.Chance(15) ? "" : Random.Pick(Picker->Options);
				return MakeStep(PlayKit::FPickStep{Picker->Id, Option});
			}

			/** A screen for a step that needs an instance: mostly one that has one. */
			const FScreenWidgets& ShownScreen(const std::set<std::string>& Shown)
			{
				if (!Shown.empty() && Random.Chance(85))
				{
					const std::vector<std::string> Ids(Shown.begin(), Shown.end());
					const std::string& Id = Random.Pick(Ids);
					for (const FScreenWidgets& Screen : ScreenWidgets)
					{
						if (Screen.Id == Id)
						{
							return Screen;
						}
					}
				}
				return Random.Pick(ScreenWidgets);
			}

			/** What a person does with the catalogue: show it, wait for the panel, pick entries, click and open tiles. */
			std::vector<FStep> MakeRoutine(const std::set<std::string>& Shown)
			{
				std::vector<FStep> Steps;
				const FScreenWidgets& Screen = ScreenWidgets.front();
				if (!Shown.contains(Screen.Id))
				{
					Steps.push_back(MakeStep(PlayKit::FAddStep{Screen.Id}));
				}
				Steps.push_back(MakeStep(PlayKit::FTickStep{}));
				for (int32_t Count = Random.Between(1, 6); Count > 0; --Count)
				{
					Steps.push_back(Random.Chance(80) ? SelectStep(Screen, Shown) : RuleStep(Screen));
					Steps.push_back(MakeStep(PlayKit::FTickStep{Random.Chance(70) ? 1 : 2}));
					if (Screen.bPanelPlace && Random.Chance(25))
					{
						Steps.push_back(MakeStep(PlayKit::FClickStep{Random.Between(0, 1), Random.Chance(50)}));
					}
				}
				return Steps;
			}

			/**
			 * Random steps, weighted by what the session is likely to be doing, so that most of them can be carried out
			 * and the module sees long sessions; the rest fail harmlessly, as the scenario format says they do.
			 */
			void GenerateSteps(int32_t StepCount, std::vector<FStep>& OutSteps)
			{
				enum EStepChoice
				{
					Tick,
					Wait,
					Start,
					StartSimulate,
					End,
					Add,
					Remove,
					Hide,
					DestroyWidget,
					DestroyScreen,
					Select,
					Set,
					Pick,
					Visibility,
					Unload,
					Delete,
					PlayWorld,
					Editor,
					Click,
					DoubleClick,
					Shutdown,
				};
				std::vector<FStep> Routine;
				bool bPlaying = false;
				/** The session started as a simulation: the module has no ticker in it. */
				bool bSimulating = false;
				bool bShutDown = false;
				bool bEditorOff = false;
				bool bPlayWorldOff = false;
				std::set<std::string> Shown;
				while (static_cast<int32_t>(OutSteps.size()) < StepCount)
				{
					FStep Step;
					if (bShutDown && Random.Chance(3))
					{
						Step = MakeStep(PlayKit::FLoadStep{});
						bShutDown = false;
						OutSteps.push_back(Step);
						continue;
					}
					// Now and then a person's routine: show the catalogue, wait for the panel, pick entries, open an asset.
					if (!Routine.empty() && Random.Chance(85))
					{
						Step = Routine.front();
						Routine.erase(Routine.begin());
						if (const PlayKit::FAddStep* Added = std::get_if<PlayKit::FAddStep>(&Step.Action))
						{
							Shown.insert(Added->Screen);
						}
						OutSteps.push_back(Step);
						continue;
					}
					if (bPlaying && !bSimulating && Routine.empty() && Random.Chance(20))
					{
						Routine = MakeRoutine(Shown);
					}
					// The editor and its play world come back soon, as they do in a real session.
					if ((bEditorOff || bPlayWorldOff) && Random.Chance(15))
					{
						Step = bEditorOff ? MakeStep(PlayKit::FEditorStep{true}) : MakeStep(PlayKit::FPlayWorldStep{true});
						(bEditorOff ? bEditorOff : bPlayWorldOff) = false;
						OutSteps.push_back(Step);
						continue;
					}
					// Tick Wait Start StartSimulate End Add Remove Hide DestroyWidget DestroyScreen Select Set Pick Visibility
					// Unload Delete PlayWorld Editor Click DoubleClick Shutdown
					const std::vector<uint32_t> Weights = bPlaying
						? std::vector<uint32_t>{250, 20, 6, 2, bSimulating ? 80u : 6u, Shown.size() < ScreenWidgets.size() ? 50u : 6u, 6, 4, 5, 1, 140, 45, 35, 40, 6, 2, 5, 4, 10, 7, 2}
						: std::vector<uint32_t>{40, 5, 200, 25, 10, 8, 2, 2, 2, 2, 5, 40, 10, 3, 10, 3, 6, 6, 6, 6, 3};
					const int32_t Choice = Random.PickWeighted(Weights);
					const FScreenWidgets& Screen = ShownScreen(Shown);
					switch (Choice)
					{
					case Tick:
						Step = MakeStep(PlayKit::FTickStep{Random.Chance(75) ? 1 : Random.Between(2, 4)});
						break;
					case Wait:
					{
						const std::vector<double> Seconds = {0.0, 0.05, 0.1, 0.19, 0.2, 0.21, 0.4, 1.5};
						Step = MakeStep(PlayKit::FWaitStep{Random.Pick(Seconds)});
						break;
					}
					case Start:
						Step = MakeStep(PlayKit::FStartStep{false});
						bSimulating = bSimulating && bPlaying;
						bPlaying = true;
						break;
					case StartSimulate:
						Step = MakeStep(PlayKit::FStartStep{true});
						bSimulating = !bPlaying || bSimulating;
						bPlaying = true;
						break;
					case End:
						Step = MakeStep(PlayKit::FEndStep{});
						bPlaying = false;
						bSimulating = false;
						Shown.clear();
						Routine.clear();
						break;
					case Add:
					{
						const FScreenWidgets* Candidate = &Random.Pick(ScreenWidgets);
						for (int32_t Attempt = 0; Attempt < 4 && Shown.contains(Candidate->Id); ++Attempt)
						{
							Candidate = &Random.Pick(ScreenWidgets);
						}
						if (bPlaying)
						{
							Shown.insert(Candidate->Id);
						}
						Step = MakeStep(PlayKit::FAddStep{Candidate->Id});
						break;
					}
					case Remove:
						Shown.erase(Screen.Id);
						Step = MakeStep(PlayKit::FRemoveStep{Screen.Id});
						break;
					case Hide:
						Step = MakeStep(PlayKit::FHideStep{Screen.Id});
						break;
					case DestroyWidget:
						Step = WidgetStep(Screen, false);
						break;
					case DestroyScreen:
						Step = MakeStep(PlayKit::FDestroyStep{Screen.Id, ""});
						break;
					case Select:
						Step = SelectStep(Screen, Shown);
						break;
					case Set:
						Step = SetStep(Screen);
						break;
					case Pick:
						Step = PickStep();
						break;
					case Visibility:
						Step = WidgetStep(Screen, true);
						break;
					case Unload:
						Step = MakeStep(PlayKit::FUnloadStep{!SoftOnlyMeshes.empty() && Random.Chance(50) ? Random.Pick(SoftOnlyMeshes) : Random.Pick(Scenario.Assets).Id});
						break;
					case Delete:
						Step = MakeStep(PlayKit::FDeleteStep{Random.Pick(Scenario.Assets).Id});
						break;
					case PlayWorld:
						bPlayWorldOff = Random.Chance(85);
						Step = MakeStep(PlayKit::FPlayWorldStep{!bPlayWorldOff});
						break;
					case Editor:
						bEditorOff = Random.Chance(85);
						Step = MakeStep(PlayKit::FEditorStep{!bEditorOff});
						break;
					case Click:
					case DoubleClick:
						Step = Screen.bPanelPlace || Random.Chance(20) ? MakeStep(PlayKit::FClickStep{Random.PickWeighted({60, 25, 10, 5}), Choice == DoubleClick})
																	   : MakeStep(PlayKit::FTickStep{});
						break;
					case Shutdown:
						Step = MakeStep(PlayKit::FShutdownStep{});
						bShutDown = true;
						break;
					default:
						Step = MakeStep(PlayKit::FTickStep{});
						break;
					}
					OutSteps.push_back(Step);
				}
			}

			FSeededRandom& Random;
			PlayKit::FScenario Scenario;
			/** The class being made offers the module every name it reads, of the kind it expects. */
			bool bCanonical = false;
			/**
			 * The demo hangs together as a real one does, mostly: every screen uses the first panel for equipment and
			 * mostly the second for accessories, every list shows the catalogue entries, which name items of those
			 * panels' tables. Otherwise only by chance.
			 */
			bool bCoherent = false;
			int32_t NextFieldNumber = 0;
			std::vector<std::string> RowStructNames;
			std::vector<std::string> MasterClassNames;
			std::vector<std::string> EntryClassNames;
			std::vector<std::string> PanelClassNames;
			std::vector<std::string> ScreenClassNames;
			std::vector<std::string> EntryIds;
			std::vector<std::string> MasterIds;
			std::vector<std::string> PanelIds;
			/** Skeletal meshes that only soft references name. */
			std::vector<std::string> SoftOnlyMeshes;
			/** Values chosen so that the content hangs together, by object or screen id and property name; the rest are random. */
			std::map<std::string, std::map<std::string, FValue>> Forced;
			/** Each table's row names, and those of its rows that refer to a skeletal mesh. */
			std::map<std::string, std::vector<std::string>> TableRows;
			std::map<std::string, std::vector<std::string>> TableMeshRows;
			/** Slot and option of every item the panels' tables hold. */
			std::vector<std::pair<std::string, std::string>> PlannedItems;
			std::vector<FScreenWidgets> ScreenWidgets;
		};

		/** The number of lines of a text. */
		int32_t CountLines(const std::string& Text)
		{
			return static_cast<int32_t>(std::count(Text.begin(), Text.end(), '\n'));
		}
	}

	FEpisode GenerateEpisode(FSeededRandom& Random, int32_t StepCount, const std::string& Name)
	{
		FDemoGenerator Generator(Random);
		return Generator.Generate(StepCount, Name);
	}

	PlayKit::FScenario MakeScenario(const FEpisode& Episode, const std::vector<int32_t>& StepIndices)
	{
		PlayKit::FScenario Scenario = Episode.Content;
		for (const int32_t Index : StepIndices)
		{
			Scenario.Steps.push_back(Episode.Steps[static_cast<size_t>(Index)]);
		}
		return Scenario;
	}

	std::string WriteScenario(const FEpisode& Episode, const std::vector<int32_t>& StepIndices)
	{
		std::string Text = PlayKit::WriteScenarioText(Episode.Content) + "steps:\n";
		for (const int32_t Index : StepIndices)
		{
			Text += "  - " + DescribeStep(Episode, Index) + "\n";
		}
		return Text;
	}

	int32_t GetStepLine(const FEpisode& Episode, int32_t Position)
	{
		// The content, then "steps:", then one line a step.
		return CountLines(PlayKit::WriteScenarioText(Episode.Content)) + 2 + Position;
	}

	std::string DescribeStep(const FEpisode& Episode, int32_t Index)
	{
		return PlayKit::WriteStepText(Episode.Steps[static_cast<size_t>(Index)]);
	}
}
