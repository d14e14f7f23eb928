// Copyright Tarnel Demo Editor contributors.
#include "BenchmarkContent.h"

#include "Blueprint/UserWidget.h"
#include "Components/ListView.h"
#include "PlayKit/DemoContract.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"
#include "Templates/Casts.h"
#include "Widgets/Views/STableViewBase.h"

#include <algorithm>

namespace TarnelBench
{
	namespace
	{
		/** The kinds of the filler properties, in turn. */
		const EPropertyKind FillerKinds[] = {
			EPropertyKind::Int,
			EPropertyKind::String,
			EPropertyKind::Bool,
			EPropertyKind::Object,
			EPropertyKind::Float,
			EPropertyKind::Name,
			EPropertyKind::Soft,
			EPropertyKind::Text,
		};
	}

	double MinOf(const std::vector<double>& Values)
	{
		// An empty vector must not reach the dereference: min_element would return end(), which
		// points at no value.
		return Values.empty() ? 0.0 : *std::min_element(Values.begin(), Values.end());
	}

	const char* LexToString(EPlacement Placement)
	{
		switch (Placement)
		{
		case EPlacement::Middle:
			return "middle";
		case EPlacement::Late:
			return "late";
		// Early shares the default, so a value outside the enum also reads as "early", matching
		// the fallback in PlacementFromArgument.
		default:
			return "early";
		}
	}

	EPlacement PlacementFromArgument(int64_t Argument)
	{
		return Argument == 1 ? EPlacement::Middle : (Argument == 2 ? EPlacement::Late : EPlacement::Early);
	}

	TArray<FPropertyDescription> PlaceAmongFillers(int32 Count, EPlacement Placement, const TArray<FPropertyDescription>& Named, const TCHAR* FillerPrefix)
	{
		const int32 NumNamed = Named.Num();
		// When Named alone exceeds Count, this clamps to zero and the result holds all of Named,
		// so it can be longer than Count.
		const int32 NumFillers = FMath::Max(Count - NumNamed, 0);
		int32 FirstNamed = 0;
		if (Placement == EPlacement::Middle)
		{
			FirstNamed = NumFillers / 2;
		}
		else if (Placement == EPlacement::Late)
		{
			FirstNamed = NumFillers;
		}

		TArray<FPropertyDescription> Result;
		int32 FillerIndex = 0;
		// FillerIndex is captured by reference so that numbering and kinds run on across both
		// calls; restarting at 0 would give two properties the same name. With Count 50, four
		// Named and Middle, fillers 0 to 22 come first, Named takes positions 23 to 26, and
		// fillers 23 to 45 follow.
		const auto AddFillers = [&Result, &FillerIndex, FillerPrefix](int32 Number)
		{
			for (int32 Index = 0; Index < Number; ++Index, ++FillerIndex)
			{
				const EPropertyKind Kind = FillerKinds[FillerIndex % UE_ARRAY_COUNT(FillerKinds)];
				Result.Add(Property(*FString::Printf(TEXT("%s_%d"), FillerPrefix, FillerIndex), Kind));
			}
		};
		AddFillers(FirstNamed);
		Result.Append(Named);
		AddFillers(NumFillers - FirstNamed);
		return Result;
	}

	FString AssetPath(const FString& Name)
	{
		return StandIn::Fixtures::AssetPath(TEXT("/Game/Bench"), Name);
	}

	bool FBuildErrors::Check(bool bOk, const FString& Message)
	{
		// Error doubles as the failure flag, so a failure with an empty Message goes unrecorded.
		if (!bOk && Error.empty())
		{
			Error = StandIn::ToUtf8(Message);
		}
		return bOk;
	}

	bool FBuildErrors::SkipIfFailed(benchmark::State& State) const
	{
		if (Error.empty())
		{
			return false;
		}
		State.SkipWithError(Error.c_str());
		return true;
	}

	FBenchSession::FReset::FReset()
	{
		StandIn::Fixtures::ResetAll();
	}

	FBenchSession::FReset::~FReset()
	{
		StandIn::Fixtures::ResetAll();
	}

	FBenchSession::FBenchSession()
	{
		Editor.Start();
	}

	TSharedPtr<STableViewBase> FindTileView(const TSharedRef<SWidget>& Root)
	{
		const TArray<TSharedRef<STableViewBase>> Views = StandIn::FindWidgets<STableViewBase>(Root);
		// Several matches give null just as none does, rather than an arbitrary pick.
		return Views.Num() == 1 ? TSharedPtr<STableViewBase>(Views[0]) : TSharedPtr<STableViewBase>();
	}

	UListView* FindCatalogList(UUserWidget* Screen)
	{
		// Cast also yields null when the named widget is of another class.
		return Screen != nullptr ? Cast<UListView>(Screen->GetWidgetFromName(FName(DemoContract::CatalogList))) : nullptr;
	}
}
