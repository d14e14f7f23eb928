// Copyright Tarnel Demo Editor contributors.
#include "Engine/DataTable.h"

#include "Engine/CompositeDataTable.h"
#include "UObject/UObjectGlobals.h"
#include <cstddef>
#include <new>

// Stores table rows as raw memory blocks laid out by RowStruct and keyed by row name. The table
// owns the blocks: AddDefaultRow allocates and initialises one, and FreeRow destroys and releases
// it for both RemoveRow and EmptyTable.
STANDIN_IMPLEMENT_CLASS(UDataTable, Engine)
STANDIN_IMPLEMENT_CLASS(UCompositeDataTable, Engine)

namespace
{
	/** Rows are allocated at one alignment, whatever the row structure. */
	constexpr SIZE_T RowAlignment = alignof(std::max_align_t);
}

UDataTable::~UDataTable()
{
	EmptyTable();
}

void UDataTable::FinishDestroy()
{
	// Rows go before the base class finishes; the destructor's later call then finds an empty map.
	EmptyTable();
	Super::FinishDestroy();
}

uint8* UDataTable::FindRowUnchecked(FName RowName) const
{
	if (RowStruct == nullptr || RowName.IsNone())
	{
		return nullptr;
	}
	return RowMap.FindRef(RowName);
}

TArray<FName> UDataTable::GetRowNames() const
{
	TArray<FName> Names;
	RowMap.GetKeys(Names);
	return Names;
}

void UDataTable::EmptyTable()
{
	for (TPair<FName, uint8*>& Row : RowMap)
	{
		FreeRow(Row.Value);
	}
	RowMap.Empty();
}

void UDataTable::RemoveRow(FName RowName)
{
	if (uint8* Row = RowMap.FindRef(RowName))
	{
		FreeRow(Row);
		RowMap.Remove(RowName);
	}
}

uint8* UDataTable::AddDefaultRow(FName RowName)
{
	if (RowStruct == nullptr || RowName.IsNone())
	{
		return nullptr;
	}
	check(static_cast<SIZE_T>(RowStruct->GetMinAlignment()) <= RowAlignment);
	// An old row of this name must be freed first, since Add would overwrite its pointer and leak
	// the block.
	RemoveRow(RowName);
	uint8* Row = static_cast<uint8*>(::operator new(static_cast<SIZE_T>(RowStruct->GetStructureSize()), std::align_val_t(RowAlignment)));
	RowStruct->InitializeStruct(Row);
	RowMap.Add(RowName, Row);
	return Row;
}

void UDataTable::FreeRow(uint8* RowData) const
{
	if (RowData == nullptr)
	{
		return;
	}
	// The contents are destroyed through RowStruct, so it must still be the structure the row was
	// initialised with.
	if (RowStruct != nullptr)
	{
		RowStruct->DestroyStruct(RowData);
	}
	::operator delete(RowData, std::align_val_t(RowAlignment));
}

void UDataTable::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UDataTable* This = static_cast<UDataTable*>(InThis);
	Collector.AddReferencedObject(This->RowStruct, This);
	// The collector cannot see into raw row memory, so references inside each row are reported
	// through the structure's properties.
	for (TPair<FName, uint8*>& Row : This->RowMap)
	{
		Collector.AddPropertyReferences(This->RowStruct, Row.Value, This);
	}
	Super::AddReferencedObjects(InThis, Collector);
}

void UCompositeDataTable::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UCompositeDataTable* This = static_cast<UCompositeDataTable*>(InThis);
	Collector.AddReferencedObjects(This->ParentTables, This);
	Super::AddReferencedObjects(InThis, Collector);
}
