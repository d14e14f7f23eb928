// Copyright Tarnel Demo Editor contributors.
#include "ValueMaker.h"

#include "PlayKit/DemoRules.h"

#include <algorithm>
#include <set>

namespace RandomSessions::DemoGeneration
{
	// Tests the property's name against the names the module reads, from exact matches down to a
	// prefix match, and falls back to MiscTexts. The long-text draw comes first, so a property of
	// whatever name can get one; ElementValue cuts the result again for Name properties.
	std::string FValueMaker::TextFor(const std::string& PropertyName)
	{
		if (Plan.Random.Chance(2))
		{
			// Long, now and then longer than any engine name can be: the module builds names from these texts.
			return Plan.Random.Chance(50) ? std::string(static_cast<size_t>(Plan.Random.Between(200, 1100)), 'G') : MakeLongText(Plan.Random);
		}
		if (PropertyName == DemoContract::EntrySlot)
		{
			// The slot and the option of an entry are drawn by separate calls, so even when both
			// come from PlannedItems they may belong to two different items.
			return !Plan.PlannedItems.empty() && Plan.Random.Chance(50) ? Plan.Random.Pick(Plan.PlannedItems).first : Plan.Random.Pick(SlotTexts);
		}
		if (PropertyName == DemoContract::EntryOption)
		{
			return !Plan.PlannedItems.empty() && Plan.Random.Chance(50) ? Plan.Random.Pick(Plan.PlannedItems).second : Plan.Random.Pick(OptionTexts);
		}
		if (PropertyName == DemoContract::CurrentCharacter)
		{
			return Plan.Random.Pick(CharacterTexts);
		}
		if (PropertyName == DemoContract::SelectedDollSlot)
		{
			return Plan.Random.Pick(DollSlotTexts);
		}
		// Searching backwards from position 0 can match only at the start, so this asks whether
		// the name begins with the prefix.
		if (PropertyName.rfind(DemoContract::EquippedPrefix, 0) == 0)
		{
			// With planned items, 40% of the values name one, with slot and option taken from the
			// same pair. The other 60% split evenly: about 30% combine a random slot and option,
			// and 30% are odd values. Without planned items the split is half and half.
			if (!Plan.PlannedItems.empty() && Plan.Random.Chance(40))
			{
				const std::pair<std::string, std::string>& Item = Plan.Random.Pick(Plan.PlannedItems);
				return Equipped(Item.first, Item.second);
			}
			return Plan.Random.Chance(50) ? Equipped(Plan.Random.Pick(SlotTexts), Plan.Random.Pick(OptionTexts)) : Plan.Random.Pick(OddEquippedValues);
		}
		return Plan.Random.Pick(MiscTexts);
	}

	std::optional<FValue> FValueMaker::ReferenceTo(const std::string& Class, bool bAllowNull)
	{
		std::vector<std::pair<std::string, ERefTarget>> Candidates;
		for (const FObjectDef& Object : Plan.Scenario.Objects)
		{
			if (Plan.Scenario.IsChildOf(Object.Class, Class))
			{
				Candidates.push_back({Object.Id, ERefTarget::Object});
			}
		}
		for (const FObjectDef& Asset : Plan.Scenario.Assets)
		{
			// Meshes listed as soft-only are kept out of the candidates here, so a reference made
			// by this method does not point at one.
			const bool bSoftOnly = std::find(Plan.SoftOnlyMeshes.begin(), Plan.SoftOnlyMeshes.end(), Asset.Id) != Plan.SoftOnlyMeshes.end();
			if (Plan.Scenario.IsChildOf(Asset.Class, Class) && !bSoftOnly)
			{
				Candidates.push_back({Asset.Id, ERefTarget::Asset});
			}
		}
		// Null comes back for two reasons: nothing fits, or the 8% draw hits although something
		// does. When null is not allowed, only an empty candidate list leads in here, and the
		// caller gets no value.
		if (Candidates.empty() || (bAllowNull && Plan.Random.Chance(8)))
		{
			return bAllowNull ? std::optional<FValue>(Null()) : std::nullopt;
		}
		const std::pair<std::string, ERefTarget>& Picked = Plan.Random.Pick(Candidates);
		return FValue{FRefValue{Picked.first, Picked.second}, 0};
	}

	FValue FValueMaker::SoftReference(const std::string& Class)
	{
		using FSoftMaker = FValue (FValueMaker::*)(const std::string& Class);
		// The weights add up to 100, so they read as percentages. All three makers share one
		// signature so that the table can hold them, which is why two of them take a class they
		// ignore. The table stores member pointers and no object, so one static copy serves every
		// FValueMaker.
		static const std::vector<TWeighted<FSoftMaker>> SoftReferences = {
			{75, &FValueMaker::SoftReferenceToAsset},
			{15, &FValueMaker::SoftReferenceToMissingAsset},
			{10, &FValueMaker::NullSoftReference},
		};
		return (this->*PickWeighted(Plan.Random, SoftReferences))(Class);
	}

