// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Engine/StreamableRenderAsset.h"

/** Base of the texture assets. */
UCLASS()
class ENGINE_API UTexture : public UStreamableRenderAsset
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UTexture, UStreamableRenderAsset)
};
