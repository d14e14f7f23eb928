// Copyright Tarnel Demo Editor contributors.
#include "StandIn/Reflection.h"

#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/UserDefinedStruct.h"
#include "ObjectArray.h"
#include "StandIn/Objects.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectIterator.h"

namespace StandIn
{
	namespace
	{
		/** A type of the batch being defined, with what its description names resolved. */
		struct FPendingType
		{
			// Points into the arrays given to the batch, which must therefore outlive it.
			const FTypeDescription* Description = nullptr;
			UStruct* Type = nullptr;
			// Decides which static_cast of Type is valid: a generated class when true, a user
			// defined structure when false.
			bool bIsClass = false;
			/** 0 not laid out, 1 being laid out, 2 laid out. */
			int32 LinkState = 0;
		};

		// Builds structures and classes that may name each other in any order. All type objects
		// are created first, so later steps can resolve supers and property types by name, and
		// layout comes last. The batch is all or nothing: when a step fails, what was created is
		// destroyed and the error text tells why.
		class FTypeBatch
		{
		public:
			FTypeBatch(const TArray<FTypeDescription>& InStructs, const TArray<FTypeDescription>& InClasses, FString& InOutError)
				: Structs(InStructs), Classes(InClasses), OutError(InOutError)
			{
			}

			bool Define()
			{
				// The order matters. Supers and properties need the created objects, the check of
				// inherited names needs supers and properties in place, and layout needs all of
				// it. The first step to fail stops the chain.
				if (!CreateTypes() || !ResolveSupers() || !AddProperties() || !CheckInheritedNames() || !LinkAll())
				{
					DestroyCreated();
					return false;
				}
				for (FPendingType& Entry : Pending)
				{
					// Class names are registered only once the whole batch has succeeded. Until
					// then, the batch's own classes are found through FindPending.
					if (Entry.bIsClass)
					{
						Private::RegisterClassName(static_cast<UClass*>(Entry.Type));
					}
				}
				return true;
			}

			UStruct* GetFirstType() const
			{
				// Entries keep their order of creation, so for a batch of one description this is
				// that type. After a failed Define the list is empty and the result is null.
				return Pending.Num() > 0 ? Pending[0].Type : nullptr;
			}

		private:
			// The result is false in every case, so that a step can report and leave with a single
			// return statement.
			bool Fail(const FString& Message)
			{
				OutError = Message;
				return false;
			}

			// FNAME_Find does not create a name, so text that was never a name gives none and
			// matches nothing. Names compare without regard to case. The returned pointer goes
			// into Pending and must not be kept across an append.
			FPendingType* FindPending(const FString& Name, bool bClass)
			{
				const FName TypeName(*Name, FNAME_Find);
				for (FPendingType& Entry : Pending)
				{
					if (Entry.bIsClass == bClass && Entry.Description->Name == TypeName && !TypeName.IsNone())
					{
						return &Entry;
					}
				}
				return nullptr;
			}

			// The batch is searched before the registered classes, because its own classes are not
			// registered until Define ends.
			UClass* ResolveClass(const FString& Name)
			{
				if (FPendingType* Entry = FindPending(Name, true))
				{
					return static_cast<UClass*>(Entry->Type);
				}
				return FindClass(Name);
			}

			UScriptStruct* ResolveStruct(const FString& Name)
			{
				if (FPendingType* Entry = FindPending(Name, false))
				{
					return static_cast<UScriptStruct*>(Entry->Type);
				}
				return FindStruct(Name);
			}

			bool CreateTypes()
			{
				// Pass 0 creates the structures and pass 1 the classes, so structures come first
				// in Pending.
				for (int32 Pass = 0; Pass < 2; ++Pass)
				{
					const bool bClasses = Pass == 1;
					for (const FTypeDescription& Description : bClasses ? Classes : Structs)
					{
						const FString Name = Description.Name.ToString();
						if (Description.Name.IsNone())
						{
							return Fail(bClasses ? TEXT("a class has no name") : TEXT("a structure has no name"));
						}
						// Structures and classes share one set of names here. Entries are appended
						// as the loop runs, so a name given twice in the same batch is caught at
						// its second use.
						if (FindClass(Name) != nullptr || FindStruct(Name) != nullptr || FindPending(Name, true) != nullptr || FindPending(Name, false) != nullptr)
						{
							return Fail(FString::Printf(TEXT("type '%s' is already defined"), *Name));
						}
						FPendingType& Entry = Pending.Emplace_GetRef();
						Entry.Description = &Description;
						Entry.bIsClass = bClasses;
						if (bClasses)
						{
							UBlueprintGeneratedClass* Class = NewObject<UBlueprintGeneratedClass>(GetTransientPackage(), Description.Name, RF_Public);
							Class->ClassFlags = CLASS_CompiledFromBlueprint;
							Entry.Type = Class;
						}
						else
						{
							Entry.Type = NewObject<UUserDefinedStruct>(GetTransientPackage(), Description.Name, RF_Public);
						}
					}
				}
				return true;
			}

