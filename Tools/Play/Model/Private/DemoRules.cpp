// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/DemoRules.h"

#include "PlayKit/DemoContract.h"

#include "StandIn/Strings.h"

#include <cwctype>

namespace PlayKit
{
	const char* DescribeRule(const EDemoRule Rule)
	{
		switch (Rule)
		{
		case EDemoRule::PlayStartsTicker:
			return "a start of play registers the ticker";
		case EDemoRule::SimulationStartsNoTicker:
			return "a simulation registers no ticker";
		case EDemoRule::EndStopsTicker:
			return "the end of play removes the ticker and detaches";
		case EDemoRule::ShutdownStopsTicker:
			return "shutdown removes the ticker and detaches";
		case EDemoRule::LoadStartsNoTicker:
			return "a module loaded during play has no ticker";
		case EDemoRule::TickerNotDue:
			return "an advance the ticker is not due in";
		case EDemoRule::TickWithoutEditor:
			return "a tick without an editor does nothing";
		case EDemoRule::TickWithoutPlayWorld:
			return "a tick without a play world does nothing";
		case EDemoRule::ScreenNotInViewport:
			return "a screen not in the viewport (nested or hidden) is passed over";
		case EDemoRule::ScreenWithoutHost:
			return "a screen without the host by name is passed over";
		case EDemoRule::ScreenWithoutList:
			return "a screen without the list by name is passed over";
		case EDemoRule::ScreenQualifies:
			return "a screen in the viewport with host and list";
		case EDemoRule::FirstQualifyingScreen:
			return "the panel attaches to the first screen that qualifies";
		case EDemoRule::NoQualifyingScreen:
			return "a tick finds no screen to attach to";
		case EDemoRule::KeepsAttachment:
			return "a tick polls the attached panel";
		case EDemoRule::HostOrListGone:
			return "the host or the list is gone: detach and search again";
		case EDemoRule::SwitcherShowsHost:
			return "the switcher, the host's direct parent, shows the host";
		case EDemoRule::SwitcherNotDirectParent:
			return "a switcher that is not the host's direct parent is left alone";
		case EDemoRule::NoSwitcher:
			return "no switcher: the host is shown and collapsed";
		case EDemoRule::NoticeFromVisibleBadge:
			return "a visible badge shows the notice";
		case EDemoRule::NoticeBadgeNotVisible:
			return "a badge that is not visible collapses the notice";
		case EDemoRule::NoticeWithoutBadge:
			return "no badge: the notice is collapsed";
		case EDemoRule::NewPanelShowsHint:
			return "a new panel shows the hint until its first poll";
		case EDemoRule::PollRebuilds:
			return "a poll with another slot, option or character rebuilds";
		case EDemoRule::PollSameItem:
			return "a poll with the same slot, option and character keeps the tiles";
		case EDemoRule::PollScreenGone:
			return "a poll whose screen is gone changes nothing";
		case EDemoRule::DollSlotOneBar:
			return "doll slot, its value with one bar";
		case EDemoRule::DollSlotTwoBars:
			return "doll slot, its value with two bars or more";
		case EDemoRule::DollSlotNoBar:
			return "doll slot, its value without a bar (or starting with one)";
		case EDemoRule::CatalogueSelection:
			return "the catalogue selection gives slot and option";
		case EDemoRule::NothingSelected:
			return "nothing selected";
		case EDemoRule::NoSlot:
			return "no slot (the hint)";
		case EDemoRule::EmptyOption:
			return "a slot with an empty option";
		case EDemoRule::NameTypedText:
			return "a text read from a name property";
		case EDemoRule::CharacterFromPicker:
			return "the character from the combo box";
		case EDemoRule::CharacterFromText:
			return "the character from CurrentCharacter";
		case EDemoRule::PanelUseAccessories:
			return "UseAccessories chooses the accessories panel";
		case EDemoRule::PanelAccessoryCombined:
			return "an accessory slot, UsesCombinedSources decides";
		case EDemoRule::PanelAccessorySetDemo:
			return "an accessory slot, IsSetDemo decides";
		case EDemoRule::PanelAccessoryNoSwitch:
			return "an accessory slot without either switch";
		case EDemoRule::PanelEquipmentSlot:
			return "an equipment slot: the equipment panel";
		case EDemoRule::SlotTable:
			return "the slot's own table, every column";
		case EDemoRule::DefaultsTableCloakColumn:
			return "DefaultEquipment of Cloaks (the Cloak column)";
		case EDemoRule::DefaultsTableSlotColumn:
			return "DefaultEquipment of another slot (its own column)";
		case EDemoRule::MissingColumn:
			return "the row has no such column";
		case EDemoRule::MeshCounts:
			return "a property declared as SkeletalMesh counts";
		case EDemoRule::SoftMeshLoads:
			return "a soft mesh reference not in memory is loaded";
		case EDemoRule::SkipContainer:
			return "arrays, sets and maps are not looked into";
		case EDemoRule::SkipNotDeclaredMesh:
			return "a property not declared as SkeletalMesh is passed over";
		case EDemoRule::SkipClassReference:
			return "class references are passed over";
		case EDemoRule::SkipFixedArrayTail:
			return "elements after the first of a fixed-size array";
		case EDemoRule::SkipNull:
			return "a null mesh property";
		case EDemoRule::SkipNotLoadable:
			return "a mesh reference that does not load";
		case EDemoRule::SkipNotAMesh:
			return "a mesh property holding something else";
		case EDemoRule::SkipDuplicate:
			return "a mesh or material listed once";
		case EDemoRule::MaterialCounts:
			return "a mesh's materials follow it";
		case EDemoRule::UnderlayerVariantOutOfRange:
			return "underlayer, variant out of 1 to 4";
		case EDemoRule::UnderlayerOwnRow:
			return "underlayer, the character's own row";
		case EDemoRule::UnderlayerMannequinRetryRow:
			return "underlayer, Manny or Quinn through its _UE5 row";
		case EDemoRule::UnderlayerNoRow:
			return "underlayer, no row for the character";
		case EDemoRule::UnderlayerFirstMesh:
			return "underlayer, the first mesh of DemoShirt";
		case EDemoRule::UnderlayerMaterial:
			return "underlayer, the variant's material";
		case EDemoRule::UnderlayerNoMaterial:
			return "underlayer, the variant's material missing";
		case EDemoRule::Count:
			break;
		}
		return "?";
	}

