// Copyright Tarnel Demo Editor contributors.
#include "Blueprint/UserWidget.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "Engine/World.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Fixtures.h"
#include "StandIn/Objects.h"
#include "StandIn/UMG.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "Widgets/SNullWidget.h"

#include <gtest/gtest.h>

namespace
{
	/** A level editor to pass as the host of world-centric editors. */
	class FTestToolkitHost : public IToolkitHost
	{
	public:
		virtual TSharedRef<SWidget> GetParentWidget() override
		{
			// A TSharedRef cannot be null, so a host without a window of its own hands out the
			// shared null widget instead of an empty pointer.
			return SNullWidget::NullWidget;
		}

		virtual void OnToolkitHostingStarted(const TSharedRef<IToolkit>& Toolkit) override
		{
		}

		virtual void OnToolkitHostingFinished(const TSharedRef<IToolkit>& Toolkit) override
		{
		}
	};

	/** The editor engine, its play world, its events and its asset-editor subsystem. */
	class FEditorTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The engine, its play world and the recorded requests are global state, so the reset
			// has to come before the new engine is made. In the other order it would destroy the
			// engine that the tests below use through GEditor.
			StandIn::Fixtures::ResetAll();
			StandIn::CreateEditorEngine();
		}

		void TearDown() override
		{
			StandIn::Fixtures::ResetAll();
		}

		/** An asset of the content store, loaded. */
		UObject* LoadMesh(const TCHAR* Path)
		{
			FString Error;
			// An ASSERT macro returns without a value and so cannot stand in a function that
			// returns a pointer. A failure here is only recorded and the load still runs, which is
			// why the caller checks the result for null.
			EXPECT_TRUE(StandIn::AddAsset(StandIn::Fixtures::Mesh(Path), Error)) << *Error;
			return StandIn::LoadAsset(Path);
		}
	};

	TEST_F(FEditorTest, OpenEditorForAssetRecordsEveryCallWithAllItsArguments)
	{
		ASSERT_NE(GEditor, nullptr);
		UAssetEditorSubsystem* AssetEditors = GEditor->GetEditorSubsystem<UAssetEditorSubsystem>();
		ASSERT_NE(AssetEditors, nullptr);
		UObject* Gloves = LoadMesh(TEXT("/Game/Demo/SK_Gloves.SK_Gloves"));
		ASSERT_NE(Gloves, nullptr);
		// This local is what keeps the host alive. The record is read through Pin() further down,
		// so the host has to live until the comparison loop is done.
		const TSharedPtr<IToolkitHost> LevelEditor = MakeShared<FTestToolkitHost>();

		// The short call leaves mode, host, progress flag and method to their defaults. The first
		// row of Expected spells them out: Standalone, no host, progress shown, Edit.
		EXPECT_TRUE(AssetEditors->OpenEditorForAsset(Gloves));
		EXPECT_TRUE(AssetEditors->OpenEditorForAsset(Gloves, EToolkitMode::WorldCentric, LevelEditor, false, EAssetTypeActivationOpenedMethod::View));
		EXPECT_TRUE(AssetEditors->OpenEditorForAsset(Gloves, EToolkitMode::Standalone, TSharedPtr<IToolkitHost>(), true, EAssetTypeActivationOpenedMethod::Edit));
		// The call returns false but is still recorded, which is why Expected has a fourth row
		// with bAsset false.
		EXPECT_FALSE(AssetEditors->OpenEditorForAsset(nullptr)) << "nothing to open";

		struct FExpected
		{
			// False stands for the call with a null asset, whose record has a null reference and
			// an empty name and path.
			bool bAsset;
			EToolkitMode::Type Mode;
			bool bHost;
			bool bProgress;
			EAssetTypeActivationOpenedMethod Method;
		};
		// One row for each call above, in call order. A call added, removed or moved needs the
		// same change here.
		const FExpected Expected[] = {
			{true, EToolkitMode::Standalone, false, true, EAssetTypeActivationOpenedMethod::Edit},
			{true, EToolkitMode::WorldCentric, true, false, EAssetTypeActivationOpenedMethod::View},
			{true, EToolkitMode::Standalone, false, true, EAssetTypeActivationOpenedMethod::Edit},
			{false, EToolkitMode::Standalone, false, true, EAssetTypeActivationOpenedMethod::Edit},
		};
		const TArray<StandIn::FOpenEditorRequest>& Requests = StandIn::GetOpenEditorRequests();
		// This must stop the test on a mismatch, because the loop runs to Requests.Num() and
		// indexes Expected with the same number. A fifth request would read past the end of the
		// array.
		ASSERT_EQ(Requests.Num(), static_cast<int32>(UE_ARRAY_COUNT(Expected)));
		for (int32 Index = 0; Index < Requests.Num(); ++Index)
		{
			SCOPED_TRACE(Index);
			const StandIn::FOpenEditorRequest& Request = Requests[Index];
			const FExpected& Want = Expected[Index];
			EXPECT_EQ(Request.Asset.Get(), Want.bAsset ? Gloves : nullptr);
			EXPECT_EQ(Request.AssetName, FString(Want.bAsset ? TEXT("SK_Gloves") : TEXT("")));
			EXPECT_EQ(Request.AssetPath, FString(Want.bAsset ? TEXT("/Game/Demo/SK_Gloves.SK_Gloves") : TEXT("")));
			EXPECT_EQ(Request.ToolkitMode, Want.Mode);
			EXPECT_EQ(Request.bHasToolkitHost, Want.bHost);
			EXPECT_EQ(Request.ToolkitHost.Pin().Get(), Want.bHost ? LevelEditor.Get() : nullptr);
			EXPECT_EQ(Request.bShowProgressWindow, Want.bProgress);
			EXPECT_EQ(Request.OpenedMethod, Want.Method);
		}

		// The record outlives the asset: its name and path stay, its reference goes null.
		FString Error;
		ASSERT_TRUE(StandIn::DeleteAsset(TEXT("/Game/Demo/SK_Gloves.SK_Gloves"), Error)) << *Error;
		EXPECT_EQ(Requests[0].Asset.Get(), nullptr);
		EXPECT_EQ(Requests[0].AssetName, FString(TEXT("SK_Gloves")));

		StandIn::ClearOpenEditorRequests();
		EXPECT_TRUE(StandIn::GetOpenEditorRequests().IsEmpty());
	}

	TEST_F(FEditorTest, EditorEngineCanBeSwitchedOffAndKeepsItsPlayWorld)
	{
		UEditorEngine* Engine = StandIn::GetEditorEngine();
		ASSERT_NE(Engine, nullptr);
		EXPECT_EQ(GEditor, Engine);
		// A second create call hands back the existing engine instead of replacing it, so pointers
		// taken earlier stay good.
		EXPECT_EQ(StandIn::CreateEditorEngine(), Engine) << "one editor engine at a time";
		// Asking for the base class finds the same object as asking for the derived one, so the
		// lookup accepts a subsystem whose class derives from the requested class.
		EXPECT_EQ(GEditor->GetEditorSubsystem<UEditorSubsystem>(), GEditor->GetEditorSubsystem<UAssetEditorSubsystem>());
		EXPECT_EQ(GEditor->GetEditorSubsystemBase(nullptr), nullptr);
		EXPECT_EQ(GEditor->PlayWorld, nullptr);

		// Making a world does not attach it to the editor; SetPlayWorld does that as a separate
		// step.
		UWorld* World = StandIn::CreatePlayWorld(FName(TEXT("PlayWorld")));
		StandIn::SetPlayWorld(World);
		EXPECT_EQ(GEditor->PlayWorld.Get(), World);

		// Switching off hides the engine by making GEditor null but does not destroy it. The same
		// pointer and its play world are back after switching on.
		StandIn::SetEditorEnabled(false);
		EXPECT_EQ(GEditor, nullptr);
		StandIn::SetEditorEnabled(true);
		ASSERT_EQ(GEditor, Engine) << "the same engine comes back";
		EXPECT_EQ(GEditor->PlayWorld.Get(), World);

		// Ending the world clears the play world and destroys the user widgets in it.
		StandIn::FUserWidgetDesc ScreenDesc;
		ScreenDesc.Class = UUserWidget::StaticClass();
		StandIn::FUserWidgetInstance Screen;
		FString Error;
		ASSERT_TRUE(StandIn::MakeUserWidget(World, ScreenDesc, Screen, Error)) << *Error;
		// World is a plain pointer and dangles once the world is destroyed, so the check
		// afterwards goes through a weak pointer taken beforehand.
		const TWeakObjectPtr<UWorld> WeakWorld = World;
		StandIn::DestroyPlayWorld(World);
		EXPECT_EQ(GEditor->PlayWorld, nullptr);
		EXPECT_FALSE(WeakWorld.IsValid());
		EXPECT_EQ(Screen.Get(), nullptr);
		EXPECT_FALSE(Screen.WidgetTree.IsValid());

		const TWeakObjectPtr<UAssetEditorSubsystem> Subsystem = GEditor->GetEditorSubsystem<UAssetEditorSubsystem>();
		StandIn::DestroyEditorEngine();
		EXPECT_EQ(GEditor, nullptr);
		EXPECT_EQ(StandIn::GetEditorEngine(), nullptr);
		EXPECT_FALSE(Subsystem.IsValid()) << "subsystems go with their engine";
		// Enabling brings back an existing engine but does not create one, so after
		// DestroyEditorEngine GEditor stays null.
		StandIn::SetEditorEnabled(true);
		EXPECT_EQ(GEditor, nullptr) << "no engine to switch on";
	}

	TEST_F(FEditorTest, PlaySessionEventsReachTheirSubscribersWithTheFlag)
	{
		TArray<FString> Log;
		// Both lambdas write to the local Log by reference. Their handles are kept so that they
		// can be removed before Log goes out of scope.
		const FDelegateHandle Started = FEditorDelegates::PostPIEStarted.AddLambda([&Log](const bool bIsSimulating)
			{
				Log.Add(bIsSimulating ? TEXT("start simulate") : TEXT("start play"));
			});
		const FDelegateHandle Ended = FEditorDelegates::EndPIE.AddLambda([&Log](const bool bIsSimulating)
			{
				Log.Add(bIsSimulating ? TEXT("end simulate") : TEXT("end play"));
			});
		EXPECT_TRUE(Started.IsValid());

		StandIn::BroadcastPostPIEStarted(false);
		StandIn::BroadcastEndPIE(false);
		StandIn::BroadcastPostPIEStarted(true);
		// Only the start subscriber leaves here. The next start broadcast therefore adds nothing,
		// while the end broadcast after it is still logged.
		FEditorDelegates::PostPIEStarted.Remove(Started);
		StandIn::BroadcastPostPIEStarted(false);
		StandIn::BroadcastEndPIE(true);
		FEditorDelegates::EndPIE.Remove(Ended);
		StandIn::BroadcastEndPIE(false);

		// Six broadcasts give four entries: the third start and the third end come after their
		// subscriber was removed.
		EXPECT_EQ(Log, TArray<FString>({TEXT("start play"), TEXT("end play"), TEXT("start simulate"), TEXT("end simulate")}));
	}
}
