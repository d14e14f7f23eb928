// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "DemoGenerator.h"

#include "PlayKit/DemoRules.h"
#include "PlayKit/Scenario.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace RandomSessions
{
	/** What must hold of an episode; the player checks each after every step (the written model before any). */
	enum class EInvariant : uint8_t
	{
		WrittenModel,
		Model,
		Ticker,
		OnePanel,
		OutsideSession,
		Thumbnails,
		Tiles,
		DemoObjects,
		LongNames,
	};

	/** What the checks of the invariants read after a step: the session, what the module should have seen, the step's findings. */
	struct FStepFacts;

	/** An invariant: the short name failures give it, what holds while it is kept, and its check after every step. */
	struct FInvariant
	{
		EInvariant Invariant;
		const char* Name;
		const char* Holds;
		/** How the invariant is broken after a step, or none when it holds; none for an invariant checked once before any step. */
		std::optional<std::string> (*Check)(const FStepFacts& Facts);
	};

	/** Every invariant, in the order the player checks them; the help text and the README list them from here. */
	std::span<const FInvariant> GetInvariants();

	/** The short name of an invariant ("ticker", "one-panel", ...). */
	const char* GetInvariantName(EInvariant Invariant);

	/** The invariants as a list, a line "- `NAME`: what holds" each: the README's list, and the help text's after Indent. */
	std::string DescribeInvariants(const std::string& Indent);

	/** The first invariant an episode broke, and after which step. */
	struct FInvariantFailure
	{
		/** Position in the played step list; the list's length for a check made once everything was torn down. */
		int32_t Position = 0;
		/** The broken invariant's name (GetInvariantName); "unusable" when the content could not be made or the module not loaded. */
		std::string Invariant;
		std::string Message;
	};

	/** Kinds of step the coverage counts apart: at least the alternatives of a scenario step. */
	inline constexpr int32_t MaxStepKinds = 32;

	/** The word of the step kind at this index of the scenario step's alternatives ("start", "tick", ...). */
	std::string GetStepKindName(int32_t Index);

	/** The number of step kinds. */
	int32_t GetStepKindCount();

	/** How much of the module an episode reached, to tell that random sessions exercise it. */
	struct FEpisodeCoverage
	{
		/** Steps played. */
		int64_t Steps = 0;
		/** Steps after which a panel lived. */
		int64_t StepsWithPanel = 0;
		/** Steps after which the panel showed tiles, and those tiles summed. */
		int64_t StepsWithTiles = 0;
		int64_t Tiles = 0;
		/** Ticks and waits after which a panel lived: the panel was compared with the resolution model in them. */
		int64_t AdvancesWithPanel = 0;
		/** Steps after which the panel's notice was shown. */
		int64_t StepsWithNotice = 0;
		/** Assets opened by double-clicks. */
		int64_t Opened = 0;
		/** Steps that could not be carried out when they came (an add with no session, a click with no tile...), and by kind. */
		int64_t StepsNotCarriedOut = 0;
		int64_t NotCarriedOutByKind[MaxStepKinds] = {};
		/** Steps in which the panel rebuilt its tiles, and what it showed after them: tiles, the empty-state text, the hint. */
		int64_t Rebuilds = 0;
		int64_t RebuildsWithTiles = 0;
		int64_t RebuildsWithEmptyText = 0;
		int64_t RebuildsWithHint = 0;
		/** Rebuilds in a step that loaded assets from disk (soft meshes, the character table, shirt materials). */
		int64_t RebuildsThatLoaded = 0;
		/** How often each rule of the model decided (attachment, polls, and the rules of each rebuild). */
		PlayKit::FRuleCounts Rules;

		void Add(const FEpisodeCoverage& Other)
		{
			Steps += Other.Steps;
			StepsWithPanel += Other.StepsWithPanel;
			StepsWithTiles += Other.StepsWithTiles;
			Tiles += Other.Tiles;
			AdvancesWithPanel += Other.AdvancesWithPanel;
			StepsWithNotice += Other.StepsWithNotice;
			Opened += Other.Opened;
			StepsNotCarriedOut += Other.StepsNotCarriedOut;
			for (int32_t Index = 0; Index < MaxStepKinds; ++Index)
			{
				NotCarriedOutByKind[Index] += Other.NotCarriedOutByKind[Index];
			}
			Rebuilds += Other.Rebuilds;
			RebuildsWithTiles += Other.RebuildsWithTiles;
			RebuildsWithEmptyText += Other.RebuildsWithEmptyText;
			RebuildsWithHint += Other.RebuildsWithHint;
			RebuildsThatLoaded += Other.RebuildsThatLoaded;
			Rules.Add(Other.Rules);
		}
	};

	/**
	 * Plays an episode with PlayKit's session, step by step, and checks the invariants (GetInvariants) after every
	 * step; before any step, that the scenario file written for the steps reads back to the same model, so that what is
	 * played is what a saved file replays.
	 */
	class FEpisodePlayer
	{
	public:
		/** @param ModuleLibrary the module's shared library */
		FEpisodePlayer(const FEpisode& Episode, const std::string& ModuleLibrary);

		/**
		 * Writes the scenario file of the steps at StepIndices (episode step indices, in order), reads it back, and plays
		 * what was read in a new session.
		 * OnStep is called with each position before its step runs.
		 * @return the first broken invariant, or none
		 */
		std::optional<FInvariantFailure> Play(const std::vector<int32_t>& StepIndices, const std::function<void(int32_t)>& OnStep, FEpisodeCoverage& OutCoverage) const;

	private:
		/** The position in StepIndices of the step on the line at which the reader rejected the written scenario. */
		int32_t LocateRejection(const std::vector<int32_t>& StepIndices, int32_t ErrorLine) const;

		const FEpisode& Episode;
		std::string ModuleLibrary;
	};
}