	namespace
	{
		/** The leading integer of a text as the C runtime reads it, saturated to a range that covers 1 to 4. */
		int64 ReadLeadingInteger(const FString& Text)
		{
			int32 Index = 0;
			while (Index < Text.Len() && std::iswspace(static_cast<wint_t>(Text[Index])))
			{
				++Index;
			}
			bool bNegative = false;
			if (Index < Text.Len() && (Text[Index] == TEXT('+') || Text[Index] == TEXT('-')))
			{
				bNegative = Text[Index] == TEXT('-');
				++Index;
			}
			int64 Value = 0;
			for (; Index < Text.Len() && Text[Index] >= TEXT('0') && Text[Index] <= TEXT('9'); ++Index)
			{
				Value = FMath::Min<int64>(Value * 10 + (Text[Index] - TEXT('0')), 1000000);
			}
			return bNegative ? -Value : Value;
		}
	}

	TDecision<std::optional<FSlotAndOption>> DecideDollSlotValue(const FString& Equipped)
	{
		const int32 Bar = Equipped.Find(TEXT("|"), ESearchCase::CaseSensitive);
		if (Bar == INDEX_NONE)
		{
			return {std::nullopt, EDemoRule::DollSlotNoBar};
		}
		const FSlotAndOption Item{Equipped.Left(Bar), Equipped.RightChop(Bar + 1)};
		const bool bMoreBars = Item.Option.Find(TEXT("|"), ESearchCase::CaseSensitive) != INDEX_NONE;
		return {Item, bMoreBars ? EDemoRule::DollSlotTwoBars : EDemoRule::DollSlotOneBar};
	}

	bool SameText(const FString& Text, const char* Fixed)
	{
		return Text.Equals(StandIn::FromUtf8(Fixed), ESearchCase::IgnoreCase);
	}

	bool IsMannequin(const FString& Character)
	{
		for (const char* Mannequin : DemoContract::MannequinNames)
		{
			if (SameText(Character, Mannequin))
			{
				return true;
			}
		}
		return false;
	}

	bool IsAccessorySlot(const FString& Slot)
	{
		for (const char* Accessory : DemoContract::AccessorySlots)
		{
			if (SameText(Slot, Accessory))
			{
				return true;
			}
		}
		return false;
	}

