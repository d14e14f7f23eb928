// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/DemoContract.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"

#include "ScenarioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace PlayKit;

namespace
{
	/**
	 * Eight gloves in one row (their names print longer than a short failure allows), two in another, and a
	 * ninth glove in none.
	 */
	std::string MakeDemo()
	{
		std::string Assets;
		std::string Fields;
		std::string Meshes;
		for (int32_t Index = 1; Index <= 9; ++Index)
		{
			const std::string Name = "SK_Glove_Number_0" + std::to_string(Index);
			Assets += "  /Game/D/" + Name + "." + Name + ": {class: SkeletalMesh}\n";
			if (Index <= 8)
			{
				Fields += (Fields.empty() ? "" : ", ") + std::string("{name: M") + std::to_string(Index) + ", kind: object, class: SkeletalMesh}";
				Meshes += (Meshes.empty() ? "" : ", ") + std::string("M") + std::to_string(Index) + ": /Game/D/" + Name + "." + Name;
			}
		}
		Assets += "  /Game/D/MI_Glove.MI_Glove: {class: MaterialInstanceConstant}\n";
		return R"(structs:
  Row: [)" + Fields
			+ R"(]
classes:
  BP_Master_C: {properties: [{name: CurrentCharacter, kind: string}]}
  BP_Panel_C: {properties: [{name: GlovesDataTable, kind: object, class: DataTable}]}
  BP_Entry_C: {properties: [{name: Slot, kind: string}, {name: Option, kind: string}]}
  WBP_Catalogue_C:
    super: UserWidget
    properties:
      - {name: MasterCharacter, kind: object, class: BP_Master_C}
      - {name: UseAccessories, kind: bool}
      - {name: AccessoriesPanel, kind: object, class: BP_Panel_C}
      - {name: SelectedDollSlot, kind: name}
      - {name: Equipped_Gloves, kind: string}
assets:
)" + Assets + R"(  /Game/D/DT_Gloves.DT_Gloves:
    class: DataTable
    row: Row
    rows:
      Many: {)"
			+ Meshes + R"(}
      Two: {M1: /Game/D/SK_Glove_Number_01.SK_Glove_Number_01, M2: /Game/D/SK_Glove_Number_02.SK_Glove_Number_02}
objects:
  master: {class: BP_Master_C, values: {CurrentCharacter: Quinn}}
  accessories: {class: BP_Panel_C, values: {GlovesDataTable: /Game/D/DT_Gloves.DT_Gloves}}
  many: {class: BP_Entry_C, values: {Slot: Gloves, Option: Many}}
  two: {class: BP_Entry_C, values: {Slot: Gloves, Option: Two}}
screens:
  catalogue:
    class: WBP_Catalogue_C
    values: {MasterCharacter: master, UseAccessories: true, AccessoriesPanel: accessories, Equipped_Gloves: Gloves|Two}
    tree:
      - {name: EditorAssetInspector, class: NativeWidgetHost}
      - {name: CatalogTiles, class: TileView, items: [many, two]}
  other:
    class: WBP_Catalogue_C
    tree:
      - {name: CatalogTiles, class: TileView}
  banner:
    class: WBP_Catalogue_C
    tree:
      - {name: CatalogTile, class: TileView}
steps:
)";
	}

	/** The steps to the panel showing the eight gloves. */
	const std::string ShowMany = "  - start\n  - add: catalogue\n  - tick\n  - select: [many]\n  - tick\n";

	/** The gloves' names from First to Last, in a scenario's list. */
	std::string Gloves(const std::vector<int32_t>& Numbers)
	{
		std::string Text;
		for (const int32_t Number : Numbers)
		{
			Text += (Text.empty() ? "" : ", ") + std::string("SK_Glove_Number_0") + std::to_string(Number);
		}
		return "[" + Text + "]";
	}

	/** What playing the demo with these steps came to, and the line of the first step. */
	struct FPlayed : PlayKitTest::FPlayed
	{
		int32_t FirstLine = 0;
	};

	FPlayed Play(const std::string& Steps)
	{
		const std::string Demo = MakeDemo();
		FPlayed Played;
		static_cast<PlayKitTest::FPlayed&>(Played) = PlayKitTest::PlayText(Demo + Steps);
		EXPECT_EQ(Played.ReadError, "");
		Played.FirstLine = static_cast<int32_t>(std::count(Demo.begin(), Demo.end(), '\n')) + 1;
		return Played;
	}

	/** Replaces each "@N" of Text with the line of step N. */
	std::string PlaceLines(std::string Text, const int32_t FirstLine)
	{
		for (std::size_t At = Text.find('@'); At != std::string::npos; At = Text.find('@', At))
		{
			Text.replace(At, 2, std::to_string(FirstLine + (Text[At + 1] - '0') - 1));
		}
		return Text;
	}

	/** A session, the failure lines it prints (by step, from 1; "@N" in a text stands for step N's line) and what it counts. */
	struct FFailureCase
	{
		const char* Name;
		std::string Steps;
		std::vector<std::pair<int32_t, std::string>> Lines;
		int32_t Checks;
		int32_t Failures;
	};

	std::ostream& operator<<(std::ostream& Stream, const FFailureCase& Case)
	{
		return Stream << Case.Name;
	}
}

