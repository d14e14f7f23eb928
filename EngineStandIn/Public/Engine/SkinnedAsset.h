// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Engine/SkinnedAssetCommon.h"
#include "Engine/StreamableRenderAsset.h"

/** A mesh with a skin; its material slots are read through GetMaterials. */
UCLASS()
class ENGINE_API USkinnedAsset : public UStreamableRenderAsset
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(USkinnedAsset, UStreamableRenderAsset)

public:
	/** The material slots, in order. */
	virtual TArray<FSkeletalMaterial>& GetMaterials();
	virtual const TArray<FSkeletalMaterial>& GetMaterials() const;

private:
	TArray<FSkeletalMaterial> EmptyMaterials;
};
