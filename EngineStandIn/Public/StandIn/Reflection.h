// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include <initializer_list>
#include <utility>

class FProperty;
class UClass;
class UObject;
class UScriptStruct;
class UStruct;

/**
 * Reflection control: structures and classes defined at run time (as the editor defines the demo's
 * Blueprint ones), class lookup by name, and property values set by name from plain descriptions.
 * Every function reports a bad description or value with false (or null) and a message in OutError,
 * leaving nothing half-made behind for definitions; nothing here crashes on bad input.
 */
namespace StandIn
{
	/** The kinds of property a run-time type can declare. */
	enum class EPropertyKind : uint8
	{
		Object,
		Weak,
		Lazy,
		Soft,
		Class,
		SoftClass,
		String,
		Name,
		Text,
		Bool,
		Int,
		Float,
		Struct,
		Array,
		Set,
		Map,
		Interface,
	};

	/**
	 * Whether a property of this kind is an object or class reference (hard, weak, lazy or soft): one of
	 * the engine's object property family.
	 */
	COREUOBJECT_API bool IsObjectTyped(EPropertyKind Kind);

	/**
	 * Whether a property of this kind is declared with a class: the object-typed kinds (the declared
	 * class, the meta class of a class reference) and array and set (their element class). A map holds
	 * names to objects of any class and an interface property any object; neither takes a class.
	 */
	COREUOBJECT_API bool TakesClass(EPropertyKind Kind);

	/** One property (or structure field) of a run-time type. */
	struct FPropertyDescription
	{
		/** The internal name. */
		FName Name;
		/** The name as its author typed it; empty for the internal name. */
		FString AuthoredName;
		EPropertyKind Kind = EPropertyKind::String;
		/** Declared class of an object-typed property (meta class of a class reference), element class of an array, set or map; empty for Object. */
		FString ClassName;
		/** Structure of a struct property. */
		FString StructName;
		/** Elements of a fixed-size array. */
		int32 ArrayDim = 1;
		/** A bool stored as one bit of a byte shared with neighbouring bitfield bools. */
		bool bBitfield = false;
		bool bDeprecated = false;
	};

	/** A run-time structure or class: its name, its super (empty: none for a structure, Object for a class) and its own properties in order. */
	struct FTypeDescription
	{
		FName Name;
		FString SuperName;
		TArray<FPropertyDescription> Properties;
	};

	/** Largest fixed-size array a description may declare. */
	constexpr int32 MaxArrayDim = 1024;

	/**
	 * Defines structures and classes together, so that they may refer to each other in any order
	 * (a class's property may be of a class defined in the same call, or of its own class). Supers
	 * come from the same call or from existing types. Each type is laid out after its super, with
	 * its own properties in order at their alignments. On any error nothing is defined.
	 */
	COREUOBJECT_API bool DefineTypes(const TArray<FTypeDescription>& Structs, const TArray<FTypeDescription>& Classes, FString& OutError);

	/** Defines one structure; null on error. */
	COREUOBJECT_API UScriptStruct* DefineStruct(const FTypeDescription& Description, FString& OutError);

	/** Defines one class; null on error. */
	COREUOBJECT_API UClass* DefineClass(const FTypeDescription& Description, FString& OutError);

	/** The native or run-time class of that name ("SkeletalMesh", "WBP_Catalogue_C"), or null. */
	COREUOBJECT_API UClass* FindClass(const FString& Name);

	/** The structure of that name, or null. */
	COREUOBJECT_API UScriptStruct* FindStruct(const FString& Name);

	/**
	 * A value for a property, as a scenario writes it: null, a reference (an object id or an object
	 * path "/Game/Folder/Name.Name"), a text, a bool, a number, a list, or a structure (field values
	 * by name).
	 */
	struct COREUOBJECT_API FPropertyValue
	{
		enum class EType : uint8
		{
			Null,
			Ref,
			Text,
			Bool,
			Number,
			List,
			Struct,
		};

		EType Type = EType::Null;
		/** The reference or the text. */
		FString Text;
		bool bBool = false;
		double Number = 0.0;
		/** List items, or structure field values. */
		TArray<FPropertyValue> Items;
		/** Structure field names, one per item. */
		TArray<FName> FieldNames;

		static FPropertyValue MakeNull();
		static FPropertyValue MakeRef(const FString& Reference);
		static FPropertyValue MakeText(const FString& Text);
		static FPropertyValue MakeBool(bool bValue);
		static FPropertyValue MakeNumber(double Value);
		static FPropertyValue MakeList(std::initializer_list<FPropertyValue> InItems);
		static FPropertyValue MakeStruct(std::initializer_list<std::pair<FName, FPropertyValue>> Fields);

		/** Adds an item to a list value. */
		FPropertyValue& AddItem(const FPropertyValue& Item);

		/** Adds a field to a structure value. */
		FPropertyValue& AddField(FName FieldName, const FPropertyValue& Value);

		/** The value of a field of a structure value, or null. */
		const FPropertyValue* FindField(FName FieldName) const;

		/** "null", "a reference", "a text", ... for messages. */
		FString Describe() const;
	};

	/**
	 * Sets one property of an object by name (own properties first, then its supers'). References
	 * resolve through the content store: an id names an object made by MakeObject (or registered);
	 * a path names an asset, loaded for hard (object, class, lazy, array, set) references, taken
	 * only when in memory for weak ones and stored unresolved for soft ones. The referenced object
	 * must be of the property's class. A fixed-size array takes a list of up to ArrayDim values.
	 */
	COREUOBJECT_API bool SetPropertyValue(UObject* Object, FName PropertyName, const FPropertyValue& Value, FString& OutError);

	/** Sets several properties of an object from a structure value. */
	COREUOBJECT_API bool SetPropertyValues(UObject* Object, const FPropertyValue& Values, FString& OutError);

	/** Sets fields of Data, an instance of Struct, from a structure value. */
	COREUOBJECT_API bool SetStructValues(const UStruct* Struct, void* Data, const FPropertyValue& Values, FString& OutError);

	/**
	 * Checks that a structure value fits Struct's properties (names, kinds, shapes, path forms)
	 * without resolving references or changing anything.
	 */
	COREUOBJECT_API bool CheckStructValues(const UStruct* Struct, const FPropertyValue& Values, FString& OutError);

	/**
	 * Fills Data as a load fills an asset from its definition: as SetStructValues, except that a hard
	 * reference to an asset that no longer exists reads as null, as a missing import does, and every
	 * other field is still set as given.
	 */
	COREUOBJECT_API bool LoadStructValues(const UStruct* Struct, void* Data, const FPropertyValue& Values);
}
