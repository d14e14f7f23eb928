// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"

class UEditorEngine;

/** The editor engine; null while there is none. Include "Editor/EditorEngine.h" for its members. */
extern UNREALED_API UEditorEngine* GEditor;

/** Events of the editor. */
struct UNREALED_API FEditorDelegates
{
	/** A play-in-editor event; the argument is true for a simulation. */
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnPIEEvent, const bool);

	/** Broadcast once a play session has fully started. */
	static FOnPIEEvent PostPIEStarted;

	/** Broadcast when a play session ends. */
	static FOnPIEEvent EndPIE;
};
