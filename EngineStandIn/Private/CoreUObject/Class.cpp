// Copyright Tarnel Demo Editor contributors.
#include "UObject/Class.h"

#include "ObjectArray.h"
#include "UObject/Package.h"
#include "UObject/TopLevelAssetPath.h"
#include "UObject/UnrealType.h"
#include <algorithm>
#include <cstring>

// Lays out reflected structures and runs the lifetime of their property values on raw memory.
// Properties are first appended with AddCppProperty, then Link gives them offsets and sets the
// size and alignment. A super must be linked before its children, because Link starts from the
// super's size. Initializing, destroying and copying then visit the properties along the super
// chain; for class objects, that walk stops at the nearest native class.
STANDIN_IMPLEMENT_CLASS(UField, CoreUObject)
STANDIN_IMPLEMENT_CLASS(UStruct, CoreUObject)
STANDIN_IMPLEMENT_CLASS(UScriptStruct, CoreUObject)
STANDIN_IMPLEMENT_CLASS(UClass, CoreUObject)
STANDIN_IMPLEMENT_CLASS(UPackage, CoreUObject)

namespace
{
	int32 AlignOffset(int32 Offset, int32 Alignment)
	{
		// Rounds up to a multiple of Alignment, which must not be zero: offset 5 with alignment 4
		// gives 8.
		return (Offset + Alignment - 1) / Alignment * Alignment;
	}

	/** Calls Visit for every property of Struct and its supers up to StopAt (excluded). */
	template<typename VisitorType>
	void ForEachPropertyUpTo(const UStruct* Struct, const UStruct* StopAt, VisitorType Visit)
	{
		// A structure's own properties come before its super's. With a null StopAt the walk covers
		// the whole chain.
		for (const UStruct* Current = Struct; Current != nullptr && Current != StopAt; Current = Current->GetSuperStruct())
		{
			for (FField* Field = Current->ChildProperties; Field != nullptr; Field = Field->Next)
			{
				if (FProperty* Property = CastField<FProperty>(Field))
				{
					Visit(Property);
				}
			}
		}
	}
}

UStruct::~UStruct()
{
	FField* Field = ChildProperties;
	while (Field != nullptr)
	{
		// Next is read before the delete, as it is stored in the field being freed. The structure
		// owns its whole field list.
		FField* Next = Field->Next;
		delete Field;
		Field = Next;
	}
	ChildProperties = nullptr;
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	if (SomeBase == nullptr)
	{
		return false;
	}
	for (const UStruct* Current = this; Current != nullptr; Current = Current->GetSuperStruct())
	{
		if (Current == SomeBase)
		{
			return true;
		}
	}
	return false;
}

int32 UStruct::GetStructureSize() const
{
	// Pads the size so that array elements stay aligned: 9 bytes with alignment 4 give 12. The
	// minimum of 1 keeps the elements of an empty structure at distinct addresses.
	return std::max(1, AlignOffset(PropertiesSize, MinAlignment));
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	if (InName.IsNone())
	{
		return nullptr;
	}
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->GetFName() == InName)
		{
			return *It;
		}
	}
	return nullptr;
}

FString UStruct::GetAuthoredNameForField(const FField* Field) const
{
	return Field != nullptr ? Field->GetName() : FString();
}

void UStruct::AddCppProperty(FProperty* Property)
{
	check(Property != nullptr);
	Property->Next = nullptr;
	// Walks the links themselves, so an empty list needs no special case. Appending at the tail
	// keeps the order of addition, from which Link derives the offsets; the structure's destructor
	// later deletes the property.
	FField** Tail = &ChildProperties;
	while (*Tail != nullptr)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Property;
}

