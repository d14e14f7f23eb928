// Copyright Tarnel Demo Editor contributors.
#include "DemoGenerator.h"

#include "GeneratorPlan.h"

#include "PlayKit/ScenarioWriter.h"

#include <algorithm>
#include <utility>

namespace RandomSessions
{
	namespace
	{
		/** The number of lines of a text. */
		int32_t CountLines(const std::string& Text)
		{
			return static_cast<int32_t>(std::count(Text.begin(), Text.end(), '\n'));
		}
	}

	// The stages share one plan and build on what earlier ones left in it: GenerateTables, for
	// one, walks the assets that GenerateAssets adds, so their order matters.
	FEpisode GenerateEpisode(FSeededRandom& Random, int32_t StepCount, const std::string& Name)
	{
		DemoGeneration::FGeneratorPlan Plan(Random);
		Plan.bCoherent = Random.Chance(80);
		Plan.Scenario.Name = Name;
		DemoGeneration::GenerateStructs(Plan);
		DemoGeneration::GenerateClasses(Plan);
		DemoGeneration::GenerateAssets(Plan);
		DemoGeneration::GenerateObjects(Plan);
		DemoGeneration::GenerateTables(Plan);
		DemoGeneration::PlanObjects(Plan);
		DemoGeneration::GenerateScreens(Plan);
		DemoGeneration::FillObjects(Plan);

		FEpisode Episode;
		Episode.Steps = DemoGeneration::GenerateSteps(Plan, StepCount);
		// The move takes the scenario out of the plan, so it comes after GenerateSteps, which
		// still works from the plan.
		Episode.Content = std::move(Plan.Scenario);
		return Episode;
	}

	PlayKit::FScenario MakeScenario(const FEpisode& Episode, const std::vector<int32_t>& StepIndices)
	{
		// The content carries no steps, so positions here match StepIndices: {4, 1} gives step 4,
		// then step 1. Each index must lie within Episode.Steps.
		PlayKit::FScenario Scenario = Episode.Content;
		for (const int32_t Index : StepIndices)
		{
			Scenario.Steps.push_back(Episode.Steps[static_cast<size_t>(Index)]);
		}
		return Scenario;
	}

	std::string WriteScenario(const FEpisode& Episode, const std::vector<int32_t>& StepIndices)
	{
		std::string Text = PlayKit::WriteScenarioText(Episode.Content) + "steps:\n";
		for (const int32_t Index : StepIndices)
		{
			Text += "  - " + DescribeStep(Episode, Index) + "\n";
		}
		return Text;
	}

	int32_t GetStepLine(const FEpisode& Episode, int32_t Position)
	{
		// The content, then "steps:", then one line a step.
		return CountLines(PlayKit::WriteScenarioText(Episode.Content)) + 2 + Position;
	}

	std::string DescribeStep(const FEpisode& Episode, int32_t Index)
	{
		return PlayKit::WriteStepText(Episode.Steps[static_cast<size_t>(Index)]);
	}
}
