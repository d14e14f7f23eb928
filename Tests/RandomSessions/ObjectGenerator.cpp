// Copyright Tarnel Demo Editor contributors.
#include "GeneratorPlan.h"
#include "ValueMaker.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace RandomSessions::DemoGeneration
{
	namespace
	{
		// Uses the id as the name too. The new object goes to the end of the list, and callers
		// rely on that when they fetch it with back().
		void AddObject(FGeneratorPlan& Plan, const std::string& Id, const std::string& Class)
		{
			FObjectDef Object;
			Object.Id = Id;
			Object.Name = Id;
			Object.Class = Class;
			Plan.Scenario.Objects.push_back(Object);
		}
	}

	// Fixes which objects exist and in what order; values come later. PlanObjects walks the list
	// in this order, so panel0 and panel1 are the first panels it meets.
	void GenerateObjects(FGeneratorPlan& Plan)
	{
		// A draw of 2 makes picker1 and then picker0; a draw of 1 makes picker0 alone.
		for (int32_t Index = Plan.Random.Between(1, 2) - 1; Index >= 0; --Index)
		{
			AddObject(Plan, "picker" + std::to_string(Index), Engine::ComboBoxString);
			// This reference points into the object list, so nothing may be added to that list
			// while it is in use.
			FObjectDef& Picker = Plan.Scenario.Objects.back();
			// Holds folded names, so a drawn name that differs from an earlier option only in what
			// Fold evens out is refused.
			std::set<std::string> Seen;
			// Mostly the mannequins, as the demo offers them, and other names now and then.
			if (Plan.Random.Chance(60))
			{
				Picker.Options = Mannequins;
				for (const std::string& Name : Mannequins)
				{
					Seen.insert(Fold(Name));
				}
			}
			for (int32_t Option = Plan.Random.Between(0, 3); Option > 0; --Option)
			{
				const std::string Name = Plan.Random.Pick(CharacterTexts);
				// An empty name is dropped before it reaches the set, and a repeated one is not
				// drawn again, so the picker may gain fewer options than the count drawn.
				if (!Name.empty() && Seen.insert(Fold(Name)).second)
				{
					Picker.Options.push_back(Name);
				}
			}
		}
		for (int32_t Index = Plan.Random.Between(0, 2); Index > 0; --Index)
		{
			AddObject(Plan, "meshObject" + std::to_string(Index), Engine::SkeletalMesh);
		}
		// At least one master and one panel of each class, so that every screen class can hold one.
		for (size_t Index = 0; Index < Plan.MasterClassNames.size() + Plan.Random.Below(2); ++Index)
		{
			// The loop condition draws again at each check. With 3 classes, indexes 0 to 2 pass
			// whatever is drawn; index 3 passes only if the draw is 1, and the modulo then gives
			// master3 the first class again.
			AddObject(Plan, "master" + std::to_string(Index), Plan.MasterClassNames[Index % Plan.MasterClassNames.size()]);
		}
		for (size_t Index = 0; Index < Plan.PanelClassNames.size() + Plan.Random.Below(2); ++Index)
		{
			AddObject(Plan, "panel" + std::to_string(Index), Plan.PanelClassNames[Index % Plan.PanelClassNames.size()]);
		}
		// The count is drawn once, before the loop, unlike the bounds of the two loops above.
		for (int32_t Index = 0, Count = Plan.Random.Between(3, 10); Index < Count; ++Index)
		{
			AddObject(Plan, "entry" + std::to_string(Index), Plan.Random.Pick(Plan.EntryClassNames));
			Plan.EntryIds.push_back(Plan.Scenario.Objects.back().Id);
		}
		AddObject(Plan, "prop", "BP_Prop_C");
		if (Plan.Random.Chance(50))
		{
			AddObject(Plan, "looseImage", Engine::Image);
		}
	}

	// Needs the objects, the assets and the tables' row lists in place, and must run before
	// FillObjects, which reads the forced values set here. Tables and ids are gathered first, then
	// panels and masters are planned, and entries come last because they draw on the items the
	// panels yielded.
	void PlanObjects(FGeneratorPlan& Plan)
	{
		FValueMaker Values(Plan);
		std::vector<std::string> Tables;
		std::vector<std::string> DefaultsTables;
		for (const FObjectDef& Asset : Plan.Scenario.Assets)
		{
			// The character table is left out, so no panel property is pointed at it here.
			if (Plan.Scenario.IsChildOf(Asset.Class, Engine::DataTable) && Asset.Id != DemoContract::CharacterTablePath)
			{
				Tables.push_back(Asset.Id);
				if (Asset.RowStruct == DefaultsRow)
				{
					DefaultsTables.push_back(Asset.Id);
				}
			}
		}
		std::vector<std::string> Pickers;
		std::vector<std::string> AllIds;
		for (const FObjectDef& Object : Plan.Scenario.Objects)
		{
			AllIds.push_back(Object.Id);
			if (Object.Class == Engine::ComboBoxString)
			{
				Pickers.push_back(Object.Id);
			}
		}

		const std::string Suffix = DemoContract::SlotTableSuffix;
		std::vector<std::pair<std::string, std::string>> Items;
		std::vector<std::pair<std::string, std::string>> MeshItems;
		for (const FObjectDef& Object : Plan.Scenario.Objects)
		{
			// Creates an empty set of forced values for an object that has none yet.
			std::map<std::string, FValue>& ObjectForced = Plan.Forced[Object.Id];
			if (std::find(Plan.PanelClassNames.begin(), Plan.PanelClassNames.end(), Object.Class) != Plan.PanelClassNames.end())
			{
				// A coherent demo's items are in its first two panels: the equipment panel and the accessories panel.
				const bool bPlanned = !Plan.bCoherent || Plan.PanelIds.size() < 2;
				// Added only after bPlanned is worked out, so the size counts earlier panels: the
				// first sees 0, the second 1, and a third sees 2 and is not planned in a coherent
				// demo.
				Plan.PanelIds.push_back(Object.Id);
				for (const FPropertyDef* Property : Plan.Scenario.GetProperties(Object.Class))
				{
					const bool bDefaults = Property->Name == DemoContract::DefaultsTable;
					// The name must be longer than the suffix, which keeps the subtraction from
					// wrapping and the slot from being empty. With a 5-character suffix, a
					// 9-character name is compared from position 4 and its first 4 characters
					// become the slot.
					const bool bSlotTable = Property->Name.size() > Suffix.size() && Property->Name.compare(Property->Name.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
					if (!(bDefaults || bSlotTable) || !Plan.Random.Chance(90))
					{
						continue;
					}
					// Tables also contains the defaults tables, so a slot table property can be
					// given one of those as well.
					const std::vector<std::string>& Candidates = bDefaults && !DefaultsTables.empty() && Plan.Random.Chance(85) ? DefaultsTables : Tables;
					const std::optional<std::string> Table = Candidates.empty() ? std::nullopt : Values.ForceReference(ObjectForced, Object.Class, Property->Name, {Plan.Random.Pick(Candidates)});
					// Later panels of a coherent demo still get their tables; only their rows are
					// kept out of the items.
					if (!Table.has_value() || bDefaults || !bPlanned)
					{
						continue;
					}
					const std::string Slot = Property->Name.substr(0, Property->Name.size() - Suffix.size());
					for (const std::string& Row : Plan.TableRows[*Table])
					{
						Items.push_back({Slot, Row});
					}
					for (const std::string& Row : Plan.TableMeshRows[*Table])
					{
						MeshItems.push_back({Slot, Row});
					}
				}
			}
			if (std::find(Plan.MasterClassNames.begin(), Plan.MasterClassNames.end(), Object.Class) != Plan.MasterClassNames.end())
			{
				Plan.MasterIds.push_back(Object.Id);
				// AllIds lets the reference name an object that is no picker.
				Values.ForceReference(ObjectForced, Object.Class, DemoContract::CharacterPicker, Plan.Random.Chance(85) || Pickers.empty() ? Pickers : AllIds);
				if (Plan.Random.Chance(60))
				{
					Values.ForceText(ObjectForced, Object.Class, DemoContract::CurrentCharacter, Plan.Random.Pick(CharacterTexts));
				}
			}
		}

		// Defaults for every slot, the accessory ones above all; shirt variants in range and out of it.
		using FEntryPlan = std::function<void(std::map<std::string, FValue> & EntryForced, const std::string& Class)>;
		// The weights add up to 105, so they are shares and not percentages: 58 is about 55 % of
		// the total. The plans capture locals by reference and must not outlive this call.
		const std::vector<TWeighted<FEntryPlan>> EntryPlans = {
			// An item of the panels' tables, mostly one whose row holds a mesh.
			{58,
				[&](std::map<std::string, FValue>& EntryForced, const std::string& Class)
				{
					// Without items the entry gets no forced values, just as under the last plan.
					if (!Items.empty())
					{
						const std::pair<std::string, std::string>& Item = !MeshItems.empty() && Plan.Random.Chance(85) ? Plan.Random.Pick(MeshItems) : Plan.Random.Pick(Items);
						Values.ForceText(EntryForced, Class, DemoContract::EntrySlot, Values.VaryCase(Item.first));
						Values.ForceText(EntryForced, Class, DemoContract::EntryOption, Values.VaryCase(Item.second));
					}
				}},
			// A slot's defaults; the cloaks' defaults stand in a column of another name.
			{14,
				[&](std::map<std::string, FValue>& EntryForced, const std::string& Class)
				{
					Values.ForceText(EntryForced, Class, DemoContract::EntrySlot, Values.VaryCase(Plan.Random.Chance(35) ? Cloaks : Plan.Random.Pick(Slots)));
					Values.ForceText(EntryForced, Class, DemoContract::EntryOption, Values.VaryCase(DemoContract::DefaultEquipmentOption));
				}},
			// A slot too long for a name with the defaults' option: the module must make no column name of it, and so read
			// no column of the defaults table (not the cloaks' either).
			{5,
				[&](std::map<std::string, FValue>& EntryForced, const std::string& Class)
				{
					Values.ForceText(EntryForced, Class, DemoContract::EntrySlot, MakeLongText(Plan.Random));
					Values.ForceText(EntryForced, Class, DemoContract::EntryOption, Values.VaryCase(DefaultOption));
				}},
			// A character slot's variant: a shirt variant for the underlayer.
			{20,
				[&](std::map<std::string, FValue>& EntryForced, const std::string& Class)
				{
					Values.ForceText(EntryForced, Class, DemoContract::EntrySlot, Values.VaryCase(Plan.Random.Pick(CharacterSlots)));
					Values.ForceText(EntryForced, Class, DemoContract::EntryOption, Plan.Random.Chance(75) ? Plan.Random.Pick(VariantTexts) : Plan.Random.Pick(NotVariantTexts));
				}},
			// Whatever the values happen to be.
			{8, [](std::map<std::string, FValue>&, const std::string&)
				{
				}},
		};
		for (const std::string& Id : Plan.EntryIds)
		{
			// The lookup finds the object because GenerateObjects records each entry id together
			// with the object it adds.
			PickWeighted(Plan.Random, EntryPlans)(Plan.Forced[Id], Plan.Scenario.FindObject(Id)->Class);
		}
		// Keeps all items collected from the planned panels, not just those that entries drew.
		Plan.PlannedItems = Items;
	}

	// Runs after PlanObjects, since values forced later would not reach the objects.
	void FillObjects(FGeneratorPlan& Plan)
	{
		FValueMaker Values(Plan);
		for (std::vector<FObjectDef>* List : {&Plan.Scenario.Assets, &Plan.Scenario.Objects})
		{
			for (FObjectDef& Object : *List)
			{
				if (Plan.Scenario.IsChildOf(Object.Class, Engine::SkeletalMesh))
				{
					for (int32_t Count = Plan.Random.Between(0, 3); Count > 0; --Count)
					{
						Object.Materials.push_back(*Values.ReferenceTo(Engine::MaterialInterface, true));
					}
				}
				// A picker without options, or one whose draw fails, keeps the selection it
				// already had.
				if (Plan.Scenario.IsChildOf(Object.Class, Engine::ComboBoxString) && !Object.Options.empty() && Plan.Random.Chance(80))
				{
					Object.Selected = Plan.Random.Pick(Object.Options);
				}
				// Uses find because an asset or object may have no forced values; a null pointer
				// then tells ValuesOf so, and no empty entry is added to the plan.
				const std::map<std::string, std::map<std::string, FValue>>::const_iterator Found = Plan.Forced.find(Object.Id);
				Object.Values = Values.ValuesOf(Plan.Scenario.GetProperties(Object.Class), 0, 80, Found != Plan.Forced.end() ? &Found->second : nullptr);
			}
		}
	}
}
