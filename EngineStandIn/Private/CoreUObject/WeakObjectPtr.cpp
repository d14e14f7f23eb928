// Copyright Tarnel Demo Editor contributors.
#include "UObject/WeakObjectPtr.h"

#include "ObjectArray.h"
#include "UObject/Object.h"

// Identifies an object by its index in the global object array plus the serial number found there
// on assignment. Get and IsStale look the slot up again and compare serials, so a slot that now
// carries another serial no longer matches.
FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	const StandIn::Private::FObjectItem* Item = Object != nullptr ? StandIn::Private::GetObjectArray().GetItem(Object->GetUniqueID()) : nullptr;
	// A slot that holds some other pointer resets this one.
	if (Item != nullptr && Item->Object == Object)
	{
		ObjectIndex = Object->GetUniqueID();
		ObjectSerialNumber = Item->SerialNumber;
	}
	else
	{
		Reset();
	}
	return *this;
}

UObject* FWeakObjectPtr::Get() const
{
	return Get(false);
}

UObject* FWeakObjectPtr::Get(bool bEvenIfGarbage) const
{
	const StandIn::Private::FObjectItem* Item = StandIn::Private::GetObjectArray().GetItem(ObjectIndex);
	if (Item == nullptr || Item->Object == nullptr || Item->SerialNumber != ObjectSerialNumber)
	{
		return nullptr;
	}
	if (Item->bGarbage && !bEvenIfGarbage)
	{
		return nullptr;
	}
	return Item->Object;
}

bool FWeakObjectPtr::IsStale(bool bIncludingGarbage, bool bThreadsafeTest) const
{
	// Serial 0 counts as pointing at nothing, which is not stale.
	if (ObjectSerialNumber == 0)
	{
		return false;
	}
	const StandIn::Private::FObjectItem* Item = StandIn::Private::GetObjectArray().GetItem(ObjectIndex);
	if (Item == nullptr || Item->Object == nullptr || Item->SerialNumber != ObjectSerialNumber)
	{
		return true;
	}
	// The object still exists here, so only its garbage flag can make it stale.
	return bIncludingGarbage && Item->bGarbage;
}
