// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/DemoRules.h"
#include "PlayKit/ResolutionModel.h"
#include "ResolutionReading.h"

#include <optional>
#include <string>
#include <vector>

/**
 * One rebuild as the resolution model works it out: the facts it read from the demo (each read as the module
 * would make it, through the stand-in's inspection) and, beside them, the decisions the rule families of
 * DemoRules.cpp took on them. The resolver fills it; the account is the words of the decisions taken, told
 * from these facts by the rows that took them.
 */
namespace PlayKit::Trace
{
	using Reading::FObjectRead;
	using Reading::FPackAssetRead;
	using Reading::FReference;
	using Reading::FRowLookup;
	using Reading::FSwitchRead;
	using Reading::FTextRead;

	/** The screen's catalogue list, as the module's poll finds it. */
	struct FListFacts
	{
		bool bList = false;
		/** Its items, by name. */
		std::vector<std::string> Items;
		/** The first selected item, by name; none when nothing is selected. */
		std::optional<std::string> Selected;
		int32 NumSelected = 0;
	};

	/** Where slot and option come from. */
	struct FItemTrace
	{
		/** The list, when the selection was taken from it (not given by the caller). */
		std::optional<FListFacts> List;
		FTextRead DollSlot;
		/** The doll slot's equipped value, read when a doll slot is selected. */
		std::optional<FTextRead> Equipped;
		/** The selected catalogue entry's slot and option, read when an entry is selected. */
		std::optional<FTextRead> EntrySlot;
		std::optional<FTextRead> EntryOption;
		/** Slot and option; none: no slot, no option. */
		TDecision<std::optional<FSlotAndOption>> Item;
	};

	/** The character the demo shows. */
	struct FCharacterTrace
	{
		FObjectRead Master;
		/** Read when there is a master character, as its CurrentCharacter. */
		std::optional<FObjectRead> Picker;
		std::optional<FTextRead> Current;
		/** The character; no rule when there is no master character to read it from. */
		TDecision<FString> Character;
	};

	/** What the slot and option lead to. */
	enum class ECollect : uint8
	{
		Nothing,
		Shirt,
		Equipment,
	};

	/** What decides what a rebuild collects: the item's slot and option. */
	using FCollectFacts = FSlotAndOption;

	/** A column (or structure field) the walk over a row looked at, and what it gave. */
	struct FFieldTrace
	{
		StandIn::EPropertyKind Kind = StandIn::EPropertyKind::Object;
		/** Whether its declared class is SkeletalMesh or a subclass. */
		bool bDeclaredMesh = false;
		/** The authored name, after the structure fields that lead to it. */
		std::string Column;
		/** What the property is declared as, in words. */
		std::string Declared;
		int32 ArrayDim = 1;
		/** The items of a container. */
		int32 NumItems = 0;
		/** The path a reference names, and whether an asset is there. */
		FString Path;
		bool bAssetOnDisk = false;
		/** What the reference leads the module to, whether that is a skeletal mesh, and whether it is listed already. */
		FReference Reference;
		bool bHoldsMesh = false;
		bool bListed = false;
		/** Whether the field is read for a mesh at all; for one that is: its elements after the first, and what it gives. */
		TDecision<bool> Read;
		TDecision<bool> Tail;
		TDecision<bool> Gives;
	};

	/** A skeletal mesh the walk found. */
	struct FFoundMesh
	{
		FReference Mesh;
		std::string Column;
	};

	/** The walk over a row: every field looked at, depth first, and the meshes found, in order. */
	struct FMeshWalk
	{
		std::vector<FFieldTrace> Fields;
		std::vector<FFoundMesh> Meshes;
	};

	/** A material slot of a found mesh, and whether its material is listed. */
	struct FMaterialSlot
	{
		std::string Mesh;
		int32 Index = 0;
		FReference Material;
		bool bListed = false;
		TDecision<bool> Counts;
	};

	/** A column a row must have, whether it has it, the topic a missing one is told under, and the decision. */
	struct FColumnCheck
	{
		std::string Column;
		bool bHasColumn = false;
		/** The row's authored column names. */
		std::string Columns;
		EResolutionTopic Topic = EResolutionTopic::Skipped;
		TDecision<bool> Has;
	};

	/** The panel object that serves an equipment or accessory slot. */
	struct FPanelTrace
	{
		FString Slot;
		FSwitchRead UseAccessories;
		FSwitchRead Combined;
		FSwitchRead SetDemo;
		/** True for the accessories panel. */
		TDecision<bool> Choice;
		FObjectRead Panel;
	};

