// Copyright Tarnel Demo Editor contributors.
#include "Blueprint/UserWidget.h"
#include "Components/ListView.h"
#include "Components/NativeWidgetHost.h"
#include "Components/WidgetSwitcher.h"
#include "CatalogueScreen.h"
#include "Containers/Ticker.h"
#include "Editor.h"
#include "Engine/World.h"
#include "Internationalization/Text.h"
#include "PlayKit/DemoContract.h"
#include "StandIn/Editor.h"
#include "StandIn/Fixtures.h"
#include "StandIn/ModuleHost.h"
#include "StandIn/Slate.h"
#include "StandIn/Ticker.h"
#include "StandIn/UMG.h"
#include "Templates/Casts.h"
#include "Widgets/Text/STextBlock.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
	/** One step of the engine loop, in seconds. */
	constexpr float FrameTime = 0.01f;

	/** How far apart two ticks of the module may be, for a 0.2 s delay advanced in frames of 10 ms. */
	constexpr double MinTickInterval = 0.19;
	constexpr double MaxTickInterval = 0.22;

	/**
	 * The module's library loaded as the editor's module manager loads it, an editor engine and a
	 * play world in which the tests put the demo's catalogue screens. The module is observed from
	 * outside only: its event subscriptions, the core ticker, the hosts' contents and the panel it
	 * puts there, whose hidden-bracelets notice follows the screen's badge on every poll.
	 */
	class FModuleLifecycleTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			StandIn::Fixtures::ResetAll();
			Session = std::make_unique<StandIn::Fixtures::FEditorSession>();
			World = Session->MakePlayWorld();
			std::string Error;
			ASSERT_TRUE(Module.Load(TARNEL_MODULE_LIBRARY, Error)) << Error;
		}

		void TearDown() override
		{
			Module.Unload();
			Session.reset();
			StandIn::Fixtures::ResetAll();
		}

		static int32 NumTickers()
		{
			return StandIn::FTickerAccess::NumTickers(FTSTicker::GetCoreTicker());
		}

		static int32 NumStartedBindings()
		{
			return FEditorDelegates::PostPIEStarted.StandInNumBindings();
		}

		static int32 NumEndBindings()
		{
			return FEditorDelegates::EndPIE.StandInNumBindings();
		}

		void StartSession(bool bIsSimulating = false)
		{
			Session->Start(bIsSimulating);
		}

		/**
		 * A catalogue screen in the viewport: the host, a list view and the badge, with the host inside
		 * the switcher after a placeholder when bSwitcher (else collapsed, as the demo ships it).
		 */
		StandIn::FUserWidgetInstance MakeScreen(bool bSwitcher = false)
		{
			DemoFixtures::FCatalogueScreenOptions Options;
			Options.bSwitcher = bSwitcher;
			Options.HostVisibility = bSwitcher ? ESlateVisibility::Visible : ESlateVisibility::Collapsed;
			Options.ListClass = UListView::StaticClass();
			StandIn::FUserWidgetInstance Instance;
			FString Error;
			EXPECT_TRUE(StandIn::MakeUserWidget(World, DemoFixtures::CatalogueScreen(Options), Instance, Error));
			EXPECT_TRUE(StandIn::AddToViewport(Instance.Get()));
			return Instance;
		}

		static UNativeWidgetHost* GetHost(const StandIn::FUserWidgetInstance& Screen)
		{
			return Cast<UNativeWidgetHost>(Screen.FindWidget(FName(DemoContract::InspectorHost)));
		}

		/** What the screen's host shows: null when nothing was ever set, SNullWidget::NullWidget once emptied. */
		static TSharedPtr<SWidget> GetHostContent(const StandIn::FUserWidgetInstance& Screen)
		{
			const UNativeWidgetHost* Host = GetHost(Screen);
			for (const StandIn::FHostContent& Entry : StandIn::GetNativeWidgetHostContents())
			{
				if (Entry.Host == Host)
				{
					return Entry.Content;
				}
			}
			ADD_FAILURE() << "the screen has no host";
			return TSharedPtr<SWidget>();
		}

		static bool IsAttached(const StandIn::FUserWidgetInstance& Screen)
		{
			const TSharedPtr<SWidget> Content = GetHostContent(Screen);
			return Content.IsValid() && Content != SNullWidget::NullWidget;
		}

		/** Whether the panel on the screen's host shows its hidden-bracelets notice. */
		static bool IsNoticeShown(const StandIn::FUserWidgetInstance& Screen)
		{
			const TSharedPtr<SWidget> Content = GetHostContent(Screen);
			if (!Content.IsValid())
			{
				return false;
			}
			for (const TSharedRef<STextBlock>& Text : StandIn::FindWidgets<STextBlock>(Content.ToSharedRef()))
			{
				const TOptional<FString> Key = FTextInspector::GetKey(Text->GetText());
				if (Key.IsSet() && Key.GetValue() == FString(DemoContract::BraceletNoticeKey))
				{
					return Text->GetVisibility() == EVisibility::Visible;
				}
			}
			return false;
		}

		/**
		 * The number of inspector panels alive. The tests hold no pointer to a panel themselves: its
		 * reference counting lives in the module's library, which unloading closes.
		 */
		static int32 NumPanels()
		{
			return StandIn::GetLiveWidgetCount(FName(DemoContract::InspectorPanelType));
		}

		static double Now()
		{
			return StandIn::FTickerAccess::CurrentTime(FTSTicker::GetCoreTicker());
		}

		static void Advance(double Seconds)
		{
			for (int32 Frame = 0; Frame < FMath::RoundToInt(Seconds / FrameTime); ++Frame)
			{
				FTSTicker::GetCoreTicker().Tick(FrameTime);
			}
		}

		/** Advances frame by frame, flipping the screen's badge before each, and returns the times at which the panel followed it. */
		static TArray<double> RecordPolls(const StandIn::FUserWidgetInstance& Screen, double Seconds)
		{
			TArray<double> Times;
			UWidget* Badge = Screen.FindWidget(FName(DemoContract::BraceletsBadge));
			if (Badge == nullptr)
			{
				ADD_FAILURE() << "the screen has no badge";
				return Times;
			}
			for (int32 Frame = 0; Frame < FMath::RoundToInt(Seconds / FrameTime); ++Frame)
			{
				const bool bShown = IsNoticeShown(Screen);
				Badge->SetVisibility(bShown ? ESlateVisibility::Collapsed : ESlateVisibility::Visible);
				FTSTicker::GetCoreTicker().Tick(FrameTime);
				if (IsNoticeShown(Screen) != bShown)
				{
					Times.Add(Now());
				}
			}
			return Times;
		}

		/** Checks that the polls recorded over Seconds came about every 0.2 seconds. */
		static void ExpectRegularPolls(const TArray<double>& Times, double Seconds)
		{
			EXPECT_GE(Times.Num(), FMath::FloorToInt(Seconds / MaxTickInterval));
			EXPECT_LE(Times.Num(), FMath::CeilToInt(Seconds / MinTickInterval));
			for (int32 Index = 1; Index < Times.Num(); ++Index)
			{
				const double Interval = Times[Index] - Times[Index - 1];
				EXPECT_GE(Interval, MinTickInterval) << "poll " << Index;
				EXPECT_LE(Interval, MaxTickInterval) << "poll " << Index;
			}
		}

		/** Starts a session and advances until the panel is attached to the screen, checking that this takes one delay. */
		void StartAndAttach(const StandIn::FUserWidgetInstance& Screen)
		{
			StartSession();
			EXPECT_EQ(NumTickers(), 1);
			Advance(0.18);
			EXPECT_FALSE(IsAttached(Screen)) << "attached before the first tick";
			Advance(0.03);
			EXPECT_TRUE(IsAttached(Screen)) << "not attached by the first tick";
		}

		std::unique_ptr<StandIn::Fixtures::FEditorSession> Session;
		StandIn::FModuleHost Module;
		UWorld* World = nullptr;
	};

	TEST_F(FModuleLifecycleTest, LoadingSubscribesToBothEventsAndRegistersNoTicker)
	{
		EXPECT_EQ(NumStartedBindings(), 1);
		EXPECT_EQ(NumEndBindings(), 1);
		EXPECT_EQ(NumTickers(), 0);
	}

	TEST_F(FModuleLifecycleTest, SimulationGetsNoTicker)
	{
		const StandIn::FUserWidgetInstance Screen = MakeScreen();
		StartSession(true);
		EXPECT_EQ(NumTickers(), 0);
		Advance(1.0);
		StandIn::BroadcastEndPIE(true);
		EXPECT_EQ(NumTickers(), 0);
		EXPECT_FALSE(GetHostContent(Screen).IsValid());
		EXPECT_EQ(GetHost(Screen)->GetVisibility(), ESlateVisibility::Collapsed);
	}

	TEST_F(FModuleLifecycleTest, SessionTicksEveryFifthOfASecondUntilItsEnd)
	{
		const StandIn::FUserWidgetInstance Screen = MakeScreen();
		StartAndAttach(Screen);
		EXPECT_EQ(NumPanels(), 1);
		EXPECT_EQ(GetHost(Screen)->GetVisibility(), ESlateVisibility::Visible);
		ExpectRegularPolls(RecordPolls(Screen, 2.0), 2.0);

		StandIn::BroadcastEndPIE(false);
		EXPECT_EQ(NumTickers(), 0);
		EXPECT_EQ(GetHostContent(Screen), SNullWidget::NullWidget);
		EXPECT_EQ(GetHost(Screen)->GetVisibility(), ESlateVisibility::Collapsed);
		EXPECT_EQ(NumPanels(), 0);

		// With the play world still set, a tick would find this screen.
		const StandIn::FUserWidgetInstance Later = MakeScreen();
		Advance(1.0);
		EXPECT_FALSE(GetHostContent(Later).IsValid());
	}

	TEST_F(FModuleLifecycleTest, ShutdownDuringSessionUnsubscribesAndDetaches)
	{
		const StandIn::FUserWidgetInstance Screen = MakeScreen(true);
		StartAndAttach(Screen);
		UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(Screen.FindWidget(FName(DemoContract::InspectorSwitcher)));
		ASSERT_NE(Switcher, nullptr);
		EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 1);

		Module.Unload();
		EXPECT_EQ(NumStartedBindings(), 0);
		EXPECT_EQ(NumEndBindings(), 0);
		EXPECT_EQ(NumTickers(), 0);
		EXPECT_EQ(GetHostContent(Screen), SNullWidget::NullWidget);
		EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 0);
		EXPECT_EQ(GetHost(Screen)->GetVisibility(), ESlateVisibility::Visible);
		EXPECT_EQ(NumPanels(), 0);

		// The library is gone: the events must reach nothing of it.
		StandIn::BroadcastPostPIEStarted(false);
		Session->End();
		Advance(0.5);
		EXPECT_EQ(NumTickers(), 0);
	}

	TEST_F(FModuleLifecycleTest, ShutdownOutsideSessionOnlyUnsubscribes)
	{
		const StandIn::FUserWidgetInstance Screen = MakeScreen();
		StandIn::SetPlayWorld(World);
		Module.Unload();
		EXPECT_EQ(NumStartedBindings(), 0);
		EXPECT_EQ(NumEndBindings(), 0);
		EXPECT_EQ(NumTickers(), 0);
		EXPECT_FALSE(GetHostContent(Screen).IsValid());
		EXPECT_EQ(GetHost(Screen)->GetVisibility(), ESlateVisibility::Collapsed);

		StandIn::BroadcastPostPIEStarted(false);
		Advance(0.5);
		EXPECT_EQ(NumTickers(), 0);
		EXPECT_FALSE(GetHostContent(Screen).IsValid());
	}

	TEST_F(FModuleLifecycleTest, SecondSessionBehavesLikeTheFirst)
	{
		const StandIn::FUserWidgetInstance First = MakeScreen();
		StartAndAttach(First);
		ExpectRegularPolls(RecordPolls(First, 1.0), 1.0);
		EXPECT_TRUE(Session->End());
		EXPECT_EQ(NumTickers(), 0);
		EXPECT_EQ(NumPanels(), 0);

		World = Session->MakePlayWorld();
		const StandIn::FUserWidgetInstance Second = MakeScreen();
		StartAndAttach(Second);
		EXPECT_EQ(NumPanels(), 1);
		ExpectRegularPolls(RecordPolls(Second, 1.0), 1.0);
		StandIn::BroadcastEndPIE(false);
		EXPECT_EQ(NumTickers(), 0);
		EXPECT_EQ(GetHostContent(Second), SNullWidget::NullWidget);
	}

	TEST_F(FModuleLifecycleTest, SecondStartWithoutEndKeepsOneTicker)
	{
		const StandIn::FUserWidgetInstance Screen = MakeScreen();
		StartAndAttach(Screen);
		Session->Start();
		EXPECT_EQ(NumTickers(), 1);
		ExpectRegularPolls(RecordPolls(Screen, 1.0), 1.0);
		StandIn::BroadcastEndPIE(false);
		EXPECT_EQ(NumTickers(), 0);
		EXPECT_EQ(GetHostContent(Screen), SNullWidget::NullWidget);
	}
}
