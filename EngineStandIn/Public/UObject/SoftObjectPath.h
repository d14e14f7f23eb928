// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/TopLevelAssetPath.h"

class UObject;
class FUObjectSerializeContext;

/**
 * The path of an object that may or may not be in memory: "/Game/Folder/Name.Name", optionally
 * followed by ":" and a subobject path. Resolving finds the object in memory; loading asks the
 * content on disk for it.
 */
struct COREUOBJECT_API FSoftObjectPath
{
public:
	FSoftObjectPath() = default;

	FSoftObjectPath(const FString& Path)
	{
		SetPath(Path);
	}

	FSoftObjectPath(const TCHAR* Path)
	{
		SetPath(FString(Path));
	}

	FSoftObjectPath(FTopLevelAssetPath InAssetPath, FString InSubPathString = FString())
		: AssetPath(InAssetPath), SubPathString(MoveTemp(InSubPathString))
	{
	}

	/** The path of an object in memory; the null path for null. */
	FSoftObjectPath(const UObject* Object);

	/**
	 * Sets the path from text: "/Package.Asset", "/Package.Asset:Sub.Path", also quoted as
	 * Class'/Package.Asset'. A text that is no object path gives the null path.
	 */
	void SetPath(const FString& Path);

	/** The whole path as text; "" when null. */
	FString ToString() const;

	/** "/Package.Asset" without the subobject path. */
	FString GetAssetPathString() const
	{
		return AssetPath.ToString();
	}

	/** "/Package". */
	FString GetLongPackageName() const
	{
		return AssetPath.GetPackageName().ToString();
	}

	/** The asset's own name. */
	FString GetAssetName() const
	{
		return AssetPath.GetAssetName().ToString();
	}

	bool IsNull() const
	{
		return AssetPath.IsNull();
	}

	bool IsValid() const
	{
		return !IsNull();
	}

	bool IsAsset() const
	{
		return IsValid() && SubPathString.IsEmpty();
	}

	void Reset()
	{
		AssetPath.Reset();
		SubPathString.Reset();
	}

	/** The object at this path when it is in memory and usable, else null; never loads. */
	UObject* ResolveObject() const;

	/** The object in memory, or loaded from disk; null when there is no such asset. */
	UObject* TryLoad(FUObjectSerializeContext* InLoadContext = nullptr) const;

	bool operator==(const FSoftObjectPath& Other) const
	{
		return AssetPath == Other.AssetPath && SubPathString.Equals(Other.SubPathString, ESearchCase::IgnoreCase);
	}

	bool operator!=(const FSoftObjectPath& Other) const
	{
		return !(*this == Other);
	}

	friend uint32 GetTypeHash(const FSoftObjectPath& Path)
	{
		return HashCombine(GetTypeHash(Path.AssetPath), GetTypeHash(Path.SubPathString.ToLower()));
	}

	/** The tag that changes whenever objects may have appeared in memory (see FSoftObjectPtr). */
	static int32 GetCurrentTag();

	/** Tells cached soft references that objects may have appeared; returns the new tag. */
	static int32 InvalidateTag();

private:
	FTopLevelAssetPath AssetPath;
	FString SubPathString;
};
