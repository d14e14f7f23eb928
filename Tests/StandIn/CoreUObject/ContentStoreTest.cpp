// Copyright Tarnel Demo Editor contributors.
#include "AssetRegistry/AssetData.h"
#include "CoreGlobals.h"
#include "CoreUObjectTestSupport.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/SkinnedAssetCommon.h"
#include "Engine/StaticMesh.h"
#include "Materials/MaterialInterface.h"
#include "StandIn/Objects.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtrTemplates.h"

using namespace CoreUObjectTest;

namespace
{
	// Checks how the content store loads, finds, unloads and deletes assets, mostly through the
	// engine's own calls. Assets are first defined as if on disk; a load then brings one into
	// memory together with what it holds hard, and the tests read the results back through
	// reflected properties. The load count and load records tell what a call really loaded. Store
	// and count are shared by all the tests, so SetUp builds the demo anew, and a loop that needs
	// a cold store calls ResetContent and MakeDemo itself.
	const TCHAR* const LeatherPath = TEXT("/Game/Demo/MI_Leather.MI_Leather");
	const TCHAR* const GlovesPath = TEXT("/Game/Demo/SK_Gloves.SK_Gloves");
	const TCHAR* const CloakPath = TEXT("/Game/Demo/SK_Cloak.SK_Cloak");
	const TCHAR* const IconPath = TEXT("/Game/Demo/T_Icon.T_Icon");
	const TCHAR* const TablePath = TEXT("/Game/Demo/DT_Gloves.DT_Gloves");
	const TCHAR* const MissingPath = TEXT("/Game/Demo/SK_None.SK_None");

	FPropertyValue Ref(const TCHAR* Reference)
	{
		return FPropertyValue::MakeRef(Reference);
	}

	// Values can nest: a structure property takes another Fields value, as Parts does with A and
	// B.
	FPropertyValue Fields(std::initializer_list<std::pair<FName, FPropertyValue>> Values)
	{
		return FPropertyValue::MakeStruct(Values);
	}

	/**
	 * A small demo on disk: a table whose row holds a mesh, which holds a material in its first
	 * slot, and a second mesh that the row only refers to softly; a holder class with a property of
	 * every way to refer to a mesh.
	 */
	class ContentStoreTest : public FContentFixture
	{
	protected:
		// The base class must run first, because it resets the store and would wipe out the demo.
		virtual void SetUp() override
		{
			FContentFixture::SetUp();
			MakeDemo();
		}

		// Types come before assets, since Asset looks its class up by name at once and the table
		// needs GloveRow. It is static and public to the tests so that they can build the demo
		// again after a reset.
		static void MakeDemo()
		{
			DefineOrFail({Type(TEXT("PartPair"), TEXT(""), {Prop(TEXT("A"), EPropertyKind::Object, TEXT("SkeletalMesh")), Prop(TEXT("B"), EPropertyKind::Soft, TEXT("SkeletalMesh"))}),
							 Type(TEXT("GloveRow"), TEXT(""), {Prop(TEXT("Mesh"), EPropertyKind::Object, TEXT("SkeletalMesh")), Prop(TEXT("Spare"), EPropertyKind::Soft, TEXT("SkeletalMesh"))})},
				// clang-format off
				{Type(TEXT("BP_Holder_C"), TEXT("Object"), {
					Prop(TEXT("Hard"), EPropertyKind::Object, TEXT("SkeletalMesh")),
					Prop(TEXT("Weak"), EPropertyKind::Weak, TEXT("SkeletalMesh")),
					Prop(TEXT("Lazy"), EPropertyKind::Lazy, TEXT("SkeletalMesh")),
					Prop(TEXT("Soft"), EPropertyKind::Soft, TEXT("SkeletalMesh")),
					Prop(TEXT("Parts"), EPropertyKind::Struct, TEXT("PartPair")),
					Prop(TEXT("Fixed"), EPropertyKind::Object, TEXT("SkeletalMesh"), 2),
					Prop(TEXT("Meshes"), EPropertyKind::Array, TEXT("SkeletalMesh")),
					Prop(TEXT("Unique"), EPropertyKind::Set, TEXT("SkeletalMesh"))})});
			// clang-format on

			AddAssetOrFail(Asset(LeatherPath, TEXT("MaterialInstanceConstant")));
			StandIn::FAssetDefinition Gloves = Asset(GlovesPath, TEXT("SkeletalMesh"));
			// The second slot is empty on purpose, so tests can see that an empty slot keeps its
			// place in the list.
			Gloves.Materials = {Ref(LeatherPath), FPropertyValue::MakeNull()};
			AddAssetOrFail(Gloves);
			AddAssetOrFail(Asset(CloakPath, TEXT("SkeletalMesh")));
			AddAssetOrFail(Asset(IconPath, TEXT("Texture2D")));
			StandIn::FAssetDefinition Table = Asset(TablePath, TEXT("DataTable"));
			Table.RowStruct = StandIn::FindStruct(TEXT("GloveRow"));
			Table.Rows.Add({FName(TEXT("Leather")), Fields({{FName(TEXT("Mesh")), Ref(GlovesPath)}, {FName(TEXT("Spare")), Ref(CloakPath)}})});
			AddAssetOrFail(Table);
			// Tests count from zero, so the numbers they expect cover their own loads alone.
			StandIn::ResetLoadCount();
		}

