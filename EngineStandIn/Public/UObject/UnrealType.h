// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Field.h"
#include "UObject/LazyObjectPtr.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptInterface.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include <new>

class FReferenceCollector;

/**
 * A reflected property: a value of some kind that lives at a fixed offset inside every instance of
 * its owner (a struct or a class), possibly as a fixed-size array of ArrayDim elements.
 */
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField, CASTCLASS_FProperty)

public:
	/** Elements of a fixed-size array; 1 for a plain property. */
	int32 ArrayDim = 1;

	/** Bytes of one element. */
	int32 ElementSize = 0;

	EPropertyFlags PropertyFlags = CPF_None;

	/** The next property in memory order; unused by the stand-in. */
	FProperty* PropertyLinkNext = nullptr;

	/** Offset of the value inside its container (the instance of the owner). */
	int32 GetOffset_ForInternal() const
	{
		return Offset_Internal;
	}

	/** Bytes of the whole value: ArrayDim elements. */
	int32 GetSize() const
	{
		return ArrayDim * ElementSize;
	}

	/** The alignment the value needs. */
	virtual int32 GetMinAlignment() const
	{
		return 1;
	}

	bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const
	{
		return (PropertyFlags & FlagsToCheck) != 0;
	}

	void SetPropertyFlags(EPropertyFlags NewFlags)
	{
		PropertyFlags |= NewFlags;
	}

	/** The address of element ArrayIndex of this property's value inside Container. */
	template<typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		check(ArrayIndex >= 0 && ArrayIndex < ArrayDim);
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}

	template<typename ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		check(ArrayIndex >= 0 && ArrayIndex < ArrayDim);
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}

	/** Constructs all ArrayDim elements at Dest (the value's address). */
	void InitializeValue(void* Dest) const
	{
		InitializeValueInternal(Dest);
	}

	void InitializeValue_InContainer(void* Container) const
	{
		InitializeValueInternal(ContainerPtrToValuePtr<uint8>(Container));
	}

	/** Destroys all ArrayDim elements at Dest. */
	void DestroyValue(void* Dest) const
	{
		DestroyValueInternal(Dest);
	}

	void DestroyValue_InContainer(void* Container) const
	{
		DestroyValueInternal(ContainerPtrToValuePtr<uint8>(Container));
	}

	/** Copies all ArrayDim elements. */
	void CopyCompleteValue(void* Dest, const void* Src) const
	{
		if (Dest != Src)
		{
			CopyValuesInternal(Dest, Src, ArrayDim);
		}
	}

	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const
	{
		CopyCompleteValue(ContainerPtrToValuePtr<uint8>(Dest), ContainerPtrToValuePtr<uint8>(Src));
	}

	/** Sets the offset of the value; done by the owner's Link. */
	void SetOffset_Internal(int32 NewOffset)
	{
		Offset_Internal = NewOffset;
	}

	/** Updates sizes that depend on other types (a struct's size); called by the owner's Link first. */
	virtual void LinkInternal()
	{
	}

	/**
	 * Reports the object references this property's value at Value holds hard (object and class
	 * references, and those inside structs and containers; weak, lazy and soft ones are not hard).
	 */
	virtual void AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
	{
	}

	/** Whether the value may hold hard object references (see AddReferencedObjects). */
	virtual bool ContainsObjectReference() const
	{
		return false;
	}

protected:
	FProperty(FFieldClass* InClass, FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
		: FField(InClass, InOwner, InName, InObjectFlags)
	{
	}

	virtual void InitializeValueInternal(void* Dest) const = 0;
	virtual void DestroyValueInternal(void* Dest) const = 0;
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const = 0;

private:
	int32 Offset_Internal = 0;
};

/** A property whose value is the C++ type InTCppType. */
template<typename InTCppType, class TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	typedef InTCppType TCppType;
	typedef TInPropertyBaseClass Super;

	template<typename... ArgTypes>
	explicit TProperty(ArgTypes&&... Args)
		: Super(Forward<ArgTypes>(Args)...)
	{
		this->ElementSize = static_cast<int32>(sizeof(TCppType));
	}

	static const TCppType* GetPropertyValuePtr(const void* A)
	{
		return static_cast<const TCppType*>(A);
	}

	static TCppType* GetPropertyValuePtr(void* A)
	{
		return static_cast<TCppType*>(A);
	}

	/** The value at A (the value's address). */
	static TCppType GetPropertyValue(const void* A)
	{
		return *GetPropertyValuePtr(A);
	}

	static void SetPropertyValue(void* A, const TCppType& Value)
	{
		*GetPropertyValuePtr(A) = Value;
	}

	/** The value of element ArrayIndex inside the container A. */
	TCppType GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}

	virtual int32 GetMinAlignment() const override
	{
		return static_cast<int32>(alignof(TCppType));
	}

