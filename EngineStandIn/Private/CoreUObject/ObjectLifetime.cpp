// Copyright Tarnel Demo Editor contributors.
#include "ObjectArray.h"

#include "StandIn/Objects.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"
#include <algorithm>
#include <cstring>
#include <new>

namespace StandIn::Private
{
	namespace
	{
		/** The construction UObjectBase's constructor completes; one at a time per thread. */
		thread_local FPendingConstruction* GPendingConstruction = nullptr;

		/** Class objects made before the class of classes and the package class existed. */
		struct FDeferredClass
		{
			// Has no outer, and possibly no class, until ProcessDeferredClasses supplies them.
			UClass* Class;
			const TCHAR* Module;
		};

		// ClassClass and PackageClass stay null until RegisterNativeClass meets those two classes.
		// Until both are known, registered classes wait in Deferred, since a class object needs
		// the one as its class and a package made from the other as its outer.
		struct FClassRegistry
		{
			UClass* ClassClass = nullptr;
			UClass* PackageClass = nullptr;
			TArray<FDeferredClass> Deferred;
			TMap<FString, UPackage*> ScriptPackages;
			TMap<FName, UClass*> ClassesByName;
			UPackage* TransientPackage = nullptr;
		};

		FClassRegistry& GetClassRegistry()
		{
			static FClassRegistry* const Registry = new FClassRegistry();
			return *Registry;
		}

		SIZE_T GetAllocationAlignment(int32 MinAlignment)
		{
			// Raises small alignments to the default of operator new: 8 becomes 16 where that
			// default is 16. Allocation and deletion must pass the same value, so both go through
			// here.
			return std::max<SIZE_T>(static_cast<SIZE_T>(MinAlignment), __STDCPP_DEFAULT_NEW_ALIGNMENT__);
		}

		UPackage* FindOrCreateScriptPackage(const TCHAR* Module)
		{
			FClassRegistry& Registry = GetClassRegistry();
			const FString PackageName = FString(TEXT("/Script/")) + Module;
			if (UPackage* const* Existing = Registry.ScriptPackages.Find(PackageName))
			{
				return *Existing;
			}
			// Uses the registered package class directly, so PackageClass must be set by now;
			// ProcessDeferredClasses makes sure of that. A package has no outer.
			UPackage* Package = static_cast<UPackage*>(FObjectLifetime::Construct(
				Registry.PackageClass, Registry.PackageClass, nullptr, FName(*PackageName), RF_Public | RF_Standalone));
			Registry.ScriptPackages.Add(PackageName, Package);
			return Package;
		}

		/** Gives the classes registered early their class and package, once both classes exist. */
		void ProcessDeferredClasses()
		{
			FClassRegistry& Registry = GetClassRegistry();
			if (Registry.ClassClass == nullptr || Registry.PackageClass == nullptr)
			{
				return;
			}
			while (Registry.Deferred.Num() > 0)
			{
				// Taken off the list before it is handled, so each class is completed once.
				const FDeferredClass Entry = Registry.Deferred.Pop();
				FObjectLifetime::SetClass(Entry.Class, Registry.ClassClass);
				FObjectLifetime::SetOuter(Entry.Class, FindOrCreateScriptPackage(Entry.Module));
			}
		}

		bool HasLiveInstances(const UClass* Class)
		{
			for (UObject* Object : GetObjectArray().GetObjectsInCreationOrder())
			{
				// An exact match: instances of a subclass do not count for this class.
				if (Object->GetClass() == Class)
				{
					return true;
				}
			}
			return false;
		}
	}

	void FObjectLifetime::InitializeObjectBase(UObjectBase* Object)
	{
		FPendingConstruction* Pending = GPendingConstruction;
		// Objects are made by NewObject only: it prepares the memory and the values read here.
		check(Pending != nullptr && Pending->Memory == static_cast<void*>(Object));
		// Cleared as soon as it is taken, which lets Construct check that the constructor really
		// came through here and leaves the place free for a construction nested in a derived
		// constructor. Pending itself stays valid on the caller's stack.
		GPendingConstruction = nullptr;
		Object->ClassPrivate = Pending->Class;
		Object->OuterPrivate = Pending->Outer;
		Object->NamePrivate = Pending->Name;
		Object->ObjectFlags = Pending->Flags;
		UObject* AsObject = reinterpret_cast<UObject*>(Object);
		Object->InternalIndex = GetObjectArray().Allocate(AsObject);
		GetObjectArray().AddName(AsObject, Pending->Name);
		// The old outer is null because a new object is not yet in the index.
		GetObjectArray().MoveInner(Object->InternalIndex, nullptr, Pending->Outer);
	}

