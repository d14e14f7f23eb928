// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "SeededRandom.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/Scenario.h"

#include "UObject/NameTypes.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

/** What the demo generators share: the demo's words, small makers of the model's parts, and the plan they all read. */
namespace RandomSessions
{
	namespace DemoGeneration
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

		/** ASCII letters lowered, as names compare: the key under which a name counts as taken. */
		inline std::string Lower(std::string Text)
		{
			for (char& Character : Text)
			{
				Character = Character >= 'A' && Character <= 'Z' ? static_cast<char>(Character - 'A' + 'a') : Character;
			}
			return Text;
		}

		inline std::string Upper(std::string Text)
		{
			for (char& Character : Text)
			{
				Character = Character >= 'a' && Character <= 'z' ? static_cast<char>(Character - 'a' + 'A') : Character;
			}
			return Text;
		}

		/** The fixed slots, characters and options, as the module knows them; the rest of the demo's names are its own. */
		inline const std::vector<std::string> AccessorySlots(std::begin(DemoContract::AccessorySlots), std::end(DemoContract::AccessorySlots));
		inline const std::string Gloves = AccessorySlots[2];
		inline const std::string Cloaks = DemoContract::CloaksSlot;
		inline const std::string Underlayer = DemoContract::UnderlayerSlot;
		inline const std::string Manny = DemoContract::MannequinNames[0];
		inline const std::string Quinn = DemoContract::MannequinNames[1];
		inline const std::string RowSuffix = DemoContract::MannequinRowSuffix;
		inline const std::string DefaultOption = DemoContract::DefaultEquipmentOption;

		inline std::vector<std::string> Join(std::vector<std::string> First, const std::vector<std::string>& Second)
		{
			First.insert(First.end(), Second.begin(), Second.end());
			return First;
		}

		/** Slots as the demo's panels name their tables; some differ from the fixed names only in letter case. */
		inline const std::vector<std::string> TableSlots = Join(AccessorySlots, {"Chest", "Legs", Underlayer, Lower(Gloves), Upper(Cloaks)});

		/** Slot texts as catalogue entries and doll slots hold them. */
		// clang-format off
		inline const std::vector<std::string> SlotTexts = Join(AccessorySlots, {Lower(Gloves), Upper(Gloves), "Chest", "chest", "Legs", Underlayer, Lower(Underlayer), "",
			DemoContract::CloakColumn, "None", Gloves + " ", " " + Gloves, "Glöves", Gloves + "|Leather"});
		// clang-format on

		/** Row names of the demo's tables (valid names). */
		inline const std::vector<std::string> RowNames = {"Leather", "Plate", "Ranger", "Knight", "Silk", "Wool", DefaultOption, "1", "2", "3", "4", "02", "4b", "Leather_0",
			"Plate_2", "leather", "Knight|Odd", "Plate|Odd"};

		/** Option texts: row names, variant numbers and texts that name nothing. */
		inline const std::vector<std::string> OptionTexts = {"Leather", "Plate", "Ranger", "Knight", "Silk", DefaultOption, Lower(DefaultOption), "1", "2", "3", "4", "0", "5",
			"-1", "02", " 3", "+2", "4b", "", "Missing", "2147483648", "Leather|Plate", "Plate_2", "None"};

		inline const std::vector<std::string> CharacterTexts = {Manny, Lower(Manny), Quinn, Upper(Quinn), "Echo", "Nova", "", Manny + RowSuffix, "None", " " + Quinn};

		inline const std::vector<std::string> CharacterRowNames = {Manny, Manny + RowSuffix, Quinn, Quinn + RowSuffix, "Echo", "Nova", Lower(Manny + RowSuffix)};

		/** Doll slots a screen may have an "Equipped_" property for, and one it has none for. */
		inline const std::vector<std::string> DollSlots = {Gloves, "Chest", Cloaks, Underlayer, "Missing"};

		inline const std::vector<std::string> DollSlotTexts = {Gloves, "Chest", Cloaks, Underlayer, Lower(Gloves), "Missing", "", "", ""};

		/** Equipped values with no bar, one, and two. */
		inline const std::vector<std::string> OddEquippedValues = {"|Plate", Gloves + "|", "NoBar", Gloves + "|Leather|Extra", "", "|", Underlayer + "|2", Underlayer + "| 3",
			"Chest|Knight|Odd"};

