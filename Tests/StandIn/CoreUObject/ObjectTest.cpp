// Copyright Tarnel Demo Editor contributors.
#include "CoreUObjectTestSupport.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/MaterialInstanceConstant.h"
#include "StandIn/Objects.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"
#include "UObject/WeakObjectPtrTemplates.h"

using namespace CoreUObjectTest;

/** Records what weak references to it give while it is being destroyed. */
class UDestructionProbe : public UObject
{
	STANDIN_DECLARE_CLASS(UDestructionProbe, UObject)

public:
	// Tests two weak references: one made while the object was alive, and one made from this
	// during destruction. Both must already be null when BeginDestroy runs, so code called from
	// here cannot get the object back through a weak pointer.
	virtual void BeginDestroy() override
	{
		bWeakWasNullDuringDestroy = !WeakSelf.IsValid() && !TWeakObjectPtr<UObject>(this).IsValid();
		bWasInvalidDuringDestroy = !IsValid(this);
		Super::BeginDestroy();
	}

	// Must be set before the object is destroyed. Left unset it would be null anyway, and the
	// check in BeginDestroy would prove nothing about destruction.
	TWeakObjectPtr<UObject> WeakSelf;
	// The results are static because the test reads them after the probe is gone.
	static inline bool bWeakWasNullDuringDestroy = false;
	static inline bool bWasInvalidDuringDestroy = false;
};

STANDIN_IMPLEMENT_CLASS(UDestructionProbe, CoreUObjectTests)

namespace
{
	class ObjectTest : public FContentFixture
	{
	};
}

