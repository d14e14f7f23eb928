// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Reflection.h"

#include <cstdint>
#include <functional>
#include <optional>

/**
 * The rules of the demo contract, as README's "What the plugin expects of your demo" tells them, each
 * with an identifier. Every decision of the model names the rule that made it; the random sessions
 * count coverage from these, and nothing else in the harness restates a rule.
 */
namespace PlayKit
{
	enum class EDemoRule : uint8_t
	{
		// The session and the module.
		PlayStartsTicker,
		SimulationStartsNoTicker,
		EndStopsTicker,
		ShutdownStopsTicker,
		LoadStartsNoTicker,
		TickerNotDue,
		TickWithoutEditor,
		TickWithoutPlayWorld,
		// Attachment: which screen the panel goes into.
		ScreenNotInViewport,
		ScreenWithoutHost,
		ScreenWithoutList,
		ScreenQualifies,
		FirstQualifyingScreen,
		NoQualifyingScreen,
		KeepsAttachment,
		HostOrListGone,
		// The switcher and the notice.
		SwitcherShowsHost,
		SwitcherNotDirectParent,
		NoSwitcher,
		NoticeFromVisibleBadge,
		NoticeBadgeNotVisible,
		NoticeWithoutBadge,
		// When the panel rebuilds.
		NewPanelShowsHint,
		PollRebuilds,
		PollSameItem,
		PollScreenGone,
		// The item, the character.
		DollSlotOneBar,
		DollSlotTwoBars,
		DollSlotNoBar,
		CatalogueSelection,
		NothingSelected,
		NoSlot,
		EmptyOption,
		NameTypedText,
		CharacterFromPicker,
		CharacterFromText,
		// The panel object, table and column.
		PanelUseAccessories,
		PanelAccessoryCombined,
		PanelAccessorySetDemo,
		PanelAccessoryNoSwitch,
		PanelEquipmentSlot,
		SlotTable,
		DefaultsTableCloakColumn,
		DefaultsTableSlotColumn,
		MissingColumn,
		// The walk over a row.
		MeshCounts,
		SoftMeshLoads,
		SkipContainer,
		SkipNotDeclaredMesh,
		SkipClassReference,
		SkipFixedArrayTail,
		SkipNull,
		SkipNotLoadable,
		SkipNotAMesh,
		SkipDuplicate,
		MaterialCounts,
		// The underlayer slot.
		UnderlayerVariantOutOfRange,
		UnderlayerOwnRow,
		UnderlayerMannequinRetryRow,
		UnderlayerNoRow,
		UnderlayerFirstMesh,
		UnderlayerMaterial,
		UnderlayerNoMaterial,
		Count,
	};

	inline constexpr int32_t NumDemoRules = static_cast<int32_t>(EDemoRule::Count);

	/** A rule in a few words, for the runner's figures. */
	const char* DescribeRule(EDemoRule Rule);

	/** A decision and the rule that made it. */
	template<typename TValue>
	struct TDecision
	{
		TValue Value{};
		EDemoRule Rule = EDemoRule::Count;
	};

	// The rules of the item and its tiles. Texts compare as the module compares them: letter case ignored.

	/** A slot and an option. */
	struct FSlotAndOption
	{
		FString Slot;
		FString Option;
	};

	/**
	 * Catalogue entries and doll slots: a doll-slot value split at its first bar ("Chest|Knight|Red" is slot
	 * Chest, option Knight|Red); none without a bar.
	 */
	TDecision<std::optional<FSlotAndOption>> DecideDollSlotValue(const FString& Equipped);

	/** Whether a demo text is one of the contract's fixed words, letter case ignored. */
	bool SameText(const FString& Text, const char* Fixed);

	/** Whether a slot is one of the accessory slots. */
	bool IsAccessorySlot(const FString& Slot);

	/** Whether a character is one of the engine's mannequins, whose rows may carry the "_UE5" suffix. */
	bool IsMannequin(const FString& Character);

	/**
	 * Panels: whether the accessories panel (true) or the equipment panel serves the slot. Each switch is
	 * none when the screen has no bool of that name.
	 */
	TDecision<bool> DecideAccessoriesPanel(std::optional<bool> UseAccessories, bool bAccessorySlot, std::optional<bool> UsesCombinedSources, std::optional<bool> IsSetDemo);

	/** The table property of the panel object and the only column read (none: every column). */
	struct FTableChoice
	{
		FString TableProperty;
		std::optional<FString> Column;
	};

	/** Tables and columns: the slot's table, or for DefaultEquipment the defaults table and the slot's column. */
	TDecision<FTableChoice> DecideTable(const FString& Slot, const FString& Option);

	/** The underlayer slot: the shirt variant an option reads as (its leading integer), and whether it is one of 1 to 4. */
	TDecision<std::optional<int32>> DecideShirtVariant(const FString& Option);

	/** The underlayer slot: the character table's row for a character, given which rows there are; none when none fits. */
	TDecision<std::optional<FString>> DecideCharacterRow(const FString& Character, const std::function<bool(const FString&)>& HasRow);

	/**
	 * What counts in a row: whether a property of this kind, declared as a skeletal mesh (or not), is read
	 * for a mesh; the rule says why one is passed over. Kinds that refer to nothing decide nothing (Count).
	 */
	TDecision<bool> DecideMeshField(StandIn::EPropertyKind Kind, bool bDeclaredMesh);

	/**
	 * What counts in a row: what a property read for a mesh gives. A mesh, unless the value is null, names an
	 * asset that does not load, holds something that is not a skeletal mesh, or holds a mesh already listed.
	 */
	TDecision<bool> DecideHeldMesh(bool bNamesSomething, bool bReaches, bool bSkeletalMesh, bool bListed);

	/** What counts in a row, the materials: whether a mesh's material slot adds a tile (Count: an empty slot). */
	TDecision<bool> DecideMaterialSlot(bool bHasMaterial, bool bListed);

	/** How often each rule decided. */
	struct FRuleCounts
	{
		int64_t Counts[NumDemoRules] = {};

		void Add(const FRuleCounts& Other)
		{
			for (int32_t Index = 0; Index < NumDemoRules; ++Index)
			{
				Counts[Index] += Other.Counts[Index];
			}
		}
	};
}