		// Setting the values loads the assets that they hold hard or lazily, so this call can
		// raise the load count. The id is fixed, and an id can be used once per store, so a test
		// that needs a second holder must reset the store first. EXPECT is used because gtest's
		// ASSERT cannot stand in a function that returns a value.
		static UObject* MakeHolder(const FPropertyValue& Values)
		{
			UObject* Holder = Make(TEXT("holder"), TEXT("BP_Holder_C"));
			FString Error;
			EXPECT_TRUE(StandIn::SetPropertyValues(Holder, Values, Error)) << StandIn::ToUtf8(Error);
			return Holder;
		}

		// Gives null when the class has no property of that name or when it is not a soft one.
		static const FSoftObjectProperty* GetSoftProperty(const UObject* Holder)
		{
			return FindFProperty<FSoftObjectProperty>(Holder->GetClass(), TEXT("Soft"));
		}
	};
}

TEST_F(ContentStoreTest, StaticLoadObjectFindsOrLoadsAndChecksTheClass)
{
	struct FCase
	{
		const char* Case;
		const TCHAR* Path;
		UClass* Class;
		bool bFound;
		// Counts each asset that the request brings into memory, not just the one asked for. The
		// table gives 3: itself, the gloves and their leather, but not the cloak in Spare. A
		// request with the wrong class still counts 1, because the asset is loaded before its
		// class is checked.
		int32 Loads;
	};
	const FCase Cases[] = {
		{"exact class", CloakPath, USkeletalMesh::StaticClass(), true, 1},
		{"super class", CloakPath, UObject::StaticClass(), true, 1},
		{"no class", CloakPath, nullptr, true, 1},
		{"another class loads but gives null", CloakPath, UStaticMesh::StaticClass(), false, 1},
		{"package name alone", TEXT("/Game/Demo/SK_Cloak"), USkeletalMesh::StaticClass(), true, 1},
		{"material instance as an interface", LeatherPath, UMaterialInterface::StaticClass(), true, 1},
		{"mesh with its material", GlovesPath, USkeletalMesh::StaticClass(), true, 2},
		{"table with its mesh and material, not its soft reference", TablePath, UDataTable::StaticClass(), true, 3},
		{"missing asset", MissingPath, USkeletalMesh::StaticClass(), false, 0},
		{"not a path", TEXT("SK_Cloak"), nullptr, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		// Without a cold store the second cloak case would find the asset already in memory and
		// count 0 instead of 1.
		StandIn::ResetContent();
		MakeDemo();
		UObject* Loaded = StaticLoadObject(Case.Class, nullptr, Case.Path);
		EXPECT_EQ(Loaded != nullptr, Case.bFound);
		EXPECT_EQ(StandIn::GetLoadCount(), Case.Loads);
		// A second request finds the asset in memory.
		EXPECT_EQ(StaticLoadObject(Case.Class, nullptr, Case.Path), Loaded);
		EXPECT_EQ(StandIn::GetLoadCount(), Case.Loads);
	}
}

TEST_F(ContentStoreTest, HardReferencesLoadTransitivelyAndAreFilledIn)
{
	UDataTable* Table = LoadObject<UDataTable>(nullptr, TablePath);
	ASSERT_NE(Table, nullptr);
	EXPECT_EQ(StandIn::GetLoadCount(), 3);
	// FindObject does not load, so finding the gloves shows that the table brought them in.
	USkeletalMesh* Gloves = FindObject<USkeletalMesh>(nullptr, GlovesPath);
	ASSERT_NE(Gloves, nullptr);
	ASSERT_EQ(Gloves->GetMaterials().Num(), 2);
	EXPECT_EQ(Gloves->GetMaterials()[0].MaterialInterface, StandIn::FindAssetInMemory(LeatherPath));
	EXPECT_EQ(Gloves->GetMaterials()[1].MaterialInterface, nullptr);
	// A row is plain memory laid out by its row structure, so its fields are read through that
	// structure's properties.
	const FObjectProperty* Mesh = FindFProperty<FObjectProperty>(Table->GetRowStruct(), TEXT("Mesh"));
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetObjectPropertyValue_InContainer(Table->FindRowUnchecked(TEXT("Leather"))), Gloves);
	// The row names the cloak in Spare, but a soft reference loads nothing.
	EXPECT_EQ(StandIn::FindAssetInMemory(CloakPath), nullptr);
	// Each load is recorded in order, with the asset whose loading made it: the table, its mesh, the mesh's material.
	const TArray<StandIn::FLoadRecord>& Loads = StandIn::GetLoadRecords();
	// Stops the test here if a record is absent, since the lines below index up to 2.
	ASSERT_EQ(Loads.Num(), 3);
	EXPECT_EQ(Loads[0].ObjectPath, FString(TablePath));
	// Empty because the test asked for the table itself; no other asset's loading led to it.
	EXPECT_EQ(Loads[0].HeldBy, FString());
	EXPECT_EQ(Loads[1].ObjectPath, FString(GlovesPath));
	EXPECT_EQ(Loads[1].HeldBy, FString(TablePath));
	EXPECT_EQ(Loads[2].ObjectPath, FString(LeatherPath));
	EXPECT_EQ(Loads[2].HeldBy, FString(GlovesPath));

	// Values of objects made in memory load what they hold hard (lazy too), but not weak references.
	UObject* Holder = MakeHolder(Fields({{FName(TEXT("Weak")), Ref(CloakPath)}}));
	EXPECT_EQ(ReadObject(Holder, TEXT("Weak")), nullptr);
	EXPECT_EQ(StandIn::GetLoadCount(), 3);
	Set(Holder, TEXT("Lazy"), Ref(CloakPath));
	EXPECT_EQ(StandIn::GetLoadCount(), 4);
	EXPECT_NE(ReadObject(Holder, TEXT("Lazy")), nullptr);
	ASSERT_EQ(StandIn::GetLoadRecords().Num(), 4);
	// The holder was made in memory and is not an asset being loaded, so the record names no
	// holding asset.
	EXPECT_EQ(StandIn::GetLoadRecords()[3].HeldBy, FString());
	StandIn::ResetLoadCount();
	EXPECT_EQ(StandIn::GetLoadCount(), 0);
	EXPECT_EQ(StandIn::GetLoadRecords().Num(), 0);
}

