// Copyright Tarnel Demo Editor contributors.
#include "RefreshRules.h"

#include "PlayKit/DemoContract.h"

#include "Blueprint/UserWidget.h"
#include "Components/ComboBoxString.h"
#include "Components/ListView.h"
#include "StandIn/Strings.h"
#include "UObject/UnrealType.h"

#include <optional>
#include <string_view>

namespace RandomSessions
{
	namespace
	{
		// Folds only the ASCII letters A to Z, so the bytes of other UTF-8 characters stay as they
		// are; comparisons are therefore case-blind for ASCII text alone.
		std::string Fold(std::string_view Text)
		{
			std::string Result(Text);
			for (char& Character : Result)
			{
				if (Character >= 'A' && Character <= 'Z')
				{
					Character = static_cast<char>(Character - 'A' + 'a');
				}
			}
			return Result;
		}

		bool SameText(std::string_view First, std::string_view Second)
		{
			return Fold(First) == Fold(Second);
		}

		/** A property of that type and name (ignoring letter case), own properties first; null when there is none. */
		template<typename TProperty>
		const TProperty* FindTyped(const UObject* Object, std::string_view Name)
		{
			// A null object counts as one without the property, so the readers below may be given
			// the null result of an earlier ReadObject and still return empty, null or 0.
			if (Object == nullptr)
			{
				return nullptr;
			}
			for (TFieldIterator<FProperty> It(Object->GetClass(), EFieldIteratorFlags::IncludeSuper); It; ++It)
			{
				// A property that has the name but another type is passed over and the search goes
				// on. That is what lets ReadText ask twice for one name, first as a string and
				// then as a name.
				const TProperty* Typed = CastField<TProperty>(*It);
				if (Typed != nullptr && SameText(StandIn::ToUtf8(Typed->GetName()), Name))
				{
					return Typed;
				}
			}
			return nullptr;
		}

		/** A text as the module reads it: a string property, else a name property; empty when neither is there. */
		std::string ReadText(const UObject* Object, std::string_view Name, bool& bOutNameTyped)
		{
			if (const FStrProperty* String = FindTyped<FStrProperty>(Object, Name))
			{
				return StandIn::ToUtf8(String->GetPropertyValue_InContainer(Object));
			}
			if (const FNameProperty* NameProperty = FindTyped<FNameProperty>(Object, Name))
			{
				// The flag is only ever raised here, never cleared, so one variable can be passed
				// through several reads and tell at the end whether one of them used a name
				// property.
				bOutNameTyped = true;
				return StandIn::ToUtf8(NameProperty->GetPropertyValue_InContainer(Object));
			}
			return std::string();
		}

		UObject* ReadObject(const UObject* Object, std::string_view Name)
		{
			// The base class of object properties is asked for, so the kind of reference the demo
			// declares does not matter.
			const FObjectPropertyBase* Property = FindTyped<FObjectPropertyBase>(Object, Name);
			return Property != nullptr ? Property->GetObjectPropertyValue_InContainer(Object) : nullptr;
		}

		/** 0 when there is no bool property of that name, 1 when it is false, 2 when it is true. */
		int32_t ReadSwitch(const UObject* Object, std::string_view Name)
		{
			const FBoolProperty* Property = FindTyped<FBoolProperty>(Object, Name);
			return Property == nullptr ? 0 : Property->GetPropertyValue_InContainer(Object) ? 2
																							: 1;
		}

		/** The leading decimal integer of a text, after white space and a sign; 0 when it does not begin with one. */
		int64_t LeadingInteger(std::string_view Text)
		{
			size_t Index = 0;
			while (Index < Text.size() && (Text[Index] == ' ' || Text[Index] == '\t' || Text[Index] == '\n' || Text[Index] == '\r'))
			{
				++Index;
			}
			const bool bNegative = Index < Text.size() && Text[Index] == '-';
			// Skips one sign at most: "-2" gives -2, while "--2" stops at the second sign and
			// gives 0.
			Index += Index < Text.size() && (Text[Index] == '-' || Text[Index] == '+') ? 1 : 0;
			int64_t Value = 0;
			// The bound on Value ends the loop once seven significant digits are read, so a long
			// run of digits cannot overflow: "1234567890" gives 1234567. Reading also ends at the
			// first character that is no digit, so "3 Red" gives 3.
			for (; Index < Text.size() && Text[Index] >= '0' && Text[Index] <= '9' && Value < 1000000; ++Index)
			{
				Value = Value * 10 + (Text[Index] - '0');
			}
			return bNegative ? -Value : Value;
		}

		bool HasCharacterRow(const PlayKit::FScenario& Content, std::string_view Row)
		{
			const PlayKit::FObjectDef* Table = Content.FindAsset(DemoContract::CharacterTablePath);
			// An asset at the table's path that is not a DataTable, or a child of one, counts as
			// having no rows.
			if (Table == nullptr || !Content.IsChildOf(Table->Class, "DataTable"))
			{
				return false;
			}
			for (const PlayKit::FRowDef& Def : Table->Rows)
			{
				if (SameText(Def.Name, Row))
				{
					return true;
				}
			}
			return false;
		}

