// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/Scenario.h"

#include <cstdint>
#include <string>

class UObject;

namespace RandomSessions
{
	/** The rules that decide what a rebuild of the panel shows, as far as random sessions count them. */
	enum class ERefreshRule : uint8_t
	{
		DollSlotNoBar,
		DollSlotOneBar,
		DollSlotTwoBars,
		NoSlot,
		UnderlayerVariantOutOfRange,
		UnderlayerMannequinOwnRow,
		UnderlayerMannequinRetryRow,
		UnderlayerMannequinNoRow,
		UnderlayerOtherCharacterRow,
		UnderlayerOtherCharacterNoRow,
		DefaultCloakColumn,
		DefaultSlotColumn,
		AccessoryCloaks,
		AccessoryShoulders,
		AccessoryGloves,
		AccessoryBracers,
		AccessoryRobes,
		EquipmentSlot,
		NameTypedText,
		Count,
	};

	/** The panel's three switches, each absent (no bool property of that name), false or true: 27 combinations. */
	inline constexpr int32_t SwitchCombinations = 27;

	/** How often each rule decided a rebuild (and of those, how often tiles followed), and each switch combination was met by an accessory slot. */
	struct FRefreshCounts
	{
		int64_t Rules[static_cast<int32_t>(ERefreshRule::Count)] = {};
		int64_t RulesWithTiles[static_cast<int32_t>(ERefreshRule::Count)] = {};
		int64_t Switches[SwitchCombinations] = {};

		void Add(const FRefreshCounts& Other)
		{
			for (int32_t Index = 0; Index < static_cast<int32_t>(ERefreshRule::Count); ++Index)
			{
				Rules[Index] += Other.Rules[Index];
				RulesWithTiles[Index] += Other.RulesWithTiles[Index];
			}
			for (int32_t Index = 0; Index < SwitchCombinations; ++Index)
			{
				Switches[Index] += Other.Switches[Index];
			}
		}
	};

	/** A rule in a few words, for the runner's figures. */
	const char* DescribeRule(ERefreshRule Rule);

	/** A switch combination, as "UseAccessories absent, UsesCombinedSources true, IsSetDemo false". */
	std::string DescribeSwitchCombination(int32_t Index);

	/**
	 * Counts the rules that decided a rebuild of the panel of this catalogue screen, read from the demo's state as it
	 * is now: the doll slot or the selected catalogue entry, the slot and option, the switches and the character. Reads
	 * only; makes no name from a demo text. Content is the episode's content, for the character table's rows; bTiles
	 * tells that the rebuild showed tiles.
	 */
	void CountRefreshRules(const UObject* Screen, const PlayKit::FScenario& Content, bool bTiles, FRefreshCounts& Counts);
}
