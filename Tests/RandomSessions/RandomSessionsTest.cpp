// Copyright Tarnel Demo Editor contributors.
//
// tarnel-random-sessions: odd demo content and long random editor sessions played against the module, with the
// invariants of EpisodePlayer.h checked after every step. Each run is split into episodes (fresh content, a fresh
// session); each episode plays in a process of its own, so that a crash or a sanitizer's report is a failure like
// a broken invariant. Each episode is built as a scenario model and written as a scenario file; what is played is
// that file as the reader reads it back, and a file that reads back as another model is a failure too. A failing
// episode is shrunk to the shortest step sequence that still fails the same way, printed (and with --save, saved) as
// a scenario file that tarnel-play replays, with the seed and episode that replay it here.

#include "DemoGenerator.h"
#include "EpisodePlayer.h"
#include "SeededRandom.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	using namespace RandomSessions;

	/** Exit status of a forked play whose episode broke an invariant. */
	constexpr int ExitInvariantBroken = 10;

	/** Exit status of the program: every invariant held / one did not / bad arguments / a generator fault. */
	constexpr int ExitPassed = 0;
	constexpr int ExitFailed = 1;
	constexpr int ExitUsage = 2;
	constexpr int ExitGeneratorFault = 3;

	/** The invariant name of a play that ended abnormally: a signal, a sanitizer's report or a leak. */
	const std::string CrashInvariant = "crash";

	/** The invariant name of an episode whose content the session could not make: a fault of the generator. */
	const std::string UnusableInvariant = "unusable";

	/** A play that takes longer than this hangs: the longest episode takes a few seconds in a sanitizer build. */
	constexpr unsigned PlayTimeLimitSeconds = 120;

	/** Steps per episode: long enough for sessions to build up state, short enough to shrink quickly. */
	constexpr int32_t MinEpisodeSteps = 150;
	constexpr int32_t MaxEpisodeSteps = 1200;

	struct FOptions
	{
		uint64_t Seed = 1;
		int64_t Steps = 10000;
		/** Only this episode; all of them, up to Steps, when negative. */
		int32_t Episode = -1;
		std::string ModuleLibrary = TARNEL_MODULE_LIBRARY;
		/** Play each episode in a forked process. */
		bool bIsolate = true;
		/** Plays of a shrunk candidate allowed when shrinking. */
		int32_t ShrinkRuns = 3000;
		/** Where to write the failing scenario file, if anywhere. */
		std::string SavePath;
		/** Where to write each episode's whole scenario file before it plays, if anywhere. */
		std::string WritePath;
		/** Print what the sessions reached: steps with tiles, steps not carried out, the rules that decided; fail when a rule was never decided. */
		bool bStats = false;
	};

	/** How one play of an episode ended. */
	struct FOutcome
	{
		bool bFailed = false;
		/** The position in the played step list after (or, for a crash, during) which it failed. */
		int32_t Position = 0;
		std::string Invariant;
		std::string Message;
	};

	/** Written by a forked play, read by the test once the play has ended. */
	struct FSharedRecord
	{
		FEpisodeCoverage Coverage;
		int32_t Position;
		char Invariant[64];
		char Message[16384];
	};

	void CopyText(char* Destination, size_t Size, const std::string& Text)
	{
		const size_t Length = std::min(Size - 1, Text.size());
		std::memcpy(Destination, Text.data(), Length);
		Destination[Length] = '\0';
	}

	FOutcome PlayInProcess(const FEpisodePlayer& Player, const std::vector<int32_t>& Steps, FEpisodeCoverage& OutCoverage)
	{
		FOutcome Outcome;
		const std::optional<FInvariantFailure> Failure = Player.Play(
			Steps, [](int32_t)
			{
			},
			OutCoverage);
		if (Failure.has_value())
		{
			Outcome = FOutcome{true, Failure->Position, Failure->Invariant, Failure->Message};
		}
		return Outcome;
	}

	/** Plays in a forked process; a silent play sends the process's output (sanitizer reports too) nowhere. */
	FOutcome PlayIsolated(const FEpisodePlayer& Player, const std::vector<int32_t>& Steps, bool bSilent, FEpisodeCoverage& OutCoverage)
	{
		void* const Shared = mmap(nullptr, sizeof(FSharedRecord), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
		if (Shared == MAP_FAILED)
		{
			return PlayInProcess(Player, Steps, OutCoverage);
		}
		FSharedRecord* const Record = new (Shared) FSharedRecord();
		std::fflush(stdout);
		std::cout.flush();

		const pid_t Child = fork();
		if (Child == 0)
		{
			alarm(PlayTimeLimitSeconds);
			if (bSilent)
			{
				const int Null = open("/dev/null", O_WRONLY);
				dup2(Null, STDOUT_FILENO);
				dup2(Null, STDERR_FILENO);
			}
			const std::optional<FInvariantFailure> Failure = Player.Play(
				Steps, [Record](int32_t Position)
				{
					Record->Position = Position;
				},
				Record->Coverage);
			if (Failure.has_value())
			{
				Record->Position = Failure->Position;
				CopyText(Record->Invariant, sizeof(Record->Invariant), Failure->Invariant);
				CopyText(Record->Message, sizeof(Record->Message), Failure->Message);
				std::exit(ExitInvariantBroken);
			}
			// A normal exit, so that the leak checker of a sanitizer build looks at the play.
			std::exit(0);
		}

		FOutcome Outcome;
		int Status = 0;
		if (Child < 0 || waitpid(Child, &Status, 0) != Child)
		{
			munmap(Shared, sizeof(FSharedRecord));
			return PlayInProcess(Player, Steps, OutCoverage);
		}
		OutCoverage = Record->Coverage;
		if (WIFEXITED(Status) && WEXITSTATUS(Status) == ExitInvariantBroken)
		{
			Outcome = FOutcome{true, Record->Position, Record->Invariant, Record->Message};
		}
		else if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
		{
			std::string How = WIFSIGNALED(Status) ? "was killed by signal " + std::to_string(WTERMSIG(Status))
												  : "exited with status " + std::to_string(WEXITSTATUS(Status));
			if (WIFSIGNALED(Status) && WTERMSIG(Status) == SIGALRM)
			{
				How = "did not end within " + std::to_string(PlayTimeLimitSeconds) + " s (it hangs)";
			}
			Outcome = FOutcome{true, Record->Position, CrashInvariant, "the play " + How + " during this step (see the report above, if any)"};
		}
		munmap(Shared, sizeof(FSharedRecord));
		return Outcome;
	}

	FOutcome Play(const FOptions& Options, const FEpisodePlayer& Player, const std::vector<int32_t>& Steps, bool bSilent, FEpisodeCoverage& OutCoverage)
	{
		return Options.bIsolate ? PlayIsolated(Player, Steps, bSilent, OutCoverage) : PlayInProcess(Player, Steps, OutCoverage);
	}

	FOutcome Play(const FOptions& Options, const FEpisodePlayer& Player, const std::vector<int32_t>& Steps, bool bSilent)
	{
		FEpisodeCoverage Coverage;
		return Play(Options, Player, Steps, bSilent, Coverage);
	}

	/**
	 * Delta debugging: removes ever smaller chunks of the steps as long as the rest still breaks the same invariant,
	 * cutting off whatever follows the failing step. Steps must fail to begin with.
	 */
	std::vector<int32_t> Shrink(const FOptions& Options, const FEpisodePlayer& Player, std::vector<int32_t> Steps, FOutcome& InOutOutcome)
	{
		const std::string Invariant = InOutOutcome.Invariant;
		int32_t Runs = 0;
		size_t Granularity = 2;
		while (Steps.size() >= 2 && Runs < Options.ShrinkRuns)
		{
			const size_t ChunkSize = (Steps.size() + Granularity - 1) / Granularity;
			bool bReduced = false;
			for (size_t Start = 0; Start < Steps.size() && Runs < Options.ShrinkRuns; Start += ChunkSize)
			{
				std::vector<int32_t> Candidate(Steps.begin(), Steps.begin() + static_cast<std::ptrdiff_t>(Start));
				Candidate.insert(Candidate.end(), Steps.begin() + static_cast<std::ptrdiff_t>(std::min(Start + ChunkSize, Steps.size())), Steps.end());
				++Runs;
				const FOutcome Outcome = Play(Options, Player, Candidate, true);
				if (Outcome.bFailed && Outcome.Invariant == Invariant)
				{
					if (Outcome.Position >= 0 && static_cast<size_t>(Outcome.Position) < Candidate.size())
					{
						Candidate.resize(static_cast<size_t>(Outcome.Position) + 1);
					}
					Steps = Candidate;
					InOutOutcome = Outcome;
					Granularity = std::max<size_t>(Granularity - 1, 2);
					bReduced = true;
					break;
				}
			}
			if (!bReduced)
			{
				if (Granularity >= Steps.size())
				{
					break;
				}
				Granularity = std::min(Granularity * 2, Steps.size());
			}
		}
		std::printf("  shrinking took %d plays%s\n", Runs, Runs >= Options.ShrinkRuns ? " (the limit; the sequence may shrink further)" : "");
		return Steps;
	}

	uint64_t EpisodeSeed(uint64_t Seed, int32_t Episode)
	{
		return Seed ^ (static_cast<uint64_t>(Episode) * 0xD1B54A32D192ED03ull);
	}

	void ReportFailure(const FOptions& Options, const FEpisode& Episode, const FEpisodePlayer& Player, int32_t EpisodeIndex, const std::vector<int32_t>& Steps, FOutcome Outcome)
	{
		const std::string Replay = "tarnel-random-sessions --seed " + std::to_string(Options.Seed) + " --episode " + std::to_string(EpisodeIndex)
			+ (Options.ModuleLibrary != TARNEL_MODULE_LIBRARY ? " --module " + Options.ModuleLibrary : "");
		std::printf("FAILED: seed %llu, episode %d: after step %d of %zu, invariant '%s': %s\n", static_cast<unsigned long long>(Options.Seed), EpisodeIndex,
			Outcome.Position + 1, Steps.size(), Outcome.Invariant.c_str(), Outcome.Message.c_str());
		if (Outcome.Position >= 0 && static_cast<size_t>(Outcome.Position) < Steps.size())
		{
			std::printf("  the step: %s\n", DescribeStep(Episode, Steps[static_cast<size_t>(Outcome.Position)]).c_str());
		}

		std::vector<int32_t> Failing = Steps;
		if (Outcome.Position >= 0 && static_cast<size_t>(Outcome.Position) < Failing.size())
		{
			Failing.resize(static_cast<size_t>(Outcome.Position) + 1);
		}
		std::printf("  shrinking the %zu steps up to the failure...\n", Failing.size());
		std::fflush(stdout);
		const std::vector<int32_t> Shortest = Shrink(Options, Player, Failing, Outcome);

		const std::string Scenario = WriteScenario(Episode, Shortest);
		std::printf("  the shortest failing sequence has %zu steps; its last step breaks invariant '%s': %s\n", Shortest.size(), Outcome.Invariant.c_str(),
			Outcome.Message.c_str());
		std::printf("  replay the whole episode with: %s\n", Replay.c_str());
		std::printf("---- scenario file (the steps above; add the expectation that shows the fault) ----\n%s---- end ----\n", Scenario.c_str());
		if (!Options.SavePath.empty())
		{
			std::ofstream(Options.SavePath) << Scenario;
			std::printf("  saved as %s\n", Options.SavePath.c_str());
		}
		if (Outcome.Invariant == CrashInvariant && Options.bIsolate)
		{
			std::printf("  the shortest sequence once more, with its report:\n");
			std::fflush(stdout);
			Play(Options, Player, Shortest, false);
		}
	}

	double Percent(int64_t Part, int64_t Whole)
	{
		return Whole > 0 ? 100.0 * static_cast<double>(Part) / static_cast<double>(Whole) : 0.0;
	}

	void PrintStats(const FEpisodeCoverage& Coverage)
	{
		std::printf("figures of %lld steps:\n", static_cast<long long>(Coverage.Steps));
		std::printf("  tiles on the panel after %.1f %% of the steps; a panel after %.1f %%\n", Percent(Coverage.StepsWithTiles, Coverage.Steps),
			Percent(Coverage.StepsWithPanel, Coverage.Steps));
		std::printf("  %.1f %% of the steps could not be carried out:", Percent(Coverage.StepsNotCarriedOut, Coverage.Steps));
		for (int32_t Kind = 0; Kind < GetStepKindCount(); ++Kind)
		{
			if (Coverage.NotCarriedOutByKind[Kind] > 0)
			{
				std::printf(" %s %lld", GetStepKindName(Kind).c_str(), static_cast<long long>(Coverage.NotCarriedOutByKind[Kind]));
			}
		}
		std::printf("\n  %lld rebuilds of the tiles: %lld with tiles, %lld with the empty-state text, %lld with the hint; %lld loaded assets from disk\n",
			static_cast<long long>(Coverage.Rebuilds), static_cast<long long>(Coverage.RebuildsWithTiles), static_cast<long long>(Coverage.RebuildsWithEmptyText),
			static_cast<long long>(Coverage.RebuildsWithHint), static_cast<long long>(Coverage.RebuildsThatLoaded));
		std::printf("  how often each rule of the model decided:\n");
		for (int32_t Rule = 0; Rule < PlayKit::NumDemoRules; ++Rule)
		{
			std::printf("    %10lld  %s\n", static_cast<long long>(Coverage.Rules.Counts[Rule]), PlayKit::DescribeRule(static_cast<PlayKit::EDemoRule>(Rule)));
		}
	}

	/** The rules of the model that no episode decided, by name: a rule no episode reaches is one the sessions do not check. */
	std::vector<std::string> FindUnreachedRules(const FEpisodeCoverage& Coverage)
	{
		std::vector<std::string> Unreached;
		for (const PlayKit::FRuleName& Rule : PlayKit::GetDemoRules())
		{
			if (Coverage.Rules.Counts[static_cast<int32_t>(Rule.Rule)] == 0)
			{
				Unreached.push_back(std::string(Rule.Name) + " (" + Rule.Words + ")");
			}
		}
		return Unreached;
	}

	void PrintUsage(std::FILE* Stream)
	{
		std::fputs(
			"usage: tarnel-random-sessions [--seed N] [--steps M] [--episode K] [--module LIBRARY] [--no-fork] [--shrink-runs N] [--save FILE] [--write FILE] [--stats]\n"
			"Plays random editor sessions in random demo content against the module and checks its invariants after every step.\n"
			"  --seed N          the run's seed (default 1)\n"
			"  --steps M         play episodes until at least M steps have run (default 10000)\n"
			"  --episode K       play only episode K of the seed\n"
			"  --module LIBRARY  the module's shared library (default: the one built with this program)\n"
			"  --no-fork         play in this process (a crash then ends the program without shrinking)\n"
			"  --shrink-runs N   plays allowed for shrinking a failure (default 3000)\n"
			"  --save FILE       write the shortest failing sequence's scenario file to FILE\n"
			"  --write FILE      write each episode's whole scenario file to FILE before it plays (with --episode: that one)\n"
			"  --stats           print what the sessions reached: steps with tiles, steps not carried out, how often each rule decided;\n"
			"                    a rule of the model that no episode reached fails the run\n"
			"  --check-readme FILE  exit 0 when FILE lists the invariants exactly as below (between the invariants markers), 1 otherwise\n"
			"Exit status: 0 every invariant held (with --stats: and every rule was reached), 1 one did not, 2 bad arguments, 3 the generator made content that cannot be made.\n"
			"The invariants, checked after every step:\n",
			Stream);
		std::fputs(RandomSessions::DescribeInvariants("  ").c_str(), Stream);
	}

	bool ParseNumber(const char* Text, long long Min, long long Max, long long& OutValue)
	{
		char* End = nullptr;
		errno = 0;
		const long long Value = std::strtoll(Text, &End, 10);
		if (errno != 0 || End == Text || *End != '\0' || Value < Min || Value > Max)
		{
			return false;
		}
		OutValue = Value;
		return true;
	}

	bool ParseArguments(int ArgumentCount, char** Arguments, FOptions& OutOptions)
	{
		for (int Index = 1; Index < ArgumentCount; ++Index)
		{
			const std::string Argument = Arguments[Index];
			const bool bHasValue = Index + 1 < ArgumentCount;
			long long Number = 0;
			if (Argument == "--no-fork")
			{
				OutOptions.bIsolate = false;
			}
			else if (Argument == "--stats")
			{
				OutOptions.bStats = true;
			}
			else if (Argument == "--seed" && bHasValue && ParseNumber(Arguments[Index + 1], 0, INT64_MAX, Number))
			{
				OutOptions.Seed = static_cast<uint64_t>(Number);
				++Index;
			}
			else if (Argument == "--steps" && bHasValue && ParseNumber(Arguments[Index + 1], 1, INT64_MAX, Number))
			{
				OutOptions.Steps = Number;
				++Index;
			}
			else if (Argument == "--episode" && bHasValue && ParseNumber(Arguments[Index + 1], 0, INT32_MAX, Number))
			{
				OutOptions.Episode = static_cast<int32_t>(Number);
				++Index;
			}
			else if (Argument == "--shrink-runs" && bHasValue && ParseNumber(Arguments[Index + 1], 0, INT32_MAX, Number))
			{
				OutOptions.ShrinkRuns = static_cast<int32_t>(Number);
				++Index;
			}
			else if (Argument == "--module" && bHasValue)
			{
				OutOptions.ModuleLibrary = Arguments[++Index];
			}
			else if (Argument == "--save" && bHasValue)
			{
				OutOptions.SavePath = Arguments[++Index];
			}
			else if (Argument == "--write" && bHasValue)
			{
				OutOptions.WritePath = Arguments[++Index];
			}
			else
			{
				std::fprintf(stderr, "tarnel-random-sessions: bad argument '%s'\n", Argument.c_str());
				return false;
			}
		}
		return true;
	}

	/** Whether the README lists the invariants exactly as the player's table has them, between its markers. */
	bool ReadmeListsTheInvariants(const char* Path)
	{
		std::ifstream File(Path);
		std::stringstream Text;
		Text << File.rdbuf();
		const std::string Readme = Text.str();
		const std::string Begin = "<!-- invariants: tarnel-random-sessions --help -->\n";
		const std::string End = "<!-- /invariants -->";
		const size_t From = Readme.find(Begin);
		const size_t To = From == std::string::npos ? std::string::npos : Readme.find(End, From);
		const std::string Listed = To == std::string::npos ? std::string() : Readme.substr(From + Begin.size(), To - From - Begin.size());
		const std::string Wanted = RandomSessions::DescribeInvariants("");
		if (Listed != Wanted)
		{
			std::fprintf(stderr, "%s does not list the invariants as the player checks them; between its markers it should read:\n%s%s%s", Path, Begin.c_str(), Wanted.c_str(), End.c_str());
			return false;
		}
		return true;
	}
}

