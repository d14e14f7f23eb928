// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "SeededRandom.h"

#include "PlayKit/Scenario.h"

#include <cstdint>
#include <string>
#include <vector>

namespace RandomSessions
{
	/** Odd demo content and a random editor session played in it. */
	struct FEpisode
	{
		/** The demo content as the scenario model holds it: name, structures, classes, assets, objects and screens; no steps. */
		PlayKit::FScenario Content;
		/** The steps, as the scenario model holds them. */
		std::vector<PlayKit::FStep> Steps;
	};

	/**
	 * Makes demo content that offers the names the module looks up, each present or missing, of the expected kind
	 * or of another, with nulls, tables of the wrong class, missing rows, soft references to missing assets,
	 * nested structures and shared meshes and materials; then StepCount steps that refer only to what the content
	 * defines, so that the scenario reader accepts them all.
	 */
	FEpisode GenerateEpisode(FSeededRandom& Random, int32_t StepCount, const std::string& Name);

	/** The scenario model of an episode with only the steps at StepIndices, in that order. */
	PlayKit::FScenario MakeScenario(const FEpisode& Episode, const std::vector<int32_t>& StepIndices);

	/** The scenario file of an episode with only the steps at StepIndices, in that order, one line a step. */
	std::string WriteScenario(const FEpisode& Episode, const std::vector<int32_t>& StepIndices);

	/** The line of the file WriteScenario writes on which the step at a position of StepIndices stands. */
	int32_t GetStepLine(const FEpisode& Episode, int32_t Position);

	/** One step as the scenario file writes it. */
	std::string DescribeStep(const FEpisode& Episode, int32_t Index);
}
