// Copyright Tarnel Demo Editor contributors.
#include "StandIn/Fixtures.h"

#include "Containers/Ticker.h"
#include "CoreGlobals.h"
#include "Editor.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"

namespace StandIn::Fixtures
{
	// Short helpers that turn plain arguments into descriptions of types, values, assets and
	// widgets, plus a session that acts out starting and ending play. Column and Bitfield build on
	// Property, and Mesh and Table on Asset. A session makes the engine when constructed; Start
	// sets up a play world and announces it, End announces the end and destroys that world.
	// ResetAll clears the global state between uses. In Property, ClassOrStruct goes to StructName
	// for the struct kind and to ClassName for the others.
	FPropertyDescription Property(const FString& Name, EPropertyKind Kind, const FString& ClassOrStruct, int32 ArrayDim)
	{
		FPropertyDescription Description;
		Description.Name = FName(*Name);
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

	FPropertyDescription Column(const FString& InternalName, const FString& AuthoredName, EPropertyKind Kind, const FString& ClassOrStruct)
	{
		FPropertyDescription Description = Property(InternalName, Kind, ClassOrStruct);
		Description.AuthoredName = AuthoredName;
		return Description;
	}

	FPropertyDescription Bitfield(const FString& Name)
	{
		FPropertyDescription Description = Property(Name, EPropertyKind::Bool);
		Description.bBitfield = true;
		return Description;
	}

	FTypeDescription Type(const FString& Name, const FString& SuperName, const TArray<FPropertyDescription>& Properties)
	{
		FTypeDescription Description;
		Description.Name = FName(*Name);
		Description.SuperName = SuperName;
		Description.Properties = Properties;
		return Description;
	}

	FPropertyValue Ref(const FString& Reference)
	{
		return FPropertyValue::MakeRef(Reference);
	}

	FPropertyValue Text(const FString& Value)
	{
		return FPropertyValue::MakeText(Value);
	}

	FPropertyValue Bool(bool bValue)
	{
		return FPropertyValue::MakeBool(bValue);
	}

	FPropertyValue Number(double Value)
	{
		return FPropertyValue::MakeNumber(Value);
	}

	FPropertyValue Null()
	{
		return FPropertyValue::MakeNull();
	}

	FPropertyValue List(std::initializer_list<FPropertyValue> Items)
	{
		return FPropertyValue::MakeList(Items);
	}

	FPropertyValue Fields(std::initializer_list<std::pair<FString, FPropertyValue>> Values)
	{
		// Starts as an empty struct, so a call without pairs gives a struct with no fields and not
		// a null value.
		FPropertyValue Result = FPropertyValue::MakeStruct({});
		for (const std::pair<FString, FPropertyValue>& Value : Values)
		{
			Result.AddField(FName(*Value.first), Value.second);
		}
		return Result;
	}

	FString AssetPath(const FString& Folder, const FString& Name)
	{
		// The name is used twice, for the package and the object in it: "/Game/Props" and "Chair"
		// give "/Game/Props/Chair.Chair".
		return FString::Printf(TEXT("%s/%s.%s"), *Folder, *Name, *Name);
	}

	FAssetDefinition Asset(const FString& ObjectPath, UClass* Class, const FPropertyValue& Values)
	{
		FAssetDefinition Definition;
		Definition.ObjectPath = ObjectPath;
		Definition.Class = Class;
		Definition.Values = Values;
		return Definition;
	}

	FAssetDefinition Mesh(const FString& ObjectPath, const TArray<FString>& MaterialPaths, UClass* Class)
	{
		// A null Class stands for a skeletal mesh.
		FAssetDefinition Definition = Asset(ObjectPath, Class != nullptr ? Class : USkeletalMesh::StaticClass());
		for (const FString& Material : MaterialPaths)
		{
			// An empty path becomes a null entry and is not skipped, so later materials keep their
			// index: in "A", "", "C" the last stays at 2.
			Definition.Materials.Add(Material.IsEmpty() ? Null() : Ref(Material));
		}
		return Definition;
	}

	FAssetDefinition Table(const FString& ObjectPath, UScriptStruct* RowStruct, std::initializer_list<std::pair<FString, FPropertyValue>> Rows)
	{
		FAssetDefinition Definition = Asset(ObjectPath, UDataTable::StaticClass());
		Definition.RowStruct = RowStruct;
		for (const std::pair<FString, FPropertyValue>& Row : Rows)
		{
			Definition.Rows.Add(FRowDefinition{FName(*Row.first), Row.second});
		}
		return Definition;
	}

	FWidgetDesc Widget(const FString& Name, UClass* Class, ESlateVisibility Visibility, TArray<FWidgetDesc> Children)
	{
		FWidgetDesc Description;
		Description.Name = FName(*Name);
		Description.Class = Class;
		Description.Visibility = Visibility;
		Description.Children = MoveTemp(Children);
		return Description;
	}

	void ResetAll()
	{
		GPlayInEditorID = INDEX_NONE;
		DestroyEditorEngine();
		ClearOpenEditorRequests();
		// Listeners are dropped here, so those of an earlier use do not hear the events of the
		// next.
		FEditorDelegates::PostPIEStarted.Clear();
		FEditorDelegates::EndPIE.Clear();
		FTSTicker::GetCoreTicker().Reset();
		// Views waiting for a frame may show item arrays that are gone by now: they are forgotten, not run.
		DiscardPendingSlateFrame();
		ResetContent();
		ResetOverlongNameCount();
	}

	FEditorSession::FEditorSession()
	{
		CreateEditorEngine();
	}

	FEditorSession::~FEditorSession()
	{
		// Ends a running session first, while the engine still exists, so EndPIE listeners can use
		// both the engine and the world.
		End();
		// Covers a world made by MakePlayWorld without a Start, which End leaves alone.
		if (PlayWorld.IsValid())
		{
			DestroyPlayWorld(PlayWorld.Get());
		}
		DestroyEditorEngine();
	}

	UWorld* FEditorSession::MakePlayWorld()
	{
		// A living world is reused, so calling this before Start gives the world that Start will
		// play. After End a new one is made.
		if (!PlayWorld.IsValid())
		{
			PlayWorld = CreatePlayWorld();
		}
		return PlayWorld.Get();
	}

	UWorld* FEditorSession::GetPlayWorld() const
	{
		return PlayWorld.Get();
	}

	void FEditorSession::Start(bool bInSimulating)
	{
		// The world, the ID and the flags are all set before the broadcast, so listeners see a
		// session that is already running.
		SetPlayWorld(MakePlayWorld());
		GPlayInEditorID = 0;
		bPlaying = true;
		bSimulating = bInSimulating;
		BroadcastPostPIEStarted(bInSimulating);
	}

	bool FEditorSession::End()
	{
		// Ending twice, or without a Start, sends no event; the destructor relies on this when it
		// calls End.
		if (!bPlaying)
		{
			return false;
		}
		// Sent before the world is destroyed, so listeners can still clean up in it. The flag is
		// the one given to Start, which keeps both events in agreement.
		BroadcastEndPIE(bSimulating);
		// Also takes the world off the engine and destroys its user widgets. If the world has gone
		// already, this gets null and returns at once.
		DestroyPlayWorld(PlayWorld.Get());
		PlayWorld.Reset();
		GPlayInEditorID = INDEX_NONE;
		bPlaying = false;
		return true;
	}
}
