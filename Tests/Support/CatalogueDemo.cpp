// Copyright Tarnel Demo Editor contributors.

#include "CatalogueDemo.h"

#include "PlayKit/DemoContract.h"

#include <cstddef>

namespace PlayKit
{
	namespace
	{
		const std::string ContentFolder = "/Game/Catalogue/";

		std::string AssetPath(const std::string& Name)
		{
			// The name appears twice, as package and as object: SK_Item_0 becomes
			// /Game/Catalogue/SK_Item_0.SK_Item_0.
			return ContentFolder + Name + "." + Name;
		}

		std::string EntryId(const int32_t Index)
		{
			return "entry" + std::to_string(Index);
		}

		std::string RowName(const int32_t Index)
		{
			// Used both as the key of a table row and as the option of the matching entry. The two
			// have to stay equal for an entry to name its row.
			return "Item_" + std::to_string(Index);
		}
	}

	std::string CatalogueMeshName(const int32_t Index)
	{
		return "SK_Item_" + std::to_string(Index);
	}

	std::string MakeCatalogueScenario(const int32_t EntryCount)
	{
		// An accessory slot: the module finds its table on the accessories panel.
		const std::string Slot = DemoContract::AccessorySlots[0];
		// The same property name is declared on BP_Panel_C and given its value in the panel object
		// below, so it is built once here.
		const std::string TableProperty = Slot + DemoContract::SlotTableSuffix;
		const std::string TablePath = AssetPath("DT_" + Slot);

		std::string Text;
		// An estimate that saves reallocations; the text may still grow past it. For 1000 entries
		// it reserves 258048 characters. The cast comes before the multiplication so that a large
		// count is not multiplied in 32 bits.
		Text.reserve(static_cast<std::size_t>(EntryCount) * 256 + 2048);
		// The text is YAML, so the spaces after each line break carry the nesting and must be kept
		// when a line is changed.
		Text += "name: Catalogue of " + std::to_string(EntryCount) + " entries\n";
		Text += "structs:\n  ItemRow:\n    - {name: Mesh, kind: object, class: SkeletalMesh}\n";
		Text += "classes:\n";
		Text += "  BP_Panel_C:\n    properties:\n      - {name: " + TableProperty + ", kind: object, class: DataTable}\n";
		Text += "  BP_Entry_C:\n    properties:\n";
		Text += "      - {name: " + std::string(DemoContract::EntrySlot) + ", kind: string}\n";
		Text += "      - {name: " + std::string(DemoContract::EntryOption) + ", kind: string}\n";
		Text += "  WBP_Catalogue_C:\n    super: UserWidget\n    properties:\n";
		Text += "      - {name: " + std::string(DemoContract::AccessoriesPanel) + ", kind: object}\n";
		Text += "      - {name: " + std::string(DemoContract::UseAccessories) + ", kind: bool}\n";

		Text += "assets:\n";
		for (int32_t Index = 0; Index < EntryCount; ++Index)
		{
			Text += "  " + AssetPath(CatalogueMeshName(Index)) + ": {class: SkeletalMesh}\n";
		}
		Text += "  " + TablePath + ":\n    class: DataTable\n    row: ItemRow\n    rows:\n";
		for (int32_t Index = 0; Index < EntryCount; ++Index)
		{
			Text += "      " + RowName(Index) + ": {Mesh: " + AssetPath(CatalogueMeshName(Index)) + "}\n";
		}

		Text += "objects:\n";
		Text += "  panel: {class: BP_Panel_C, values: {" + TableProperty + ": " + TablePath + "}}\n";
		for (int32_t Index = 0; Index < EntryCount; ++Index)
		{
			Text += "  " + EntryId(Index) + ": {class: BP_Entry_C, values: {" + DemoContract::EntrySlot + ": " + Slot + ", "
				+ DemoContract::EntryOption + ": " + RowName(Index) + "}}\n";
		}

		Text += "screens:\n  catalogue:\n    class: WBP_Catalogue_C\n";
		Text += "    values: {" + std::string(DemoContract::AccessoriesPanel) + ": panel, " + DemoContract::UseAccessories + ": true}\n";
		Text += "    tree:\n";
		Text += "      - {name: " + std::string(DemoContract::InspectorHost) + ", class: NativeWidgetHost}\n";
		Text += "      - name: " + std::string(DemoContract::CatalogList) + "\n        class: TileView\n        items:\n";
		for (int32_t Index = 0; Index < EntryCount; ++Index)
		{
			Text += "          - " + EntryId(Index) + "\n";
		}

		Text += "steps:\n  - start\n  - add: catalogue\n  - tick\n";
		// An empty catalogue has no last entry to select. With three entries, Last is 2: the steps
		// select entry2 and expect the tile SK_Item_2 without any load.
		if (EntryCount > 0)
		{
			const int32_t Last = EntryCount - 1;
			Text += "  - select: [" + EntryId(Last) + "]\n  - tick\n";
			Text += "  - expect: {attached: catalogue, tiles: [" + CatalogueMeshName(Last) + "], loads: 0}\n";
		}
		// Written for an empty catalogue too: once the session has ended, no panel or thumbnail
		// may be left.
		Text += "  - end\n  - expect: {live_panels: 0, live_thumbnails: 0}\n";
		return Text;
	}
}