void UStruct::Link()
{
	int32 Offset = 0;
	int32 Alignment = 1;
	if (SuperStruct != nullptr)
	{
		// A structure's own fields follow its super as a C++ derived struct's do: after the super's
		// whole size. A class's follow the super's properties size (a native class's C++ size).
		Offset = IsA(UScriptStruct::StaticClass()) ? SuperStruct->GetStructureSize() : SuperStruct->GetPropertiesSize();
		Alignment = SuperStruct->GetMinAlignment();
	}

	int32 BitfieldOffset = INDEX_NONE;
	int32 NextBit = 0;
	for (FField* Field = ChildProperties; Field != nullptr; Field = Field->Next)
	{
		FProperty* Property = CastField<FProperty>(Field);
		if (Property == nullptr)
		{
			continue;
		}
		Property->LinkInternal();

		FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property);
		if (BoolProperty != nullptr && !BoolProperty->IsNativeBool())
		{
			// Up to eight consecutive bitfield bools share one byte, each with its own mask bit.
			// Nine in a row take two bytes, the ninth using bit 0 of the second.
			if (BitfieldOffset == INDEX_NONE || NextBit == 8)
			{
				BitfieldOffset = Offset;
				NextBit = 0;
				Offset += 1;
			}
			BoolProperty->SetOffset_Internal(BitfieldOffset);
			BoolProperty->SetBoolSize(1, false, 1u << NextBit);
			++NextBit;
			continue;
		}
		// Any other property ends the run, so a later bitfield bool opens a new byte instead of
		// reusing the earlier one.
		BitfieldOffset = INDEX_NONE;

		const int32 PropertyAlignment = std::max(1, Property->GetMinAlignment());
		// After one bitfield byte the offset is 1; a 4-byte property aligned to 4 then lands at 4
		// and leaves the offset at 8.
		Offset = AlignOffset(Offset, PropertyAlignment);
		Property->SetOffset_Internal(Offset);
		Offset += Property->GetSize();
		Alignment = std::max(Alignment, PropertyAlignment);
	}
	// Stored without tail padding; GetStructureSize adds it.
	PropertiesSize = Offset;
	MinAlignment = Alignment;
}

void UStruct::InitializePropertiesUpTo(void* Data, const UStruct* StopAt) const
{
	ForEachPropertyUpTo(this, StopAt, [Data](FProperty* Property)
		{
			Property->InitializeValue_InContainer(Data);
		});
}

void UStruct::DestroyPropertiesUpTo(void* Data, const UStruct* StopAt) const
{
	ForEachPropertyUpTo(this, StopAt, [Data](FProperty* Property)
		{
			Property->DestroyValue_InContainer(Data);
		});
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + Index * Stride;
		// Zeroing must come before the properties are initialized, or it would wipe their values.
		// Dest needs room for ArrayDim elements of the padded size: with a stride of 12, the third
		// starts at byte 24.
		std::memset(Element, 0, static_cast<SIZE_T>(Stride));
		InitializePropertiesUpTo(Element, nullptr);
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		DestroyPropertiesUpTo(static_cast<uint8*>(Dest) + Index * Stride, nullptr);
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* DestElement = static_cast<uint8*>(Dest) + Index * Stride;
		const uint8* SrcElement = static_cast<const uint8*>(Src) + Index * Stride;
		// Copies property by property instead of as raw bytes, so padding in the destination is
		// left as it was.
		ForEachPropertyUpTo(this, nullptr, [DestElement, SrcElement](FProperty* Property)
			{
				Property->CopyCompleteValue_InContainer(DestElement, SrcElement);
			});
	}
}

UScriptStruct* UScriptStruct::GetSuperStruct() const
{
	// The cast relies on the super of a script structure being a script structure too.
	return static_cast<UScriptStruct*>(UStruct::GetSuperStruct());
}

UClass::~UClass()
{
	StandIn::Private::UnregisterClassName(this);
}

UClass* UClass::GetSuperClass() const
{
	return static_cast<UClass*>(GetSuperStruct());
}

UClass* UClass::GetNativeClass() const
{
	// Starts with the class itself, so a native class returns itself. A null result makes the
	// property walks cover the whole chain.
	for (const UClass* Current = this; Current != nullptr; Current = Current->GetSuperClass())
	{
		if (Current->IsNative())
		{
			return const_cast<UClass*>(Current);
		}
	}
	return nullptr;
}

FTopLevelAssetPath UClass::GetClassPathName() const
{
	const UPackage* Package = GetPackage();
	return FTopLevelAssetPath(Package != nullptr ? Package->GetFName() : FName(), GetFName());
}

void UClass::InitializeNonNativeProperties(UObject* Object) const
{
	// Visits only properties declared below the native class, so nothing for a native class
	// itself. Unlike InitializeStruct, it does not zero the memory first.
	InitializePropertiesUpTo(Object, GetNativeClass());
}

void UClass::DestroyNonNativeProperties(UObject* Object) const
{
	// Uses the same stop class as the initialization, so both treat the same set of properties.
	DestroyPropertiesUpTo(Object, GetNativeClass());
}