/** Failures say what differs and what to do, and one cause counts once. */
class FFailureMessageTest : public ::testing::TestWithParam<FFailureCase>
{
};

TEST_P(FFailureMessageTest, PrintsTheseLinesAndCounts)
{
	const FFailureCase& Case = GetParam();
	const FPlayed Played = Play(Case.Steps);
	std::string Expected;
	for (const auto& [Step, Text] : Case.Lines)
	{
		Expected += "play.yaml:" + std::to_string(Played.FirstLine + Step - 1) + ": " + PlaceLines(Text, Played.FirstLine) + "\n";
	}
	// The account printed under a failed panel check, indented, has tests of its own (ModelOracleTest).
	std::string FailureLines;
	std::istringstream Lines(Played.Errors);
	for (std::string Line; std::getline(Lines, Line);)
	{
		FailureLines += Line.rfind("    ", 0) == 0 ? "" : Line + "\n";
	}
	EXPECT_EQ(FailureLines, Expected);
	EXPECT_EQ(Played.Result.Checks, Case.Checks);
	EXPECT_EQ(Played.Result.Failures, Case.Failures);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, FFailureMessageTest, ::testing::Values(
	FFailureCase{"ShortListsWhole", "  - start\n  - add: catalogue\n  - tick\n  - select: [two]\n  - tick\n  - expect: {tiles: [SK_Glove_Number_02]}\n",
		{{6, "tiles: expected [SK_Glove_Number_02], found [SK_Glove_Number_01, SK_Glove_Number_02]"}}, 1, 1},
	FFailureCase{"SwappedPair", ShowMany + "  - expect: {tiles: " + Gloves({1, 2, 3, 5, 4, 6, 7, 8}) + "}\n",
		{{6, "tiles: expected 8 tiles, found 8; order: expected SK_Glove_Number_05 at 3, found SK_Glove_Number_04"}}, 1, 1},
	FFailureCase{"MissingAndExtra", ShowMany + "  - expect: {tiles: " + Gloves({1, 2, 3, 4, 5, 6, 7}) + "}\n  - expect: {tiles: " + Gloves({1, 2, 3, 4, 5, 6, 7, 8, 8}) + "}\n",
		{{6, "tiles: expected 7 tiles, found 8; extra: [SK_Glove_Number_08]"}, {7, "tiles: expected 9 tiles, found 8; missing: [SK_Glove_Number_08]"}}, 2, 2},
	FFailureCase{"BothWays", ShowMany + "  - expect: {tiles: " + Gloves({2, 3, 4, 5, 6, 7, 8, 9}) + "}\n",
		{{6, "tiles: expected 8 tiles, found 8; missing: [SK_Glove_Number_09]; extra: [SK_Glove_Number_01]"}}, 1, 1},
	// A material expected of meshes that have no material slots: the meshes are named.
	FFailureCase{"MeshesWithoutMaterialSlots", "  - start\n  - add: catalogue\n  - tick\n  - select: [two]\n  - tick\n  - expect: {tiles: [SK_Glove_Number_01, SK_Glove_Number_02, MI_Glove]}\n",
		{{6, "tiles: expected [SK_Glove_Number_01, SK_Glove_Number_02, MI_Glove], found [SK_Glove_Number_01, SK_Glove_Number_02]; "
			"[SK_Glove_Number_01, SK_Glove_Number_02] have no material slots (a mesh's `materials`), so no material of them is a tile"}}, 1, 1},
	FFailureCase{"OpenedArguments", "  - start\n  - add: catalogue\n  - tick\n  - select: [two]\n  - tick\n  - doubleclick: 1\n"
		"  - expect: {opened: [{asset: SK_Glove_Number_02, mode: WorldCentric}]}\n",
		{{7, "opened: expected SK_Glove_Number_02 (WorldCentric) at 0, found SK_Glove_Number_02 (Standalone)"}}, 1, 1},
	// The requests made show what the expectation checks: the assets, and the arguments it names.
	FFailureCase{"OpenedAssets", "  - start\n  - add: catalogue\n  - tick\n  - select: [two]\n  - tick\n  - doubleclick: 1\n  - expect: {opened: [SK_Glove_Number_01]}\n"
		"  - expect: {opened: [{asset: SK_Glove_Number_01, host: none, method: View}]}\n",
		{{7, "opened: expected [SK_Glove_Number_01], found [SK_Glove_Number_02]"},
			{8, "opened: expected [SK_Glove_Number_01 (no host, View)], found [SK_Glove_Number_02 (no host, Edit)]"}}, 2, 2}
), [](const ::testing::TestParamInfo<FFailureCase>& Info)
{
	return std::string(Info.param.Name);
});
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Causes, FFailureMessageTest, ::testing::Values(
	// The add fails for want of a session; what needs its instance later points back to it.
	FFailureCase{"StepsBeforeStart", "  - add: catalogue\n  - start\n  - tick\n  - expect: {attached: catalogue, hint: shown, tiles: [], widget: {screen: catalogue, widget: CatalogTiles, visibility: Visible}}\n"
		"  - select: [many]\n  - set: {object: catalogue, property: SelectedDollSlot, value: Gloves}\n",
		{{1, "add: no play session: add `start` before this step"},
			{4, "attached: expected catalogue, found none"},
			{4, "hint, tiles: no panel"},
			{4, "widget visibility: screen 'catalogue' has no instance: `add` it first (see line @1)"},
			{5, "select: no screen has an instance: `add` one first (see line @1)"},
			{6, "set: screen 'catalogue' has no instance: `add` it first (see line @1)"}},
		4, 3},
	// A cause that goes away and comes back counts again.
	FFailureCase{"PanelComesAndGoes", "  - expect: {rows: 0}\n  - expect: {rows: 0}\n  - start\n  - add: catalogue\n  - tick\n  - expect: {rows: 0}\n  - end\n  - expect: {rows: 0}\n",
		{{1, "rows: no panel"}, {2, "rows: no panel (see line @1)"}, {8, "rows: no panel"}}, 4, 2},
	FFailureCase{"SelectWithTwoScreens", "  - start\n  - add: catalogue\n  - add: other\n  - select: [many]\n",
		{{4, "select: 2 screens have an instance [catalogue, other]: name one, as in select: {screen: catalogue, items: [...]}"}}, 0, 1},
	// The example names a screen that has the list, though another comes first.
	FFailureCase{"SelectSuggestsTheScreenWithTheList", "  - start\n  - add: banner\n  - add: catalogue\n  - select: [many]\n",
		{{4, "select: 2 screens have an instance [banner, catalogue]: name one, as in select: {screen: catalogue, items: [...]}"}}, 0, 1},
	FFailureCase{"SelectWhereNoScreenHasTheList", "  - start\n  - add: banner\n  - add: catalogue\n  - destroy: {screen: catalogue, widget: CatalogTiles}\n  - select: [many]\n",
		{{5, "select: 2 screens have an instance [banner, catalogue] and none of them has the list 'CatalogTiles'"}}, 0, 1},
	// A widget that was destroyed is gone; one that the screen never had is named as missing, with a suggestion.
	FFailureCase{"DestroyedWidget", "  - start\n  - add: catalogue\n  - destroy: {screen: catalogue, widget: CatalogTiles}\n  - select: [many]\n",
		{{4, "select: widget 'CatalogTiles' of screen 'catalogue' is gone"}}, 0, 1},
	FFailureCase{"MisspeltWidget", "  - start\n  - add: banner\n  - select: [many]\n",
		{{3, "select: screen 'banner' has no widget 'CatalogTiles' (did you mean 'CatalogTile'?)"}}, 0, 1},
	// A screen that a step destroyed is told by that step, and what makes it again depends on the session.
	FFailureCase{"ScreenDestroyedByTheEnd", "  - start\n  - add: catalogue\n  - end\n  - expect: {host: {screen: catalogue, content: empty}}\n",
		{{4, "host: screen 'catalogue' has no instance: line @3 `end` destroyed it with the play world, and no play session runs: `start` one, then `add: catalogue`"}}, 1, 1},
	FFailureCase{"EndWithoutSession", "  - end\n  - end\n", {{1, "end: no play session: add `start` before this step"}, {2, "end: no play session: add `start` before this step (see line @1)"}}, 0, 1},
	FFailureCase{"RemovedScreen", "  - start\n  - add: catalogue\n  - remove: catalogue\n  - hide: catalogue\n  - expect: {host: {screen: catalogue, content: empty, visibility: Visible}}\n",
		{{4, "hide: screen 'catalogue' has no instance: line @3 `remove: catalogue` destroyed it: `add` it again"},
			{5, "host: screen 'catalogue' has no instance: line @3 `remove: catalogue` destroyed it: `add` it again (see line @4)"}}, 1, 1}
), [](const ::testing::TestParamInfo<FFailureCase>& Info)
{
	return std::string(Info.param.Name);
});
// clang-format on

