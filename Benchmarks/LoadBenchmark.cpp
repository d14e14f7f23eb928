// Copyright Tarnel Demo Editor contributors.
// Loading a scenario whose catalogue holds many entries: the YAML parse alone, the reading of the file
// (parse and checks) and the whole load (read, make the content, load the module, then clear it all),
// side by side for the same text, so that the share of the parse shows and the growth of each can be compared.
#include "BenchmarkContent.h"

#include "CatalogueDemo.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <ostream>
#include <sstream>
#include <streambuf>

namespace
{
	/**
	 * Entries of the catalogue. Each entry is 19 YAML nodes, so the largest stays within the reader's limit
	 * on nodes (200000) and, at about 1.8 MB, within its limit on size.
	 */
	const std::vector<int64_t> EntryCounts = {500, 2000, 8000};

	/** Takes the parser's events and keeps nothing: what is left is the parse itself. */
	class FDiscardEvents final : public YAML::EventHandler
	{
	public:
		int64_t Events = 0;

		void OnDocumentStart(const YAML::Mark&) override
		{
			++Events;
		}

		void OnDocumentEnd() override
		{
		}

		void OnNull(const YAML::Mark&, YAML::anchor_t) override
		{
			++Events;
		}

		void OnAlias(const YAML::Mark&, YAML::anchor_t) override
		{
			++Events;
		}

		void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override
		{
			++Events;
		}

		void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override
		{
			++Events;
		}

		void OnSequenceEnd() override
		{
		}

		void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override
		{
			++Events;
		}

		void OnMapEnd() override
		{
		}
	};

	/** Swallows what it is given: the session's transcript is not measured. */
	class FNullBuffer final : public std::streambuf
	{
	protected:
		int overflow(int Character) override
		{
			return Character;
		}
	};

	void SetCounters(benchmark::State& State, const std::string& Text)
	{
		State.counters["entries"] = static_cast<double>(State.range(0));
		State.counters["bytes"] = static_cast<double>(Text.size());
	}

	void LoadParse(benchmark::State& State)
	{
		const std::string Text = PlayKit::MakeCatalogueScenario(static_cast<int32_t>(State.range(0)));
		for (TarnelBench::FIteration Iteration : State)
		{
			std::istringstream Stream(Text);
			FDiscardEvents Events;
			try
			{
				YAML::Parser Parser(Stream);
				while (Parser.HandleNextDocument(Events))
				{
				}
			}
			catch (const YAML::Exception& Error)
			{
				State.SkipWithError(Error.what());
				return;
			}
			benchmark::DoNotOptimize(Events.Events);
		}
		SetCounters(State, Text);
	}

	void LoadRead(benchmark::State& State)
	{
		const std::string Text = PlayKit::MakeCatalogueScenario(static_cast<int32_t>(State.range(0)));
		for (TarnelBench::FIteration Iteration : State)
		{
			const PlayKit::FReadResult Result = PlayKit::ReadScenarioText(Text, "catalogue.yaml");
			if (!Result.IsValid())
			{
				State.SkipWithError(Result.Error.ToString().c_str());
				return;
			}
			benchmark::DoNotOptimize(Result.Scenario->Assets.data());
		}
		SetCounters(State, Text);
	}

	void LoadWhole(benchmark::State& State)
	{
		const std::string Text = PlayKit::MakeCatalogueScenario(static_cast<int32_t>(State.range(0)));
		FNullBuffer Discard;
		std::ostream Quiet(&Discard);
		PlayKit::FPlayOptions Options;
		Options.ModuleLibrary = TARNEL_MODULE_LIBRARY;
		Options.Out = &Quiet;
		Options.bQuiet = true;
		for (TarnelBench::FIteration Iteration : State)
		{
			const PlayKit::FReadResult Result = PlayKit::ReadScenarioText(Text, "catalogue.yaml");
			if (!Result.IsValid())
			{
				State.SkipWithError(Result.Error.ToString().c_str());
				return;
			}
			PlayKit::FSession Session(*Result.Scenario, Options);
			const bool bBegun = Session.Begin();
			const PlayKit::FPlayResult Played = Session.Finish();
			if (!bBegun || Played.bUnusable)
			{
				State.SkipWithError("the content could not be made or the module not loaded");
				return;
			}
		}
		SetCounters(State, Text);
	}
}

BENCHMARK(LoadParse)->ArgsProduct({EntryCounts})->ArgNames({"entries"})->Unit(benchmark::kMillisecond)->ComputeStatistics("min", TarnelBench::MinOf);
BENCHMARK(LoadRead)->ArgsProduct({EntryCounts})->ArgNames({"entries"})->Unit(benchmark::kMillisecond)->ComputeStatistics("min", TarnelBench::MinOf);
BENCHMARK(LoadWhole)->ArgsProduct({EntryCounts})->ArgNames({"entries"})->Unit(benchmark::kMillisecond)->ComputeStatistics("min", TarnelBench::MinOf);
