// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "AssetTypeActivationOpenedMethod.h"
#include "EditorSubsystem.h"
#include "Toolkits/IToolkit.h"
#include "Toolkits/IToolkitHost.h"

/**
 * Opens assets in their asset editors. The stand-in opens no window: it records every request with
 * all its arguments (see StandIn/Editor.h).
 */
UCLASS()
class UNREALED_API UAssetEditorSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UAssetEditorSubsystem, UEditorSubsystem)

public:
	/**
	 * Opens Asset in its asset editor: standalone, or world-centric inside the level editor that
	 * OpenedFromLevelEditor names, with or without a progress window, to edit or to view it.
	 * @return whether an editor was opened; false for a null asset
	 */
	bool OpenEditorForAsset(UObject* Asset, const EToolkitMode::Type ToolkitMode = EToolkitMode::Standalone,
		TSharedPtr<IToolkitHost> OpenedFromLevelEditor = TSharedPtr<IToolkitHost>(), const bool bShowProgressWindow = true,
		const EAssetTypeActivationOpenedMethod OpenedMethod = EAssetTypeActivationOpenedMethod::Edit);
};
