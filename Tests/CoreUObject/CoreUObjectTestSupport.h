// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Content.h"
#include "StandIn/Reflection.h"
#include "StandIn/Strings.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace CoreUObjectTest
{
	using StandIn::EPropertyKind;
	using StandIn::FPropertyDescription;
	using StandIn::FPropertyValue;
	using StandIn::FTypeDescription;

	/** A property description in one line. */
	inline FPropertyDescription Prop(const TCHAR* Name, EPropertyKind Kind, const TCHAR* ClassOrStruct = TEXT(""), int32 ArrayDim = 1)
	{
		FPropertyDescription Description;
		Description.Name = FName(Name);
		Description.Kind = Kind;
		Description.ArrayDim = ArrayDim;
		if (Kind == EPropertyKind::Struct)
		{
			Description.StructName = ClassOrStruct;
		}
		else
		{
			Description.ClassName = ClassOrStruct;
		}
		return Description;
	}

	inline FPropertyDescription Bitfield(const TCHAR* Name)
	{
		FPropertyDescription Description = Prop(Name, EPropertyKind::Bool);
		Description.bBitfield = true;
		return Description;
	}

	inline FTypeDescription Type(const TCHAR* Name, const TCHAR* Super, std::initializer_list<FPropertyDescription> Properties)
	{
		FTypeDescription Description;
		Description.Name = FName(Name);
		Description.SuperName = Super;
		for (const FPropertyDescription& Property : Properties)
		{
			Description.Properties.Add(Property);
		}
		return Description;
	}

	/** Defines the types or fails the test. */
	inline void DefineOrFail(std::initializer_list<FTypeDescription> Structs, std::initializer_list<FTypeDescription> Classes)
	{
		TArray<FTypeDescription> StructList;
		TArray<FTypeDescription> ClassList;
		for (const FTypeDescription& Struct : Structs)
		{
			StructList.Add(Struct);
		}
		for (const FTypeDescription& Class : Classes)
		{
			ClassList.Add(Class);
		}
		FString Error;
		ASSERT_TRUE(StandIn::DefineTypes(StructList, ClassList, Error)) << StandIn::ToUtf8(Error);
	}

	/** Makes an object by id or fails the test (returns null then). */
	inline UObject* Make(const TCHAR* Id, const TCHAR* ClassName)
	{
		FString Error;
		UObject* Object = StandIn::MakeObject(Id, StandIn::FindClass(ClassName), Error);
		EXPECT_NE(Object, nullptr) << StandIn::ToUtf8(Error);
		return Object;
	}

	/** Sets a property or fails the test. */
	inline void Set(UObject* Object, const TCHAR* Property, const FPropertyValue& Value)
	{
		FString Error;
		EXPECT_TRUE(StandIn::SetPropertyValue(Object, FName(Property), Value, Error)) << StandIn::ToUtf8(Error);
	}

	/** The object a reflected object-typed property of Object holds at ArrayIndex. */
	inline UObject* ReadObject(const UObject* Object, const TCHAR* Property, int32 ArrayIndex = 0)
	{
		const FObjectPropertyBase* Found = FindFProperty<FObjectPropertyBase>(Object->GetClass(), Property);
		return Found != nullptr ? Found->GetObjectPropertyValue_InContainer(Object, ArrayIndex) : nullptr;
	}

	/** Adds an asset or fails the test. */
	inline void AddAssetOrFail(const StandIn::FAssetDefinition& Definition)
	{
		FString Error;
		EXPECT_TRUE(StandIn::AddAsset(Definition, Error)) << StandIn::ToUtf8(Error);
	}

	inline StandIn::FAssetDefinition Asset(const TCHAR* Path, const TCHAR* ClassName)
	{
		StandIn::FAssetDefinition Definition;
		Definition.ObjectPath = Path;
		Definition.Class = StandIn::FindClass(ClassName);
		return Definition;
	}

	/** Every test starts and ends with an empty store and no run-time types. */
	class FContentFixture : public ::testing::Test
	{
	protected:
		virtual void SetUp() override
		{
			StandIn::ResetContent();
		}

		virtual void TearDown() override
		{
			StandIn::ResetContent();
		}
	};
}

/** Lets gtest print texts. */
inline void PrintTo(const FString& Text, std::ostream* Stream)
{
	*Stream << '"' << StandIn::ToUtf8(Text) << '"';
}
