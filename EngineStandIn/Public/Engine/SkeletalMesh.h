// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Engine/SkinnedAsset.h"
#include "Engine/SkinnedAssetCommon.h"

/** A skeletal mesh asset: for the stand-in, its material slots. */
UCLASS()
class ENGINE_API USkeletalMesh : public USkinnedAsset
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(USkeletalMesh, USkinnedAsset)

public:
	virtual TArray<FSkeletalMaterial>& GetMaterials() override
	{
		return Materials;
	}

	virtual const TArray<FSkeletalMaterial>& GetMaterials() const override
	{
		return Materials;
	}

	void SetMaterials(const TArray<FSkeletalMaterial>& InMaterials)
	{
		Materials = InMaterials;
	}

	/** Reports the materials of the slots, which the mesh holds hard. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	TArray<FSkeletalMaterial> Materials;
};
