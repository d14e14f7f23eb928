// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Content.h"
#include "StandIn/Fixtures.h"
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

	using StandIn::Fixtures::Bitfield;
	using StandIn::Fixtures::Type;

	/** A property description in one line. */
	inline FPropertyDescription Prop(const TCHAR* Name, EPropertyKind Kind, const TCHAR* ClassOrStruct = TEXT(""), int32 ArrayDim = 1)
	{
		return StandIn::Fixtures::Property(Name, Kind, ClassOrStruct, ArrayDim);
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
		return StandIn::Fixtures::Asset(Path, StandIn::FindClass(ClassName));
	}

	/** Every test starts and ends with the stand-in in its state at start: an empty store, no run-time types. */
	class FContentFixture : public ::testing::Test
	{
	protected:
		virtual void SetUp() override
		{
			StandIn::Fixtures::ResetAll();
		}

		virtual void TearDown() override
		{
			StandIn::Fixtures::ResetAll();
		}
	};
}

/** Lets gtest print texts. */
inline void PrintTo(const FString& Text, std::ostream* Stream)
{
	*Stream << '"' << StandIn::ToUtf8(Text) << '"';
}
