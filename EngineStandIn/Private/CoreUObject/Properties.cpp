// Copyright Tarnel Demo Editor contributors.
#include "UObject/UnrealType.h"

#include "UObject/UObjectGlobals.h"
#include <cstring>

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

	template<typename T>
	class TArrayValueOps final : public FArrayValueOps
	{
	public:
		typedef TArray<T> ValueType;

		static const TArrayValueOps& Get()
		{
			static const TArrayValueOps Ops;
			return Ops;
		}

		virtual int32 GetValueSize() const override
		{
			return static_cast<int32>(sizeof(ValueType));
		}

		virtual int32 GetValueAlignment() const override
		{
			return static_cast<int32>(alignof(ValueType));
		}

		virtual void Construct(void* Value) const override
		{
			new (Value) ValueType();
		}

		virtual void Destruct(void* Value) const override
		{
			static_cast<ValueType*>(Value)->~ValueType();
		}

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

		virtual uint8* GetData(void* Value) const override
		{
			return reinterpret_cast<uint8*>(static_cast<ValueType*>(Value)->GetData());
		}

		virtual void Resize(void* Value, int32 NewNum) const override
		{
			static_cast<ValueType*>(Value)->SetNum(NewNum);
		}

		virtual void RemoveAt(void* Value, int32 Index, int32 Count) const override
		{
			static_cast<ValueType*>(Value)->RemoveAt(Index, Count);
		}
	};

	template<typename T>
	class TSetValueOps final : public FSetValueOps
	{
	public:
		typedef TSet<T> ValueType;

		static const TSetValueOps& Get()
		{
			static const TSetValueOps Ops;
			return Ops;
		}

		virtual int32 GetValueSize() const override
		{
			return static_cast<int32>(sizeof(ValueType));
		}

		virtual int32 GetValueAlignment() const override
		{
			return static_cast<int32>(alignof(ValueType));
		}

		virtual void Construct(void* Value) const override
		{
			new (Value) ValueType();
		}

		virtual void Destruct(void* Value) const override
		{
			static_cast<ValueType*>(Value)->~ValueType();
		}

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

		virtual void VisitElements(const void* Value, const TFunction<void(const void* Element)>& Visitor) const override
		{
			for (const T& Element : static_cast<const ValueType*>(Value)->Array())
			{
				Visitor(&Element);
			}
		}

		virtual void EditElements(void* Value, const TFunction<bool(void* Element)>& Edit) const override
		{
			ValueType& Set = *static_cast<ValueType*>(Value);
			TArray<T> Elements = Set.Array();
			bool bChanged = false;
			for (T& Element : Elements)
			{
				bChanged |= Edit(&Element);
			}
			if (bChanged)
			{
				Set.Empty();
				for (const T& Element : Elements)
				{
					Set.Add(Element);
				}
			}
		}

		virtual void AddElement(void* Value, const void* Element) const override
		{
			static_cast<ValueType*>(Value)->Add(*static_cast<const T*>(Element));
		}
	};

	template<typename K, typename V>
	class TMapValueOps final : public FMapValueOps
	{
	public:
		typedef TMap<K, V> ValueType;

		static const TMapValueOps& Get()
		{
			static const TMapValueOps Ops;
			return Ops;
		}

		virtual int32 GetValueSize() const override
		{
			return static_cast<int32>(sizeof(ValueType));
		}

		virtual int32 GetValueAlignment() const override
		{
			return static_cast<int32>(alignof(ValueType));
		}

		virtual void Construct(void* Value) const override
		{
			new (Value) ValueType();
		}

		virtual void Destruct(void* Value) const override
		{
			static_cast<ValueType*>(Value)->~ValueType();
		}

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

		virtual void VisitPairs(void* Value, const TFunction<void(const void* Key, void* PairValue)>& Visitor) const override
		{
			for (TPair<K, V>& Pair : *static_cast<ValueType*>(Value))
			{
				Visitor(&Pair.Key, &Pair.Value);
			}
		}

		virtual void* FindOrAdd(void* Value, const void* Key) const override
		{
			return &static_cast<ValueType*>(Value)->FindOrAdd(*static_cast<const K*>(Key));
		}
	};

	const FArrayValueOps* FindArrayOps(const FProperty* Inner)
	{
		if (Inner == nullptr || Inner->ArrayDim != 1)
		{
			return nullptr;
		}
		if (Inner->IsA<FObjectProperty>())
		{
			return &TArrayValueOps<TObjectPtr<UObject>>::Get();
		}
		if (Inner->IsA<FWeakObjectProperty>())
		{
			return &TArrayValueOps<FWeakObjectPtr>::Get();
		}
		if (Inner->IsA<FLazyObjectProperty>())
		{
			return &TArrayValueOps<FLazyObjectPtr>::Get();
		}
		if (Inner->IsA<FSoftObjectProperty>())
		{
			return &TArrayValueOps<FSoftObjectPtr>::Get();
		}
		if (Inner->IsA<FInterfaceProperty>())
		{
			return &TArrayValueOps<FScriptInterface>::Get();
		}
		if (Inner->IsA<FStrProperty>())
		{
			return &TArrayValueOps<FString>::Get();
		}
		if (Inner->IsA<FNameProperty>())
		{
			return &TArrayValueOps<FName>::Get();
		}
		if (Inner->IsA<FTextProperty>())
		{
			return &TArrayValueOps<FText>::Get();
		}
		if (Inner->IsA<FIntProperty>())
		{
			return &TArrayValueOps<int32>::Get();
		}
		if (Inner->IsA<FFloatProperty>())
		{
			return &TArrayValueOps<float>::Get();
		}
		return nullptr;
	}

	const FSetValueOps* FindSetOps(const FProperty* Element)
	{
		if (Element == nullptr || Element->ArrayDim != 1)
		{
			return nullptr;
		}
		if (Element->IsA<FObjectProperty>())
		{
			return &TSetValueOps<TObjectPtr<UObject>>::Get();
		}
		if (Element->IsA<FNameProperty>())
		{
			return &TSetValueOps<FName>::Get();
		}
		if (Element->IsA<FStrProperty>())
		{
			return &TSetValueOps<FString>::Get();
		}
		if (Element->IsA<FIntProperty>())
		{
			return &TSetValueOps<int32>::Get();
		}
		return nullptr;
	}

	template<typename K>
	const FMapValueOps* FindMapOpsForKey(const FProperty* Value)
	{
		if (Value->IsA<FObjectProperty>())
		{
			return &TMapValueOps<K, TObjectPtr<UObject>>::Get();
		}
		if (Value->IsA<FStrProperty>())
		{
			return &TMapValueOps<K, FString>::Get();
		}
		if (Value->IsA<FNameProperty>())
		{
			return &TMapValueOps<K, FName>::Get();
		}
		if (Value->IsA<FIntProperty>())
		{
			return &TMapValueOps<K, int32>::Get();
		}
		if (Value->IsA<FFloatProperty>())
		{
			return &TMapValueOps<K, float>::Get();
		}
		return nullptr;
	}

	const FMapValueOps* FindMapOps(const FProperty* Key, const FProperty* Value)
	{
		if (Key == nullptr || Value == nullptr || Key->ArrayDim != 1 || Value->ArrayDim != 1)
		{
			return nullptr;
		}
		if (Key->IsA<FNameProperty>())
		{
			return FindMapOpsForKey<FName>(Value);
		}
		if (Key->IsA<FStrProperty>())
		{
			return FindMapOpsForKey<FString>(Value);
		}
		if (Key->IsA<FIntProperty>())
		{
			return FindMapOpsForKey<int32>(Value);
		}
		return nullptr;
	}

	FString GetClassCPPName(const UClass* Class, const TCHAR* Prefix)
	{
		return FString(Prefix) + (Class != nullptr ? Class->GetName() : FString(TEXT("Object")));
	}
}

