// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/DemoRules.h"
#include "PlayKit/ResolutionModel.h"
#include "ResolutionReading.h"

#include <optional>
#include <string>
#include <vector>

/**
 * One rebuild as the resolution model works it out, in two kinds of record: the facts it read from the demo
 * (each read as the module would make it, through the stand-in's inspection) and the decisions the rules of
 * DemoRules.h took on them. The resolver fills it without a word of narration; the account is written from
 * it afterwards, and nothing else.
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
		/** The selected catalogue entry's slot and option, read when no doll slot is selected. */
		std::optional<FTextRead> EntrySlot;
		std::optional<FTextRead> EntryOption;
		/** Slot and option, with the rule that gave them; none: no slot, no option. */
		TDecision<std::optional<FSlotAndOption>> Item;
	};

	/** The character the demo shows. */
	struct FCharacterTrace
	{
		FObjectRead Master;
		/** Read when there is a master character. */
		std::optional<FObjectRead> Picker;
		/** The picker's class, when it holds an object that is not a combo box. */
		std::string PickerClass;
		/** Read when there is a master character but no combo box. */
		std::optional<FTextRead> Current;
		/** The character; the rule is Count when there is no master character to read it from. */
		TDecision<FString> Character;
	};

	/** A column (or structure field) the walk over a row looked at, and what it gave. */
	struct FFieldTrace
	{
		/** The authored name, after the structure fields that lead to it. */
		std::string Column;
		StandIn::EPropertyKind Kind = StandIn::EPropertyKind::Object;
		/** What the property is declared as, in words. */
		std::string Declared;
		int32 ArrayDim = 1;
		/** The items of a container. */
		int32 NumItems = 0;
		/** The path a reference names, and whether an asset is there. */
		FString Path;
		bool bAssetOnDisk = false;
		/** What the reference leads the module to, and whether that is a skeletal mesh. */
		FReference Reference;
		bool bHoldsMesh = false;
		/** Whether the field is read for a mesh at all. */
		TDecision<bool> Read;
		/** For a field that is read: whether it gives a mesh, and the rule that decided. */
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
		FReference Material;
		/** MaterialCounts, SkipDuplicate, or Count for a slot without a material. */
		EDemoRule Rule = EDemoRule::Count;
	};

	struct FMeshMaterials
	{
		std::string Mesh;
		std::vector<FMaterialSlot> Slots;
	};

	/** The panel object that serves an equipment or accessory slot. */
	struct FPanelTrace
	{
		bool bAccessorySlot = false;
		FSwitchRead UseAccessories;
		/** Read for an accessory slot when UseAccessories is not true; IsSetDemo only without UsesCombinedSources. */
		std::optional<FSwitchRead> Combined;
		std::optional<FSwitchRead> SetDemo;
		/** Whether the screen has IsSetDemo, which is not read when UsesCombinedSources decides. */
		bool bHasSetDemo = false;
		/** True for the accessories panel. */
		TDecision<bool> Choice;
		FObjectRead Panel;
	};

	/** The slot's table on the panel object, its row and what the row holds. */
	struct FTableTrace
	{
		TDecision<FTableChoice> Choice;
		FObjectRead Table;
		/** The class of what the table property holds when it is not a data table. */
		std::string NotATable;
		/** When the panel not chosen holds such a table: that panel's property, and it and its table by name. */
		std::string OtherPanelLabel;
		std::string OtherPanel;
		std::string OtherTable;
		/** The slot is too long to name a column: nothing is gathered. */
		bool bColumnTooLong = false;
		std::optional<FRowLookup> Row;
		/** The row has no column of the chosen name; its authored column names. */
		bool bMissingColumn = false;
		std::string Columns;
		FMeshWalk Walk;
		std::vector<FMeshMaterials> Materials;
	};

	/** An equipment or accessory slot. */
	struct FEquipmentTrace
	{
		FPanelTrace Panel;
		/** Looked at when there is a panel object. */
		std::optional<FTableTrace> Table;
	};

	/** The underlayer slot: the character's demo shirt and the variant's material. */
	struct FShirtTrace
	{
		TDecision<std::optional<int32>> Variant;
		FPackAssetRead CharacterTable;
		/** The character's row, with the rule that found it (or found none), and the lookup that went with it. */
		TDecision<std::optional<FString>> RowChoice;
		std::optional<FRowLookup> Row;
		/** For a character without a row: whether it is a mannequin, and whether the "_UE5" row is there. */
		bool bMannequin = false;
		bool bRetryRowExists = false;
		FString RetryRow;
		bool bMissingColumn = false;
		std::string Columns;
		/** The walk over the shirt column, when the row has one. */
		std::optional<FMeshWalk> Walk;
		/** Looked up when the shirt has a mesh. */
		std::optional<FPackAssetRead> Material;
	};

	/** One rebuild. */
	struct FResolutionTrace
	{
		bool bScreen = false;
		FItemTrace Item;
		FCharacterTrace Character;
		/** How the assets were collected: NoSlot, EmptyOption, or one of the two below. */
		EDemoRule Collect = EDemoRule::Count;
		std::optional<FEquipmentTrace> Equipment;
		std::optional<FShirtTrace> Shirt;
	};

	/**
	 * The account of a rebuild: every fact that decided something and every decision, with its reason, in the
	 * demo's own names. Result gives the asset list, hint and empty-state text the decisions came to.
	 */
	std::vector<FResolutionNote> WriteAccount(const FResolutionTrace& Trace, const FResolution& Result);
}
