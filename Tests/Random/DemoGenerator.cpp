// Copyright Tarnel Demo Editor contributors.
#include "DemoGenerator.h"

#include "PlayKit/Scenario.h"

#include <utility>
#include <algorithm>
#include <map>
#include <set>

namespace RandomSessions
{
	namespace
	{
		/** Widget names the module looks up, and a few it does not. */
		const std::string HostName = "EditorAssetInspector";
		const std::string ListName = "CatalogTiles";
		const std::string SwitcherName = "EditorAssetInspectorSwitcher";
		const std::string BadgeName = "HiddenBraceletsBadge";

		const std::string CharacterTablePath = "/Game/Tarnel_Modular_Assets/Common/Characters/Blueprints/DT_Characters.DT_Characters";
		const std::string ShirtMaterialsFolder = "/Game/Tarnel_Modular_Assets/Common/Equipment/Shirts/Materials";

		/** Slots as the demo's panels name their tables; some differ from the fixed names only in letter case. */
		const std::vector<std::string> TableSlots = {"Gloves", "Cloaks", "Bracers", "Robes", "Shoulders", "Chest", "Legs", "Underlayer", "gloves", "CLOAKS"};

		/** Slot texts as catalogue entries and doll slots hold them. */
		const std::vector<std::string> SlotTexts = {"Gloves", "gloves", "GLOVES", "Cloaks", "Bracers", "Robes", "Shoulders", "Chest", "chest",
			"Legs", "Underlayer", "underlayer", "", "Cloak", "None", "Gloves ", " Gloves", "Glöves", "Gloves|Leather"};

		/** Row names of the demo's tables (valid names). */
		const std::vector<std::string> RowNames = {"Leather", "Plate", "Ranger", "Knight", "Silk", "Wool", "DefaultEquipment", "1", "2", "3", "4",
			"02", "4b", "Leather_0", "Plate_2", "leather"};

		/** Option texts: row names, variant numbers and texts that name nothing. */
		const std::vector<std::string> OptionTexts = {"Leather", "Plate", "Ranger", "Knight", "Silk", "DefaultEquipment", "defaultequipment",
			"1", "2", "3", "4", "0", "5", "-1", "02", " 3", "+2", "4b", "", "Missing", "2147483648", "Leather|Plate", "Plate_2", "None"};

		const std::vector<std::string> CharacterTexts = {"Manny", "manny", "Quinn", "QUINN", "Echo", "Nova", "", "Manny_UE5", "None", " Quinn"};

		const std::vector<std::string> CharacterRowNames = {"Manny", "Manny_UE5", "Quinn", "Quinn_UE5", "Echo", "Nova", "manny_ue5"};

		const std::vector<std::string> DollSlotTexts = {"Gloves", "Chest", "Cloaks", "Underlayer", "gloves", "Missing", "", "", ""};

		const std::vector<std::string> MiscTexts = {"", "Leather gloves", "None", "x", "Ünïcödé ✓", "line\nbreak", "quote \" and \\ backslash"};

		/** The longest text a name can hold. */
		constexpr size_t MaxNameLength = 1023;

		const std::vector<std::string> Visibilities = {"Visible", "Collapsed", "Hidden", "HitTestInvisible", "SelfHitTestInvisible"};

		/** A text as a double-quoted YAML scalar. */
		std::string Quote(const std::string& Text)
		{
			std::string Result = "\"";
			for (const char Character : Text)
			{
				switch (Character)
				{
				case '"':
					Result += "\\\"";
					break;
				case '\\':
					Result += "\\\\";
					break;
				case '\n':
					Result += "\\n";
					break;
				case '\t':
					Result += "\\t";
					break;
				default:
					Result += Character;
					break;
				}
			}
			return Result + "\"";
		}

		std::string Join(const std::vector<std::string>& Items)
		{
			std::string Result;
			for (size_t Index = 0; Index < Items.size(); ++Index)
			{
				Result += (Index > 0 ? ", " : "") + Items[Index];
			}
			return Result;
		}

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

		/** A property of a generated class, or a field of a generated structure. */
		struct FGenProperty
		{
			std::string Name;
			std::string Authored;
			std::string Kind;
			std::string Class;
			std::string Struct;
			int32_t Dim = 1;
			bool bBitfield = false;
			bool bDeprecated = false;
		};

		struct FGenType
		{
			std::string Name;
			std::string Super;
			std::vector<FGenProperty> Properties;
		};

		/** An asset (Id is its path) or an object in memory. */
		struct FGenObject
		{
			FGenObject(const std::string& InId, const std::string& InClass)
				: Id(InId), Class(InClass)
			{
			}

			std::string Id;
			std::string Class;
			/** A combo box's options. */
			std::vector<std::string> Options;
			/** Values chosen so that the content hangs together, by property name, as YAML; the rest are random. */
			std::map<std::string, std::string> Forced;
			/** A table's row structure and rows, as the rest of a flow map, its row names and those of rows that refer to a mesh. */
			std::string TableBody;
			std::vector<std::string> RowNames;
			std::vector<std::string> MeshRowNames;
			/** A panel's tables: the slot its property names, and the table it holds. */
			std::vector<std::pair<std::string, std::string>> Tables;
		};

		struct FGenWidget
		{
			std::string Name;
			std::string Class;
			std::string Visibility;
			std::vector<FGenWidget> Children;
			std::vector<std::string> Items;
			int32_t Active = -1;
			std::vector<std::string> Options;
			std::string Selected;
		};

		struct FGenScreen
		{
			std::map<std::string, std::string> Forced;
			std::string Id;
			std::string Class;
			std::string Parent;
			std::vector<FGenWidget> Tree;
			/** Every widget of the tree: name and class. */
			std::vector<std::pair<std::string, std::string>> Widgets;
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
				bCoherent = Random.Chance(60);
				GenerateStructs();
				GenerateClasses();
				GenerateAssets();
				GenerateObjects();
				GenerateTables();
				PlanObjects();
				GenerateScreens();

				FEpisode Episode;
				Episode.ContentYaml = "name: " + Quote(Name) + "\n" + WriteContent();
				GenerateSteps(StepCount, Episode.Steps);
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
			FGenProperty MeshField(const std::string& Authored)
			{
				FGenProperty Field;
				Field.Authored = Authored;
				Field.Name = Random.Chance(70) ? InternalName(Authored) : Authored + std::to_string(NextFieldNumber++);
				Field.Class = "SkeletalMesh";
				switch (Random.PickWeighted({45, 25, 4, 4, 5, 2, 4, 2, 4, 2, 3}))
				{
				case 0:
					Field.Kind = "object";
					break;
				case 1:
					Field.Kind = "soft";
					break;
				case 2:
					Field.Kind = "weak";
					break;
				case 3:
					Field.Kind = "lazy";
					break;
				case 4:
					Field.Kind = "object";
					Field.Class = "Object";
					break;
				case 5:
					Field.Kind = "object";
					Field.Class = "Texture2D";
					break;
				case 6:
					Field.Kind = "array";
					break;
				case 7:
					Field.Kind = "set";
					break;
				case 8:
					Field.Kind = "object";
					Field.Dim = Random.Between(2, 3);
					break;
				case 9:
					Field.Kind = "soft";
					Field.Class = "StaticMesh";
					break;
				default:
					Field.Kind = "soft";
					Field.Dim = 2;
					break;
				}
				Field.bDeprecated = Random.Chance(5);
				return Field;
			}

			/** A field of any other kind. */
			FGenProperty PlainField(const std::string& Authored)
			{
				FGenProperty Field;
				Field.Authored = Authored;
				Field.Name = InternalName(Authored);
				const std::vector<std::string> Kinds = {"string", "name", "text", "bool", "int", "float", "map", "interface", "class", "softclass"};
				Field.Kind = Random.Pick(Kinds);
				if (Field.Kind == "bool")
				{
					Field.bBitfield = Random.Chance(50);
				}
				if (Field.Kind == "class" || Field.Kind == "softclass")
				{
					Field.Class = Random.Chance(50) ? "SkeletalMesh" : "Object";
				}
				return Field;
			}