FString FObjectPropertyBase::GetPropertyClassCPPName() const
{
	return GetClassCPPName(PropertyClass, TEXT("U"));
}

UObject* FObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return GetPropertyValuePtr(PropertyValueAddress)->Get();
}

void FObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*GetPropertyValuePtr(PropertyValueAddress) = Value;
}

FString FObjectProperty::GetCPPType() const
{
	return FString(TEXT("TObjectPtr<")) + GetPropertyClassCPPName() + TEXT(">");
}

void FObjectProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	Collector.AddReferencedObject(*GetPropertyValuePtr(Value), ReferencingObject, this);
}

UObject* FWeakObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return GetPropertyValuePtr(PropertyValueAddress)->Get();
}

void FWeakObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*GetPropertyValuePtr(PropertyValueAddress) = Value;
}

FString FWeakObjectProperty::GetCPPType() const
{
	return FString(TEXT("TWeakObjectPtr<")) + GetPropertyClassCPPName() + TEXT(">");
}

UObject* FLazyObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return GetPropertyValuePtr(PropertyValueAddress)->Get();
}

void FLazyObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*GetPropertyValuePtr(PropertyValueAddress) = Value;
}

FString FLazyObjectProperty::GetCPPType() const
{
	return FString(TEXT("TLazyObjectPtr<")) + GetPropertyClassCPPName() + TEXT(">");
}

