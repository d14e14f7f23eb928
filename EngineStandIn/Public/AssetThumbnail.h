// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"
#include "Layout/Margin.h"
#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Misc/Attribute.h"
#include "Misc/Optional.h"

class SWidget;
class UObject;

namespace StandIn
{
	struct FEditorAccess;
}

/** What a thumbnail widget writes over its picture. */
namespace EThumbnailLabel
{
	enum Type
	{
		ClassName,
		AssetName,
		NoLabel,
	};
}

/** Where a thumbnail widget draws the strip in its asset type's colour. */
enum class EThumbnailColorStripOrientation : uint8
{
	HorizontalBottomEdge,
	VerticalRightEdge,
};

/** How a thumbnail widget looks and behaves. */
struct FAssetThumbnailConfig
{
	FAssetThumbnailConfig()
		// clang-format off
		: bAllowFadeIn(false)
		, bForceGenericThumbnail(false)
		, bAllowHintText(true)
		, bAllowRealTimeOnHovered(true)
		, bAllowAssetSpecificThumbnailOverlay(false)
		, ClassThumbnailBrushOverride(NAME_None)
		, ThumbnailLabel(EThumbnailLabel::ClassName)
		, HighlightedText(FText::GetEmpty())
		, HintColorAndOpacity(FLinearColor(0.0f, 0.0f, 0.0f, 0.0f))
		, GenericThumbnailSize(64)
		, ColorStripOrientation(EThumbnailColorStripOrientation::HorizontalBottomEdge)
	{
	}

	/** Whether the picture fades in once rendered. */
	bool bAllowFadeIn;
	// clang-format on
	/** Whether the class's generic picture is shown instead of the asset's own. */
	bool bForceGenericThumbnail;
	/** Whether a hint text is shown while the picture is not rendered yet. */
	bool bAllowHintText;
	/** Whether the picture is rendered live while the pointer is over it. */
	bool bAllowRealTimeOnHovered;
	/** Whether the asset's type may draw an overlay of its own. */
	bool bAllowAssetSpecificThumbnailOverlay;
	/** A brush to use as the class's generic picture; None for the class's own. */
	FName ClassThumbnailBrushOverride;
	/** What the label shows. */
	EThumbnailLabel::Type ThumbnailLabel;
	/** Text to highlight in the label. */
	TAttribute<FText> HighlightedText;
	/** The colour of the hint text. */
	TAttribute<FLinearColor> HintColorAndOpacity;
	/** A colour for the type strip in place of the asset type's own. */
	TOptional<FLinearColor> AssetTypeColorOverride;
	/** Room around the picture. */
	FMargin Padding;
	/** The size of the generic picture, in pixels. */
	TAttribute<int32> GenericThumbnailSize;
	/** Where the type strip is drawn. */
	EThumbnailColorStripOrientation ColorStripOrientation;
};

/**
 * Renders the pictures of the thumbnails that use it, a few per frame. The stand-in renders nothing;
 * it keeps its settings and counts its live instances (see StandIn/Editor.h).
 */
class UNREALED_API FAssetThumbnailPool : public TSharedFromThis<FAssetThumbnailPool>
{
public:
	/**
	 * @param InNumInPool the number of rendered pictures kept for reuse
	 * @param InMaxFrameTimeAllowance the rendering time allowed per frame, in seconds
	 * @param InMaxRealTimeThumbnailsPerFrame the number of real-time thumbnails rendered per frame
	 */
	FAssetThumbnailPool(uint32 InNumInPool, double InMaxFrameTimeAllowance = 0.005, uint32 InMaxRealTimeThumbnailsPerFrame = 3);
	~FAssetThumbnailPool();

	FAssetThumbnailPool(const FAssetThumbnailPool&) = delete;
	FAssetThumbnailPool& operator=(const FAssetThumbnailPool&) = delete;

private:
	friend struct StandIn::FEditorAccess;

	uint32 NumInPool;
	double MaxFrameTimeAllowance;
	uint32 MaxRealTimeThumbnailsPerFrame;
};

/**
 * The thumbnail of one asset at a size, drawn through a pool. It keeps the asset's data (name,
 * path, class) rather than the asset, so it outlives the asset being unloaded or deleted.
 */
class UNREALED_API FAssetThumbnail : public TSharedFromThis<FAssetThumbnail>
{
public:
	FAssetThumbnail(UObject* InAsset, uint32 InWidth, uint32 InHeight, const TSharedPtr<class FAssetThumbnailPool>& InThumbnailPool);
	FAssetThumbnail(const FAssetData& InAsset, uint32 InWidth, uint32 InHeight, const TSharedPtr<class FAssetThumbnailPool>& InThumbnailPool);
	~FAssetThumbnail();

	FAssetThumbnail(const FAssetThumbnail&) = delete;
	FAssetThumbnail& operator=(const FAssetThumbnail&) = delete;

	/** The width and height of the thumbnail, in pixels. */
	FIntPoint GetSize() const;

	/** The data of the asset shown. */
	const FAssetData& GetAssetData() const;

	/**
	 * Makes a widget that shows the thumbnail as InConfig says. The widget holds the thumbnail when
	 * the thumbnail is held by a shared pointer.
	 */
	TSharedRef<SWidget> MakeThumbnailWidget(const FAssetThumbnailConfig& InConfig = FAssetThumbnailConfig());

private:
	friend struct StandIn::FEditorAccess;

	FAssetData AssetData;
	uint32 Width;
	uint32 Height;
	TWeakPtr<FAssetThumbnailPool> ThumbnailPool;
};