	TDecision<bool> DecideAccessoriesPanel(const std::optional<bool> UseAccessories, const bool bAccessorySlot, const std::optional<bool> UsesCombinedSources,
		const std::optional<bool> IsSetDemo)
	{
		if (UseAccessories.value_or(false))
		{
			return {true, EDemoRule::PanelUseAccessories};
		}
		if (!bAccessorySlot)
		{
			return {false, EDemoRule::PanelEquipmentSlot};
		}
		if (UsesCombinedSources.has_value())
		{
			return {*UsesCombinedSources, EDemoRule::PanelAccessoryCombined};
		}
		if (IsSetDemo.has_value())
		{
			return {*IsSetDemo, EDemoRule::PanelAccessorySetDemo};
		}
		return {false, EDemoRule::PanelAccessoryNoSwitch};
	}

	TDecision<FTableChoice> DecideTable(const FString& Slot, const FString& Option)
	{
		if (!SameText(Option, DemoContract::DefaultEquipmentOption))
		{
			return {FTableChoice{Slot + StandIn::FromUtf8(DemoContract::SlotTableSuffix), std::nullopt}, EDemoRule::SlotTable};
		}
		const FString Defaults = StandIn::FromUtf8(DemoContract::DefaultsTable);
		if (SameText(Slot, DemoContract::CloaksSlot))
		{
			return {FTableChoice{Defaults, StandIn::FromUtf8(DemoContract::CloakColumn)}, EDemoRule::DefaultsTableCloakColumn};
		}
		return {FTableChoice{Defaults, Slot}, EDemoRule::DefaultsTableSlotColumn};
	}

	TDecision<std::optional<int32>> DecideShirtVariant(const FString& Option)
	{
		const int64 Variant = ReadLeadingInteger(Option);
		if (Variant < DemoContract::FirstShirtVariant || Variant > DemoContract::LastShirtVariant)
		{
			return {std::nullopt, EDemoRule::UnderlayerVariantOutOfRange};
		}
		return {static_cast<int32>(Variant), EDemoRule::UnderlayerMaterial};
	}

	TDecision<std::optional<FString>> DecideCharacterRow(const FString& Character, const std::function<bool(const FString&)>& HasRow)
	{
		if (HasRow(Character))
		{
			return {Character, EDemoRule::UnderlayerOwnRow};
		}
		const FString Retry = Character + StandIn::FromUtf8(DemoContract::MannequinRowSuffix);
		if (IsMannequin(Character) && HasRow(Retry))
		{
			return {Retry, EDemoRule::UnderlayerMannequinRetryRow};
		}
		return {std::nullopt, EDemoRule::UnderlayerNoRow};
	}

	TDecision<bool> DecideMeshField(const StandIn::EPropertyKind Kind, const bool bDeclaredMesh)
	{
		using StandIn::EPropertyKind;
		switch (Kind)
		{
		case EPropertyKind::Object:
		case EPropertyKind::Weak:
		case EPropertyKind::Lazy:
		case EPropertyKind::Soft:
			return bDeclaredMesh ? TDecision<bool>{true, EDemoRule::MeshCounts} : TDecision<bool>{false, EDemoRule::SkipNotDeclaredMesh};
		case EPropertyKind::Class:
		case EPropertyKind::SoftClass:
			return {false, EDemoRule::SkipClassReference};
		case EPropertyKind::Array:
		case EPropertyKind::Set:
		case EPropertyKind::Map:
			return {false, EDemoRule::SkipContainer};
		default:
			break;
		}
		return {false, EDemoRule::Count};
	}

	TDecision<bool> DecideHeldMesh(const bool bNamesSomething, const bool bReaches, const bool bSkeletalMesh, const bool bListed)
	{
		if (!bReaches)
		{
			return {false, bNamesSomething ? EDemoRule::SkipNotLoadable : EDemoRule::SkipNull};
		}
		if (!bSkeletalMesh)
		{
			return {false, EDemoRule::SkipNotAMesh};
		}
		if (bListed)
		{
			return {false, EDemoRule::SkipDuplicate};
		}
		return {true, EDemoRule::MeshCounts};
	}

	TDecision<bool> DecideMaterialSlot(const bool bHasMaterial, const bool bListed)
	{
		if (!bHasMaterial)
		{
			return {false, EDemoRule::Count};
		}
		return bListed ? TDecision<bool>{false, EDemoRule::SkipDuplicate} : TDecision<bool>{true, EDemoRule::MaterialCounts};
	}
}
