// Copyright Tarnel Demo Editor contributors.
#include "Editor.h"

#include "Editor/EditorEngine.h"
#include "EditorSubsystem.h"
#include "StandIn/Objects.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "UnrealEdRecords.h"

// Holds the editor's global state: the engine pointer, the play events and a log of requests to
// open an asset. The engine finds its subsystems by class and destroys them along with itself.
// Opening an asset shows no editor; the call is logged with its arguments.
UEditorEngine* GEditor = nullptr;

FEditorDelegates::FOnPIEEvent FEditorDelegates::PostPIEStarted;
FEditorDelegates::FOnPIEEvent FEditorDelegates::EndPIE;

STANDIN_IMPLEMENT_CLASS(UEditorEngine, UnrealEd)
STANDIN_IMPLEMENT_CLASS_FLAGS(UEditorSubsystem, UnrealEd, CLASS_Abstract)
STANDIN_IMPLEMENT_CLASS(UAssetEditorSubsystem, UnrealEd)

namespace StandIn::Private
{
	TArray<FOpenEditorRequest>& GetOpenEditorRequestLog()
	{
		// A local static is made on first use, so the log is ready no matter which file asks for
		// it first.
		static TArray<FOpenEditorRequest> Requests;
		return Requests;
	}
}

UEditorSubsystem* UEditorEngine::GetEditorSubsystemBase(TSubclassOf<UEditorSubsystem> SubsystemClass) const
{
	const UClass* Class = SubsystemClass.Get();
	if (Class == nullptr)
	{
		return nullptr;
	}
	for (const TObjectPtr<UEditorSubsystem>& Subsystem : EditorSubsystems)
	{
		// A subsystem of a derived class matches too, and the first match in the order of adding
		// wins.
		if (IsValid(Subsystem.Get()) && Subsystem->IsA(Class))
		{
			return Subsystem.Get();
		}
	}
	return nullptr;
}

void UEditorEngine::BeginDestroy()
{
	if (GEditor == this)
	{
		GEditor = nullptr;
	}
	PlayWorld = nullptr;
	// The list is moved out first, so the loop does not walk a member that could change while
	// subsystems are being destroyed.
	const TArray<TObjectPtr<UEditorSubsystem>> Subsystems = MoveTemp(EditorSubsystems);
	EditorSubsystems.Empty();
	for (const TObjectPtr<UEditorSubsystem>& Subsystem : Subsystems)
	{
		StandIn::DestroyObject(Subsystem.Get());
	}
	Super::BeginDestroy();
}

bool UAssetEditorSubsystem::OpenEditorForAsset(UObject* Asset, const EToolkitMode::Type ToolkitMode,
	TSharedPtr<IToolkitHost> OpenedFromLevelEditor, const bool bShowProgressWindow,
	const EAssetTypeActivationOpenedMethod OpenedMethod)
{
	const bool bHasAsset = IsValid(Asset);
	StandIn::FOpenEditorRequest Request;
	// A request without a valid asset is logged as well, with null and empty strings. Name and
	// path are kept as text, so they can be read after the asset has gone.
	Request.Asset = bHasAsset ? Asset : nullptr;
	Request.AssetName = bHasAsset ? Asset->GetName() : FString();
	Request.AssetPath = bHasAsset ? Asset->GetPathName() : FString();
	Request.ToolkitMode = ToolkitMode;
	Request.bHasToolkitHost = OpenedFromLevelEditor.IsValid();
	Request.ToolkitHost = OpenedFromLevelEditor;
	Request.bShowProgressWindow = bShowProgressWindow;
	Request.OpenedMethod = OpenedMethod;
	StandIn::Private::GetOpenEditorRequestLog().Add(Request);
	return bHasAsset;
}
