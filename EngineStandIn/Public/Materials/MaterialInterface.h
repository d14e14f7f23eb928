// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

class UMaterial;

/** Base of materials and material instances. */
UCLASS()
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UMaterialInterface, UObject)

public:
	/** The material at the root of this one's parent chain, or null. */
	virtual UMaterial* GetMaterial();
};
