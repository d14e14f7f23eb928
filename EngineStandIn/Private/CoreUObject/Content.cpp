// Copyright Tarnel Demo Editor contributors.
#include "StandIn/Content.h"

#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/MaterialInterface.h"
#include "ObjectArray.h"
#include "StandIn/Objects.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

namespace StandIn
{
	namespace
	{
		// Keeps a pretend disk of asset definitions and turns them into live objects on request.
		// AddAsset checks a definition and stores it; LoadAsset looks in memory first, then builds
		// the object from its stored definition, which can load further assets while values are
		// set. One process-wide store holds the definitions, the ids of objects that are not
		// assets, and the load records. Unloading refuses while an outside object holds the asset,
		// whereas deleting clears those references first. ResolveReference is the common way from
		// a text reference to an object, by path or by id.
		struct FContentStore
		{
			/** The assets on disk by object path (compared without regard to letter case). */
			TMap<FString, FAssetDefinition> Disk;
			/** Objects that are not assets, by id. */
			TMap<FString, FWeakObjectPtr> Ids;
			// Equals Loads.Num(): the two are raised and reset together.
			int32 LoadCount = 0;
			/** Every load counted, in order. */
			TArray<FLoadRecord> Loads;
			/** The assets being filled, innermost last: what a load made while filling one is held by. */
			TArray<FString> Filling;
		};

		FContentStore& GetStore()
		{
			// Allocated on first use and never freed, so the store stays usable during static
			// destruction at process exit.
			static FContentStore* const Store = new FContentStore();
			return *Store;
		}

		// Returns false whatever the message, so a bool function can report and leave in one
		// statement; functions that return a pointer call it and then return null themselves.
		bool Fail(FString& OutError, const FString& Message)
		{
			OutError = Message;
			return false;
		}

		/** Whether a path element is a plain name: not empty, none of the characters paths use. */
		bool IsPathElement(const FString& Element)
		{
			if (Element.IsEmpty())
			{
				return false;
			}
			for (int32 Index = 0; Index < Element.Len(); ++Index)
			{
				const TCHAR Character = Element[Index];
				// Below 32 are the control characters; a space is 32 and passes.
				if (Character == TEXT('.') || Character == TEXT(':') || Character == TEXT('\'') || Character == TEXT('"')
					|| Character == TEXT('/') || Character < 32)
				{
					return false;
				}
			}
			return true;
		}

		/** The package of an asset; null for an object that lives in the transient package. */
		const UPackage* GetAssetPackage(const UObject* Object)
		{
			// The transient package is shared by unrelated objects. If it were returned, IsTarget
			// would count all of them as part of one target.
			const UPackage* Package = Object->GetPackage();
			return Package != GetTransientPackage() ? Package : nullptr;
		}

		/** Reports whether any reference slot holds one of the targets, or clears those slots. */
		class FTargetReferenceCollector : public FReferenceCollector
		{
		public:
			FTargetReferenceCollector(const UObject* InTarget, bool bInClear)
				: Target(InTarget), TargetPackage(GetAssetPackage(InTarget)), bClear(bInClear)
			{
			}

			// InObject is the holder's own slot by reference, so assigning null here changes the
			// holder itself. With bClear off, the slot is only noted through bFound.
			virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) override
			{
				if (InObject == nullptr || !IsTarget(InObject))
				{
					return;
				}
				bFound = true;
				if (bClear)
				{
					InObject = nullptr;
				}
			}

			/** The target, or any object inside its package. */
			bool IsTarget(const UObject* Object) const
			{
				// Object must not be null. Without a package of its own, the target matches by
				// identity alone.
				return Object == Target || Object == TargetPackage || (TargetPackage != nullptr && Object->IsIn(TargetPackage));
			}

			bool bFound = false;

		private:
			const UObject* Target;
			const UPackage* TargetPackage;
			bool bClear;
		};

