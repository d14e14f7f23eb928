// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Engine/StreamableRenderAsset.h"

/** A static mesh asset. */
UCLASS()
class ENGINE_API UStaticMesh : public UStreamableRenderAsset
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UStaticMesh, UStreamableRenderAsset)
};
