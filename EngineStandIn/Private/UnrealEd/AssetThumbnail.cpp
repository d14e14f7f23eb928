// Copyright Tarnel Demo Editor contributors.
#include "AssetThumbnail.h"

#include "SAssetThumbnail.h"
#include "UnrealEdRecords.h"

namespace StandIn::Private
{
	// Records what thumbnails and pools were asked for and counts how many of each are alive.
	// Constructors raise an atomic counter and destructors lower it, and the editor control
	// functions read the totals. A thumbnail widget keeps the thumbnail, asset data and config it
	// was made with.
	std::atomic<int32> GLiveThumbnails{0};
	std::atomic<int32> GLiveThumbnailPools{0};
}

FAssetThumbnailPool::FAssetThumbnailPool(uint32 InNumInPool, double InMaxFrameTimeAllowance, uint32 InMaxRealTimeThumbnailsPerFrame)
	: NumInPool(InNumInPool), MaxFrameTimeAllowance(InMaxFrameTimeAllowance), MaxRealTimeThumbnailsPerFrame(InMaxRealTimeThumbnailsPerFrame)
{
	++StandIn::Private::GLiveThumbnailPools;
}

FAssetThumbnailPool::~FAssetThumbnailPool()
{
	--StandIn::Private::GLiveThumbnailPools;
}

FAssetThumbnail::FAssetThumbnail(UObject* InAsset, uint32 InWidth, uint32 InHeight, const TSharedPtr<FAssetThumbnailPool>& InThumbnailPool)
	: AssetData(InAsset), Width(InWidth), Height(InHeight), ThumbnailPool(InThumbnailPool)
{
	++StandIn::Private::GLiveThumbnails;
}

FAssetThumbnail::FAssetThumbnail(const FAssetData& InAsset, uint32 InWidth, uint32 InHeight, const TSharedPtr<FAssetThumbnailPool>& InThumbnailPool)
	: AssetData(InAsset), Width(InWidth), Height(InHeight), ThumbnailPool(InThumbnailPool)
{
	// Both constructors have to count, since they share one destructor; leaving one out would
	// drive the total below zero.
	++StandIn::Private::GLiveThumbnails;
}

FAssetThumbnail::~FAssetThumbnail()
{
	--StandIn::Private::GLiveThumbnails;
}

FIntPoint FAssetThumbnail::GetSize() const
{
	return FIntPoint(static_cast<int32>(Width), static_cast<int32>(Height));
}

const FAssetData& FAssetThumbnail::GetAssetData() const
{
	return AssetData;
}

TSharedRef<SWidget> FAssetThumbnail::MakeThumbnailWidget(const FAssetThumbnailConfig& InConfig)
{
	// Only a thumbnail owned by a shared pointer can be shared with its widget.
	TSharedPtr<FAssetThumbnail> Self;
	// AsShared needs an owning shared pointer. Without one Self stays null, and the widget still
	// gets the asset data and the config.
	if (DoesSharedInstanceExist())
	{
		Self = AsShared();
	}
	return SNew(SAssetThumbnail, Self, AssetData, InConfig);
}

void SAssetThumbnail::Construct(const FArguments& InArgs, const TSharedPtr<FAssetThumbnail>& InThumbnail, const FAssetData& InAssetData, const FAssetThumbnailConfig& InConfig)
{
	Thumbnail = InThumbnail;
	AssetData = InAssetData;
	Config = InConfig;
}

FName SAssetThumbnail::GetWidgetType()
{
	// FEditorAccess compares this name before it casts a widget to SAssetThumbnail, so no other
	// widget class may use it.
	static const FName Type(TEXT("SAssetThumbnail"));
	return Type;
}
