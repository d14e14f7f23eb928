// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/DemoContract.h"
#include "PlayKit/SampleDemo.h"
#include "PlayKit/ScenarioReader.h"
#include "ScenarioTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <variant>

using namespace PlayKit;
using PlayKitTest::Summarize;

namespace
{
	/** 1-based line of the first occurrence of Needle in Text; 0 when it is not there. */
	int32_t LineOf(const std::string& Text, const std::string& Needle)
	{
		// Only the first match counts, so a needle has to be long enough not to turn up earlier in
		// the text than the place the test means.
		const std::size_t Found = Text.find(Needle);
		if (Found == std::string::npos)
		{
			// Lines count from 1, so 0 stands for no line at all, and a needle missing from the
			// text cannot pass for a real position.
			return 0;
		}
		// The line number is one more than the newlines before the match: in "a\nb" the needle "b"
		// is found at index 2, one newline precedes it, and the result is 2.
		int32_t Line = 1;
		for (std::size_t Index = 0; Index < Found; ++Index)
		{
			Line += Text[Index] == '\n' ? 1 : 0;
		}
		return Line;
	}

	// Joins the values as "Name=summary" pairs in the order the model holds them, so one string
	// comparison checks names, types, contents, order and the absence of extra values.
	std::string SummarizeValues(const std::vector<FFieldValue>& Values)
	{
		std::string Result;
		for (const FFieldValue& Value : Values)
		{
			// The separator depends on what has been gathered so far: the first pair gets none,
			// and later ones get ", " in front. Adding Value.Name, a string, to the chosen literal
			// is what makes this string concatenation.
			Result += (Result.empty() ? "" : ", ") + Value.Name + "=" + Summarize(Value.Value);
		}
		return Result;
	}
}

/** Reading files that are valid: the model holds what the file says, typed and spelled as defined. */
class FScenarioReaderTest : public ::testing::Test
{
protected:
	// Keeps the model alive after Read returns, since Read hands out a reference into it. Another
	// Read in the same test replaces the contents, so nothing taken from the earlier model may be
	// used after that.
	std::optional<FScenario> Scenario;

	/** Reads the text and fails the test (with the reader's message) unless it is valid. */
	const FScenario& Read(const std::string& Text)
	{
		// Not const, because the scenario is moved out of the result below.
		FReadResult Result = ReadScenarioText(Text, "test.yaml");
		// EXPECT rather than ASSERT: gtest's fatal assertions return without a value and so cannot
		// be used in a function that returns one.
		EXPECT_TRUE(Result.IsValid()) << Result.Error.ToString();
		// Invalid text leaves an empty scenario here, so the dereference below stays valid. The
		// test has already failed by then, and the size assertions in the callers stop it before
		// it indexes into empty lists.
		Scenario = Result.IsValid() ? std::move(Result.Scenario) : FScenario();
		return *Scenario;
	}
};

