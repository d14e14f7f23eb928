// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Reflection.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/**
 * The rules of the demo contract, as README's "What the plugin expects of your demo" tells them. A rule is one
 * row: its identifier, the README section it comes from, a few words, the condition that decides it and the
 * words that tell the decision in the demo's own names. The rows of one decision form a family, tried in order;
 * every family is in DemoRules.cpp. Every decision of the model names the row that made it; the account is the
 * words of those rows, the random sessions count coverage from them, and the README's list of rules is theirs.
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
		LeftHostLeftAlone,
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
		SkipDuplicateMesh,
		MaterialCounts,
		SkipDuplicateMaterial,
		// The underlayer slot.
		UnderlayerVariantOutOfRange,
		OwnCharacterRow,
		MannequinRetryRow,
		NoCharacterRow,
		UnderlayerFirstMesh,
		UnderlayerMaterial,
		UnderlayerNoMaterial,
		// What the panel shows.
		NoSlot,
		ShowsAssets,
		NothingFound,
		// What a session keeps, and what a rebuild and a double-click leave.
		StartDuringPlayKeepsPanel,
		HiddenScreenKeepsPanel,
		RebuildClearsTileSelection,
		DoubleClickAssetGone,
		Count,
	};

	inline constexpr int32_t NumDemoRules = static_cast<int32_t>(EDemoRule::Count);

	/** A rule as the README lists it: its identifier, the section of "What the plugin expects of your demo" it comes from, a few words. */
	struct FRuleName
	{
		/** Count for a row that decides without a rule of its own (the way on when nothing is said). */
		EDemoRule Rule = EDemoRule::Count;
		const char* Name = "";
		const char* Section = "";
		const char* Words = "";
	};

	/** Every rule, in the order of EDemoRule, from the rows. */
	std::span<const FRuleName> GetDemoRules();

	/** A rule in a few words, for the runner's figures. */
	const char* DescribeRule(EDemoRule Rule);

	/** The README's list of the rules, a line each: "| `Name` | section | words |" under a heading row. */
	std::string ListDemoRules();

	/** A decision: its value, the rule that made it and the row of its family that decided. */
	template<typename TValue>
	struct TDecision
	{
		TValue Value{};
		EDemoRule Rule = EDemoRule::Count;
		int32_t Row = -1;
	};

	/**
	 * One row of a family of rules: the rule, when it holds (null: always), what it gives (Value, unless Give
	 * works it out from the facts) and its words (Words, unless Tell tells them from the facts).
	 */
	template<typename TFacts, typename TValue, typename TWords>
	struct TRuleRow
	{
		FRuleName Name;
		bool (*Holds)(const TFacts& Facts) = nullptr;
		TValue Value{};
		TValue (*Give)(const TFacts& Facts) = nullptr;
		TWords (*Tell)(const TFacts& Facts) = nullptr;
		TWords Words{};
	};

	/** The rows of one decision, tried in order: the first that holds decides. The last holds always. */
	template<typename TFacts, typename TValue, typename TWords = std::string>
	struct TRuleFamily
	{
		using FRow = TRuleRow<TFacts, TValue, TWords>;

		std::span<const FRow> Rows;

		TDecision<TValue> Decide(const TFacts& Facts) const
		{
			for (size_t Index = 0; Index < Rows.size(); ++Index)
			{
				const FRow& Row = Rows[Index];
				if (Row.Holds == nullptr || Row.Holds(Facts))
				{
					return {Row.Give != nullptr ? Row.Give(Facts) : Row.Value, Row.Name.Rule, static_cast<int32_t>(Index)};
				}
			}
			return {};
		}

		/** The words of the row that took the decision, told from the same facts. */
		TWords Tell(const TDecision<TValue>& Decision, const TFacts& Facts) const
		{
			if (Decision.Row < 0)
			{
				return TWords{};
			}
			const FRow& Row = Rows[static_cast<size_t>(Decision.Row)];
			return Row.Tell != nullptr ? Row.Tell(Facts) : Row.Words;
		}

		/** The words of the decision these facts come to. */
		TWords Tell(const TFacts& Facts) const
		{
			return Tell(Decide(Facts), Facts);
		}
	};

	/** Whether two demo texts are the same as the module compares them: letter case ignored (Text::Fold). */
	bool SameText(std::string_view Text, std::string_view Other);
	bool SameText(const FString& Text, const char* Fixed);

	/** A slot and an option. */
	struct FSlotAndOption
	{
		FString Slot;
		FString Option;
	};

	/** The table property of the panel object and the only column read (none: every column). */
	struct FTableChoice
	{
		FString TableProperty;
		std::optional<FString> Column;
	};

	/** Whether a property of this kind, declared as a skeletal mesh (or not), is read for a mesh in a row. */
	bool IsReadForMesh(StandIn::EPropertyKind Kind, bool bDeclaredMesh);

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
