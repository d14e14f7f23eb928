// Copyright Tarnel Demo Editor contributors.
#include "StandIn/Content.h"
#include "StandIn/Reflection.h"

#include "ContainerValueOps.h"
#include "UObject/UnrealType.h"
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <new>

namespace StandIn
{
	namespace
	{
		// One recursive walk serves these modes. Check runs with null value pointers, so code that
		// writes must first test the mode.
		enum class EApplyMode : uint8
		{
			/** Check shapes and path forms only: no memory, no reference resolution. */
			Check,
			Apply,
			/**
			 * As Apply, for an asset being loaded: a hard reference that no longer resolves (a deleted
			 * asset) reads as null, as a missing import does, and the rest is filled in as given.
			 */
			Load,
		};

		/** Memory for one temporary value of a property, initialized and destroyed through it. */
		class FTemporaryValue
		{
		public:
			// ElementSize covers one element while initialization goes by ArrayDim, so the
			// property must have an ArrayDim of 1. Alignment is raised to at least that of a
			// pointer.
			explicit FTemporaryValue(const FProperty* InProperty)
				: Property(InProperty), Alignment(std::max<SIZE_T>(static_cast<SIZE_T>(InProperty->GetMinAlignment()), alignof(void*)))
			{
				Memory = ::operator new(static_cast<SIZE_T>(Property->ElementSize), std::align_val_t(Alignment));
				// Gives the bytes a defined value first, since initialization may read before it
				// writes: a bool property keeps the bits it does not own.
				std::memset(Memory, 0, static_cast<SIZE_T>(Property->ElementSize));
				Property->InitializeValue(Memory);
			}

			// A copy would share Memory, and both destructors would destroy and free it.
			FTemporaryValue(const FTemporaryValue&) = delete;
			FTemporaryValue& operator=(const FTemporaryValue&) = delete;

			~FTemporaryValue()
			{
				// The value must be destroyed before its memory goes, and the memory released with
				// the same alignment it was allocated with.
				Property->DestroyValue(Memory);
				::operator delete(Memory, std::align_val_t(Alignment));
			}

			void* Get() const
			{
				return Memory;
			}

		private:
			const FProperty* Property;
			SIZE_T Alignment;
			void* Memory = nullptr;
		};

		// Returns false so that a caller can record the message and leave in one statement.
		bool Fail(FString& OutError, const FString& Message)
		{
			OutError = Message;
			return false;
		}

		FString DescribeClass(const UClass* Class)
		{
			return Class != nullptr ? Class->GetName() : FString(TEXT("Object"));
		}

		// Declared ahead because the walk is circular: ApplyStruct calls ApplyProperty, which
		// calls ApplyElement, which calls ApplyStruct for a nested structure.
		bool ApplyProperty(const FProperty* Property, void* Container, const FPropertyValue& Value, EApplyMode Mode, FString& OutError);
		bool ApplyStruct(const UStruct* Struct, void* Data, const FPropertyValue& Values, EApplyMode Mode, FString& OutError);

		/** How a reference property takes its object. */
		enum class EReferenceKind : uint8
		{
			/** Loaded when it is an asset not in memory. */
			Hard,
			/** Taken only when in memory. */
			Weak,
			/** Kept as a path. */
			Soft,
		};