namespace
{
	/** A session, and lines its transcript must show, in this order. */
	struct FTranscriptCase
	{
		const char* Name;
		std::string Steps;
		std::vector<std::string> Lines;
	};

	std::ostream& operator<<(std::ostream& Stream, const FTranscriptCase& Case)
	{
		return Stream << Case.Name;
	}

	const std::string Indent = "          ";
}

/** `set` shows the value it sets; `print` shows what the panel inspects, as the demo's screen says it. */
class FTranscriptTest : public ::testing::TestWithParam<FTranscriptCase>
{
};

TEST_P(FTranscriptTest, ShowsTheseLines)
{
	const FPlayed Played = Play(GetParam().Steps);
	EXPECT_EQ(Played.Errors, "");
	std::size_t From = 0;
	for (const std::string& Line : GetParam().Lines)
	{
		const std::size_t Found = Played.Transcript.find(Line + "\n", From);
		ASSERT_NE(Found, std::string::npos) << "missing, or out of order: " << Line << "\nin:\n"
											<< Played.Transcript;
		From = Found + Line.size();
	}
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FTranscriptTest, ::testing::Values(
	FTranscriptCase{"SetValues", "  - start\n  - add: catalogue\n  - set: {object: catalogue, property: SelectedDollSlot, value: Gloves}\n"
		"  - set: {object: catalogue, property: UseAccessories, value: false}\n  - set: {object: catalogue, property: MasterCharacter, value: null}\n"
		"  - set: {object: master, property: CurrentCharacter, value: \"Quinn \\\"Q\\\"\"}\n",
		{"set: {object: catalogue, property: SelectedDollSlot, value: Gloves}", "set: {object: catalogue, property: UseAccessories, value: false}",
			"set: {object: catalogue, property: MasterCharacter, value: null}", "set: {object: master, property: CurrentCharacter, value: \"Quinn \\\"Q\\\"\"}"}},
	FTranscriptCase{"CatalogueItem", ShowMany + "  - print\n  - select: [two, many]\n  - tick\n  - print\n",
		{Indent + "item       many", Indent + "doll slot  none", Indent + "character  \"Quinn\"",
			Indent + "counters   loads 0, list refreshes 1, live panels 1, live thumbnails 8", Indent + "item       two",
			Indent + "counters   loads 0, list refreshes 2, live panels 1, live thumbnails 2"}},
	FTranscriptCase{"DollSlotAndNoMaster", ShowMany + "  - set: {object: catalogue, property: SelectedDollSlot, value: Gloves}\n"
		"  - set: {object: catalogue, property: MasterCharacter, value: null}\n  - tick\n  - print\n"
		"  - set: {object: catalogue, property: SelectedDollSlot, value: Robes}\n  - tick\n  - print\n",
		{Indent + "doll slot  Gloves = \"Gloves|Two\"", Indent + "character  \"\"",
			Indent + "doll slot  Robes = no property " + DemoContract::EquippedPrefix + "Robes"}}
), [](const ::testing::TestParamInfo<FTranscriptCase>& Info)
{
	return std::string(Info.param.Name);
});
// clang-format on

