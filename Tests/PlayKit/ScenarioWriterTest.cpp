// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/SampleDemo.h"
#include "PlayKit/ScenarioReader.h"
#include "PlayKit/ScenarioTestSupport.h"
#include "PlayKit/ScenarioWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

using namespace PlayKit;

namespace
{
	/** Texts that a YAML reader takes for something else unless they are quoted, in every place a text can stand. */
	const char* const AwkwardTexts = R"(name: "12: a name # with a colon and a hash"
structs:
  "Row":
    - {name: Mesh, kind: object, class: SkeletalMesh}
    - {name: Note, authored: "Note: free", kind: string}
    - {name: Count, kind: int, dim: 3}
    - {name: Scale, kind: float}
    - {name: Flag, kind: bool, bitfield: true}
classes:
  BP_Entry_C:
    properties:
      - {name: Slot, kind: string}
      - {name: Option, kind: name}
      - {name: Label, kind: text}
      - {name: Pair, kind: struct, struct: Row}
  WBP_Screen_C:
    super: UserWidget
    properties:
      - {name: SelectedDollSlot, kind: string}
assets:
  /Game/Demo/SK_A.SK_A: {class: SkeletalMesh}
  /Game/Demo/DT_A.DT_A:
    class: DataTable
    row: Row
    rows:
      "1": {Mesh: /Game/Demo/SK_A.SK_A, Note: "true", Count: [-2147483648, 0, 2147483647], Scale: 3.0e+38, Flag: true}
      "null": {Note: "", Scale: -0.1}
      "02": {Note: "null", Scale: 1e-7}
      "true": {Note: "~"}
objects:
  none: {class: BP_Entry_C, values: {Slot: "1", Option: "2.5", Label: "a: b", Pair: {Note: "# not a comment"}}}
  yes: {class: BP_Entry_C, values: {Slot: "Gloves|Leather", Option: "-1", Label: "line\nbreak \"quoted\" and \\ and \t tab"}}
  odd: {class: BP_Entry_C, values: {Slot: "[not, a, list]", Option: "{x}", Label: "Ünïcödé ✓ - - ?"}}
  picker: {class: ComboBoxString, options: ["", "on", "Off", "Manny", " Quinn"], selected: "on"}
screens:
  "off":
    class: WBP_Screen_C
    values: {SelectedDollSlot: "  "}
    tree:
      - {name: CatalogTiles, class: ListView, items: [none, yes]}
      - {name: EditorAssetInspector, class: NativeWidgetHost}
      - {name: Pick, class: ComboBoxString, options: ["false", "null"], selected: "null"}
steps:
  - start
  - add: "off"
  - select: {screen: "off", items: [yes, none]}
  - set: {object: none, property: Option, value: "true"}
  - set: {object: "off", property: SelectedDollSlot, value: "Gloves: Leather"}
  - pick: {object: picker, option: ""}
  - pick: {object: picker, option: " Quinn"}
  - wait: 0.1
  - expect: {attached: "off", empty_text: "no: really", tooltip: {tile: 0, text: "SK_A\nDouble-click"}, tiles: [SK_A], opened: [{asset: none, method: View}]}
  - expect: {attached: none, hit: {x: -0.5, y: 12.25, tile: none}, selected_tile: 1}
)";

	// One scenario to send through the writer and back, taken from a function or from a file. File
	// decides which: when it is set, Text is not called and may be empty.
	struct FRoundTripCase
	{
		// Names the case in failure messages and stands in for the file name when the scenario
		// comes from Text.
		const char* Label;
		/** The scenario's text, or empty to read File. */
		std::function<std::string()> Text;
		const char* File;
	};

	FReadResult ReadCase(const FRoundTripCase& Case)
	{
		// File is tested first because the file cases hold an empty std::function, and calling
		// that would throw.
		if (Case.File != nullptr)
		{
			return ReadScenarioFile(std::string(TARNEL_SCENARIOS_DIR) + "/" + Case.File);
		}
		return ReadScenarioText(Case.Text(), Case.Label);
	}
}

/** Reading what the writer wrote gives the same model back, on the sample demo, rich scenario files and awkward texts. */
TEST(ScenarioWriterTest, ReadingWhatWasWrittenGivesTheSameModel)
{
	// The texts in code cover chosen forms and awkward quoting; the files add longer scenarios,
	// given relative to TARNEL_SCENARIOS_DIR.
	const FRoundTripCase Cases[] = {
		{"sample demo", []()
			{
				return std::string(GetSampleDemoText());
			},
			nullptr},
		{"every section, value kind and step", []()
			{
				return std::string(PlayKitTest::FullExample);
			},
			nullptr},
		{"awkward texts", []()
			{
				return std::string(AwkwardTexts);
			},
			nullptr},
		{"doll slots", nullptr, "Refresh/doll-slot.yaml"},
		{"cache and character", nullptr, "Refresh/cache-and-character.yaml"},
		{"panel geometry", nullptr, "Layout/panel-geometry.yaml"},
		{"open assets", nullptr, "Panel/open-assets.yaml"},
		{"widgets destroyed while attached", nullptr, "Reliability/widgets-destroyed-while-attached.yaml"},
		{"search for the host", nullptr, "Attachment/search.yaml"},
		{"the module loaded again", nullptr, "Module/reload.yaml"},
	};
	for (const FRoundTripCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		const FReadResult Original = ReadCase(Case);
		// A fatal check, because the model is dereferenced on the next line. It ends the whole
		// test, so the cases after a failed one do not run.
		ASSERT_TRUE(Original.IsValid()) << Original.Error.ToString();
		const std::string Written = WriteScenarioText(*Original.Scenario);
		// The text is read under another file name than the original, which is fine because the
		// comparison ignores file names and lines.
		const FReadResult Again = ReadScenarioText(Written, "written.yaml");
		// The written text is printed with the reader's message, as it exists nowhere else and the
		// message refers to it.
		ASSERT_TRUE(Again.IsValid()) << Again.Error.ToString() << "\n"
									 << Written;
		// An empty difference means equal models. The first argument is the expected side and the
		// second the one read back.
		EXPECT_EQ(FindModelDifference(*Original.Scenario, *Again.Scenario), "") << Written;
		// Writing is stable: the model read back is written the same way.
		EXPECT_EQ(WriteScenarioText(*Again.Scenario), Written);
	}
}