		// Tests the form of the reference first, then resolves it, then checks its class, and
		// stores it last. A reference that fails therefore leaves the old value in place.
		bool ApplyReference(const FObjectPropertyBase* Property, void* ValuePtr, const FPropertyValue& Value, EReferenceKind Kind, EApplyMode Mode, FString& OutError)
		{
			const FString Name = Property->GetName();
			if (Value.Type == FPropertyValue::EType::Null)
			{
				if (Mode != EApplyMode::Check)
				{
					Property->SetObjectPropertyValue(ValuePtr, nullptr);
				}
				return true;
			}
			if (Value.Type != FPropertyValue::EType::Ref)
			{
				return Fail(OutError, FString::Printf(TEXT("property '%s' takes a reference or null, not %s"), *Name, *Value.Describe()));
			}
			// A leading slash marks an asset path, which must be a full object path. Other text is
			// left for ResolveReference to look up.
			const bool bIsPath = Value.Text.StartsWith(TEXT("/"));
			if (bIsPath && !IsAssetObjectPath(Value.Text))
			{
				return Fail(OutError, FString::Printf(TEXT("property '%s': '%s' is not an object path of the form /Game/Folder/Name.Name"), *Name, *Value.Text));
			}
			// A soft reference is stored without being resolved, so neither the asset's existence
			// nor its class is tested here.
			if (Kind == EReferenceKind::Soft)
			{
				if (!bIsPath)
				{
					return Fail(OutError, FString::Printf(TEXT("property '%s' is a soft reference: it takes an object path, not '%s'"), *Name, *Value.Text));
				}
				if (Mode != EApplyMode::Check)
				{
					*static_cast<FSoftObjectPtr*>(ValuePtr) = FSoftObjectPtr(FSoftObjectPath(Value.Text));
				}
				return true;
			}
			// Checking ends at the form: a well-formed path to an absent asset, or to one of the
			// wrong class, passes here and is judged when applied.
			if (Mode == EApplyMode::Check)
			{
				return true;
			}

			UObject* Target = nullptr;
			if (Kind == EReferenceKind::Weak && bIsPath)
			{
				// A weak reference to an asset takes it only while it is in memory.
				Target = FindAssetInMemory(Value.Text);
			}
			else
			{
				FString ResolveError;
				// The second argument permits loading, which is granted to hard references and not
				// to weak ones.
				Target = ResolveReference(Value.Text, Kind == EReferenceKind::Hard, ResolveError);
				// This leniency covers asset paths alone. A reference without a leading slash that
				// does not resolve fails while loading too.
				if (Target == nullptr && Mode == EApplyMode::Load && bIsPath)
				{
					Property->SetObjectPropertyValue(ValuePtr, nullptr);
					return true;
				}
				if (Target == nullptr)
				{
					return Fail(OutError, FString::Printf(TEXT("property '%s': %s"), *Name, *ResolveError));
				}
			}
			// Target can be null here just for a weak path whose asset is not in memory. It skips
			// the class tests and is stored as null.
			if (Target != nullptr)
			{
				// A class property needs its own test: its PropertyClass is UClass, which would
				// let through a class unrelated to MetaClass.
				if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Property))
				{
					const UClass* TargetClass = Target->IsA(UClass::StaticClass()) ? static_cast<UClass*>(Target) : nullptr;
					if (TargetClass == nullptr || !TargetClass->IsChildOf(ClassProperty->MetaClass))
					{
						return Fail(OutError, FString::Printf(TEXT("property '%s' takes a class derived from %s; '%s' is not one"), *Name, *DescribeClass(ClassProperty->MetaClass), *Value.Text));
					}
				}
				else if (Property->PropertyClass != nullptr && !Target->IsA(Property->PropertyClass))
				{
					return Fail(OutError, FString::Printf(TEXT("property '%s' takes a %s; '%s' is of class %s"), *Name, *DescribeClass(Property->PropertyClass), *Value.Text, *Target->GetClass()->GetName()));
				}
			}
			Property->SetObjectPropertyValue(ValuePtr, Target);
			return true;
		}

		// Applies one value to one element, choosing the handling by the property's type. ValuePtr
		// is null when checking and otherwise points at an initialized value.
		bool ApplyElement(const FProperty* Property, void* ValuePtr, const FPropertyValue& Value, EApplyMode Mode, FString& OutError)
		{
			const FString Name = Property->GetName();
			const bool bApply = Mode != EApplyMode::Check;
			using EType = FPropertyValue::EType;

			if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
			{
				// An object property that is neither weak nor soft is treated as hard.
				EReferenceKind Kind = EReferenceKind::Hard;
				if (Property->IsA<FWeakObjectProperty>())
				{
					Kind = EReferenceKind::Weak;
				}
				else if (Property->IsA<FSoftObjectProperty>())
				{
					Kind = EReferenceKind::Soft;
				}
				return ApplyReference(ObjectProperty, ValuePtr, Value, Kind, Mode, OutError);
			}
			// A single value: one of the wrong shape fails, naming what the property takes; one that fits is
			// set when applying.
			const auto ApplyScalar = [&](const bool bFits, const TCHAR* Takes, const auto& SetValue)
			{
				// The shape is tested before the mode, so checking and applying report the same
				// message. The setters can then convert without testing again.
				if (!bFits)
				{
					return Fail(OutError, FString::Printf(TEXT("property '%s' takes %s, not %s"), *Name, Takes, *Value.Describe()));
				}
				if (bApply)
				{
					SetValue();
				}
				return true;
			};
			const bool bIsText = Value.Type == EType::Text;
			// Rules out NaN and the infinities before the whole-number and range tests that
			// follow.
			const bool bIsFinite = Value.Type == EType::Number && std::isfinite(Value.Number);
			if (const FStrProperty* StrProperty = CastField<FStrProperty>(Property))
			{
				return ApplyScalar(bIsText, TEXT("a text"), [&]()
					{
						StrProperty->SetPropertyValue(ValuePtr, Value.Text);
					});
			}
			if (const FNameProperty* NameProperty = CastField<FNameProperty>(Property))
			{
				return ApplyScalar(bIsText, TEXT("a text"), [&]()
					{
						NameProperty->SetPropertyValue(ValuePtr, FName(*Value.Text));
					});
			}
			if (const FTextProperty* TextProperty = CastField<FTextProperty>(Property))
			{
				return ApplyScalar(bIsText, TEXT("a text"), [&]()
					{
						TextProperty->SetPropertyValue(ValuePtr, FText::FromString(Value.Text));
					});
			}
			if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property))
			{
				return ApplyScalar(Value.Type == EType::Bool, TEXT("true or false"), [&]()
					{
						BoolProperty->SetPropertyValue(ValuePtr, Value.bBool);
					});
			}
			if (const FIntProperty* IntProperty = CastField<FIntProperty>(Property))
			{
				// 2.5 fails because its floor is 2, and 2147483648 fails for being one above the
				// largest int32. Both limits are exact as doubles, so the conversion below cannot
				// overflow.
				const bool bFits = bIsFinite && std::floor(Value.Number) == Value.Number && Value.Number >= static_cast<double>(MIN_int32)
					&& Value.Number <= static_cast<double>(MAX_int32);
				return ApplyScalar(bFits, TEXT("a whole number that fits 32 bits"), [&]()
					{
						IntProperty->SetPropertyValue(ValuePtr, static_cast<int32>(Value.Number));
					});
			}
			if (const FFloatProperty* FloatProperty = CastField<FFloatProperty>(Property))
			{
				// Tests range, not precision: 1e39 is refused, while 0.1 is accepted and rounded
				// to the nearest float.
				return ApplyScalar(bIsFinite && std::fabs(Value.Number) <= static_cast<double>(FLT_MAX), TEXT("a number that fits a float"), [&]()
					{
						FloatProperty->SetPropertyValue(ValuePtr, static_cast<float>(Value.Number));
					});
			}
			if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
			{
				if (Value.Type != EType::Struct)
				{
					return Fail(OutError, FString::Printf(TEXT("property '%s' takes field values, not %s"), *Name, *Value.Describe()));
				}
				// Goes back into the field walk with the nested structure's memory, so fields that
				// are not named keep their values.
				return ApplyStruct(StructProperty->Struct, ValuePtr, Value, Mode, OutError);
			}
			if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
			{
				if (Value.Type != EType::List)
				{
					return Fail(OutError, FString::Printf(TEXT("property '%s' takes a list, not %s"), *Name, *Value.Describe()));
				}
				// With no array memory to look at, the items are checked against the element
				// property alone.
				if (!bApply)
				{
					for (const FPropertyValue& Item : Value.Items)
					{
						if (!ApplyElement(ArrayProperty->Inner, nullptr, Item, Mode, OutError))
						{
							return false;
						}
					}
					return true;
				}
				FScriptArrayHelper Helper(ArrayProperty, ValuePtr);
				// The list sets the array's length. Resizing comes before the loop so that element
				// addresses stay valid while items are written. If an item fails, the new length
				// and the items before it remain.
				Helper.Resize(Value.Items.Num());
				for (int32 Index = 0; Index < Value.Items.Num(); ++Index)
				{
					if (!ApplyElement(ArrayProperty->Inner, Helper.GetRawPtr(Index), Value.Items[Index], Mode, OutError))
					{
						return false;
					}
				}
				return true;
			}
			if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
			{
				if (Value.Type != EType::List)
				{
					return Fail(OutError, FString::Printf(TEXT("property '%s' takes a list, not %s"), *Name, *Value.Describe()));
				}
				if (bApply)
				{
					// AddElement can only add, so the old elements are removed first to make the
					// list replace the set's contents.
					SetProperty->GetValueOps()->Empty(ValuePtr);
				}
				for (const FPropertyValue& Item : Value.Items)
				{
					if (!bApply)
					{
						if (!ApplyElement(SetProperty->ElementProp, nullptr, Item, Mode, OutError))
						{
							return false;
						}
						continue;
					}
					// A set element must have its final value when it is added, because the value
					// decides its place. It is built in temporary memory and then copied in, so a
					// list of A, B, A gives a set of two.
					const FTemporaryValue Element(SetProperty->ElementProp);
					if (!ApplyElement(SetProperty->ElementProp, Element.Get(), Item, Mode, OutError))
					{
						return false;
					}
					SetProperty->GetValueOps()->AddElement(ValuePtr, Element.Get());
				}
				return true;
			}
			// Reached by property types without a branch above, maps among them.
			return Fail(OutError, FString::Printf(TEXT("property '%s' (%s) takes no value"), *Name, *Property->GetClass()->GetName()));
		}

		// Splits a fixed array into its elements, and passes a single property straight on. Value
		// addresses are computed just when applying, because Container is null during a check.
		bool ApplyProperty(const FProperty* Property, void* Container, const FPropertyValue& Value, EApplyMode Mode, FString& OutError)
		{
			const bool bApply = Mode != EApplyMode::Check;
			if (Property->ArrayDim == 1)
			{
				return ApplyElement(Property, bApply ? Property->ContainerPtrToValuePtr<void>(Container) : nullptr, Value, Mode, OutError);
			}
			if (Value.Type != FPropertyValue::EType::List)
			{
				return Fail(OutError, FString::Printf(TEXT("property '%s' is a fixed array: it takes a list, not %s"), *Property->GetName(), *Value.Describe()));
			}
			// A longer list is refused, but a shorter one is allowed: for an ArrayDim of 4, two
			// items write elements 0 and 1 and leave 2 and 3 unchanged.
			if (Value.Items.Num() > Property->ArrayDim)
			{
				return Fail(OutError, FString::Printf(TEXT("property '%s' holds %d elements; the list has %d"), *Property->GetName(), Property->ArrayDim, Value.Items.Num()));
			}
			for (int32 Index = 0; Index < Value.Items.Num(); ++Index)
			{
				if (!ApplyElement(Property, bApply ? Property->ContainerPtrToValuePtr<void>(Container, Index) : nullptr, Value.Items[Index], Mode, OutError))
				{
					return false;
				}
			}
			return true;
		}

		// Applies fields in the order given and stops at the first failure. When writing, the
		// fields before it keep their new values.
		bool ApplyStruct(const UStruct* Struct, void* Data, const FPropertyValue& Values, EApplyMode Mode, FString& OutError)
		{
			if (Struct == nullptr)
			{
				return Fail(OutError, TEXT("no structure"));
			}
			// Names and items are parallel arrays, so a differing count would pair a name with the
			// wrong value or with none.
			if (Values.Type != FPropertyValue::EType::Struct || Values.FieldNames.Num() != Values.Items.Num())
			{
				return Fail(OutError, FString::Printf(TEXT("'%s' takes field values, not %s"), *Struct->GetName(), *Values.Describe()));
			}
			// Affects the wording of the message below, not how the fields are applied.
			const bool bIsClass = Struct->IsA(UClass::StaticClass());
			for (int32 Index = 0; Index < Values.Items.Num(); ++Index)
			{
				const FProperty* Property = Struct->FindPropertyByName(Values.FieldNames[Index]);
				if (Property == nullptr)
				{
					return Fail(OutError, FString::Printf(TEXT("%s '%s' has no %s '%s'"), bIsClass ? TEXT("class") : TEXT("structure"), *Struct->GetName(), bIsClass ? TEXT("property") : TEXT("field"), *Values.FieldNames[Index].ToString()));
				}
				if (!ApplyProperty(Property, Data, Values.Items[Index], Mode, OutError))
				{
					return false;
				}
			}
			return true;
		}
	}

	// Relies on a default-constructed value having the type Null.
	FPropertyValue FPropertyValue::MakeNull()
	{
		return FPropertyValue();
	}

	// References and texts share the Text field, so Type alone tells them apart. The form of the
	// reference is judged when it is applied, not here.
	FPropertyValue FPropertyValue::MakeRef(const FString& Reference)
	{
		FPropertyValue Value;
		Value.Type = EType::Ref;
		Value.Text = Reference;
		return Value;
	}

	FPropertyValue FPropertyValue::MakeText(const FString& InText)
	{
		FPropertyValue Value;
		Value.Type = EType::Text;
		Value.Text = InText;
		return Value;
	}

	FPropertyValue FPropertyValue::MakeBool(bool bValue)
	{
		FPropertyValue Value;
		Value.Type = EType::Bool;
		Value.bBool = bValue;
		return Value;
	}

	FPropertyValue FPropertyValue::MakeNumber(double InNumber)
	{
		FPropertyValue Value;
		Value.Type = EType::Number;
		Value.Number = InNumber;
		return Value;
	}

	FPropertyValue FPropertyValue::MakeList(std::initializer_list<FPropertyValue> InItems)
	{
		FPropertyValue Value;
		// Set even when there are no items, so that an empty list stays a list and clears the
		// array or set it is applied to.
		Value.Type = EType::List;
		for (const FPropertyValue& Item : InItems)
		{
			Value.Items.Add(Item);
		}
		return Value;
	}

	// Without fields this is still a structure value, and applying it succeeds without changing
	// anything.
	FPropertyValue FPropertyValue::MakeStruct(std::initializer_list<std::pair<FName, FPropertyValue>> Fields)
	{
		FPropertyValue Value;
		Value.Type = EType::Struct;
		for (const std::pair<FName, FPropertyValue>& Field : Fields)
		{
			Value.AddField(Field.first, Field.second);
		}
		return Value;
	}

	// Turns the value into a list, whatever it was before, and returns it so that calls can be
	// chained.
	FPropertyValue& FPropertyValue::AddItem(const FPropertyValue& Item)
	{
		Type = EType::List;
		Items.Add(Item);
		return *this;
	}

	// Adds to both arrays together, which keeps the equal counts that ApplyStruct requires.
	FPropertyValue& FPropertyValue::AddField(FName FieldName, const FPropertyValue& Value)
	{
		Type = EType::Struct;
		FieldNames.Add(FieldName);
		Items.Add(Value);
		return *this;
	}

	// Gives the first match when a name occurs twice, and null for a value that is not a
	// structure. The pointer leads into Items, so adding a field can invalidate it.
	const FPropertyValue* FPropertyValue::FindField(FName FieldName) const
	{
		const int32 Index = FieldNames.Find(FieldName);
		return Type == EType::Struct && Index != INDEX_NONE && Items.IsValidIndex(Index) ? &Items[Index] : nullptr;
	}

	// Phrased to follow "not" in the messages above, as in "takes a text, not the number 3".
	FString FPropertyValue::Describe() const
	{
		switch (Type)
		{
		case EType::Null:
			return TEXT("null");
		case EType::Ref:
			return FString::Printf(TEXT("the reference '%s'"), *Text);
		case EType::Text:
			return FString::Printf(TEXT("the text '%s'"), *Text);
		case EType::Bool:
			return bBool ? TEXT("true") : TEXT("false");
		case EType::Number:
			// %g keeps six significant digits, so 2147483648 reads as 2.14748e+09.
			return FString::Printf(TEXT("the number %g"), Number);
		case EType::List:
			return TEXT("a list");
		case EType::Struct:
			return TEXT("field values");
		}
		// Covers a Type outside the listed enumerators.
		return TEXT("a value");
	}

	// Wraps the value as a structure with one field, so a single property gets the same name
	// lookup and messages as a group of them.
	bool SetPropertyValue(UObject* Object, FName PropertyName, const FPropertyValue& Value, FString& OutError)
	{
		if (Object == nullptr)
		{
			return Fail(OutError, TEXT("no object"));
		}
		FPropertyValue Values;
		Values.AddField(PropertyName, Value);
		// The object's own memory is the container, and its class supplies the properties.
		return ApplyStruct(Object->GetClass(), Object, Values, EApplyMode::Apply, OutError);
	}

	// The properties are not set as a unit: if the third of five fails, the first two stay changed
	// and the last two are not tried.
	bool SetPropertyValues(UObject* Object, const FPropertyValue& Values, FString& OutError)
	{
		if (Object == nullptr)
		{
			return Fail(OutError, TEXT("no object"));
		}
		return ApplyStruct(Object->GetClass(), Object, Values, EApplyMode::Apply, OutError);
	}

	// Data must point at an initialized instance of Struct, because existing strings, arrays and
	// references in it are assigned over.
	bool SetStructValues(const UStruct* Struct, void* Data, const FPropertyValue& Values, FString& OutError)
	{
		// Refused here because value addresses would otherwise be computed from a null base.
		if (Data == nullptr)
		{
			return Fail(OutError, TEXT("no data"));
		}
		return ApplyStruct(Struct, Data, Values, EApplyMode::Apply, OutError);
	}

	// Finds unknown names, wrong shapes, numbers out of range and malformed paths without needing
	// an instance. Calling it first catches these before SetStructValues writes a field.
	bool CheckStructValues(const UStruct* Struct, const FPropertyValue& Values, FString& OutError)
	{
		return ApplyStruct(Struct, nullptr, Values, EApplyMode::Check, OutError);
	}

	// Drops the message, so the result is the sole sign of failure. A hard asset path that does
	// not resolve is not a failure here, but an unknown field or a wrong shape still stops the
	// walk, leaving later fields unfilled.
	bool LoadStructValues(const UStruct* Struct, void* Data, const FPropertyValue& Values)
	{
		FString IgnoredError;
		return Data != nullptr && ApplyStruct(Struct, Data, Values, EApplyMode::Load, IgnoredError);
	}
}