namespace
{
	/** Gloves whose row holds the mesh by a soft reference, the mesh holding its material hard; two entries share the row. */
	const std::string SoftDemo = R"(structs:
  GloveRow: [{name: Mesh, kind: soft, class: SkeletalMesh}]
classes:
  BP_Panel_C: {properties: [{name: GlovesDataTable, kind: object, class: DataTable}]}
  BP_Entry_C: {properties: [{name: Slot, kind: string}, {name: Option, kind: string}]}
  WBP_Catalogue_C: {super: UserWidget, properties: [{name: EquipmentPanel, kind: object}]}
assets:
  /Game/D/SK_Gloves.SK_Gloves: {class: SkeletalMesh, materials: [/Game/D/MI_Leather.MI_Leather]}
  /Game/D/MI_Leather.MI_Leather: {class: MaterialInstanceConstant}
  /Game/D/DT_Gloves.DT_Gloves: {class: DataTable, row: GloveRow, rows: {Leather: {Mesh: /Game/D/SK_Gloves.SK_Gloves}}}
objects:
  panel: {class: BP_Panel_C, values: {GlovesDataTable: /Game/D/DT_Gloves.DT_Gloves}}
  gloves: {class: BP_Entry_C, values: {Slot: Gloves, Option: Leather}}
  again: {class: BP_Entry_C, values: {Slot: Gloves, Option: leather}}
  empty: {class: BP_Entry_C, values: {Slot: Gloves, Option: Missing}}
screens:
  catalogue:
    class: WBP_Catalogue_C
    values: {EquipmentPanel: panel}
    tree:
      - {name: EditorAssetInspector, class: NativeWidgetHost}
      - {name: CatalogTiles, class: TileView, items: [gloves, again, empty]}
steps:
  - start
  - add: catalogue
  - tick
  - select: [gloves]
  - tick
)";

	/** Steps after the soft demo's, and the account printed under their one failure. */
	struct FCounterCase
	{
		const char* Name;
		std::string Steps;
		std::vector<std::string> Account;
	};

	std::ostream& operator<<(std::ostream& Stream, const FCounterCase& Case)
	{
		return Stream << Case.Name;
	}
}

