// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

/** The path of a top-level object: its package name and its own name, e.g. "/Game/Demo/X" and "X". */
struct COREUOBJECT_API FTopLevelAssetPath
{
public:
	FTopLevelAssetPath() = default;

	FTopLevelAssetPath(FName InPackageName, FName InAssetName)
		: PackageName(InPackageName), AssetName(InAssetName)
	{
	}

	/** From "/Package/Path.AssetName"; a text of another form gives the null path. */
	explicit FTopLevelAssetPath(const FString& Path)
	{
		TrySetPath(Path);
	}

	/** Sets the path from "/Package/Path.AssetName"; false (and null) for any other form. */
	bool TrySetPath(const FString& Path);

	FName GetPackageName() const
	{
		return PackageName;
	}

	FName GetAssetName() const
	{
		return AssetName;
	}

	bool IsValid() const
	{
		return !PackageName.IsNone();
	}

	bool IsNull() const
	{
		return PackageName.IsNone();
	}

	void Reset()
	{
		PackageName = FName();
		AssetName = FName();
	}

	/** "/Package/Path.AssetName", the package alone without an asset name, "" when null. */
	FString ToString() const;

	bool operator==(const FTopLevelAssetPath& Other) const
	{
		return PackageName == Other.PackageName && AssetName == Other.AssetName;
	}

	bool operator!=(const FTopLevelAssetPath& Other) const
	{
		return !(*this == Other);
	}

	friend uint32 GetTypeHash(const FTopLevelAssetPath& Path)
	{
		return HashCombine(GetTypeHash(Path.PackageName), GetTypeHash(Path.AssetName));
	}

private:
	FName PackageName;
	FName AssetName;
};