	/** The slot's table on the panel object, its row and what the row holds. */
	struct FTableTrace
	{
		/** The item the table is looked up for. */
		FCollectFacts Item;
		TDecision<FTableChoice> Choice;
		FObjectRead Table;
		/** The class of what the table property holds when it is not a data table. */
		std::string NotATable;
		/** The panel not chosen as read, and the table it holds under that property; null when it holds none. */
		FObjectRead OtherPanel;
		const UObject* OtherTable = nullptr;
		/** The slot is too long to name a column: nothing is gathered. */
		bool bColumnTooLong = false;
		std::optional<FRowLookup> Row;
		std::optional<FColumnCheck> ColumnCheck;
		FMeshWalk Walk;
		std::vector<std::vector<FMaterialSlot>> Materials;
	};

	/** An equipment or accessory slot. */
	struct FEquipmentTrace
	{
		FPanelTrace Panel;
		/** Looked at when there is a panel object. */
		std::optional<FTableTrace> Table;
	};

	/** What decides the character's row: the rows the table has for the character and for its "_UE5" retry. */
	struct FCharacterRowFacts
	{
		FString Character;
		FString RetryRow;
		bool bOwnRow = false;
		bool bMannequin = false;
		bool bRetryRow = false;
	};

	/** Reads which rows the character table has for a character. */
	FCharacterRowFacts ReadCharacterRowFacts(const FString& Character, const StandIn::FInspectedTable& Table);

	/** The underlayer slot: the character's demo shirt and the variant's material. */
	struct FShirtTrace
	{
		TDecision<std::optional<int32>> Variant;
		FPackAssetRead CharacterTable;
		FCharacterRowFacts RowFacts;
		TDecision<std::optional<FString>> RowChoice;
		std::optional<FRowLookup> Row;
		std::optional<FColumnCheck> ColumnCheck;
		/** The walk over the shirt column, when the row has one, and whether it gave the shirt. */
		std::optional<FMeshWalk> Walk;
		TDecision<bool> FirstMesh;
		/** Looked up when the shirt has a mesh. */
		std::optional<FPackAssetRead> Material;
		TDecision<bool> MaterialFound;
	};

	/** What a rebuild shows besides its tiles. */
	struct FResultLook
	{
		bool bHintShown = false;
		std::string EmptyText;
	};

	/** One rebuild. */
	struct FResolutionTrace
	{
		FItemTrace Item;
		FCharacterTrace Character;
		FCollectFacts CollectFacts;
		TDecision<ECollect> Collect;
		std::optional<FEquipmentTrace> Equipment;
		std::optional<FShirtTrace> Shirt;
		TDecision<FResultLook> Result;
	};

	// The families of rules of a rebuild (DemoRules.cpp); their words are notes of the account.
	using FNoteWords = FResolutionNote;
	extern const TRuleFamily<FTextRead, bool, FNoteWords> TextRules;
	extern const TRuleFamily<FItemTrace, std::optional<FSlotAndOption>, FNoteWords> ItemRules;
	extern const TRuleFamily<FCharacterTrace, FString, FNoteWords> CharacterRules;
	extern const TRuleFamily<FCollectFacts, ECollect, FNoteWords> CollectRules;
	extern const TRuleFamily<FPanelTrace, bool, FNoteWords> PanelRules;
	extern const TRuleFamily<FTableTrace, FTableChoice, FNoteWords> TableRules;
	extern const TRuleFamily<FColumnCheck, bool, FNoteWords> ColumnRules;
	extern const TRuleFamily<FFieldTrace, bool, FNoteWords> FieldRules;
	extern const TRuleFamily<FFieldTrace, bool, FNoteWords> ArrayTailRules;
	extern const TRuleFamily<FFieldTrace, bool, FNoteWords> HeldMeshRules;
	extern const TRuleFamily<FMaterialSlot, bool, FNoteWords> MaterialRules;
	extern const TRuleFamily<FString, std::optional<int32>, FNoteWords> VariantRules;
	extern const TRuleFamily<FShirtTrace, std::optional<FString>, FNoteWords> CharacterRowRules;
	extern const TRuleFamily<FMeshWalk, bool, FNoteWords> ShirtMeshRules;
	extern const TRuleFamily<FPackAssetRead, bool, FNoteWords> ShirtMaterialRules;
	extern const TRuleFamily<FResolution, FResultLook, FNoteWords> ResultRules;

	/**
	 * The account of a rebuild: every fact that decided something and the words of every decision, in the demo's
	 * own names. Result gives the asset list, hint and empty-state text the decisions came to.
	 */
	std::vector<FResolutionNote> WriteAccount(const FResolutionTrace& Trace, const FResolution& Result);
}
