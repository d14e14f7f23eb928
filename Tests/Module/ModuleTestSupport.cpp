// Copyright Tarnel Demo Editor contributors.
#include "ModuleTestSupport.h"

#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/MaterialInstanceConstant.h"
#include "StandIn/Strings.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"

namespace ModuleTest
{
	// ClassOrStruct fills one of two fields, chosen by Kind, so callers pass the type name in the
	// same place for objects and structs.
	FPropertyDescription Property(const TCHAR* Name, EPropertyKind Kind, const TCHAR* ClassOrStruct)
	{
		FPropertyDescription Description;
		Description.Name = FName(Name);
		Description.Kind = Kind;
		if (Kind == EPropertyKind::Struct)
		{
			// Only a struct property takes the name as its struct; for the other kinds it goes to
			// ClassName.
			Description.StructName = ClassOrStruct;
		}
		else
		{
			Description.ClassName = ClassOrStruct;
		}
		return Description;
	}

	// Builds on Property and adds the authored name, for columns whose internal name differs from
	// it, such as Mesh_3_9F2C for Mesh.
	FPropertyDescription Column(const TCHAR* InternalName, const TCHAR* AuthoredName, EPropertyKind Kind, const TCHAR* ClassOrStruct)
	{
		FPropertyDescription Description = Property(InternalName, Kind, ClassOrStruct);
		Description.AuthoredName = AuthoredName;
		return Description;
	}

	FPropertyValue Ref(const FString& Reference)
	{
		return FPropertyValue::MakeRef(Reference);
	}

	FPropertyValue Text(const TCHAR* Value)
	{
		return FPropertyValue::MakeText(Value);
	}

	FPropertyValue Bool(bool bValue)
	{
		return FPropertyValue::MakeBool(bValue);
	}

	FPropertyValue Null()
	{
		return FPropertyValue::MakeNull();
	}

	// Builds a struct value from name and value pairs, in the order given. MakeObject takes such a
	// value to fill an object, and AddTable takes one for a row.
	FPropertyValue Fields(std::initializer_list<std::pair<const TCHAR*, FPropertyValue>> Values)
	{
		FPropertyValue Result;
		// The type is set before any field is added, so an empty list still gives a struct value
		// and not a null one.
		Result.Type = FPropertyValue::EType::Struct;
		for (const std::pair<const TCHAR*, FPropertyValue>& Value : Values)
		{
			Result.AddField(FName(Value.first), Value.second);
		}
		return Result;
	}

	FPropertyValue List(std::initializer_list<FPropertyValue> Items)
	{
		return FPropertyValue::MakeList(Items);
	}

	FString AssetPath(const TCHAR* Name)
	{
		// The short name is placed in the shared test folder: SK_A becomes /Game/Test/SK_A.SK_A.
		return AssetPathIn(TEXT("/Game/Test"), Name);
	}

	FString AssetPathIn(const TCHAR* Folder, const TCHAR* Name)
	{
		// Name is used twice, once for the package and once for the object inside it.
		return FString::Printf(TEXT("%s/%s.%s"), Folder, Name, Name);
	}

	std::string NameOf(const UObject* Object)
	{
		// A null object gives the text "null", so a comparison can fail with a readable message
		// instead of dereferencing the pointer.
		return Object != nullptr ? StandIn::ToUtf8(Object->GetName()) : std::string("null");
	}

	std::string Utf8(const FString& Text)
	{
		return StandIn::ToUtf8(Text);
	}

	void FContentTest::SetUp()
	{
		StandIn::ResetContent();
	}

	void FContentTest::TearDown()
	{
		StandIn::ResetContent();
	}

