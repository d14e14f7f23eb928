// Copyright Tarnel Demo Editor contributors.
#include "Engine/SkeletalMesh.h"

#include "Materials/MaterialInterface.h"
#include "UObject/UObjectGlobals.h"

// Registers the skinned mesh classes and serves material slots. The base class answers with an
// empty list, while USkeletalMesh reports the materials in its own slots.
STANDIN_IMPLEMENT_CLASS(USkinnedAsset, Engine)
STANDIN_IMPLEMENT_CLASS(USkeletalMesh, Engine)

TArray<FSkeletalMaterial>& USkinnedAsset::GetMaterials()
{
	return EmptyMaterials;
}

const TArray<FSkeletalMaterial>& USkinnedAsset::GetMaterials() const
{
	return EmptyMaterials;
}

void USkeletalMesh::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	USkeletalMesh* This = static_cast<USkeletalMesh*>(InThis);
	// The references sit inside slot structs, so each is reported separately.
	for (FSkeletalMaterial& Slot : This->Materials)
	{
		Collector.AddReferencedObject(Slot.MaterialInterface, This);
	}
	Super::AddReferencedObjects(InThis, Collector);
}
