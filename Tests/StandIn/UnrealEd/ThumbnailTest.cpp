// Copyright Tarnel Demo Editor contributors.
#include "AssetThumbnail.h"
#include "StandIn/Content.h"
#include "UObject/Object.h"
#include "StandIn/Editor.h"
#include "StandIn/Fixtures.h"
#include "Widgets/Text/STextBlock.h"

#include <gtest/gtest.h>

namespace
{
	// A full object path: the package path, a dot, then the object's name. The last part is the
	// AssetName that the tests expect.
	const TCHAR* const GlovesPath = TEXT("/Game/Demo/SK_Gloves.SK_Gloves");

	/** Thumbnails, their pools and widgets: live counts, settings, and the asset data they keep. */
	class FThumbnailTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			StandIn::Fixtures::ResetAll();
			// The counts are taken after the reset and subtracted later, so the tests see only
			// what they create, even if something else in the process still holds a thumbnail or a
			// pool.
			ThumbnailsBefore = StandIn::GetLiveThumbnailCount();
			PoolsBefore = StandIn::GetLiveThumbnailPoolCount();
			FString Error;
			// A fatal failure in SetUp makes the test framework skip the test body, so no test
			// runs without the asset.
			ASSERT_TRUE(StandIn::AddAsset(StandIn::Fixtures::Mesh(GlovesPath), Error)) << *Error;
		}

		void TearDown() override
		{
			StandIn::Fixtures::ResetAll();
		}

		int32 NewThumbnails() const
		{
			return StandIn::GetLiveThumbnailCount() - ThumbnailsBefore;
		}

		int32 NewPools() const
		{
			return StandIn::GetLiveThumbnailPoolCount() - PoolsBefore;
		}

		int32 ThumbnailsBefore = 0;
		int32 PoolsBefore = 0;
	};

	TEST_F(FThumbnailTest, LiveCountsFollowThumbnailsPoolsAndTheWidgetsHoldingThem)
	{
		UObject* Gloves = StandIn::LoadAsset(GlovesPath);
		ASSERT_NE(Gloves, nullptr);
		TSharedPtr<FAssetThumbnailPool> Pool = MakeShared<FAssetThumbnailPool>(32);
		EXPECT_EQ(NewPools(), 1);

		TSharedPtr<FAssetThumbnail> First = MakeShared<FAssetThumbnail>(Gloves, 128, 128, Pool);
		// A thumbnail can be built from asset data as well as from the object. The unequal sides,
		// 64 and 32, would show a swapped width and height.
		TSharedPtr<FAssetThumbnail> Second = MakeShared<FAssetThumbnail>(FAssetData(Gloves), 64, 32, Pool);
		EXPECT_EQ(NewThumbnails(), 2);
		EXPECT_EQ(Second->GetSize(), FIntPoint(64, 32));
		EXPECT_EQ(StandIn::FEditorAccess::GetThumbnailPool(*First), Pool);

		TSharedPtr<SWidget> Widget = First->MakeThumbnailWidget();
		// First gives up its reference, but the widget shares ownership, so the count stays at 2
		// until the widget goes as well.
		First.Reset();
		EXPECT_EQ(NewThumbnails(), 2) << "the widget holds its thumbnail";
		Widget.Reset();
		EXPECT_EQ(NewThumbnails(), 1);

		// Second still refers to the pool here. It does so weakly, so the pool dies with this last
		// owner and Second then reports null.
		Pool.Reset();
		EXPECT_EQ(NewPools(), 0) << "thumbnails do not keep their pool alive";
		EXPECT_EQ(StandIn::FEditorAccess::GetThumbnailPool(*Second), nullptr);
		Second.Reset();
		EXPECT_EQ(NewThumbnails(), 0);

		{
			// A thumbnail that no shared pointer owns still makes a widget, which then cannot hold it.
			FAssetThumbnail OnStack(Gloves, 16, 16, nullptr);
			EXPECT_EQ(NewThumbnails(), 1);
			// Declared after OnStack, so it is destroyed before it.
			const TSharedRef<SWidget> StackWidget = OnStack.MakeThumbnailWidget();
			EXPECT_EQ(StandIn::FEditorAccess::GetThumbnailWidgetThumbnail(*StackWidget), nullptr);
			// The configuration is present even though the thumbnail is null. This tells such a
			// widget apart from one that is no thumbnail widget, for which both lookups give null.
			EXPECT_NE(StandIn::FEditorAccess::GetThumbnailWidgetConfig(*StackWidget), nullptr);
		}
		EXPECT_EQ(NewThumbnails(), 0);
	}

	TEST_F(FThumbnailTest, PoolAndConfigKeepTheirSettingsReadable)
	{
		// Only the pool size is passed, so the other two values read back are the constructor's
		// defaults. The second pool passes all three and uses values that differ from those
		// defaults.
		const FAssetThumbnailPool Defaults(24);
		EXPECT_EQ(StandIn::FEditorAccess::GetNumInPool(Defaults), 24u);
		EXPECT_DOUBLE_EQ(StandIn::FEditorAccess::GetMaxFrameTimeAllowance(Defaults), 0.005);
		EXPECT_EQ(StandIn::FEditorAccess::GetMaxRealTimeThumbnailsPerFrame(Defaults), 3u);
		const FAssetThumbnailPool Given(32, 0.01, 5);
		EXPECT_EQ(StandIn::FEditorAccess::GetNumInPool(Given), 32u);
		EXPECT_DOUBLE_EQ(StandIn::FEditorAccess::GetMaxFrameTimeAllowance(Given), 0.01);
		EXPECT_EQ(StandIn::FEditorAccess::GetMaxRealTimeThumbnailsPerFrame(Given), 5u);

		const FAssetThumbnailConfig Default;
		EXPECT_FALSE(Default.bAllowFadeIn);
		EXPECT_FALSE(Default.bForceGenericThumbnail);
		EXPECT_TRUE(Default.bAllowHintText);
		EXPECT_TRUE(Default.bAllowRealTimeOnHovered);
		EXPECT_FALSE(Default.bAllowAssetSpecificThumbnailOverlay);
		EXPECT_EQ(Default.ThumbnailLabel, EThumbnailLabel::ClassName);
		EXPECT_TRUE(Default.ClassThumbnailBrushOverride.IsNone());
		EXPECT_EQ(Default.GenericThumbnailSize.Get(), 64);

		const TSharedRef<FAssetThumbnail> Thumbnail = MakeShared<FAssetThumbnail>(StandIn::LoadAsset(GlovesPath), 128, 128, nullptr);
		// Two settings are moved away from their defaults and the rest left alone. Reading back
		// bAllowHintText as true shows that the untouched ones arrive unchanged too.
		FAssetThumbnailConfig Config;
		Config.ThumbnailLabel = EThumbnailLabel::NoLabel;
		Config.bAllowRealTimeOnHovered = false;
		const TSharedRef<SWidget> Widget = Thumbnail->MakeThumbnailWidget(Config);
		EXPECT_EQ(Widget->GetType(), FName(TEXT("SAssetThumbnail")));
		const FAssetThumbnailConfig* ReadBack = StandIn::FEditorAccess::GetThumbnailWidgetConfig(*Widget);
		ASSERT_NE(ReadBack, nullptr);
		EXPECT_EQ(ReadBack->ThumbnailLabel, EThumbnailLabel::NoLabel);
		EXPECT_FALSE(ReadBack->bAllowRealTimeOnHovered);
		EXPECT_TRUE(ReadBack->bAllowHintText);
		EXPECT_EQ(StandIn::FEditorAccess::GetThumbnailWidgetThumbnail(*Widget), Thumbnail.ToSharedPtr());

		// The lookups take any widget, so a text block checks that they answer null for a foreign
		// type instead of misreading it.
		const TSharedRef<SWidget> Other = SNew(STextBlock);
		EXPECT_EQ(StandIn::FEditorAccess::GetThumbnailWidgetConfig(*Other), nullptr);
		EXPECT_EQ(StandIn::FEditorAccess::GetThumbnailWidgetThumbnail(*Other), nullptr);
	}

	TEST_F(FThumbnailTest, AssetDataOutlivesTheAssetAndLoadsItAgain)
	{
		const TSharedRef<FAssetThumbnail> Thumbnail = MakeShared<FAssetThumbnail>(StandIn::LoadAsset(GlovesPath), 128, 128, nullptr);
		const FAssetData& Data = Thumbnail->GetAssetData();
		EXPECT_EQ(Data.AssetName, FName(TEXT("SK_Gloves")));
		EXPECT_EQ(Data.GetObjectPathString(), FString(GlovesPath));

		FString Error;
		// Unloading removes the object from memory but leaves the asset in the content store, so
		// it can be loaded again. DeleteAsset further down removes it from the store as well.
		ASSERT_TRUE(StandIn::UnloadAsset(GlovesPath, Error)) << *Error;
		ASSERT_EQ(StandIn::FindAssetInMemory(GlovesPath), nullptr);
		// The fixture's own load at the top of the test was counted too. Clearing the counter
		// makes the 1 below belong to GetAsset alone.
		StandIn::ResetLoadCount();
		UObject* Reloaded = Thumbnail->GetAssetData().GetAsset();
		ASSERT_NE(Reloaded, nullptr) << "an unloaded asset loads again";
		EXPECT_EQ(Reloaded->GetPathName(), FString(GlovesPath));
		EXPECT_EQ(StandIn::GetLoadCount(), 1);

		ASSERT_TRUE(StandIn::DeleteAsset(GlovesPath, Error)) << *Error;
		EXPECT_EQ(Thumbnail->GetAssetData().GetAsset(), nullptr) << "a deleted asset is gone";
		// The name is stored in the asset data itself, so it can be read when the object can no
		// longer be found.
		EXPECT_EQ(Thumbnail->GetAssetData().AssetName, FName(TEXT("SK_Gloves")));

		// The cast selects the constructor that takes an object, since a thumbnail can also be
		// built from FAssetData. A null object gives invalid asset data.
		const FAssetThumbnail Empty(static_cast<UObject*>(nullptr), 128, 128, nullptr);
		EXPECT_FALSE(Empty.GetAssetData().IsValid());
		EXPECT_EQ(Empty.GetAssetData().GetAsset(), nullptr);
	}
}
