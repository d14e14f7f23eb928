// Copyright Tarnel Demo Editor contributors.
#include "ModuleTestSupport.h"

#include "Engine/DataTable.h"
#include "Materials/MaterialInstanceConstant.h"
#include "StandIn/Strings.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"

namespace ModuleTest
{
	// Forwards to the two-argument overload with the folder fixed, so "SK_Boots" gives
	// "/Game/Test/SK_Boots.SK_Boots". AddMesh and AddMaterial build their paths here too, so a
	// reference made with this function names the same asset.
	FString AssetPath(const TCHAR* Name)
	{
		return StandIn::Fixtures::AssetPath(TEXT("/Game/Test"), Name);
	}

	std::string NameOf(const UObject* Object)
	{
		return Object != nullptr ? StandIn::ToUtf8(Object->GetName()) : std::string("null");
	}

	std::string Utf8(const FString& Text)
	{
		return StandIn::ToUtf8(Text);
	}

	void FContentTest::SetUp()
	{
		// Reset before as well as after each test, so that nothing left by a test outside this
		// fixture can reach this one.
		StandIn::Fixtures::ResetAll();
	}

	void FContentTest::TearDown()
	{
		StandIn::Fixtures::ResetAll();
	}

	UClass* FContentTest::DefineClass(const TCHAR* Name, const TArray<FPropertyDescription>& Properties, const TCHAR* SuperName)
	{
		FString Error;
		// DefineTypes takes structures in its first list and classes in its second; DefineStruct
		// fills the other one.
		EXPECT_TRUE(StandIn::DefineTypes({}, {StandIn::Fixtures::Type(Name, SuperName, Properties)}, Error)) << Utf8(Error);
		return StandIn::FindClass(Name);
	}

	UScriptStruct* FContentTest::DefineStruct(const TCHAR* Name, const TArray<FPropertyDescription>& Properties)
	{
		FString Error;
		EXPECT_TRUE(StandIn::DefineTypes({StandIn::Fixtures::Type(Name, FString(), Properties)}, {}, Error)) << Utf8(Error);
		return StandIn::FindStruct(Name);
	}

	UObject* FContentTest::MakeObject(const FString& Id, UClass* Class, const FPropertyValue& Values)
	{
		FString Error;
		UObject* Object = StandIn::MakeObject(Id, Class, Error);
		EXPECT_NE(Object, nullptr) << Utf8(Error);
		// The expectation above records a failure but does not return, so a null object has to be
		// skipped here. A value of type Null means that no properties are to be set.
		if (Object != nullptr && Values.Type != FPropertyValue::EType::Null)
		{
			EXPECT_TRUE(StandIn::SetPropertyValues(Object, Values, Error)) << Utf8(Error);
		}
		return Object;
	}

	void FContentTest::SetValue(UObject* Object, const TCHAR* PropertyName, const FPropertyValue& Value)
	{
		FString Error;
		EXPECT_TRUE(StandIn::SetPropertyValue(Object, FName(PropertyName), Value, Error)) << Utf8(Error);
	}

	void FContentTest::AddMesh(const TCHAR* Name, std::initializer_list<const TCHAR*> Materials, UClass* Class)
	{
		TArray<FString> MaterialPaths;
		for (const TCHAR* Material : Materials)
		{
			// A null name becomes an empty path instead of being dropped, so the materials after
			// it keep their slot index.
			MaterialPaths.Add(Material != nullptr ? AssetPath(Material) : FString());
		}
		FString Error;
		EXPECT_TRUE(StandIn::AddAsset(StandIn::Fixtures::Mesh(AssetPath(Name), MaterialPaths, Class), Error)) << Utf8(Error);
	}

	void FContentTest::AddMaterial(const TCHAR* Name)
	{
		AddMaterialAt(AssetPath(Name));
	}

	void FContentTest::AddMaterialAt(const FString& ObjectPath)
	{
		AddAssetAt(ObjectPath, UMaterialInstanceConstant::StaticClass());
	}

	void FContentTest::AddAssetAt(const FString& ObjectPath, UClass* Class)
	{
		FString Error;
		EXPECT_TRUE(StandIn::AddAsset(StandIn::Fixtures::Asset(ObjectPath, Class), Error)) << Utf8(Error);
	}

	void FContentTest::AddTable(const FString& ObjectPath, UScriptStruct* RowStruct, std::initializer_list<std::pair<FString, FPropertyValue>> Rows)
	{
		FString Error;
		EXPECT_TRUE(StandIn::AddAsset(StandIn::Fixtures::Table(ObjectPath, RowStruct, Rows), Error)) << Utf8(Error);
	}

	UObject* FContentTest::Load(const FString& ObjectPath)
	{
		// A failed load is reported with its path, and the null still goes back to the caller.
		UObject* Object = StandIn::LoadAsset(ObjectPath);
		EXPECT_NE(Object, nullptr) << Utf8(ObjectPath);
		return Object;
	}

	UDataTable* FContentTest::LoadTable(const FString& ObjectPath)
	{
		// Null when the load failed, which Load has reported, but also when the asset is not a
		// data table, which is not reported here.
		return Cast<UDataTable>(Load(ObjectPath));
	}
}
