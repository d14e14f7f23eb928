// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UnrealType.h"

namespace StandIn::Private
{
	/** The operations on one C++ container type that a container property stores its value in. */
	class FContainerValueOps
	{
	public:
		virtual ~FContainerValueOps() = default;
		virtual int32 GetValueSize() const = 0;
		virtual int32 GetValueAlignment() const = 0;
		virtual void Construct(void* Value) const = 0;
		virtual void Destruct(void* Value) const = 0;
		virtual void Copy(void* Dest, const void* Src) const = 0;
		virtual int32 Num(const void* Value) const = 0;
		virtual void Empty(void* Value) const = 0;
	};

	/** Operations of a TArray value: elements are contiguous, reached by index. */
	class FArrayValueOps : public FContainerValueOps
	{
	public:
		virtual uint8* GetData(void* Value) const = 0;
		virtual void Resize(void* Value, int32 NewNum) const = 0;
	};

	/** Operations of a TSet value: elements are rebuilt, as a set cannot change them in place. */
	class FSetValueOps : public FContainerValueOps
	{
	public:
		/** Lets Edit change copies of the elements; when any changed, the set is rebuilt from them. */
		virtual void EditElements(void* Value, const TFunction<bool(void* Element)>& Edit) const = 0;
		virtual void AddElement(void* Value, const void* Element) const = 0;
	};

	/** Operations of a TMap value: pairs are visited in order, values can change in place. */
	class FMapValueOps : public FContainerValueOps
	{
	public:
		virtual void VisitPairs(void* Value, const TFunction<void(const void* Key, void* PairValue)>& Visitor) const = 0;
	};
}

/** Index-based access to the value of an array property. */
class FScriptArrayHelper
{
public:
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
		: Ops(InProperty->GetValueOps()), ElementSize(InProperty->Inner->ElementSize), Array(const_cast<void*>(InArray))
	{
	}

	int32 Num() const
	{
		return Ops->Num(Array);
	}

	bool IsValidIndex(int32 Index) const
	{
		return Index >= 0 && Index < Num();
	}

	/** The address of element Index. */
	uint8* GetRawPtr(int32 Index = 0)
	{
		check(Index == 0 || IsValidIndex(Index));
		return Num() == 0 ? nullptr : Ops->GetData(Array) + static_cast<SIZE_T>(Index) * ElementSize;
	}

	void Resize(int32 NewNum)
	{
		Ops->Resize(Array, NewNum);
	}

private:
	const StandIn::Private::FArrayValueOps* Ops;
	int32 ElementSize;
	void* Array;
};
