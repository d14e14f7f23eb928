// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/ScenarioTestSupport.h"

#include <cstdio>
#include <variant>

namespace PlayKitTest
{
	// Scenario text that puts the sections, value kinds and step forms side by side, including
	// both ways to write a struct: a plain list and a map with super and fields.
	// ScenarioWriterTest changes the model by position, so entries inserted in the middle shift
	// its indices: step 20 is the click, step 22 the expect, and check 12 of that expect is
	// "opened". SK_Missing is named in the Wool row but has no entry under assets, which gives the
	// text a reference without a target.
	const char* const FullExample = R"(name: Full example
structs:
  PartPair: [{name: A, kind: object, class: SkeletalMesh}, {name: B, kind: soft, class: SkeletalMesh}]
  BaseRow:
    fields:
      - {name: Note, kind: string}
  GloveRow:
    super: BaseRow
    fields:
      - {name: Mesh_3_9F2C, authored: Mesh, kind: object, class: SkeletalMesh}
      - {name: Parts, kind: struct, struct: PartPair}
classes:
  WBP_Catalogue_C:
    super: UserWidget
    properties:
      - {name: SelectedDollSlot, kind: string}
      - {name: UseAccessories, kind: bool, bitfield: true}
      - {name: MasterCharacter, kind: object}
      - {name: EquipmentPanel, kind: object}
  BP_Master_C:
    properties:
      - {name: CurrentCharacter, kind: string}
      - {name: ComboBoxString_Characters, kind: object, class: ComboBoxString}
  BP_CatalogEntry_C:
    properties:
      - {name: Slot, kind: string}
      - {name: Option, kind: name, deprecated: true}
  BP_Panel_C:
    properties:
      - {name: GlovesDataTable, kind: object, class: DataTable}
      - {name: Weights, kind: float, dim: 3}
assets:
  /Game/Demo/SK_Gloves.SK_Gloves: {class: SkeletalMesh, materials: [/Game/Demo/MI_Leather.MI_Leather, null]}
  /Game/Demo/MI_Leather.MI_Leather: {class: MaterialInstanceConstant}
  /Game/Demo/DT_Gloves.DT_Gloves:
    class: DataTable
    row: GloveRow
    rows:
      Leather: {Mesh_3_9F2C: /Game/Demo/SK_Gloves.SK_Gloves, Note: soft}
      Wool:
        Parts: {A: /Game/Demo/SK_Gloves.SK_Gloves, B: /Game/Demo/SK_Missing.SK_Missing}
objects:
  master: {class: BP_Master_C, values: {CurrentCharacter: Quinn, ComboBoxString_Characters: picker}}
  picker: {class: ComboBoxString, options: [Manny, Quinn], selected: Quinn}
  entryGloves: {class: BP_CatalogEntry_C, values: {Slot: Gloves, Option: Leather}}
  entryCloak: {class: BP_CatalogEntry_C, values: {Slot: Cloaks, Option: 02}}
  equipment: {class: BP_Panel_C, values: {GlovesDataTable: /Game/Demo/DT_Gloves.DT_Gloves, Weights: [0.5, -2]}}
screens:
  catalogue:
    class: WBP_Catalogue_C
    values: {MasterCharacter: master, EquipmentPanel: equipment, UseAccessories: true}
    tree:
      - name: EditorAssetInspectorSwitcher
        class: WidgetSwitcher
        active: 1
        children:
          - {name: Placeholder, class: TextBlock}
          - {name: EditorAssetInspector, class: NativeWidgetHost}
      - {name: CatalogTiles, class: TileView, items: [entryGloves, entryCloak]}
      - {name: HiddenBraceletsBadge, class: Image, visibility: Collapsed}
      - {name: Characters, class: ComboBoxString, options: [Manny, Quinn], selected: ""}
  inner:
    class: WBP_Catalogue_C
    parent: catalogue
steps:
  - start
  - start: simulate
  - tick
  - tick: 3
  - wait: 0.25
  - add: catalogue
  - hide: inner
  - remove: inner
  - destroy: {screen: catalogue, widget: HiddenBraceletsBadge}
  - destroy: {screen: catalogue}
  - select: {screen: catalogue, items: [entryCloak, entryGloves]}
  - select: []
  - set: {object: entryGloves, property: Slot, value: Cloaks}
  - set: {object: catalogue, property: MasterCharacter, value: null}
  - pick: {object: picker, option: ""}
  - visibility: {screen: catalogue, widget: Placeholder, value: SelfHitTestInvisible}
  - unload: /Game/Demo/MI_Leather.MI_Leather
  - delete: /Game/Demo/SK_Gloves.SK_Gloves
  - play_world: off
  - editor: on
  - click: 0
  - doubleclick: 1
  - expect:
      ticker: on
      attached: none
      host: {screen: catalogue, content: inspector, visibility: Visible}
      switcher: {screen: catalogue, active: 1}
      widget: {screen: catalogue, widget: EditorAssetInspectorSwitcher, visibility: Hidden, active: 0}
      notice: collapsed
      hint: shown
      empty_text: ""
      tiles: [SK_Gloves, MI_Leather]
      selected_tile: none
      rows: 2
      tooltip: {tile: 1, text: "MI_Leather\nMaterialInstanceConstant"}
      opened: [SK_Gloves, {asset: MI_Leather, mode: Standalone, host: none, progress: true, method: Edit}]
      loads: 3
      list_refreshes: 1
      live_panels: 1
      live_thumbnails: 2
  - shutdown
  - load
  - print
  - explain
  - end
)";

	// Turns a value into one line by visiting its variant. Structs and lists call back into this
	// function for their parts, so nesting of any depth comes out in the same notation.
	std::string Summarize(const PlayKit::FValue& Value)
	{
		// std::visit needs a call that fits each alternative of the variant. A new alternative
		// needs its own overload here, since an implicit conversion could otherwise send it to the
		// bool or number one.
		struct FSummarizer
		{
			std::string operator()(const PlayKit::FNullValue&) const
			{
				return "null";
			}

			std::string operator()(const PlayKit::FRefValue& Ref) const
			{
				// There is no default case, so a compiler that warns about unhandled enumerators
				// can point here when ERefTarget grows.
				switch (Ref.TargetKind)
				{
				case PlayKit::ERefTarget::Object:
					return "object:" + Ref.Target;
				case PlayKit::ERefTarget::Asset:
					return "asset:" + Ref.Target;
				case PlayKit::ERefTarget::MissingAsset:
					return "missing:" + Ref.Target;
				}
				// Reached only for a value outside the listed enumerators; it gives the function a
				// result on that path too.
				return "?";
			}

			std::string operator()(const PlayKit::FTextValue& Text) const
			{
				// The quotes tell a text from other kinds: the text true gives 'true' and the bool
				// gives true. Quotes inside the text are not escaped.
				return "'" + Text.Text + "'";
			}

			std::string operator()(const bool bValue) const
			{
				return bValue ? "true" : "false";
			}

			std::string operator()(const int32_t Number) const
			{
				// The prefix keeps whole numbers apart by type: 5 gives "int 5" here, while the
				// double 5.0 gives "float 5".
				return "int " + std::to_string(Number);
			}

			std::string operator()(const double Number) const
			{
				char Buffer[64];
				// %g keeps six significant digits, so -2.0000001 prints as "float -2"; very close
				// numbers cannot be told apart by their summaries. The longest output is far below
				// 64 characters, and snprintf would cut it off rather than overrun.
				std::snprintf(Buffer, sizeof(Buffer), "float %g", Number);
				return Buffer;
			}

			std::string operator()(const PlayKit::FStructValue& Struct) const
			{
				std::string Result = "{";
				for (const PlayKit::FFieldValue& Field : Struct.Fields)
				{
					// The result starts as "{", so a size above 1 means that a field is already
					// there and a comma is due. Fields A and B holding 1 and null give "{A=int 1,
					// B=null}", and no fields give "{}".
					Result += (Result.size() > 1 ? ", " : "") + Field.Name + "=" + Summarize(Field.Value);
				}
				return Result + "}";
			}

			std::string operator()(const PlayKit::FListValue& List) const
			{
				std::string Result = "[";
				for (const PlayKit::FValue& Item : List.Items)
				{
					// The same size test places the commas; it works because no item has an empty
					// summary, even an empty text giving ''. The doubles 0.5 and -2 give "[float
					// 0.5, float -2]".
					Result += (Result.size() > 1 ? ", " : "") + Summarize(Item);
				}
				return Result + "]";
			}
		};
		return std::visit(FSummarizer{}, Value.Data);
	}
}
