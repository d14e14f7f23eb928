// Copyright Tarnel Demo Editor contributors.
#include "Materials/Material.h"
#include "Materials/MaterialInstance.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInterface.h"
#include "Templates/Casts.h"
#include "UObject/UObjectGlobals.h"

// Registers the material classes and resolves an instance to the material at the root of its
// parent chain. The chain is kept alive by each instance reporting its parent to the collector.
STANDIN_IMPLEMENT_CLASS(UMaterialInterface, Engine)
STANDIN_IMPLEMENT_CLASS(UMaterial, Engine)
STANDIN_IMPLEMENT_CLASS(UMaterialInstance, Engine)
STANDIN_IMPLEMENT_CLASS(UMaterialInstanceConstant, Engine)

UMaterial* UMaterialInterface::GetMaterial()
{
	return nullptr;
}

UMaterial* UMaterialInstance::GetMaterial()
{
	// A parent chain that loops back has no root material.
	UMaterialInterface* Current = Parent;
	// At most 64 parents are examined, so A whose parent is B whose parent is A ends with null
	// instead of looping forever.
	for (int32 Depth = 0; Current != nullptr && Depth < 64; ++Depth)
	{
		UMaterialInstance* Instance = Cast<UMaterialInstance>(Current);
		if (Instance == nullptr)
		{
			// The first parent that is not an instance gives the answer through its own override.
			return Current->GetMaterial();
		}
		Current = Instance->Parent;
	}
	return nullptr;
}

void UMaterialInstance::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UMaterialInstance* This = static_cast<UMaterialInstance*>(InThis);
	Collector.AddReferencedObject(This->Parent, This);
	Super::AddReferencedObjects(InThis, Collector);
}
