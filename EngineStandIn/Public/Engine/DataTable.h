// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

/** The native base of data table row structures. */
struct FTableRowBase
{
	virtual ~FTableRowBase() = default;
};

/**
 * A table of rows of one structure, keyed by name. Each row is raw memory laid out, initialized and
 * destroyed through the row structure; the rows keep the order they were added in.
 */
UCLASS()
class ENGINE_API UDataTable : public UObject
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UDataTable, UObject)

public:
	UDataTable() = default;
	virtual ~UDataTable() override;

	/** The structure of every row. */
	UPROPERTY()
	TObjectPtr<UScriptStruct> RowStruct;

	const UScriptStruct* GetRowStruct() const
	{
		return RowStruct;
	}

	/** The rows by name, in the order they were added; names compare without regard to letter case. */
	virtual const TMap<FName, uint8*>& GetRowMap() const
	{
		return RowMap;
	}

	virtual TMap<FName, uint8*>& GetRowMap()
	{
		return RowMap;
	}

	/** The memory of the row named RowName, or null. */
	uint8* FindRowUnchecked(FName RowName) const;

	/** The names of the rows in order. */
	TArray<FName> GetRowNames() const;

	/** Removes every row (their memory is destroyed through the row structure). */
	virtual void EmptyTable();

	/** Removes one row. */
	virtual void RemoveRow(FName RowName);

	/**
	 * Adds a row of RowStruct initialized to its defaults (replacing a row of the same name) and
	 * returns its memory; null without a row structure or for a None name.
	 */
	uint8* AddDefaultRow(FName RowName);

	virtual void FinishDestroy() override;

	/** Reports the hard references held in the rows. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
	/** Row memory by name. */
	TMap<FName, uint8*> RowMap;

private:
	void FreeRow(uint8* RowData) const;
};
