// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Content.h"
#include "StandIn/Fixtures.h"
#include "StandIn/Reflection.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

class UClass;
class UDataTable;
class UObject;
class UScriptStruct;

/** Demo content for the tests of the module's readers and resolution functions. */
namespace ModuleTest
{
	using StandIn::EPropertyKind;
	using StandIn::FPropertyDescription;
	using StandIn::FPropertyValue;

	using StandIn::Fixtures::Bool;
	using StandIn::Fixtures::Column;
	using StandIn::Fixtures::Fields;
	using StandIn::Fixtures::List;
	using StandIn::Fixtures::Null;
	using StandIn::Fixtures::Property;
	using StandIn::Fixtures::Ref;
	using StandIn::Fixtures::Text;

	/** The object path of an asset in Folder: "<Folder>/<Name>.<Name>". */
	using StandIn::Fixtures::AssetPath;

	/** The object path of a test asset: "/Game/Test/<Name>.<Name>". */
	FString AssetPath(const TCHAR* Name);

	/** The object's name, or "null". */
	std::string NameOf(const UObject* Object);

	/** The names of the objects in order, joined with ", ". */
	template<typename ObjectType>
	std::string Names(const TArray<ObjectType*>& Objects)
	{
		std::string Result;
		for (const ObjectType* Object : Objects)
		{
			if (!Result.empty())
			{
				Result += ", ";
			}
			Result += NameOf(Object);
		}
		return Result;
	}

	/** UTF-8 of a text, for comparisons that print readably. */
	std::string Utf8(const FString& Text);

	/** A fixture whose stand-in starts and ends in its state at start, with helpers that build demo content. */
	class FContentTest : public ::testing::Test
	{
	protected:
		void SetUp() override;
		void TearDown() override;

		/** Defines a class; its super is Object when SuperName is empty. */
		UClass* DefineClass(const TCHAR* Name, const TArray<FPropertyDescription>& Properties, const TCHAR* SuperName = TEXT(""));

		UScriptStruct* DefineStruct(const TCHAR* Name, const TArray<FPropertyDescription>& Properties);

		/** Makes an object that is not an asset, then sets its values (a structure value, or null for none). */
		UObject* MakeObject(const FString& Id, UClass* Class, const FPropertyValue& Values = FPropertyValue());

		void SetValue(UObject* Object, const TCHAR* PropertyName, const FPropertyValue& Value);

		/** Puts a skeletal mesh /Game/Test/<Name> on disk with its material slots (asset names; null for an empty slot). */
		void AddMesh(const TCHAR* Name, std::initializer_list<const TCHAR*> Materials = {}, UClass* Class = nullptr);

		/** Puts a material instance on disk, at /Game/Test/<Name> or at a full object path. */
		void AddMaterial(const TCHAR* Name);
		void AddMaterialAt(const FString& ObjectPath);

		/** Puts an asset of any class on disk, with no values. */
		void AddAssetAt(const FString& ObjectPath, UClass* Class);

		/** Puts a data table on disk: its row structure and rows (name, field values) in order. */
		void AddTable(const FString& ObjectPath, UScriptStruct* RowStruct, std::initializer_list<std::pair<FString, FPropertyValue>> Rows);

		UObject* Load(const FString& ObjectPath);

		UDataTable* LoadTable(const FString& ObjectPath);
	};
}