UObject* FSoftObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return GetPropertyValuePtr(PropertyValueAddress)->Get();
}

void FSoftObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*GetPropertyValuePtr(PropertyValueAddress) = FSoftObjectPtr(Value);
}

FString FSoftObjectProperty::GetCPPType() const
{
	return FString(TEXT("TSoftObjectPtr<")) + GetPropertyClassCPPName() + TEXT(">");
}

FClassProperty::FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InMetaClass)
	: FClassProperty_Super(StaticClass(), InOwner, InName, InObjectFlags, UClass::StaticClass()), MetaClass(InMetaClass)
{
}

FString FClassProperty::GetCPPType() const
{
	return FString(TEXT("TSubclassOf<")) + GetClassCPPName(MetaClass, TEXT("U")) + TEXT(">");
}

FSoftClassProperty::FSoftClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InMetaClass)
	: FSoftClassProperty_Super(StaticClass(), InOwner, InName, InObjectFlags, UClass::StaticClass()), MetaClass(InMetaClass)
{
}

FString FSoftClassProperty::GetCPPType() const
{
	return FString(TEXT("TSoftClassPtr<")) + GetClassCPPName(MetaClass, TEXT("U")) + TEXT(">");
}

FString FInterfaceProperty::GetCPPType() const
{
	return FString(TEXT("TScriptInterface<")) + GetClassCPPName(InterfaceClass, TEXT("I")) + TEXT(">");
}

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

void FBoolProperty::SetBoolSize(uint32 Size, bool bIsNativeBool, uint32 InBitMask)
{
	check(Size >= 1 && Size <= 8);
	FieldSize = static_cast<uint8>(Size);
	ElementSize = static_cast<int32>(Size);
	if (bIsNativeBool)
	{
		ByteOffset = 0;
		ByteMask = 1;
		FieldMask = 0xff;
		return;
	}
	uint32 Mask = InBitMask != 0 ? InBitMask : 1u;
	uint8 Offset = 0;
	while (Mask > 0xffu)
	{
		Mask >>= 8;
		++Offset;
	}
	check(Offset < Size);
	ByteOffset = Offset;
	ByteMask = static_cast<uint8>(Mask);
	FieldMask = static_cast<uint8>(Mask);
}

void FBoolProperty::SetPropertyValue(void* A, bool Value) const
{
	uint8* Byte = static_cast<uint8*>(A) + ByteOffset;
	*Byte = static_cast<uint8>((*Byte & ~FieldMask) | (Value ? ByteMask : 0));
}

FString FBoolProperty::GetCPPType() const
{
	return IsNativeBool() ? FString(TEXT("bool")) : FString(TEXT("uint8"));
}

void FBoolProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize, false);
	}
}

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
	LinkInternal();
}

int32 FStructProperty::GetMinAlignment() const
{
	return Struct != nullptr ? Struct->GetMinAlignment() : 1;
}

FString FStructProperty::GetCPPType() const
{
	return FString(TEXT("F")) + (Struct != nullptr ? Struct->GetName() : FString(TEXT("None")));
}

void FStructProperty::LinkInternal()
{
	ElementSize = Struct != nullptr ? Struct->GetStructureSize() : 0;
}

void FStructProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	Collector.AddPropertyReferences(Struct, Value, ReferencingObject);
}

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
	: FProperty(StaticClass(), InOwner, InName, InObjectFlags)
{
}

FArrayProperty::~FArrayProperty()
{
	delete Inner;
}

bool FArrayProperty::AddCppProperty(FProperty* Property)
{
	const FArrayValueOps* Ops = FindArrayOps(Property);
	if (Inner != nullptr || Ops == nullptr)
	{
		return false;
	}
	Inner = Property;
	ValueOps = Ops;
	ElementSize = Ops->GetValueSize();
	return true;
}

int32 FArrayProperty::GetMinAlignment() const
{
	return ValueOps != nullptr ? ValueOps->GetValueAlignment() : static_cast<int32>(alignof(void*));
}

FString FArrayProperty::GetCPPType() const
{
	return FString(TEXT("TArray<")) + (Inner != nullptr ? Inner->GetCPPType() : FString()) + TEXT(">");
}

void FArrayProperty::LinkInternal()
{
	if (Inner != nullptr)
	{
		Inner->LinkInternal();
	}
}

void FArrayProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	if (!ContainsObjectReference())
	{
		return;
	}
	const int32 Num = ValueOps->Num(Value);
	uint8* Data = ValueOps->GetData(Value);
	for (int32 Index = 0; Index < Num; ++Index)
	{
		Inner->AddReferencedObjects(Data + Index * Inner->ElementSize, Collector, ReferencingObject);
	}
}