	FValue FValueMaker::SoftReferenceToAsset(const std::string& Class)
	{
		if (Plan.Scenario.IsChildOf(Class, Engine::SkeletalMesh) && !Plan.SoftOnlyMeshes.empty() && Plan.Random.Chance(50))
		{
			return FValue{FRefValue{Plan.Random.Pick(Plan.SoftOnlyMeshes), ERefTarget::Asset}, 0};
		}
		std::vector<std::string> Candidates;
		for (const FObjectDef& Asset : Plan.Scenario.Assets)
		{
			// An asset of another class still gets in with a 5% chance, drawn per asset, so a soft
			// reference can name an asset that does not fit its property.
			if (Plan.Scenario.IsChildOf(Asset.Class, Class) || Plan.Random.Chance(5))
			{
				Candidates.push_back(Asset.Id);
			}
		}
		return Candidates.empty() ? Null() : FValue{FRefValue{Plan.Random.Pick(Candidates), ERefTarget::Asset}, 0};
	}

	FValue FValueMaker::SoftReferenceToMissingAsset(const std::string&)
	{
		return FValue{FRefValue{AssetPath("Demo/Missing", "SK_Gone" + std::to_string(Plan.Random.Below(3))), ERefTarget::MissingAsset}, 0};
	}

	FValue FValueMaker::NullSoftReference(const std::string&)
	{
		return Null();
	}

