// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "DemoGenerator.h"

#include "PlayKit/DemoRules.h"
#include "PlayKit/Scenario.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace RandomSessions
{
	/** The first invariant an episode broke, and after which step. */
	struct FInvariantFailure
	{
		/** Position in the played step list; the list's length for a check made once everything was torn down. */
		int32_t Position = 0;
		/** A short name of the invariant: "ticker", "one-panel", "outside-session", "thumbnails", "tiles", "demo-objects", "long-names", "model", "written-model"; "unusable" when the content could not be made or the module not loaded. */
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
	 * Plays an episode with PlayKit's session, step by step, and checks after every step that:
	 * - the module does what the model's oracle gives after every event and every advance of the core ticker: its
	 *   ticker, which screen's host shows the panel, the host and the switcher as it attaches and detaches, the notice;
	 *   and at most one ticker is registered;
	 * - at most one host shows an inspector panel, and at most one panel lives;
	 * - outside such a session no panel, row, thumbnail or other widget of the module lives;
	 * - the live thumbnails are exactly those of the panel's tiles, and every tile stands for a distinct asset;
	 * - after every step in which only the module acted (ticks, waits, clicks, session starts and ends, shutdown and
	 *   loading), the demo's objects are byte for byte as before it;
	 * - no step makes a name from a text too long for one (the engine would cut or refuse it);
	 * - after every advance of the core ticker (in a tick or a wait), a panel shows what the resolution model gives for
	 *   its screen as the panel's rebuilds follow it: its tiles in order, its hint and its empty-state text;
	 * and, before any step, that the scenario file written for the steps reads back to the same model, so that what is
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
		/** The position in StepIndices that the first difference between the written model and the one read back concerns. */
		int32_t LocateDifference(const std::vector<int32_t>& StepIndices, const std::string& Difference, int32_t ErrorLine) const;

		const FEpisode& Episode;
		std::string ModuleLibrary;
	};
}
