// Copyright Tarnel Demo Editor contributors.
#include "StandIn/Editor.h"

#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "Engine/World.h"
#include "SAssetThumbnail.h"
#include "StandIn/Objects.h"
#include "StandIn/UMG.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"
#include "UnrealEdRecords.h"

namespace StandIn::Private
{
	namespace
	{
		/** The editor engine made by the control API; GEditor points at it while the editor is on. */
		TWeakObjectPtr<UEditorEngine> GEditorEngine;
	}
}

namespace StandIn
{
	// Makes, switches and inspects the editor for code outside it. The engine is remembered in a
	// weak pointer of its own, apart from GEditor, so the editor can be turned off and on again
	// without losing the engine. Play worlds are made and destroyed here, play events are sent,
	// and the request log and thumbnail counters are read. Calling this function while an engine
	// exists returns that engine and leaves GEditor as it is, even when the editor is turned off.
	UEditorEngine* CreateEditorEngine()
	{
		if (UEditorEngine* Existing = Private::GEditorEngine.Get())
		{
			return Existing;
		}
		UEditorEngine* Engine = NewObject<UEditorEngine>(GetTransientPackage(), FName(TEXT("EditorEngine")));
		// Done before GEditor is set, so code that sees the engine there also finds its
		// subsystems.
		FEditorAccess::InitializeEditorSubsystems(*Engine);
		Private::GEditorEngine = Engine;
		GEditor = Engine;
		return Engine;
	}

	void DestroyEditorEngine()
	{
		DestroyObject(Private::GEditorEngine.Get());
		Private::GEditorEngine.Reset();
		GEditor = nullptr;
	}

	UEditorEngine* GetEditorEngine()
	{
		return Private::GEditorEngine.Get();
	}

	void SetEditorEnabled(bool bEnabled)
	{
		// Turning the editor on before an engine was made leaves GEditor null.
		GEditor = bEnabled ? Private::GEditorEngine.Get() : nullptr;
	}

	void SetPlayWorld(UWorld* World)
	{
		if (UEditorEngine* Engine = Private::GEditorEngine.Get())
		{
			Engine->PlayWorld = World;
		}
	}

	UWorld* CreatePlayWorld(FName Name)
	{
		return NewObject<UWorld>(GetTransientPackage(), Name);
	}

	void DestroyPlayWorld(UWorld* World)
	{
		if (World == nullptr)
		{
			return;
		}
		UEditorEngine* Engine = Private::GEditorEngine.Get();
		// Another world that is being played stays set; only a pointer to the world about to go is
		// cleared.
		if (Engine != nullptr && Engine->PlayWorld.Get() == World)
		{
			Engine->PlayWorld = nullptr;
		}
		// Must come before the world is destroyed, because its user widgets are found by following
		// their outers up to it.
		DestroyUserWidgetsInWorld(World);
		DestroyObject(World);
	}

	void BroadcastPostPIEStarted(bool bIsSimulating)
	{
		FEditorDelegates::PostPIEStarted.Broadcast(bIsSimulating);
	}

	void BroadcastEndPIE(bool bIsSimulating)
	{
		FEditorDelegates::EndPIE.Broadcast(bIsSimulating);
	}

	const TArray<FOpenEditorRequest>& GetOpenEditorRequests()
	{
		return Private::GetOpenEditorRequestLog();
	}

	void ClearOpenEditorRequests()
	{
		Private::GetOpenEditorRequestLog().Empty();
	}

	int32 GetLiveThumbnailCount()
	{
		return Private::GLiveThumbnails.load();
	}

	int32 GetLiveThumbnailPoolCount()
	{
		return Private::GLiveThumbnailPools.load();
	}

	void FEditorAccess::InitializeEditorSubsystems(UEditorEngine& Engine)
	{
		Engine.EditorSubsystems.Add(NewObject<UAssetEditorSubsystem>(&Engine, FName(TEXT("AssetEditorSubsystem"))));
	}

	uint32 FEditorAccess::GetNumInPool(const FAssetThumbnailPool& Pool)
	{
		return Pool.NumInPool;
	}

	double FEditorAccess::GetMaxFrameTimeAllowance(const FAssetThumbnailPool& Pool)
	{
		return Pool.MaxFrameTimeAllowance;
	}

	uint32 FEditorAccess::GetMaxRealTimeThumbnailsPerFrame(const FAssetThumbnailPool& Pool)
	{
		return Pool.MaxRealTimeThumbnailsPerFrame;
	}

	TSharedPtr<FAssetThumbnailPool> FEditorAccess::GetThumbnailPool(const FAssetThumbnail& Thumbnail)
	{
		// The thumbnail holds its pool weakly, so the result is null once the pool has gone.
		return Thumbnail.ThumbnailPool.Pin();
	}

	const FAssetThumbnailConfig* FEditorAccess::GetThumbnailWidgetConfig(const SWidget& Widget)
	{
		// The type name is compared first, as the static cast checks nothing itself; other widgets
		// give null. The pointer leads into the widget and must not be used after the widget has
		// gone.
		return Widget.GetType() == SAssetThumbnail::GetWidgetType() ? &static_cast<const SAssetThumbnail&>(Widget).GetConfig() : nullptr;
	}

	TSharedPtr<FAssetThumbnail> FEditorAccess::GetThumbnailWidgetThumbnail(const SWidget& Widget)
	{
		return Widget.GetType() == SAssetThumbnail::GetWidgetType() ? static_cast<const SAssetThumbnail&>(Widget).GetThumbnail() : nullptr;
	}
}
