// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "AssetThumbnail.h"
#include "AssetTypeActivationOpenedMethod.h"
#include "Toolkits/IToolkit.h"
#include "Toolkits/IToolkitHost.h"
#include "UObject/WeakObjectPtrTemplates.h"

class SWidget;
class UAssetEditorSubsystem;
class UEditorEngine;
class UWorld;

/**
 * The stand-in's control of the editor: the editor engine and its play world, the play-session
 * events, the asset-editor requests and the live thumbnails.
 */
namespace StandIn
{
	/** Makes the editor engine with its subsystems and sets GEditor to it; the one there is, if any. */
	UNREALED_API UEditorEngine* CreateEditorEngine();

	/** Destroys the editor engine and its subsystems; GEditor becomes null. */
	UNREALED_API void DestroyEditorEngine();

	/** The editor engine made by CreateEditorEngine, whether or not GEditor points at it now. */
	UNREALED_API UEditorEngine* GetEditorEngine();

	/** Sets GEditor to the editor engine (true) or to null (false), without destroying anything. */
	UNREALED_API void SetEditorEnabled(bool bEnabled);

	/** Makes a world for a play session, in the transient package; a unique name when None. */
	UNREALED_API UWorld* CreatePlayWorld(FName Name = NAME_None);

	/**
	 * Sets the editor engine's play world; null clears it. Nothing without an editor engine. Clear it
	 * (or use DestroyPlayWorld) before the world is destroyed: the engine holds it as a plain pointer.
	 */
	UNREALED_API void SetPlayWorld(UWorld* World);

	/**
	 * Ends a world: it stops being the play world, every user widget in it is destroyed with its tree
	 * (see StandIn::DestroyUserWidgetsInWorld) and then the world itself.
	 */
	UNREALED_API void DestroyPlayWorld(UWorld* World);

	/** Broadcasts FEditorDelegates::PostPIEStarted with the flag. */
	UNREALED_API void BroadcastPostPIEStarted(bool bIsSimulating);

	/** Broadcasts FEditorDelegates::EndPIE with the flag. */
	UNREALED_API void BroadcastEndPIE(bool bIsSimulating);

	/** One call of UAssetEditorSubsystem::OpenEditorForAsset, with all its arguments. */
	struct FOpenEditorRequest
	{
		/** The asset, while it lives. */
		TWeakObjectPtr<UObject> Asset;
		/** The asset's name and path at the time of the call; empty for a null asset. */
		FString AssetName;
		FString AssetPath;
		EToolkitMode::Type ToolkitMode = EToolkitMode::Standalone;
		/** Whether a level editor was passed as the host, and that host while it lives. */
		bool bHasToolkitHost = false;
		TWeakPtr<IToolkitHost> ToolkitHost;
		bool bShowProgressWindow = true;
		EAssetTypeActivationOpenedMethod OpenedMethod = EAssetTypeActivationOpenedMethod::Edit;
	};

	/** Every call of OpenEditorForAsset since the last clear, in order. */
	UNREALED_API const TArray<FOpenEditorRequest>& GetOpenEditorRequests();

	/** Forgets the recorded requests. */
	UNREALED_API void ClearOpenEditorRequests();

	/** The number of FAssetThumbnail objects alive. */
	UNREALED_API int32 GetLiveThumbnailCount();

	/** The number of FAssetThumbnailPool objects alive. */
	UNREALED_API int32 GetLiveThumbnailPoolCount();

	/** Read-back of thumbnails, pools and thumbnail widgets. */
	struct UNREALED_API FEditorAccess
	{
		static uint32 GetNumInPool(const FAssetThumbnailPool& Pool);
		static double GetMaxFrameTimeAllowance(const FAssetThumbnailPool& Pool);
		static uint32 GetMaxRealTimeThumbnailsPerFrame(const FAssetThumbnailPool& Pool);

		/** The pool the thumbnail draws through, while it lives. */
		static TSharedPtr<FAssetThumbnailPool> GetThumbnailPool(const FAssetThumbnail& Thumbnail);

		/** The config a widget made by FAssetThumbnail::MakeThumbnailWidget was made with; null for other widgets. */
		static const FAssetThumbnailConfig* GetThumbnailWidgetConfig(const SWidget& Widget);

		/** The thumbnail a widget made by MakeThumbnailWidget shows; null for other widgets. */
		static TSharedPtr<FAssetThumbnail> GetThumbnailWidgetThumbnail(const SWidget& Widget);

		/** Makes the editor subsystems of a new editor engine. */
		static void InitializeEditorSubsystems(UEditorEngine& Engine);
	};
}