		// Checks the variant first, then finds the character and looks for its row. The character
		// is not read when the variant is out of range, so bOutNameTyped cannot be raised in that
		// case.
		ERefreshRule UnderlayerRule(const UObject* Screen, const std::string& Option, const PlayKit::FScenario& Content, bool& bOutNameTyped)
		{
			// An option that does not begin with a number gives 0, which falls below the first
			// variant.
			const int64_t Variant = LeadingInteger(Option);
			if (Variant < DemoContract::FirstShirtVariant || Variant > DemoContract::LastShirtVariant)
			{
				return ERefreshRule::UnderlayerVariantOutOfRange;
			}
			const UObject* Master = ReadObject(Screen, DemoContract::MasterCharacter);
			const UComboBoxString* Picker = Cast<UComboBoxString>(ReadObject(Master, DemoContract::CharacterPicker));
			// The picker, when there is one, wins even if nothing is selected in it;
			// CurrentCharacter is read only without a picker. With no master character both
			// lookups come back empty, and the rule ends as UnderlayerOtherCharacterNoRow.
			const std::string Character = Picker != nullptr ? StandIn::ToUtf8(Picker->GetSelectedOption()) : ReadText(Master, DemoContract::CurrentCharacter, bOutNameTyped);
			bool bMannequin = false;
			for (const char* const Name : DemoContract::MannequinNames)
			{
				bMannequin = bMannequin || SameText(Character, Name);
			}
			// The check for an empty name keeps a missing character from matching a row whose name
			// is empty.
			const bool bOwnRow = !Character.empty() && HasCharacterRow(Content, Character);
			if (!bMannequin)
			{
				return bOwnRow ? ERefreshRule::UnderlayerOtherCharacterRow : ERefreshRule::UnderlayerOtherCharacterNoRow;
			}
			if (bOwnRow)
			{
				return ERefreshRule::UnderlayerMannequinOwnRow;
			}
			// Only mannequins get this second lookup, with the suffix added to their name, and
			// only after their own name found no row.
			return HasCharacterRow(Content, Character + DemoContract::MannequinRowSuffix) ? ERefreshRule::UnderlayerMannequinRetryRow : ERefreshRule::UnderlayerMannequinNoRow;
		}
	}

	const char* DescribeRule(const ERefreshRule Rule)
	{
		// There is no default label, so a compiler that warns about unhandled enumerators can
		// point out a rule added without a text.
		switch (Rule)
		{
		case ERefreshRule::DollSlotNoBar:
			return "doll slot, its value without a bar";
		case ERefreshRule::DollSlotOneBar:
			return "doll slot, its value with one bar";
		case ERefreshRule::DollSlotTwoBars:
			return "doll slot, its value with two bars or more";
		case ERefreshRule::NoSlot:
			return "no slot (the hint)";
		case ERefreshRule::UnderlayerVariantOutOfRange:
			return "underlayer, variant out of 1 to 4";
		case ERefreshRule::UnderlayerMannequinOwnRow:
			return "underlayer, Manny or Quinn with a row of its own";
		case ERefreshRule::UnderlayerMannequinRetryRow:
			return "underlayer, Manny or Quinn through its _UE5 row";
		case ERefreshRule::UnderlayerMannequinNoRow:
			return "underlayer, Manny or Quinn without either row";
		case ERefreshRule::UnderlayerOtherCharacterRow:
			return "underlayer, another character with a row";
		case ERefreshRule::UnderlayerOtherCharacterNoRow:
			return "underlayer, another or no character without a row";
		case ERefreshRule::DefaultCloakColumn:
			return "DefaultEquipment of Cloaks (the Cloak column)";
		case ERefreshRule::DefaultSlotColumn:
			return "DefaultEquipment of another slot (its own column)";
		case ERefreshRule::AccessoryCloaks:
			return "accessory slot Cloaks";
		case ERefreshRule::AccessoryShoulders:
			return "accessory slot Shoulders";
		case ERefreshRule::AccessoryGloves:
			return "accessory slot Gloves";
		case ERefreshRule::AccessoryBracers:
			return "accessory slot Bracers";
		case ERefreshRule::AccessoryRobes:
			return "accessory slot Robes";
		case ERefreshRule::EquipmentSlot:
			return "another slot (the equipment panel)";
		case ERefreshRule::NameTypedText:
			return "a text read from a name property";
		case ERefreshRule::Count:
			break;
		}
		return "?";
	}

