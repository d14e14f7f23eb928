// Copyright Tarnel Demo Editor contributors.
#include "Blueprint/UserWidget.h"
#include "Containers/Ticker.h"
#include "CoreGlobals.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "Engine/World.h"
#include "StandIn/Editor.h"
#include "StandIn/Fixtures.h"
#include "StandIn/Objects.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"
#include "StandIn/Ticker.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STableRow.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
	using namespace StandIn::Fixtures;

	/** What the editor showed at one play-session event. */
	struct FEventSeen
	{
		std::string Event;
		bool bIsSimulating = false;
		// Kept for comparison only. By the time the test looks at an end event the world has been
		// destroyed, so this pointer must not be dereferenced.
		UWorld* PlayWorld = nullptr;
		// INDEX_NONE outside a session and 0 while one plays, as the tests below expect.
		int32 PlayInEditorID = INDEX_NONE;
	};

	/** The scoped editor session and the reset of all stand-in state. */
	class FFixturesTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The reset also drops the bindings of both play-session delegates, so it has to run
			// before the recorders are added, or they would be lost.
			ResetAll();
			// The recorders capture this. They are unbound by the ResetAll in TearDown, while the
			// fixture object still exists.
			FEditorDelegates::PostPIEStarted.AddLambda([this](bool bIsSimulating)
				{
					Record("start", bIsSimulating);
				});
			FEditorDelegates::EndPIE.AddLambda([this](bool bIsSimulating)
				{
					Record("end", bIsSimulating);
				});
		}

		void TearDown() override
		{
			ResetAll();
		}

		void Record(const char* Event, bool bIsSimulating)
		{
			// The globals are read during the broadcast, so the entry shows what a subscriber
			// would find at that moment. GEditor may be null then, hence the test before the play
			// world is read.
			Seen.Add(FEventSeen{Event, bIsSimulating, GEditor != nullptr ? GEditor->PlayWorld.Get() : nullptr, GPlayInEditorID});
		}

		/** A screen in World, shown in the viewport. */
		static TWeakObjectPtr<UUserWidget> MakeScreen(UWorld* World)
		{
			StandIn::FUserWidgetDesc Desc;
			Desc.Class = UUserWidget::StaticClass();
			StandIn::FUserWidgetInstance Instance;
			FString Error;
			EXPECT_TRUE(StandIn::MakeUserWidget(World, Desc, Instance, Error)) << StandIn::ToUtf8(Error);
			EXPECT_TRUE(StandIn::AddToViewport(Instance.Get()));
			// The weak pointer lets the caller see the widget disappear with its world without
			// keeping it alive.
			return Instance.UserWidget;
		}

		TArray<FEventSeen> Seen;
	};

	TEST_F(FFixturesTest, SessionStartsAndEndsPlayAsTheEditorDoes)
	{
		FEditorSession Session;
		ASSERT_NE(GEditor, nullptr);
		// Asking for the world before Start lets a test put screens into it first. It belongs to
		// the session but is not yet the editor's play world.
		UWorld* World = Session.MakePlayWorld();
		ASSERT_NE(World, nullptr);
		EXPECT_EQ(Session.MakePlayWorld(), World) << "one play world until the session ends";
		EXPECT_EQ(GEditor->PlayWorld, nullptr) << "not the editor's before the start";
		const TWeakObjectPtr<UWorld> WeakWorld = World;
		const TWeakObjectPtr<UUserWidget> Screen = MakeScreen(World);

		// The first pass plays in the world made above. End leaves the session without a world, so
		// in the second pass Start has to make a new one.
		for (const bool bSimulating : {false, true})
		{
			SCOPED_TRACE(bSimulating ? "simulation" : "play");
			// Emptying the list in each pass keeps the start at index 0 and the end at index 1.
			Seen.Reset();
			Session.Start(bSimulating);
			EXPECT_TRUE(Session.IsPlaying());
			ASSERT_EQ(Seen.Num(), 1);
			EXPECT_EQ(Seen[0].Event, "start");
			EXPECT_EQ(Seen[0].bIsSimulating, bSimulating);
			EXPECT_EQ(Seen[0].PlayWorld, Session.GetPlayWorld()) << "the play world is the editor's when the start is announced";
			EXPECT_EQ(Seen[0].PlayInEditorID, 0);

			EXPECT_TRUE(Session.End());
			EXPECT_FALSE(Session.IsPlaying());
			ASSERT_EQ(Seen.Num(), 2);
			EXPECT_EQ(Seen[1].Event, "end");
			EXPECT_EQ(Seen[1].bIsSimulating, bSimulating) << "the end carries the start's flag";
			EXPECT_NE(Seen[1].PlayWorld, nullptr) << "the world is still there when the end is announced";
			EXPECT_EQ(Seen[1].PlayInEditorID, 0);

			EXPECT_EQ(GEditor->PlayWorld, nullptr);
			EXPECT_EQ(Session.GetPlayWorld(), nullptr);
			EXPECT_EQ(GPlayInEditorID, INDEX_NONE);
		}
		EXPECT_FALSE(WeakWorld.IsValid());
		EXPECT_FALSE(Screen.IsValid()) << "the screens go with their world";
		EXPECT_FALSE(Session.End()) << "no session to end";
		// The two entries are those of the simulation pass. The refused End announced nothing.
		EXPECT_EQ(Seen.Num(), 2);
	}

	TEST_F(FFixturesTest, SessionLeftPlayingIsEndedWithTheEditor)
	{
		// Declared outside the block so that they can be checked after the session's destructor
		// has run.
		TWeakObjectPtr<UWorld> World;
		TWeakObjectPtr<UAssetEditorSubsystem> AssetEditors;
		{
			FEditorSession Session;
			Session.Start();
			World = Session.GetPlayWorld();
			AssetEditors = GEditor->GetEditorSubsystem<UAssetEditorSubsystem>();
			ASSERT_TRUE(AssetEditors.IsValid());
		}
		// Nothing called End, so the second event comes from the destructor, which ends the play
		// session and then takes down the engine with its world and subsystems.
		ASSERT_EQ(Seen.Num(), 2);
		EXPECT_EQ(Seen[1].Event, "end");
		EXPECT_FALSE(World.IsValid());
		EXPECT_FALSE(AssetEditors.IsValid());
		EXPECT_EQ(GEditor, nullptr);
		EXPECT_EQ(GPlayInEditorID, INDEX_NONE);

		// A world made for a session that never started goes too.
		{
			// The previous session took the engine with it; a new session brings up its own, so
			// sessions can follow one another in a test.
			FEditorSession Session;
			World = Session.MakePlayWorld();
		}
		EXPECT_FALSE(World.IsValid());
		EXPECT_EQ(Seen.Num(), 2) << "no end without a start";
	}

	TEST_F(FFixturesTest, ResetAllLeavesNothingOfTheLastTest)
	{
		// Leave something in every part of the stand-in, as a test that stops half-way would.
		FEditorSession* Leaked = new FEditorSession();
		// The session stays allocated across the reset and is deleted on the last line, so its
		// destructor runs when the engine and world it started with no longer exist.
		Leaked->Start();
		FString Error;
		// The class has to be defined before the object below can be made from it. The first list
		// is empty because the class needs no struct types.
		ASSERT_TRUE(StandIn::DefineTypes({}, {Type(TEXT("BP_Left_C"), FString(), {Property(TEXT("Label"), StandIn::EPropertyKind::String)})}, Error)) << StandIn::ToUtf8(Error);
		ASSERT_TRUE(StandIn::AddAsset(Mesh(AssetPath(TEXT("/Game/Left"), TEXT("SK_Left"))), Error)) << StandIn::ToUtf8(Error);
		// From here on Mesh is the loaded object and hides the fixture function of the same name,
		// which the line above still calls.
		UObject* Mesh = StandIn::LoadAsset(AssetPath(TEXT("/Game/Left"), TEXT("SK_Left")));
		ASSERT_NE(StandIn::MakeObject(TEXT("left"), StandIn::FindClass(TEXT("BP_Left_C")), Error), nullptr) << StandIn::ToUtf8(Error);
		GEditor->GetEditorSubsystem<UAssetEditorSubsystem>()->OpenEditorForAsset(Mesh);
		// Returning true keeps a ticker registered, so it would still be there after the reset
		// unless the reset removes it.
		FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda([](float)
			{
				return true;
			}));
		FString Long;
		// NAME_SIZE counts the terminator, so the longest name that fits has NAME_SIZE - 1
		// characters. This string is one character over.
		for (int32 Index = 0; Index < NAME_SIZE; ++Index)
		{
			Long.AppendChar(TEXT('x'));
		}
		const FName Overlong(*Long);

		// A view waiting for a frame, whose item array is gone by the time of the reset.
		int32 RowsMade = 0;
		TSharedPtr<SListView<TSharedPtr<int32>>> View;
		{
			// The view is given a pointer to this array, and the array ends with the block while
			// the refresh is still pending. A frame that served the request after that would read
			// a destroyed array.
			TArray<TSharedPtr<int32>> Items = {MakeShared<int32>(1)};
			// clang-format off
			View = SNew(SListView<TSharedPtr<int32>>)
				.ListItemsSource(&Items)
				.OnGenerateRow_Lambda([&RowsMade](TSharedPtr<int32> Item, const TSharedRef<STableViewBase>& Owner)
				{
					++RowsMade;
					return SNew(STableRow<TSharedPtr<int32>>, Owner);
				});
			// clang-format on
			View->RequestListRefresh();
		}
		// Both counters must be above zero here, or the zeros expected after the reset would prove
		// nothing.
		EXPECT_GT(StandIn::GetLoadCount(), 0);
		EXPECT_GT(StandIn::GetOverlongNameCount(), 0);

		ResetAll();
		EXPECT_EQ(GEditor, nullptr);
		EXPECT_EQ(StandIn::GetEditorEngine(), nullptr);
		EXPECT_EQ(GPlayInEditorID, INDEX_NONE);
		EXPECT_EQ(StandIn::FTickerAccess::NumTickers(FTSTicker::GetCoreTicker()), 0);
		EXPECT_EQ(FEditorDelegates::PostPIEStarted.StandInNumBindings(), 0);
		EXPECT_EQ(FEditorDelegates::EndPIE.StandInNumBindings(), 0);
		EXPECT_TRUE(StandIn::GetOpenEditorRequests().IsEmpty());
		EXPECT_EQ(StandIn::GetLoadCount(), 0);
		EXPECT_EQ(StandIn::GetOverlongNameCount(), 0);
		EXPECT_FALSE(StandIn::IsAssetOnDisk(AssetPath(TEXT("/Game/Left"), TEXT("SK_Left"))));
		EXPECT_EQ(StandIn::FindObjectById(TEXT("left")), nullptr);
		EXPECT_EQ(StandIn::FindClass(TEXT("BP_Left_C")), nullptr);
		EXPECT_TRUE(StandIn::GetLiveObjects(UWorld::StaticClass()).IsEmpty());
		// Had the view stayed in the queue, this frame would have tried to make its row from the
		// destroyed array.
		StandIn::RunSlateFrame();
		EXPECT_EQ(RowsMade, 0) << "a view waiting for a frame is forgotten, not run";

		// A view forgotten by the reset makes rows again when asked.
		TArray<TSharedPtr<int32>> Items = {MakeShared<int32>(2)};
		// The old source pointer is stale, so the new array has to be set before a refresh is
		// asked for. Its single item accounts for the one row counted below.
		View->SetItemsSource(&Items);
		View->RequestListRefresh();
		StandIn::RunSlateFrame();
		EXPECT_EQ(RowsMade, 1);

		// The leaked session's engine and world are gone; it must not reach them.
		delete Leaked;
	}
}