protected:
	virtual void InitializeValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			new (static_cast<uint8*>(Dest) + Index * this->ElementSize) TCppType();
		}
	}

	virtual void DestroyValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			reinterpret_cast<TCppType*>(static_cast<uint8*>(Dest) + Index * this->ElementSize)->~TCppType();
		}
	}

	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			*reinterpret_cast<TCppType*>(static_cast<uint8*>(Dest) + Index * this->ElementSize) = *reinterpret_cast<const TCppType*>(static_cast<const uint8*>(Src) + Index * this->ElementSize);
		}
	}
};

/**
 * The object-typed family: hard, weak, lazy and soft object references and class references. Each
 * reads the object its value holds through GetObjectPropertyValue; for weak, lazy and soft
 * references that read never loads and gives the object only while it is in memory.
 */
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty, CASTCLASS_FObjectPropertyBase)

public:
	/** The declared class of the referenced objects. */
	TObjectPtr<UClass> PropertyClass;

	/** The object the value at PropertyValueAddress refers to, or null. */
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;

	UObject* GetObjectPropertyValue_InContainer(const void* ContainerAddress, int32 ArrayIndex = 0) const
	{
		return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex));
	}

	/** Makes the value at PropertyValueAddress refer to Value. */
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;

protected:
	FObjectPropertyBase(FFieldClass* InClass, FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InPropertyClass)
		: FProperty(InClass, InOwner, InName, InObjectFlags), PropertyClass(InPropertyClass)
	{
	}
};

template<typename InTCppType>
class TFObjectPropertyBase : public TProperty<InTCppType, FObjectPropertyBase>
{
public:
	typedef TProperty<InTCppType, FObjectPropertyBase> Super;

	template<typename... ArgTypes>
	explicit TFObjectPropertyBase(ArgTypes&&... Args)
		: Super(Forward<ArgTypes>(Args)...)
	{
	}
};

typedef TFObjectPropertyBase<TObjectPtr<UObject>> FObjectProperty_Super;

/** A hard object reference; its value is a TObjectPtr<UObject>. */
class COREUOBJECT_API FObjectProperty : public FObjectProperty_Super
{
	DECLARE_FIELD(FObjectProperty, FObjectProperty_Super, CASTCLASS_FObjectProperty)

public:
	FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InPropertyClass = nullptr)
		: FObjectProperty_Super(StaticClass(), InOwner, InName, InObjectFlags, InPropertyClass)
	{
	}

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
	virtual void AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;

	virtual bool ContainsObjectReference() const override
	{
		return true;
	}

protected:
	FObjectProperty(FFieldClass* InClass, FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InPropertyClass)
		: FObjectProperty_Super(InClass, InOwner, InName, InObjectFlags, InPropertyClass)
	{
	}
};

typedef TFObjectPropertyBase<FWeakObjectPtr> FWeakObjectProperty_Super;

/** A weak object reference; its value is an FWeakObjectPtr. */
class COREUOBJECT_API FWeakObjectProperty : public FWeakObjectProperty_Super
{
	DECLARE_FIELD(FWeakObjectProperty, FWeakObjectProperty_Super, CASTCLASS_FWeakObjectProperty)

public:
	FWeakObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InPropertyClass = nullptr)
		: FWeakObjectProperty_Super(StaticClass(), InOwner, InName, InObjectFlags, InPropertyClass)
	{
	}

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
};

typedef TFObjectPropertyBase<FLazyObjectPtr> FLazyObjectProperty_Super;

/** A lazy object reference; its value is an FLazyObjectPtr. */
class COREUOBJECT_API FLazyObjectProperty : public FLazyObjectProperty_Super
{
	DECLARE_FIELD(FLazyObjectProperty, FLazyObjectProperty_Super, CASTCLASS_FLazyObjectProperty)

public:
	FLazyObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InPropertyClass = nullptr)
		: FLazyObjectProperty_Super(StaticClass(), InOwner, InName, InObjectFlags, InPropertyClass)
	{
	}

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
};

typedef TFObjectPropertyBase<FSoftObjectPtr> FSoftObjectProperty_Super;

/**
 * A soft object reference; its value is an FSoftObjectPtr. GetObjectPropertyValue resolves the path
 * without loading; the value's LoadSynchronous loads.
 */
