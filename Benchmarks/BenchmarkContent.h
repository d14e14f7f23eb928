// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Fixtures.h"
#include "StandIn/Reflection.h"
#include "StandIn/UMG.h"

#include <benchmark/benchmark.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class STableViewBase;
class SWidget;
class UClass;
class UListView;
class UObject;
class UUserWidget;
class UWorld;

/** Demo content and editor sessions for the benchmarks, built through the stand-in's control API. */
namespace TarnelBench
{
	using StandIn::EPropertyKind;
	using StandIn::FPropertyDescription;
	using StandIn::FPropertyValue;

	/** One pass of a benchmark loop: `for (FIteration Iteration : State)`. */
	using FIteration = benchmark::State::StateIterator::Value;

	/** Where, among a class's properties, the ones the module reads are declared. */
	enum class EPlacement : uint8
	{
		Early,
		Middle,
		Late,
	};

	/**
	 * The least of a benchmark's repeated runs: the figure least disturbed by other work on the
	 * machine. Register it with ComputeStatistics("min", MinOf).
	 */
	double MinOf(const std::vector<double>& Values);

	/** "early", "middle" or "late". */
	const char* LexToString(EPlacement Placement);

	/** The placement of a benchmark argument (0, 1, 2); Early for anything else. */
	EPlacement PlacementFromArgument(int64_t Argument);

	using StandIn::Fixtures::Column;
	using StandIn::Fixtures::Fields;
	using StandIn::Fixtures::Property;
	using StandIn::Fixtures::Ref;
	using StandIn::Fixtures::Text;
	using StandIn::Fixtures::Widget;

	/**
	 * Count properties: Named, in their order, at the placement, and filler properties of mixed kinds
	 * (numbers, booleans, texts, names, object and soft references) everywhere else. Named's names
	 * must not begin with FillerPrefix.
	 */
	TArray<FPropertyDescription> PlaceAmongFillers(int32 Count, EPlacement Placement, const TArray<FPropertyDescription>& Named, const TCHAR* FillerPrefix);

	/** "/Game/Bench/<Name>.<Name>". */
	FString AssetPath(const FString& Name);

	/**
	 * Collects the first failure of a content build, so that a benchmark can skip with its reason
	 * instead of measuring half-built content.
	 */
	class FBuildErrors
	{
	public:
		/** Records Message when bOk is false and nothing failed before; returns bOk. */
		bool Check(bool bOk, const FString& Message);

		bool HasFailed() const
		{
			return !Error.empty();
		}

		/** Skips the benchmark with the first failure; true when it did. */
		bool SkipIfFailed(benchmark::State& State) const;

	private:
		std::string Error;
	};

	/**
	 * A play session in the editor, on a stand-in in its state at start (and left so at the end): the
	 * editor engine, its play world and the play-in-editor id, as the editor starts a session.
	 */
	class FBenchSession
	{
	public:
		FBenchSession();

		UWorld* GetPlayWorld() const
		{
			return Editor.GetPlayWorld();
		}

	private:
		/** Resets the stand-in before the editor is made and after it is gone. */
		struct FReset
		{
			FReset();
			~FReset();
		};

		FReset Reset;
		StandIn::Fixtures::FEditorSession Editor;
	};

	/** The inspector's tile view under Root (the inspector), or null. */
	TSharedPtr<STableViewBase> FindTileView(const TSharedRef<SWidget>& Root);

	/** The live catalogue list of the screen, or null. */
	UListView* FindCatalogList(UUserWidget* Screen);
}
