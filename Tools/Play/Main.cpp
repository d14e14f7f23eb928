// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/JUnitReport.h"
#include "PlayKit/SampleDemo.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

/*
 * The two streams: stdout carries what the run says of the files it plays (the transcript, failed
 * expectations, each file's closing line and the total); stderr carries only what keeps something from
 * being played (a bad option, a module library that does not load, a file that cannot be used, a report
 * that cannot be written).
 */
namespace
{
	/** Every expectation held. */
	constexpr int ExitPassed = 0;
	/** At least one expectation did not hold, or a step could not be carried out. */
	constexpr int ExitExpectationFailed = 1;
	/** A file cannot be used, or the runner itself cannot run (option, module library, report file). */
	constexpr int ExitUnusable = 2;

	constexpr const char* Usage = "tarnel-play [--quiet] [--snapshots DIR] [--module LIBRARY] [--junit FILE] [--check-model] [--] [FILE...]";

	void PrintUsage()
	{
		std::printf("usage: %s\n", Usage);
		std::fputs(
			"Plays each scenario file in turn, every one that can be used; with no file, plays the built-in\n"
			"sample demo. Each file ends with a closing line \"FILE: N checks, M failed\"; with more than one\n"
			"file, the files that cannot be used are named (\"unusable: FILE\") and a last line counts the files:\n"
			"\"N passed, M failed\".\n"
			"  --quiet            print only failures and the closing lines, not one line per step\n"
			"  --snapshots DIR    write an SVG picture of the panel after every expect step and at the end, into\n"
			"                     DIR/PATH/ (PATH: the file's path below the current folder; line0042.svg,\n"
			"                     end.svg), only when the panel looks different from the file's last picture;\n"
			"                     snapshot steps write their pictures into DIR\n"
			"  --module LIBRARY   the module's shared library (default: the one built with this runner)\n"
			"  --junit FILE       also write the results as JUnit XML to FILE\n"
			"  --check-model      after every tick, the panel must show what the resolution model gives\n"
			"  --                 what follows is a file, even when it starts with '-'\n"
			"  --help, -h         print this and exit\n"
			"Output: stdout carries the transcript, failures, closing lines and the total; stderr only what keeps\n"
			"something from being played (a bad option, the module library, a file that cannot be used).\n"
			"Exit status: 0 every expectation held; 1 an expectation failed or a step could not be carried out;\n"
			"2 a file cannot be used or the runner cannot run (the worst status of all files counts).\n",
			stdout);
	}

	/** Exits with a usage error. */
	int UsageError(const std::string& Message)
	{
		std::fprintf(stderr, "tarnel-play: %s\nusage: %s (tarnel-play --help says more)\n", Message.c_str(), Usage);
		return ExitUnusable;
	}
}

int main(const int ArgumentCount, char** const Arguments)
{
	std::vector<std::string> Files;
	std::optional<std::string> JUnitPath;
	PlayKit::FPlayOptions PlayOptions;
	PlayOptions.ModuleLibrary = TARNEL_MODULE_LIBRARY;
	PlayOptions.Out = &std::cout;
	PlayOptions.Errors = &std::cout;
	PlayOptions.FileErrors = &std::cerr;
	bool bOptionsEnded = false;
	for (int Index = 1; Index < ArgumentCount; ++Index)
	{
		const std::string Argument = Arguments[Index];
		const bool bOption = !bOptionsEnded && Argument.size() > 1 && Argument[0] == '-';
		const bool bHasValue = Index + 1 < ArgumentCount;
		if (!bOption)
		{
			Files.push_back(Argument);
		}
		else if (Argument == "--")
		{
			bOptionsEnded = true;
		}
		else if (Argument == "--help" || Argument == "-h")
		{
			PrintUsage();
			return ExitPassed;
		}
		else if (Argument == "--quiet")
		{
			PlayOptions.bQuiet = true;
		}
		else if (Argument == "--check-model")
		{
			PlayOptions.bCheckModel = true;
		}
		else if (Argument == "--snapshots" || Argument == "--module" || Argument == "--junit")
		{
			if (!bHasValue)
			{
				return UsageError("option '" + Argument + "' needs a value");
			}
			const std::string Value = Arguments[++Index];
			if (Argument == "--snapshots")
			{
				PlayOptions.SnapshotDir = Value;
				PlayOptions.bSnapshotEveryExpect = true;
			}
			else if (Argument == "--module")
			{
				PlayOptions.ModuleLibrary = Value;
			}
			else
			{
				JUnitPath = Value;
			}
		}
		else
		{
			return UsageError("unknown option '" + Argument + "'");
		}
	}

	// The runner's own faults come before any file is read.
	std::string ModuleError;
	if (!PlayKit::CheckModuleLibrary(PlayOptions.ModuleLibrary, ModuleError))
	{
		std::fprintf(stderr, "tarnel-play: %s\n", ModuleError.c_str());
		return ExitUnusable;
	}
	std::ofstream JUnitStream;
	if (JUnitPath.has_value())
	{
		JUnitStream.open(*JUnitPath, std::ios::binary | std::ios::trunc);
		if (!JUnitStream)
		{
			std::fprintf(stderr, "tarnel-play: cannot write the JUnit report %s: %s\n", JUnitPath->c_str(), std::strerror(errno));
			return ExitUnusable;
		}
	}

	// Every file that can be used is played, one after the other; one that cannot is reported and skipped.
	std::vector<PlayKit::FFileReport> Reports;
	const bool bBuiltIn = Files.empty();
	const size_t FileCount = bBuiltIn ? 1 : Files.size();
	for (size_t Index = 0; Index < FileCount; ++Index)
	{
		const PlayKit::FReadResult Read = bBuiltIn ? PlayKit::ReadScenarioText(PlayKit::GetSampleDemoText(), PlayKit::SampleDemoName)
												   : PlayKit::ReadScenarioFile(Files[Index]);
		PlayKit::FFileReport& Report = Reports.emplace_back();
		Report.File = bBuiltIn ? std::string(PlayKit::SampleDemoName) : Files[Index];
		if (!Read.IsValid())
		{
			Report.Error = Read.Error.ToString();
			std::cout.flush();
			std::cerr << Report.Error << "\n";
			continue;
		}
		Report.Result = PlayKit::PlayScenario(*Read.Scenario, PlayOptions);
		if (Report.Result.bUnusable)
		{
			Report.Error = Report.Result.Error.empty() ? Report.File + ": error: the file cannot be used" : Report.Result.Error;
		}
	}

	int Status = ExitPassed;
	int32_t Passed = 0;
	std::vector<std::string> UnusableFiles;
	for (const PlayKit::FFileReport& Report : Reports)
	{
		if (!Report.Error.empty())
		{
			UnusableFiles.push_back(Report.File);
			Status = ExitUnusable;
		}
		else if (Report.Result.Failures > 0)
		{
			Status = Status == ExitUnusable ? ExitUnusable : ExitExpectationFailed;
		}
		else
		{
			++Passed;
		}
	}
	if (Reports.size() > 1)
	{
		for (const std::string& File : UnusableFiles)
		{
			std::cout << "unusable: " << File << "\n";
		}
		std::cout << Passed << " passed, " << Reports.size() - static_cast<size_t>(Passed) << " failed\n";
	}
	std::cout.flush();

	if (JUnitPath.has_value())
	{
		PlayKit::WriteJUnitReport(JUnitStream, Reports);
		JUnitStream.close();
		if (!JUnitStream)
		{
			std::fprintf(stderr, "tarnel-play: cannot write the JUnit report %s\n", JUnitPath->c_str());
			return ExitUnusable;
		}
	}
	return Status;
}