class COREUOBJECT_API FSoftObjectProperty : public FSoftObjectProperty_Super
{
	DECLARE_FIELD(FSoftObjectProperty, FSoftObjectProperty_Super, CASTCLASS_FSoftObjectProperty)

public:
	FSoftObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InPropertyClass = nullptr)
		: FSoftObjectProperty_Super(StaticClass(), InOwner, InName, InObjectFlags, InPropertyClass)
	{
	}

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;

protected:
	FSoftObjectProperty(FFieldClass* InClass, FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InPropertyClass)
		: FSoftObjectProperty_Super(InClass, InOwner, InName, InObjectFlags, InPropertyClass)
	{
	}
};

typedef FObjectProperty FClassProperty_Super;

/** A hard reference to a class derived from MetaClass; its value is a TObjectPtr<UObject>. */
class COREUOBJECT_API FClassProperty : public FClassProperty_Super
{
	DECLARE_FIELD(FClassProperty, FClassProperty_Super, CASTCLASS_FClassProperty)

public:
	/** Classes the value may hold derive from this one. */
	TObjectPtr<UClass> MetaClass;

	FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InMetaClass = nullptr);
};

typedef FSoftObjectProperty FSoftClassProperty_Super;

/** A soft reference to a class derived from MetaClass; its value is an FSoftObjectPtr. */
class COREUOBJECT_API FSoftClassProperty : public FSoftClassProperty_Super
{
	DECLARE_FIELD(FSoftClassProperty, FSoftClassProperty_Super, CASTCLASS_FSoftClassProperty)

public:
	TObjectPtr<UClass> MetaClass;

	FSoftClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InMetaClass = nullptr);
};

typedef TProperty<FScriptInterface, FProperty> FInterfaceProperty_Super;

/** A reference to an object through an interface; its value is an FScriptInterface. */
class COREUOBJECT_API FInterfaceProperty : public FInterfaceProperty_Super
{
	DECLARE_FIELD(FInterfaceProperty, FInterfaceProperty_Super, CASTCLASS_FInterfaceProperty)

public:
	/** The interface the referenced object implements. */
	TObjectPtr<UClass> InterfaceClass;

	FInterfaceProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InInterfaceClass = nullptr)
		: FInterfaceProperty_Super(StaticClass(), InOwner, InName, InObjectFlags), InterfaceClass(InInterfaceClass)
	{
	}

	virtual void AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;

	virtual bool ContainsObjectReference() const override
	{
		return true;
	}
};

/**
 * Declares a property class that adds nothing to TProperty but its own field class: its value is a
 * TCppType, and it is made for an owner, a name and object flags. The engine spells each of these
 * out; the stand-in writes the shape once.
 */
#define STANDIN_DECLARE_VALUE_PROPERTY(TClass, TCppType, TPropertyBase) \
	typedef TProperty<TCppType, TPropertyBase> TClass##_Super; \
	class COREUOBJECT_API TClass : public TClass##_Super \
	{ \
		DECLARE_FIELD(TClass, TClass##_Super, CASTCLASS_##TClass) \
	public: \
		TClass(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags) \
			: TClass##_Super(StaticClass(), InOwner, InName, InObjectFlags) \
		{ \
		} \
	};

/** A text string; its value is an FString. */
STANDIN_DECLARE_VALUE_PROPERTY(FStrProperty, FString, FProperty)

/** A name; its value is an FName. */
STANDIN_DECLARE_VALUE_PROPERTY(FNameProperty, FName, FProperty)

/** A localizable text; its value is an FText. */
STANDIN_DECLARE_VALUE_PROPERTY(FTextProperty, FText, FProperty)

/** Base of the numeric properties. */
class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty, CASTCLASS_FNumericProperty)

protected:
	FNumericProperty(FFieldClass* InClass, FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
		: FProperty(InClass, InOwner, InName, InObjectFlags)
	{
	}
};

/** A 32-bit integer. */
STANDIN_DECLARE_VALUE_PROPERTY(FIntProperty, int32, FNumericProperty)

/** A 32-bit floating-point number. */
STANDIN_DECLARE_VALUE_PROPERTY(FFloatProperty, float, FNumericProperty)

/**
 * A boolean: a native bool (a whole byte) or one bit of a bitfield. The value lives in the byte at
 * ByteOffset from the value's address, under FieldMask; consecutive bitfield booleans share a byte.
 */
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty, CASTCLASS_FBoolProperty)

