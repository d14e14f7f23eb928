// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"

/** A material that takes its graph from a parent and overrides parameters. */
UCLASS()
class ENGINE_API UMaterialInstance : public UMaterialInterface
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UMaterialInstance, UMaterialInterface)

public:
	/** The material or instance this one derives from; may be null. */
	UPROPERTY()
	TObjectPtr<UMaterialInterface> Parent;

	virtual UMaterial* GetMaterial() override;

	/** Reports the parent, which an instance holds hard. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};
