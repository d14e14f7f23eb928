// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "AssetThumbnail.h"
#include "Containers/Ticker.h"
#include "Modules/ModuleInterface.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/Views/STileView.h"

class ITableRow;
class STableViewBase;
class STextBlock;
class UListView;
class UNativeWidgetHost;
class UObject;
class USkeletalMesh;
class UStruct;
class UUserWidget;

/** One tile of the inspector: the thumbnail of the asset it stands for. */
using FAssetTile = TSharedPtr<FAssetThumbnail>;

/**
 * The asset inspector: a panel on the demo's catalogue screen that shows, as thumbnail tiles, the
 * content assets behind the demo's selected catalogue entry, and opens an asset on double-click.
 */
class SDemoAssetInspector final : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SDemoAssetInspector)
		{
		}
	SLATE_END_ARGS()

	/** Builds the panel for the demo's catalogue screen, which it reads from but never keeps alive. */
	void Construct(const FArguments& InArgs, UUserWidget* InDemoWidget);

	/**
	 * Brings the panel in step with the demo: mirrors the demo's hidden-bracelets badge and, when the
	 * inspected slot, option or character changed since the last rebuild, rebuilds the tiles.
	 * @param SelectedObject the first selected catalogue entry, or null
	 */
	void RefreshFromSelection(UObject* SelectedObject);

	/** Makes the row widget that shows one tile. */
	TSharedRef<ITableRow> OnGenerateAssetTile(FAssetTile Item, const TSharedRef<STableViewBase>& OwnerTable);

	/** Opens the tile's asset in a standalone asset editor. */
	void OnAssetTileDoubleClicked(FAssetTile Item);

private:
	/** The demo's catalogue screen. */
	TWeakObjectPtr<UUserWidget> DemoWidget;

	/** Slot, option and character of the last rebuild of the tiles. */
	FString CachedSlot;
	FString CachedOption;
	FString CachedCharacter;

	/** Renders the thumbnails of all tiles. */
	TSharedPtr<FAssetThumbnailPool> ThumbnailPool;

	/** The tile view's item source, in display order; never holds a null tile. */
	TArray<FAssetTile> Tiles;

	TSharedPtr<STextBlock> UnavailableText;
	TSharedPtr<STextBlock> BraceletWarningText;
	TSharedPtr<STextBlock> ControlsText;
	TSharedPtr<STileView<FAssetTile>> TileView;
};

/**
 * The editor module. It watches play sessions and, while one runs (not a simulation), ticks every
 * 0.2 seconds: it attaches the inspector to the demo's catalogue screen when it appears and keeps the
 * inspector in step with the screen's catalogue selection.
 */
class FTarnelDemoEditorModule final : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	/** Start of a play session: registers the ticker, unless the session is a simulation. */
	void OnPostPIEStarted(bool bIsSimulating);

	/** End of a play session: removes the ticker and detaches the inspector. */
	void OnEndPIE(bool bIsSimulating);

	/** The ticker's call: attaches the inspector, or polls the selection while attached. Always true. */
	bool TickInspector(float DeltaTime);

	/** Takes the inspector off the catalogue screen and gives the host its placeholder look back. */
	void DetachInspector();

private:
	/** Hands the catalogue list's first selected entry, or null, to the inspector. */
	void PollSelection();

	FDelegateHandle PostPIEStartedHandle;
	FDelegateHandle EndPIEHandle;
	FTSTicker::FDelegateHandle TickerHandle;
	TWeakObjectPtr<UListView> CatalogListView;
	TWeakObjectPtr<UNativeWidgetHost> InspectorHost;
	TSharedPtr<SDemoAssetInspector> Inspector;
};

/** Reads the demo's Blueprint-defined state through reflection, by name, and works out its assets. */
namespace TarnelDemo
{
	/** The object held at element 0 by the object-typed property of that name, or null. */
	UObject* GetObjectPropertyByName(UObject* Object, FName PropertyName);

	/** The text of the string property of that name, else of the name property of that name, else empty. */
	FString GetStringPropertyByName(UObject* Object, FName PropertyName);

	/**
	 * The value of the boolean property of that name; when there is none, the value of the boolean
	 * property named FallbackPropertyName (unless None); false when neither exists.
	 */
	bool GetBoolPropertyByName(UObject* Object, FName PropertyName, FName FallbackPropertyName);

	/**
	 * Appends every skeletal mesh held in a structure value, depth first and in property order, each
	 * mesh once. When OnlyPropertyName is not None, only the outermost property whose authored name
	 * equals it is looked at. Soft mesh references that are not loaded are loaded.
	 */
	void GatherSkeletalMeshes(const UStruct* Struct, const void* StructData, TArray<USkeletalMesh*>& OutMeshes, FName OnlyPropertyName);

	/** The name of the character the demo shows, or empty text. */
	FString GetCurrentCharacterName(UObject* DemoWidget);

	/** The current character's demo shirt and the shirt material of the variant named by Option. */
	TArray<UObject*> CollectShirtVariantAssets(UObject* DemoWidget, const FString& Option);

	/** The meshes of a catalogue entry on the current character, followed by their materials. */
	TArray<UObject*> CollectEquipmentAssets(UObject* DemoWidget, const FString& Slot, const FString& Option);
}
