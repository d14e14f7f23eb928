// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "SeededRandom.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/Scenario.h"
#include "PlayKit/Text.h"

#include "UObject/NameTypes.h"

#include <cstdint>
#include <algorithm>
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

		using PlayKit::Text::Fold;
		namespace Engine = PlayKit::EngineClassNames;

		/** ASCII letters raised: a text that names the same as the original, as the engine's names ignore letter case. */
		inline std::string Upper(std::string Text)
		{
			for (char& Character : Text)
			{
				Character = Character >= 'a' && Character <= 'z' ? static_cast<char>(Character - 'a' + 'A') : Character;
			}
			return Text;
		}

		/** The words of one of the contract's lists. */
		inline std::vector<std::string> Words(std::span<const char* const> List)
		{
			return std::vector<std::string>(List.begin(), List.end());
		}

		inline std::vector<std::string> Join(std::vector<std::string> First, const std::vector<std::string>& Second)
		{
			First.insert(First.end(), Second.begin(), Second.end());
			return First;
		}

		/** Each text made into another by Form. */
		template<typename TForm>
		std::vector<std::string> EachAs(const std::vector<std::string>& Texts, TForm Form)
		{
			std::vector<std::string> Result;
			for (const std::string& Text : Texts)
			{
				Result.push_back(Form(Text));
			}
			return Result;
		}

		// What the module knows of the demo, from the contract; every other name of the demo is its own.

		/** The slots the contract names: accessory slots, the pack's equipment slots, the slots served from the character table. */
		inline const std::vector<std::string> AccessorySlots = Words(DemoContract::AccessorySlots);
		inline const std::vector<std::string> EquipmentSlots = Words(DemoContract::EquipmentSlots);
		inline const std::vector<std::string> CharacterSlots = Words(DemoContract::CharacterSlots);
		inline const std::vector<std::string> Slots = Join(Join(AccessorySlots, EquipmentSlots), CharacterSlots);
		/** The columns the contract names in the demo's tables: the defaults table's cloak column, the character table's columns. */
		inline const std::vector<std::string> CharacterColumns = Words(DemoContract::CharacterColumns);
		inline const std::vector<std::string> Columns = Join({DemoContract::CloakColumn}, CharacterColumns);
		inline const std::vector<std::string> Mannequins = Words(DemoContract::MannequinNames);
		inline const std::string Cloaks = DemoContract::CloaksSlot;
		inline const std::string RowSuffix = DemoContract::MannequinRowSuffix;
		inline const std::string DefaultOption = DemoContract::DefaultEquipmentOption;
		inline const std::string Separator = DemoContract::EquippedSeparator;

		/** The demo's own name of the defaults table's row structure. */
		inline const std::string DefaultsRow = "DefaultsRow";

		/** An equipped value: the slot, the separator, the option. */
		inline std::string Equipped(const std::string& Slot, const std::string& Option)
		{
			return Slot + Separator + Option;
		}

		/** Slots as the demo's panels name their tables; some differ from the contract's names only in letter case. */
		inline const std::vector<std::string> TableSlots = Join(Slots, {Fold(AccessorySlots.back()), Upper(Cloaks)});

		/** A slot written nearly as the contract writes it: spaces around it, a bar and an option after it, a letter that is not ASCII. */
		inline std::vector<std::string> NearForms(const std::string& Slot)
		{
			return {Upper(Slot), Slot + " ", " " + Slot, Slot.substr(0, 2) + "\u00f6" + Slot.substr(std::min<size_t>(Slot.size(), 3)), Equipped(Slot, "Leather")};
		}

		/** Slot texts as catalogue entries and doll slots hold them: the contract's slots, in any letter case or nearly, columns, and none. */
		inline const std::vector<std::string> SlotTexts = Join(Join(Join(Slots, EachAs(Slots, Fold)), Join(Columns, {"", "None"})), Join(NearForms(AccessorySlots.front()), NearForms(CharacterSlots.front())));

		/** Shirt variants written as the module reads them (the leading number counts), and options whose leading number is none. */
		inline std::vector<std::string> MakeVariantTexts(const bool bInRange)
		{
			const std::string First = std::to_string(DemoContract::FirstShirtVariant);
			const std::string Last = std::to_string(DemoContract::LastShirtVariant);
			if (!bInRange)
			{
				return {std::to_string(DemoContract::FirstShirtVariant - 1), std::to_string(DemoContract::LastShirtVariant + 1), "-" + First, "", "x" + Last, DefaultOption};
			}
			std::vector<std::string> Texts;
			for (int32_t Variant = DemoContract::FirstShirtVariant; Variant <= DemoContract::LastShirtVariant; ++Variant)
			{
				Texts.push_back(std::to_string(Variant));
			}
			return Join(Texts, {"0" + Last, Last + "b"});
		}
		/** The variants as numbers, and as row names may write them too. */
		inline const std::vector<std::string> VariantNames = MakeVariantTexts(true);
		inline const std::vector<std::string> VariantTexts = Join(VariantNames, {" " + VariantNames[1], "+" + VariantNames[0]});
		inline const std::vector<std::string> NotVariantTexts = MakeVariantTexts(false);

		/** The demo's own item names. */
		inline const std::vector<std::string> ItemNames = {"Leather", "Plate", "Ranger", "Knight", "Silk", "Wool"};

		/** Row names of the demo's tables (valid names): items, the default option, variants, and names that differ from them by a number, a case or a bar. */
		inline const std::vector<std::string> RowNames = Join(Join(ItemNames, {DefaultOption}), Join(VariantNames, {"Leather_0", "Plate_2", "leather", Equipped("Knight", "Odd"), Equipped("Plate", "Odd")}));

		/** Option texts: row names, variant numbers and texts that name nothing. */
		inline const std::vector<std::string> OptionTexts = Join(Join(ItemNames, {DefaultOption, Fold(DefaultOption)}), Join(Join(VariantTexts, NotVariantTexts), {"Missing", "2147483648", Equipped("Leather", "Plate"), "Plate_2", "None"}));

		/** Characters of the demo besides the mannequins. */
		inline const std::vector<std::string> OtherCharacters = {"Echo", "Nova"};

		inline const std::vector<std::string> CharacterTexts = Join(Join(Mannequins, OtherCharacters),
			{Fold(Mannequins.front()), Upper(Mannequins.back()), "", Mannequins.front() + RowSuffix, "None", " " + Mannequins.back()});

		inline const std::vector<std::string> CharacterRowNames = Join(Join(Mannequins, EachAs(Mannequins, [](const std::string& Name)
																							{
																								return Name + RowSuffix;
																							})),
			Join(OtherCharacters, {Fold(Mannequins.front() + RowSuffix)}));

		/** Doll slots a screen may have an "Equipped_" property for, and one it has none for. */
		inline const std::vector<std::string> DollSlots = Join(Slots, {"Missing"});

		inline const std::vector<std::string> DollSlotTexts = Join(DollSlots, {Fold(AccessorySlots.front()), "", "", ""});

		/** Equipped values with no bar, one, and two. */
		inline const std::vector<std::string> OddEquippedValues = {Equipped("", "Plate"), Equipped(AccessorySlots.front(), ""), "NoBar", Equipped(AccessorySlots.front(), Equipped("Leather", "Extra")), "",
			Separator, Equipped(CharacterSlots.front(), VariantTexts[1]), Equipped(CharacterSlots.front(), " " + VariantTexts[2]), Equipped(EquipmentSlots.front(), Equipped("Knight", "Odd"))};

		inline const std::vector<std::string> MiscTexts = {"", "Leather gloves", "None", "x", "Ünïcödé ✓", "line\nbreak", "quote \" and \\ backslash", "12", "true", "a: b # c"};

		inline const std::vector<EWidgetVisibility> Visibilities = {EWidgetVisibility::Visible, EWidgetVisibility::Collapsed, EWidgetVisibility::Hidden,
			EWidgetVisibility::HitTestInvisible, EWidgetVisibility::SelfHitTestInvisible};

		/** The longest text a name can hold, as the engine says. */
		inline constexpr size_t MaxNameLength = NAME_SIZE - 1;

		/**
		 * A text longer than a name can hold, or about as long: the module makes names of slots and options, alone
		 * and with the table suffix after them, and must make none of a text too long for one.
		 */
		inline std::string MakeLongText(FSeededRandom& Random)
		{
			const size_t Suffix = std::string(DemoContract::SlotTableSuffix).size();
			const std::vector<size_t> Lengths = {MaxNameLength, NAME_SIZE, NAME_SIZE + 1, MaxNameLength - Suffix, NAME_SIZE - Suffix, static_cast<size_t>(Random.Between(NAME_SIZE, NAME_SIZE + 80))};
			return std::string(Random.Pick(Lengths), 'G');
		}

		/** A property of a kind, with the class the reader gives it when the file names none. */
		inline FPropertyDef Kind(const EPropertyKind InKind, const std::string& InClass = "")
		{
			FPropertyDef Property;
			Property.Kind = InKind;
			Property.Class = PlayKit::TakesClass(InKind) && InClass.empty() ? Engine::Object : InClass;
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
				if (Fold(Property->Name) == Fold(Name))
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