TEST_F(ContentStoreTest, SoftReferencesResolveWithoutLoadingAndLoadOnlyWhenAsked)
{
	// The engine can redirect soft paths while a play session has an id, so the same steps run
	// without an id and with id 0; a content asset must resolve alike in both. The cast makes both
	// elements int32, as the list needs a single type.
	for (const int32 PlayInEditorID : {static_cast<int32>(INDEX_NONE), 0})
	{
		SCOPED_TRACE(PlayInEditorID == INDEX_NONE ? "outside play" : "during play");
		StandIn::ResetContent();
		MakeDemo();
		GPlayInEditorID = PlayInEditorID;
		UObject* Holder = MakeHolder(Fields({{FName(TEXT("Soft")), Ref(CloakPath)}}));
		const FSoftObjectProperty* Soft = GetSoftProperty(Holder);
		ASSERT_NE(Soft, nullptr);

		// Reading a soft property looks in memory and does not load, so the result is null
		// although the path is set.
		EXPECT_EQ(Soft->GetObjectPropertyValue_InContainer(Holder), nullptr);
		// A copy taken before the first load. It is kept through load, unload and reload to show
		// that it finds the asset by path each time.
		const FSoftObjectPtr Value = Soft->GetPropertyValue_InContainer(Holder);
		EXPECT_EQ(Value.ToSoftObjectPath().ToString(), FString(CloakPath));
		EXPECT_EQ(Value.Get(), nullptr);
		// Pending means that the path is set but its asset is not in memory, which differs from an
		// empty reference.
		EXPECT_TRUE(Value.IsPending());
		EXPECT_EQ(StandIn::GetLoadCount(), 0);

		UObject* Cloak = Value.LoadSynchronous();
		ASSERT_NE(Cloak, nullptr);
		EXPECT_EQ(StandIn::GetLoadCount(), 1);
		// Nobody wrote to the holder; its property resolves now because the asset it names has
		// come into memory.
		EXPECT_EQ(Soft->GetObjectPropertyValue_InContainer(Holder), Cloak);

		// Out of memory the reference no longer resolves, until the asset is loaded again.
		FString Error;
		ASSERT_TRUE(StandIn::UnloadAsset(CloakPath, Error)) << StandIn::ToUtf8(Error);
		EXPECT_EQ(Soft->GetObjectPropertyValue_InContainer(Holder), nullptr);
		EXPECT_EQ(Value.Get(), nullptr);
		UObject* Reloaded = FSoftObjectPath(CloakPath).TryLoad();
		ASSERT_NE(Reloaded, nullptr);
		EXPECT_EQ(StandIn::GetLoadCount(), 2);
		EXPECT_EQ(Soft->GetObjectPropertyValue_InContainer(Holder), Reloaded);
		// Value had already resolved to the first object, so it must drop that one and look up the
		// path again.
		EXPECT_EQ(Value.Get(), Reloaded);

		EXPECT_EQ(FSoftObjectPath(MissingPath).TryLoad(), nullptr);
		EXPECT_EQ(FSoftObjectPtr(FSoftObjectPath(MissingPath)).LoadSynchronous(), nullptr);
		// Still 2, one load before the unload and one after it; the two failed requests for the
		// missing asset add nothing.
		EXPECT_EQ(StandIn::GetLoadCount(), 2);
		// The id is a global, so it is put back for the tests that follow.
		GPlayInEditorID = INDEX_NONE;
	}
}

