// Copyright Tarnel Demo Editor contributors.
#include "UObject/Field.h"

#include "UObject/Class.h"

// Gives fields their class, owner and path. An owner is either another field or an object, so
// GetOwnerStruct and GetPathName follow the owners upwards, and GetAuthoredName uses that walk to
// ask the struct for the name.
FFieldClass::FFieldClass(const TCHAR* InName, uint64 InCastFlags, FFieldClass* InSuperClass)
	: Name(InName), CastFlags(InCastFlags), SuperClass(InSuperClass)
{
}

FFieldClass* FField::StaticClass()
{
	static FFieldClass Class(TEXT("Field"), CASTCLASS_FField, nullptr);
	return &Class;
}

FField::FField(FFieldClass* InClass, FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: ClassPrivate(InClass), Owner(InOwner), NamePrivate(InName), FlagsPrivate(InObjectFlags)
{
	check(InClass != nullptr);
}

FField::~FField() = default;

FString FField::GetAuthoredName() const
{
	const UStruct* Struct = GetOwnerStruct();
	return Struct != nullptr ? Struct->GetAuthoredNameForField(this) : GetName();
}

UStruct* FField::GetOwnerStruct() const
{
	FFieldVariant Current = Owner;
	while (Current.IsValid())
	{
		if (Current.IsUObject())
		{
			UObject* Object = Current.ToUObject();
			// The first object reached ends the walk; if it is not a struct, the result is null.
			return Object->IsA(UStruct::StaticClass()) ? static_cast<UStruct*>(Object) : nullptr;
		}
		Current = Current.ToField()->GetOwnerVariant();
	}
	return nullptr;
}

FString FField::GetPathName() const
{
	FString Result;
	if (Owner.IsUObject())
	{
		// A field directly in an object is joined with ":", one inside another field with ".", as
		// in "Path:List.Element".
		Result = Owner.ToUObject()->GetPathName() + SUBOBJECT_DELIMITER;
	}
	else if (const FField* OwnerField = Owner.ToField())
	{
		Result = OwnerField->GetPathName() + TEXT(".");
	}
	return Result + GetName();
}
