// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "StandIn/Content.h"
#include "StandIn/Reflection.h"
#include "StandIn/UMG.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include <initializer_list>
#include <utility>

class UClass;
class UScriptStruct;
class UWorld;

/**
 * The fixture kit: what tests, benchmarks and the runner use to set the stand-in up. Builders make
 * the descriptions and values the control API takes (they only describe: nothing is defined or put
 * on disk until the description is handed to DefineTypes, AddAsset, MakeUserWidget, ...); ResetAll
 * returns the whole stand-in to its state at start; FEditorSession starts and ends play sessions as
 * the editor does.
 */
namespace StandIn::Fixtures
{
	/**
	 * A property of a run-time type. ClassOrStruct is the structure of a struct property, else the
	 * declared class of an object-typed kind (empty: Object) or the element class of a container.
	 */
	UNREALED_API FPropertyDescription Property(const FString& Name, EPropertyKind Kind, const FString& ClassOrStruct = FString(), int32 ArrayDim = 1);

	/** A field of a Blueprint structure: its internal name with the editor's unique suffix, and the name its author typed. */
	UNREALED_API FPropertyDescription Column(const FString& InternalName, const FString& AuthoredName, EPropertyKind Kind, const FString& ClassOrStruct = FString());

	/** A bool stored as one bit of a byte shared with neighbouring bitfield bools. */
	UNREALED_API FPropertyDescription Bitfield(const FString& Name);

	/** A structure or class: its name, its super (empty: none for a structure, Object for a class) and its own properties. */
	UNREALED_API FTypeDescription Type(const FString& Name, const FString& SuperName, const TArray<FPropertyDescription>& Properties);

	/** A reference to an object id or an object path. */
	UNREALED_API FPropertyValue Ref(const FString& Reference);

	UNREALED_API FPropertyValue Text(const FString& Value);

	UNREALED_API FPropertyValue Bool(bool bValue);

	UNREALED_API FPropertyValue Number(double Value);

	UNREALED_API FPropertyValue Null();

	/** A list value. */
	UNREALED_API FPropertyValue List(std::initializer_list<FPropertyValue> Items);

	/** A structure value: field values by name, in order. */
	UNREALED_API FPropertyValue Fields(std::initializer_list<std::pair<FString, FPropertyValue>> Values);

	/** The object path of the asset Name in Folder: "<Folder>/<Name>.<Name>". */
	UNREALED_API FString AssetPath(const FString& Folder, const FString& Name);

	/** An asset of any class, with its property values (a structure value, or null for none). */
	UNREALED_API FAssetDefinition Asset(const FString& ObjectPath, UClass* Class, const FPropertyValue& Values = FPropertyValue());

	/** A skeletal mesh (or a class derived from it) with its material slots in order: object paths, empty for an empty slot. */
	UNREALED_API FAssetDefinition Mesh(const FString& ObjectPath, const TArray<FString>& MaterialPaths = {}, UClass* Class = nullptr);

	/** A data table: its row structure (null for none) and its rows (name, field values) in order. */
	UNREALED_API FAssetDefinition Table(const FString& ObjectPath, UScriptStruct* RowStruct, std::initializer_list<std::pair<FString, FPropertyValue>> Rows);

	/** A widget of a user widget's tree; Children for a panel (one for a content widget). */
	UNREALED_API FWidgetDesc Widget(const FString& Name, UClass* Class, ESlateVisibility Visibility = ESlateVisibility::Visible, TArray<FWidgetDesc> Children = {});

	/**
	 * Returns the stand-in to its state at start: no editor engine and no play-in-editor id, an empty
	 * core ticker, no subscriber to the play-session events, no asset-editor request recorded, no
	 * list view waiting for a Slate frame, an empty content store (every object made at run time
	 * destroyed, run-time types too) and every counter at zero. Unload modules first: their
	 * subscriptions and tickers are dropped, not shut down.
	 */
	UNREALED_API void ResetAll();

	/**
	 * The editor, from the making of its engine to its end, and its play sessions. A session starts as
	 * the editor starts one: the play world is made (unless made already) and becomes the editor's,
	 * the play-in-editor id is set, then PostPIEStarted is broadcast. It ends as the editor ends one:
	 * EndPIE is broadcast, then the play world is destroyed with every user widget in it, and the id
	 * is cleared. The session's end destroys the editor engine; a session still playing is ended first.
	 */
	class UNREALED_API FEditorSession
	{
	public:
		/** Makes the editor engine (GEditor). */
		FEditorSession();
		~FEditorSession();

		FEditorSession(const FEditorSession&) = delete;
		FEditorSession& operator=(const FEditorSession&) = delete;

		/**
		 * The world the next (or the running) session plays in, made now when there is none, so that
		 * screens may be put in it before the session starts. It is the editor's play world only
		 * while a session runs.
		 */
		UWorld* MakePlayWorld();

		/** The play world, or null. */
		UWorld* GetPlayWorld() const;

		/** Starts a play session, or a simulation; a session already running is started again (as a second start event). */
		void Start(bool bSimulating = false);

		/** Ends the running session; false, doing nothing, when none runs. */
		bool End();

		bool IsPlaying() const
		{
			return bPlaying;
		}

		/** Whether the running (or last) session is a simulation. */
		bool IsSimulating() const
		{
			return bSimulating;
		}

	private:
		TWeakObjectPtr<UWorld> PlayWorld;
		bool bPlaying = false;
		bool bSimulating = false;
	};
}