	void FObjectLifetime::SetClass(UObjectBase* Object, UClass* Class)
	{
		Object->ClassPrivate = Class;
	}

	void FObjectLifetime::SetOuter(UObjectBase* Object, UObject* Outer)
	{
		// Must come before the assignment, because it needs the old outer to find the entry to
		// remove.
		GetObjectArray().MoveInner(Object->InternalIndex, Object->OuterPrivate, Outer);
		Object->OuterPrivate = Outer;
	}

	UObject* FObjectLifetime::Construct(UClass* Class, UClass* NativeClass, UObject* Outer, FName Name, EObjectFlags Flags)
	{
		// The size is that of the actual class, which for a run-time class may exceed the native
		// one, although the native constructor runs on this memory.
		const int32 Size = Class != nullptr ? Class->GetPropertiesSize() : NativeClass->GetPropertiesSize();
		const SIZE_T Alignment = GetAllocationAlignment(Class != nullptr ? Class->GetMinAlignment() : NativeClass->GetMinAlignment());
		void* Memory = ::operator new(static_cast<SIZE_T>(Size), std::align_val_t(Alignment));
		// Members that the constructor leaves alone and properties added at run time start as
		// zero.
		std::memset(Memory, 0, static_cast<SIZE_T>(Size));

		FPendingConstruction Pending;
		Pending.Memory = Memory;
		Pending.Class = Class;
		Pending.Outer = Outer;
		Pending.Name = Name;
		Pending.Flags = Flags;
		check(GPendingConstruction == nullptr);
		GPendingConstruction = &Pending;
		// A run-time class has no constructor of its own, so that of its native class runs;
		// UObjectBase's constructor takes up Pending on the way.
		NativeClass->ClassConstructor(Memory);
		check(GPendingConstruction == nullptr);

		UObject* Object = static_cast<UObject*>(Memory);
		// Properties the native constructor does not know about are set up here, after the native
		// part exists.
		if (Class != nullptr && Class != NativeClass)
		{
			Class->InitializeNonNativeProperties(Object);
		}
		// The new object may be one that an earlier soft path lookup did not find, so cached
		// results must be looked up again.
		FSoftObjectPath::InvalidateTag();
		return Object;
	}

	bool FObjectLifetime::Destroy(UObject* Object)
	{
		if (Object == nullptr || !Object->IsValidLowLevel() || IsPermanentObject(Object))
		{
			return false;
		}
		FObjectItem* Item = GetObjectArray().GetItem(Object->GetUniqueID());
		// Refuses a second call for the same object, for example one made from within its own
		// BeginDestroy.
		if (Object->HasAnyFlags(RF_BeginDestroyed))
		{
			return false;
		}
		// Instances need their class for layout and cleanup, so a class outlives them.
		if (Object->IsA(UClass::StaticClass()) && HasLiveInstances(static_cast<UClass*>(Object)))
		{
			return false;
		}
		// Set before the destroy hooks run, so that weak pointers already give null inside them.
		Item->bGarbage = true;
		Object->SetFlagsTo(Object->GetFlags() | RF_BeginDestroyed);
		Object->BeginDestroy();
		Object->FinishDestroy();

		// Objects inside this one outlive it (nothing destroys them with it); they move to the
		// transient package so that their outer never dangles.
		for (UObject* Inner : GetObjectArray().GetInners(Object))
		{
			SetOuter(Inner, GetTransientPackage());
		}

		UClass* Class = Object->GetClass();
		// The run-time properties go before the native destructor, while the object and its class
		// can still be used.
		Class->DestroyNonNativeProperties(Object);
		// Worked out before the destructor runs, because the class is no longer read from the
		// object afterwards; it must equal the alignment used in Construct.
		const SIZE_T Alignment = GetAllocationAlignment(Class->GetMinAlignment());
		// Ends in UObjectBase's destructor, which frees the slot and the index entries.
		Object->~UObject();
		::operator delete(static_cast<void*>(Object), std::align_val_t(Alignment));
		return true;
	}