// Goes through the model section by section. Each list's size is asserted before its elements are
// indexed, because a failed ASSERT leaves the test while a failed EXPECT would run on into a
// missing element.
TEST_F(FScenarioReaderTest, FullExampleReadsBackItsTypes)
{
	const std::string Text = PlayKitTest::GetFullExample();
	const FScenario& Model = Read(Text);
	EXPECT_EQ(Model.File.Value, "test.yaml");
	EXPECT_EQ(Model.Name, "Demo");

	ASSERT_EQ(Model.Structs.size(), 3u);
	const FStructDef& PartPair = Model.Structs[0];
	EXPECT_EQ(PartPair.Name, "PartPair");
	EXPECT_EQ(PartPair.Super, "");
	ASSERT_EQ(PartPair.Fields.size(), 2u);
	EXPECT_EQ(PartPair.Fields[1].Kind, EPropertyKind::Soft);
	EXPECT_EQ(PartPair.Fields[1].Class, "SkeletalMesh");

	const FStructDef* const GloveRow = Model.FindStruct("GloveRow");
	ASSERT_NE(GloveRow, nullptr);
	EXPECT_EQ(GloveRow->Super, "BaseRow");
	// The expected line is looked up in the text instead of being written as a number, so the
	// example can grow above this point without breaking the check.
	EXPECT_EQ(GloveRow->Line.Value, LineOf(Text, "GloveRow:"));
	ASSERT_EQ(GloveRow->Fields.size(), 2u);
	// A field carries two names: the full one with its suffix, and the authored one without it.
	// Row values further down are reported under the full name.
	EXPECT_EQ(GloveRow->Fields[0].Name, "Mesh_3_9F2C");
	EXPECT_EQ(GloveRow->Fields[0].AuthoredName, "Mesh");
	EXPECT_EQ(GloveRow->Fields[1].Struct, "PartPair");
	EXPECT_EQ(GloveRow->Fields[1].Class, "");
	// GetFields adds inherited fields to the struct's own: GloveRow declares two, and the third,
	// Note, comes from BaseRow. Own fields come first, which is why Note is at index 2.
	ASSERT_EQ(Model.GetFields("GloveRow").size(), 3u);
	EXPECT_EQ(Model.GetFields("GloveRow")[2]->Name, "Note");

	ASSERT_EQ(Model.Classes.size(), 4u);
	const FClassDef* const Catalogue = Model.FindClass("WBP_Catalogue_C");
	ASSERT_NE(Catalogue, nullptr);
	EXPECT_EQ(Catalogue->Super, "UserWidget");
	ASSERT_EQ(Catalogue->Properties.size(), 4u);
	EXPECT_TRUE(Catalogue->Properties[1].bBitfield);
	EXPECT_EQ(Catalogue->Properties[2].Class, "Object");
	EXPECT_EQ(Model.FindClass("BP_Master_C")->Super, "Object");
	EXPECT_TRUE(Model.FindClass("BP_CatalogEntry_C")->Properties[1].bDeprecated);
	EXPECT_EQ(Model.FindClass("BP_Panel_C")->Properties[1].Dim, 3);
	// The direct parent of WBP_Catalogue_C is UserWidget, so reaching Widget takes a walk up the
	// chain, not just a look at Super. BP_Master_C goes straight to Object and must not match.
	EXPECT_TRUE(Model.IsChildOf("WBP_Catalogue_C", "Widget"));
	EXPECT_FALSE(Model.IsChildOf("BP_Master_C", "Widget"));

	ASSERT_EQ(Model.Assets.size(), 3u);
	const FObjectDef* const Gloves = Model.FindAsset("/Game/Demo/SK_Gloves.SK_Gloves");
	ASSERT_NE(Gloves, nullptr);
	EXPECT_EQ(Gloves->Name, "SK_Gloves");
	ASSERT_EQ(Gloves->Materials.size(), 2u);
	EXPECT_EQ(Summarize(Gloves->Materials[0]), "asset:/Game/Demo/MI_Leather.MI_Leather");
	// An empty material slot is kept as a null entry, so the slots after it would keep their
	// index.
	EXPECT_EQ(Summarize(Gloves->Materials[1]), "null");
	const FObjectDef* const Table = Model.FindAsset("/Game/Demo/DT_Gloves.DT_Gloves");
	ASSERT_NE(Table, nullptr);
	EXPECT_EQ(Table->RowStruct, "GloveRow");
	ASSERT_EQ(Table->Rows.size(), 2u);
	EXPECT_EQ(Table->Rows[0].Name, "Leather");
	// The row lists just the fields given for it: Parts is absent rather than filled with a
	// default. Note shows that a row may also set a field inherited from BaseRow.
	EXPECT_EQ(SummarizeValues(Table->Rows[0].Fields), "Mesh_3_9F2C=asset:/Game/Demo/SK_Gloves.SK_Gloves, Note='soft'");
	// Struct values nest in braces. B is a soft field, so a path to an asset that the file does
	// not define is kept and marked as missing instead of making the file invalid.
	EXPECT_EQ(SummarizeValues(Table->Rows[1].Fields), "Parts={A=asset:/Game/Demo/SK_Gloves.SK_Gloves, B=missing:/Game/Demo/SK_Missing.SK_Missing}");

	ASSERT_EQ(Model.Objects.size(), 5u);
	EXPECT_EQ(SummarizeValues(Model.FindObject("master")->Values), "CurrentCharacter='Quinn', ComboBoxString_Characters=object:picker");
	// A plain number given for a text stays the text as written.
	EXPECT_EQ(SummarizeValues(Model.FindObject("entryCloak")->Values), "Slot='Cloaks', Option='02'");
	// Array elements are typed one by one, so the whole number -2 also becomes a float.
	EXPECT_EQ(SummarizeValues(Model.FindObject("equipment")->Values), "GlovesDataTable=asset:/Game/Demo/DT_Gloves.DT_Gloves, Weights=[float 0.5, float -2]");
	const FObjectDef* const Picker = Model.FindObject("picker");
	ASSERT_NE(Picker, nullptr);
	EXPECT_EQ(Picker->Options, (std::vector<std::string>{"Manny", "Quinn"}));
	EXPECT_EQ(Picker->Selected, "Quinn");

	ASSERT_EQ(Model.Screens.size(), 2u);
	const FScreenDef& Screen = Model.Screens[0];
	EXPECT_EQ(Screen.Class, "WBP_Catalogue_C");
	EXPECT_EQ(Screen.Parent, "");
	EXPECT_EQ(SummarizeValues(Screen.Values), "MasterCharacter=object:master, EquipmentPanel=object:equipment, UseAccessories=true");
	ASSERT_EQ(Screen.Tree.size(), 4u);
	const FWidgetDef& Switcher = Screen.Tree[0];
	EXPECT_EQ(Switcher.Class, "WidgetSwitcher");
	EXPECT_EQ(Switcher.Active, 1);
	ASSERT_EQ(Switcher.Children.size(), 2u);
	// Compared with the contract's constant and not a literal, so the example and the contract
	// cannot drift apart unnoticed.
	EXPECT_EQ(Switcher.Children[1].Name, DemoContract::InspectorHost);
	// The brace and comma in the needle tie the search to the widget's own entry, not to another
	// mention of the name.
	EXPECT_EQ(Switcher.Children[1].Line.Value, LineOf(Text, "{name: EditorAssetInspector,"));
	EXPECT_EQ(Screen.Tree[1].Items, (std::vector<std::string>{"entryGloves", "entryCloak"}));
	EXPECT_EQ(Screen.Tree[1].Visibility, EWidgetVisibility::Visible);
	EXPECT_EQ(Screen.Tree[2].Visibility, EWidgetVisibility::Collapsed);
	EXPECT_EQ(Screen.Tree[3].Selected, "");
	// A parent is held as the name of the other screen; the first screen, which has none, holds an
	// empty string.
	EXPECT_EQ(Model.Screens[1].Parent, "catalogue");
}

