// Copyright Tarnel Demo Editor contributors.
#include "StandIn/Inspect.h"

#include "ContainerValueOps.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "StandIn/Content.h"
#include "UObject/UnrealType.h"

namespace StandIn::Private
{
	/** The definition of the asset on disk at that path, or null (the content store's own record). */
	const FAssetDefinition* FindAssetDefinition(const FString& ObjectPath);
}

namespace StandIn
{
	namespace
	{
		EPropertyKind GetKind(const FProperty* Property)
		{
			// Subclasses before the classes they derive from: a class reference is an object reference.
			if (Property->IsA<FClassProperty>())
			{
				return EPropertyKind::Class;
			}
			if (Property->IsA<FSoftClassProperty>())
			{
				return EPropertyKind::SoftClass;
			}
			if (Property->IsA<FObjectProperty>())
			{
				return EPropertyKind::Object;
			}
			if (Property->IsA<FWeakObjectProperty>())
			{
				return EPropertyKind::Weak;
			}
			if (Property->IsA<FLazyObjectProperty>())
			{
				return EPropertyKind::Lazy;
			}
			if (Property->IsA<FSoftObjectProperty>())
			{
				return EPropertyKind::Soft;
			}
			if (Property->IsA<FStrProperty>())
			{
				return EPropertyKind::String;
			}
			if (Property->IsA<FNameProperty>())
			{
				return EPropertyKind::Name;
			}
			if (Property->IsA<FTextProperty>())
			{
				return EPropertyKind::Text;
			}
			if (Property->IsA<FBoolProperty>())
			{
				return EPropertyKind::Bool;
			}
			if (Property->IsA<FIntProperty>())
			{
				return EPropertyKind::Int;
			}
			if (Property->IsA<FFloatProperty>())
			{
				return EPropertyKind::Float;
			}
			if (Property->IsA<FStructProperty>())
			{
				return EPropertyKind::Struct;
			}
			if (Property->IsA<FArrayProperty>())
			{
				return EPropertyKind::Array;
			}
			if (Property->IsA<FSetProperty>())
			{
				return EPropertyKind::Set;
			}
			if (Property->IsA<FMapProperty>())
			{
				return EPropertyKind::Map;
			}
			return EPropertyKind::Interface;
		}

		FString GetClassName(const UClass* Class)
		{
			return Class != nullptr && Class != UObject::StaticClass() ? Class->GetName() : FString();
		}