bool FArrayProperty::ContainsObjectReference() const
{
	return Inner != nullptr && Inner->ContainsObjectReference();
}

void FArrayProperty::InitializeValueInternal(void* Dest) const
{
	check(ValueOps != nullptr);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		ValueOps->Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FArrayProperty::DestroyValueInternal(void* Dest) const
{
	check(ValueOps != nullptr);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		ValueOps->Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FArrayProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	check(ValueOps != nullptr);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		ValueOps->Copy(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

FSetProperty::FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(StaticClass(), InOwner, InName, InObjectFlags)
{
}

FSetProperty::~FSetProperty()
{
	delete ElementProp;
}

bool FSetProperty::AddCppProperty(FProperty* Property)
{
	const FSetValueOps* Ops = FindSetOps(Property);
	if (ElementProp != nullptr || Ops == nullptr)
	{
		return false;
	}
	ElementProp = Property;
	ValueOps = Ops;
	ElementSize = Ops->GetValueSize();
	return true;
}

int32 FSetProperty::GetMinAlignment() const
{
	return ValueOps != nullptr ? ValueOps->GetValueAlignment() : static_cast<int32>(alignof(void*));
}

FString FSetProperty::GetCPPType() const
{
	return FString(TEXT("TSet<")) + (ElementProp != nullptr ? ElementProp->GetCPPType() : FString()) + TEXT(">");
}

void FSetProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	if (!ContainsObjectReference())
	{
		return;
	}
	const FProperty* Element = ElementProp;
	ValueOps->EditElements(Value, [Element, &Collector, ReferencingObject](void* ElementValue)
	{
		TArray<uint8> Before(static_cast<const uint8*>(ElementValue), Element->ElementSize);
		Element->AddReferencedObjects(ElementValue, Collector, ReferencingObject);
		return std::memcmp(Before.GetData(), ElementValue, static_cast<SIZE_T>(Element->ElementSize)) != 0;
	});
}

bool FSetProperty::ContainsObjectReference() const
{
	return ElementProp != nullptr && ElementProp->ContainsObjectReference();
}

void FSetProperty::InitializeValueInternal(void* Dest) const
{
	check(ValueOps != nullptr);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		ValueOps->Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FSetProperty::DestroyValueInternal(void* Dest) const
{
	check(ValueOps != nullptr);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		ValueOps->Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FSetProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	check(ValueOps != nullptr);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		ValueOps->Copy(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

FMapProperty::FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(StaticClass(), InOwner, InName, InObjectFlags)
{
}

FMapProperty::~FMapProperty()
{
	delete KeyProp;
	delete ValueProp;
}

bool FMapProperty::AddCppProperty(FProperty* Property)
{
	if (Property == nullptr || ValueProp != nullptr)
	{
		return false;
	}
	if (KeyProp == nullptr)
	{
		if (!Property->IsA<FNameProperty>() && !Property->IsA<FStrProperty>() && !Property->IsA<FIntProperty>())
		{
			return false;
		}
		KeyProp = Property;
		return true;
	}
	const FMapValueOps* Ops = FindMapOps(KeyProp, Property);
	if (Ops == nullptr)
	{
		return false;
	}
	ValueProp = Property;
	ValueOps = Ops;
	ElementSize = Ops->GetValueSize();
	return true;
}

int32 FMapProperty::GetMinAlignment() const
{
	return ValueOps != nullptr ? ValueOps->GetValueAlignment() : static_cast<int32>(alignof(void*));
}

FString FMapProperty::GetCPPType() const
{
	return FString(TEXT("TMap<")) + (KeyProp != nullptr ? KeyProp->GetCPPType() : FString()) + TEXT(", ")
		+ (ValueProp != nullptr ? ValueProp->GetCPPType() : FString()) + TEXT(">");
}

void FMapProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	if (!ContainsObjectReference())
	{
		return;
	}
	const FProperty* PairValueProperty = ValueProp;
	ValueOps->VisitPairs(Value, [PairValueProperty, &Collector, ReferencingObject](const void* Key, void* PairValue)
	{
		PairValueProperty->AddReferencedObjects(PairValue, Collector, ReferencingObject);
	});
}

bool FMapProperty::ContainsObjectReference() const
{
	return ValueProp != nullptr && ValueProp->ContainsObjectReference();
}

void FMapProperty::InitializeValueInternal(void* Dest) const
{
	check(ValueOps != nullptr);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		ValueOps->Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FMapProperty::DestroyValueInternal(void* Dest) const
{
	check(ValueOps != nullptr);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		ValueOps->Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FMapProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	check(ValueOps != nullptr);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		ValueOps->Copy(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}