/** Every sample of a step form or an expectation key reads as its model, and knows the line it stands on. */
TEST_F(FScenarioReaderTest, EveryStepSampleReadsAsItsModel)
{
	const std::string Text = PlayKitTest::GetFullExample();
	const FScenario& Model = Read(Text);
	const std::vector<PlayKitTest::FStepSample>& Samples = PlayKitTest::GetStepSamples();
	// Steps and samples are compared by index below, so the example has to contain the samples in
	// the same order, with no other steps among them.
	ASSERT_EQ(Model.Steps.size(), Samples.size());
	for (std::size_t Index = 0; Index < Samples.size(); ++Index)
	{
		SCOPED_TRACE(Samples[Index].Text);
		// Variant equality compares the kind first and then the content, so a step read as the
		// wrong kind fails as well.
		EXPECT_TRUE(Model.Steps[Index].Action == Samples[Index].Model);
		// The "  - " prefix ties the search to the start of a list entry. LineOf takes the first
		// match, so a sample's text must not be the beginning of an earlier sample's: "x: 1"
		// placed after "x: 10" would be given the earlier line.
		EXPECT_EQ(Model.Steps[Index].Line.Value, LineOf(Text, "  - " + Samples[Index].Text));
	}
	const FExpectStep& Expect = std::get<FExpectStep>(Model.Steps[LineOf(Text, "  - expect: {ticker: on}") - Model.Steps[0].Line.Value].Action);
	ASSERT_EQ(Expect.Checks.size(), 1u);
	EXPECT_EQ(Expect.Checks[0].Line.Value, LineOf(Text, "  - expect: {ticker: on}"));
}

