// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

/**
 * A service of the editor that lives as long as the editor engine: one instance per subsystem class,
 * found with UEditorEngine::GetEditorSubsystem.
 */
UCLASS(Abstract)
class UNREALED_API UEditorSubsystem : public UObject
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UEditorSubsystem, UObject)
};
