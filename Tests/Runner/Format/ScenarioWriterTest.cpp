// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/SampleDemo.h"
#include "PlayKit/ScenarioReader.h"
#include "ScenarioTestSupport.h"
#include "PlayKit/ScenarioWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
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

	// One input of the round trip, taken from one of two sources. ReadCase looks at File first:
	// when it is not null, Text is never called. When File is null, Text must hold a callable,
	// since calling an empty std::function throws std::bad_function_call.
	struct FRoundTripCase
	{
		// Names the case in the test trace; for a text case it is also handed to the reader along
		// with the text.
		const char* Label;
		/** The scenario's text, or empty to read File. */
		std::function<std::string()> Text;
		// Path below TARNEL_SCENARIOS_DIR, or null when the case brings its own text.
		const char* File;
	};

	/** Two written forms line by line, side by side, from the first line where they differ. */
	std::string SideBySide(const std::string& Expected, const std::string& Actual)
	{
		std::istringstream Left(Expected);
		std::istringstream Right(Actual);
		std::string Text = "written first | written again\n";
		std::string LeftLine;
		std::string RightLine;
		// Once set it stays set, so lines that match again after the first difference are printed
		// too. An inserted line therefore shows as a shift of everything below it.
		bool bDiffering = false;
		int32_t Line = 0;
		while (true)
		{
			// Both streams are read on each pass, in statements of their own, so that the two
			// sides stay on the same line number even after one of them has ended.
			const bool bLeft = static_cast<bool>(std::getline(Left, LeftLine));
			const bool bRight = static_cast<bool>(std::getline(Right, RightLine));
			if (!bLeft && !bRight)
			{
				// For equal texts the result is just the heading. Under a failed model comparison
				// that means the models differ in something the written form does not show.
				return Text;
			}
			++Line;
			bDiffering = bDiffering || !bLeft || !bRight || LeftLine != RightLine;
			if (bDiffering)
			{
				// A side that has ended is printed as empty by its flag, because a getline on a
				// stream already at its end can leave the previous line in the string.
				Text += std::to_string(Line) + ": " + (bLeft ? LeftLine : "") + " | " + (bRight ? RightLine : "") + "\n";
			}
		}
	}

	FReadResult ReadCase(const FRoundTripCase& Case)
	{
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
	// The texts are held as functions, so each is made when its case is read. A nullptr in the
	// place of Text gives an empty std::function, which is allowed only beside a File.
	const FRoundTripCase Cases[] = {
		{"sample demo", []()
			{
				return std::string(GetSampleDemoText());
			},
			nullptr},
		{"every section, value kind and step", []()
			{
				return PlayKitTest::GetFullExample();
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
		// Scenario is dereferenced below, so a failed read has to leave the test here; the cases
		// after it are then not run.
		ASSERT_TRUE(Original.IsValid()) << Original.Error.ToString();
		const std::string Written = WriteScenarioText(*Original.Scenario);
		// The second read gets another source name than the first. That does not disturb the
		// comparison, because the file's name is no part of a model's equality.
		const FReadResult Again = ReadScenarioText(Written, "written.yaml");
		ASSERT_TRUE(Again.IsValid()) << Again.Error.ToString() << "\n"
									 << Written;
		// Written before the models are compared, as the text serves both the failure message and
		// the check for stable writing.
		const std::string WrittenAgain = WriteScenarioText(*Again.Scenario);
		EXPECT_TRUE(*Original.Scenario == *Again.Scenario) << SideBySide(Written, WrittenAgain);
		// Writing is stable: the model read back is written the same way.
		EXPECT_EQ(WrittenAgain, Written);
	}
}

/** Every sample of a step form or an expectation key is written as its text. */
TEST(ScenarioWriterTest, EveryStepSampleIsWrittenAsItsText)
{
	for (const PlayKitTest::FStepSample& Sample : PlayKitTest::GetStepSamples())
	{
		// The empty braces leave the step's line at its default; the expected text depends on the
		// action alone.
		EXPECT_EQ(WriteStepText(FStep{Sample.Model, {}}), Sample.Text);
	}
}

/** Models compare member by member, and where a part was read from (its line, the file's name) never counts. */
TEST(ScenarioWriterTest, ModelsDifferInWhatTheySayNotWhereItStood)
{
	const FReadResult Read = ReadScenarioText(PlayKitTest::GetFullExample(), "full.yaml");
	ASSERT_TRUE(Read.IsValid()) << Read.Error.ToString();
	// Refers into Read, which must outlive it. The changes below work on copies, so this model
	// stays the common yardstick.
	const FScenario& Original = *Read.Scenario;
	// Finds the first expect step whose first check has the given key and returns that check for
	// changing. Later checks of a step are not searched, and each expect step it visits must hold
	// at least one check.
	const auto ExpectAt = [](FScenario& Scenario, const std::string& Key) -> FExpectation&
	{
		for (FStep& Step : Scenario.Steps)
		{
			if (FExpectStep* const Expect = std::get_if<FExpectStep>(&Step.Action); Expect != nullptr && GetCheckKey(Expect->Checks[0].Check) == Key)
			{
				return Expect->Checks[0];
			}
		}
		// Reached when no expect step starts with Key. It falls back to the first step, and
		// std::get throws std::bad_variant_access if that step is of another kind.
		return std::get<FExpectStep>(Scenario.Steps.front().Action).Checks[0];
	};

	struct FChange
	{
		const char* Label;
		std::function<void(FScenario&)> Apply;
		// The expected value of Changed != Original: false for places in the source, true for
		// content.
		bool bDiffers;
	};
	// The indices and the std::get types follow the layout of the full example. Reordering its
	// assets, structs, objects or steps means adapting them here, or a case changes another part
	// than its label says.
	const FChange Changes[] = {
		{"lines and the file", [&ExpectAt](FScenario& Scenario)
			{
				Scenario.File = std::string("other.yaml");
				// Derived from the old line, so it differs from it whatever line the step stood
				// on.
				Scenario.Steps[0].Line = Scenario.Steps[0].Line.Value + 5;
				Scenario.Assets[0].Line = 99;
				Scenario.Structs[0].Fields[0].Line = 1;
				ExpectAt(Scenario, "opened").Line = 7;
			},
			false},
		{"a field's authored name", [](FScenario& Scenario)
			{
				Scenario.Structs[2].Fields[0].AuthoredName = "Other";
			},
			true},
		{"a row's nested reference", [](FScenario& Scenario)
			{
				// Replaces a value two levels down, a field of a structure inside a row, to show
				// that the comparison descends into nested values.
				std::get<FStructValue>(Scenario.Assets[2].Rows[1].Fields[0].Value.Data).Fields[1].Value.Data = FNullValue{};
			},
			true},
		{"a reference's kind", [](FScenario& Scenario)
			{
				// Changes the kind and leaves the rest of the reference as it was, so equality
				// must look at the kind too.
				std::get<FRefValue>(Scenario.Objects[0].Values[1].Value.Data).TargetKind = ERefTarget::Asset;
			},
			true},
		{"a step's kind", [](FScenario& Scenario)
			{
				Scenario.Steps[2].Action = FEndStep{};
			},
			true},
		{"an expectation's optional part", [&ExpectAt](FScenario& Scenario)
			{
				// Counts as a change only because the second request of the example has this part
				// set; resetting an empty optional would leave the models equal.
				std::get<FOpenedCheck>(ExpectAt(Scenario, "opened").Check).Requests[1].bProgress.reset();
			},
			true},
	};
	for (const FChange& Change : Changes)
	{
		SCOPED_TRACE(Change.Label);
		// A fresh copy for each change, so that the changes do not add up and hide one another.
		FScenario Changed = Original;
		Change.Apply(Changed);
		EXPECT_EQ(Changed != Original, Change.bDiffers);
	}
}
