// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "StandIn/Fixtures.h"
#include "StandIn/Objects.h"
#include "StandIn/Reflection.h"
#include "StandIn/UMG.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace UMGTest
{
	/** A widget description in one line. */
	inline StandIn::FWidgetDesc Widget(const TCHAR* Name, UClass* Class, TArray<StandIn::FWidgetDesc> Children = {})
	{
		return StandIn::Fixtures::Widget(Name, Class, ESlateVisibility::Visible, MoveTemp(Children));
	}

	/** A class defined at run time that derives from UserWidget, as the demo's screens do. */
	inline UClass* GetCatalogueClass()
	{
		const FString Name(TEXT("WBP_TestCatalogue_C"));
		if (UClass* Existing = StandIn::FindClass(Name))
		{
			return Existing;
		}
		FString Error;
		EXPECT_TRUE(StandIn::DefineTypes({}, {StandIn::Fixtures::Type(Name, TEXT("UserWidget"), {})}, Error)) << *Error;
		return StandIn::FindClass(Name);
	}

	/** A world to make user widgets in, torn down with everything made in it. */
	class FWorldFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			World = NewObject<UWorld>(nullptr, FName(TEXT("TestWorld")));
		}

		void TearDown() override
		{
			for (const StandIn::FUserWidgetInstance& Instance : Instances)
			{
				StandIn::DestroyUserWidget(Instance);
			}
			StandIn::DestroyUserWidgetsInWorld(World);
			for (const TWeakObjectPtr<UObject>& Object : Others)
			{
				StandIn::DestroyObject(Object.Get());
			}
			StandIn::DestroyObject(World);
		}

		/** Makes a user widget in World from the tree; top-level when bViewport. */
		StandIn::FUserWidgetInstance Make(TArray<StandIn::FWidgetDesc> Tree, UClass* Class = nullptr, bool bViewport = true, const TCHAR* Name = nullptr)
		{
			StandIn::FUserWidgetDesc Desc;
			Desc.Class = Class != nullptr ? Class : UUserWidget::StaticClass();
			Desc.Name = Name != nullptr ? FName(Name) : NAME_None;
			Desc.Tree = MoveTemp(Tree);
			StandIn::FUserWidgetInstance Instance;
			FString Error;
			EXPECT_TRUE(StandIn::MakeUserWidget(World, Desc, Instance, Error)) << *Error;
			if (bViewport)
			{
				EXPECT_TRUE(StandIn::AddToViewport(Instance.Get()));
			}
			Instances.Add(Instance);
			return Instance;
		}

		/** Makes a user widget nested in Parent's tree. */
		StandIn::FUserWidgetInstance MakeNested(const StandIn::FUserWidgetInstance& Parent, TArray<StandIn::FWidgetDesc> Tree, const TCHAR* Name)
		{
			StandIn::FUserWidgetDesc Desc;
			Desc.Class = UUserWidget::StaticClass();
			Desc.Name = FName(Name);
			Desc.Tree = MoveTemp(Tree);
			StandIn::FUserWidgetInstance Instance;
			FString Error;
			EXPECT_TRUE(StandIn::MakeNestedUserWidget(Parent.Get(), Desc, Instance, Error)) << *Error;
			Instances.Add(Instance);
			return Instance;
		}

		/** An object to use as a list item, destroyed after the test. */
		template<typename ObjectT>
		ObjectT* MakeObject(const TCHAR* Name)
		{
			ObjectT* Object = NewObject<ObjectT>(nullptr, FName(Name));
			Others.Add(Object);
			return Object;
		}

		UWorld* World = nullptr;
		TArray<StandIn::FUserWidgetInstance> Instances;
		TArray<TWeakObjectPtr<UObject>> Others;
	};
}