int main(int ArgumentCount, char** Arguments)
{
	for (int Index = 1; Index < ArgumentCount; ++Index)
	{
		if (std::strcmp(Arguments[Index], "--help") == 0 || std::strcmp(Arguments[Index], "-h") == 0)
		{
			PrintUsage(stdout);
			return ExitPassed;
		}
		if (std::strcmp(Arguments[Index], "--check-readme") == 0 && Index + 1 < ArgumentCount)
		{
			return ReadmeListsTheInvariants(Arguments[Index + 1]) ? ExitPassed : ExitFailed;
		}
	}
	FOptions Options;
	if (!ParseArguments(ArgumentCount, Arguments, Options))
	{
		PrintUsage(stderr);
		return ExitUsage;
	}

	std::printf("tarnel-random-sessions: seed %llu, %s\n", static_cast<unsigned long long>(Options.Seed),
		Options.Episode >= 0 ? ("episode " + std::to_string(Options.Episode)).c_str() : (std::to_string(Options.Steps) + " steps").c_str());
	std::fflush(stdout);
	const std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
	int64_t Played = 0;
	int32_t Episodes = 0;
	FEpisodeCoverage Coverage;
	for (int32_t EpisodeIndex = std::max(Options.Episode, 0);; ++EpisodeIndex)
	{
		FSeededRandom Random(EpisodeSeed(Options.Seed, EpisodeIndex));
		const int32_t Length = Random.Between(MinEpisodeSteps, MaxEpisodeSteps);
		const FEpisode Episode = GenerateEpisode(Random, Length, "random session, seed " + std::to_string(Options.Seed) + ", episode " + std::to_string(EpisodeIndex));
		std::vector<int32_t> Steps(static_cast<size_t>(Length));
		for (int32_t Index = 0; Index < Length; ++Index)
		{
			Steps[static_cast<size_t>(Index)] = Index;
		}

		const std::string Text = WriteScenario(Episode, Steps);
		if (!Options.WritePath.empty())
		{
			std::ofstream(Options.WritePath) << Text;
		}

		const FEpisodePlayer Player(Episode, Options.ModuleLibrary);
		FEpisodeCoverage EpisodeCoverage;
		const FOutcome Outcome = Play(Options, Player, Steps, false, EpisodeCoverage);
		Coverage.Add(EpisodeCoverage);
		++Episodes;
		Played += Length;
		if (Outcome.bFailed && Outcome.Invariant == UnusableInvariant)
		{
			std::printf("the generated content cannot be made: %s\n---- scenario file ----\n%s---- end ----\n", Outcome.Message.c_str(), Text.c_str());
			return ExitGeneratorFault;
		}
		if (Outcome.bFailed)
		{
			ReportFailure(Options, Episode, Player, EpisodeIndex, Steps, Outcome);
			return ExitFailed;
		}
		if (Options.Episode >= 0 || Played >= Options.Steps)
		{
			break;
		}
	}

	const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count();
	std::printf("seed %llu: %d episodes, %lld steps in %.1f s (%.0f steps/s); every invariant held after every step\n", static_cast<unsigned long long>(Options.Seed),
		Episodes, static_cast<long long>(Played), Seconds, Seconds > 0.0 ? static_cast<double>(Played) / Seconds : 0.0);
	std::printf("  reached: a panel after %lld steps, tiles after %lld (%.1f on average), the notice after %lld; %lld assets opened; %lld steps could not be carried out\n",
		static_cast<long long>(Coverage.StepsWithPanel), static_cast<long long>(Coverage.StepsWithTiles),
		Coverage.StepsWithTiles > 0 ? static_cast<double>(Coverage.Tiles) / static_cast<double>(Coverage.StepsWithTiles) : 0.0,
		static_cast<long long>(Coverage.StepsWithNotice), static_cast<long long>(Coverage.Opened), static_cast<long long>(Coverage.StepsNotCarriedOut));
	std::printf("  the panel agreed with the resolution model after %lld ticks and waits\n", static_cast<long long>(Coverage.AdvancesWithPanel));
	if (Options.bStats)
	{
		PrintStats(Coverage);
		const std::vector<std::string> Unreached = FindUnreachedRules(Coverage);
		for (const std::string& Rule : Unreached)
		{
			std::printf("FAILED: no episode reached the rule %s\n", Rule.c_str());
		}
		if (!Unreached.empty())
		{
			std::printf("seed %llu: %zu rules of the model were never decided in %lld steps\n", static_cast<unsigned long long>(Options.Seed), Unreached.size(), static_cast<long long>(Played));
			return ExitFailed;
		}
		std::printf("  every rule of the model decided at least once\n");
	}
	return ExitPassed;
}
