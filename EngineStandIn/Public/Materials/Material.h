// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"

/** A material asset. */
UCLASS()
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UMaterial, UMaterialInterface)

public:
	virtual UMaterial* GetMaterial() override
	{
		return this;
	}
};