		/** Visits the live objects outside the target's package with a collector over the target. */
		TArray<UObject*> VisitHolders(const UObject* Target, bool bClear)
		{
			TArray<UObject*> Holders;
			// Weak pointers are taken before any visit, so an object that is gone by its turn is
			// skipped instead of read through a stale address.
			TArray<FWeakObjectPtr> Objects;
			for (UObject* Object : GetLiveObjects())
			{
				Objects.Add(FWeakObjectPtr(Object));
			}
			for (const FWeakObjectPtr& Weak : Objects)
			{
				UObject* Object = Weak.Get();
				if (Object == nullptr)
				{
					continue;
				}
				// A fresh collector for each object keeps bFound about that object alone; a shared
				// one would report every object after the first holder.
				FTargetReferenceCollector Collector(Target, bClear);
				// References among the asset's own package are neither reported nor cleared;
				// otherwise an asset's subobjects could block its unloading.
				if (Collector.IsTarget(Object))
				{
					continue;
				}
				CollectHardReferences(Object, Collector);
				if (Collector.bFound)
				{
					Holders.Add(Object);
				}
			}
			return Holders;
		}

		/** Destroys an asset with everything in its package, then the package. */
		void DestroyAssetAndPackage(UObject* Asset)
		{
			UPackage* Package = Asset->GetPackage();
			if (Package == nullptr || Package == GetTransientPackage())
			{
				DestroyObject(Asset);
				return;
			}
			// The contents are gathered before anything is destroyed, as destruction changes the
			// set of live objects. An entry that went along with an earlier one gives null from
			// Get.
			TArray<FWeakObjectPtr> Inside;
			for (UObject* Object : GetLiveObjects())
			{
				if (Object->IsIn(Package))
				{
					Inside.Add(FWeakObjectPtr(Object));
				}
			}
			for (int32 Index = Inside.Num() - 1; Index >= 0; --Index)
			{
				DestroyObject(Inside[Index].Get());
			}
			// The package goes last because it is the outer of what was destroyed above.
			DestroyObject(Package);
		}

