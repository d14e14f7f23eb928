// Copyright Tarnel Demo Editor contributors.
// A tick while the inspector is detached: the search of the play world's top-level user widgets
// for the catalogue screen, when none of them qualifies.
#include "BenchmarkContent.h"
#include "CatalogueScreen.h"
#include "TarnelDemoEditorModule.h"

#include "Blueprint/UserWidget.h"
#include "Components/Image.h"
#include "Components/ListView.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "StandIn/Objects.h"
#include "StandIn/UMG.h"

namespace
{
	using namespace TarnelBench;

	const std::vector<int64_t> WidgetCounts = {1, 10, 50};

	/**
	 * A user widget of the demo that is not the catalogue screen: a title, a body with an icon and a
	 * label, and either the inspector's host without the catalogue list or the list without the host.
	 * Both lookups of the search are made on each, and the one that misses walks the whole tree.
	 */
	StandIn::FUserWidgetDesc MakeOtherScreen(int32 Index)
	{
		DemoFixtures::FCatalogueScreenOptions Screen;
		Screen.Name = FName(*FString::Printf(TEXT("WBP_Other%d"), Index));
		Screen.OtherWidgets.Add(Widget(TEXT("Title"), UTextBlock::StaticClass()));
		Screen.OtherWidgets.Add(Widget(TEXT("Body"), UVerticalBox::StaticClass(), ESlateVisibility::Visible, {
																												 Widget(TEXT("Icon"), UImage::StaticClass()),
																												 Widget(TEXT("Label"), UTextBlock::StaticClass()),
																											 }));
		Screen.bSwitcher = false;
		Screen.bHost = Index % 2 == 0;
		Screen.bList = !Screen.bHost;
		Screen.ListClass = UListView::StaticClass();
		Screen.bBadge = false;
		return DemoFixtures::CatalogueScreen(Screen);
	}

	void SearchDetached(benchmark::State& State)
	{
		const int32 WidgetCount = static_cast<int32>(State.range(0));
		FBenchSession Session;
		FBuildErrors Errors;
		FString Error;
		for (int32 Index = 0; Index < WidgetCount && !Errors.HasFailed(); ++Index)
		{
			StandIn::FUserWidgetInstance Instance;
			if (Errors.Check(StandIn::MakeUserWidget(Session.GetPlayWorld(), MakeOtherScreen(Index), Instance, Error), Error))
			{
				Errors.Check(StandIn::AddToViewport(Instance.Get()), TEXT("a user widget cannot be shown"));
			}
		}
		if (Errors.SkipIfFailed(State))
		{
			return;
		}

		FTarnelDemoEditorModule Module;
		for (FIteration Iteration : State)
		{
			Module.TickInspector(0.2f);
		}
		const bool bAttached = StandIn::GetNativeWidgetHostContents().ContainsByPredicate([](const StandIn::FHostContent& Host)
			{
				return Host.Content.IsValid() && Host.Content != SNullWidget::NullWidget;
			});
		Module.OnEndPIE(false);
		if (bAttached)
		{
			State.SkipWithError("a user widget that does not qualify got the inspector");
			return;
		}

		State.counters["widgets"] = WidgetCount;
		State.counters["objects"] = StandIn::GetLiveObjects().Num();
	}
}

BENCHMARK(SearchDetached)->ArgsProduct({WidgetCounts})->ArgNames({"widgets"})->ComputeStatistics("min", TarnelBench::MinOf);