			bool ResolveSupers()
			{
				for (FPendingType& Entry : Pending)
				{
					const FString Name = Entry.Description->Name.ToString();
					const FString& SuperName = Entry.Description->SuperName;
					if (Entry.bIsClass)
					{
						// A class without a super name derives from Object, whereas a structure
						// without one simply has no super. The super may stand later in the batch,
						// since every type object already exists.
						UClass* Super = ResolveClass(SuperName.IsEmpty() ? FString(TEXT("Object")) : SuperName);
						if (Super == nullptr)
						{
							return Fail(FString::Printf(TEXT("class '%s': unknown super class '%s'"), *Name, *SuperName));
						}
						UClass* Class = static_cast<UClass*>(Entry.Type);
						Class->SetSuperStruct(Super);
					}
					else if (!SuperName.IsEmpty())
					{
						UScriptStruct* Super = ResolveStruct(SuperName);
						if (Super == nullptr)
						{
							return Fail(FString::Printf(TEXT("structure '%s': unknown super structure '%s'"), *Name, *SuperName));
						}
						Entry.Type->SetSuperStruct(Super);
					}
				}
				// A super chain that comes back to where it started never reaches a native type. Only the
				// new types can form a cycle, so a chain longer than all of them plus the natives above has one.
				for (FPendingType& Entry : Pending)
				{
					// Comparing with the entry's own type finds a cycle that the entry belongs to.
					// The counter finds one that it only leads into: with C deriving from A, and A
					// and B from each other, the walk from C counts A, B, A, B and stops at 4,
					// which exceeds the 3 pending types. Without the counter that walk would not
					// end.
					int32 PendingSteps = 0;
					for (const UStruct* Current = Entry.Type->GetSuperStruct(); Current != nullptr; Current = Current->GetSuperStruct())
					{
						const bool bPending = Pending.ContainsByPredicate([Current](const FPendingType& Other)
							{
								return Other.Type == Current;
							});
						if (Current == Entry.Type || (bPending && ++PendingSteps > Pending.Num()))
						{
							return Fail(FString::Printf(TEXT("type '%s' derives from itself"), *Entry.Description->Name.ToString()));
						}
					}
				}
				// Runs only after all supers are set and cycles are ruled out, because the native
				// class may lie several new classes up the chain. Its constructor and reference
				// callback are taken over, so objects of the new class are built and scanned like
				// those of the native one.
				for (FPendingType& Entry : Pending)
				{
					if (Entry.bIsClass)
					{
						UClass* Class = static_cast<UClass*>(Entry.Type);
						UClass* Native = Class->GetNativeClass();
						Class->ClassConstructor = Native->ClassConstructor;
						Class->ClassAddReferencedObjects = Native->ClassAddReferencedObjects;
					}
				}
				return true;
			}

			bool AddProperties()
			{
				for (FPendingType& Entry : Pending)
				{
					for (const FPropertyDescription& Description : Entry.Description->Properties)
					{
						FProperty* Property = nullptr;
						if (!CreateProperty(Entry, Description, Property))
						{
							return false;
						}
						// Must happen before the next property is created: the test for duplicates
						// in CreateProperty walks the properties already added to the type.
						Entry.Type->AddCppProperty(Property);
						if (!Description.AuthoredName.IsEmpty())
						{
							if (Entry.bIsClass)
							{
								static_cast<UBlueprintGeneratedClass*>(Entry.Type)->SetAuthoredNameForField(Description.Name, Description.AuthoredName);
							}
							else
							{
								static_cast<UUserDefinedStruct*>(Entry.Type)->SetAuthoredNameForField(Description.Name, Description.AuthoredName);
							}
						}
					}
				}
				return true;
			}

			FString DescribeProperty(const FPendingType& Entry, const FPropertyDescription& Description) const
			{
				return FString::Printf(TEXT("%s '%s', property '%s'"), Entry.bIsClass ? TEXT("class") : TEXT("structure"),
					*Entry.Description->Name.ToString(), *Description.Name.ToString());
			}