/** A failed counter says what it counted: each load with its step and cause, each refresh of the list with its tick and what changed. */
class FCounterAccountTest : public ::testing::TestWithParam<FCounterCase>
{
};

TEST_P(FCounterAccountTest, PrintsThisAccount)
{
	const PlayKitTest::FPlayed Played = PlayKitTest::PlayText(SoftDemo + GetParam().Steps);
	ASSERT_EQ(Played.ReadError, "");
	ASSERT_EQ(Played.Result.Failures, 1) << Played.Errors;
	std::vector<std::string> Account;
	std::istringstream Lines(Played.Errors);
	for (std::string Line; std::getline(Lines, Line);)
	{
		if (Line.rfind("    ", 0) == 0)
		{
			Account.push_back(Line.substr(4));
		}
	}
	EXPECT_EQ(Account, GetParam().Account) << Played.Errors;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FCounterAccountTest, ::testing::Values(
	FCounterCase{"SoftReferenceAndWhatItHoldsHard", "  - expect: {loads: 1}\n",
		{"load 1     line 28 `tick`: SK_Gloves, a soft reference: Mesh of row 'Leather' of DT_Gloves",
			"load 2     line 28 `tick`: MI_Leather, held hard by SK_Gloves"}},
	FCounterCase{"DoubleClickOfAnUnloadedAsset", "  - unload: /Game/D/SK_Gloves.SK_Gloves\n  - unload: /Game/D/MI_Leather.MI_Leather\n  - doubleclick: 0\n  - expect: {loads: 2}\n",
		{"load 1     line 28 `tick`: SK_Gloves, a soft reference: Mesh of row 'Leather' of DT_Gloves",
			"load 2     line 28 `tick`: MI_Leather, held hard by SK_Gloves",
			"load 3     line 31 `doubleclick: 0`: SK_Gloves, for the double-click on tile 0",
			"load 4     line 31 `doubleclick: 0`: MI_Leather, held hard by SK_Gloves"}},
	// The ticks that refreshed the list, what the tiles became and the steps since the refresh before; the last
	// tick rebuilds nothing, as the option only changed its letter case.
	FCounterCase{"TicksThatRefreshed", "  - select: [empty]\n  - tick\n  - tick\n  - select: [again]\n  - tick\n  - set: {object: again, property: Option, value: Missing}\n  - select: [gloves]\n  - tick\n  - expect: {list_refreshes: 1}\n",
		{"refresh 1  line 28 `tick`: tiles [] -> [SK_Gloves, MI_Leather], after line 27 `select: [gloves]`",
			"refresh 2  line 30 `tick`: tiles [SK_Gloves, MI_Leather] -> [], after line 29 `select: [empty]`",
			"refresh 3  line 33 `tick`: tiles [] -> [SK_Gloves, MI_Leather], after line 32 `select: [again]`"}}
), [](const ::testing::TestParamInfo<FCounterCase>& Info)
{
	return std::string(Info.param.Name);
});
// clang-format on

