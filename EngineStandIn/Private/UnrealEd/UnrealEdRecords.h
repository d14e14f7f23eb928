// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Editor.h"
#include <atomic>

/** What the editor stand-in records for its control API. */
namespace StandIn::Private
{
	/** Every call of OpenEditorForAsset since the last clear. */
	TArray<FOpenEditorRequest>& GetOpenEditorRequestLog();

	/** The numbers of live FAssetThumbnail and FAssetThumbnailPool objects. */
	extern std::atomic<int32> GLiveThumbnails;
	extern std::atomic<int32> GLiveThumbnailPools;
}