			// Every check on the description comes before the first allocation, so a failure
			// leaves no property without an owner. The caller adds the result to the type.
			bool CreateProperty(const FPendingType& Entry, const FPropertyDescription& Description, FProperty*& OutProperty)
			{
				const FString Where = DescribeProperty(Entry, Description);
				if (Description.Name.IsNone())
				{
					return Fail(FString::Printf(TEXT("%s '%s': a property has no name"), Entry.bIsClass ? TEXT("class") : TEXT("structure"), *Entry.Description->Name.ToString()));
				}
				// Covers only the type's own properties. Names taken from a super are tested later
				// by CheckInheritedNames.
				for (FField* Field = Entry.Type->ChildProperties; Field != nullptr; Field = Field->Next)
				{
					if (Field->GetFName() == Description.Name)
					{
						return Fail(Where + TEXT(": defined twice"));
					}
				}
				// Checked before the value is copied to the property, where it counts the elements
				// of a static array. 1 means a single value; 0 and negative values are refused.
				if (Description.ArrayDim < 1 || Description.ArrayDim > MaxArrayDim)
				{
					return Fail(FString::Printf(TEXT("%s: dim %d is out of range (1 to %d)"), *Where, Description.ArrayDim, MaxArrayDim));
				}
				if (Description.bBitfield && (Description.Kind != EPropertyKind::Bool || Description.ArrayDim != 1))
				{
					return Fail(Where + TEXT(": only a single bool can be a bitfield"));
				}
				// A class name on a kind that cannot use it is an error and is not ignored. That
				// includes maps and interfaces, whose class is fixed below.
				if (!Description.ClassName.IsEmpty() && !TakesClass(Description.Kind))
				{
					return Fail(Where + TEXT(": only object references, arrays and sets take a class"));
				}
				if (!Description.StructName.IsEmpty() && Description.Kind != EPropertyKind::Struct)
				{
					return Fail(Where + TEXT(": only a structure property takes a structure"));
				}

				// A map's values and an interface property hold any object.
				UClass* Class = UObject::StaticClass();
				if (TakesClass(Description.Kind))
				{
					const FString ClassName = Description.ClassName.IsEmpty() ? FString(TEXT("Object")) : Description.ClassName;
					Class = ResolveClass(ClassName);
					if (Class == nullptr)
					{
						return Fail(FString::Printf(TEXT("%s: unknown class '%s'"), *Where, *ClassName));
					}
				}
				UScriptStruct* Struct = nullptr;
				if (Description.Kind == EPropertyKind::Struct)
				{
					// A structure of this batch is not laid out yet at this point. Only its
					// pointer is needed here; Link later makes sure it is laid out before the type
					// that holds it.
					Struct = ResolveStruct(Description.StructName);
					if (Struct == nullptr)
					{
						return Fail(FString::Printf(TEXT("%s: unknown structure '%s'"), *Where, *Description.StructName));
					}
				}

				const FFieldVariant Owner(Entry.Type);
				const FName Name = Description.Name;
				const EObjectFlags Flags = RF_Public;
				FProperty* Property = nullptr;
				switch (Description.Kind)
				{
				case EPropertyKind::Object:
					Property = new FObjectProperty(Owner, Name, Flags, Class);
					break;
				case EPropertyKind::Weak:
					Property = new FWeakObjectProperty(Owner, Name, Flags, Class);
					break;
				case EPropertyKind::Lazy:
					Property = new FLazyObjectProperty(Owner, Name, Flags, Class);
					break;
				case EPropertyKind::Soft:
					Property = new FSoftObjectProperty(Owner, Name, Flags, Class);
					break;
				case EPropertyKind::Class:
					Property = new FClassProperty(Owner, Name, Flags, Class);
					break;
				case EPropertyKind::SoftClass:
					Property = new FSoftClassProperty(Owner, Name, Flags, Class);
					break;
				case EPropertyKind::String:
					Property = new FStrProperty(Owner, Name, Flags);
					break;
				case EPropertyKind::Name:
					Property = new FNameProperty(Owner, Name, Flags);
					break;
				case EPropertyKind::Text:
					Property = new FTextProperty(Owner, Name, Flags);
					break;
				case EPropertyKind::Bool:
				{
					FBoolProperty* BoolProperty = new FBoolProperty(Owner, Name, Flags);
					if (Description.bBitfield)
					{
						// Makes it a non-native bool stored in one byte, with its value in the bit
						// of mask 1.
						BoolProperty->SetBoolSize(1, false, 1);
					}
					Property = BoolProperty;
					break;
				}
				case EPropertyKind::Int:
					Property = new FIntProperty(Owner, Name, Flags);
					break;
				case EPropertyKind::Float:
					Property = new FFloatProperty(Owner, Name, Flags);
					break;
				case EPropertyKind::Struct:
					Property = new FStructProperty(Owner, Name, Flags, Struct);
					break;
				case EPropertyKind::Array:
				{
					FArrayProperty* ArrayProperty = new FArrayProperty(Owner, Name, Flags);
					// The element property belongs to the array property, not to the type, so it
					// does not count as a second property of the same name. verify evaluates its
					// expression even in builds where checks are off, so the call is not lost
					// there.
					verify(ArrayProperty->AddCppProperty(new FObjectProperty(ArrayProperty, Name, Flags, Class)));
					Property = ArrayProperty;
					break;
				}
				case EPropertyKind::Set:
				{
					FSetProperty* SetProperty = new FSetProperty(Owner, Name, Flags);
					verify(SetProperty->AddCppProperty(new FObjectProperty(SetProperty, Name, Flags, Class)));
					Property = SetProperty;
					break;
				}
				case EPropertyKind::Map:
				{
					FMapProperty* MapProperty = new FMapProperty(Owner, Name, Flags);
					// The order of these two calls matters: the first property added becomes the
					// key, the second the value. Keys are names and values are object references.
					verify(MapProperty->AddCppProperty(new FNameProperty(MapProperty, Name, Flags)));
					verify(MapProperty->AddCppProperty(new FObjectProperty(MapProperty, Name, Flags, Class)));
					Property = MapProperty;
					break;
				}
				case EPropertyKind::Interface:
					Property = new FInterfaceProperty(Owner, Name, Flags, Class);
					break;
				}
				// Reached with null only when the kind matches no case above; nothing has been
				// allocated then.
				if (Property == nullptr)
				{
					return Fail(Where + TEXT(": unknown kind"));
				}
				// Has to be set before the type is linked, because the element count decides how
				// much room the property takes.
				Property->ArrayDim = Description.ArrayDim;
				Property->SetPropertyFlags(CPF_Edit | CPF_BlueprintVisible);
				if (Description.bDeprecated)
				{
					Property->SetPropertyFlags(CPF_Deprecated);
				}
				OutProperty = Property;
				return true;
			}

