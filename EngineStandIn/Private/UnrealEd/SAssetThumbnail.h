// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "AssetThumbnail.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

/**
 * The widget FAssetThumbnail::MakeThumbnailWidget makes: it shows one thumbnail as its config says.
 * The stand-in draws nothing; it keeps the thumbnail, the asset's data and the config for read-back.
 */
class SAssetThumbnail : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SAssetThumbnail)
		{
		}
	SLATE_END_ARGS()

	/**
	 * @param InThumbnail the thumbnail shown, held for as long as the widget lives; may be null
	 * @param InAssetData the data of the asset shown
	 * @param InConfig how the thumbnail is shown
	 */
	void Construct(const FArguments& InArgs, const TSharedPtr<FAssetThumbnail>& InThumbnail, const FAssetData& InAssetData, const FAssetThumbnailConfig& InConfig);

	/** The type every instance records: what SNew was given. */
	static FName GetWidgetType();

	/** The config the widget was made with. */
	const FAssetThumbnailConfig& GetConfig() const
	{
		return Config;
	}

	/** The thumbnail shown; null when it was not owned by a shared pointer. */
	const TSharedPtr<FAssetThumbnail>& GetThumbnail() const
	{
		return Thumbnail;
	}

	/** The data of the asset shown. */
	const FAssetData& GetAssetData() const
	{
		return AssetData;
	}

private:
	TSharedPtr<FAssetThumbnail> Thumbnail;
	FAssetData AssetData;
	FAssetThumbnailConfig Config;
};
