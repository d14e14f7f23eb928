// Copyright Tarnel Demo Editor contributors.
#include "UObject/UnrealType.h"

#include "ContainerValueOps.h"
#include "UObject/UObjectGlobals.h"
#include <cstring>

// Reads, writes, constructs, copies and walks values in raw memory on behalf of reflected
// properties. A container property does not know its C++ container type: it works through a shared
// operations object, which AddCppProperty installs once the container has accepted its element
// property, or for a map its key and then its value. Until then the container's values cannot be
// constructed, copied or destroyed. Reference collection descends from containers and structures
// through AddReferencedObjects down to object properties, which hand their slot to the collector
// so that it can be rewritten in place.
IMPLEMENT_FIELD(FProperty)
IMPLEMENT_FIELD(FObjectPropertyBase)
IMPLEMENT_FIELD(FObjectProperty)
IMPLEMENT_FIELD(FWeakObjectProperty)
IMPLEMENT_FIELD(FLazyObjectProperty)
IMPLEMENT_FIELD(FSoftObjectProperty)
IMPLEMENT_FIELD(FClassProperty)
IMPLEMENT_FIELD(FSoftClassProperty)
IMPLEMENT_FIELD(FInterfaceProperty)
IMPLEMENT_FIELD(FStrProperty)
IMPLEMENT_FIELD(FNameProperty)
IMPLEMENT_FIELD(FTextProperty)
IMPLEMENT_FIELD(FNumericProperty)
IMPLEMENT_FIELD(FIntProperty)
IMPLEMENT_FIELD(FFloatProperty)
IMPLEMENT_FIELD(FBoolProperty)
IMPLEMENT_FIELD(FStructProperty)
IMPLEMENT_FIELD(FArrayProperty)
IMPLEMENT_FIELD(FSetProperty)
IMPLEMENT_FIELD(FMapProperty)

namespace
{
	using namespace StandIn::Private;

	/** What every container's operations do alike, for the C++ container type ValueType. */
	template<typename ValueType, typename OpsBase>
	class TContainerValueOps : public OpsBase
	{
	public:
		virtual int32 GetValueSize() const override
		{
			return static_cast<int32>(sizeof(ValueType));
		}

		virtual int32 GetValueAlignment() const override
		{
			return static_cast<int32>(alignof(ValueType));
		}

		// Placement new: Value must be raw memory of GetValueSize bytes at GetValueAlignment. A
		// live container already there would leak its allocation.
		virtual void Construct(void* Value) const override
		{
			new (Value) ValueType();
		}

		// Ends the value's lifetime but leaves the memory itself to whoever allocated it.
		virtual void Destruct(void* Value) const override
		{
			static_cast<ValueType*>(Value)->~ValueType();
		}

		// Assigns rather than constructs, so Dest must already hold a constructed container.
		virtual void Copy(void* Dest, const void* Src) const override
		{
			*static_cast<ValueType*>(Dest) = *static_cast<const ValueType*>(Src);
		}

		virtual int32 Num(const void* Value) const override
		{
			return static_cast<const ValueType*>(Value)->Num();
		}

		virtual void Empty(void* Value) const override
		{
			static_cast<ValueType*>(Value)->Empty();
		}
	};

	/** The value of an array of object references. */
	class FObjectArrayOps final : public TContainerValueOps<TArray<TObjectPtr<UObject>>, FArrayValueOps>
	{
	public:
		typedef TArray<TObjectPtr<UObject>> ValueType;

		virtual uint8* GetData(void* Value) const override
		{
			return reinterpret_cast<uint8*>(static_cast<ValueType*>(Value)->GetData());
		}

		// May reallocate, so a pointer taken from GetData before this call must be fetched again.
		virtual void Resize(void* Value, int32 NewNum) const override
		{
			static_cast<ValueType*>(Value)->SetNum(NewNum);
		}
	};