TEST_F(ObjectTest, NativeClassesHaveTheEngineNamesPathsAndHierarchy)
{
	// UClass describes itself, so the chain of GetClass calls ends here instead of going on for
	// ever.
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
	EXPECT_EQ(UObject::StaticClass()->GetClass(), UClass::StaticClass());
	EXPECT_EQ(UObject::StaticClass()->GetPathName(), FString(TEXT("/Script/CoreUObject.Object")));
	EXPECT_EQ(USkeletalMesh::StaticClass()->GetPathName(), FString(TEXT("/Script/Engine.SkeletalMesh")));
	EXPECT_EQ(UMaterialInstanceConstant::StaticClass()->GetFName(), FName(TEXT("MaterialInstanceConstant")));

	struct FCase
	{
		const TCHAR* Class;
		const TCHAR* Super;
	};
	const FCase Cases[] = {
		{TEXT("Material"), TEXT("MaterialInterface")},
		{TEXT("MaterialInstanceConstant"), TEXT("MaterialInterface")},
		{TEXT("CompositeDataTable"), TEXT("DataTable")},
		{TEXT("SkeletalMesh"), TEXT("Object")},
		{TEXT("Texture2D"), TEXT("Object")},
		{TEXT("StaticMesh"), TEXT("Object")},
		{TEXT("World"), TEXT("Object")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(StandIn::ToUtf8(FString(Case.Class)));
		const UClass* Class = StandIn::FindClass(Case.Class);
		ASSERT_NE(Class, nullptr);
		EXPECT_TRUE(Class->IsChildOf(StandIn::FindClass(Case.Super)));
		// IsChildOf holds for a class and itself, so this reverse check also rules out that both
		// names resolve to the same class.
		EXPECT_FALSE(StandIn::FindClass(Case.Super)->IsChildOf(Class));
	}
	// Class names are looked up without the U prefix and without regard to letter case; an unknown
	// name gives null instead of an error.
	EXPECT_EQ(StandIn::FindClass(TEXT("materialinstanceconstant")), UMaterialInstanceConstant::StaticClass());
	EXPECT_EQ(StandIn::FindClass(TEXT("NoSuchClass")), nullptr);
}

TEST_F(ObjectTest, NewObjectNamesPathsAndClassTests)
{
	// With neither outer nor name given, the object goes into the transient package under a
	// generated name that starts with its class name, such as Object_ and a suffix.
	UObject* First = NewObject<UObject>();
	UObject* Second = NewObject<UObject>();
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_EQ(First->GetOuter(), GetTransientPackage());
	EXPECT_TRUE(First->GetPathName().StartsWith(TEXT("/Engine/Transient.Object_")));

	// A package has no outer, and its name is the whole long path. Object paths build on it: a dot
	// leads to the object directly inside the package, and a colon to an object inside that one,
	// as in SK_Probe.SK_Probe:Inner.
	UPackage* Package = NewObject<UPackage>(nullptr, FName(TEXT("/Game/Demo/SK_Probe")));
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Package, FName(TEXT("SK_Probe")));
	UObject* Inner = NewObject<UObject>(Mesh, FName(TEXT("Inner")));
	EXPECT_EQ(Mesh->GetPathName(), FString(TEXT("/Game/Demo/SK_Probe.SK_Probe")));
	EXPECT_EQ(Inner->GetPathName(), FString(TEXT("/Game/Demo/SK_Probe.SK_Probe:Inner")));
	EXPECT_EQ(Inner->GetPackage(), Package);
	// A null class accepts an object of any class. With a class given, an object of another class
	// at the same path counts as not found, which the UDataTable lookup below shows.
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("/Game/Demo/SK_Probe.SK_Probe")), Mesh);
	EXPECT_EQ(StaticFindObject(USkeletalMesh::StaticClass(), nullptr, TEXT("/game/demo/sk_probe.sk_probe")), Mesh);
	EXPECT_EQ(StaticFindObject(UDataTable::StaticClass(), nullptr, TEXT("/Game/Demo/SK_Probe.SK_Probe")), nullptr);
	EXPECT_EQ(FindObject<USkeletalMesh>(Package, TEXT("SK_Probe")), Mesh);

	EXPECT_TRUE(Mesh->IsA<UObject>());
	EXPECT_EQ(Cast<USkeletalMesh>(static_cast<UObject*>(Mesh)), Mesh);
	EXPECT_EQ(Cast<UDataTable>(static_cast<UObject*>(Mesh)), nullptr);
	const UObject* ConstMesh = Mesh;
	EXPECT_EQ(Cast<USkeletalMesh>(ConstMesh), Mesh);
	EXPECT_EQ(Cast<USkeletalMesh>(static_cast<UObject*>(nullptr)), nullptr);
	// TSubclassOf checks the class when it is read: one that derives from UMaterialInterface comes
	// back unchanged, an unrelated one comes back as null.
	EXPECT_EQ(TSubclassOf<UMaterialInterface>(UMaterialInstanceConstant::StaticClass()).Get(), UMaterialInstanceConstant::StaticClass());
	EXPECT_EQ(TSubclassOf<UMaterialInterface>(USkeletalMesh::StaticClass()).Get(), nullptr);

	// A class whose Class argument is not a T gives nothing.
	EXPECT_EQ(NewObject<UDataTable>(nullptr, USkeletalMesh::StaticClass()), nullptr);
}

TEST_F(ObjectTest, WeakPointersGoNullWhenTheirObjectIsDestroyedAndStayNullWhenTheSlotIsReused)
{
	UObject* Object = NewObject<UObject>();
	// The slot number is saved now because Object dangles once it has been destroyed.
	const int32 Slot = Object->GetUniqueID();
	TWeakObjectPtr<UObject> Weak(Object);
	const TWeakObjectPtr<UObject> Copy = Weak;
	ASSERT_TRUE(Weak.IsValid());
	EXPECT_EQ(Weak.Get(), Object);
	EXPECT_TRUE(Weak == Object);

	ASSERT_TRUE(StandIn::DestroyObject(Object));
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(Copy.Get(), nullptr);
	// Stale and explicitly null are different states. A stale pointer once referred to an object
	// that is now gone; an explicitly null one refers to nothing, as after the Reset below.
	EXPECT_TRUE(Weak.IsStale());
	EXPECT_FALSE(Weak.IsExplicitlyNull());

	// The next object takes the freed slot; the old reference must not see it.
	UObject* Reuser = NewObject<UObject>();
	// This is a precondition of the test. If the new object took another slot, the null result
	// below would say nothing about reuse.
	ASSERT_EQ(Reuser->GetUniqueID(), Slot);
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_EQ(TWeakObjectPtr<UObject>(Reuser).Get(), Reuser);

	Weak.Reset();
	EXPECT_TRUE(Weak.IsExplicitlyNull());
	EXPECT_FALSE(Weak.IsStale());
	EXPECT_FALSE(StandIn::DestroyObject(nullptr));
}