/** A new kind of step or expectation gets its sample: each kind has at least one. */
TEST(FStepSamplesTest, EveryKindOfStepAndExpectationHasASample)
{
	std::set<std::size_t> Steps;
	std::set<std::size_t> Checks;
	for (const PlayKitTest::FStepSample& Sample : PlayKitTest::GetStepSamples())
	{
		// index() is the position of the held alternative in the variant, so the set gathers which
		// kinds occur, however many samples each has.
		Steps.insert(Sample.Model.index());
		// get_if gives null for other kinds of step; only expect steps carry checks to look into.
		if (const FExpectStep* const Expect = std::get_if<FExpectStep>(&Sample.Model))
		{
			for (const FExpectation& Expectation : Expect->Checks)
			{
				Checks.insert(Expectation.Check.index());
			}
		}
	}
	// The bound comes from the variant type itself, so an alternative added to it is demanded here
	// without editing the test. The failure message gives the kind's position in the variant.
	for (std::size_t Kind = 0; Kind < std::variant_size_v<FStepAction>; ++Kind)
	{
		EXPECT_TRUE(Steps.count(Kind) == 1) << "no sample of step kind " << Kind;
	}
	for (std::size_t Kind = 0; Kind < std::variant_size_v<FCheck>; ++Kind)
	{
		EXPECT_TRUE(Checks.count(Kind) == 1) << "no sample of expectation kind " << Kind;
	}
}

TEST_F(FScenarioReaderTest, NamesMatchIgnoringCaseAndTakeTheirDefinedSpelling)
{
	// References are written in a different case from their definitions, both for names the file
	// defines and for engine classes such as UserWidget and TileView. The raw string starts with a
	// line break, which shifts the lines by one; no line numbers are checked here.
	const FScenario& Model = Read(R"(
classes:
  BP_Entry_C:
    super: object
    properties:
      - {name: Slot, kind: string}
      - {name: Mesh, kind: object, class: skeletalmesh}
  WBP_Screen_C: {super: USERWIDGET}
assets:
  /Game/Demo/SK_Gloves.SK_Gloves: {class: SkeletalMesh}
objects:
  entryGloves: {class: bp_entry_c, values: {slot: Gloves, MESH: /game/demo/sk_gloves.sk_gloves}}
screens:
  catalogue:
    class: wbp_screen_c
    tree: [{name: CatalogTiles, class: tileview}]
steps:
  - add: CATALOGUE
  - select: {screen: Catalogue, items: [ENTRYGLOVES]}
  - set: {object: EntryGloves, property: SLOT, value: x}
  - expect: {tiles: [sk_gloves]}
)");
	ASSERT_EQ(Model.Classes.size(), 2u);
	EXPECT_EQ(Model.Classes[0].Super, "Object");
	EXPECT_EQ(Model.Classes[0].Properties[1].Class, "SkeletalMesh");
	EXPECT_EQ(Model.Classes[1].Super, "UserWidget");
	ASSERT_EQ(Model.Objects.size(), 1u);
	EXPECT_EQ(Model.Objects[0].Class, "BP_Entry_C");
	// The property names and the asset path take their defined spelling, while the string 'Gloves'
	// is content and stays as written.
	EXPECT_EQ(SummarizeValues(Model.Objects[0].Values), "Slot='Gloves', Mesh=asset:/Game/Demo/SK_Gloves.SK_Gloves");
	EXPECT_EQ(Model.Screens[0].Tree[0].Class, "TileView");
	ASSERT_EQ(Model.Steps.size(), 4u);
	EXPECT_EQ(std::get<FAddStep>(Model.Steps[0].Action).Screen, "catalogue");
	EXPECT_EQ(std::get<FSelectStep>(Model.Steps[1].Action).Items, (std::vector<std::string>{"entryGloves"}));
	EXPECT_EQ(std::get<FSetStep>(Model.Steps[2].Action).Object, "entryGloves");
	EXPECT_EQ(std::get<FSetStep>(Model.Steps[2].Action).Property, "Slot");
	// A tile is named by the asset's short name, without its path, and that too is returned in the
	// spelling of the definition.
	EXPECT_EQ(std::get<FTilesCheck>(std::get<FExpectStep>(Model.Steps[3].Action).Checks[0].Check).Names, (std::vector<std::string>{"SK_Gloves"}));
}