TEST_F(ContentStoreTest, UnloadIsRefusedWhileSomethingHoldsTheAssetHard)
{
	struct FCase
	{
		const char* Case;
		FPropertyValue Values;
		// True when the value keeps the cloak in memory, so that unloading must be refused. Lazy
		// belongs to the false cases: it loads the asset when set, but does not hold it
		// afterwards.
		bool bHeld;
	};
	const FCase Cases[] = {
		{"object property", Fields({{FName(TEXT("Hard")), Ref(CloakPath)}}), true},
		{"structure field", Fields({{FName(TEXT("Parts")), Fields({{FName(TEXT("A")), Ref(CloakPath)}})}}), true},
		{"second element of a fixed array", Fields({{FName(TEXT("Fixed")), FPropertyValue::MakeList({FPropertyValue::MakeNull(), Ref(CloakPath)})}}), true},
		{"array", Fields({{FName(TEXT("Meshes")), FPropertyValue::MakeList({Ref(CloakPath)})}}), true},
		{"set", Fields({{FName(TEXT("Unique")), FPropertyValue::MakeList({Ref(CloakPath)})}}), true},
		{"weak", Fields({{FName(TEXT("Weak")), Ref(CloakPath)}}), false},
		{"lazy", Fields({{FName(TEXT("Lazy")), Ref(CloakPath)}}), false},
		{"soft", Fields({{FName(TEXT("Soft")), Ref(CloakPath)}, {FName(TEXT("Parts")), Fields({{FName(TEXT("B")), Ref(CloakPath)}})}}), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		StandIn::ResetContent();
		MakeDemo();
		// Loaded before the holder is made, so that the weak case has an object to point at. The
		// weak pointer can still be asked after the unload, when a plain pointer would dangle.
		const TWeakObjectPtr<UObject> Cloak = StandIn::LoadAsset(CloakPath);
		ASSERT_TRUE(Cloak.IsValid());
		const UObject* Holder = MakeHolder(Case.Values);
		ASSERT_NE(Holder, nullptr);

		FString Error;
		EXPECT_EQ(StandIn::UnloadAsset(CloakPath, Error), !Case.bHeld);
		EXPECT_EQ(Cloak.IsValid(), Case.bHeld);
		// Unloading takes the asset out of memory only; its definition stays and can be loaded
		// again, unlike after DeleteAsset.
		EXPECT_TRUE(StandIn::IsAssetOnDisk(CloakPath));
		if (Case.bHeld)
		{
			// The message must name what stands in the way; an object made by id is named under
			// the transient package.
			EXPECT_NE(StandIn::ToUtf8(Error).find("held by '/Engine/Transient.holder'"), std::string::npos) << StandIn::ToUtf8(Error);
		}
		else
		{
			// The weak case checks that the unload cleared the property; in the lazy and soft
			// cases it was never set.
			EXPECT_EQ(ReadObject(Holder, TEXT("Weak")), nullptr);
		}
	}
}

TEST_F(ContentStoreTest, MaterialSlotsAndTableRowsHoldTheirAssetsHard)
{
	// Loading the table also loads the gloves and the leather, which gives the chain that the
	// refusals below depend on.
	ASSERT_NE(StandIn::LoadAsset(TablePath), nullptr);
	FString Error;
	EXPECT_FALSE(StandIn::UnloadAsset(LeatherPath, Error));
	// The refusal names the direct holder: the gloves for the leather, then the table for the
	// gloves.
	EXPECT_NE(StandIn::ToUtf8(Error).find("SK_Gloves"), std::string::npos) << StandIn::ToUtf8(Error);
	EXPECT_FALSE(StandIn::UnloadAsset(GlovesPath, Error));
	EXPECT_NE(StandIn::ToUtf8(Error).find("DT_Gloves"), std::string::npos) << StandIn::ToUtf8(Error);

	// Unloading from the top frees what was held; an asset not in memory unloads trivially.
	EXPECT_TRUE(StandIn::UnloadAsset(TablePath, Error));
	// Possible now that the table is gone; the same call was refused above, so the order from
	// holder to held matters.
	EXPECT_TRUE(StandIn::UnloadAsset(GlovesPath, Error));
	EXPECT_TRUE(StandIn::UnloadAsset(LeatherPath, Error));
	EXPECT_TRUE(StandIn::UnloadAsset(LeatherPath, Error));
	EXPECT_EQ(StandIn::FindAssetInMemory(LeatherPath), nullptr);
	// The leather could be unloaded twice because it is still defined on disk; this path was never
	// defined, so the call fails.
	EXPECT_FALSE(StandIn::UnloadAsset(MissingPath, Error));
}

TEST_F(ContentStoreTest, DeleteClearsEveryHardReferenceAndTheAssetStaysGone)
{
	USkeletalMesh* Gloves = LoadObject<USkeletalMesh>(nullptr, GlovesPath);
	ASSERT_NE(Gloves, nullptr);
	// Refers to the cloak hard in five places: Hard, Parts.A, Fixed[0], Meshes[1] and Unique. The
	// gloves beside it in Fixed and Meshes show whether a deletion touches its neighbours.
	UObject* Holder = MakeHolder(Fields({{FName(TEXT("Hard")), Ref(CloakPath)},
		{FName(TEXT("Weak")), Ref(CloakPath)},
		{FName(TEXT("Soft")), Ref(CloakPath)},
		{FName(TEXT("Parts")), Fields({{FName(TEXT("A")), Ref(CloakPath)}})},
		{FName(TEXT("Fixed")), FPropertyValue::MakeList({Ref(CloakPath), Ref(GlovesPath)})},
		{FName(TEXT("Meshes")), FPropertyValue::MakeList({Ref(GlovesPath), Ref(CloakPath)})},
		{FName(TEXT("Unique")), FPropertyValue::MakeList({Ref(CloakPath)})}}));
	ASSERT_NE(Holder, nullptr);
	// No explicit load is needed, as the holder's hard values have brought the cloak in. For the
	// same reason Weak resolves below.
	const TWeakObjectPtr<UObject> Cloak = StandIn::FindAssetInMemory(CloakPath);
	ASSERT_TRUE(Cloak.IsValid());
	EXPECT_EQ(ReadObject(Holder, TEXT("Weak")), Cloak.Get());
	// Stands at 3 here: gloves, leather and cloak. It is compared again after the failed loads
	// below, which must not raise it.
	const int32 Loads = StandIn::GetLoadCount();

	FString Error;
	// Where UnloadAsset would refuse, DeleteAsset sets the hard references to null and goes ahead.
	ASSERT_TRUE(StandIn::DeleteAsset(CloakPath, Error)) << StandIn::ToUtf8(Error);
	EXPECT_FALSE(Cloak.IsValid());
	EXPECT_FALSE(StandIn::IsAssetOnDisk(CloakPath));
	EXPECT_EQ(ReadObject(Holder, TEXT("Hard")), nullptr);
	EXPECT_EQ(ReadObject(Holder, TEXT("Weak")), nullptr);
	EXPECT_EQ(ReadObject(Holder, TEXT("Fixed"), 0), nullptr);
	EXPECT_EQ(ReadObject(Holder, TEXT("Fixed"), 1), Gloves);
	const FStructProperty* Parts = FindFProperty<FStructProperty>(Holder->GetClass(), TEXT("Parts"));
	ASSERT_NE(Parts, nullptr);
	// The field lies inside the structure, so the address of Parts within the holder serves as the
	// container for A.
	EXPECT_EQ(FindFProperty<FObjectProperty>(Parts->Struct, TEXT("A"))->GetObjectPropertyValue_InContainer(Parts->ContainerPtrToValuePtr<void>(Holder)), nullptr);
	const TArray<TObjectPtr<UObject>>& Meshes = *FindFProperty<FArrayProperty>(Holder->GetClass(), TEXT("Meshes"))->ContainerPtrToValuePtr<TArray<TObjectPtr<UObject>>>(Holder);
	// The array keeps its length and the cloak's element becomes null; removing it instead would
	// shift the indices of later elements.
	ASSERT_EQ(Meshes.Num(), 2);
	EXPECT_EQ(Meshes[0], Gloves);
	EXPECT_EQ(Meshes[1], nullptr);
	const TSet<TObjectPtr<UObject>>& Unique = *FindFProperty<FSetProperty>(Holder->GetClass(), TEXT("Unique"))->ContainerPtrToValuePtr<TSet<TObjectPtr<UObject>>>(Holder);
	EXPECT_EQ(Unique.Num(), 1);
	// The set's one element has turned from the cloak into null. Finding it by lookup shows that
	// the set was hashed again, since an element changed in place would still sit under its old
	// hash.
	EXPECT_TRUE(Unique.Contains(TObjectPtr<UObject>()));

	// The soft reference keeps its path, but nothing answers it any more.
	const FSoftObjectPtr Soft = GetSoftProperty(Holder)->GetPropertyValue_InContainer(Holder);
	EXPECT_EQ(Soft.ToString(), FString(CloakPath));
	EXPECT_EQ(Soft.LoadSynchronous(), nullptr);
	EXPECT_EQ(StaticLoadObject(nullptr, nullptr, CloakPath), nullptr);
	EXPECT_EQ(StandIn::GetLoadCount(), Loads);
	// A second deletion fails because the asset is no longer on disk.
	EXPECT_FALSE(StandIn::DeleteAsset(CloakPath, Error));

	// A material held by a mesh's slot: the slot stays, empty.
	ASSERT_TRUE(StandIn::DeleteAsset(LeatherPath, Error));
	ASSERT_EQ(Gloves->GetMaterials().Num(), 2);
	EXPECT_EQ(Gloves->GetMaterials()[0].MaterialInterface, nullptr);
}

TEST_F(ContentStoreTest, AHardReferenceToADeletedAssetLoadsAsNullAndTheRestAsTheFileGivesIt)
{
	// The table's row holds the gloves hard in its first column and the cloak softly in a later one; a
	// holder asset holds the gloves hard inside a structure, followed by other fields.
	const TCHAR* const HolderPath = TEXT("/Game/Demo/BP_Holder.BP_Holder");
	StandIn::FAssetDefinition Holder = Asset(HolderPath, TEXT("BP_Holder_C"));
	// Values follow each gloves reference on purpose: B after A, the second element of Fixed after
	// the first, and Soft after both. If a reference that loads as null upset the reading, these
	// would come out wrong.
	Holder.Values = Fields({{FName(TEXT("Parts")), Fields({{FName(TEXT("A")), Ref(GlovesPath)}, {FName(TEXT("B")), Ref(CloakPath)}})},
		{FName(TEXT("Fixed")), FPropertyValue::MakeList({Ref(GlovesPath), Ref(CloakPath)})},
		{FName(TEXT("Soft")), Ref(CloakPath)}});
	AddAssetOrFail(Holder);
	FString Error;
	// Neither the table nor the holder is in memory yet, so the deletion cannot clear their
	// references there; it has to show when they are loaded.
	ASSERT_TRUE(StandIn::DeleteAsset(GlovesPath, Error)) << StandIn::ToUtf8(Error);

	const UDataTable* Table = LoadObject<UDataTable>(nullptr, TablePath);
	ASSERT_NE(Table, nullptr);
	const uint8* Row = Table->FindRowUnchecked(FName(TEXT("Leather")));
	ASSERT_NE(Row, nullptr);
	const UScriptStruct* RowStruct = Table->GetRowStruct();
	EXPECT_EQ(FindFProperty<FObjectProperty>(RowStruct, TEXT("Mesh"))->GetObjectPropertyValue_InContainer(Row), nullptr);
	// The column after the null mesh still has its own path.
	EXPECT_EQ(FindFProperty<FSoftObjectProperty>(RowStruct, TEXT("Spare"))->GetPropertyValue_InContainer(Row).ToString(), FString(CloakPath));

	const UObject* Loaded = StandIn::LoadAsset(HolderPath);
	ASSERT_NE(Loaded, nullptr);
	// Fixed[1] is the holder's one hard reference to the cloak, so finding the cloak in memory
	// shows that this element was loaded despite the null before it.
	const UObject* Cloak = StandIn::FindAssetInMemory(CloakPath);
	ASSERT_NE(Cloak, nullptr);
	const FStructProperty* Parts = FindFProperty<FStructProperty>(Loaded->GetClass(), TEXT("Parts"));
	const void* PartsData = Parts->ContainerPtrToValuePtr<void>(Loaded);
	EXPECT_EQ(FindFProperty<FObjectProperty>(Parts->Struct, TEXT("A"))->GetObjectPropertyValue_InContainer(PartsData), nullptr);
	EXPECT_EQ(FindFProperty<FSoftObjectProperty>(Parts->Struct, TEXT("B"))->GetPropertyValue_InContainer(PartsData).ToString(), FString(CloakPath));
	EXPECT_EQ(ReadObject(Loaded, TEXT("Fixed"), 0), nullptr);
	EXPECT_EQ(ReadObject(Loaded, TEXT("Fixed"), 1), Cloak);
	EXPECT_EQ(GetSoftProperty(Loaded)->GetPropertyValue_InContainer(Loaded).ToString(), FString(CloakPath));
}

TEST_F(ContentStoreTest, AssetDataFindsOrLoadsItsAsset)
{
	UObject* Cloak = StandIn::LoadAsset(CloakPath);
	ASSERT_NE(Cloak, nullptr);
	// Built from the loaded object, but it keeps working after that object is unloaded, because
	// GetAsset can find the asset again by its path.
	const FAssetData Data(Cloak);
	ASSERT_TRUE(Data.IsValid());
	EXPECT_EQ(Data.AssetName, FName(TEXT("SK_Cloak")));
	EXPECT_EQ(Data.PackageName, FName(TEXT("/Game/Demo/SK_Cloak")));
	EXPECT_EQ(Data.PackagePath, FName(TEXT("/Game/Demo")));
	EXPECT_EQ(Data.GetObjectPathString(), FString(CloakPath));
	// The class path names the script package of the engine module that has the class, not a
	// content folder.
	EXPECT_EQ(Data.AssetClassPath.ToString(), FString(TEXT("/Script/Engine.SkeletalMesh")));
	EXPECT_EQ(Data.GetAsset(), Cloak);

	FString Error;
	ASSERT_TRUE(StandIn::UnloadAsset(CloakPath, Error));
	UObject* Reloaded = Data.GetAsset();
	EXPECT_NE(Reloaded, nullptr);
	// One load at the start and one by GetAsset after the unload; the earlier GetAsset found the
	// cloak in memory.
	EXPECT_EQ(StandIn::GetLoadCount(), 2);
	ASSERT_TRUE(StandIn::DeleteAsset(CloakPath, Error));
	EXPECT_EQ(Data.GetAsset(), nullptr);
	EXPECT_FALSE(FAssetData(nullptr).IsValid());
	EXPECT_EQ(FAssetData(nullptr).GetAsset(), nullptr);
}

TEST_F(ContentStoreTest, BadContentDefinitionsAreRefused)
{
	StandIn::FAssetDefinition MaterialsOnTexture = Asset(TEXT("/Game/Demo/T_Other.T_Other"), TEXT("Texture2D"));
	MaterialsOnTexture.Materials = {Ref(LeatherPath)};
	StandIn::FAssetDefinition RowsOnMesh = Asset(TEXT("/Game/Demo/SK_Other.SK_Other"), TEXT("SkeletalMesh"));
	RowsOnMesh.RowStruct = StandIn::FindStruct(TEXT("GloveRow"));
	StandIn::FAssetDefinition RowsWithoutStruct = Asset(TEXT("/Game/Demo/DT_Other.DT_Other"), TEXT("DataTable"));
	// The row's value is left empty, so that the absent row structure is the one thing to refuse.
	RowsWithoutStruct.Rows.Add({FName(TEXT("Row")), FPropertyValue()});
	StandIn::FAssetDefinition BadRowField = Asset(TEXT("/Game/Demo/DT_Other.DT_Other"), TEXT("DataTable"));
	BadRowField.RowStruct = StandIn::FindStruct(TEXT("GloveRow"));
	// The field name is misspelt on purpose; GloveRow has Mesh but not Meshh.
	BadRowField.Rows.Add({FName(TEXT("Row")), Fields({{FName(TEXT("Meshh")), Ref(GlovesPath)}})});
	StandIn::FAssetDefinition TwiceRow = BadRowField;
	// Replaces the misspelt row that was copied along, which leaves the repeated name as the only
	// mistake. Names compare without regard to case, so Row and row clash, and the message quotes
	// the second spelling.
	TwiceRow.Rows = {{FName(TEXT("Row")), FPropertyValue()}, {FName(TEXT("row")), FPropertyValue()}};
	StandIn::FAssetDefinition BadValue = Asset(TEXT("/Game/Demo/BP_Other.BP_Other"), TEXT("BP_Holder_C"));
	BadValue.Values = Fields({{FName(TEXT("Hard")), FPropertyValue::MakeBool(true)}});

	struct FCase
	{
		const char* Case;
		StandIn::FAssetDefinition Definition;
		// A part of the expected error; it may stand anywhere in the full text.
		const char* Message;
	};
	const FCase Cases[] = {
		{"path without asset name", Asset(TEXT("/Game/Demo/SK_Other"), TEXT("SkeletalMesh")), "not an object path"},
		{"asset name differs", Asset(TEXT("/Game/Demo/SK_Other.SK_Else"), TEXT("SkeletalMesh")), "not an object path"},
		{"no folder", Asset(TEXT("/SK_Other.SK_Other"), TEXT("SkeletalMesh")), "not an object path"},
		{"defined twice", Asset(CloakPath, TEXT("SkeletalMesh")), "defined twice"},
		{"no class", Asset(TEXT("/Game/Demo/X.X"), TEXT("NoSuchClass")), "has no class"},
		{"materials on a texture", MaterialsOnTexture, "only skeletal meshes have materials"},
		{"rows on a mesh", RowsOnMesh, "only data tables have rows"},
		{"rows without a structure", RowsWithoutStruct, "rows without a row structure"},
		{"unknown row field", BadRowField, "row 'Row': structure 'GloveRow' has no field 'Meshh'"},
		{"row twice", TwiceRow, "row 'row' is defined twice"},
		{"value of the wrong kind", BadValue, "property 'Hard' takes a reference or null"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		FString Error;
		// A refused definition must leave nothing behind. Three cases use the path of DT_Other,
		// and if one had stayed in the store, the next would be refused as defined twice instead
		// of for its own mistake.
		EXPECT_FALSE(StandIn::AddAsset(Case.Definition, Error));
		EXPECT_NE(StandIn::ToUtf8(Error).find(Case.Message), std::string::npos) << StandIn::ToUtf8(Error);
	}
	FString Error;
	EXPECT_NE(StandIn::MakeObject(TEXT("picker"), UObject::StaticClass(), Error), nullptr);
	// Ids of objects made in memory are unique too: the second request gives null and an error,
	// not the first object.
	EXPECT_EQ(StandIn::MakeObject(TEXT("picker"), UObject::StaticClass(), Error), nullptr);
	EXPECT_NE(StandIn::ToUtf8(Error).find("object 'picker' is defined twice"), std::string::npos);
}
