// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Reflection.h"

class UClass;
class UDataTable;
class UObject;
class UScriptStruct;
class USkeletalMesh;

/**
 * The content store: assets "on disk" by object path ("/Game/Folder/Name.Name"), loaded on demand
 * by StaticLoadObject, FSoftObjectPath::TryLoad and FAssetData::GetAsset, and objects that are not
 * assets, made in memory and named by an id.
 *
 * Loading an asset makes it in its package, counts one load and fills it from its definition;
 * every asset it references hard is loaded as it is filled (transitively). Hard references are
 * object-kind values (in properties, structures, fixed arrays, arrays, sets and table rows) and a
 * skeletal mesh's material slots; weak, lazy and soft references do not hold an asset.
 */
namespace StandIn
{
	/** A row of a data table asset. */
	struct FRowDefinition
	{
		FName Name;
		/** Field values by field name (a structure value). */
		FPropertyValue Fields;
	};

	/** An asset on disk. */
	struct FAssetDefinition
	{
		/** "/Game/Folder/Name.Name". */
		FString ObjectPath;
		UClass* Class = nullptr;
		/** Property values by name (a structure value). */
		FPropertyValue Values;
		/** Skeletal meshes: the material of each slot in order, a reference or null. */
		TArray<FPropertyValue> Materials;
		/** Data tables: the row structure. */
		UScriptStruct* RowStruct = nullptr;
		/** Data tables: the rows in order. */
		TArray<FRowDefinition> Rows;
	};

	/** Whether a text is an object path of the form "/Root/Folder/Name.Name". */
	COREUOBJECT_API bool IsAssetObjectPath(const FString& Path);

	/**
	 * Puts an asset on disk. Fails for a malformed path, a path already on disk, a missing class,
	 * materials on a class that is not a skeletal mesh, rows on one that is not a data table, and
	 * values that do not fit the class's properties (references are resolved at load time).
	 */
	COREUOBJECT_API bool AddAsset(const FAssetDefinition& Definition, FString& OutError);

	/** Whether an asset is on disk. */
	COREUOBJECT_API bool IsAssetOnDisk(const FString& ObjectPath);

	/** The asset when it is in memory, else null; never loads. */
	COREUOBJECT_API UObject* FindAssetInMemory(const FString& ObjectPath);

	/** The asset, loaded from disk when not in memory; null when it is not on disk. */
	COREUOBJECT_API UObject* LoadAsset(const FString& ObjectPath);

	/**
	 * Takes an asset out of memory (it stays on disk). Fails, leaving it in memory, while any other
	 * object in memory holds it hard; OutError names the holder. An asset not in memory unloads
	 * trivially; one that is not on disk fails.
	 */
	COREUOBJECT_API bool UnloadAsset(const FString& ObjectPath, FString& OutError);

	/**
	 * Removes an asset from disk and memory, as the editor's forced delete does: every hard
	 * reference to it in memory is set to null first. Fails only when there is no such asset.
	 */
	COREUOBJECT_API bool DeleteAsset(const FString& ObjectPath, FString& OutError);

	/** The objects in memory that hold the object hard (itself and objects inside it excluded). */
	COREUOBJECT_API TArray<UObject*> FindHardReferencers(const UObject* Object);

	/** Assets loaded from disk since the last reset. */
	COREUOBJECT_API int32 GetLoadCount();

	/** One load from disk, as GetLoadCount counts it. */
	struct FLoadRecord
	{
		/** The asset loaded. */
		FString ObjectPath;
		/**
		 * The asset whose loading loaded this one, as it holds it hard (a value or a material slot); empty
		 * for a load asked for itself (StaticLoadObject, a soft reference, asset data, a reference resolved).
		 */
		FString HeldBy;
	};

	/** The loads since the last reset, in the order they were made (an asset before those it holds hard). */
	COREUOBJECT_API const TArray<FLoadRecord>& GetLoadRecords();

	COREUOBJECT_API void ResetLoadCount();

	/**
	 * Makes an object that is not an asset, named Id, in the transient package; its values are set
	 * separately (so that objects may refer to each other). Fails for an id in use or no class.
	 */
	COREUOBJECT_API UObject* MakeObject(const FString& Id, UClass* Class, FString& OutError);

	/** Lets references by Id name an object made elsewhere (a screen's user widget). */
	COREUOBJECT_API void RegisterObjectId(const FString& Id, UObject* Object);

	/** The live object of that id, or null. */
	COREUOBJECT_API UObject* FindObjectById(const FString& Id);

	/**
	 * The object a reference names: an id, or an asset path (loaded when bLoad, else only when in
	 * memory). Null with a message for an unknown id or a path no asset has.
	 */
	COREUOBJECT_API UObject* ResolveReference(const FString& Reference, bool bLoad, FString& OutError);

	/** Sets the row structure of a table, removing its rows. */
	COREUOBJECT_API void SetTableRowStruct(UDataTable* Table, UScriptStruct* RowStruct);

	/** Adds a row to a table from field values; false with a message for values that do not fit. */
	COREUOBJECT_API bool AddTableRow(UDataTable* Table, FName RowName, const FPropertyValue& Fields, FString& OutError);

	/** Sets the material slots of a mesh from references (or nulls); false with a message for a bad reference. */
	COREUOBJECT_API bool SetMeshMaterials(USkeletalMesh* Mesh, const TArray<FPropertyValue>& Materials, FString& OutError);

	/**
	 * Empties the store: destroys every object made at run time (DestroyAllObjects), removes every
	 * asset from disk, forgets the ids and resets the load count. Run-time types go too.
	 */
	COREUOBJECT_API void ResetContent();
}