	// Handles a single element and ignores Dim, which Value deals with. Only the Map and Interface
	// kinds give none; a reference kind with no fitting target gives null instead.
	std::optional<FValue> FValueMaker::ElementValue(const FPropertyDef& Property, int32_t Depth)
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
			return FValue{Plan.Random.Chance(50), 0};
		case EPropertyKind::Int:
		{
			const std::vector<int32_t> Numbers = {0, 1, 2, -1, 2147483647, -2147483647 - 1, 42};
			// The list holds both ends of the int32_t range. The lowest is written as a
			// subtraction because 2147483648 does not fit an int before the minus sign is applied.
			return FValue{Plan.Random.Pick(Numbers), 0};
		}
		case EPropertyKind::Float:
		{
			const std::vector<double> Numbers = {0.0, 0.5, -1.25, 3e10, 1.0, 0.1};
			return FValue{Plan.Random.Pick(Numbers), 0};
		}
		case EPropertyKind::Struct:
			// The depth limit ends the recursion through StructValue, ValuesOf and Value, even for
			// a structure that contains itself. Starting from depth 0, structures at depths 1 to 4
			// are filled, and one nested in the fourth is left empty.
			return FValue{Depth < 4 ? StructValue(Property.Struct, Depth + 1) : FStructValue(), 0};
		case EPropertyKind::Array:
		case EPropertyKind::Set:
		{
			FListValue List;
			std::set<std::string> Seen;
			for (int32_t Count = Plan.Random.Between(0, 3); Count > 0; --Count)
			{
				// Null is not allowed here, so an item that exists holds an FRefValue and the
				// std::get below cannot throw.
				const std::optional<FValue> Item = ReferenceTo(Property.Class, false);
				// A set drops a target it has already drawn, while an array keeps it: draws A, B,
				// A give two items in a set and three in an array. The list can therefore be
				// shorter than the count drawn.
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

	std::optional<FValue> FValueMaker::Value(const FPropertyDef& Property, int32_t Depth)
	{
		if (Property.Dim > 1)
		{
			FListValue List;
			// The list may hold fewer elements than Dim, down to none at all.
			for (int32_t Count = Plan.Random.Between(0, Property.Dim); Count > 0; --Count)
			{
				const std::optional<FValue> Item = ElementValue(Property, Depth);
				// Whether an element has a value depends on the property's kind alone, so if one
				// has none, the others would have none either and the whole property is given up.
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

	std::vector<FFieldValue> FValueMaker::ValuesOf(const std::vector<const FPropertyDef*>& Properties, int32_t Depth, uint32_t Percent, const std::map<std::string, FValue>* ForcedValues)
	{
		std::vector<FFieldValue> Values;
		for (const FPropertyDef* Property : Properties)
		{
			// A forced value skips both the percentage draw and Value, and is used as it stands. A
			// forced name that matches none of the properties is ignored. The result follows the
			// order of Properties, not that of the map.
			if (ForcedValues != nullptr)
			{
				const std::map<std::string, FValue>::const_iterator Found = ForcedValues->find(Property->Name);
				if (Found != ForcedValues->end())
				{
					Values.push_back(FFieldValue{Property->Name, Found->second});
					continue;
				}
			}
			if (!Plan.Random.Chance(Percent))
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

	FStructValue FValueMaker::StructValue(const std::string& Struct, int32_t Depth)
	{
		// Forced values are not passed down, so they apply only to the top level of a row or
		// object.
		return FStructValue{ValuesOf(Plan.Scenario.GetFields(Struct), Depth, Plan.bCoherent ? 90 : 75)};
	}

	bool FValueMaker::HoldsGatheredMesh(const std::vector<const FPropertyDef*>& Properties, const std::vector<FFieldValue>& Values) const
	{
		for (const FFieldValue& Field : Values)
		{
			const FPropertyDef* Property = FindProperty(Properties, Field.Name);
			const FValue* Element = &Field.Value;
			if (Property == nullptr)
			{
				continue;
			}
			// Only the first element counts: a fixed-size array whose mesh sits at element 1 is
			// passed over, as is an empty one.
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
				if (HoldsGatheredMesh(Plan.Scenario.GetFields(Property->Struct), Struct->Fields))
				{
					return true;
				}
				// A nested structure without a mesh does not settle the answer, because a later
				// field may still hold one.
				continue;
			}
			const FRefValue* Ref = std::get_if<FRefValue>(&Element->Data);
			const bool bGathered = PlayKit::IsReadForMesh(Property->Kind, Plan.Scenario.IsChildOf(Property->Class, Engine::SkeletalMesh));
			if (Ref == nullptr || !bGathered)
			{
				continue;
			}
			const FObjectDef* Target = Ref->TargetKind == ERefTarget::Object ? Plan.Scenario.FindObject(Ref->Target) : Plan.Scenario.FindAsset(Ref->Target);
			// The target's own class is checked as well as the property's, since
			// SoftReferenceToAsset can pick an asset of another class. A reference to a missing
			// asset is looked up among the assets too, and the null check covers it.
			if (Target != nullptr && Plan.Scenario.IsChildOf(Target->Class, Engine::SkeletalMesh))
			{
				return true;
			}
		}
		return false;
	}

	void FValueMaker::ForceText(std::map<std::string, FValue>& ForcedValues, const std::string& Class, const std::string& Name, const std::string& Value) const
	{
		const FPropertyDef* Property = FindProperty(Plan.Scenario.GetProperties(Class), Name);
		// When the property is absent, a fixed-size array or not a text, the map stays as it was
		// and the caller is not told.
		if (Property != nullptr && Property->Dim == 1 && PlayKit::IsTextKind(Property->Kind))
		{
			// A name value holds no more than the engine's names do.
			ForcedValues[Property->Name] = Text(Property->Kind == EPropertyKind::Name ? Value.substr(0, MaxNameLength) : Value);
		}
	}

	std::optional<std::string> FValueMaker::ForceReference(std::map<std::string, FValue>& ForcedValues, const std::string& Class, const std::string& Name, const std::vector<std::string>& Ids)
	{
		const FPropertyDef* Property = FindProperty(Plan.Scenario.GetProperties(Class), Name);
		if (Property == nullptr || Property->Dim != 1)
		{
			return std::nullopt;
		}
		std::vector<FRefValue> Fitting;
		for (const std::string& Id : Ids)
		{
			const FObjectDef* Object = Plan.Scenario.FindObject(Id);
			const FObjectDef* Asset = Plan.Scenario.FindAsset(Id);
			const FObjectDef* Target = Object != nullptr ? Object : Asset;
			const bool bHard = Property->Kind == EPropertyKind::Object || Property->Kind == EPropertyKind::Weak || Property->Kind == EPropertyKind::Lazy;
			// Hard references need a target of the property's class, object or asset. A soft one
			// accepts an asset of whatever class, but not an id known only as an object. Other
			// kinds fit nothing, so the method returns none.
			if ((bHard && Target != nullptr && Plan.Scenario.IsChildOf(Target->Class, Property->Class)) || (Property->Kind == EPropertyKind::Soft && Asset != nullptr))
			{
				Fitting.push_back(FRefValue{Id, Object != nullptr ? ERefTarget::Object : ERefTarget::Asset});
			}
		}
		if (Fitting.empty())
		{
			return std::nullopt;
		}
		const FRefValue& Picked = Plan.Random.Pick(Fitting);
		// Stored under the property's own name, because ValuesOf looks forced values up by exactly
		// that name.
		ForcedValues[Property->Name] = FValue{Picked, 0};
		return Picked.Target;
	}

	std::string FValueMaker::VaryCase(const std::string& Text)
	{
		if (!Plan.Random.Chance(15))
		{
			return Text;
		}
		return Upper(Text);
	}
}