		inline const std::vector<std::string> MiscTexts = {"", "Leather gloves", "None", "x", "Ünïcödé ✓", "line\nbreak", "quote \" and \\ backslash", "12", "true", "a: b # c"};

		inline const std::vector<EWidgetVisibility> Visibilities = {EWidgetVisibility::Visible, EWidgetVisibility::Collapsed, EWidgetVisibility::Hidden,
			EWidgetVisibility::HitTestInvisible, EWidgetVisibility::SelfHitTestInvisible};

		/** The longest text a name can hold, as the engine says. */
		inline constexpr size_t MaxNameLength = NAME_SIZE - 1;

		/** A property of a kind, with the class the reader gives it when the file names none. */
		inline FPropertyDef Kind(const EPropertyKind InKind, const std::string& InClass = "")
		{
			FPropertyDef Property;
			Property.Kind = InKind;
			Property.Class = PlayKit::TakesClass(InKind) && InClass.empty() ? "Object" : InClass;
			return Property;
		}

		inline FPropertyDef Bitfield()
		{
			FPropertyDef Property = Kind(EPropertyKind::Bool);
			Property.bBitfield = true;
			return Property;
		}

		inline FValue Text(const std::string& InText)
		{
			return FValue{FTextValue{InText}, 0};
		}

		inline FValue Null()
		{
			return FValue{FNullValue{}, 0};
		}

		template<typename TAction>
		FStep MakeStep(TAction Action)
		{
			FStep Step;
			Step.Action = std::move(Action);
			return Step;
		}

		/** A property of a class or structure by name, ignoring letter case as the engine's names do. */
		inline const FPropertyDef* FindProperty(const std::vector<const FPropertyDef*>& Properties, const std::string& Name)
		{
			for (const FPropertyDef* Property : Properties)
			{
				if (Lower(Property->Name) == Lower(Name))
				{
					return Property;
				}
			}
			return nullptr;
		}

		inline const FWidgetDef* FindWidget(const std::vector<FWidgetDef>& Widgets, const std::string& Name)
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

		inline std::string AssetPath(const std::string& Folder, const std::string& Name)
		{
			return "/Game/" + Folder + "/" + Name + "." + Name;
		}

		/** A choice that comes with a chance of Weight in the sum of its table's weights. */
		template<typename TMaker>
		struct TWeighted
		{
			uint32_t Weight = 0;
			TMaker Maker;
		};

		/** One row of a table, chosen by weight; the table must not be empty. */
		template<typename TMaker>
		const TMaker& PickWeighted(FSeededRandom& Random, const std::vector<TWeighted<TMaker>>& Rows)
		{
			uint32_t Total = 0;
			for (const TWeighted<TMaker>& Row : Rows)
			{
				Total += Row.Weight;
			}
			uint32_t Roll = Random.Below(Total);
			for (const TWeighted<TMaker>& Row : Rows)
			{
				if (Roll < Row.Weight)
				{
					return Row.Maker;
				}
				Roll -= Row.Weight;
			}
			return Rows.front().Maker;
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

		/** What every generator reads and adds to: the random source, the demo being built and the names chosen so far. */
		struct FGeneratorPlan
		{
			explicit FGeneratorPlan(FSeededRandom& InRandom)
				: Random(InRandom)
			{
			}

			FSeededRandom& Random;
			PlayKit::FScenario Scenario;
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

		// The generators, in the order a demo is made; each adds its kind of thing to the plan's demo.
		void GenerateStructs(FGeneratorPlan& Plan);
		void GenerateClasses(FGeneratorPlan& Plan);
		void GenerateAssets(FGeneratorPlan& Plan);
		void GenerateObjects(FGeneratorPlan& Plan);
		/** The row structure and rows of every table. */
		void GenerateTables(FGeneratorPlan& Plan);
		/**
		 * Chooses values that make the content hang together as a demo's does, most of the time: panels hold tables,
		 * catalogue entries name items of those tables, masters hold pickers. The rest stays random.
		 */
		void PlanObjects(FGeneratorPlan& Plan);
		void GenerateScreens(FGeneratorPlan& Plan);
		/** Material slots, combo box options and values of every asset and object. */
		void FillObjects(FGeneratorPlan& Plan);
		/**
		 * Random steps, weighted by what the session is likely to be doing, so that most of them can be carried out
		 * and the module sees long sessions; the rest fail harmlessly, as the scenario format says they do.
		 */
		std::vector<FStep> GenerateSteps(FGeneratorPlan& Plan, int32_t StepCount);
	}
}
