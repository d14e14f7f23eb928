// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

/** Base of the assets the renderer streams (meshes, textures); nothing is rendered by the stand-in. */
UCLASS()
class ENGINE_API UStreamableRenderAsset : public UObject
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UStreamableRenderAsset, UObject)
};