TEST_F(ObjectTest, AnObjectBeingDestroyedIsAlreadyInvalid)
{
	UDestructionProbe* Probe = NewObject<UDestructionProbe>();
	// Inner is left alive inside the probe, to show what destroying an outer does to its contents.
	UObject* Inner = NewObject<UObject>(Probe);
	// An inner destroyed before its outer is no longer among the outer's inners.
	ASSERT_TRUE(StandIn::DestroyObject(NewObject<UObject>(Probe)));
	Probe->WeakSelf = Probe;
	// The flags are static and may still be true from an earlier run in the same process. Cleared
	// here, they can only become true through the BeginDestroy call below.
	UDestructionProbe::bWeakWasNullDuringDestroy = false;
	UDestructionProbe::bWasInvalidDuringDestroy = false;

	ASSERT_TRUE(StandIn::DestroyObject(Probe));
	EXPECT_TRUE(UDestructionProbe::bWeakWasNullDuringDestroy);
	EXPECT_TRUE(UDestructionProbe::bWasInvalidDuringDestroy);
	// What lived inside the destroyed object stays alive, now in the transient package.
	ASSERT_TRUE(IsValid(Inner));
	EXPECT_EQ(Inner->GetOuter(), GetTransientPackage());
}

TEST_F(ObjectTest, LiveObjectsAreListedInCreationOrder)
{
	UObject* A = NewObject<UObject>();
	USkeletalMesh* B = NewObject<USkeletalMesh>();
	UObject* C = NewObject<UObject>();
	USkeletalMesh* D = NewObject<USkeletalMesh>();
	// Destroying A frees a slot that E may take. A list in slot order could then put E before B,
	// while creation order gives B, D, E.
	StandIn::DestroyObject(A);
	USkeletalMesh* E = NewObject<USkeletalMesh>();

	const TArray<UObject*> Meshes = StandIn::GetLiveObjects(USkeletalMesh::StaticClass());
	ASSERT_EQ(Meshes.Num(), 3);
	EXPECT_EQ(Meshes[0], B);
	EXPECT_EQ(Meshes[1], D);
	EXPECT_EQ(Meshes[2], E);

	TArray<UObject*> Iterated;
	// D is destroyed while the iterator stands on B, after iteration has begun. The iterator must
	// skip it and go on to E, so two objects are visited although three were alive at the start.
	for (TObjectIterator<USkeletalMesh> It; It; ++It)
	{
		if (Iterated.Num() == 0)
		{
			StandIn::DestroyObject(D);
		}
		Iterated.Add(*It);
	}
	ASSERT_EQ(Iterated.Num(), 2);
	EXPECT_EQ(Iterated[0], B);
	EXPECT_EQ(Iterated[1], E);
	// C is a plain UObject, so it is missing from the mesh list but present when no class filter
	// is given.
	EXPECT_TRUE(StandIn::GetLiveObjects().Contains(C));
}

TEST_F(ObjectTest, TypesAndPermanentObjectsAreNotDestroyedWhileInUse)
{
	DefineOrFail({}, {Type(TEXT("BP_Used_C"), TEXT("Object"), {})});
	UClass* Class = StandIn::FindClass(TEXT("BP_Used_C"));
	UObject* Instance = Make(TEXT("used"), TEXT("BP_Used_C"));
	ASSERT_TRUE(Class != nullptr && Instance != nullptr);

	// The class is refused while Instance still uses it. UObject's own class and the transient
	// package are refused as well.
	EXPECT_FALSE(StandIn::DestroyObject(Class));
	EXPECT_FALSE(StandIn::DestroyObject(UObject::StaticClass()));
	EXPECT_FALSE(StandIn::DestroyObject(GetTransientPackage()));
	// The order matters: once the last instance is gone the same class can be destroyed, and its
	// name then no longer resolves.
	EXPECT_TRUE(StandIn::DestroyObject(Instance));
	EXPECT_TRUE(StandIn::DestroyObject(Class));
	EXPECT_EQ(StandIn::FindClass(TEXT("BP_Used_C")), nullptr);
}
