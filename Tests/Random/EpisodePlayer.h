// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "DemoGenerator.h"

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
		/** A short name of the invariant: "ticker", "one-panel", "outside-session", "thumbnails", "tiles", "demo-objects"; "unusable" when the content could not be made or the module not loaded. */
		std::string Invariant;
		std::string Message;
	};

	/** How much of the module an episode reached, to tell that random sessions exercise it. */
	struct FEpisodeCoverage
	{
		/** Steps after which a panel lived. */
		int64_t StepsWithPanel = 0;
		/** Steps after which the panel showed tiles, and those tiles summed. */
		int64_t StepsWithTiles = 0;
		int64_t Tiles = 0;
		/** Steps after which the panel's notice was shown. */
		int64_t StepsWithNotice = 0;
		/** Assets opened by double-clicks. */
		int64_t Opened = 0;
		/** Steps that could not be carried out when they came (an add with no session, a click with no tile...). */
		int64_t StepsNotCarriedOut = 0;

		void Add(const FEpisodeCoverage& Other)
		{
			StepsWithPanel += Other.StepsWithPanel;
			StepsWithTiles += Other.StepsWithTiles;
			Tiles += Other.Tiles;
			StepsWithNotice += Other.StepsWithNotice;
			Opened += Other.Opened;
			StepsNotCarriedOut += Other.StepsNotCarriedOut;
		}
	};

	/**
	 * Plays an episode with PlayKit's session, step by step, and checks after every step that:
	 * - the module's ticker is registered exactly while it saw a play session start (not a simulation) that has not
	 *   ended, and it is loaded;
	 * - at most one host shows an inspector panel, and at most one panel lives;
	 * - outside such a session no panel, row, thumbnail or other widget of the module lives;
	 * - the live thumbnails are exactly those of the panel's tiles, and every tile stands for a distinct asset;
	 * - after every step in which only the module acted (ticks, waits, clicks, session starts and ends, shutdown and
	 *   loading), the demo's objects are byte for byte as before it.
	 */
	class FEpisodePlayer
	{
	public:
		/**
		 * @param Scenario the episode's scenario as the reader read it: its steps are the episode's steps without reloads
		 * @param ModuleLibrary the module's shared library
		 */
		FEpisodePlayer(const FEpisode& Episode, const PlayKit::FScenario& Scenario, const std::string& ModuleLibrary);

		/**
		 * Plays the steps at StepIndices (episode step indices, in order) in a new session with the episode's content.
		 * OnStep is called with each position before its step runs.
		 * @return the first broken invariant, or none
		 */
		std::optional<FInvariantFailure> Play(const std::vector<int32_t>& StepIndices, const std::function<void(int32_t)>& OnStep, FEpisodeCoverage& OutCoverage) const;

	private:
		const FEpisode& Episode;
		const PlayKit::FScenario& Scenario;
		std::string ModuleLibrary;
		/** The scenario step of each episode step; null for a reload. */
		std::vector<const PlayKit::FStep*> ScenarioSteps;
	};
}