	std::string DescribeSwitchCombination(const int32_t Index)
	{
		const char* const States[] = {"absent", "false", "true"};
		// Takes the index apart as three base-3 digits, the reverse of the sum in
		// CountRefreshRules. Index 16 gives 16 / 9 = 1, (16 / 3) % 3 = 2 and 16 % 3 = 1: false,
		// true, false. The index must lie from 0 to 26, or States is read out of bounds.
		return std::string(DemoContract::UseAccessories) + " " + States[Index / 9] + ", " + DemoContract::UsesCombinedSources + " " + States[(Index / 3) % 3] + ", "
			+ DemoContract::IsSetDemo + " " + States[Index % 3];
	}

	// One call can raise up to three rules: one for the bars of a doll slot's value, exactly one
	// for the slot, and one for name-typed text. The rule counts therefore add up to more than the
	// number of rebuilds.
	void CountRefreshRules(const UObject* Screen, const PlayKit::FScenario& Content, const bool bTiles, FRefreshCounts& Counts)
	{
		const auto Count = [&Counts, bTiles](const ERefreshRule Rule)
		{
			++Counts.Rules[static_cast<int32_t>(Rule)];
			Counts.RulesWithTiles[static_cast<int32_t>(Rule)] += bTiles ? 1 : 0;
		};
		bool bNameTyped = false;
		std::string Slot;
		std::string Option;
		const std::string DollSlot = ReadText(Screen, DemoContract::SelectedDollSlot, bNameTyped);
		// A selected doll slot takes precedence: the catalogue list is not looked at then, even if
		// the equipped value turns out empty.
		if (!DollSlot.empty())
		{
			const std::string Equipped = ReadText(Screen, DemoContract::EquippedPrefix + DollSlot, bNameTyped);
			const size_t Bar = Equipped.find('|');
			// Counts no further than two, since more bars fall under the same rule.
			const size_t Bars = Bar == std::string::npos ? 0 : Equipped.find('|', Bar + 1) == std::string::npos ? 1
																												: 2;
			Count(Bars == 0 ? ERefreshRule::DollSlotNoBar : Bars == 1 ? ERefreshRule::DollSlotOneBar
																	  : ERefreshRule::DollSlotTwoBars);
			// Splits at the first bar only, so "Boots|Tall|Red" gives the slot "Boots" and the
			// option "Tall|Red". Without a bar both stay empty, and NoSlot is counted besides
			// DollSlotNoBar.
			if (Bar != std::string::npos)
			{
				Slot = Equipped.substr(0, Bar);
				Option = Equipped.substr(Bar + 1);
			}
		}
		else if (const UUserWidget* Widget = Cast<UUserWidget>(Screen))
		{
			const UListView* List = Cast<UListView>(Widget->GetWidgetFromName(FName(DemoContract::CatalogList)));
			TArray<UObject*> Selected;
			// Only the first selected entry counts. Without a list or a selection the slot stays
			// empty and ends as NoSlot.
			if (List != nullptr && List->GetSelectedItems(Selected) > 0)
			{
				Slot = ReadText(Selected[0], DemoContract::EntrySlot, bNameTyped);
				Option = ReadText(Selected[0], DemoContract::EntryOption, bNameTyped);
			}
		}

		if (Slot.empty())
		{
			Count(ERefreshRule::NoSlot);
		}
		else if (SameText(Slot, DemoContract::UnderlayerSlot))
		{
			Count(UnderlayerRule(Screen, Option, Content, bNameTyped));
		}
		else if (SameText(Option, DemoContract::DefaultEquipmentOption))
		{
			Count(SameText(Slot, DemoContract::CloaksSlot) ? ERefreshRule::DefaultCloakColumn : ERefreshRule::DefaultSlotColumn);
		}
		else
		{
			// Must keep the order and length of DemoContract::AccessorySlots, because the loop
			// uses one index for both.
			const ERefreshRule AccessoryRules[] = {ERefreshRule::AccessoryCloaks, ERefreshRule::AccessoryShoulders, ERefreshRule::AccessoryGloves,
				ERefreshRule::AccessoryBracers, ERefreshRule::AccessoryRobes};
			std::optional<ERefreshRule> Accessory;
			for (size_t Index = 0; Index < std::size(DemoContract::AccessorySlots); ++Index)
			{
				Accessory = SameText(Slot, DemoContract::AccessorySlots[Index]) ? AccessoryRules[Index] : Accessory;
			}
			Count(Accessory.value_or(ERefreshRule::EquipmentSlot));
			if (Accessory.has_value())
			{
				// Reached only by accessory slots whose option is not the default one. Each switch
				// is a base-3 digit from 0 to 2, so the largest index is 2 * 9 + 2 * 3 + 2 = 26,
				// the last of the SwitchCombinations entries.
				++Counts.Switches[ReadSwitch(Screen, DemoContract::UseAccessories) * 9 + ReadSwitch(Screen, DemoContract::UsesCombinedSources) * 3
					+ ReadSwitch(Screen, DemoContract::IsSetDemo)];
			}
		}
		// Comes last because the slot, the option and the underlayer's character may each raise
		// the flag; however many do, the rule is counted once.
		if (bNameTyped)
		{
			Count(ERefreshRule::NameTypedText);
		}
	}
}