	/** The value of a set of object references. */
	class FObjectSetOps final : public TContainerValueOps<TSet<TObjectPtr<UObject>>, FSetValueOps>
	{
	public:
		typedef TSet<TObjectPtr<UObject>> ValueType;

		// A set places its elements by hash, so changing one in place would leave it where lookups
		// no longer find it. The edits are made on a copy, and the set is rebuilt from that copy
		// when an edit reports a change. If two elements of {A, B, C} become null, the rebuilt set
		// holds two entries: the remaining object and one null.
		virtual void EditElements(void* Value, const TFunction<bool(void* Element)>& Edit) const override
		{
			ValueType& Set = *static_cast<ValueType*>(Value);
			TArray<TObjectPtr<UObject>> Elements = Set.Array();
			bool bChanged = false;
			for (TObjectPtr<UObject>& Element : Elements)
			{
				// The compound assignment does not short-circuit, so Edit still runs for the
				// elements after the first change.
				bChanged |= Edit(&Element);
			}
			if (bChanged)
			{
				Set.Empty();
				for (const TObjectPtr<UObject>& Element : Elements)
				{
					Set.Add(Element);
				}
			}
		}

		// Element must point at a TObjectPtr<UObject>. Adding a reference that is already present
		// leaves the set's size as it was.
		virtual void AddElement(void* Value, const void* Element) const override
		{
			static_cast<ValueType*>(Value)->Add(*static_cast<const TObjectPtr<UObject>*>(Element));
		}
	};

	/** The value of a map from names to object references. */
	class FNameToObjectMapOps final : public TContainerValueOps<TMap<FName, TObjectPtr<UObject>>, FMapValueOps>
	{
	public:
		typedef TMap<FName, TObjectPtr<UObject>> ValueType;

		// The value is passed by its address inside the map, so a visitor can rewrite it without a
		// rebuild. The key is const because its hash decides where the pair is stored. A visitor
		// must not add or remove pairs while the loop runs.
		virtual void VisitPairs(void* Value, const TFunction<void(const void* Key, void* PairValue)>& Visitor) const override
		{
			for (TPair<FName, TObjectPtr<UObject>>& Pair : *static_cast<ValueType*>(Value))
			{
				Visitor(&Pair.Key, &Pair.Value);
			}
		}
	};

	/** Whether a property can be the element (or a map's value) of a container: a single object reference. */
	bool IsObjectElement(const FProperty* Property)
	{
		// The ArrayDim test turns away fixed arrays: the operations below treat an element as one
		// TObjectPtr.
		return Property != nullptr && Property->ArrayDim == 1 && Property->IsA<FObjectProperty>();
	}

	// These objects hold no state, so properties of the same kind share one by address and do not
	// own it.
	const FObjectArrayOps ObjectArrayOps;
	const FObjectSetOps ObjectSetOps;
	const FNameToObjectMapOps NameToObjectMapOps;
}

namespace StandIn::Private
{
	// Falls back to pointer alignment while no operations are installed.
	int32 FContainerProperty::GetMinAlignment() const
	{
		return ContainerOps != nullptr ? ContainerOps->GetValueAlignment() : static_cast<int32>(alignof(void*));
	}

	// Sets the operations and ElementSize together, because the loops below step through memory by
	// that size. Ops must not be null.
	void FContainerProperty::SetContainerOps(const FContainerValueOps* Ops)
	{
		ContainerOps = Ops;
		ElementSize = Ops->GetValueSize();
	}

	// Constructs ArrayDim containers side by side. With an ElementSize of 16 and an ArrayDim of 3,
	// they start at bytes 0, 16 and 32.
	void FContainerProperty::InitializeValueInternal(void* Dest) const
	{
		check(ContainerOps != nullptr);
		for (int32 Index = 0; Index < ArrayDim; ++Index)
		{
			ContainerOps->Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
		}
	}

