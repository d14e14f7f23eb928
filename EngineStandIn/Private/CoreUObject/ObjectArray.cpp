// Copyright Tarnel Demo Editor contributors.
#include "ObjectArray.h"

#include "UObject/Class.h"
#include "UObject/Object.h"

namespace StandIn::Private
{
	// Hands out slots for objects and keeps three indexes beside them: by creation, by name and by
	// outer. Allocate fills the slot and the creation index, while the name and outer are
	// registered by separate calls once the object has them. Free takes the object out of all of
	// them before the slot is reused.
	FObjectArray& GetObjectArray()
	{
		// Never destroyed: objects may be looked up while other libraries shut down.
		static FObjectArray* const Array = new FObjectArray();
		return *Array;
	}

	int32 FObjectArray::Allocate(UObject* Object)
	{
		int32 Index = INDEX_NONE;
		if (FreeIndices.Num() > 0)
		{
			Index = FreeIndices.Pop();
		}
		else
		{
			Index = Items.AddDefaulted();
		}
		FObjectItem& Item = Items[Index];
		Item.Object = Object;
		// Drawn from a rising counter even for a reused slot, so an old weak pointer to that slot
		// does not match. As the map's key it also gives creation order.
		Item.SerialNumber = NextSerialNumber++;
		Item.bGarbage = false;
		CreationOrder.emplace(Item.SerialNumber, Object);
		return Index;
	}

	void FObjectArray::Free(int32 Index)
	{
		FObjectItem* Item = GetItem(Index);
		if (Item == nullptr || Item->Object == nullptr)
		{
			return;
		}
		CreationOrder.erase(Item->SerialNumber);
		// This and the name lookup need the slot's object and serial number, so the slot is
		// cleared after them.
		MoveInner(Index, reinterpret_cast<UObjectBase*>(Item->Object)->GetOuter(), nullptr);
		const FName Name = reinterpret_cast<UObjectBase*>(Item->Object)->GetFName();
		const auto Named = ObjectsByName.find(Name);
		if (Named != ObjectsByName.end())
		{
			Named->second.RemoveSingle(Item->Object);
			if (Named->second.Num() == 0)
			{
				ObjectsByName.erase(Named);
			}
		}
		*Item = FObjectItem();
		FreeIndices.Add(Index);
	}

	void FObjectArray::AddName(UObject* Object, FName Name)
	{
		ObjectsByName[Name].Add(Object);
	}

	TArray<UObject*> FObjectArray::FindByName(FName Name) const
	{
		const auto Named = ObjectsByName.find(Name);
		return Named != ObjectsByName.end() ? Named->second : TArray<UObject*>();
	}

	TArray<UObject*> FObjectArray::GetObjectsInCreationOrder() const
	{
		TArray<UObject*> Result;
		Result.Reserve(static_cast<int32>(CreationOrder.size()));
		for (const std::pair<const int32, UObject*>& Entry : CreationOrder)
		{
			Result.Add(Entry.second);
		}
		return Result;
	}

	void FObjectArray::MoveInner(int32 Index, const UObject* OldOuter, const UObject* NewOuter)
	{
		// Updates the index alone; the caller stores the new outer in the object.
		const FObjectItem* Item = GetItem(Index);
		if (Item == nullptr || Item->Object == nullptr || OldOuter == NewOuter)
		{
			return;
		}
		const auto Old = InnersByOuter.find(OldOuter);
		if (OldOuter != nullptr && Old != InnersByOuter.end())
		{
			Old->second.erase(Item->SerialNumber);
			if (Old->second.empty())
			{
				InnersByOuter.erase(Old);
			}
		}
		// Objects without an outer are not indexed, so GetInners gives nothing for null.
		if (NewOuter != nullptr)
		{
			InnersByOuter[NewOuter].emplace(Item->SerialNumber, Item->Object);
		}
	}

	TArray<UObject*> FObjectArray::GetInners(const UObject* Outer) const
	{
		// A copy, so the caller may move or destroy inners while walking it.
		TArray<UObject*> Result;
		const auto Found = InnersByOuter.find(Outer);
		if (Found != InnersByOuter.end())
		{
			for (const std::pair<const int32, UObject*>& Entry : Found->second)
			{
				Result.Add(Entry.second);
			}
		}
		return Result;
	}
}
