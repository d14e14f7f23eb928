// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/JUnitReport.h"
#include "PlayKit/RuleCoverage.h"
#include "PlayKit/SampleDemo.h"
#include "PlayKit/ScenarioSchema.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"
#include "PlayKit/Text.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/*
 * The two streams: stdout carries what the run says of the files it plays (the transcript, warnings, failed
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

	/** The extension of the scenario files a folder stands for. */
	constexpr const char* ScenarioExtension = ".yaml";

	constexpr const char* Usage = "tarnel-play [--quiet] [--snapshots DIR] [--module LIBRARY] [--junit FILE] [--check-model] [--rules] [--schema] [--] [FILE|FOLDER...]";

	void PrintUsage()
	{
		std::printf("usage: %s\n", Usage);
		std::fputs(
			"Plays each scenario file in turn, every one that can be used; a folder stands for every .yaml file\n"
			"below it, in the order of their paths. With no file, plays the built-in sample demo. Each file ends\n"
			"with a closing line \"FILE: N checks, M failed\"; with more than one file, the files that cannot be\n"
			"used are named (\"unusable: FILE\") and a last line counts the files: \"N passed, M failed\".\n"
			"  --quiet            print only warnings, failures and the closing lines, not one line per step\n"
			"  --snapshots DIR    write an SVG picture of the panel after every expect step and at the end, into\n"
			"                     DIR/PATH/ (PATH: the file's path below the current folder; line0042.svg,\n"
			"                     end.svg), only when the panel looks different from the file's last picture;\n"
			"                     snapshot steps write their pictures into DIR\n"
			"  --module LIBRARY   the module's shared library (default: the one built with this runner)\n"
			"  --junit FILE       also write the results as JUnit XML to FILE: a testcase per checked key and per\n"
			"                     step that could not be carried out, so that it counts as the closing lines do\n"
			"  --check-model      after every tick, the panel must show what the resolution model gives (this\n"
			"                     checks the plugin against the rules, for its developers; not a demo)\n"
			"  --rules            play as --check-model does, then print how often each rule of the demo contract\n"
			"                     decided over the files, and the rules that none exercised (this fails nothing)\n"
			"  --schema           print the scenario format as a JSON Schema (for an editor's YAML support) and exit\n"
			"  --                 what follows is a file, even when it starts with '-'\n"
			"An option is given once, its value in the next argument. Warnings (\"warning: ...\") fail nothing.\n"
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
		// Files whose extension is .yaml but for letter case, to tell of them when none is played.
		std::vector<fs::path> OtherCase;
		fs::recursive_directory_iterator Entry(Argument, Error);
		for (; !Error && Entry != fs::recursive_directory_iterator(); Entry.increment(Error))
		{
			std::error_code TypeError;
			if (!Entry->is_regular_file(TypeError))
			{
				continue;
			}
			const std::string Extension = Entry->path().extension().string();
			if (Extension == ScenarioExtension)
			{
				Found.push_back(Entry->path());
			}
			else if (PlayKit::Text::Fold(Extension) == ScenarioExtension)
			{
				OtherCase.push_back(Entry->path());
			}
		}
		if (Error)
		{
			OutInputs.push_back(FInput{Argument, Argument + ": error: cannot read the folder: " + Error.message()});
			return;
		}
		if (Found.empty())
		{
			std::string Message = Argument + ": error: the folder holds no " + ScenarioExtension + " file";
			if (!OtherCase.empty())
			{
				std::sort(OtherCase.begin(), OtherCase.end());
				Message += " (" + PlayKit::Text::CountOf(static_cast<int64>(OtherCase.size()), "file", "files") + " such as " + PlayKit::Text::Quote(OtherCase.front().string())
					+ " end in another letter case: a folder stands for the files ending in " + ScenarioExtension + ", in lower case; rename them, or name each file)";
			}
			OutInputs.push_back(FInput{Argument, Message});
			return;
		}
		std::sort(Found.begin(), Found.end());
		for (const fs::path& File : Found)
		{
			OutInputs.push_back(FInput{File.string(), ""});
		}
	}

	/**
	 * Keeps the first of the inputs that name the same file (by its canonical path), so that a file named
	 * twice, or named and found in a folder, is played once; returns the warnings for the others.
	 */
	std::vector<std::pair<size_t, std::string>> DropRepeatedFiles(std::vector<FInput>& Inputs)
	{
		namespace fs = std::filesystem;
		std::vector<std::pair<size_t, std::string>> Warnings;
		std::map<std::string, size_t> Kept;
		std::vector<FInput> Unique;
		for (FInput& Input : Inputs)
		{
			std::error_code Error;
			const fs::path Canonical = fs::weakly_canonical(Input.File, Error);
			const std::string Key = Error ? Input.File : Canonical.string();
			const auto [Found, bNew] = Kept.try_emplace(Key, Unique.size());
			if (bNew)
			{
				Unique.push_back(std::move(Input));
				continue;
			}
			const std::string& First = Unique[Found->second].File;
			Warnings.emplace_back(Found->second, "tarnel-play: warning: " + Input.File + " is the file " + First + " named again: it is played once");
		}
		Inputs = std::move(Unique);
		return Warnings;
	}

	/** The options that take a value, in the next argument. */
	bool IsValueOption(const std::string& Argument)
	{
		return Argument == "--snapshots" || Argument == "--module" || Argument == "--junit";
	}

	/** Why an argument is no option, and what to write instead when that is clear. */
	std::string DescribeUnknownOption(const std::string& Argument)
	{
		const size_t Equals = Argument.find('=');
		if (Equals != std::string::npos && IsValueOption(Argument.substr(0, Equals)))
		{
			return "unknown option '" + Argument + "': an option's value is the next argument: write " + Argument.substr(0, Equals) + " " + Argument.substr(Equals + 1);
		}
		std::error_code Error;
		if (std::filesystem::exists(Argument, Error) || std::filesystem::path(Argument).extension() == ScenarioExtension)
		{
			return "unknown option '" + Argument + "': to play the file of that name, put `--` before it: tarnel-play -- " + Argument;
		}
		return "unknown option '" + Argument + "'";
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
	bool bRules = false;
	PlayKit::FPlayOptions PlayOptions;
	PlayOptions.ModuleLibrary = TARNEL_MODULE_LIBRARY;
	PlayOptions.Out = &std::cout;
	PlayOptions.Errors = &std::cout;
	PlayOptions.FileErrors = &std::cerr;
	bool bOptionsEnded = false;
	// An option given twice would lose one of its values: it is refused.
	std::set<std::string> OptionsGiven;
	for (int Index = 1; Index < ArgumentCount; ++Index)
	{
		const std::string Argument = Arguments[Index];
		const bool bOption = !bOptionsEnded && Argument.size() > 1 && Argument[0] == '-';
		const bool bHasValue = Index + 1 < ArgumentCount;
		if (!bOptionsEnded && Argument == "-")
		{
			return UsageError("'-' (standard input) is not read: save the scenario in a .yaml file and name the file");
		}
		if (!bOption)
		{
			AddInputs(Argument, Inputs);
			continue;
		}
		if (Argument == "--")
		{
			bOptionsEnded = true;
			continue;
		}
		if (!OptionsGiven.insert(Argument == "-h" ? "--help" : Argument).second)
		{
			return UsageError("option '" + Argument + "' is given twice: give it once");
		}
		if (Argument == "--help" || Argument == "-h")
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
		else if (Argument == "--rules")
		{
			// The rules are counted as the model follows the module, which --check-model holds it to.
			bRules = true;
			PlayOptions.bCheckModel = true;
		}
		else if (IsValueOption(Argument))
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
			return UsageError(DescribeUnknownOption(Argument));
		}
	}

	// A snapshot folder that is a file would fail only at the first picture, as a failed check.
	std::error_code SnapshotError;
	if (PlayOptions.bSnapshotEveryExpect && std::filesystem::exists(PlayOptions.SnapshotDir, SnapshotError)
		&& !std::filesystem::is_directory(PlayOptions.SnapshotDir, SnapshotError))
	{
		return UsageError("--snapshots " + PlayOptions.SnapshotDir + ": it is a file, not a folder: name a folder (one that does not exist is made)");
	}
	const std::vector<std::pair<size_t, std::string>> RepeatWarnings = DropRepeatedFiles(Inputs);

	// The runner's own faults come before any file is read.
	std::string ModuleError;
	if (!PlayKit::CheckModuleLibrary(PlayOptions.ModuleLibrary, ModuleError))
	{
		if (PlayOptions.ModuleLibrary.find('/') == std::string::npos)
		{
			// dlopen looks a bare name up on the system's library path, never in the current folder.
			ModuleError += " (a name without '/' is looked up on the system's library path: write ./" + PlayOptions.ModuleLibrary + " for the file in the current folder)";
		}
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
	for (const auto& [Kept, Warning] : RepeatWarnings)
	{
		std::cout << Warning << "\n";
	}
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
		for (const auto& [Kept, Warning] : RepeatWarnings)
		{
			if (Kept == Index && !bBuiltIn)
			{
				Report.Result.Warnings.push_back(Warning);
			}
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
	if (bRules)
	{
		// What the files exercised: a rule none of them reached is told, not failed.
		std::cout << PlayKit::WriteRuleCoverage(PlayKit::GatherRuleCoverage(Reports));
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