public:
	/** A native bool; SetBoolSize makes it a bitfield bit. */
	FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	/**
	 * Sets the storage: Size bytes, a native bool, or the bit InBitMask (a single bit of the first
	 * byte of the storage, for a bitfield).
	 */
	void SetBoolSize(uint32 Size, bool bIsNativeBool = false, uint32 InBitMask = 0);

	bool IsNativeBool() const
	{
		return FieldMask == 0xff;
	}

	/** The value at A (the value's address). */
	bool GetPropertyValue(const void* A) const
	{
		return (*(static_cast<const uint8*>(A) + ByteOffset) & FieldMask) != 0;
	}

	void SetPropertyValue(void* A, bool Value) const;

	bool GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}

	virtual int32 GetMinAlignment() const override
	{
		return 1;
	}

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override
	{
	}
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;

private:
	uint8 FieldSize = 1;
	uint8 ByteOffset = 0;
	/** What a true value writes: 1 for a native bool, the bit for a bitfield. */
	uint8 ByteMask = 1;
	/** What a read tests and a write clears: 0xff for a native bool, the bit for a bitfield. */
	uint8 FieldMask = 0xff;
};

/** A nested structure value, laid out as Struct says. */
class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty, CASTCLASS_FStructProperty)

public:
	/** The structure of the value. */
	TObjectPtr<UScriptStruct> Struct;

	FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UScriptStruct* InStruct = nullptr);

	virtual int32 GetMinAlignment() const override;
	virtual void LinkInternal() override;
	virtual void AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	virtual bool ContainsObjectReference() const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

namespace StandIn::Private
{
	class FContainerValueOps;
	class FArrayValueOps;
	class FSetValueOps;
	class FMapValueOps;

	/**
	 * What the container properties share: their value is a real container, made, destroyed and
	 * copied through its operations (set with the element properties), in every element of a
	 * fixed-size array.
	 */
	class COREUOBJECT_API FContainerProperty : public FProperty
	{
	public:
		virtual int32 GetMinAlignment() const override;

	protected:
		FContainerProperty(FFieldClass* InClass, FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
			: FProperty(InClass, InOwner, InName, InObjectFlags)
		{
		}

		/** Sets the operations of the value, and with them the element size. */
		void SetContainerOps(const FContainerValueOps* Ops);

		virtual void InitializeValueInternal(void* Dest) const override;
		virtual void DestroyValueInternal(void* Dest) const override;
		virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;

		const FContainerValueOps* ContainerOps = nullptr;
	};
}

/**
 * A dynamic array; its value is a TArray of the Inner property's C++ type. The stand-in makes
 * arrays of object references only.
 */
class COREUOBJECT_API FArrayProperty : public StandIn::Private::FContainerProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty, CASTCLASS_FArrayProperty)

public:
	/** The property of one element; owned by the array property. */
	FProperty* Inner = nullptr;

	FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	virtual ~FArrayProperty() override;

	/** Sets the inner property (owned from now on); false when its kind cannot be an element. */
	bool AddCppProperty(FProperty* Property);

	virtual void LinkInternal() override;
	virtual void AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	virtual bool ContainsObjectReference() const override;

	/** The storage operations of the value; null until the inner property is set. */
	const StandIn::Private::FArrayValueOps* GetValueOps() const;
};

/** A set; its value is a TSet of ElementProp's C++ type. The stand-in makes sets of object references only. */
class COREUOBJECT_API FSetProperty : public StandIn::Private::FContainerProperty
{
	DECLARE_FIELD(FSetProperty, FProperty, CASTCLASS_FSetProperty)

public:
	/** The property of one element; owned by the set property. */
	FProperty* ElementProp = nullptr;

	FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	virtual ~FSetProperty() override;

	/** Sets the element property (owned from now on); false when its kind cannot be an element. */
	bool AddCppProperty(FProperty* Property);

	virtual void AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	virtual bool ContainsObjectReference() const override;

	const StandIn::Private::FSetValueOps* GetValueOps() const;
};

/** A map; its value is a TMap from KeyProp's C++ type to ValueProp's. The stand-in makes maps from names to object references only. */
class COREUOBJECT_API FMapProperty : public StandIn::Private::FContainerProperty
{
	DECLARE_FIELD(FMapProperty, FProperty, CASTCLASS_FMapProperty)

public:
	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;

	FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	virtual ~FMapProperty() override;

	/** Sets the key property, then the value property (owned from now on); false for kinds a map cannot hold. */
	bool AddCppProperty(FProperty* Property);

