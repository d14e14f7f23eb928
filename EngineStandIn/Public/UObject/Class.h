// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Field.h"

class FProperty;
class FReferenceCollector;
struct FTopLevelAssetPath;

/** Base of the reflected types (structs and classes). */
class COREUOBJECT_API UField : public UObject
{
	STANDIN_DECLARE_CLASS(UField, UObject)

public:
	/** The next field object of the same owner. */
	UField* Next = nullptr;
};

/**
 * A reflected type with properties: a structure or a class. Its own properties form the
 * ChildProperties list in declaration order; the properties of its super follow when iterated
 * (TFieldIterator), while in memory the super's come first and its own after them.
 */
class COREUOBJECT_API UStruct : public UField
{
	STANDIN_DECLARE_CLASS(UStruct, UField)

public:
	UStruct() = default;
	virtual ~UStruct() override;

	/** The struct this one derives from, or null. */
	UStruct* GetSuperStruct() const
	{
		return SuperStruct;
	}

	void SetSuperStruct(UStruct* NewSuperStruct)
	{
		SuperStruct = NewSuperStruct;
	}

	/** Whether this struct is SomeBase or derives from it. */
	bool IsChildOf(const UStruct* SomeBase) const;

	template<typename T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	/** Bytes an instance occupies up to its last property (for a native class, its C++ size). */
	int32 GetPropertiesSize() const
	{
		return PropertiesSize;
	}

	/** The alignment an instance needs. */
	int32 GetMinAlignment() const
	{
		return MinAlignment;
	}

	/** The size of an instance rounded up to its alignment, as arrays of it are laid out. */
	int32 GetStructureSize() const;

	/** The first property of this struct or, when it has none, of its supers; searched by name. */
	FProperty* FindPropertyByName(FName InName) const;

	/** The authored name of one of this struct's fields; the field's name unless overridden. */
	virtual FString GetAuthoredNameForField(const FField* Field) const;

	/** Appends a property to this struct's own list (before Link). The struct owns it from now on. */
	void AddCppProperty(FProperty* Property);

	/**
	 * Lays out the struct's own properties after those of its super, each at its alignment;
	 * consecutive bitfield booleans share a byte. Sets PropertiesSize and MinAlignment.
	 */
	virtual void Link();

	/** The struct's own properties, in declaration order. */
	FField* ChildProperties = nullptr;

	/** The struct's own field objects (functions); unused by the stand-in. */
	UField* Children = nullptr;

	/** Bytes an instance occupies up to its last property. */
	int32 PropertiesSize = 0;

	/** The alignment an instance needs. */
	int32 MinAlignment = 1;

protected:
	/** Sets the size of a native type. */
	void SetNativeLayout(int32 Size, int32 Alignment)
	{
		PropertiesSize = Size;
		MinAlignment = Alignment;
	}

	/** Initializes the properties defined by this struct and its supers up to StopAt (excluded). */
	void InitializePropertiesUpTo(void* Data, const UStruct* StopAt) const;

	/** Destroys the properties defined by this struct and its supers up to StopAt (excluded). */
	void DestroyPropertiesUpTo(void* Data, const UStruct* StopAt) const;

private:
	UStruct* SuperStruct = nullptr;
};

/** Flags of a script struct. */
enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0x00000000,
	STRUCT_Native = 0x00000001,
};

/** A reflected structure: its instances are plain memory initialized through its properties. */
class COREUOBJECT_API UScriptStruct : public UStruct
{
	STANDIN_DECLARE_CLASS(UScriptStruct, UStruct)

public:
	/** Zeroes and constructs ArrayDim instances at Dest. */
	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;

	/** Destroys ArrayDim instances at Dest (the memory stays). */
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;

	/** Copies ArrayDim instances from Src to Dest, property by property. */
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;

	/** The struct this one derives from, as a script struct. */
	UScriptStruct* GetSuperStruct() const;

	EStructFlags StructFlags = STRUCT_NoFlags;
};

/**
 * A class: a struct whose instances are objects. A native class has a C++ type; a class defined at
 * run time derives from one and adds its properties after the native part.
 */
class COREUOBJECT_API UClass : public UStruct
{
	STANDIN_DECLARE_CLASS(UClass, UStruct)

public:
	typedef void (*ClassConstructorType)(void* Memory);
	typedef void (*ClassAddReferencedObjectsType)(UObject* Object, FReferenceCollector& Collector);

	UClass() = default;
	virtual ~UClass() override;

	/** The super class, or null for UObject. */
	UClass* GetSuperClass() const;

	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const
	{
		return (ClassFlags & FlagsToCheck) != 0;
	}

	/** Whether this is a native (C++) class. */
	bool IsNative() const
	{
		return HasAnyClassFlags(CLASS_Native);
	}

	/** The nearest native class in this class's chain (itself when native). */
	UClass* GetNativeClass() const;

	/** The class's package and name, e.g. "/Script/UMG" and "ComboBoxString". */
	FTopLevelAssetPath GetClassPathName() const;

	/** Reports the objects an instance's native members hold hard. */
	void CallAddReferencedObjects(UObject* Object, FReferenceCollector& Collector) const
	{
		if (ClassAddReferencedObjects != nullptr)
		{
			ClassAddReferencedObjects(Object, Collector);
		}
	}

	/** Runs the native constructor of the class (or of its native ancestor) at Memory. */
	ClassConstructorType ClassConstructor = nullptr;

	/** The native reference reporter of the class (or of its native ancestor). */
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;

	EClassFlags ClassFlags = CLASS_None;

	/** Counter for the unique names of unnamed instances. */
	int32 ClassUnique = 0;

private:
	friend class UObject;
	friend struct StandIn::Private::FObjectLifetime;

	/** Initializes the properties that run-time classes add to the native part. */
	void InitializeNonNativeProperties(UObject* Object) const;

	/** Destroys the properties that run-time classes add to the native part. */
	void DestroyNonNativeProperties(UObject* Object) const;
};
