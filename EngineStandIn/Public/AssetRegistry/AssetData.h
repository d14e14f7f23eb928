// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/TopLevelAssetPath.h"

class UClass;
class UObject;

/**
 * What the asset registry knows of an asset without loading it: its package, name and class.
 * GetAsset finds the asset in memory or loads it.
 */
struct COREUOBJECT_API FAssetData
{
public:
	/** "/Game/Demo/SK_Gloves". */
	FName PackageName;

	/** "/Game/Demo". */
	FName PackagePath;

	/** "SK_Gloves". */
	FName AssetName;

	/** The path of the asset's class, e.g. "/Script/Engine" and "SkeletalMesh". */
	FTopLevelAssetPath AssetClassPath;

	FAssetData() = default;

	/** The data of an object in memory; invalid data for null. */
	FAssetData(const UObject* InAsset, bool bAllowBlueprintClass = false);

	FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FTopLevelAssetPath InAssetClassPathName);

	/** Whether the data names an asset. */
	bool IsValid() const
	{
		return !PackageName.IsNone() && !AssetName.IsNone();
	}

	/** "/Game/Demo/SK_Gloves.SK_Gloves". */
	FString GetObjectPathString() const;

	FSoftObjectPath GetSoftObjectPath() const;

	FSoftObjectPath ToSoftObjectPath() const
	{
		return GetSoftObjectPath();
	}

	/** The class name and the object path. */
	FString GetFullName() const;

	/** The asset's class when it is in memory. */
	UClass* GetClass() const;

	/** The asset: found in memory or loaded from disk; null when it no longer exists. */
	UObject* GetAsset(const TSet<FName>& LoadTags = {}) const;

	bool operator==(const FAssetData& Other) const
	{
		return PackageName == Other.PackageName && AssetName == Other.AssetName;
	}

	bool operator!=(const FAssetData& Other) const
	{
		return !(*this == Other);
	}

	friend uint32 GetTypeHash(const FAssetData& AssetData)
	{
		return HashCombine(GetTypeHash(AssetData.PackageName), GetTypeHash(AssetData.AssetName));
	}
};
