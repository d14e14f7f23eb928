// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

/** A data table made of other tables of the same row structure. */
UCLASS()
class ENGINE_API UCompositeDataTable : public UDataTable
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UCompositeDataTable, UDataTable)

public:
	/** The tables this one is built from, later ones overriding earlier rows. */
	UPROPERTY()
	TArray<TObjectPtr<UDataTable>> ParentTables;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};
