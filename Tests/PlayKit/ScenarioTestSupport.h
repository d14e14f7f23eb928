// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/Scenario.h"
#include "PlayKit/ScenarioPlayer.h"

#include <string>
#include <vector>

namespace PlayKitTest
{
	/**
	 * A small demo, the content half of a scenario (structures, classes, assets, objects, screens), ending with
	 * "steps:"; its names are spelled as the demo spells them. The step samples all read against it.
	 */
	extern const char* const DemoContent;

	/** One way of writing a step, as the writer writes it, and the model it reads as. */
	struct FStepSample
	{
		std::string Text;
		PlayKit::FStepAction Model;
	};

	/**
	 * One sample per step form and per expectation key (an expectation as an expect step of that one key), in an
	 * order in which they read against DemoContent: a new step or key adds its rows here.
	 */
	const std::vector<FStepSample>& GetStepSamples();

	/** DemoContent with every sample as a step: a scenario that uses every section and every step. */
	std::string GetFullExample();

	/** What playing a scenario text came to: the result, the transcript and the failure lines. */
	struct FPlayed
	{
		/** The reader's message when the text is not a scenario; empty when it was played. */
		std::string ReadError;
		PlayKit::FPlayResult Result;
		std::string Transcript;
		std::string Errors;
	};

	/** Reads the text as "play.yaml" and plays it with the module tarnel-play loads; the options' streams are ignored. */
	FPlayed PlayText(const std::string& Text, const PlayKit::FPlayOptions& Options = {});

	/** A value in short text: null, object:ID, asset:PATH, missing:PATH, 'text', true, int 5, float 1.5, {F=...}, [...]. */
	std::string Summarize(const PlayKit::FValue& Value);
}
