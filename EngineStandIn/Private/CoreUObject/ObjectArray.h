// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"
#include <map>
#include <unordered_map>

class UClass;
class UObject;
class UObjectBase;
class UPackage;

namespace StandIn::Private
{
	/** One slot of the global object array. */
	struct FObjectItem
	{
		UObject* Object = nullptr;
		/** Unique per object ever made; 0 for a free slot. Also the object's place in creation order. */
		int32 SerialNumber = 0;
		/** Set once the object is being destroyed (or marked as garbage): weak pointers give null. */
		bool bGarbage = false;
	};

	/**
	 * Every live object, by slot. Freed slots are reused; the serial number tells a new occupant from
	 * an old one. Objects are also indexed by name and kept in creation order.
	 */
	class FObjectArray
	{
	public:
		/** Gives Object a slot and a new serial number; returns the slot. */
		int32 Allocate(UObject* Object);

		/** Frees the slot of a destroyed object. */
		void Free(int32 Index);

		const FObjectItem* GetItem(int32 Index) const
		{
			return Index >= 0 && Index < Items.Num() ? &Items[Index] : nullptr;
		}

		FObjectItem* GetItem(int32 Index)
		{
			return Index >= 0 && Index < Items.Num() ? &Items[Index] : nullptr;
		}

		/** Registers an object's name (after construction set it). */
		void AddName(UObject* Object, FName Name);

		/** Live objects named Name (garbage included), in creation order. */
		TArray<UObject*> FindByName(FName Name) const;

		/** Every object with a slot (garbage included), in creation order. */
		TArray<UObject*> GetObjectsInCreationOrder() const;

		/** Records that the object in slot Index moves from OldOuter to NewOuter (either may be null). */
		void MoveInner(int32 Index, const UObject* OldOuter, const UObject* NewOuter);

		/** Objects with a slot whose outer is Outer, in creation order. */
		TArray<UObject*> GetInners(const UObject* Outer) const;

	private:
		TArray<FObjectItem> Items;
		TArray<int32> FreeIndices;
		int32 NextSerialNumber = 1;
		std::map<int32, UObject*> CreationOrder;

		struct FNameHash
		{
			size_t operator()(const FName& Name) const
			{
				return GetTypeHash(Name);
			}
		};

		/** A hash map rather than a TMap: objects leave it one by one, and a TMap's removal is linear. */
		std::unordered_map<FName, TArray<UObject*>, FNameHash> ObjectsByName;
		/** By outer, its inners by serial number; so that destroying an object does not look at every other one. */
		std::unordered_map<const UObject*, std::map<int32, UObject*>> InnersByOuter;
	};

	/** The one object array of the process. */
	FObjectArray& GetObjectArray();

	/** What the object being constructed receives in UObjectBase's constructor. */
	struct FPendingConstruction
	{
		void* Memory = nullptr;
		UClass* Class = nullptr;
		UObject* Outer = nullptr;
		FName Name;
		EObjectFlags Flags = RF_NoFlags;
	};

	/** Object creation and destruction, with access to the private parts of objects and classes. */
	struct FObjectLifetime
	{
		/** Allocates and constructs an object; Class may be null while the class of classes is being registered. */
		static UObject* Construct(UClass* Class, UClass* NativeClass, UObject* Outer, FName Name, EObjectFlags Flags);

		/** Destroys an object (see StandIn::DestroyObject). */
		static bool Destroy(UObject* Object);

		/** Called by UObjectBase's constructor. */
		static void InitializeObjectBase(UObjectBase* Object);

		static void SetClass(UObjectBase* Object, UClass* Class);
		static void SetOuter(UObjectBase* Object, UObject* Outer);

		/** Sets the native layout and hooks of a class object. */
		static void SetupNativeClass(UClass* Class, const FNativeClassParams& Params, UClass* SuperClass);
	};

	/** Makes a class findable by its name (native classes register themselves). */
	void RegisterClassName(UClass* Class);
	void UnregisterClassName(UClass* Class);

	/** The native or run-time class of that name, or null. */
	UClass* FindClassByName(FName Name);

	/** The package "/Engine/Transient", made on first use. */
	UPackage* GetOrCreateTransientPackage();

	/** The live objects of Class and its subclasses in creation order (all objects for a null class). */
	TArray<UObject*> GetObjectsOfClass(const UClass* Class, bool bIncludeGarbage);

	/** Whether an object must never be destroyed: native classes and their packages, the transient package. */
	bool IsPermanentObject(const UObject* Object);

	/** Loads the asset at an object path from the content store; null when there is none. */
	UObject* LoadAssetFromDisk(const FString& ObjectPath);
}
