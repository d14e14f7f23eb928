// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/JUnitReport.h"
#include "PlayKit/SampleDemo.h"
#include "PlayKit/ScenarioSchema.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

	constexpr const char* Usage = "tarnel-play [--quiet] [--snapshots DIR] [--module LIBRARY] [--junit FILE] [--check-model] [--schema] [--] [FILE|FOLDER...]";

	void PrintUsage()
	{
		std::printf("usage: %s\n", Usage);
		std::fputs(
			"Plays each scenario file in turn, every one that can be used; a folder stands for every .yaml file\n"
			"below it, in the order of their paths. With no file, plays the built-in sample demo. Each file ends\n"
			"with a closing line \"FILE: N checks, M failed\"; with more than one file, the files that cannot be\n"
			"used are named (\"unusable: FILE\") and a last line counts the files: \"N passed, M failed\".\n"
			"  --quiet            print only failures and the closing lines, not one line per step\n"
			"  --snapshots DIR    write an SVG picture of the panel after every expect step and at the end, into\n"
			"                     DIR/PATH/ (PATH: the file's path below the current folder; line0042.svg,\n"
			"                     end.svg), only when the panel looks different from the file's last picture;\n"
			"                     snapshot steps write their pictures into DIR\n"
			"  --module LIBRARY   the module's shared library (default: the one built with this runner)\n"
			"  --junit FILE       also write the results as JUnit XML to FILE: a testcase per checked key and per\n"
			"                     step that could not be carried out, so that it counts as the closing lines do\n"
			"  --check-model      after every tick, the panel must show what the resolution model gives (this\n"
			"                     checks the plugin against the rules, for its developers; not a demo)\n"
			"  --schema           print the scenario format as a JSON Schema (for an editor's YAML support) and exit\n"
			"  --                 what follows is a file, even when it starts with '-'\n"
			"  --help, -h         print this and exit\n"
			"Output: stdout carries the transcript, failures, closing lines and the total; stderr only what keeps\n"
			"something from being played (a bad option, the module library, a file that cannot be used).\n"
			"Exit status: 0 every expectation held; 1 an expectation failed or a step could not be carried out;\n"
			"2 a file cannot be used or the runner cannot run (the worst status of all files counts).\n",
			stdout);
	}

	/** A file to play, or a fault that keeps an argument from standing for any (an unreadable folder). */
	struct FInput
	{
		std::string File;
		std::string Error;
	};

	/**
	 * Adds the files an argument stands for: a folder stands for every .yaml file below it, in the order of
	 * their paths (folder by folder, byte by byte), as if each were named; anything else for itself.
	 */
	void AddInputs(const std::string& Argument, std::vector<FInput>& OutInputs)
	{
		namespace fs = std::filesystem;
		std::error_code Error;
		if (!fs::is_directory(Argument, Error))
		{
			OutInputs.push_back(FInput{Argument, ""});
			return;
		}
		std::vector<fs::path> Found;
		fs::recursive_directory_iterator Entry(Argument, Error);
		for (; !Error && Entry != fs::recursive_directory_iterator(); Entry.increment(Error))
		{
			std::error_code TypeError;
			if (Entry->path().extension() == ".yaml" && Entry->is_regular_file(TypeError))
			{
				Found.push_back(Entry->path());
			}
		}
		if (Error)
		{
			OutInputs.push_back(FInput{Argument, Argument + ": error: cannot read the folder: " + Error.message()});
			return;
		}
		if (Found.empty())
		{
			OutInputs.push_back(FInput{Argument, Argument + ": error: the folder holds no .yaml file"});
			return;
		}
		std::sort(Found.begin(), Found.end());
		for (const fs::path& File : Found)
		{
			OutInputs.push_back(FInput{File.string(), ""});
		}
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
	std::vector<FInput> Inputs;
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
			AddInputs(Argument, Inputs);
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
		else if (Argument == "--schema")
		{
			std::fputs(PlayKit::WriteScenarioSchema().c_str(), stdout);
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
	const bool bBuiltIn = Inputs.empty();
	const size_t FileCount = bBuiltIn ? 1 : Inputs.size();
	for (size_t Index = 0; Index < FileCount; ++Index)
	{
		const auto Start = std::chrono::steady_clock::now();
		PlayKit::FFileReport& Report = Reports.emplace_back();
		Report.File = bBuiltIn ? std::string(PlayKit::SampleDemoName) : Inputs[Index].File;
		Report.Error = bBuiltIn ? std::string() : Inputs[Index].Error;
		if (Report.Error.empty())
		{
			const PlayKit::FReadResult Read = bBuiltIn ? PlayKit::ReadScenarioText(PlayKit::GetSampleDemoText(), PlayKit::SampleDemoName)
													   : PlayKit::ReadScenarioFile(Report.File);
			if (!Read.IsValid())
			{
				Report.Error = Read.Error.ToString();
			}
			else
			{
				Report.Result = PlayKit::PlayScenario(*Read.Scenario, PlayOptions);
				if (Report.Result.bUnusable)
				{
					Report.Error = Report.Result.Error.empty() ? Report.File + ": error: the file cannot be used" : Report.Result.Error;
				}
			}
		}
		// The player reports what it finds unusable itself; the rest is reported here.
		if (!Report.Error.empty() && !Report.Result.bUnusable)
		{
			std::cout.flush();
			std::cerr << Report.Error << "\n";
		}
		Report.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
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