	UClass* FContentTest::DefineClass(const TCHAR* Name, const TArray<FPropertyDescription>& Properties, const TCHAR* SuperName)
	{
		StandIn::FTypeDescription Description;
		Description.Name = FName(Name);
		Description.SuperName = SuperName;
		Description.Properties = Properties;
		FString Error;
		// DefineTypes takes structs first and classes second; the empty first list means that only
		// a class is defined. A failure is recorded, and the lookup below still runs.
		EXPECT_TRUE(StandIn::DefineTypes({}, {Description}, Error)) << Utf8(Error);
		return StandIn::FindClass(Name);
	}

	UScriptStruct* FContentTest::DefineStruct(const TCHAR* Name, const TArray<FPropertyDescription>& Properties)
	{
		StandIn::FTypeDescription Description;
		Description.Name = FName(Name);
		Description.Properties = Properties;
		FString Error;
		EXPECT_TRUE(StandIn::DefineTypes({Description}, {}, Error)) << Utf8(Error);
		return StandIn::FindStruct(Name);
	}

	// Both checks are non-fatal, so the caller gets null when the object could not be made and
	// must test for that before using it.
	UObject* FContentTest::MakeObject(const FString& Id, UClass* Class, const FPropertyValue& Values)
	{
		FString Error;
		UObject* Object = StandIn::MakeObject(Id, Class, Error);
		EXPECT_NE(Object, nullptr) << Utf8(Error);
		// A null value means that no properties are to be set, which is different from setting one
		// property to null with SetValue.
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

	// Material names go through AssetPath, so they refer to the same folder as the mesh. They are
	// references only: the materials themselves are added separately with AddMaterial.
	void FContentTest::AddMesh(const TCHAR* Name, std::initializer_list<const TCHAR*> Materials, UClass* Class)
	{
		StandIn::FAssetDefinition Definition;
		Definition.ObjectPath = AssetPath(Name);
		// Passing null for the class gives a skeletal mesh; another class can be passed to test
		// other mesh types.
		Definition.Class = Class != nullptr ? Class : USkeletalMesh::StaticClass();
		for (const TCHAR* Material : Materials)
		{
			// A null name still adds an entry, which keeps the later slots at their index: {MI_A,
			// null, MI_B} gives three entries with MI_B at index 2.
			Definition.Materials.Add(Material != nullptr ? Ref(AssetPath(Material)) : Null());
		}
		FString Error;
		EXPECT_TRUE(StandIn::AddAsset(Definition, Error)) << Utf8(Error);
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
		StandIn::FAssetDefinition Definition;
		Definition.ObjectPath = ObjectPath;
		Definition.Class = Class;
		FString Error;
		EXPECT_TRUE(StandIn::AddAsset(Definition, Error)) << Utf8(Error);
	}

	// The rows are added in the order given, and their field names have to fit RowStruct, which
	// must be defined before the table.
	void FContentTest::AddTable(const FString& ObjectPath, UScriptStruct* RowStruct, std::initializer_list<std::pair<const TCHAR*, FPropertyValue>> Rows)
	{
		StandIn::FAssetDefinition Definition;
		Definition.ObjectPath = ObjectPath;
		Definition.Class = UDataTable::StaticClass();
		Definition.RowStruct = RowStruct;
		for (const std::pair<const TCHAR*, FPropertyValue>& Row : Rows)
		{
			Definition.Rows.Add(StandIn::FRowDefinition{FName(Row.first), Row.second});
		}
		FString Error;
		EXPECT_TRUE(StandIn::AddAsset(Definition, Error)) << Utf8(Error);
	}

	// A failed load is recorded with the path and still returns null, so the caller has to guard
	// its own use of the result.
	UObject* FContentTest::Load(const FString& ObjectPath)
	{
		UObject* Object = StandIn::LoadAsset(ObjectPath);
		EXPECT_NE(Object, nullptr) << Utf8(ObjectPath);
		return Object;
	}

	UDataTable* FContentTest::LoadTable(const FString& ObjectPath)
	{
		// Cast gives null for an asset that is not a data table, while Load only checks that
		// something was loaded.
		return Cast<UDataTable>(Load(ObjectPath));
	}
}
