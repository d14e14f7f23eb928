// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"

/** A material instance whose parameters are set in the editor. */
UCLASS()
class ENGINE_API UMaterialInstanceConstant : public UMaterialInstance
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UMaterialInstanceConstant, UMaterialInstance)
};
