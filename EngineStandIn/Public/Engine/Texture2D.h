// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"

/** A two-dimensional texture asset. */
UCLASS()
class ENGINE_API UTexture2D : public UTexture
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UTexture2D, UTexture)
};
