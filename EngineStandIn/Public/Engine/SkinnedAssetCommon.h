// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

class UMaterialInterface;

/** One material slot of a skinned mesh. */
struct FSkeletalMaterial
{
	FSkeletalMaterial() = default;

	FSkeletalMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None, FName InImportedMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface), MaterialSlotName(InMaterialSlotName), ImportedMaterialSlotName(InImportedMaterialSlotName)
	{
	}

	/** The material of the slot; may be null. */
	TObjectPtr<UMaterialInterface> MaterialInterface;

	FName MaterialSlotName;

	FName ImportedMaterialSlotName;

	bool operator==(const FSkeletalMaterial& Other) const
	{
		return MaterialInterface == Other.MaterialInterface && MaterialSlotName == Other.MaterialSlotName;
	}
};
