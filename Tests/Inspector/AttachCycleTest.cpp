// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
	/** A demo whose catalogue screen shows a two-tile entry; the steps are appended by each test. */
	const char* const DemoContent = R"(
structs:
  GloveRow:
    - {name: Mesh, kind: object, class: SkeletalMesh}
classes:
  BP_Panel_C:
    properties:
      - {name: GlovesDataTable, kind: object, class: DataTable}
  BP_Entry_C:
    properties:
      - {name: Slot, kind: string}
      - {name: Option, kind: string}
  WBP_Catalogue_C:
    super: UserWidget
    properties:
      - {name: EquipmentPanel, kind: object}
assets:
  /Game/Demo/SK_Gloves.SK_Gloves: {class: SkeletalMesh, materials: [/Game/Demo/MI_Leather.MI_Leather]}
  /Game/Demo/MI_Leather.MI_Leather: {class: MaterialInstanceConstant}
  /Game/Demo/DT_Gloves.DT_Gloves:
    class: DataTable
    row: GloveRow
    rows:
      Leather: {Mesh: /Game/Demo/SK_Gloves.SK_Gloves}
objects:
  panel: {class: BP_Panel_C, values: {GlovesDataTable: /Game/Demo/DT_Gloves.DT_Gloves}}
  gloves: {class: BP_Entry_C, values: {Slot: Gloves, Option: Leather}}
screens:
  catalogue:
    class: WBP_Catalogue_C
    values: {EquipmentPanel: panel}
    tree:
      - name: EditorAssetInspectorSwitcher
        class: WidgetSwitcher
        children:
          - {name: Placeholder, class: TextBlock}
          - {name: EditorAssetInspector, class: NativeWidgetHost}
      - {name: CatalogTiles, class: TileView, items: [gloves]}
)";

	// Joins the demo content, a "steps:" key and the caller's lines into one scenario text, then
	// reads and plays it. The caller's lines must be YAML list items indented by two spaces,
	// because they land directly under that key.
	PlayKit::FPlayResult Play(const std::string& Steps)
	{
		const PlayKit::FReadResult Read = PlayKit::ReadScenarioText(std::string(DemoContent) + "steps:\n" + Steps, "attach-cycle.yaml");
		EXPECT_TRUE(Read.IsValid()) << Read.Error.ToString();
		if (!Read.IsValid())
		{
			// EXPECT_TRUE records the failed read but does not stop the function, so this return
			// keeps Read.Scenario from being dereferenced below.
			return PlayKit::FPlayResult{1, 0, true, {}, {}};
		}
		std::ostringstream Transcript;
		PlayKit::FPlayOptions Options;
		Options.ModuleLibrary = TARNEL_MODULE_LIBRARY;
		// The stream is a local, so it has to outlive the PlayScenario call; its text is shown
		// only when a step or check failed.
		Options.Out = &Transcript;
		Options.bQuiet = true;
		const PlayKit::FPlayResult Result = PlayKit::PlayScenario(*Read.Scenario, Options);
		EXPECT_EQ(Result.Failures, 0) << Transcript.str();
		return Result;
	}

	// Builds the whole run as one scenario, so a panel left over from an early cycle would still
	// be counted in the later ones.
	TEST(AttachCycleTest, AThousandAttachmentsLeaveNothingAlive)
	{
		std::string Steps = "  - start\n";
		for (int32 Cycle = 0; Cycle < 1000; ++Cycle)
		{
			Steps += "  - add: catalogue\n  - tick\n  - select: [gloves]\n  - tick\n";
			// The Leather row names SK_Gloves, whose one material is MI_Leather, hence two tiles,
			// two rows and two thumbnails. These are five checks.
			Steps += "  - expect: {attached: catalogue, tiles: [SK_Gloves, MI_Leather], rows: 2, live_panels: 1, live_thumbnails: 2}\n";
			// Alternate the two ways a panel comes off: its screen goes, or the session ends.
			Steps += Cycle % 2 == 0 ? "  - remove: catalogue\n  - tick\n" : "  - end\n  - start\n";
			Steps += "  - expect: {attached: none, live_panels: 0, live_thumbnails: 0}\n";
		}
		// The last cycle, 999, is odd and leaves a fresh session running, so one more end is
		// needed before the ticker can be expected off.
		Steps += "  - end\n  - expect: {ticker: off, attached: none, live_panels: 0, live_thumbnails: 0}\n";
		const PlayKit::FPlayResult Result = Play(Steps);
		EXPECT_FALSE(Result.bUnusable);
		// Five checks while attached and three after removal make 8 per cycle, plus the 4 on the
		// last line: 8004. A changed expect line must change this sum, which also shows that the
		// steps were really played.
		EXPECT_EQ(Result.Checks, 1000 * 8 + 4);
		// No row, thumbnail widget or any other widget of the panels is left behind.
		for (const TPair<FName, int32>& Live : StandIn::GetLiveWidgetCounts())
		{
			const std::string Type = StandIn::ToUtf8(Live.Key);
			// The counts are read after the play has returned. SNullWidgetContent is the one type
			// allowed to have live instances here.
			EXPECT_TRUE(Type == "SNullWidgetContent" || Live.Value == 0) << Live.Value << " live " << Type;
		}
	}
}