	// Expects the same ArrayDim containers that InitializeValueInternal constructed.
	void FContainerProperty::DestroyValueInternal(void* Dest) const
	{
		check(ContainerOps != nullptr);
		for (int32 Index = 0; Index < ArrayDim; ++Index)
		{
			ContainerOps->Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
		}
	}

	// Copies Count containers, which need not equal ArrayDim. The ones in Dest must already be
	// constructed, since Copy assigns.
	void FContainerProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
	{
		check(ContainerOps != nullptr);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			ContainerOps->Copy(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
		}
	}
}

UObject* FObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return GetPropertyValuePtr(PropertyValueAddress)->Get();
}

void FObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*GetPropertyValuePtr(PropertyValueAddress) = Value;
}

// Passes the stored pointer itself, not a copy, so that a collector which clears the reference
// changes the property's value.
void FObjectProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	Collector.AddReferencedObject(*GetPropertyValuePtr(Value), ReferencingObject, this);
}

// Yields null once the object is gone, because a weak pointer does not keep it alive.
UObject* FWeakObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return GetPropertyValuePtr(PropertyValueAddress)->Get();
}

void FWeakObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*GetPropertyValuePtr(PropertyValueAddress) = Value;
}

UObject* FLazyObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return GetPropertyValuePtr(PropertyValueAddress)->Get();
}

void FLazyObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*GetPropertyValuePtr(PropertyValueAddress) = Value;
}

// The stored value is a path, so this yields null while the object is not in memory; it starts no
// load.
UObject* FSoftObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return GetPropertyValuePtr(PropertyValueAddress)->Get();
}

// Builds a soft pointer from the object, so what is kept afterwards is the object's path.
void FSoftObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*GetPropertyValuePtr(PropertyValueAddress) = FSoftObjectPtr(Value);
}

// The value is itself a UClass, hence UClass as the property class. MetaClass separately records
// which base class the stored class should derive from.
FClassProperty::FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InMetaClass)
	: FClassProperty_Super(StaticClass(), InOwner, InName, InObjectFlags, UClass::StaticClass()), MetaClass(InMetaClass)
{
}

FSoftClassProperty::FSoftClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InMetaClass)
	: FSoftClassProperty_Super(StaticClass(), InOwner, InName, InObjectFlags, UClass::StaticClass()), MetaClass(InMetaClass)
{
}

// An interface value pairs an object with an interface pointer. Object is a reference into that
// pair, so the test after the collector call sees whether the object was cleared.
// SetObject(nullptr) then resets the interface pointer too, which would otherwise still point into
// the old object.
void FInterfaceProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	FScriptInterface& Interface = *GetPropertyValuePtr(Value);
	UObject*& Object = Interface.GetObjectRef();
	Collector.AddReferencedObject(Object, ReferencingObject, this);
	if (Object == nullptr)
	{
		Interface.SetObject(nullptr);
	}
}

FBoolProperty::FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(StaticClass(), InOwner, InName, InObjectFlags)
{
	ElementSize = 1;
}

// Works out which byte and which bits of the storage hold the flag. A native bool owns its whole
// byte, while a bitfield flag shares it with neighbours. For a Size of 4 and an InBitMask of
// 0x400, one shift leaves a mask of 0x04 at byte offset 1.
void FBoolProperty::SetBoolSize(uint32 Size, bool bIsNativeBool, uint32 InBitMask)
{
	check(Size >= 1 && Size <= 8);
	FieldSize = static_cast<uint8>(Size);
	ElementSize = static_cast<int32>(Size);
	if (bIsNativeBool)
	{
		ByteOffset = 0;
		ByteMask = 1;
		// The full mask makes a write replace the whole byte, giving exactly 0 or 1.
		FieldMask = 0xff;
		return;
	}
	// A mask of zero selects the lowest bit of the first byte.
	uint32 Mask = InBitMask != 0 ? InBitMask : 1u;
	uint8 Offset = 0;
	while (Mask > 0xffu)
	{
		Mask >>= 8;
		++Offset;
	}
	// The flag must lie inside the storage: a Size of 1 with a mask of 0x100 gives offset 1 and
	// fails here.
	check(Offset < Size);
	ByteOffset = Offset;
	ByteMask = static_cast<uint8>(Mask);
	// Equal to ByteMask, so a write touches just this flag's bit.
	FieldMask = static_cast<uint8>(Mask);
}

