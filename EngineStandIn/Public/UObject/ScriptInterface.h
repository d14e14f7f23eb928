// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"

class UObject;

/** A reference to an object through one of the interfaces it implements. */
class FScriptInterface
{
public:
	FScriptInterface() = default;

	FScriptInterface(UObject* InObject, void* InInterface = nullptr)
		: ObjectPointer(InObject), InterfacePointer(InInterface)
	{
	}

	/** The object slot itself, for reference reporting. */
	UObject*& GetObjectRef()
	{
		return ObjectPointer;
	}

	void SetObject(UObject* InObject)
	{
		ObjectPointer = InObject;
		if (InObject == nullptr)
		{
			InterfacePointer = nullptr;
		}
	}

	explicit operator bool() const
	{
		return InterfacePointer != nullptr;
	}

	bool operator==(const FScriptInterface& Other) const
	{
		return ObjectPointer == Other.ObjectPointer && InterfacePointer == Other.InterfacePointer;
	}

private:
	UObject* ObjectPointer = nullptr;
	void* InterfacePointer = nullptr;
};