			// A pass of its own, because a super may stand later in the batch than the type
			// deriving from it. While the properties of the derived type are being created, such a
			// super has none yet and a clash would go unseen.
			bool CheckInheritedNames()
			{
				for (const FPendingType& Entry : Pending)
				{
					const UStruct* Super = Entry.Type->GetSuperStruct();
					for (FField* Field = Entry.Type->ChildProperties; Field != nullptr; Field = Field->Next)
					{
						if (Super != nullptr && Super->FindPropertyByName(Field->GetFName()) != nullptr)
						{
							return Fail(FString::Printf(TEXT("%s '%s', property '%s': its super already has a property of that name"),
								Entry.bIsClass ? TEXT("class") : TEXT("structure"), *Entry.Description->Name.ToString(), *Field->GetName()));
						}
					}
				}
				return true;
			}

			// Gives null for a type from outside the batch and for a null type, since each entry
			// has its type set by the time this is called. Link relies on both.
			FPendingType* FindPendingType(const UStruct* Type)
			{
				for (FPendingType& Entry : Pending)
				{
					if (Entry.Type == Type)
					{
						return &Entry;
					}
				}
				return nullptr;
			}

			/** Lays out a type after the types it holds by value (its super and its structure properties). */
			bool Link(FPendingType& Entry)
			{
				if (Entry.LinkState == 2)
				{
					return true;
				}
				// Meeting a type in state 1 means the recursion has come back to one still in
				// progress. If structure A holds B and B holds A, linking A starts B, which asks
				// for A again and fails here instead of recursing without end.
				if (Entry.LinkState == 1)
				{
					return Fail(FString::Printf(TEXT("structure '%s' contains itself"), *Entry.Description->Name.ToString()));
				}
				Entry.LinkState = 1;
				TArray<const UStruct*> Dependencies;
				// May add null for a structure without a super; the lookup below finds no entry
				// for it and skips it.
				Dependencies.Add(Entry.Type->GetSuperStruct());
				for (FField* Field = Entry.Type->ChildProperties; Field != nullptr; Field = Field->Next)
				{
					// Only structure properties count, because their bytes lie inside the owner.
					// Object references and containers do not need the other type's size, so two
					// classes may refer to each other.
					if (const FStructProperty* StructProperty = CastField<FStructProperty>(Field))
					{
						Dependencies.Add(StructProperty->Struct);
					}
				}
				for (const UStruct* Dependency : Dependencies)
				{
					// Types from outside the batch have no entry and are passed over; they need no
					// layout from this batch.
					FPendingType* DependencyEntry = FindPendingType(Dependency);
					if (DependencyEntry != nullptr && !Link(*DependencyEntry))
					{
						return false;
					}
				}
				// The size of this type depends on its super and the structures it holds, so its
				// own layout waits until they are done. State 2 then keeps a type reached by
				// several paths from being linked twice.
				Entry.Type->Link();
				Entry.LinkState = 2;
				return true;
			}