namespace
{
	/** The steps to the panel showing the two gloves. */
	const std::string ShowTwo = "  - start\n  - add: catalogue\n  - tick\n  - select: [two]\n  - tick\n";

	/** The steps after ShowTwo's, and lines the account under their failure must show, in order ("@N": step N's line). */
	struct FHistoryCase
	{
		const char* Name;
		std::string Steps;
		std::vector<std::string> Lines;
	};

	std::ostream& operator<<(std::ostream& Stream, const FHistoryCase& Case)
	{
		return Stream << Case.Name;
	}
}

/** Under a failed check, the history names the step and the rule that made the state as found, and what came since. */
class FHistoryAccountTest : public ::testing::TestWithParam<FHistoryCase>
{
};

TEST_P(FHistoryAccountTest, PrintsTheseLines)
{
	const FPlayed Played = Play(GetParam().Steps);
	ASSERT_EQ(Played.Result.Failures, 1) << Played.Errors;
	std::size_t From = 0;
	for (const std::string& Line : GetParam().Lines)
	{
		const std::string Wanted = "    " + PlaceLines(Line, Played.FirstLine) + "\n";
		const std::size_t Found = Played.Errors.find(Wanted, From);
		ASSERT_NE(Found, std::string::npos) << "missing, or out of order: " << Wanted << "in:\n"
											<< Played.Errors;
		From = Found + Wanted.size();
	}
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FHistoryAccountTest, ::testing::Values(
	FHistoryCase{"SecondStartKeepsThePanel", ShowTwo + "  - start\n  - expect: {hint: shown}\n",
		{"history    hint collapsed since line @5 `tick`: line @4 `select: [two]` changed the item from slot \"\", option \"\" to slot \"Gloves\", option \"Two\", "
			"so the tick rebuilt the tiles for slot \"Gloves\", option \"Two\", character \"Quinn\" (PollRebuilds)",
			"since then line @6 `start`: a start during a session comes into the same play world: the panel, its tiles and their selection stay as they were, "
			"and the module registers its ticker anew (StartDuringPlayKeepsPanel)"}},
	FHistoryCase{"CharacterChangeClearsTheTileSelection", ShowTwo + "  - click: 1\n  - set: {object: master, property: CurrentCharacter, value: Manny}\n  - tick\n"
		"  - expect: {selected_tile: 1}\n",
		{"history    selected tile none since line @8 `tick`: line @7 `set: {object: master, property: CurrentCharacter, value: Manny}` changed the character "
			"\"Quinn\" -> \"Manny\", so the tick rebuilt the tiles, which clears the tile selection (PollRebuilds, RebuildClearsTileSelection)"}},
	// The panel stays on a hidden screen: the account says so, and not what a search would find.
	FHistoryCase{"HiddenScreenKeepsItsPanel", ShowTwo + "  - hide: catalogue\n  - tick\n  - expect: {attached: none}\n",
		{"attaches   stays on catalogue, out of the viewport: an attached panel stays while its host and list live; only a search passes over a screen out of the viewport",
			"history    attached catalogue since line @3 `tick`: the module's tick attached the panel to catalogue, the first screen that qualifies (FirstQualifyingScreen)",
			"since then line @6 `hide: catalogue`: catalogue left the viewport, and the panel stays on catalogue, out of the viewport: an attached panel stays while "
			"its host and list live; only a search passes over a screen out of the viewport (HiddenScreenKeepsPanel)"}},
	FHistoryCase{"ShortWaitRunsNoTick", "  - start\n  - add: catalogue\n  - wait: 0.1\n  - expect: {attached: catalogue}\n",
		{"history    attached none since the first step",
			"since then line @1 `start`: a start of play registers the ticker (PlayStartsTicker)",
			"since then line @2 `add: catalogue`: made its instance",
			"since then line @3 `wait: 0.1`: the advance did not reach the module's ticker, which is due 0.2 s after its last call or its registration "
			"(a `tick` advances by 0.2 s): its tick did not run, the panel keeps what it shows (TickerNotDue)"}},
	FHistoryCase{"DoubleClickOnADeletedAsset", ShowTwo + "  - delete: /Game/D/SK_Glove_Number_01.SK_Glove_Number_01\n  - doubleclick: 0\n"
		"  - expect: {opened: [SK_Glove_Number_01]}\n",
		{"history    opened [] since line @7 `doubleclick: 0`: tile 0: SK_Glove_Number_01 is neither in memory nor on disk: the double-click opens nothing "
			"(line @6 `delete: /Game/D/SK_Glove_Number_01.SK_Glove_Number_01` deleted it) (DoubleClickAssetGone)"}}
), [](const ::testing::TestParamInfo<FHistoryCase>& Info)
{
	return std::string(Info.param.Name);
});
// clang-format on