/** One property kind and a value for it, and the value the model should hold. */
struct FValueCase
{
	// Label shown in the failure trace, as all cases share the same assertions.
	const char* Name;
	// The property's flow mapping without a name; the loop adds one. It must begin with the brace,
	// directly followed by the first key.
	const char* Property;
	// Pasted into the YAML unquoted, so any quotes needed to force a string are part of the value:
	// "true" in quotes stays text for a string property.
	const char* Value;
	// The value in the notation of Summarize, which shows its type as well as its content.
	const char* Expected;
};

TEST_F(FScenarioReaderTest, ValuesAreTypedByTheirPropertyKind)
{
	// The pairs to keep in mind: an object property takes an asset of a subclass, as with a
	// Material for MaterialInterface, whereas a soft one also takes an asset of another class or a
	// missing one. An empty value, null and ~ all give null, but a quoted empty string stays an
	// empty string. A fixed array may hold fewer values than its dim and is not padded.
	const FValueCase Cases[] = {
		{"object to an asset", "{kind: object, class: SkeletalMesh}", "/Game/A/SK_Body.SK_Body", "asset:/Game/A/SK_Body.SK_Body"},
		{"object to an object", "{kind: object}", "other", "object:other"},
		{"object to a subclass", "{kind: object, class: MaterialInterface}", "/Game/A/MI_Skin.MI_Skin", "asset:/Game/A/MI_Skin.MI_Skin"},
		{"object null", "{kind: object}", "null", "null"},
		{"object empty is null", "{kind: object}", "", "null"},
		{"weak", "{kind: weak, class: SkeletalMesh}", "/Game/A/SK_Body.SK_Body", "asset:/Game/A/SK_Body.SK_Body"},
		{"lazy", "{kind: lazy}", "other", "object:other"},
		{"class takes any reference", "{kind: class, class: SkeletalMesh}", "other", "object:other"},
		{"soft to a missing asset", "{kind: soft, class: SkeletalMesh}", "/Game/A/SK_Gone.SK_Gone", "missing:/Game/A/SK_Gone.SK_Gone"},
		{"soft of another class", "{kind: soft, class: SkeletalMesh}", "/Game/A/MI_Skin.MI_Skin", "asset:/Game/A/MI_Skin.MI_Skin"},
		{"softclass", "{kind: softclass}", "~", "null"},
		{"string", "{kind: string}", "Gloves", "'Gloves'"},
		{"string keeps a number's text", "{kind: string}", "007", "'007'"},
		{"string quoted true", "{kind: string}", "\"true\"", "'true'"},
		{"string empty", "{kind: string}", "\"\"", "''"},
		{"name", "{kind: name}", "Cloak_2", "'Cloak_2'"},
		{"text multi-byte", "{kind: text}", "\"Ärmel\"", "'Ärmel'"},
		{"bool", "{kind: bool}", "false", "false"},
		{"bitfield bool", "{kind: bool, bitfield: true}", "True", "true"},
		{"int", "{kind: int}", "-2147483648", "int -2147483648"},
		{"int with sign", "{kind: int}", "+12", "int 12"},
		{"float", "{kind: float}", "1.5e3", "float 1500"},
		{"float from whole number", "{kind: float}", "-7", "float -7"},
		{"struct", "{kind: struct, struct: Pair}", "{B: 3}", "{B=int 3}"},
		{"struct empty", "{kind: struct, struct: Pair}", "{}", "{}"},
		{"fixed array, fewer values", "{kind: int, dim: 3}", "[1, 2]", "[int 1, int 2]"},
		{"fixed array of structs", "{kind: struct, struct: Pair, dim: 2}", "[{A: other}]", "[{A=object:other}]"},
		{"array", "{kind: array, class: SkeletalMesh}", "[/Game/A/SK_Body.SK_Body, /Game/A/SK_Body.SK_Body]", "[asset:/Game/A/SK_Body.SK_Body, asset:/Game/A/SK_Body.SK_Body]"},
		{"set", "{kind: set}", "[other, /Game/A/MI_Skin.MI_Skin]", "[object:other, asset:/Game/A/MI_Skin.MI_Skin]"},
		{"set empty", "{kind: set}", "[]", "[]"},
	};
	for (const FValueCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		std::string Property = Case.Property;
		// Position 1 is just behind the opening brace: "{kind: int}" becomes "{name: P, kind:
		// int}".
		Property.insert(1, "name: P, ");
		// A minimal file around the case: Pair for the struct cases, two assets and the object
		// "other" as reference targets, and a holder whose single value is the one under test.
		const std::string Text = std::string("structs:\n  Pair: [{name: A, kind: object}, {name: B, kind: int}]\n")
			+ "classes:\n  BP_Holder_C:\n    properties:\n      - " + Property + "\n"
			+ "assets:\n  /Game/A/SK_Body.SK_Body: {class: SkeletalMesh}\n  /Game/A/MI_Skin.MI_Skin: {class: Material}\n"
			+ "objects:\n  other: {class: Object}\n  holder:\n    class: BP_Holder_C\n    values:\n      P: " + Case.Value + "\n"
			+ "steps: [tick]\n";
		const FScenario& Model = Read(Text);
		const FObjectDef* const Holder = Model.FindObject("holder");
		ASSERT_NE(Holder, nullptr);
		ASSERT_EQ(Holder->Values.size(), 1u);
		EXPECT_EQ(Summarize(Holder->Values[0].Value), Case.Expected);
		EXPECT_EQ(Holder->Values[0].Value.Line.Value, 15);
	}
}

