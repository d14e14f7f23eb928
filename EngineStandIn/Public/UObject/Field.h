// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class FField;
class UClass;
class UObject;
class UStruct;

/** The class of a field (FProperty and its kinds): its name, its super class and its cast flags. */
class COREUOBJECT_API FFieldClass
{
public:
	FFieldClass(const TCHAR* InName, uint64 InCastFlags, FFieldClass* InSuperClass);
	FFieldClass(const FFieldClass&) = delete;
	FFieldClass& operator=(const FFieldClass&) = delete;

	/** The class name, e.g. "ObjectProperty". */
	FString GetName() const
	{
		return Name.ToString();
	}

	FName GetFName() const
	{
		return Name;
	}

	/** The cast flags of this class and its supers. */
	uint64 GetCastFlags() const
	{
		return CastFlags;
	}

	bool HasAnyCastFlags(const uint64 InCastFlags) const
	{
		return (CastFlags & InCastFlags) != 0;
	}

	bool HasAllCastFlags(const uint64 InCastFlags) const
	{
		return (CastFlags & InCastFlags) == InCastFlags;
	}

	FFieldClass* GetSuperClass() const
	{
		return SuperClass;
	}

	/** Whether this class is InClass or derives from it. */
	bool IsChildOf(const FFieldClass* InClass) const
	{
		return InClass != nullptr && HasAllCastFlags(InClass->CastFlags);
	}

private:
	FName Name;
	uint64 CastFlags;
	FFieldClass* SuperClass;
};

/** The owner of a field: a UObject (a struct or class) or another field (an array's inner property). */
class COREUOBJECT_API FFieldVariant
{
public:
	FFieldVariant() = default;

	FFieldVariant(const FField* InField)
		: Field(const_cast<FField*>(InField))
	{
	}

	FFieldVariant(const UObject* InObject)
		: Object(const_cast<UObject*>(InObject)), bIsUObject(true)
	{
	}

	bool IsUObject() const
	{
		return bIsUObject;
	}

	bool IsValid() const
	{
		return bIsUObject ? Object != nullptr : Field != nullptr;
	}

	FField* ToField() const
	{
		return bIsUObject ? nullptr : Field;
	}

	UObject* ToUObject() const
	{
		return bIsUObject ? Object : nullptr;
	}

private:
	FField* Field = nullptr;
	UObject* Object = nullptr;
	bool bIsUObject = false;
};

/** Declares the class of a field type; the field's .cpp has IMPLEMENT_FIELD. */
#define DECLARE_FIELD(TClass, TSuperClass, TStaticFlags) \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	/** The field class of this kind. */ \
	static FFieldClass* StaticClass(); \
	static constexpr uint64 StaticClassCastFlagsPrivate() \
	{ \
		return static_cast<uint64>(TStaticFlags); \
	} \
	static constexpr uint64 StaticClassCastFlags() \
	{ \
		return static_cast<uint64>(TStaticFlags) | Super::StaticClassCastFlags(); \
	}

#define IMPLEMENT_FIELD(TClass) \
	FFieldClass* TClass::StaticClass() \
	{ \
		static FFieldClass Class(&TEXT(#TClass)[1], TClass::StaticClassCastFlags(), TClass::Super::StaticClass()); \
		return &Class; \
	}

/**
 * A reflected member of a struct or class (properties are fields). A field belongs to its owner,
 * which deletes it; fields of one owner are linked through Next in declaration order.
 */
class COREUOBJECT_API FField
{
public:
	typedef FField Super;
	typedef FField ThisClass;

	static FFieldClass* StaticClass();

	static constexpr uint64 StaticClassCastFlagsPrivate()
	{
		return static_cast<uint64>(CASTCLASS_FField);
	}

	static constexpr uint64 StaticClassCastFlags()
	{
		return static_cast<uint64>(CASTCLASS_FField);
	}

	FField(FFieldClass* InClass, FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;
	virtual ~FField();

	/** The field's kind. */
	FFieldClass* GetClass() const
	{
		return ClassPrivate;
	}

	/** The field's internal name. */
	FName GetFName() const
	{
		return NamePrivate;
	}

	FString GetName() const
	{
		return NamePrivate.ToString();
	}

	/**
	 * The name as its author typed it: for structures and classes defined at run time (as the
	 * editor defines Blueprint ones) the name without its unique suffix, otherwise the plain name.
	 */
	FString GetAuthoredName() const;

	/** The field's owner (a UObject or a field). */
	FFieldVariant GetOwnerVariant() const
	{
		return Owner;
	}

	/** The struct or class that owns the field, through owning fields if needed. */
	UStruct* GetOwnerStruct() const;

	/** Whether the field is of the given kind or one derived from it. */
	bool IsA(const FFieldClass* FieldType) const
	{
		return FieldType != nullptr && ClassPrivate->HasAllCastFlags(FieldType->GetCastFlags());
	}

	template<typename T>
	bool IsA() const
	{
		return ClassPrivate->HasAnyCastFlags(T::StaticClassCastFlagsPrivate());
	}

	EObjectFlags GetFlags() const
	{
		return FlagsPrivate;
	}

	/** The owner's path name, ":" and the field's name. */
	FString GetPathName() const;

	/** The next field of the same owner. */
	FField* Next = nullptr;

private:
	FFieldClass* ClassPrivate;
	FFieldVariant Owner;
	FName NamePrivate;
	EObjectFlags FlagsPrivate;
};

/** The field as the given kind, or null when it is of another kind. */
template<typename FieldType>
FieldType* CastField(FField* Src)
{
	return Src != nullptr && Src->GetClass()->HasAnyCastFlags(FieldType::StaticClassCastFlagsPrivate())
		? static_cast<FieldType*>(Src)
		: nullptr;
}

template<typename FieldType>
const FieldType* CastField(const FField* Src)
{
	return Src != nullptr && Src->GetClass()->HasAnyCastFlags(FieldType::StaticClassCastFlagsPrivate())
		? static_cast<const FieldType*>(Src)
		: nullptr;
}
