// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Reflection.h"
#include "StandIn/UMG.h"
#include "UObject/WeakObjectPtrTemplates.h"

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

	/** A property of a run-time type; ClassOrStruct is the declared class, or the structure of a struct property. */
	FPropertyDescription Property(const TCHAR* Name, EPropertyKind Kind, const TCHAR* ClassOrStruct = TEXT(""));

	/** A field of a Blueprint structure: its internal name with the editor's suffix, and the name its author typed. */
	FPropertyDescription Column(const FString& InternalName, const FString& AuthoredName, EPropertyKind Kind, const TCHAR* ClassOrStruct = TEXT(""));

	/**
	 * Count properties: Named, in their order, at the placement, and filler properties of mixed kinds
	 * (numbers, booleans, texts, names, object and soft references) everywhere else. Named's names
	 * must not begin with FillerPrefix.
	 */
	TArray<FPropertyDescription> PlaceAmongFillers(int32 Count, EPlacement Placement, const TArray<FPropertyDescription>& Named, const TCHAR* FillerPrefix);

	/** A widget of a user widget's tree, of the class of that name. */
	StandIn::FWidgetDesc Widget(const TCHAR* Name, const TCHAR* ClassName, ESlateVisibility Visibility = ESlateVisibility::Visible);

	/** A reference to an object id or an object path. */
	FPropertyValue Ref(const FString& Reference);

	/** A text value. */
	FPropertyValue Text(const TCHAR* Value);

	/** A structure value, field values by name. */
	FPropertyValue Fields(std::initializer_list<std::pair<FString, FPropertyValue>> Values);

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
	 * A play session in the editor, with an empty content store at the start and at the end: the
	 * editor engine, a play world that is the editor's play world, and the play-in-editor id set.
	 */
	class FEditorSession
	{
	public:
		FEditorSession();
		~FEditorSession();

		FEditorSession(const FEditorSession&) = delete;
		FEditorSession& operator=(const FEditorSession&) = delete;

		UWorld* GetPlayWorld() const
		{
			return PlayWorld.Get();
		}

	private:
		TWeakObjectPtr<UWorld> PlayWorld;
	};

	/** The inspector's tile view under Root (the inspector), or null. */
	TSharedPtr<STableViewBase> FindTileView(const TSharedRef<SWidget>& Root);

	/** The live list view named "CatalogTiles" in the screen, or null. */
	UListView* FindCatalogList(UUserWidget* Screen);
}