TEST_F(FScenarioReaderTest, AliasesAreCopiedWhereTheyAreUsed)
{
	const std::string Text = R"(classes:
  BP_Entry_C:
    properties:
      - &slot {name: Slot, kind: string}
  BP_Other_C:
    properties:
      - *slot
objects:
  entryGloves: {class: BP_Entry_C, values: &gloves {Slot: Gloves}}
  otherGloves: {class: BP_Other_C, values: *gloves}
steps: [tick]
)";
	const FScenario& Model = Read(Text);
	ASSERT_EQ(Model.Classes.size(), 2u);
	ASSERT_EQ(Model.Classes[1].Properties.size(), 1u);
	EXPECT_EQ(Model.Classes[1].Properties[0].Name, "Slot");
	EXPECT_EQ(Model.Classes[1].Properties[0].Line.Value, 7);
	ASSERT_EQ(Model.Objects.size(), 2u);
	// The aliased values are matched against the properties of BP_Other_C, which has a Slot only
	// because that was copied by an alias too.
	EXPECT_EQ(SummarizeValues(Model.Objects[1].Values), "Slot='Gloves'");
}

TEST_F(FScenarioReaderTest, TextEncodingsAndEmptySectionsAreAccepted)
{
	// A byte-order mark, CRLF line ends, tabs inside text, empty sections.
	const FScenario& Model = Read("\xEF\xBB\xBFname: \"a\ttab\"\r\nstructs: {}\r\nclasses: {}\r\nsteps: [tick]\r\n");
	EXPECT_EQ(Model.Name, "a\ttab");
	EXPECT_TRUE(Model.Structs.empty());
	EXPECT_TRUE(Model.Classes.empty());
	EXPECT_EQ(Model.Steps.size(), 1u);

	// A CRLF pair has to count as one line end: the unknown step is on the third line, and
	// counting both characters would report a later one.
	const FReadResult Broken = ReadScenarioText("name: x\r\nsteps:\r\n  - tock\r\n", "crlf.yaml");
	ASSERT_FALSE(Broken.IsValid());
	EXPECT_EQ(Broken.Error.Line, 3);
}