	virtual void AddReferencedObjects(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	virtual bool ContainsObjectReference() const override;

	const StandIn::Private::FMapValueOps* GetValueOps() const;
};

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper,
	};

	enum DeprecatedPropertyFlags
	{
		ExcludeDeprecated = 0,
		IncludeDeprecated,
	};

	enum InterfaceClassFlags
	{
		ExcludeInterfaces = 0,
		IncludeInterfaces,
	};
}

/** What a field iteration visits besides the struct's own fields. */
enum class EFieldIterationFlags : uint8
{
	None = 0,
	IncludeSuper = 1 << 0,
	IncludeDeprecated = 1 << 1,
	IncludeInterfaces = 1 << 2,
	IncludeAll = IncludeSuper | IncludeDeprecated | IncludeInterfaces,
	Default = IncludeSuper | IncludeDeprecated,
};

inline EFieldIterationFlags operator|(EFieldIterationFlags A, EFieldIterationFlags B)
{
	return static_cast<EFieldIterationFlags>(static_cast<uint8>(A) | static_cast<uint8>(B));
}

inline bool EnumHasAnyFlags(EFieldIterationFlags Flags, EFieldIterationFlags Contains)
{
	return (static_cast<uint8>(Flags) & static_cast<uint8>(Contains)) != 0;
}

/**
 * Iterates the fields of a struct that are of kind FieldType: its own fields in declaration order,
 * then (with IncludeSuper) those of its super, and so on up the chain. Deprecated properties are
 * visited unless excluded. The stand-in's classes implement no interfaces.
 */
template<class FieldType>
class TFieldIterator
{
public:
	// clang-format off
	TFieldIterator(const UStruct* InStruct, EFieldIterationFlags InIterationFlags = EFieldIterationFlags::Default)
		: Struct(InStruct)
		, Field(InStruct != nullptr ? InStruct->ChildProperties : nullptr)
		, bIncludeSuper(EnumHasAnyFlags(InIterationFlags, EFieldIterationFlags::IncludeSuper))
		, bIncludeDeprecated(EnumHasAnyFlags(InIterationFlags, EFieldIterationFlags::IncludeDeprecated))
	// clang-format on
	{
		IterateToNext();
	}

	TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: Struct(InStruct), Field(InStruct != nullptr ? InStruct->ChildProperties : nullptr), bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper), bIncludeDeprecated(InDeprecatedFieldFlags == EFieldIteratorFlags::IncludeDeprecated)
	{
		IterateToNext();
	}

	explicit operator bool() const
	{
		return Field != nullptr;
	}

	bool operator!() const
	{
		return Field == nullptr;
	}

	bool operator==(const TFieldIterator& Rhs) const
	{
		return Field == Rhs.Field;
	}

	bool operator!=(const TFieldIterator& Rhs) const
	{
		return Field != Rhs.Field;
	}

	TFieldIterator& operator++()
	{
		check(Field != nullptr);
		Field = Field->Next;
		IterateToNext();
		return *this;
	}

	FieldType* operator*() const
	{
		return static_cast<FieldType*>(Field);
	}

	FieldType* operator->() const
	{
		return static_cast<FieldType*>(Field);
	}

private:
	void IterateToNext()
	{
		while (Struct != nullptr)
		{
			for (; Field != nullptr; Field = Field->Next)
			{
				if (!Field->IsA<FieldType>())
				{
					continue;
				}
				if (!bIncludeDeprecated)
				{
					const FProperty* Property = CastField<FProperty>(Field);
					if (Property != nullptr && Property->HasAnyPropertyFlags(CPF_Deprecated))
					{
						continue;
					}
				}
				return;
			}
			Struct = bIncludeSuper ? Struct->GetSuperStruct() : nullptr;
			Field = Struct != nullptr ? Struct->ChildProperties : nullptr;
		}
	}

	const UStruct* Struct;
	FField* Field;
	bool bIncludeSuper;
	bool bIncludeDeprecated;
};

/**
 * The first property of kind FieldType named FieldName, visiting Owner's own properties and then
 * its supers'; a property of that name but of another kind is not seen. Null for a None name.
 */
template<typename FieldType>
FieldType* FindFProperty(const UStruct* Owner, FName FieldName)
{
	if (Owner == nullptr || FieldName.IsNone())
	{
		return nullptr;
	}
	for (TFieldIterator<FieldType> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			return *It;
		}
	}
	return nullptr;
}

template<typename FieldType>
FieldType* FindFProperty(const UStruct* Owner, const TCHAR* FieldName)
{
	return FindFProperty<FieldType>(Owner, FName(FieldName, FNAME_Find));
}