/** The comparison sees a change in any part of a model, and ignores lines and the file's name. */
TEST(ScenarioWriterTest, FindModelDifferenceSeesEveryPartButLines)
{
	// FullExample serves as the base because it has an entry for each part changed below; the
	// indices in the changes follow its order.
	const FReadResult Read = ReadScenarioText(PlayKitTest::FullExample, "full.yaml");
	ASSERT_TRUE(Read.IsValid()) << Read.Error.ToString();
	const FScenario& Original = *Read.Scenario;

	// One edit to a copy of the model, with the text by which the comparison must locate it.
	struct FChange
	{
		const char* Label;
		std::function<void(FScenario&)> Apply;
		/** Text the difference must contain; empty when the change must not count. */
		const char* Expected;
	};
	const FChange Changes[] = {
		{"lines and the file", [](FScenario& Scenario)
			{
				// Lines are changed at several depths, from a step down to a struct's field, so
				// ignoring them only at the top level would not pass.
				Scenario.File = "other.yaml";
				Scenario.Steps[0].Line += 5;
				Scenario.Assets[0].Line = 99;
				Scenario.Structs[0].Fields[0].Line = 1;
			},
			""},
		{"a field's authored name", [](FScenario& Scenario)
			{
				Scenario.Structs[2].Fields[0].AuthoredName = "Other";
			},
			"structs[2] 'GloveRow': fields[0] 'Mesh_3_9F2C': authored"},
		{"a class's super", [](FScenario& Scenario)
			{
				Scenario.Classes[1].Super = "UserWidget";
			},
			"classes[1] 'BP_Master_C': super"},
		{"a row's nested reference", [](FScenario& Scenario)
			{
				// Reaches through the second row's Parts struct to its field B and replaces the
				// reference with null. The variant then holds another type, so the message speaks
				// of an alternative and not of a value.
				std::get<FStructValue>(Scenario.Assets[2].Rows[1].Fields[0].Value.Data).Fields[1].Value.Data = FNullValue{};
			},
			"rows[1] 'Wool'[0] 'Parts'[1] 'B': expected alternative"},
		{"a reference's kind", [](FScenario& Scenario)
			{
				// Only the kind changes and the target text stays, so comparing targets alone
				// would miss it.
				std::get<FRefValue>(Scenario.Objects[0].Values[1].Value.Data).TargetKind = ERefTarget::Asset;
			},
			"objects[0] 'master': values[1] 'ComboBoxString_Characters': target kind"},
		{"a float in a fixed-size array", [](FScenario& Scenario)
			{
				// The value differs from -2 by 0.0000001. This proves that numbers are compared
				// exactly and printed with enough digits to show the difference.
				std::get<FListValue>(Scenario.Objects[4].Values[1].Value.Data).Items[1].Data = -2.0000001;
			},
			"objects[4] 'equipment': values[1] 'Weights'[1]: expected -2.0000001, read back -2"},
		{"a widget's active child", [](FScenario& Scenario)
			{
				Scenario.Screens[0].Tree[0].Active = 0;
			},
			"screens[0] 'catalogue': tree[0] 'EditorAssetInspectorSwitcher': active"},
		{"a step's kind", [](FScenario& Scenario)
			{
				// A tick becomes an end step, so the two actions hold different alternatives and
				// there are no fields to compare.
				Scenario.Steps[2].Action = FEndStep{};
			},
			"steps[2] 'tick': expected alternative"},
		{"a click made a double-click", [](FScenario& Scenario)
			{
				// Click and double-click share one step type and differ only in this flag.
				std::get<FClickStep>(Scenario.Steps[20].Action).bDouble = true;
			},
			"steps[20] 'click': double"},
		{"an expectation's optional part", [](FScenario& Scenario)
			{
				// The second opened request is the one written as a map, with progress: true.
				// Clearing the optional must count as a difference from true, and is reported as
				// (none).
				std::get<FOpenedCheck>(std::get<FExpectStep>(Scenario.Steps[22].Action).Checks[12].Check).Requests[1].bProgress.reset();
			},
			"'opened'[1]: progress: expected (none), read back true"},
	};
	for (const FChange& Change : Changes)
	{
		SCOPED_TRACE(Change.Label);
		// Each change starts from a fresh copy, so the edits do not add up and the difference
		// found belongs to this case alone.
		FScenario Changed = Original;
		Change.Apply(Changed);
		// The changed model is passed as the expected side, which is why the messages read
		// "expected -2.0000001, read back -2" and not the reverse.
		const std::string Difference = FindModelDifference(Changed, Original);
		if (std::string(Change.Expected).empty())
		{
			EXPECT_EQ(Difference, "");
		}
		else
		{
			// Only a part of the message is looked for, so the wording around the path may change
			// without breaking the case.
			EXPECT_NE(Difference.find(Change.Expected), std::string::npos) << Difference;
		}
	}
}