		/** The declared class as a description names it: the meta class of a class reference, the element class of a container. */
		FString GetDeclaredClassName(const FProperty* Property)
		{
			if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Property))
			{
				return GetClassName(ClassProperty->MetaClass);
			}
			if (const FSoftClassProperty* SoftClassProperty = CastField<FSoftClassProperty>(Property))
			{
				return GetClassName(SoftClassProperty->MetaClass);
			}
			if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
			{
				return GetClassName(ObjectProperty->PropertyClass);
			}
			if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
			{
				return ArrayProperty->Inner != nullptr ? GetDeclaredClassName(ArrayProperty->Inner) : FString();
			}
			if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
			{
				return SetProperty->ElementProp != nullptr ? GetDeclaredClassName(SetProperty->ElementProp) : FString();
			}
			return FString();
		}

		FPropertyDescription Describe(const FProperty* Property)
		{
			FPropertyDescription Description;
			Description.Name = Property->GetFName();
			Description.AuthoredName = Property->GetAuthoredName();
			Description.Kind = GetKind(Property);
			Description.ClassName = GetDeclaredClassName(Property);
			if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
			{
				Description.StructName = StructProperty->Struct != nullptr ? StructProperty->Struct->GetName() : FString();
			}
			Description.ArrayDim = Property->ArrayDim;
			if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property))
			{
				Description.bBitfield = !BoolProperty->IsNativeBool();
			}
			Description.bDeprecated = Property->HasAnyPropertyFlags(CPF_Deprecated);
			return Description;
		}

		const UScriptStruct* GetNestedStruct(const FProperty* Property)
		{
			const FStructProperty* StructProperty = CastField<FStructProperty>(Property);
			return StructProperty != nullptr ? StructProperty->Struct.Get() : nullptr;
		}

		/** The value of one property inside Container, at element 0; Container null gives the zero value. */
		FInspectedValue ReadValue(const FProperty* Property, const void* Container)
		{
			FInspectedValue Value;
			Value.Property = Describe(Property);
			const void* ValuePtr = Container != nullptr ? Property->ContainerPtrToValuePtr<void>(Container) : nullptr;
			if (Property->IsA<FSoftObjectProperty>())
			{
				if (ValuePtr != nullptr)
				{
					const FSoftObjectPtr& Soft = *static_cast<const FSoftObjectPtr*>(ValuePtr);
					Value.Path = Soft.IsNull() ? FString() : Soft.ToString();
					Value.Object = Value.Path.IsEmpty() ? nullptr : FindAssetInMemory(Value.Path);
				}
			}
			else if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
			{
				Value.Object = ValuePtr != nullptr ? ObjectProperty->GetObjectPropertyValue(ValuePtr) : nullptr;
				Value.Path = Value.Object != nullptr ? Value.Object->GetPathName() : FString();
			}
			else if (const FStrProperty* StrProperty = CastField<FStrProperty>(Property))
			{
				Value.Text = ValuePtr != nullptr ? StrProperty->GetPropertyValue(ValuePtr) : FString();
			}
			else if (const FNameProperty* NameProperty = CastField<FNameProperty>(Property))
			{
				Value.Text = ValuePtr != nullptr ? NameProperty->GetPropertyValue(ValuePtr).ToString() : FString();
			}
			else if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property))
			{
				Value.bBool = ValuePtr != nullptr && BoolProperty->GetPropertyValue(ValuePtr);
			}
			else if (const UScriptStruct* Struct = GetNestedStruct(Property))
			{
				Value.Fields = InspectStruct(Struct, ValuePtr);
				if (ValuePtr == nullptr)
				{
					for (TFieldIterator<FProperty> It(Struct); It; ++It)
					{
						Value.Fields.Add(ReadValue(*It, nullptr));
					}
				}
			}
			else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
			{
				Value.NumItems = ValuePtr != nullptr ? FScriptArrayHelper(ArrayProperty, ValuePtr).Num() : 0;
			}
			else if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
			{
				Value.NumItems = ValuePtr != nullptr ? SetProperty->GetValueOps()->Num(ValuePtr) : 0;
			}
			return Value;
		}

		/** Whether a reference of this kind loads what it names when its value is set from a definition. */
		bool IsHardKind(EPropertyKind Kind)
		{
			return Kind == EPropertyKind::Object || Kind == EPropertyKind::Lazy || Kind == EPropertyKind::Class || Kind == EPropertyKind::Array
				|| Kind == EPropertyKind::Set;
		}

		/**
		 * Follows a load from disk without making anything: which assets would be in memory, in the order the
		 * load brings them in. An asset is in memory before it is filled; its values are set in the order its
		 * definition gives them, then its material slots, then its rows, and each hard reference loads its
		 * asset (and what that holds) as it is set, so a weak reference sees what was loaded before it.
		 */
		class FLoadSimulation
		{
		public:
			/** Whether the object a reference names is in memory, or would be by now. */
			bool IsResolved(const FString& Reference) const
			{
				if (!Reference.StartsWith(TEXT("/")))
				{
					return FindObjectById(Reference) != nullptr;
				}
				return FindAssetInMemory(Reference) != nullptr || Loaded.Contains(Reference);
			}

			/** Loads an asset in the simulation; false when there is no asset at that path. */
			bool Load(const FString& ObjectPath)
			{
				if (FindAssetInMemory(ObjectPath) != nullptr || Loaded.Contains(ObjectPath))
				{
					return true;
				}
				const FAssetDefinition* Definition = Private::FindAssetDefinition(ObjectPath);
				if (Definition == nullptr)
				{
					return false;
				}
				Loaded.Add(ObjectPath);
				VisitFields(Definition->Class, Definition->Values);
				for (const FPropertyValue& Material : Definition->Materials)
				{
					VisitReferences(Material, true);
				}
				for (const FRowDefinition& Row : Definition->Rows)
				{
					VisitFields(Definition->RowStruct, Row.Fields);
				}
				return true;
			}

			/** Sets one value from a definition into Target, following what the set loads. */
			void Apply(FInspectedValue& Target, const FPropertyValue& Value)
			{
				using EType = FPropertyValue::EType;
				if (Target.Property.ArrayDim > 1 && Value.Type == EType::List)
				{
					for (int32 Index = 0; Index < Value.Items.Num(); ++Index)
					{
						if (Index == 0)
						{
							FInspectedValue Element = Target;
							Element.Property.ArrayDim = 1;
							Apply(Element, Value.Items[0]);
							Element.Property.ArrayDim = Target.Property.ArrayDim;
							Target = Element;
						}
						else if (Target.Property.Kind == EPropertyKind::Struct)
						{
							VisitFields(StandIn::FindStruct(Target.Property.StructName), Value.Items[Index]);
						}
						else
						{
							VisitReferences(Value.Items[Index], IsHardKind(Target.Property.Kind));
						}
					}
					return;
				}
				switch (Value.Type)
				{
				case EType::Ref:
					ApplyReference(Target, Value.Text);
					break;
				case EType::Text:
					Target.Text = Value.Text;
					break;
				case EType::Bool:
					Target.bBool = Value.bBool;
					break;
				case EType::List:
					Target.NumItems = Value.Items.Num();
					VisitReferences(Value, IsHardKind(Target.Property.Kind));
					break;
				case EType::Struct:
					for (int32 Index = 0; Index < Value.Items.Num() && Value.FieldNames.IsValidIndex(Index); ++Index)
					{
						for (FInspectedValue& Field : Target.Fields)
						{
							if (Field.Property.Name == Value.FieldNames[Index])
							{
								Apply(Field, Value.Items[Index]);
								break;
							}
						}
					}
					break;
				default:
					break;
				}
			}

			/** A reference set from a definition: its path, the object in memory, and whether the load brings it in. */
			void ApplyReference(FInspectedValue& Target, const FString& Reference)
			{
				if (!Reference.StartsWith(TEXT("/")))
				{
					Target.Object = FindObjectById(Reference);
					Target.Path = Target.Object != nullptr ? Target.Object->GetPathName() : FString();
					return;
				}
				Target.Path = Reference;
				Target.Object = FindAssetInMemory(Reference);
				if (Target.Object != nullptr)
				{
					return;
				}
				const EPropertyKind Kind = Target.Property.Kind;
				if (IsHardKind(Kind))
				{
					Target.bLoadsWithAsset = Load(Reference);
				}
				else if (Kind == EPropertyKind::Weak)
				{
					Target.bLoadsWithAsset = Loaded.Contains(Reference);
				}
			}

			void MarkLoaded(const FString& ObjectPath)
			{
				Loaded.Add(ObjectPath);
			}

			/** The references of a value of a reference property (a list for arrays, sets and fixed arrays): hard ones load. */
			void VisitReferences(const FPropertyValue& Value, bool bHard)
			{
				if (Value.Type == FPropertyValue::EType::Ref)
				{
					if (bHard && Value.Text.StartsWith(TEXT("/")))
					{
						Load(Value.Text);
					}
					return;
				}
				if (Value.Type == FPropertyValue::EType::List)
				{
					for (const FPropertyValue& Item : Value.Items)
					{
						VisitReferences(Item, bHard);
					}
				}
			}

			/** The field values of an instance of Type, in the definition's order: hard references load, structures are entered. */
			void VisitFields(const UStruct* Type, const FPropertyValue& Values)
			{
				if (Type == nullptr || Values.Type != FPropertyValue::EType::Struct)
				{
					return;
				}
				for (int32 Index = 0; Index < Values.Items.Num() && Values.FieldNames.IsValidIndex(Index); ++Index)
				{
					for (TFieldIterator<FProperty> It(Type); It; ++It)
					{
						if (It->GetFName() != Values.FieldNames[Index])
						{
							continue;
						}
						const EPropertyKind Kind = GetKind(*It);
						if (const UScriptStruct* Nested = GetNestedStruct(*It))
						{
							if (Values.Items[Index].Type == FPropertyValue::EType::List)
							{
								for (const FPropertyValue& Element : Values.Items[Index].Items)
								{
									VisitFields(Nested, Element);
								}
							}
							else
							{
								VisitFields(Nested, Values.Items[Index]);
							}
						}
						else
						{
							VisitReferences(Values.Items[Index], IsHardKind(Kind));
						}
						break;
					}
				}
			}

		private:
			TSet<FString> Loaded;
		};
	}

	TArray<FInspectedValue> InspectStruct(const UStruct* Struct, const void* Data)
	{
		TArray<FInspectedValue> Values;
		if (Struct == nullptr || Data == nullptr)
		{
			return Values;
		}
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			Values.Add(ReadValue(*It, Data));
		}
		return Values;
	}

	TArray<FInspectedValue> InspectObject(const UObject* Object)
	{
		return Object != nullptr ? InspectStruct(Object->GetClass(), Object) : TArray<FInspectedValue>();
	}

	FInspectedTable InspectTable(const UDataTable* Table)
	{
		FInspectedTable Result;
		if (Table == nullptr)
		{
			return Result;
		}
		Result.RowStruct = Table->GetRowStruct();
		if (Result.RowStruct == nullptr)
		{
			return Result;
		}
		for (const TPair<FName, uint8*>& Row : Table->GetRowMap())
		{
			FInspectedRow& Inspected = Result.Rows.Emplace_GetRef();
			Inspected.Name = Row.Key;
			Inspected.Fields = InspectStruct(Result.RowStruct, Row.Value);
		}
		return Result;
	}

	bool InspectAssetOnDisk(const FString& ObjectPath, FInspectedAsset& OutAsset)
	{
		const FAssetDefinition* Definition = Private::FindAssetDefinition(ObjectPath);
		if (Definition == nullptr)
		{
			return false;
		}
		OutAsset = FInspectedAsset();
		OutAsset.ObjectPath = Definition->ObjectPath;
		OutAsset.Class = Definition->Class;

		// The load in the order it makes and fills things: the asset itself, its values, its materials, its rows.
		FLoadSimulation Load;
		Load.MarkLoaded(Definition->ObjectPath);
		Load.VisitFields(Definition->Class, Definition->Values);
		for (const FPropertyValue& Material : Definition->Materials)
		{
			FInspectedValue& Slot = OutAsset.Materials.Emplace_GetRef();
			Slot.Property.Name = FName(TEXT("MaterialInterface"));
			Slot.Property.AuthoredName = TEXT("MaterialInterface");
			Slot.Property.Kind = EPropertyKind::Object;
			Slot.Property.ClassName = TEXT("MaterialInterface");
			if (Material.Type == FPropertyValue::EType::Ref)
			{
				Load.ApplyReference(Slot, Material.Text);
			}
		}
		OutAsset.Table.RowStruct = Definition->RowStruct;
		if (Definition->RowStruct != nullptr)
		{
			for (const FRowDefinition& Row : Definition->Rows)
			{
				FInspectedValue Whole;
				Whole.Property.Kind = EPropertyKind::Struct;
				for (TFieldIterator<FProperty> It(Definition->RowStruct); It; ++It)
				{
					Whole.Fields.Add(ReadValue(*It, nullptr));
				}
				Load.Apply(Whole, Row.Fields);
				FInspectedRow& Inspected = OutAsset.Table.Rows.Emplace_GetRef();
				Inspected.Name = Row.Name;
				Inspected.Fields = MoveTemp(Whole.Fields);
			}
		}
		return true;
	}
}
