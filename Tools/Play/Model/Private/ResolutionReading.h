// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/Text.h"

#include "CoreMinimal.h"
#include "StandIn/Inspect.h"
#include "StandIn/Reflection.h"

#include <optional>
#include <string>
#include <vector>

class UObject;

/**
 * How the resolution model reads the demo's facts: through the stand-in's read-only inspection, as the
 * module would find them, and how it names what it read. Nothing here loads or changes anything.
 */
namespace PlayKit::Reading
{
	using StandIn::EPropertyKind;
	using StandIn::FInspectedValue;

	using Text::ToFString;
	using Text::ToStd;

	/** What the demo's author declared, in words: "a soft reference (SkeletalMesh)", "a name", ... */
	std::string DescribeKind(const StandIn::FPropertyDescription& Property);

	bool IsClassChildOf(const UClass* Class, const UClass* Base);

	/** The name for a demo text; none when the text is too long to be a name (nothing then matches it). */
	std::optional<FName> MakeDemoName(const FString& Text);

	/** An object's name, or "null". */
	std::string DescribeObject(const UObject* Object);

	/** A table as the account names it: its name and, for an asset, its path. */
	std::string DescribeTable(const UObject* Table);

	/** How a property read by name turned out. */
	enum class EReadOutcome : uint8
	{
		/** There was no object to read from. */
		NoObject,
		/** The property's name is too long to be a name, so nothing matches it. */
		NameTooLong,
		/** The object has no property of that name. */
		Missing,
		/** Only a property of another kind has that name. */
		OtherKind,
		/** A name property holding None, which reads as "". */
		NoneName,
		Read,
	};

	/** A property of an object read by name, as the module reads it, with what it found there. */
	struct FPropertyRead
	{
		/** "Slot of entry0". */
		std::string Label;
		EReadOutcome Outcome = EReadOutcome::Missing;
		/** The length of a property name too long to be a name. */
		int32 NameLength = 0;
		/** What a property of that name but of another kind is declared as. */
		std::string OtherKind;
	};

	/** A text property: a string, else a name. */
	struct FTextRead : FPropertyRead
	{
		/** What the module reads: "" unless the outcome is Read. */
		FString Text;
		/** Whether the text came from a name property. */
		bool bFromName = false;
	};

	FTextRead ReadText(UObject* Object, const FString& PropertyName);

	/** An object property: what it holds in memory; a read never loads. */
	struct FObjectRead : FPropertyRead
	{
		UObject* Object = nullptr;
		/** For a reference to an object not in memory: its path and what the property is declared as. */
		FString Path;
		std::string Kind;
	};

	FObjectRead ReadObject(UObject* Object, const FString& PropertyName);

	/** A bool property of a fixed name. */
	struct FSwitchRead : FPropertyRead
	{
		/** None when the object has no bool of that name. */
		std::optional<bool> Value;
	};

	FSwitchRead ReadSwitch(UObject* Object, const char* PropertyName);

	/** An object reference as the model follows it: in memory now, or loaded by the module on its way. */
	struct FReference
	{
		/** In memory now. */
		UObject* Object = nullptr;
		/** The path the module would load; empty when nothing would load. */
		FString LoadPath;
		/** The definition on disk of what would load. */
		StandIn::FInspectedAsset OnDisk;

		bool IsSet() const;
		UClass* GetClass() const;
		std::string GetName() const;
		std::string GetPath() const;
	};

	/**
	 * The object a reference value leads the module to. bFromDisk: the value belongs to an asset that is not
	 * in memory, whose load brings in what its hard references name.
	 */
	FReference Follow(const FInspectedValue& Value, bool bFromDisk);

	/** The row of that name (letter case ignored); null when there is none or the name cannot be one. */
	const StandIn::FInspectedRow* FindInspectedRow(const StandIn::FInspectedTable& Table, const FString& RowText);

	/** A row looked up by a text (letter case ignored) in a table, and what the table has when the row is not there. */
	struct FRowLookup
	{
		/** The table as the account names it. */
		std::string TableLabel;
		FString Text;
		bool bNoRowStructure = false;
		/** The name of the row found; none when there is no such row. */
		std::optional<std::string> Found;
		/** When there is no such row: whether the text is too long to be a row name, and the table's rows. */
		bool bTextTooLong = false;
		std::string Rows;
	};

	/** Looks a row up; OutRow is the row found (in Table), or null. */
	FRowLookup LookUpRow(const StandIn::FInspectedTable& Table, const FString& RowText, const std::string& TableLabel, const StandIn::FInspectedRow*& OutRow);

	/** A pack asset looked up by its fixed path, wanted as an object of a class. */
	struct FPackAssetRead
	{
		/** "character table", "shirt material". */
		std::string What;
		std::string Path;
		/** What is there: unset when there is nothing, or nothing of the wanted class. */
		FReference Reference;
		/** The class of what is there when it is not the wanted one, and the wanted one. */
		std::string FoundClass;
		std::string WantedClass;
	};

	FPackAssetRead ReadPackAsset(const FString& Path, const UClass* Class, const std::string& What);

	/** The material slots of a mesh, in memory or as its definition on disk says; unset for a slot without a material. */
	std::vector<FReference> GetMaterials(const FReference& Mesh);

	// The reads in words, as the account tells them.
	std::string DescribeRead(const FTextRead& Read);
	std::string DescribeRead(const FObjectRead& Read);
	std::string DescribeRead(const FSwitchRead& Read);
	std::string DescribeRead(const FPackAssetRead& Read);
	std::string DescribeLookup(const FRowLookup& Lookup);
}