TEST_F(FScenarioReaderTest, BuiltInSampleDemoIsValid)
{
	const FReadResult Result = ReadScenarioText(GetSampleDemoText(), SampleDemoName);
	EXPECT_TRUE(Result.IsValid()) << Result.Error.ToString();
	EXPECT_FALSE(GetSampleDemoText().empty());
}

TEST_F(FScenarioReaderTest, FilesAreReadAndNamedAsGiven)
{
	const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("playkit-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
	std::filesystem::create_directories(Folder);
	const std::string Good = (Folder / "good.yaml").string();
	const std::string Bad = (Folder / "bad.yaml").string();
	// The temporary stream is destroyed at the end of the statement, which flushes and closes the
	// file before the reader opens it.
	std::ofstream(Good) << "name: From a file\nsteps: [tick]\n";
	std::ofstream(Bad) << "name: From a file\nsteps: [tock]\n";

	const FReadResult GoodResult = ReadScenarioFile(Good);
	ASSERT_TRUE(GoodResult.IsValid()) << GoodResult.Error.ToString();
	EXPECT_EQ(GoodResult.Scenario->Name, "From a file");
	EXPECT_EQ(GoodResult.Scenario->File, Good);

	// Line and column both count from 1: in "steps: [tock]" eight characters come before the word,
	// so it starts at column 9.
	EXPECT_EQ(ReadScenarioFile(Bad).Error.ToString(), Bad + ":2:9: error: unknown step 'tock' (did you mean 'tick'?)");
	// No position follows the path when there is no content to point into; the end of the message
	// is the system's own text for a missing file.
	EXPECT_EQ(ReadScenarioFile((Folder / "missing.yaml").string()).Error.ToString(), (Folder / "missing.yaml").string() + ": error: cannot open the file: No such file or directory");
	EXPECT_EQ(ReadScenarioFile(Folder.string()).Error.ToString(), Folder.string() + ": error: cannot read the file: it is a folder");
	std::filesystem::remove_all(Folder);
}

TEST(FScenarioWordsTest, EveryPropertyKindOfTheEngineHasOneWord)
{
	// The kinds are the engine's own; a kind the engine gains without a word here could not be written.
	std::set<std::string> Words;
	// Covers the enumerators from 0 to Interface, so it relies on Interface being the last one and
	// on there being no gaps in the values. A kind placed after Interface would need a new bound
	// here.
	for (int32_t Index = 0; Index <= static_cast<int32_t>(EPropertyKind::Interface); ++Index)
	{
		const EPropertyKind Kind = static_cast<EPropertyKind>(Index);
		const std::string Word = GetKindWord(Kind);
		// Round trip: the word made from a kind must parse back to that same kind.
		EXPECT_EQ(ParsePropertyKind(Word), Kind) << Word;
		// insert reports false for a word already in the set, which catches two kinds sharing one.
		EXPECT_TRUE(Words.insert(Word).second) << Word << " names two kinds";
	}
	// Words now holds one entry per kind, so equal sizes mean the published list has neither too
	// few nor too many entries.
	EXPECT_EQ(GetPropertyKinds().size(), Words.size());
	EXPECT_FALSE(ParsePropertyKind("Object").has_value()) << "kind words are lower case, as the format writes them";
}