	void FObjectLifetime::SetupNativeClass(UClass* Class, const FNativeClassParams& Params, UClass* SuperClass)
	{
		Class->SetSuperStruct(SuperClass);
		Class->SetNativeLayout(Params.Size, Params.Alignment);
		Class->ClassConstructor = Params.Construct;
		Class->ClassAddReferencedObjects = Params.AddReferencedObjects;
		Class->ClassFlags = CLASS_Native | static_cast<EClassFlags>(Params.ClassFlags);
	}

	UClass* RegisterNativeClass(const FNativeClassParams& Params)
	{
		// This may register the superclass first, which uses GPendingConstruction itself, so it
		// has to happen before that is set below.
		UClass* SuperClass = Params.GetSuperClass != nullptr ? Params.GetSuperClass() : nullptr;
		FClassRegistry& Registry = GetClassRegistry();

		// The class object itself is made from UClass's layout, known here without UClass::StaticClass
		// (which may be what is being registered).
		FNativeClassParams ClassClassParams{};
		ClassClassParams.Size = static_cast<int32>(sizeof(UClass));
		ClassClassParams.Alignment = static_cast<int32>(alignof(UClass));
		const SIZE_T Alignment = GetAllocationAlignment(ClassClassParams.Alignment);
		void* Memory = ::operator new(sizeof(UClass), std::align_val_t(Alignment));
		std::memset(Memory, 0, sizeof(UClass));
		FPendingConstruction Pending;
		Pending.Memory = Memory;
		// Still null while the first classes are registered; ProcessDeferredClasses fills it in
		// later.
		Pending.Class = Registry.ClassClass;
		Pending.Name = FName(Params.Name);
		Pending.Flags = RF_Public | RF_Standalone;
		check(GPendingConstruction == nullptr);
		GPendingConstruction = &Pending;
		UClass::StandInConstructInPlace(Memory);
		UClass* Class = static_cast<UClass*>(Memory);

		FObjectLifetime::SetupNativeClass(Class, Params, SuperClass);
		// The two special classes are recognised by their construct function rather than by name.
		if (Params.Construct == &UClass::StandInConstructInPlace)
		{
			Registry.ClassClass = Class;
		}
		else if (Params.Construct == &UPackage::StandInConstructInPlace)
		{
			Registry.PackageClass = Class;
		}
		// Late classes pass through the list as well; once both special classes exist, the next
		// call empties it at once.
		Registry.Deferred.Add(FDeferredClass{Class, Params.Module});
		ProcessDeferredClasses();
		RegisterClassName(Class);
		return Class;
	}

	void RegisterClassName(UClass* Class)
	{
		GetClassRegistry().ClassesByName.Add(Class->GetFName(), Class);
	}

	void UnregisterClassName(UClass* Class)
	{
		FClassRegistry& Registry = GetClassRegistry();
		// A later class may have taken over the name, and its entry must stay.
		if (Registry.ClassesByName.FindRef(Class->GetFName()) == Class)
		{
			Registry.ClassesByName.Remove(Class->GetFName());
		}
	}

	UClass* FindClassByName(FName Name)
	{
		return GetClassRegistry().ClassesByName.FindRef(Name);
	}

	bool IsPermanentObject(const UObject* Object)
	{
		const FClassRegistry& Registry = GetClassRegistry();
		// Tested separately because the transient package is not listed among the script packages.
		if (Object == Registry.TransientPackage)
		{
			return true;
		}
		if (Object->IsA(UClass::StaticClass()) && static_cast<const UClass*>(Object)->IsNative())
		{
			return true;
		}
		for (const TPair<FString, UPackage*>& Entry : Registry.ScriptPackages)
		{
			if (Entry.Value == Object)
			{
				return true;
			}
		}
		return false;
	}

	TArray<UObject*> GetObjectsOfClass(const UClass* Class, bool bIncludeGarbage)
	{
		TArray<UObject*> Result;
		for (UObject* Object : GetObjectArray().GetObjectsInCreationOrder())
		{
			// Garbage is tested first, and a null class accepts whatever remains.
			if ((bIncludeGarbage || !Object->IsGarbage()) && (Class == nullptr || Object->IsA(Class)))
			{
				Result.Add(Object);
			}
		}
		return Result;
	}

	bool IsChildOfClass(const UClass* Class, const UClass* Base)
	{
		return Class != nullptr && Class->IsChildOf(Base);
	}

