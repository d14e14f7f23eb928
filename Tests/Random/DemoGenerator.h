// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "SeededRandom.h"

#include "PlayKit/Scenario.h"

#include <cstdint>
#include <string>
#include <vector>

namespace RandomSessions
{
	/** One step of a generated session. */
	struct FEpisodeStep
	{
		/** The step, as the scenario model holds it; unused for a reload. */
		PlayKit::FStep Step;
		/** The module is loaded again after a shutdown. No scenario step does this: it is played by the test itself. */
		bool bReload = false;
	};

	/** Odd demo content and a random editor session played in it. */
	struct FEpisode
	{
		/** The demo content as the scenario model holds it: name, structures, classes, assets, objects and screens; no steps. */
		PlayKit::FScenario Content;
		std::vector<FEpisodeStep> Steps;
	};

	/**
	 * Makes demo content that offers the names the module looks up, each present or missing, of the expected kind
	 * or of another, with nulls, tables of the wrong class, missing rows, soft references to missing assets,
	 * nested structures and shared meshes and materials; then StepCount steps that refer only to what the content
	 * defines, so that the scenario reader accepts them all.
	 */
	FEpisode GenerateEpisode(FSeededRandom& Random, int32_t StepCount, const std::string& Name);

	/** The scenario model of an episode with only the steps at StepIndices, in that order; reloads have no step in it. */
	PlayKit::FScenario MakeScenario(const FEpisode& Episode, const std::vector<int32_t>& StepIndices);

	/**
	 * The scenario file of an episode with only the steps at StepIndices, in that order, one line a step. A reload,
	 * which no scenario step can express, is written as a comment in its place.
	 */
	std::string WriteScenario(const FEpisode& Episode, const std::vector<int32_t>& StepIndices);

	/** The line of the file WriteScenario writes on which the step at a position of StepIndices stands. */
	int32_t GetStepLine(const FEpisode& Episode, int32_t Position);

	/** One step as the scenario file writes it, or a note for a reload. */
	std::string DescribeStep(const FEpisode& Episode, int32_t Index);
}