/** The history under a failure starts from the state as the check found it: it never tells another value. */
class FHistoryFoundValueTest : public ::testing::TestWithParam<FHistoryCase>
{
};

TEST_P(FHistoryFoundValueTest, NamesTheValueFound)
{
	const FPlayed Played = Play(GetParam().Steps);
	ASSERT_GT(Played.Result.Failures, 1) << Played.Errors;
	std::vector<std::string> Lines;
	std::istringstream Stream(Played.Errors);
	for (std::string Line; std::getline(Stream, Line);)
	{
		Lines.push_back(Line);
	}
	int32_t Told = 0;
	for (std::size_t Index = 0; Index < Lines.size(); ++Index)
	{
		// "play.yaml:N: KEY: expected E, found F", and after it the history "KEY F ...", KEY's underscores as spaces.
		const std::size_t Found = Lines[Index].find(", found ");
		const std::size_t Key = Lines[Index].find(": ", Lines[Index].find(": ") + 1);
		if (Lines[Index].rfind("    ", 0) == 0 || Found == std::string::npos || Key == std::string::npos)
		{
			continue;
		}
		std::string Word = Lines[Index].substr(Lines[Index].find(": ") + 2, Key - Lines[Index].find(": ") - 2);
		std::replace(Word.begin(), Word.end(), '_', ' ');
		const std::string Wanted = "    history    " + Word + " " + Lines[Index].substr(Found + 8) + " ";
		bool bTold = false;
		for (std::size_t Next = Index + 1; Next < Lines.size(); ++Next)
		{
			bTold = bTold || Lines[Next].rfind(Wanted, 0) == 0;
		}
		EXPECT_TRUE(bTold) << "no history line starting " << Wanted << " under " << Lines[Index] << " in:\n"
						   << Played.Errors;
		++Told;
	}
	EXPECT_EQ(Told, Played.Result.Failures) << Played.Errors;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FHistoryFoundValueTest, ::testing::Values(
	FHistoryCase{"AfterHide", ShowTwo + "  - click: 0\n  - hide: catalogue\n  - tick\n  - expect: {attached: none, hint: shown, tiles: [], selected_tile: 1, live_panels: 0}\n", {}},
	FHistoryCase{"AfterRemove", ShowTwo + "  - remove: catalogue\n  - tick\n  - expect: {attached: catalogue, live_panels: 1, opened: [SK_Glove_Number_01]}\n", {}},
	FHistoryCase{"AfterEndAndStart", ShowTwo + "  - end\n  - start\n  - add: catalogue\n  - tick\n  - expect: {attached: none, hint: collapsed, empty_text: x, live_thumbnails: 2}\n", {}},
	FHistoryCase{"AfterClicks", ShowTwo + "  - click: 1\n  - doubleclick: 0\n  - start\n  - expect: {selected_tile: 1, opened: [], ticker: off}\n", {}}
), [](const ::testing::TestParamInfo<FHistoryCase>& Info)
{
	return std::string(Info.param.Name);
});
// clang-format on
