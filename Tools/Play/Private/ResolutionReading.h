// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "StandIn/Inspect.h"
#include "StandIn/Reflection.h"

#include <optional>
#include <string>
#include <vector>

class UListView;
class UObject;

/**
 * How the resolution model reads the demo's facts: through the stand-in's read-only inspection, as the
 * module would find them, and how it names what it read. Nothing here loads or changes anything.
 */
namespace PlayKit::Reading
{
	using StandIn::EPropertyKind;
	using StandIn::FInspectedValue;

	std::string ToStd(const FString& Text);
	FString ToF(const std::string& Text);
	bool SameText(const FString& A, const char* B);

	/** The name of the object a reference or a tile shows: the part of a path after its last "." (or "/"). */
	std::string NameFromPath(const FString& Path);

	bool IsObjectKind(EPropertyKind Kind);

	/** What the demo's author declared, in words: "a soft reference (SkeletalMesh)", "a name", ... */
	std::string DescribeKind(const StandIn::FPropertyDescription& Property);

	/** The declared class of an object-typed property; Object when none is named. */
	UClass* GetDeclaredClass(const StandIn::FPropertyDescription& Property);

	bool IsClassChildOf(const UClass* Class, const UClass* Base);

	/** The name for a demo text; none when the text is too long to be a name (nothing then matches it). */
	std::optional<FName> MakeDemoName(const FString& Text);

	/** An object's name, or "null". */
	std::string DescribeObject(const UObject* Object);

	/** A table as the account names it: its name and, for an asset, its path. */
	std::string DescribeTable(const UObject* Table);

	/** "Slot of entryGloves": a property of an object, as the account names it. */
	std::string Where(const std::string& Property, const UObject* Object);

	/** The property family the module reads a value through. */
	enum class EReadAs : uint8
	{
		Object,
		Text,
		Bool,
	};

	/**
	 * The value the module reads for a property name: the first property of that name among those of the
	 * wanted family (own properties first, then each super's). Null when there is none; then OutOther
	 * names a property of that name of another kind, if any.
	 */
	const FInspectedValue* FindProperty(const TArray<FInspectedValue>& Values, const FName& Name, EReadAs ReadAs, EPropertyKind TextKind,
		const FInspectedValue** OutOther);

	/** What an object property holds in memory, without a word for the account; null when there is none. */
	UObject* PeekObject(UObject* Object, const char* PropertyName);

	/** Whether an object has a bool of that name. */
	bool HasBool(UObject* Object, const char* PropertyName);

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

	/** A pack asset by its fixed path: in memory, or on disk for the module to load; unset when neither. */
	FReference FindPackAsset(const FString& Path);

	/** The screen's catalogue list, or null. */
	const UListView* FindCatalogList(UObject* Screen);

	/** Whether a row has a column of that authored name (letter case ignored). */
	bool HasColumn(const TArray<FInspectedValue>& Fields, const FName& Column);

	/** The authored names of a row's columns, joined. */
	std::string ListColumns(const TArray<FInspectedValue>& Fields);

	/** The row of that name (letter case ignored); null when there is none or the name cannot be one. */
	const StandIn::FInspectedRow* FindInspectedRow(const StandIn::FInspectedTable& Table, const FString& RowText);

	/** The first row names of a table, joined, "..." after the first few; "none" for none. */
	std::string ListRows(const StandIn::FInspectedTable& Table);

	/** The material slots of a mesh, in memory or as its definition on disk says; unset for a slot without a material. */
	std::vector<FReference> GetMaterials(const FReference& Mesh);

	/** Fixed words joined with a separator. */
	template<size_t Count>
	std::string JoinWords(const char* const (&Words)[Count], const char* Separator)
	{
		std::string Text;
		for (size_t Index = 0; Index < Count; ++Index)
		{
			Text += (Index > 0 ? Separator : "") + std::string(Words[Index]);
		}
		return Text;
	}
}
