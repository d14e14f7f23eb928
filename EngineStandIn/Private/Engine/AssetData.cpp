// Copyright Tarnel Demo Editor contributors.
#include "AssetRegistry/AssetData.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

// Describes an asset by package, folder, name and class, taken from a live object or given
// directly. The object path built from package and asset name is the key that GetClass and
// GetAsset use to reach the object again. A null asset, or one without a package, leaves the
// fields at their defaults.
FAssetData::FAssetData(const UObject* InAsset, bool bAllowBlueprintClass)
{
	if (InAsset == nullptr)
	{
		return;
	}
	const UPackage* Package = InAsset->GetPackage();
	if (Package == nullptr)
	{
		return;
	}
	const FString PackageString = Package->GetName();
	const int32 LastSlash = PackageString.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	PackageName = Package->GetFName();
	// "/Game/Props/Chair" has its last slash at 11 and gives "/Game/Props". A slash at 0, or none,
	// gives no path.
	PackagePath = LastSlash > 0 ? FName(*PackageString.Left(LastSlash)) : FName();
	AssetName = InAsset->GetFName();
	if (const UClass* Class = InAsset->GetClass())
	{
		AssetClassPath = Class->GetClassPathName();
	}
}

FAssetData::FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FTopLevelAssetPath InAssetClassPathName)
	: PackageName(InPackageName), PackagePath(InPackagePath), AssetName(InAssetName), AssetClassPath(InAssetClassPathName)
{
}

FString FAssetData::GetObjectPathString() const
{
	if (!IsValid())
	{
		return FString();
	}
	return PackageName.ToString() + TEXT(".") + AssetName.ToString();
}

FSoftObjectPath FAssetData::GetSoftObjectPath() const
{
	return IsValid() ? FSoftObjectPath(FTopLevelAssetPath(PackageName, AssetName)) : FSoftObjectPath();
}

FString FAssetData::GetFullName() const
{
	return AssetClassPath.GetAssetName().ToString() + TEXT(" ") + GetObjectPathString();
}

UClass* FAssetData::GetClass() const
{
	// Only finds an object already in memory; GetAsset may load it.
	const UObject* Asset = IsValid() ? StaticFindObject(nullptr, nullptr, *GetObjectPathString()) : nullptr;
	return Asset != nullptr ? Asset->GetClass() : nullptr;
}

UObject* FAssetData::GetAsset(const TSet<FName>& LoadTags) const
{
	return IsValid() ? StaticLoadObject(nullptr, nullptr, *GetObjectPathString()) : nullptr;
}
