// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/Scenario.h"
#include "PlayKit/ScenarioPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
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

	/**
	 * A scenario text read and begun in a session with the module tarnel-play loads, its transcript and failure lines
	 * kept; the steps are run by the test. Failing to read or to begin fails the test.
	 */
	class FTextSession
	{
	public:
		/** Options' module and streams are set here; the rest (quiet, model checks, snapshots) is the caller's. */
		explicit FTextSession(const std::string& Text, const std::string& Name = "play.yaml", const PlayKit::FPlayOptions& InOptions = {});

		FTextSession(const FTextSession&) = delete;
		FTextSession& operator=(const FTextSession&) = delete;

		/** Read, and begun. */
		bool IsValid() const
		{
			return Session != nullptr;
		}

		/** Runs every step of the scenario in turn. */
		void PlayAll();

		/** The reader's message when the text is not a scenario; empty otherwise. */
		std::string ReadError;
		PlayKit::FScenario Scenario;
		PlayKit::FPlayOptions Options;
		std::ostringstream Transcript;
		std::ostringstream Errors;
		/** Null when the text could not be read or the session not begun. */
		std::unique_ptr<PlayKit::FSession> Session;
	};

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

	/**
	 * Whether the text between the lines Begin and End of a document (the README) is Wanted, as what is generated
	 * there must be; a failure says what the markers should hold, ready to paste in.
	 */
	::testing::AssertionResult HasBetweenMarkers(const std::string& Document, const std::string& Begin, const std::string& End, const std::string& Wanted);
}