			/** A field that holds an earlier structure, when there is one. */
			bool NestedField(const std::string& Authored, FGenProperty& OutField)
			{
				if (Structs.empty())
				{
					return false;
				}
				OutField = FGenProperty();
				OutField.Authored = Authored;
				OutField.Name = InternalName(Authored);
				OutField.Kind = "struct";
				OutField.Struct = Random.Pick(Structs).Name;
				OutField.Dim = Random.Chance(10) ? 2 : 1;
				return true;
			}

			/** Adds a field unless its name is taken in the structure or its supers. */
			void AddField(FGenType& Type, const FGenProperty& Field)
			{
				std::set<std::string> Taken;
				for (const FGenProperty* Existing : GetProperties(Type))
				{
					Taken.insert(Fold(Existing->Name));
				}
				if (!Taken.contains(Fold(Field.Name)))
				{
					Type.Properties.push_back(Field);
				}
			}

			void GenerateStructs()
			{
				const int32_t PartStructs = Random.Between(1, 2);
				for (int32_t Index = 0; Index < PartStructs; ++Index)
				{
					FGenType Parts;
					Parts.Name = "Parts" + std::to_string(Index);
					if (Index > 0 && Random.Chance(40))
					{
						Parts.Super = Structs.back().Name;
					}
					const std::vector<std::string> Authored = {"Main", "Trim", "Extra", "Mesh"};
					const int32_t Fields = Random.Between(1, 3);
					for (int32_t Field = 0; Field < Fields; ++Field)
					{
						AddField(Parts, MeshField(Random.Pick(Authored)));
					}
					FGenProperty Nested;
					if (Random.Chance(30) && NestedField("Inner", Nested))
					{
						AddField(Parts, Nested);
					}
					Structs.push_back(Parts);
				}

				const int32_t RowStructs = Random.Between(2, 4);
				for (int32_t Index = 0; Index < RowStructs; ++Index)
				{
					FGenType Row;
					Row.Name = "Row" + std::to_string(Index);
					if (Random.Chance(20))
					{
						Row.Super = Random.Pick(Structs).Name;
					}
					const std::vector<std::string> Authored = {"Mesh", "Cloak", "Gloves", "Icon", "Parts", "Variants", "Trim", "Body"};
					if (Random.Chance(80))
					{
						// Most rows hold a mesh as demos hold them.
						FGenProperty Mesh = MeshField("Mesh");
						Mesh.Kind = Random.Chance(60) ? "object" : "soft";
						Mesh.Class = "SkeletalMesh";
						Mesh.Dim = 1;
						AddField(Row, Mesh);
					}
					const int32_t Fields = Random.Between(0, 4);
					for (int32_t Field = 0; Field < Fields; ++Field)
					{
						const int32_t Choice = Random.PickWeighted({60, 15, 25});
						FGenProperty Property;
						if (Choice == 1 && NestedField(Random.Pick(Authored), Property))
						{
							AddField(Row, Property);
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
					Structs.push_back(Row);
				}

				// The defaults row: one column per slot, named as the slot (or "Cloak"), in any letter case.
				FGenType Defaults;
				Defaults.Name = "DefaultsRow";
				const std::vector<std::string> Columns = {"Cloak", "Cloaks", "Gloves", "gloves", "Bracers", "Chest", "Robes", "Underlayer", "Shoulders", "Legs"};
				const int32_t ColumnCount = Random.Between(1, 6);
				for (int32_t Column = 0; Column < ColumnCount; ++Column)
				{
					FGenProperty Property;
					if (Random.Chance(20) && NestedField(Random.Pick(Columns), Property))
					{
						AddField(Defaults, Property);
					}
					else
					{
						AddField(Defaults, MeshField(Random.Pick(Columns)));
					}
				}
				RowStructNames.push_back(Defaults.Name);
				Structs.push_back(Defaults);

				// The character table's row: the demo shirt in some form, and other meshes.
				FGenType Character;
				Character.Name = "CharacterRow";
				const int32_t ShirtColumns = Random.PickWeighted({10, 75, 15});
				for (int32_t Column = 0; Column < ShirtColumns; ++Column)
				{
					FGenProperty Property;
					if (Random.Chance(20) && NestedField("DemoShirt", Property))
					{
						AddField(Character, Property);
					}
					else if (Random.Chance(10))
					{
						AddField(Character, PlainField("DemoShirt"));
					}
					else
					{
						AddField(Character, MeshField(Random.Chance(85) ? "DemoShirt" : "demoshirt"));
					}
				}
				AddField(Character, MeshField("Body"));
				if (Random.Chance(30))
				{
					AddField(Character, MeshField("DemoShirtAlt"));
				}
				// The shirt column need not come first.
				for (size_t Index = Character.Properties.size(); Index > 1; --Index)
				{
					std::swap(Character.Properties[Index - 1], Character.Properties[Random.Below(static_cast<uint32_t>(Index))]);
				}
				Structs.push_back(Character);
			}

			/**
			 * A property for one of the names the module reads: of the kind it expects (the first choice), of another,
			 * or none at all.
			 */
			void AddRoleProperty(FGenType& Type, const std::string& Name, const std::vector<std::pair<uint32_t, FGenProperty>>& Choices, uint32_t MissingWeight)
			{
				std::vector<uint32_t> Weights;
				for (const std::pair<uint32_t, FGenProperty>& Choice : Choices)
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
				FGenProperty Property = Choices[Picked].second;
				Property.Name = Name;
				Property.Authored = Name;
				AddField(Type, Property);
			}

			static FGenProperty Kind(const std::string& InKind, const std::string& InClass = "")
			{
				FGenProperty Property;
				Property.Kind = InKind;
				Property.Class = InClass;
				return Property;
			}

			static FGenProperty Bitfield()
			{
				FGenProperty Property = Kind("bool");
				Property.bBitfield = true;
				return Property;
			}

			void GenerateClasses()
			{
				// Master characters: a picker and a character text.
				const int32_t MasterClasses = Random.Between(1, 2);
				for (int32_t Index = 0; Index < MasterClasses; ++Index)
				{
					bCanonical = Index == 0 && Random.Chance(80);
					FGenType Master;
					Master.Name = "BP_Master" + std::to_string(Index) + "_C";
					AddRoleProperty(Master, "ComboBoxString_Characters",
						{{50, Kind("object", "ComboBoxString")}, {20, Kind("object", "Object")}, {8, Kind("weak", "ComboBoxString")}, {5, Kind("string")}}, 17);
					AddRoleProperty(Master, "CurrentCharacter", {{50, Kind("string")}, {25, Kind("name")}, {8, Kind("text")}, {4, Kind("int")}}, 13);
					if (Random.Chance(30))
					{
						AddField(Master, PlainField("Health"));
					}
					Classes.push_back(Master);
					MasterClassNames.push_back(Master.Name);
				}

				// Catalogue entries: a slot and an option.
				const int32_t EntryClasses = Random.Between(1, 2);
				for (int32_t Index = 0; Index < EntryClasses; ++Index)
				{
					bCanonical = Index == 0 && Random.Chance(80);
					FGenType Entry;
					Entry.Name = "BP_CatalogEntry" + std::to_string(Index) + "_C";
					AddRoleProperty(Entry, "Slot", {{60, Kind("string")}, {25, Kind("name")}, {5, Kind("text")}, {3, Kind("bool")}}, 7);
					AddRoleProperty(Entry, "Option", {{60, Kind("string")}, {25, Kind("name")}, {5, Kind("text")}, {3, Kind("int")}}, 7);
					if (Random.Chance(50))
					{
						FGenProperty Display = Kind("text");
						Display.Name = "DisplayName";
						AddField(Entry, Display);
					}
					Classes.push_back(Entry);
					EntryClassNames.push_back(Entry.Name);
				}

				// Panels: a table per slot and the defaults table.
				const int32_t PanelClasses = Random.Between(1, 2);
				for (int32_t Index = 0; Index < PanelClasses; ++Index)
				{
					bCanonical = Index == 0 && Random.Chance(80);
					FGenType Panel;
					Panel.Name = "BP_Panel" + std::to_string(Index) + "_C";
					const std::vector<std::pair<uint32_t, FGenProperty>> TableKinds = {{60, Kind("object", "DataTable")}, {12, Kind("object", "Object")},
						{8, Kind("weak", "DataTable")}, {6, Kind("soft", "DataTable")}, {4, Kind("lazy", "DataTable")}, {4, Kind("string")},
						{3, Kind("object", "CompositeDataTable")}};
					for (const std::string& Slot : TableSlots)
					{
						if (Random.Chance(bCanonical ? 80 : 55))
						{
							AddRoleProperty(Panel, Slot + "DataTable", TableKinds, 0);
						}
					}
					AddRoleProperty(Panel, "AdditionalDataTable", TableKinds, 20);
					Classes.push_back(Panel);
					PanelClassNames.push_back(Panel.Name);
				}

				// The catalogue screens' classes.
				const std::vector<std::string> DollSlots = {"Gloves", "Chest", "Cloaks", "Underlayer", "Missing"};
				const int32_t ScreenClasses = Random.Between(1, 3);
				for (int32_t Index = 0; Index < ScreenClasses; ++Index)
				{
					bCanonical = Index == 0 && Random.Chance(80);
					FGenType Screen;
					Screen.Name = "WBP_Catalogue" + std::to_string(Index) + "_C";
					Screen.Super = Index > 0 && Random.Chance(30) ? ScreenClassNames.back() : "UserWidget";
					std::vector<std::pair<uint32_t, FGenProperty>> MasterKinds = {{50, Kind("object", "Object")}, {10, Kind("weak", "Object")},
						{5, Kind("soft", "Object")}, {4, Kind("string")}, {3, Kind("lazy", "Object")}};
					for (const std::string& Master : MasterClassNames)
					{
						MasterKinds.push_back({15, Kind("object", Master)});
					}
					AddRoleProperty(Screen, "MasterCharacter", MasterKinds, 8);
					const std::vector<std::pair<uint32_t, FGenProperty>> SwitchKinds = {{40, Kind("bool")}, {25, Bitfield()}, {6, Kind("int")}, {6, Kind("string")}};
					AddRoleProperty(Screen, "UseAccessories", SwitchKinds, 23);
					AddRoleProperty(Screen, "UsesCombinedSources", SwitchKinds, 30);
					AddRoleProperty(Screen, "IsSetDemo", SwitchKinds, 30);
					std::vector<std::pair<uint32_t, FGenProperty>> PanelKinds = {{40, Kind("object", "Object")}, {8, Kind("weak", "Object")},
						{4, Kind("soft", "Object")}, {3, Kind("string")}};
					for (const std::string& Panel : PanelClassNames)
					{
						PanelKinds.push_back({25, Kind("object", Panel)});
					}
					AddRoleProperty(Screen, "AccessoriesPanel", PanelKinds, 15);
					AddRoleProperty(Screen, "EquipmentPanel", PanelKinds, 10);
					AddRoleProperty(Screen, "SelectedDollSlot", {{40, Kind("string")}, {30, Kind("name")}, {8, Kind("text")}, {4, Kind("bool")}}, 18);
					for (const std::string& Slot : DollSlots)
					{
						if (Random.Chance(45))
						{
							AddRoleProperty(Screen, std::string("Equipped_") + Slot, {{70, Kind("string")}, {25, Kind("name")}, {5, Kind("text")}}, 0);
						}
					}
					if (Random.Chance(15))
					{
						// Names the module reads elsewhere, put where it must not look.
						AddRoleProperty(Screen, "ComboBoxString_Characters", {{1, Kind("object", "ComboBoxString")}}, 0);
						AddRoleProperty(Screen, "CurrentCharacter", {{1, Kind("string")}}, 0);
					}
					Classes.push_back(Screen);
					ScreenClassNames.push_back(Screen.Name);
				}

				bCanonical = false;
				FGenType Prop;
				Prop.Name = "BP_Prop_C";
				Prop.Super = Random.Chance(50) ? "Object" : "StaticMesh";
				AddField(Prop, MeshField("Mesh"));
				AddField(Prop, PlainField("Label"));
				Classes.push_back(Prop);
			}

			const FGenType* FindType(const std::string& Name) const
			{
				for (const std::vector<FGenType>* List : {&Structs, &Classes})
				{
					for (const FGenType& Type : *List)
					{
						if (Type.Name == Name)
						{
							return &Type;
						}
					}
				}
				return nullptr;
			}

			/** Own properties first, then those of each super. */
			std::vector<const FGenProperty*> GetProperties(const FGenType& Type) const
			{
				std::vector<const FGenProperty*> Result;
				for (const FGenType* Current = &Type; Current != nullptr; Current = Current->Super.empty() ? nullptr : FindType(Current->Super))
				{
					for (const FGenProperty& Property : Current->Properties)
					{
						Result.push_back(&Property);
					}
				}
				return Result;
			}

			std::vector<const FGenProperty*> GetProperties(const std::string& TypeName) const
			{
				const FGenType* Type = FindType(TypeName);
				return Type != nullptr ? GetProperties(*Type) : std::vector<const FGenProperty*>();
			}

			std::string GetSuper(const std::string& Class) const
			{
				if (const FGenType* Type = FindType(Class))
				{
					return Type->Super.empty() ? "Object" : Type->Super;
				}
				const PlayKit::FEngineClass* Engine = PlayKit::FindEngineClass(Class);
				return Engine != nullptr && Engine->Super != nullptr ? Engine->Super : "";
			}

			bool IsChildOf(const std::string& Class, const std::string& Base) const
			{
				for (std::string Current = Class; !Current.empty(); Current = GetSuper(Current))
				{
					if (Current == Base)
					{
						return true;
					}
				}
				return false;
			}

			// ---------------------------------------------------------------------------------------------------------
			// Content

			std::string AssetPath(const std::string& Folder, const std::string& Name) const
			{
				return "/Game/" + Folder + "/" + Name + "." + Name;
			}

			void GenerateAssets()
			{
				const int32_t MaterialCount = Random.Between(2, 6);
				for (int32_t Index = 0; Index < MaterialCount; ++Index)
				{
					const std::string Name = "MI_Mat" + std::to_string(Index);
					Assets.emplace_back(AssetPath("Demo/Materials", Name), Random.Chance(60) ? "MaterialInstanceConstant" : "Material");
				}
				const int32_t MeshCount = Random.Between(3, 9);
				for (int32_t Index = 0; Index < MeshCount; ++Index)
				{
					// Some meshes share a name with one in another folder.
					const std::string Name = Index > 0 && Random.Chance(20) ? "SK_Part" + std::to_string(Random.Below(static_cast<uint32_t>(Index))) : "SK_Part" + std::to_string(Index);
					const std::string Path = AssetPath(Random.Chance(50) ? "Demo/Meshes" : "Demo/Meshes/Set" + std::to_string(Index), Name);
					if (FindAsset(Path) == nullptr)
					{
						Assets.emplace_back(Path, "SkeletalMesh");
					}
				}
				Assets.emplace_back(AssetPath("Demo/Textures", "T_Icon"), "Texture2D");
				Assets.emplace_back(AssetPath("Demo/Props", "SM_Crate"), "StaticMesh");
				for (int32_t Variant = 1; Variant <= 4; ++Variant)
				{
					const std::string Name = "MI_Shirt_Slim_m" + std::to_string(Variant);
					const int32_t Choice = Random.PickWeighted({60, 15, 8, 17});
					if (Choice < 3)
					{
						const std::vector<std::string> ShirtClasses = {"MaterialInstanceConstant", "Material", "Texture2D"};
						Assets.emplace_back(ShirtMaterialsFolder + "/" + Name + "." + Name, ShirtClasses[Choice]);
					}
				}
				const int32_t TableCount = Random.Between(3, 7);
				for (int32_t Index = 0; Index < TableCount; ++Index)
				{
					const std::string Path = AssetPath("Demo/Data", "DT_Table" + std::to_string(Index));
					Assets.emplace_back(Path, Random.Chance(85) ? "DataTable" : "CompositeDataTable");
				}
				const int32_t CharacterTable = Random.PickWeighted({70, 10, 8, 12});
				if (CharacterTable < 3)
				{
					const std::vector<std::string> TableClasses = {"DataTable", "CompositeDataTable", "Texture2D"};
					Assets.emplace_back(CharacterTablePath, TableClasses[CharacterTable]);
				}
			}

			const FGenObject* FindAsset(const std::string& Path) const
			{
				for (const FGenObject& Asset : Assets)
				{
					if (Fold(Asset.Id) == Fold(Path))
					{
						return &Asset;
					}
				}
				return nullptr;
			}

			void GenerateObjects()
			{
				const int32_t Pickers = Random.Between(1, 2);
				for (int32_t Index = 0; Index < Pickers; ++Index)
				{
					FGenObject Picker("picker" + std::to_string(Index), "ComboBoxString");
					std::set<std::string> Seen;
					const int32_t OptionCount = Random.Between(0, 4);
					for (int32_t Option = 0; Option < OptionCount; ++Option)
					{
						const std::string Text = Random.Pick(CharacterTexts);
						if (!Text.empty() && Seen.insert(Fold(Text)).second)
						{
							Picker.Options.push_back(Text);
						}
					}
					Objects.push_back(Picker);
				}
				const int32_t MeshObjects = Random.Between(0, 2);
				for (int32_t Index = 0; Index < MeshObjects; ++Index)
				{
					Objects.emplace_back("meshObject" + std::to_string(Index), "SkeletalMesh");
				}
				// At least one master and one panel of each class, so that every screen class can hold one.
				for (size_t Index = 0; Index < MasterClassNames.size() + Random.Below(2); ++Index)
				{
					Objects.emplace_back("master" + std::to_string(Index), MasterClassNames[Index % MasterClassNames.size()]);
				}
				for (size_t Index = 0; Index < PanelClassNames.size() + Random.Below(2); ++Index)
				{
					Objects.emplace_back("panel" + std::to_string(Index), PanelClassNames[Index % PanelClassNames.size()]);
				}
				const int32_t Entries = Random.Between(3, 10);
				for (int32_t Index = 0; Index < Entries; ++Index)
				{
					Objects.emplace_back("entry" + std::to_string(Index), Random.Pick(EntryClassNames));
					EntryIds.push_back(Objects.back().Id);
				}
				Objects.emplace_back("prop", "BP_Prop_C");
				if (Random.Chance(50))
				{
					Objects.emplace_back("looseImage", "Image");
				}
			}

			/** Widgets of the screens' trees. */
			FGenWidget Widget(const std::string& Name, const std::string& Class)
			{
				FGenWidget Result;
				Result.Name = Name;
				Result.Class = Class;
				if (Random.Chance(10))
				{
					Result.Visibility = Random.Pick(Visibilities);
				}
				return Result;
			}

			/** The placeholder for the inspector, placed as demos place it, or not quite. */
			std::vector<FGenWidget> MakeHostRegion(bool bQualifying)
			{
				const int32_t Choice = bQualifying ? Random.PickWeighted({60, 20, 20}) : Random.PickWeighted({35, 12, 10, 8, 6, 6, 8, 8, 7});
				const std::vector<std::string> WrongHostClasses = {"TextBlock", "Border", "Image", "VerticalBox"};
				FGenWidget Host = Widget(HostName, Choice == 7 ? Random.Pick(WrongHostClasses) : "NativeWidgetHost");
				if (Choice == 7 && Host.Class == "Border" && Random.Chance(50))
				{
					Host.Children.push_back(Widget("BorderContent", "TextBlock"));
				}
				FGenWidget Placeholder = Widget("Placeholder", "TextBlock");
				switch (Choice)
				{
				case 0:
				case 1:
				{
					FGenWidget Switcher = Widget(SwitcherName, "WidgetSwitcher");
					Switcher.Children = Choice == 0 ? std::vector<FGenWidget>{Placeholder, Host} : std::vector<FGenWidget>{Host, Placeholder};
					Switcher.Active = Random.Between(0, 1);
					return {Switcher};
				}
				case 2:
					return {Host};
				case 3:
				{
					FGenWidget Column = Widget("Column", "VerticalBox");
					Column.Children = {Placeholder, Host};
					return {Column};
				}
				case 4:
				{
					FGenWidget Other = Widget("OtherSwitcher", "WidgetSwitcher");
					Other.Children = {Placeholder, Host};
					return {Other};
				}
				case 5:
				{
					FGenWidget NotASwitcher = Widget(SwitcherName, "VerticalBox");
					NotASwitcher.Children = {Host};
					return {NotASwitcher};
				}
				case 6:
				{
					FGenWidget Frame = Widget("Frame", "Border");
					Frame.Children = {Host};
					return {Frame};
				}
				case 7:
				{
					FGenWidget Switcher = Widget(SwitcherName, "WidgetSwitcher");
					Switcher.Children = {Placeholder, Host};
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
					const bool bQualifying = Index == 0 && Random.Chance(85);
					FGenScreen Screen;
					Screen.Id = "screen" + std::to_string(Index);
					Screen.Class = Random.Chance(90) || bQualifying ? Random.Pick(ScreenClassNames) : "UserWidget";
					if (Index > 0 && Random.Chance(20))
					{
						Screen.Parent = Screens[Random.Below(static_cast<uint32_t>(Index))].Id;
					}

					std::vector<FGenWidget> Tree = MakeHostRegion(bQualifying);
					const int32_t ListChoice = bQualifying ? Random.PickWeighted({60, 40}) : Random.PickWeighted({50, 30, 5, 5, 10});
					if (ListChoice < 4)
					{
						const std::vector<std::string> ListClasses = {"TileView", "ListView", "VerticalBox", "TextBlock"};
						FGenWidget List = Widget(ListName, ListClasses[ListChoice]);
						if (ListChoice < 2 && bCoherent)
						{
							for (const std::string& Entry : EntryIds)
							{
								if (Random.Chance(85))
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
								const std::string Id = Random.Chance(90) ? Random.Pick(EntryIds) : Random.Pick(Objects).Id;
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
						FGenWidget Badge = Widget(BadgeName, Random.Pick(BadgeClasses));
						Badge.Visibility = Random.Pick(Visibilities);
						Tree.insert(Tree.begin() + Random.Below(static_cast<uint32_t>(Tree.size() + 1)), Badge);
					}
					if (Random.Chance(20))
					{
						FGenWidget Picker = Widget("ComboBoxString_Characters", "ComboBoxString");
						Picker.Options = {"Manny", "Quinn"};
						Picker.Selected = Random.Chance(50) ? "Quinn" : "";
						Tree.push_back(Picker);
					}
					if (Random.Chance(30))
					{
						Tree.push_back(Widget("Title", "TextBlock"));
					}
					Screen.Tree = Tree;
					CollectWidgets(Screen.Tree, Screen.Widgets);
					if (Random.Chance(85))
					{
						ForceReference(Screen.Forced, Screen.Class, "MasterCharacter", MasterIds);
					}
					for (const std::string& Panel : {std::string("EquipmentPanel"), std::string("AccessoriesPanel")})
					{
						if (Random.Chance(bCoherent ? 95 : 85))
						{
							ForceReference(Screen.Forced, Screen.Class, Panel, bCoherent ? std::vector<std::string>{PanelIds.front()} : PanelIds);
						}
					}
					if (Random.Chance(bCoherent ? 92 : 80))
					{
						ForceText(Screen.Forced, Screen.Class, "SelectedDollSlot", "");
					}
					for (const std::string& DollSlot : {std::string("Gloves"), std::string("Chest"), std::string("Cloaks"), std::string("Underlayer")})
					{
						if (!PlannedItems.empty() && Random.Chance(50))
						{
							const std::pair<std::string, std::string>& Item = Random.Pick(PlannedItems);
							ForceText(Screen.Forced, Screen.Class, "Equipped_" + DollSlot, Item.first + "|" + Item.second);
						}
					}
					Screens.push_back(Screen);
				}
			}

			static void CollectWidgets(const std::vector<FGenWidget>& Widgets, std::vector<std::pair<std::string, std::string>>& OutWidgets)
			{
				for (const FGenWidget& Widget : Widgets)
				{
					OutWidgets.push_back({Widget.Name, Widget.Class});
					CollectWidgets(Widget.Children, OutWidgets);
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
				if (PropertyName == "Slot")
				{
					return !PlannedItems.empty() && Random.Chance(50) ? Random.Pick(PlannedItems).first : Random.Pick(SlotTexts);
				}
				if (PropertyName == "Option")
				{
					return !PlannedItems.empty() && Random.Chance(50) ? Random.Pick(PlannedItems).second : Random.Pick(OptionTexts);
				}
				if (PropertyName == "CurrentCharacter")
				{
					return Random.Pick(CharacterTexts);
				}
				if (PropertyName == "SelectedDollSlot")
				{
					return Random.Pick(DollSlotTexts);
				}
				if (PropertyName.rfind("Equipped_", 0) == 0)
				{
					const std::vector<std::string> Odd = {"|Plate", "Gloves|", "NoBar", "Gloves|Leather|Extra", "", "|", "Underlayer|2", "Underlayer| 3"};
					return Random.Chance(70) ? Random.Pick(SlotTexts) + "|" + Random.Pick(OptionTexts) : Random.Pick(Odd);
				}
				return Random.Pick(MiscTexts);
			}

			/** A reference to an object or asset of the class, or null. */
			std::string ReferenceTo(const std::string& Class, bool bAllowNull)
			{
				std::vector<std::string> Candidates;
				for (const std::vector<FGenObject>* List : {&Objects, &Assets})
				{
					for (const FGenObject& Object : *List)
					{
						if (IsChildOf(Object.Class, Class.empty() ? "Object" : Class))
						{
							Candidates.push_back(Object.Id);
						}
					}
				}
				if (Candidates.empty() || (bAllowNull && Random.Chance(8)))
				{
					return bAllowNull ? "null" : "";
				}
				const std::string& Picked = Random.Pick(Candidates);
				bMeshReferenced = bMeshReferenced || IsChildOf(ClassOf(Picked), "SkeletalMesh");
				return Picked;
			}

			/** A soft reference: an asset's path, a path no asset has, or null. */
			std::string SoftReference(const std::string& Class)
			{
				const int32_t Choice = Random.PickWeighted({75, 15, 10});
				if (Choice == 0)
				{
					std::vector<std::string> Candidates;
					for (const FGenObject& Asset : Assets)
					{
						if (IsChildOf(Asset.Class, Class.empty() ? "Object" : Class) || Random.Chance(5))
						{
							Candidates.push_back(Asset.Id);
						}
					}
					if (!Candidates.empty())
					{
						const std::string& Picked = Random.Pick(Candidates);
						bMeshReferenced = bMeshReferenced || IsChildOf(ClassOf(Picked), "SkeletalMesh");
						return Picked;
					}
				}
				if (Choice == 1)
				{
					return AssetPath("Demo/Missing", "SK_Gone" + std::to_string(Random.Below(3)));
				}
				return "null";
			}

			/** One element's value for a property, as YAML; empty when the property takes none. */
			std::string ElementValue(const FGenProperty& Property, int32_t Depth)
			{
				const std::string& Kind = Property.Kind;
				if (Kind == "object" || Kind == "lazy" || Kind == "weak")
				{
					return ReferenceTo(Property.Class, true);
				}
				if (Kind == "soft")
				{
					return SoftReference(Property.Class);
				}
				if (Kind == "class" || Kind == "softclass")
				{
					return "null";
				}
				if (Kind == "string" || Kind == "text")
				{
					return Quote(TextFor(Property.Name));
				}
				if (Kind == "name")
				{
					// A name value holds no more than the engine's names do.
					return Quote(TextFor(Property.Name).substr(0, MaxNameLength));
				}
				if (Kind == "bool")
				{
					return Random.Chance(50) ? "true" : "false";
				}
				if (Kind == "int")
				{
					const std::vector<std::string> Numbers = {"0", "1", "2", "-1", "2147483647", "-2147483648", "42"};
					return Random.Pick(Numbers);
				}
				if (Kind == "float")
				{
					const std::vector<std::string> Numbers = {"0", "0.5", "-1.25", "3e10", "1"};
					return Random.Pick(Numbers);
				}
				if (Kind == "struct")
				{
					return Depth < 4 ? StructValue(Property.Struct, Depth + 1) : "{}";
				}
				if (Kind == "array" || Kind == "set")
				{
					std::vector<std::string> Items;
					std::set<std::string> Seen;
					for (int32_t Count = Random.Between(0, 3); Count > 0; --Count)
					{
						const std::string Item = ReferenceTo(Property.Class, false);
						if (!Item.empty() && (Kind == "array" || Seen.insert(Fold(Item)).second))
						{
							Items.push_back(Item);
						}
					}
					return "[" + Join(Items) + "]";
				}
				return "";
			}

			/** A property's value, as YAML: a list for a fixed-size array; empty when the property takes none. */
			std::string Value(const FGenProperty& Property, int32_t Depth)
			{
				if (Property.Dim > 1 && Property.Kind != "array" && Property.Kind != "set" && Property.Kind != "map")
				{
					std::vector<std::string> Items;
					for (int32_t Count = Random.Between(0, Property.Dim); Count > 0; --Count)
					{
						const std::string Item = ElementValue(Property, Depth);
						if (Item.empty())
						{
							return "";
						}
						Items.push_back(Item);
					}
					return "[" + Join(Items) + "]";
				}
				return ElementValue(Property, Depth);
			}

			/**
			 * Values for some of the properties of a class or structure, as a YAML flow map; a forced value is always
			 * given.
			 */
			std::string ValuesOf(const std::vector<const FGenProperty*>& Properties, int32_t Depth, uint32_t Percent, const std::map<std::string, std::string>* Forced = nullptr)
			{
				std::vector<std::string> Entries;
				for (const FGenProperty* Property : Properties)
				{
					if (Forced != nullptr)
					{
						const std::map<std::string, std::string>::const_iterator Found = Forced->find(Property->Name);
						if (Found != Forced->end())
						{
							Entries.push_back(Property->Name + ": " + Found->second);
							continue;
						}
					}
					if (!Random.Chance(Percent))
					{
						continue;
					}
					const std::string Text = Value(*Property, Depth);
					if (!Text.empty())
					{
						Entries.push_back(Property->Name + ": " + Text);
					}
				}
				return "{" + Join(Entries) + "}";
			}

			std::string StructValue(const std::string& Struct, int32_t Depth)
			{
				return ValuesOf(GetProperties(Struct), Depth, bCoherent ? 90 : 75);
			}

			// ---------------------------------------------------------------------------------------------------------
			// Tables and the plan that makes the content hang together

			/** The row structure and rows of every table. */
			void GenerateTables()
			{
				for (FGenObject& Table : Assets)
				{
					if (!IsChildOf(Table.Class, "DataTable") || Random.Chance(7))
					{
						continue;
					}
					std::string Struct;
					std::vector<std::string> Names;
					if (Table.Id == CharacterTablePath)
					{
						Struct = Random.Chance(90) ? "CharacterRow" : Random.Pick(RowStructNames);
						for (const std::string& Name : CharacterRowNames)
						{
							if (Random.Chance(45))
							{
								Names.push_back(Name);
							}
						}
					}
					else
					{
						Struct = Random.Pick(RowStructNames);
						if (Struct == "DefaultsRow" && Random.Chance(85))
						{
							Names.push_back("DefaultEquipment");
						}
						for (int32_t Count = Random.Between(0, 5); Count > 0; --Count)
						{
							Names.push_back(Random.Pick(RowNames));
						}
					}
					std::vector<std::string> Rows;
					std::set<std::string> Seen;
					for (const std::string& Name : Names)
					{
						if (Seen.insert(Fold(Name)).second)
						{
							bMeshReferenced = false;
							Rows.push_back(Name + ": " + StructValue(Struct, 0));
							Table.RowNames.push_back(Name);
							if (bMeshReferenced)
							{
								Table.MeshRowNames.push_back(Name);
							}
						}
					}
					TableStructs[Table.Id] = Struct;
					Table.TableBody = ", row: " + Struct + ", rows: {" + Join(Rows) + "}";
				}
			}

			const FGenProperty* FindProperty(const std::string& TypeName, const std::string& Name) const
			{
				for (const FGenProperty* Property : GetProperties(TypeName))
				{
					if (Fold(Property->Name) == Fold(Name))
					{
						return Property;
					}
				}
				return nullptr;
			}

			std::string ClassOf(const std::string& Id) const
			{
				for (const std::vector<FGenObject>* List : {&Objects, &Assets})
				{
					for (const FGenObject& Object : *List)
					{
						if (Object.Id == Id)
						{
							return Object.Class;
						}
					}
				}
				return std::string();
			}

			/** Gives a text property of the type this text, when it has a text property of that name. */
			void ForceText(std::map<std::string, std::string>& Forced, const std::string& TypeName, const std::string& Name, const std::string& Text) const
			{
				const FGenProperty* Property = FindProperty(TypeName, Name);
				if (Property != nullptr && Property->Dim == 1 && (Property->Kind == "string" || Property->Kind == "name" || Property->Kind == "text"))
				{
					Forced[Property->Name] = Quote(Text);
				}
			}

			/** Gives a reference property of the type one of the ids that fits it; false when none does. */
			bool ForceReference(std::map<std::string, std::string>& Forced, const std::string& TypeName, const std::string& Name, const std::vector<std::string>& Ids)
			{
				const FGenProperty* Property = FindProperty(TypeName, Name);
				if (Property == nullptr || Property->Dim != 1)
				{
					return false;
				}
				std::vector<std::string> Fitting;
				for (const std::string& Id : Ids)
				{
					const bool bAsset = !Id.empty() && Id.front() == '/';
					if (((Property->Kind == "object" || Property->Kind == "weak" || Property->Kind == "lazy") && IsChildOf(ClassOf(Id), Property->Class.empty() ? "Object" : Property->Class))
						|| (Property->Kind == "soft" && bAsset))
					{
						Fitting.push_back(Id);
					}
				}
				if (Fitting.empty())
				{
					return false;
				}
				Forced[Property->Name] = Random.Pick(Fitting);
				return true;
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
				for (const FGenObject& Asset : Assets)
				{
					if (IsChildOf(Asset.Class, "DataTable"))
					{
						Tables.push_back(Asset.Id);
						if (TableStructs[Asset.Id] == "DefaultsRow")
						{
							DefaultsTables.push_back(Asset.Id);
						}
					}
				}
				std::vector<std::string> Pickers;
				std::vector<std::string> Masters;
				std::vector<std::string> Panels;
				std::vector<std::string> AllIds;
				for (const FGenObject& Object : Objects)
				{
					AllIds.push_back(Object.Id);
					if (Object.Class == "ComboBoxString")
					{
						Pickers.push_back(Object.Id);
					}
				}

				const std::string Suffix = "DataTable";
				std::vector<std::pair<std::string, std::string>> Items;
				std::vector<std::pair<std::string, std::string>> MeshItems;
				for (FGenObject& Object : Objects)
				{
					if (std::find(PanelClassNames.begin(), PanelClassNames.end(), Object.Class) != PanelClassNames.end())
					{
						const bool bPlanned = !bCoherent || Panels.empty();
						Panels.push_back(Object.Id);
						for (const FGenProperty* Property : GetProperties(Object.Class))
						{
							const bool bDefaults = Property->Name == "AdditionalDataTable";
							if (Property->Name.size() <= Suffix.size() || Property->Name.compare(Property->Name.size() - Suffix.size(), Suffix.size(), Suffix) != 0 || !Random.Chance(85))
							{
								continue;
							}
							const std::vector<std::string>& Candidates = bDefaults && !DefaultsTables.empty() && Random.Chance(80) ? DefaultsTables : Tables;
							if (Candidates.empty() || !ForceReference(Object.Forced, Object.Class, Property->Name, {Random.Pick(Candidates)}))
							{
								continue;
							}
							const std::string Table = Object.Forced[Property->Name];
							const FGenObject* Asset = FindAsset(Table);
							if (!bDefaults && Asset != nullptr && bPlanned)
							{
								const std::string Slot = Property->Name.substr(0, Property->Name.size() - Suffix.size());
								for (const std::string& Row : Asset->RowNames)
								{
									Items.push_back({Slot, Row});
								}
								for (const std::string& Row : Asset->MeshRowNames)
								{
									MeshItems.push_back({Slot, Row});
								}
							}
						}
					}
					if (std::find(MasterClassNames.begin(), MasterClassNames.end(), Object.Class) != MasterClassNames.end())
					{
						Masters.push_back(Object.Id);
						ForceReference(Object.Forced, Object.Class, "ComboBoxString_Characters", Random.Chance(85) || Pickers.empty() ? Pickers : AllIds);
						if (Random.Chance(60))
						{
							ForceText(Object.Forced, Object.Class, "CurrentCharacter", Random.Pick(CharacterTexts));
						}
					}
				}

				const std::vector<std::string> DefaultSlots = {"Cloaks", "Gloves", "Bracers", "Chest", "Robes", "Legs", "Shoulders", "Underlayer"};
				const std::vector<std::string> Variants = {"1", "2", "3", "4", "02", " 3", "4b", "0", "5", "DefaultEquipment"};
				for (FGenObject& Object : Objects)
				{
					if (std::find(EntryIds.begin(), EntryIds.end(), Object.Id) == EntryIds.end())
					{
						continue;
					}
					const int32_t Choice = Random.PickWeighted({65, 12, 10, 13});
					if (Choice == 0 && !Items.empty())
					{
						const std::pair<std::string, std::string>& Item = !MeshItems.empty() && Random.Chance(80) ? Random.Pick(MeshItems) : Random.Pick(Items);
						ForceText(Object.Forced, Object.Class, "Slot", VaryCase(Item.first));
						ForceText(Object.Forced, Object.Class, "Option", VaryCase(Item.second));
					}
					else if (Choice == 1)
					{
						ForceText(Object.Forced, Object.Class, "Slot", VaryCase(Random.Pick(DefaultSlots)));
						ForceText(Object.Forced, Object.Class, "Option", VaryCase("DefaultEquipment"));
					}
					else if (Choice == 2)
					{
						ForceText(Object.Forced, Object.Class, "Slot", VaryCase("Underlayer"));
						ForceText(Object.Forced, Object.Class, "Option", Random.Pick(Variants));
					}
				}
				PlannedItems = Items;
				MasterIds = Masters;
				PanelIds = Panels;
			}

			// ---------------------------------------------------------------------------------------------------------
			// Writing

			static std::string WriteProperty(const FGenProperty& Property)
			{
				std::string Text = "{name: " + Property.Name;
				if (Property.Authored != Property.Name && !Property.Authored.empty())
				{
					Text += ", authored: " + Property.Authored;
				}
				Text += ", kind: " + Property.Kind;
				if (!Property.Class.empty())
				{
					Text += ", class: " + Property.Class;
				}
				if (!Property.Struct.empty())
				{
					Text += ", struct: " + Property.Struct;
				}
				if (Property.Dim > 1)
				{
					Text += ", dim: " + std::to_string(Property.Dim);
				}
				if (Property.bBitfield)
				{
					Text += ", bitfield: true";
				}
				if (Property.bDeprecated)
				{
					Text += ", deprecated: true";
				}
				return Text + "}";
			}

			static std::string WriteWidget(const FGenWidget& Widget)
			{
				std::string Text = "{name: " + Widget.Name + ", class: " + Widget.Class;
				if (!Widget.Visibility.empty())
				{
					Text += ", visibility: " + Widget.Visibility;
				}
				if (!Widget.Children.empty())
				{
					std::vector<std::string> Children;
					for (const FGenWidget& Child : Widget.Children)
					{
						Children.push_back(WriteWidget(Child));
					}
					Text += ", children: [" + Join(Children) + "]";
				}
				if (!Widget.Items.empty())
				{
					Text += ", items: [" + Join(Widget.Items) + "]";
				}
				if (Widget.Active >= 0)
				{
					Text += ", active: " + std::to_string(Widget.Active);
				}
				if (!Widget.Options.empty())
				{
					std::vector<std::string> Options;
					for (const std::string& Option : Widget.Options)
					{
						Options.push_back(Quote(Option));
					}
					Text += ", options: [" + Join(Options) + "]";
					Text += ", selected: " + Quote(Widget.Selected);
				}
				return Text + "}";
			}

			std::string WriteContent()
			{
				std::string Text = "structs:\n";
				for (const FGenType& Struct : Structs)
				{
					Text += "  " + Struct.Name + ":\n";
					if (!Struct.Super.empty())
					{
						Text += "    super: " + Struct.Super + "\n";
					}
					Text += Struct.Properties.empty() ? "    fields: []\n" : "    fields:\n";
					for (const FGenProperty& Field : Struct.Properties)
					{
						Text += "      - " + WriteProperty(Field) + "\n";
					}
				}
				Text += "classes:\n";
				for (const FGenType& Class : Classes)
				{
					Text += "  " + Class.Name + ":\n";
					if (!Class.Super.empty())
					{
						Text += "    super: " + Class.Super + "\n";
					}
					Text += Class.Properties.empty() ? "    properties: []\n" : "    properties:\n";
					for (const FGenProperty& Property : Class.Properties)
					{
						Text += "      - " + WriteProperty(Property) + "\n";
					}
				}

				Text += "assets:\n";
				for (const FGenObject& Asset : Assets)
				{
					Text += "  " + Asset.Id + ": " + WriteObjectBody(Asset) + "\n";
				}
				Text += "objects:\n";
				for (const FGenObject& Object : Objects)
				{
					Text += "  " + Object.Id + ": " + WriteObjectBody(Object) + "\n";
				}
				Text += "screens:\n";
				for (const FGenScreen& Screen : Screens)
				{
					Text += "  " + Screen.Id + ":\n";
					Text += "    class: " + Screen.Class + "\n";
					if (!Screen.Parent.empty())
					{
						Text += "    parent: " + Screen.Parent + "\n";
					}
					Text += "    values: " + ValuesOf(GetProperties(Screen.Class), 0, 80, &Screen.Forced) + "\n";
					Text += Screen.Tree.empty() ? "    tree: []\n" : "    tree:\n";
					for (const FGenWidget& Widget : Screen.Tree)
					{
						Text += "      - " + WriteWidget(Widget) + "\n";
					}
				}
				return Text;
			}

			std::string WriteObjectBody(const FGenObject& Object)
			{
				std::string Text = "{class: " + Object.Class;
				if (IsChildOf(Object.Class, "SkeletalMesh"))
				{
					std::vector<std::string> Slots;
					for (int32_t Count = Random.Between(0, 3); Count > 0; --Count)
					{
						Slots.push_back(ReferenceTo("MaterialInterface", true));
					}
					Text += ", materials: [" + Join(Slots) + "]";
				}
				Text += Object.TableBody;
				if (IsChildOf(Object.Class, "ComboBoxString"))
				{
					std::vector<std::string> Options;
					for (const std::string& Option : Object.Options)
					{
						Options.push_back(Quote(Option));
					}
					Text += ", options: [" + Join(Options) + "]";
					if (!Object.Options.empty() && Random.Chance(75))
					{
						Text += ", selected: " + Quote(Random.Pick(Object.Options));
					}
				}
				const std::vector<const FGenProperty*> Properties = GetProperties(Object.Class);
				if (!Properties.empty())
				{
					Text += ", values: " + ValuesOf(Properties, 0, 80, &Object.Forced);
				}
				return Text + "}";
			}

			// ---------------------------------------------------------------------------------------------------------
			// Steps

			/** Screens and objects whose properties a step may set, with their classes. */
			std::vector<std::pair<std::string, std::string>> Settable() const
			{
				std::vector<std::pair<std::string, std::string>> Result;
				for (const FGenObject& Object : Objects)
				{
					if (!GetProperties(Object.Class).empty())
					{
						Result.push_back({Object.Id, Object.Class});
					}
				}
				for (const FGenScreen& Screen : Screens)
				{
					if (!GetProperties(Screen.Class).empty())
					{
						Result.push_back({Screen.Id, Screen.Class});
					}
				}
				return Result;
			}

			std::string SetStep(const FGenScreen& Screen)
			{
				std::vector<std::pair<std::string, std::string>> Targets = Settable();
				if (Random.Chance(50) && !GetProperties(Screen.Class).empty())
				{
					Targets = {{Screen.Id, Screen.Class}};
				}
				if (Targets.empty())
				{
					return "tick";
				}
				const std::pair<std::string, std::string>& Target = Random.Pick(Targets);
				std::vector<const FGenProperty*> Properties;
				for (const FGenProperty* Property : GetProperties(Target.second))
				{
					if (Property->Kind != "map" && Property->Kind != "interface")
					{
						Properties.push_back(Property);
					}
				}
				if (Properties.empty())
				{
					return "tick";
				}
				const FGenProperty* Property = Random.Pick(Properties);
				std::string Text = Value(*Property, 0);
				if (Text.empty())
				{
					return "tick";
				}
				return "set: {object: " + Target.first + ", property: " + Property->Name + ", value: " + Text + "}";
			}

			static const FGenWidget* FindWidget(const std::vector<FGenWidget>& Widgets, const std::string& Name)
			{
				for (const FGenWidget& Widget : Widgets)
				{
					if (Widget.Name == Name)
					{
						return &Widget;
					}
					if (const FGenWidget* Found = FindWidget(Widget.Children, Name))
					{
						return Found;
					}
				}
				return nullptr;
			}

			std::string SelectStep(const FGenScreen& Preferred)
			{
				std::vector<const FGenScreen*> WithList;
				for (const FGenScreen& Screen : Screens)
				{
					const FGenWidget* List = FindWidget(Screen.Tree, ListName);
					if (List != nullptr && (List->Class == "ListView" || List->Class == "TileView"))
					{
						WithList.push_back(&Screen);
					}
				}
				if (WithList.empty())
				{
					return "tick";
				}
				const FGenScreen* Screen = std::find(WithList.begin(), WithList.end(), &Preferred) != WithList.end() ? &Preferred : Random.Pick(WithList);
				const std::vector<std::string>& ListItems = FindWidget(Screen->Tree, ListName)->Items;
				std::vector<std::string> Items;
				const int32_t Count = Random.PickWeighted({15, 65, 15, 5});
				for (int32_t Index = 0; Index < Count; ++Index)
				{
					Items.push_back(!ListItems.empty() && Random.Chance(85) ? Random.Pick(ListItems) : Random.Chance(70) ? Random.Pick(EntryIds) : Random.Pick(Objects).Id);
				}
				return "select: {screen: " + Screen->Id + ", items: [" + Join(Items) + "]}";
			}

			std::string WidgetStep(const FGenScreen& Screen, const std::string& Keyword)
			{
				if (Screen.Widgets.empty())
				{
					return "tick";
				}
				// The widgets the module reads are picked more often than the others.
				std::string Name = Random.Pick(Screen.Widgets).first;
				if (Random.Chance(Keyword == "visibility" ? 50 : 25))
				{
					for (const std::pair<std::string, std::string>& Widget : Screen.Widgets)
					{
						if (Widget.first == (Keyword == "visibility" ? BadgeName : Random.Chance(50) ? HostName : ListName))
						{
							Name = Widget.first;
						}
					}
				}
				if (Keyword == "visibility")
				{
					return "visibility: {screen: " + Screen.Id + ", widget: " + Name + ", value: " + Random.Pick(Visibilities) + "}";
				}
				return "destroy: {screen: " + Screen.Id + ", widget: " + Name + "}";
			}

			std::string PickStep()
			{
				std::vector<const FGenObject*> Pickers;
				for (const FGenObject& Object : Objects)
				{
					if (Object.Class == "ComboBoxString")
					{
						Pickers.push_back(&Object);
					}
				}
				if (Pickers.empty())
				{
					return "tick";
				}
				const FGenObject* Picker = Random.Pick(Pickers);
				const std::string Option = Picker->Options.empty() || Random.Chance(15) ? "" : Random.Pick(Picker->Options);
				return "pick: {object: " + Picker->Id + ", option: " + Quote(Option) + "}";
			}

			/** A screen for a step that needs an instance: mostly one that has one. */
			const FGenScreen& ShownScreen(const std::set<std::string>& Shown)
			{
				if (!Shown.empty() && Random.Chance(85))
				{
					const std::vector<std::string> Ids(Shown.begin(), Shown.end());
					const std::string& Id = Random.Pick(Ids);
					for (const FGenScreen& Screen : Screens)
					{
						if (Screen.Id == Id)
						{
							return Screen;
						}
					}
				}
				return Random.Pick(Screens);
			}

			/** What a person does with the catalogue: show it, wait for the panel, pick entries, click and open tiles. */
			std::vector<std::string> MakeRoutine(const std::set<std::string>& Shown)
			{
				std::vector<std::string> Steps;
				const FGenScreen& Screen = Screens.front();
				if (!Shown.contains(Screen.Id))
				{
					Steps.push_back("add: " + Screen.Id);
				}
				Steps.push_back("tick");
				for (int32_t Count = Random.Between(1, 4); Count > 0; --Count)
				{
					Steps.push_back(SelectStep(Screen));
					Steps.push_back(Random.Chance(70) ? "tick" : "tick: 2");
					if (Random.Chance(40))
					{
						Steps.push_back((Random.Chance(50) ? "click: " : "doubleclick: ") + std::to_string(Random.Between(0, 2)));
					}
				}
				return Steps;
			}

			/**
			 * Random steps, weighted by what the session is likely to be doing, so that most of them can be carried out
			 * and the module sees long sessions; the rest fail harmlessly, as the scenario format says they do.
			 */
			void GenerateSteps(int32_t StepCount, std::vector<FEpisodeStep>& OutSteps)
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
				std::vector<std::string> Routine;
				bool bPlaying = false;
				/** The session started as a simulation: the module has no ticker in it. */
				bool bSimulating = false;
				bool bShutDown = false;
				bool bEditorOff = false;
				bool bPlayWorldOff = false;
				std::set<std::string> Shown;
				while (static_cast<int32_t>(OutSteps.size()) < StepCount)
				{
					FEpisodeStep Step;
					if (bShutDown && Random.Chance(3))
					{
						Step.bReload = true;
						bShutDown = false;
						OutSteps.push_back(Step);
						continue;
					}
					// Now and then a person's routine: show the catalogue, wait for the panel, pick entries, open an asset.
					if (!Routine.empty() && Random.Chance(80))
					{
						Step.Yaml = Routine.front();
						Routine.erase(Routine.begin());
						if (Step.Yaml.rfind("add: ", 0) == 0)
						{
							Shown.insert(Step.Yaml.substr(5));
						}
						OutSteps.push_back(Step);
						continue;
					}
					if (bPlaying && !bSimulating && Routine.empty() && Random.Chance(8))
					{
						Routine = MakeRoutine(Shown);
					}
					// The editor and its play world come back soon, as they do in a real session.
					if ((bEditorOff || bPlayWorldOff) && Random.Chance(15))
					{
						Step.Yaml = bEditorOff ? "editor: on" : "play_world: on";
						(bEditorOff ? bEditorOff : bPlayWorldOff) = false;
						OutSteps.push_back(Step);
						continue;
					}
					// Tick Wait Start StartSimulate End Add Remove Hide DestroyWidget DestroyScreen Select Set Pick Visibility
					// Unload Delete PlayWorld Editor Click DoubleClick Shutdown
					const std::vector<uint32_t> Weights = bPlaying
						? std::vector<uint32_t>{250, 25, 10, 3, bSimulating ? 80u : 10u, Shown.size() < Screens.size() ? 60u : 8u, 10, 5, 10, 2, 130, 50, 35, 45, 10, 3, 12, 8, 50, 35, 3}
						: std::vector<uint32_t>{40, 5, 200, 25, 10, 8, 4, 4, 4, 2, 20, 40, 10, 8, 10, 3, 6, 6, 6, 6, 3};
					const int32_t Choice = Random.PickWeighted(Weights);
					const FGenScreen& Screen = ShownScreen(Shown);
					std::string& Text = Step.Yaml;
					switch (Choice)
					{
					case Tick:
						Text = Random.Chance(75) ? "tick" : "tick: " + std::to_string(Random.Between(2, 4));
						break;
					case Wait:
					{
						const std::vector<std::string> Seconds = {"0", "0.05", "0.1", "0.19", "0.2", "0.21", "0.4", "1.5"};
						Text = "wait: " + Random.Pick(Seconds);
						break;
					}
					case Start:
						Text = "start";
						bSimulating = bSimulating && bPlaying;
						bPlaying = true;
						break;
					case StartSimulate:
						Text = "start: simulate";
						bSimulating = !bPlaying || bSimulating;
						bPlaying = true;
						break;
					case End:
						Text = "end";
						bPlaying = false;
						bSimulating = false;
						Shown.clear();
						break;
					case Add:
					{
						const FGenScreen* Candidate = &Random.Pick(Screens);
						for (int32_t Attempt = 0; Attempt < 4 && Shown.contains(Candidate->Id); ++Attempt)
						{
							Candidate = &Random.Pick(Screens);
						}
						if (bPlaying)
						{
							Shown.insert(Candidate->Id);
						}
						Text = "add: " + Candidate->Id;
						break;
					}
					case Remove:
						Shown.erase(Screen.Id);
						Text = "remove: " + Screen.Id;
						break;
					case Hide:
						Text = "hide: " + Screen.Id;
						break;
					case DestroyWidget:
						Text = WidgetStep(Screen, "destroy");
						break;
					case DestroyScreen:
						Text = "destroy: {screen: " + Screen.Id + "}";
						break;
					case Select:
						Text = SelectStep(Screen);
						break;
					case Set:
						Text = SetStep(Screen);
						break;
					case Pick:
						Text = PickStep();
						break;
					case Visibility:
						Text = WidgetStep(Screen, "visibility");
						break;
					case Unload:
						Text = "unload: " + Random.Pick(Assets).Id;
						break;
					case Delete:
						Text = "delete: " + Random.Pick(Assets).Id;
						break;
					case PlayWorld:
						bPlayWorldOff = Random.Chance(85);
						Text = bPlayWorldOff ? "play_world: off" : "play_world: on";
						break;
					case Editor:
						bEditorOff = Random.Chance(85);
						Text = bEditorOff ? "editor: off" : "editor: on";
						break;
					case Click:
						Text = "click: " + std::to_string(Random.Between(0, 3));
						break;
					case DoubleClick:
						Text = "doubleclick: " + std::to_string(Random.Between(0, 3));
						break;
					case Shutdown:
						Text = "shutdown";
						bShutDown = true;
						break;
					default:
						Text = "tick";
						break;
					}
					OutSteps.push_back(Step);
				}
			}

			FSeededRandom& Random;
			/** The class being made offers the module every name it reads, of the kind it expects. */
			bool bCanonical = false;
			/** A value made since this was last cleared refers to a skeletal mesh. */
			bool bMeshReferenced = false;
			/**
			 * The demo hangs together as a real one does, mostly: every screen uses the first panel, every list shows
			 * the catalogue entries, which name items of that panel's tables. Otherwise only by chance.
			 */
			bool bCoherent = false;
			int32_t NextFieldNumber = 0;
			std::vector<FGenType> Structs;
			std::vector<FGenType> Classes;
			std::vector<std::string> RowStructNames;
			std::vector<std::string> MasterClassNames;
			std::vector<std::string> EntryClassNames;
			std::vector<std::string> PanelClassNames;
			std::vector<std::string> ScreenClassNames;
			std::vector<FGenObject> Assets;
			std::vector<FGenObject> Objects;
			std::vector<std::string> EntryIds;
			std::vector<std::string> MasterIds;
			std::vector<std::string> PanelIds;
			std::map<std::string, std::string> TableStructs;
			/** Slot and option of every item the panels' tables hold. */
			std::vector<std::pair<std::string, std::string>> PlannedItems;
			std::vector<FGenScreen> Screens;
		};
	}

	FEpisode GenerateEpisode(FSeededRandom& Random, int32_t StepCount, const std::string& Name)
	{
		FDemoGenerator Generator(Random);
		return Generator.Generate(StepCount, Name);
	}

	std::string WriteScenario(const FEpisode& Episode, const std::vector<int32_t>& StepIndices)
	{
		std::string Text = Episode.ContentYaml + "steps:\n";
		for (const int32_t Index : StepIndices)
		{
			const FEpisodeStep& Step = Episode.Steps[static_cast<size_t>(Index)];
			Text += Step.bReload ? "  # the module is loaded again here (no scenario step does this)\n" : "  - " + Step.Yaml + "\n";
		}
		return Text;
	}
}