			bool LinkAll()
			{
				for (FPendingType& Entry : Pending)
				{
					if (!Link(Entry))
					{
						return false;
					}
				}
				return true;
			}

			// Destroys the newest entry first, then empties the list so that no pointer to a
			// destroyed type stays behind for GetFirstType.
			void DestroyCreated()
			{
				for (int32 Index = Pending.Num() - 1; Index >= 0; --Index)
				{
					DestroyObject(Pending[Index].Type);
				}
				Pending.Empty();
			}

			// Held by reference, not copied: the arrays and the error text must live as long as
			// the batch.
			const TArray<FTypeDescription>& Structs;
			const TArray<FTypeDescription>& Classes;
			FString& OutError;
			TArray<FPendingType> Pending;
		};
	}

	// True for the kinds whose own value refers to a single object or class. Interfaces are not
	// among them, and containers are added by TakesClass.
	bool IsObjectTyped(EPropertyKind Kind)
	{
		switch (Kind)
		{
		case EPropertyKind::Object:
		case EPropertyKind::Weak:
		case EPropertyKind::Lazy:
		case EPropertyKind::Soft:
		case EPropertyKind::Class:
		case EPropertyKind::SoftClass:
			return true;
		default:
			return false;
		}
	}

	bool TakesClass(EPropertyKind Kind)
	{
		return IsObjectTyped(Kind) || Kind == EPropertyKind::Array || Kind == EPropertyKind::Set;
	}

	// Types that refer to each other must be passed in one call, since a name is resolved only
	// within the batch or among types that already exist.
	bool DefineTypes(const TArray<FTypeDescription>& Structs, const TArray<FTypeDescription>& Classes, FString& OutError)
	{
		FTypeBatch Batch(Structs, Classes, OutError);
		return Batch.Define();
	}

	// The description is copied into a local array declared before the batch, so it outlives the
	// pointers the batch keeps. As the batch has one entry, its super and the structures it holds
	// must already exist.
	UScriptStruct* DefineStruct(const FTypeDescription& Description, FString& OutError)
	{
		const TArray<FTypeDescription> Structs = {Description};
		const TArray<FTypeDescription> NoClasses;
		FTypeBatch Batch(Structs, NoClasses, OutError);
		return Batch.Define() ? static_cast<UScriptStruct*>(Batch.GetFirstType()) : nullptr;
	}

	// A lone class may still have properties that refer to itself, because its object exists
	// before its properties are resolved.
	UClass* DefineClass(const FTypeDescription& Description, FString& OutError)
	{
		const TArray<FTypeDescription> NoStructs;
		const TArray<FTypeDescription> Classes = {Description};
		FTypeBatch Batch(NoStructs, Classes, OutError);
		return Batch.Define() ? static_cast<UClass*>(Batch.GetFirstType()) : nullptr;
	}

	// Sees registered classes only, so a class from a batch appears here once Define has
	// registered it.
	UClass* FindClass(const FString& Name)
	{
		const FName ClassName(*Name, FNAME_Find);
		return ClassName.IsNone() ? nullptr : Private::FindClassByName(ClassName);
	}

	UScriptStruct* FindStruct(const FString& Name)
	{
		const FName StructName(*Name, FNAME_Find);
		if (StructName.IsNone())
		{
			return nullptr;
		}
		// There is no table of structure names, so this walks all structure objects and its cost
		// grows with their number.
		for (TObjectIterator<UScriptStruct> It; It; ++It)
		{
			if (It->GetFName() == StructName)
			{
				return *It;
			}
		}
		return nullptr;
	}
}
