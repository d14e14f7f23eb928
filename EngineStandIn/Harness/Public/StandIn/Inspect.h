// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Reflection.h"

class UClass;
class UDataTable;
class UObject;
class UScriptStruct;
class UStruct;

/**
 * Read-only inspection of demo state: an object's reflected properties with their values, a data
 * table's rows, an asset as it is on disk. Nothing here loads, makes or changes anything: a reference
 * to an asset that is not in memory is reported by its path, with no object.
 */
namespace StandIn
{
	/** One property (or structure field) with its value at element 0. */
	struct COREUOBJECT_API FInspectedValue
	{
		/**
		 * The property: internal name, authored name (always filled), kind, declared class (the meta
		 * class of a class reference; empty for Object), structure, fixed-array size, deprecation.
		 */
		FPropertyDescription Property;

		/** Object-typed kinds: the object referred to, while it is in memory; null otherwise. */
		UObject* Object = nullptr;

		/**
		 * Object-typed kinds: the object path referred to (a soft reference's path as held, else the
		 * path name of the object); empty for null.
		 */
		FString Path;

		/**
		 * Values read from an asset on disk (InspectAssetOnDisk): Object is null and Path set, and loading the
		 * asset brings the object into memory before this value is set (a hard reference loads what it names;
		 * a weak one finds what the same load brought in earlier).
		 */
		bool bLoadsWithAsset = false;

		/** String and name kinds: the text (a name as ToString writes it). */
		FString Text;

		/** Bool kind: the value. */
		bool bBool = false;

		/** Struct kind: the nested value's fields, own first, then each super structure's. */
		TArray<FInspectedValue> Fields;

		/** Array and set kinds: the number of elements. */
		int32 NumItems = 0;
	};

	/** The properties of an object's class, own first, then each super class's, with their values; empty for null. */
	COREUOBJECT_API TArray<FInspectedValue> InspectObject(const UObject* Object);

	/** The fields of a structure value at Data, in the same order; empty when either is null. */
	COREUOBJECT_API TArray<FInspectedValue> InspectStruct(const UStruct* Struct, const void* Data);

	/** One row of a data table. */
	struct FInspectedRow
	{
		FName Name;
		/** One value per column of the row structure, in its order. */
		TArray<FInspectedValue> Fields;
	};

	/** A data table's row structure and rows. */
	struct FInspectedTable
	{
		/** Null when the table has no row structure. */
		const UScriptStruct* RowStruct = nullptr;
		/** The rows in order. */
		TArray<FInspectedRow> Rows;
	};

	/** A data table in memory; an empty description for null. */
	COREUOBJECT_API FInspectedTable InspectTable(const UDataTable* Table);

	/**
	 * An asset as it is on disk. References in it are what loading it would resolve: Path names the
	 * asset (or the object of an id), Object is set only for what is in memory already.
	 */
	struct FInspectedAsset
	{
		FString ObjectPath;
		UClass* Class = nullptr;
		/** Skeletal meshes: the material slots in order, as object references (declared MaterialInterface). */
		TArray<FInspectedValue> Materials;
		/** Data tables: the row structure and the rows; unset fields hold their zero values. */
		FInspectedTable Table;
	};

	/** The definition of an asset on disk; false when no asset is on disk at that path. */
	COREUOBJECT_API bool InspectAssetOnDisk(const FString& ObjectPath, FInspectedAsset& OutAsset);
}
