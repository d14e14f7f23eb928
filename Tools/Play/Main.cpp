// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/SampleDemo.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace
{
	/** A file cannot be used: not YAML, or not a scenario this runner accepts. */
	constexpr int ExitUnusableFile = 2;
	/** At least one expectation did not hold. */
	constexpr int ExitExpectationFailed = 1;

	void PrintUsage(std::FILE* const Stream)
	{
		std::fputs(
			"usage: tarnel-play [--quiet] [--snapshots DIR] [--module LIBRARY] [--check-model] [FILE...]\n"
			"Plays each scenario file in turn; with no file, plays the built-in sample demo.\n"
			"  --quiet            print only failed expectations and each file's closing line\n"
			"  --snapshots DIR    write an SVG picture of the panel after every expect step and at the end,\n"
			"                     and put the pictures of snapshot steps there\n"
			"  --module LIBRARY   the module's shared library (default: the one built with this runner)\n"
			"  --check-model      after every tick, the panel must show what the resolution model gives\n"
			"Exit status: 0 every expectation held, 1 an expectation failed, 2 a file cannot be used.\n",
			Stream);
	}
}

int main(const int ArgumentCount, char** const Arguments)
{
	std::vector<std::string> Files;
	PlayKit::FPlayOptions PlayOptions;
	PlayOptions.ModuleLibrary = TARNEL_MODULE_LIBRARY;
	PlayOptions.Out = &std::cout;
	PlayOptions.Errors = &std::cout;
	bool bOptionsEnded = false;
	for (int Index = 1; Index < ArgumentCount; ++Index)
	{
		const std::string Argument = Arguments[Index];
		if (!bOptionsEnded && Argument == "--")
		{
			bOptionsEnded = true;
		}
		else if (!bOptionsEnded && (Argument == "--help" || Argument == "-h"))
		{
			PrintUsage(stdout);
			return 0;
		}
		else if (!bOptionsEnded && Argument == "--quiet")
		{
			PlayOptions.bQuiet = true;
		}
		else if (!bOptionsEnded && Argument == "--check-model")
		{
			PlayOptions.bCheckModel = true;
		}
		else if (!bOptionsEnded && Argument == "--snapshots" && Index + 1 < ArgumentCount)
		{
			PlayOptions.SnapshotDir = Arguments[++Index];
			PlayOptions.bSnapshotEveryExpect = true;
		}
		else if (!bOptionsEnded && Argument == "--module" && Index + 1 < ArgumentCount)
		{
			PlayOptions.ModuleLibrary = Arguments[++Index];
		}
		else if (!bOptionsEnded && Argument.size() > 1 && Argument[0] == '-')
		{
			std::fprintf(stderr, "tarnel-play: unknown option '%s'\n", Argument.c_str());
			PrintUsage(stderr);
			return ExitUnusableFile;
		}
		else
		{
			Files.push_back(Argument);
		}
	}

	std::vector<PlayKit::FReadResult> Results;
	if (Files.empty())
	{
		Results.push_back(PlayKit::ReadScenarioText(PlayKit::GetSampleDemoText(), PlayKit::SampleDemoName));
	}
	for (const std::string& File : Files)
	{
		Results.push_back(PlayKit::ReadScenarioFile(File));
	}

	bool bAllUsable = true;
	for (const PlayKit::FReadResult& Result : Results)
	{
		if (!Result.IsValid())
		{
			std::fprintf(stderr, "%s\n", Result.Error.ToString().c_str());
			bAllUsable = false;
		}
	}
	if (!bAllUsable)
	{
		return ExitUnusableFile;
	}

	int Failures = 0;
	for (const PlayKit::FReadResult& Result : Results)
	{
		const PlayKit::FPlayResult Played = PlayKit::PlayScenario(*Result.Scenario, PlayOptions);
		if (Played.bUnusable)
		{
			return ExitUnusableFile;
		}
		Failures += Played.Failures;
	}
	std::cout.flush();
	return Failures > 0 ? ExitExpectationFailed : 0;
}
