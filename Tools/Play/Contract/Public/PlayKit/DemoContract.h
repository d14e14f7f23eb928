// Copyright Tarnel Demo Editor contributors.
#pragma once

#include <string>

/**
 * What the harness knows of the demo: the names the inspector module looks up in it, and the keys of the
 * panel's texts. The module keeps its own copies of these on purpose; the harness builds content and
 * reads the panel with the names below, so a rename on either side shows as a failing test.
 *
 * Plain narrow texts, so that the scenario model, the tests and the benchmarks can all use them
 * (FName and FString take them as they are).
 */
namespace DemoContract
{
	/** Widgets of the demo's catalogue screen. */
	inline constexpr const char* InspectorHost = "EditorAssetInspector";
	inline constexpr const char* InspectorSwitcher = "EditorAssetInspectorSwitcher";
	inline constexpr const char* CatalogList = "CatalogTiles";
	inline constexpr const char* BraceletsBadge = "HiddenBraceletsBadge";

	/** The Slate type of the inspector panel that the host shows. */
	inline constexpr const char* InspectorPanelType = "SDemoAssetInspector";

	/** Properties of the catalogue screen. */
	inline constexpr const char* SelectedDollSlot = "SelectedDollSlot";
	inline constexpr const char* EquippedPrefix = "Equipped_";
	/** An equipped value is the slot, this separator, the option: "Chest|Knight". */
	inline constexpr const char* EquippedSeparator = "|";
	inline constexpr const char* MasterCharacter = "MasterCharacter";
	inline constexpr const char* UseAccessories = "UseAccessories";
	inline constexpr const char* UsesCombinedSources = "UsesCombinedSources";
	inline constexpr const char* IsSetDemo = "IsSetDemo";
	inline constexpr const char* AccessoriesPanel = "AccessoriesPanel";
	inline constexpr const char* EquipmentPanel = "EquipmentPanel";

	/** Properties of the master character, of a catalogue entry and of a panel. */
	inline constexpr const char* CharacterPicker = "ComboBoxString_Characters";
	inline constexpr const char* CurrentCharacter = "CurrentCharacter";
	inline constexpr const char* EntrySlot = "Slot";
	inline constexpr const char* EntryOption = "Option";
	inline constexpr const char* SlotTableSuffix = "DataTable";
	inline constexpr const char* DefaultsTable = "AdditionalDataTable";

	/** The kinds of property the plugin reads a property it finds by name as; one of another kind it passes over. */
	enum class EReadKind : unsigned char
	{
		/** An object-typed property: object, weak, lazy, soft, class or softclass. */
		Object,
		/** A string property, else a name property (a text property is never read). */
		Text,
		/** A bool property (a bitfield bool too). */
		Bool,
	};

	/** How a property name is matched: the whole name, its start or its end (letter case ignored, as names). */
	enum class ENameMatch : unsigned char
	{
		Whole,
		Prefix,
		Suffix,
	};

	/** A property the plugin reads by name, and the kind it reads it as. */
	struct FReadProperty
	{
		const char* Name;
		EReadKind Kind;
		ENameMatch Match = ENameMatch::Whole;
	};

	/** Every property the plugin reads by name, on the catalogue screen, the master object, an entry or a panel. */
	inline constexpr FReadProperty ReadProperties[] = {
		{SelectedDollSlot, EReadKind::Text},
		{EquippedPrefix, EReadKind::Text, ENameMatch::Prefix},
		{MasterCharacter, EReadKind::Object},
		{UseAccessories, EReadKind::Bool},
		{UsesCombinedSources, EReadKind::Bool},
		{IsSetDemo, EReadKind::Bool},
		{AccessoriesPanel, EReadKind::Object},
		{EquipmentPanel, EReadKind::Object},
		{CharacterPicker, EReadKind::Object},
		{CurrentCharacter, EReadKind::Text},
		{EntrySlot, EReadKind::Text},
		{EntryOption, EReadKind::Text},
		{SlotTableSuffix, EReadKind::Object, ENameMatch::Suffix},
	};

	/** Slots, options and columns. */
	inline constexpr const char* UnderlayerSlot = "Underlayer";
	inline constexpr const char* CloaksSlot = "Cloaks";
	inline constexpr const char* AccessorySlots[] = {"Cloaks", "Shoulders", "Gloves", "Bracers", "Robes"};
	/** Equipment slots of the pack's demo: the module knows none by name (every slot that is no accessory and no character slot is one). */
	inline constexpr const char* EquipmentSlots[] = {"Chest", "Legs"};
	/** The slots served from the character table rather than a panel's tables, each with the column it reads there. */
	inline constexpr const char* CharacterSlots[] = {UnderlayerSlot};
	inline constexpr const char* CharacterColumns[] = {"DemoShirt"};
	inline constexpr const char* DefaultEquipmentOption = "DefaultEquipment";
	inline constexpr const char* CloakColumn = "Cloak";
	inline constexpr const char* DemoShirtColumn = CharacterColumns[0];
	inline constexpr const char* MannequinNames[] = {"Manny", "Quinn"};
	inline constexpr const char* MannequinRowSuffix = "_UE5";

	/** The pack's fixed content. */
	inline constexpr const char* CharacterTablePath = "/Game/Tarnel_Modular_Assets/Common/Characters/Blueprints/DT_Characters.DT_Characters";
	inline constexpr const char* ShirtMaterialsFolder = "/Game/Tarnel_Modular_Assets/Common/Equipment/Shirts/Materials";
	/** A shirt material's name is this prefix and the variant number. */
	inline constexpr const char* ShirtMaterialPrefix = "MI_Shirt_Slim_m";
	inline constexpr int FirstShirtVariant = 1;
	inline constexpr int LastShirtVariant = 4;

	/** The object path of a variant's shirt material: the folder, "/", its name, ".", its name. */
	inline std::string GetShirtMaterialPath(const int Variant)
	{
		const std::string Name = ShirtMaterialPrefix + std::to_string(Variant);
		return std::string(ShirtMaterialsFolder) + "/" + Name + "." + Name;
	}

	/** The localization namespace of the panel's texts, and their keys. */
	inline constexpr const char* TextNamespace = "TarnelDemoEditor";
	inline constexpr const char* BraceletNoticeKey = "BraceletWarning";
	inline constexpr const char* HintKey = "Controls";
	inline constexpr const char* EmptyStateKey = "Unavailable";
	inline constexpr const char* TooltipKey = "AssetTip";

	/** The panel's texts as the module writes them. */
	inline constexpr const char* BraceletNoticeText = "Bracelets are hidden. This chest type has wide sleeves and is incompatible with bracelets.";
	inline constexpr const char* HintText = "Select an item to inspect.\nDouble-click a preview to open the asset.";
	inline constexpr const char* EmptyStateText = "No equipment asset is available for this character.";
	inline constexpr const char* TooltipFormat = "{0}\nDouble-click to open in a separate editor.";
}
