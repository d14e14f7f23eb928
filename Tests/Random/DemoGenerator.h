// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "SeededRandom.h"

#include <cstdint>
#include <string>
#include <vector>

namespace RandomSessions
{
	/** One step of a generated session. */
	struct FEpisodeStep
	{
		/** The step as one line of a scenario's step list, without the leading "- "; empty for a reload. */
		std::string Yaml;
		/** The module is loaded again after a shutdown. No scenario step does this: it is played by the test itself. */
		bool bReload = false;
	};

	/** Odd demo content and a random editor session played in it. */
	struct FEpisode
	{
		/** The scenario file up to its step list: name, structures, classes, assets, objects and screens. */
		std::string ContentYaml;
		std::vector<FEpisodeStep> Steps;
	};

	/**
	 * Makes demo content that offers the names the module looks up, each present or missing, of the expected kind
	 * or of another, with nulls, tables of the wrong class, missing rows, soft references to missing assets,
	 * nested structures and shared meshes and materials; then StepCount steps that refer only to what the content
	 * defines, so that the scenario reader accepts them all.
	 */
	FEpisode GenerateEpisode(FSeededRandom& Random, int32_t StepCount, const std::string& Name);

	/**
	 * The scenario file of an episode with only the steps at StepIndices, in that order. A reload, which no scenario
	 * step can express, is written as a comment in its place.
	 */
	std::string WriteScenario(const FEpisode& Episode, const std::vector<int32_t>& StepIndices);
}