		/** Makes the object of an asset definition and fills it; counts one load. */
		UObject* LoadFromDefinition(const FAssetDefinition& Definition)
		{
			// For "/Game/Demo/SK_Gloves.SK_Gloves" the dot is at 20: Left(20) gives the package
			// "/Game/Demo/SK_Gloves" and RightChop(21) the asset "SK_Gloves". AddAsset has made
			// sure that there is exactly one dot.
			const int32 Dot = Definition.ObjectPath.Find(TEXT("."), ESearchCase::CaseSensitive);
			const FString PackageName = Definition.ObjectPath.Left(Dot);
			const FString AssetName = Definition.ObjectPath.RightChop(Dot + 1);

			UPackage* Package = FindObject<UPackage>(nullptr, *PackageName);
			if (Package == nullptr)
			{
				Package = NewObject<UPackage>(nullptr, FName(*PackageName), RF_Public | RF_WasLoaded);
			}
			FStaticConstructObjectParameters Params(Definition.Class);
			Params.Outer = Package;
			Params.Name = FName(*AssetName);
			Params.SetFlags = RF_Public | RF_Standalone | RF_WasLoaded | RF_LoadCompleted;
			UObject* Asset = StaticConstructObject_Internal(Params);
			FContentStore& Store = GetStore();
			++Store.LoadCount;
			// The second field is the asset whose filling caused this load, or empty for a direct
			// request. If A refers to B, loading A records A with an empty holder, then B held by
			// A.
			Store.Loads.Add(FLoadRecord{Definition.ObjectPath, Store.Filling.Num() > 0 ? Store.Filling.Last() : FString()});
			// Pushed only after the record is made, or the asset would be named as its own holder.
			// The Pop at the end must match this on every way out.
			Store.Filling.Add(Definition.ObjectPath);

			// The asset is in memory before it is filled, so references back to it resolve; what the
			// definition holds hard loads as it is set. A value that no longer resolves (a deleted
			// asset) reads as null, as a missing import does, and the rest of the object or row is
			// filled in as the definition gives it.
			const FWeakObjectPtr WeakAsset(Asset);
			// Null means that the definition gives no values, so the object keeps what
			// construction gave it.
			if (Definition.Values.Type != FPropertyValue::EType::Null)
			{
				LoadStructValues(Asset->GetClass(), Asset, Definition.Values);
			}
			FString IgnoredError;
			// The asset is fetched through the weak pointer again, since setting values can run
			// nested loads; if it is gone, the cast gives null and the step is skipped.
			if (USkeletalMesh* Mesh = Cast<USkeletalMesh>(WeakAsset.Get()))
			{
				SetMeshMaterials(Mesh, Definition.Materials, IgnoredError);
			}
			if (UDataTable* Table = Cast<UDataTable>(WeakAsset.Get()))
			{
				// Must come before the rows: it empties the table, and each row is laid out by
				// this structure.
				SetTableRowStruct(Table, Definition.RowStruct);
				for (const FRowDefinition& Row : Definition.Rows)
				{
					uint8* RowData = Table->AddDefaultRow(Row.Name);
					if (Row.Fields.Type != FPropertyValue::EType::Null)
					{
						LoadStructValues(Table->GetRowStruct(), RowData, Row.Fields);
					}
				}
			}
			Store.Filling.Pop();
			return WeakAsset.Get();
		}
	}

	// Accepts "/Game/Demo/SK_Gloves.SK_Gloves": the elements are Game, Demo and SK_Gloves, and the
	// name after the dot repeats the last one. "/Game/A.B" fails on that repeat, and "/A.A" for
	// having a single element.
	bool IsAssetObjectPath(const FString& Path)
	{
		if (!Path.StartsWith(TEXT("/")))
		{
			return false;
		}
		const int32 Dot = Path.Find(TEXT("."), ESearchCase::CaseSensitive);
		if (Dot == INDEX_NONE)
		{
			return false;
		}
		TArray<FString> Elements;
		// Empty elements are kept (the false), so a doubled slash yields an empty element and is
		// refused below.
		Path.Left(Dot).RightChop(1).ParseIntoArray(Elements, TEXT("/"), false);
		if (Elements.Num() < 2)
		{
			return false;
		}
		for (const FString& Element : Elements)
		{
			if (!IsPathElement(Element))
			{
				return false;
			}
		}
		const FString AssetName = Path.RightChop(Dot + 1);
		// The name runs to the end of the path, so a second dot or a colon, as in a subobject
		// path, is refused here.
		return IsPathElement(AssetName) && AssetName == Elements.Last();
	}

	// Nothing is constructed here, and the store changes only after every check has passed, so a
	// refused definition leaves it as it was.
	bool AddAsset(const FAssetDefinition& Definition, FString& OutError)
	{
		const FString& Path = Definition.ObjectPath;
		if (!IsAssetObjectPath(Path))
		{
			return Fail(OutError, FString::Printf(TEXT("'%s' is not an object path of the form /Game/Folder/Name.Name"), *Path));
		}
		FContentStore& Store = GetStore();
		if (Store.Disk.Contains(Path))
		{
			return Fail(OutError, FString::Printf(TEXT("asset '%s' is defined twice"), *Path));
		}
		if (Definition.Class == nullptr)
		{
			return Fail(OutError, FString::Printf(TEXT("asset '%s' has no class"), *Path));
		}
		if (Definition.Class->IsChildOf(UField::StaticClass()) || Definition.Class->IsChildOf(UPackage::StaticClass()))
		{
			return Fail(OutError, FString::Printf(TEXT("asset '%s': a %s cannot be an asset"), *Path, *Definition.Class->GetName()));
		}
		if (Definition.Materials.Num() > 0 && !Definition.Class->IsChildOf(USkeletalMesh::StaticClass()))
		{
			return Fail(OutError, FString::Printf(TEXT("asset '%s': only skeletal meshes have materials, not a %s"), *Path, *Definition.Class->GetName()));
		}
		for (const FPropertyValue& Material : Definition.Materials)
		{
			const bool bNull = Material.Type == FPropertyValue::EType::Null;
			// Only the form is checked, not whether the target exists, so a definition may name an
			// asset added later. Text without a leading slash is taken as an object id.
			const bool bRef = Material.Type == FPropertyValue::EType::Ref && (!Material.Text.StartsWith(TEXT("/")) || IsAssetObjectPath(Material.Text));
			if (!bNull && !bRef)
			{
				return Fail(OutError, FString::Printf(TEXT("asset '%s': a material slot takes a reference or null, not %s"), *Path, *Material.Describe()));
			}
		}
		const bool bIsTable = Definition.Class->IsChildOf(UDataTable::StaticClass());
		if ((Definition.RowStruct != nullptr || Definition.Rows.Num() > 0) && !bIsTable)
		{
			return Fail(OutError, FString::Printf(TEXT("asset '%s': only data tables have rows, not a %s"), *Path, *Definition.Class->GetName()));
		}
		// The reverse is allowed: a row structure without rows defines an empty table.
		if (Definition.Rows.Num() > 0 && Definition.RowStruct == nullptr)
		{
			return Fail(OutError, FString::Printf(TEXT("asset '%s': rows without a row structure"), *Path));
		}
		TSet<FName> RowNames;
		for (const FRowDefinition& Row : Definition.Rows)
		{
			if (Row.Name.IsNone())
			{
				return Fail(OutError, FString::Printf(TEXT("asset '%s': a row has no name"), *Path));
			}
			if (RowNames.Contains(Row.Name))
			{
				return Fail(OutError, FString::Printf(TEXT("asset '%s': row '%s' is defined twice"), *Path, *Row.Name.ToString()));
			}
			RowNames.Add(Row.Name);
			FString RowError;
			// RowStruct cannot be null here, as rows without one were refused above.
			if (Row.Fields.Type != FPropertyValue::EType::Null && !CheckStructValues(Definition.RowStruct, Row.Fields, RowError))
			{
				return Fail(OutError, FString::Printf(TEXT("asset '%s', row '%s': %s"), *Path, *Row.Name.ToString(), *RowError));
			}
		}
		FString ValuesError;
		if (Definition.Values.Type != FPropertyValue::EType::Null && !CheckStructValues(Definition.Class, Definition.Values, ValuesError))
		{
			return Fail(OutError, FString::Printf(TEXT("asset '%s': %s"), *Path, *ValuesError));
		}
		Store.Disk.Add(Path, Definition);
		return true;
	}

	bool IsAssetOnDisk(const FString& ObjectPath)
	{
		return GetStore().Disk.Contains(ObjectPath);
	}

	UObject* FindAssetInMemory(const FString& ObjectPath)
	{
		return IsAssetObjectPath(ObjectPath) ? StaticFindObject(nullptr, nullptr, *ObjectPath) : nullptr;
	}

	// Looking in memory first also ends reference cycles: if A refers to B and B back to A, the
	// inner request for A gets the object still being filled. A hit in memory is not counted as a
	// load.
	UObject* LoadAsset(const FString& ObjectPath)
	{
		if (UObject* InMemory = FindAssetInMemory(ObjectPath))
		{
			return InMemory;
		}
		// The definition is read in place inside Disk, so Disk must not be changed until the load
		// has returned.
		const FAssetDefinition* Definition = GetStore().Disk.Find(ObjectPath);
		return Definition != nullptr ? LoadFromDefinition(*Definition) : nullptr;
	}

	// Only the object in memory goes; the definition stays, so a later LoadAsset builds a new
	// object from it. An asset that is not loaded counts as success.
	bool UnloadAsset(const FString& ObjectPath, FString& OutError)
	{
		if (!IsAssetOnDisk(ObjectPath))
		{
			return Fail(OutError, FString::Printf(TEXT("no asset '%s'"), *ObjectPath));
		}
		UObject* Asset = FindAssetInMemory(ObjectPath);
		if (Asset == nullptr)
		{
			return true;
		}
		const TArray<UObject*> Holders = FindHardReferencers(Asset);
		if (Holders.Num() > 0)
		{
			return Fail(OutError, FString::Printf(TEXT("asset '%s' is held by '%s'"), *ObjectPath, *Holders[0]->GetPathName()));
		}
		DestroyAssetAndPackage(Asset);
		return true;
	}

	// Also works on an asset that exists only in memory or only on disk; it fails when neither is
	// there.
	bool DeleteAsset(const FString& ObjectPath, FString& OutError)
	{
		FContentStore& Store = GetStore();
		const bool bWasOnDisk = Store.Disk.Remove(ObjectPath) > 0;
		UObject* Asset = FindAssetInMemory(ObjectPath);
		if (!bWasOnDisk && Asset == nullptr)
		{
			return Fail(OutError, FString::Printf(TEXT("no asset '%s'"), *ObjectPath));
		}
		if (Asset != nullptr)
		{
			// Holders are set to null before the destruction, or they would keep pointers to a
			// destroyed object. The returned list is not needed.
			VisitHolders(Asset, true);
			DestroyAssetAndPackage(Asset);
		}
		return true;
	}

	TArray<UObject*> FindHardReferencers(const UObject* Object)
	{
		return Object != nullptr ? VisitHolders(Object, false) : TArray<UObject*>();
	}

	int32 GetLoadCount()
	{
		return GetStore().LoadCount;
	}

	const TArray<FLoadRecord>& GetLoadRecords()
	{
		return GetStore().Loads;
	}

	// Filling is left alone, so a reset during a load does not upset its push and pop.
	void ResetLoadCount()
	{
		GetStore().LoadCount = 0;
		GetStore().Loads.Reset();
	}

	UObject* MakeObject(const FString& Id, UClass* Class, FString& OutError)
	{
		if (Id.IsEmpty())
		{
			Fail(OutError, TEXT("an object has no id"));
			return nullptr;
		}
		// An id whose object has been destroyed finds null, so it can be used again.
		if (FindObjectById(Id) != nullptr)
		{
			Fail(OutError, FString::Printf(TEXT("object '%s' is defined twice"), *Id));
			return nullptr;
		}
		if (Class == nullptr)
		{
			Fail(OutError, FString::Printf(TEXT("object '%s' has no class"), *Id));
			return nullptr;
		}
		if (Class->IsChildOf(UField::StaticClass()) || Class->IsChildOf(UPackage::StaticClass()))
		{
			Fail(OutError, FString::Printf(TEXT("object '%s': a %s cannot be made this way"), *Id, *Class->GetName()));
			return nullptr;
		}
		UObject* Object = NewObject<UObject>(GetTransientPackage(), Class, FName(*Id), RF_Public);
		RegisterObjectId(Id, Object);
		return Object;
	}

	// Replaces any earlier entry without a check; MakeObject does the duplicate check itself. The
	// weak pointer does not keep the object alive.
	void RegisterObjectId(const FString& Id, UObject* Object)
	{
		GetStore().Ids.Add(Id, FWeakObjectPtr(Object));
	}

	// Null stands both for an id never registered and for one whose object is gone.
	UObject* FindObjectById(const FString& Id)
	{
		const FWeakObjectPtr* Found = GetStore().Ids.Find(Id);
		return Found != nullptr ? Found->Get() : nullptr;
	}

	// A leading slash selects the asset path, anything else is an id. bLoad matters only for
	// assets; when false, an asset on disk but not in memory is an error. OutError is written only
	// on failure.
	UObject* ResolveReference(const FString& Reference, bool bLoad, FString& OutError)
	{
		if (Reference.StartsWith(TEXT("/")))
		{
			if (!IsAssetObjectPath(Reference))
			{
				Fail(OutError, FString::Printf(TEXT("'%s' is not an object path of the form /Game/Folder/Name.Name"), *Reference));
				return nullptr;
			}
			UObject* Asset = bLoad ? LoadAsset(Reference) : FindAssetInMemory(Reference);
			if (Asset == nullptr)
			{
				Fail(OutError, FString::Printf(bLoad ? TEXT("no asset '%s'") : TEXT("asset '%s' is not in memory"), *Reference));
			}
			return Asset;
		}
		UObject* Object = FindObjectById(Reference);
		if (Object == nullptr)
		{
			Fail(OutError, FString::Printf(TEXT("no object '%s'"), *Reference));
		}
		return Object;
	}

	void SetTableRowStruct(UDataTable* Table, UScriptStruct* RowStruct)
	{
		if (Table != nullptr)
		{
			// Existing rows are laid out by the old structure, so they must go while RowStruct
			// still names it. They are lost even when the structure stays the same.
			Table->EmptyTable();
			Table->RowStruct = RowStruct;
		}
	}

	bool AddTableRow(UDataTable* Table, FName RowName, const FPropertyValue& Fields, FString& OutError)
	{
		if (Table == nullptr || Table->GetRowStruct() == nullptr)
		{
			return Fail(OutError, TEXT("the table has no row structure"));
		}
		if (RowName.IsNone())
		{
			return Fail(OutError, TEXT("a row has no name"));
		}
		// The row is added before its fields are set, so a false result from the fields below
		// still leaves the row in the table.
		uint8* Row = Table->AddDefaultRow(RowName);
		if (Fields.Type == FPropertyValue::EType::Null)
		{
			return true;
		}
		if (!SetStructValues(Table->GetRowStruct(), Row, Fields, OutError))
		{
			OutError = FString::Printf(TEXT("row '%s': %s"), *RowName.ToString(), *OutError);
			return false;
		}
		return true;
	}

	// Makes one slot per entry, even for entries that fail: those become empty slots, which keeps
	// later indices in place. The mesh is always updated, and false means that at least one entry
	// failed, with OutError describing the first.
	bool SetMeshMaterials(USkeletalMesh* Mesh, const TArray<FPropertyValue>& Materials, FString& OutError)
	{
		if (Mesh == nullptr)
		{
			return Fail(OutError, TEXT("no mesh"));
		}
		bool bAllSet = true;
		TArray<FSkeletalMaterial> Slots;
		for (int32 Index = 0; Index < Materials.Num(); ++Index)
		{
			const FPropertyValue& Value = Materials[Index];
			UMaterialInterface* Material = nullptr;
			if (Value.Type == FPropertyValue::EType::Ref)
			{
				FString ResolveError;
				UObject* Target = ResolveReference(Value.Text, true, ResolveError);
				Material = Cast<UMaterialInterface>(Target);
				// Once bAllSet is false, later failures no longer overwrite the first message.
				if (Material == nullptr && bAllSet)
				{
					bAllSet = false;
					OutError = Target == nullptr
						? FString::Printf(TEXT("material slot %d: %s"), Index, *ResolveError)
						: FString::Printf(TEXT("material slot %d: '%s' is a %s, not a material"), Index, *Value.Text, *Target->GetClass()->GetName());
				}
			}
			else if (Value.Type != FPropertyValue::EType::Null && bAllSet)
			{
				bAllSet = false;
				OutError = FString::Printf(TEXT("material slot %d takes a reference or null, not %s"), Index, *Value.Describe());
			}
			// An FName stores its number one above the one it shows, so index 0 gets number 1 and
			// reads "Slot_0".
			Slots.Add(FSkeletalMaterial(Material, FName(TEXT("Slot"), Index + 1)));
		}
		Mesh->SetMaterials(Slots);
		return bAllSet;
	}

	// Must not be called during a load: it drops the definition being read and the Filling entry
	// that the load still has to pop.
	void ResetContent()
	{
		DestroyAllObjects();
		FContentStore& Store = GetStore();
		Store.Disk.Empty();
		Store.Ids.Empty();
		Store.LoadCount = 0;
		Store.Loads.Reset();
		Store.Filling.Reset();
	}
}

namespace StandIn::Private
{
	// Gives code that includes only ObjectArray.h the same lookup as LoadAsset, memory first.
	UObject* LoadAssetFromDisk(const FString& ObjectPath)
	{
		return StandIn::LoadAsset(ObjectPath);
	}
}

namespace StandIn::Private
{
	// The pointer leads into Disk itself, so use it before the next change to the stored assets.
	const FAssetDefinition* FindAssetDefinition(const FString& ObjectPath)
	{
		return GetStore().Disk.Find(ObjectPath);
	}
}