	UPackage* GetOrCreateTransientPackage()
	{
		FClassRegistry& Registry = GetClassRegistry();
		// Made on first use, when UPackage::StaticClass can supply the class.
		if (Registry.TransientPackage == nullptr)
		{
			UClass* PackageClass = UPackage::StaticClass();
			Registry.TransientPackage = static_cast<UPackage*>(FObjectLifetime::Construct(
				PackageClass, PackageClass, nullptr, FName(TEXT("/Engine/Transient")), RF_Public | RF_Transient));
		}
		return Registry.TransientPackage;
	}
}

UPackage* GetTransientPackage()
{
	return StandIn::Private::GetOrCreateTransientPackage();
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	check(Class != nullptr);
	// The plain name drops a number, so a base of "Sword_3" starts again from "Sword".
	const FString Base = BaseName.IsNone() ? Class->GetName() : BaseName.GetPlainNameString();
	UClass* MutableClass = const_cast<UClass*>(Class);
	for (;;)
	{
		// The counter belongs to the class and keeps rising, so names tried before are not tried
		// again through this class. From 0 the first number is 1, which FName shows as "_0".
		const FName Candidate(*Base, ++MutableClass->ClassUnique);
		bool bTaken = false;
		for (UObject* Existing : StandIn::Private::GetObjectArray().FindByName(Candidate))
		{
			// A name is taken only under the same outer; objects elsewhere may share it.
			// FindByName includes garbage, so an object being destroyed still blocks its name.
			if (Existing->GetOuter() == Outer)
			{
				bTaken = true;
				break;
			}
		}
		if (!bTaken)
		{
			return Candidate;
		}
	}
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = const_cast<UClass*>(Params.Class);
	if (Class == nullptr)
	{
		return nullptr;
	}
	UClass* NativeClass = Class->GetNativeClass();
	check(NativeClass != nullptr && NativeClass->ClassConstructor != nullptr);
	UObject* Outer = Params.Outer;
	// An object that is not a package needs an outer, so it goes into the transient package; a
	// package may stand at the top.
	if (Outer == nullptr && !Class->IsChildOf(UPackage::StaticClass()))
	{
		Outer = GetTransientPackage();
	}
	// The outer is settled first because uniqueness is judged within it. A given name is used as
	// it stands.
	const FName Name = Params.Name.IsNone() ? MakeUniqueObjectName(Outer, Class) : Params.Name;
	return StandIn::Private::FObjectLifetime::Construct(Class, NativeClass, Outer, Name, Params.SetFlags);
}

namespace StandIn
{
	bool DestroyObject(UObject* Object)
	{
		return Private::FObjectLifetime::Destroy(Object);
	}

	TArray<UObject*> GetLiveObjects(const UClass* Class)
	{
		return Private::GetObjectsOfClass(Class, false);
	}

	TArray<uint8> ReadObjectMemory(const UObject* Object)
	{
		TArray<uint8> Bytes;
		if (Object != nullptr && Object->GetClass() != nullptr)
		{
			// Takes the size of the actual class, so properties added at run time are included;
			// pointers are copied as raw bytes, not followed.
			const int32 Size = Object->GetClass()->GetPropertiesSize();
			Bytes.SetNum(Size);
			std::memcpy(Bytes.GetData(), static_cast<const void*>(Object), static_cast<SIZE_T>(Size));
		}
		return Bytes;
	}

	void DestroyAllObjects()
	{
		// Weak references: destroying one object may destroy others (a widget its children).
		TArray<FWeakObjectPtr> Instances;
		// Kept apart because Destroy refuses a class that still has instances.
		TArray<FWeakObjectPtr> Types;
		for (UObject* Object : Private::GetObjectArray().GetObjectsInCreationOrder())
		{
			(Object->IsA(UStruct::StaticClass()) ? Types : Instances).Add(FWeakObjectPtr(Object));
		}
		// Instances first (newest first), then the types they were made from.
		for (TArray<FWeakObjectPtr>* List : {&Instances, &Types})
		{
			for (int32 Index = List->Num() - 1; Index >= 0; --Index)
			{
				// Passing true also returns objects merely marked as garbage, which would
				// otherwise be left behind. Destroy itself turns away null and permanent objects.
				Private::FObjectLifetime::Destroy((*List)[Index].Get(true));
			}
		}
	}
}