// Clears the bits of FieldMask, then sets ByteMask for true. With both masks at 0x04, writing true
// to 0xF1 gives 0xF5, and writing false then gives 0xF1 again.
void FBoolProperty::SetPropertyValue(void* A, bool Value) const
{
	uint8* Byte = static_cast<uint8*>(A) + ByteOffset;
	*Byte = static_cast<uint8>((*Byte & ~FieldMask) | (Value ? ByteMask : 0));
}

// Goes through SetPropertyValue so that flags sharing the byte keep their values.
void FBoolProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize, false);
	}
}

// Moves the flag alone. Copying whole bytes would also overwrite the neighbouring bitfield flags
// in Dest.
void FBoolProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize, GetPropertyValue(static_cast<const uint8*>(Src) + Index * ElementSize));
	}
}

FStructProperty::FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UScriptStruct* InStruct)
	: FProperty(StaticClass(), InOwner, InName, InObjectFlags), Struct(InStruct)
{
	// Sets ElementSize at once, so the property can be used for sizes and strides without a
	// separate link step.
	LinkInternal();
}

int32 FStructProperty::GetMinAlignment() const
{
	return Struct != nullptr ? Struct->GetMinAlignment() : 1;
}

// Caches the structure's size, so this must run again if the structure grows afterwards.
void FStructProperty::LinkInternal()
{
	ElementSize = Struct != nullptr ? Struct->GetStructureSize() : 0;
}

void FStructProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	Collector.AddPropertyReferences(Struct, Value, ReferencingObject);
}

// Nested structures answer through their own fields, and the search stops at the first property
// that holds a reference.
bool FStructProperty::ContainsObjectReference() const
{
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		if (It->ContainsObjectReference())
		{
			return true;
		}
	}
	return false;
}

void FStructProperty::InitializeValueInternal(void* Dest) const
{
	check(Struct != nullptr);
	// The structure handles the stride itself, so it is given the element count instead of being
	// called in a loop.
	Struct->InitializeStruct(Dest, ArrayDim);
}

void FStructProperty::DestroyValueInternal(void* Dest) const
{
	check(Struct != nullptr);
	Struct->DestroyStruct(Dest, ArrayDim);
}

void FStructProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	check(Struct != nullptr);
	Struct->CopyScriptStruct(Dest, Src, Count);
}

FArrayProperty::FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FContainerProperty(StaticClass(), InOwner, InName, InObjectFlags)
{
}

// Inner belongs to this property once AddCppProperty has returned true.
FArrayProperty::~FArrayProperty()
{
	delete Inner;
}

// The downcast relies on AddCppProperty installing ObjectArrayOps, which derives from
// FArrayValueOps. The result is null before that.
const StandIn::Private::FArrayValueOps* FArrayProperty::GetValueOps() const
{
	return static_cast<const StandIn::Private::FArrayValueOps*>(ContainerOps);
}

// Accepts one element property. On false nothing is stored, so the caller still owns Property.
bool FArrayProperty::AddCppProperty(FProperty* Property)
{
	if (Inner != nullptr || !IsObjectElement(Property))
	{
		return false;
	}
	Inner = Property;
	SetContainerOps(&ObjectArrayOps);
	return true;
}

// Links the element alone, since the array's own ElementSize was set along with its operations.
void FArrayProperty::LinkInternal()
{
	if (Inner != nullptr)
	{
		Inner->LinkInternal();
	}
}

void FArrayProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	// Also protects the calls below: Inner and the operations are set together, so an array that
	// passes this test has both.
	if (!ContainsObjectReference())
	{
		return;
	}
	const int32 Num = ContainerOps->Num(Value);
	uint8* Data = GetValueOps()->GetData(Value);
	for (int32 Index = 0; Index < Num; ++Index)
	{
		// Steps by the element property's size, which must match the size of the TObjectPtr that
		// the array really stores.
		Inner->AddReferencedObjects(Data + Index * Inner->ElementSize, Collector, ReferencingObject);
	}
}

bool FArrayProperty::ContainsObjectReference() const
{
	return Inner != nullptr && Inner->ContainsObjectReference();
}

FSetProperty::FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FContainerProperty(StaticClass(), InOwner, InName, InObjectFlags)
{
}

FSetProperty::~FSetProperty()
{
	delete ElementProp;
}

const StandIn::Private::FSetValueOps* FSetProperty::GetValueOps() const
{
	return static_cast<const StandIn::Private::FSetValueOps*>(ContainerOps);
}

bool FSetProperty::AddCppProperty(FProperty* Property)
{
	if (ElementProp != nullptr || !IsObjectElement(Property))
	{
		return false;
	}
	ElementProp = Property;
	SetContainerOps(&ObjectSetOps);
	return true;
}

// Visits elements through EditElements, because a collector that clears a reference changes the
// element's hash.
void FSetProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	if (!ContainsObjectReference())
	{
		return;
	}
	const FProperty* Element = ElementProp;
	GetValueOps()->EditElements(Value, [Element, &Collector, ReferencingObject](void* ElementValue)
		{
			// The collector does not say whether it changed the reference, so the bytes before and
			// after are compared. A difference makes EditElements rebuild the set.
			TArray<uint8> Before(static_cast<const uint8*>(ElementValue), Element->ElementSize);
			Element->AddReferencedObjects(ElementValue, Collector, ReferencingObject);
			return std::memcmp(Before.GetData(), ElementValue, static_cast<SIZE_T>(Element->ElementSize)) != 0;
		});
}

bool FSetProperty::ContainsObjectReference() const
{
	return ElementProp != nullptr && ElementProp->ContainsObjectReference();
}

FMapProperty::FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FContainerProperty(StaticClass(), InOwner, InName, InObjectFlags)
{
}

FMapProperty::~FMapProperty()
{
	delete KeyProp;
	delete ValueProp;
}

const StandIn::Private::FMapValueOps* FMapProperty::GetValueOps() const
{
	return static_cast<const StandIn::Private::FMapValueOps*>(ContainerOps);
}

// Called twice, in order: first with a single name property as the key, then with a single object
// reference as the value. The operations are installed with the value, so a map that has just its
// key cannot yet construct values. A rejected property stays with the caller.
bool FMapProperty::AddCppProperty(FProperty* Property)
{
	if (Property == nullptr || ValueProp != nullptr)
	{
		return false;
	}
	if (KeyProp == nullptr)
	{
		if (!Property->IsA<FNameProperty>() || Property->ArrayDim != 1)
		{
			return false;
		}
		KeyProp = Property;
		return true;
	}
	if (!IsObjectElement(Property))
	{
		return false;
	}
	ValueProp = Property;
	SetContainerOps(&NameToObjectMapOps);
	return true;
}

// Keys are names and hold no references, so the pairs' values alone are visited. Clearing one in
// place is fine because values play no part in the hash.
void FMapProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	if (!ContainsObjectReference())
	{
		return;
	}
	const FProperty* PairValueProperty = ValueProp;
	GetValueOps()->VisitPairs(Value, [PairValueProperty, &Collector, ReferencingObject](const void* Key, void* PairValue)
		{
			PairValueProperty->AddReferencedObjects(PairValue, Collector, ReferencingObject);
		});
}

// A map that has a key but no value property yet answers false, which keeps AddReferencedObjects
// away from its missing operations.
bool FMapProperty::ContainsObjectReference() const
{
	return ValueProp != nullptr && ValueProp->ContainsObjectReference();
}
