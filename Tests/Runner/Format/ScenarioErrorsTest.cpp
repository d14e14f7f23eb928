// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/ScenarioReader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace PlayKit;

namespace
{
	/** A file that must be rejected, the line of its fault and the message. */
	struct FErrorCase
	{
		// Becomes the last part of the test's full name, so within one instantiation each name
		// must be different and made of letters, digits and underscores, or GoogleTest stops when
		// it registers the tests. The cases pass string literals, so the bare pointer stays valid
		// for the whole run.
		const char* Name;
		// The whole file as bytes, kept with its own length because two cases contain zero bytes.
		// NulByte passes the length 10: seven characters of "name: a", the zero byte, "b" and the
		// line break. Built from the literal alone, the text would end before the zero byte and
		// the case would test nothing of the kind.
		std::string Text;
		int32_t Line;
		// The complete message, compared character for character, suggestions and lists of known
		// keys included, so a new key or a changed word in the reader has to be carried over here.
		// A quoted name may be shortened in it: PropertyNameTooLong gives 1024 characters and
		// expects 57 of them followed by three dots.
		std::string Message;
	};

	// GoogleTest prints the parameter of a failed test through this operator. It has to be in the
	// same namespace as FErrorCase, since that is where argument-dependent lookup finds it;
	// without it the report would show the raw bytes of the struct.
	std::ostream& operator<<(std::ostream& Stream, const FErrorCase& Case)
	{
		// The name alone is enough to find the case again; Text can be dozens of lines, or hold
		// control bytes that would upset a terminal.
		return Stream << Case.Name;
	}

	// Passed as the last argument of the FErrorCase instantiations. GoogleTest calls it once for
	// each case while registering and appends the result, which gives names such as
	// Syntax/FScenarioErrorTest.IsRejectedWithLineAndMessage/NulByte. Without it the cases would
	// end in their index, which shifts when a case is inserted.
	std::string CaseName(const ::testing::TestParamInfo<FErrorCase>& Info)
	{
		// The literal is copied into the returned string, so nothing refers to the case
		// afterwards.
		return Info.param.Name;
	}

	/** Classes, objects and a screen that the step and expectation cases refer to. */
	constexpr const char* Demo = R"(classes:
  WBP_Catalogue_C:
    super: UserWidget
    properties:
      - {name: SelectedDollSlot, kind: string}
      - {name: MasterCharacter, kind: object}
  BP_Entry_C:
    properties:
      - {name: Slot, kind: string}
assets:
  /Game/Demo/SK_Gloves.SK_Gloves: {class: SkeletalMesh}
objects:
  entry: {class: BP_Entry_C}
  picker: {class: ComboBoxString, options: [Manny, Quinn]}
screens:
  catalogue:
    class: WBP_Catalogue_C
    tree:
      - name: EditorAssetInspectorSwitcher
        class: WidgetSwitcher
        children:
          - {name: Placeholder, class: TextBlock}
          - {name: EditorAssetInspector, class: NativeWidgetHost}
      - {name: CatalogTiles, class: TileView, items: [entry]}
  bare: {class: UserWidget}
steps:
)";

	/** Line of the first step written after Demo. */
	constexpr int32_t FirstStepLine = 27;
}

/** Files that must be rejected: one error, on the line of the fault, saying what is wrong. */
class FScenarioErrorTest : public ::testing::TestWithParam<FErrorCase>
{
protected:
	// Shared by both parameterised tests. Line is a line of the Text given here, so a caller that
	// puts something in front of its case must shift the line first. It returns void because the
	// ASSERT macro used inside leaves the function with a plain return.
	void ExpectRejected(const std::string& Text, const int32_t Line, const std::string& Message) const
	{
		// The text is passed in memory; "broken.yaml" is only the name the reader puts into its
		// error, and no such file has to exist.
		const FReadResult Result = ReadScenarioText(Text, "broken.yaml");
		// Stops here when the reader accepts the text, because the error fields checked below mean
		// something only for a rejected file. The text is added to the failure so that the
		// accepted input can be read in the report. The return leaves this function only, not the
		// calling test, which has nothing left to do after the call.
		ASSERT_FALSE(Result.IsValid()) << "the file was accepted:\n"
									   << Text;
		// From here on EXPECT is used, so a case that has several things wrong, such as the line
		// and the wording, shows them all in one run.
		EXPECT_EQ(Result.Error.File, "broken.yaml");
		// The actual message is added because a wrong line often means that a different fault was
		// found first, and the message tells which.
		EXPECT_EQ(Result.Error.Line, Line) << Result.Error.Message;
		// Compares the message without file name or line, which have their own fields in the
		// error. This fixture leaves the column unchecked; FScenarioPlaceTest covers it.
		EXPECT_EQ(Result.Error.Message, Message);
	}
};

// Runs once for each case of the Syntax, Types and Content instantiations. Their texts are
// complete files with their own top-level keys, so nothing is put in front of them.
TEST_P(FScenarioErrorTest, IsRejectedWithLineAndMessage)
{
	// Text and line go in unchanged. In PropertyTwice, for example, the second "Slot" is on the
	// fifth line of the text, and 5 is what the reader must report.
	ExpectRejected(GetParam().Text, GetParam().Line, GetParam().Message);
}

/** The same, for a step or an expectation written after the common demo content. */
class FScenarioStepErrorTest : public FScenarioErrorTest
{
};

// Needed although the base fixture has a test of the same name: GoogleTest ties a parameterised
// test to the fixture named in its macro, so deriving from FScenarioErrorTest brings
// ExpectRejected but not its test. This one runs for the Steps and Expectations cases.
TEST_P(FScenarioStepErrorTest, IsRejectedWithLineAndMessage)
{
	ExpectRejected(std::string(Demo) + GetParam().Text, FirstStepLine + GetParam().Line - 1, GetParam().Message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Syntax, FScenarioErrorTest, ::testing::Values(
	FErrorCase{"TopLevelScalar", "just text\n", 1, "expected a map with the keys name, structs, classes, assets, objects, screens, steps, found 'just text'"},
	FErrorCase{"NullDocument", "---\n", 1, "expected a map with the keys name, structs, classes, assets, objects, screens, steps, found null"},
	FErrorCase{"ComplexKey", "? [a, b]\n: 1\n", 1, "a map key must be text, not a list"},
	FErrorCase{"MissingKey", "{: 1}\n", 1, "a map key is missing"},
	FErrorCase{"UndefinedAlias", "name: *nothing\n", 1, "not valid YAML: the referenced anchor is not defined"},
	FErrorCase{"AliasIntoItsOwnMap", "classes: &c\n  BP_A_C: {super: *c}\n", 2, "alias '*c' refers to a node that contains it"},
	FErrorCase{"TagOnList", "steps: !!seq [start]\n", 1, "YAML tags are not supported ('tag:yaml.org,2002:seq')"},
	FErrorCase{"NulByte", std::string("name: a\0b\n", 10), 1, "control character 0x00 is not allowed"},
	FErrorCase{"Escape", "name: x\n\x1b[31m\n", 2, "control character 0x1B is not allowed"},
	FErrorCase{"Latin1", "name: x\n# caf\xe9\n", 2, "the file is not UTF-8 text (byte 0xE9)"},
	FErrorCase{"OverlongSlash", "name: \xc0\xaf\n", 1, "the file is not UTF-8 text (byte 0xC0)"},
	FErrorCase{"Surrogate", "name: \xed\xa0\x80\n", 1, "the file is not UTF-8 text (byte 0xED)"},
	FErrorCase{"TruncatedSequence", "name: \xe2\x82\n", 1, "the file is not UTF-8 text (byte 0xE2)"},
	FErrorCase{"BeyondUnicode", "name: \xf4\x90\x80\x80\n", 1, "the file is not UTF-8 text (byte 0xF4)"},
	FErrorCase{"Utf16", std::string("\xff\xfen\0a\0", 6), 1, "the file is not UTF-8 text (byte 0xFF)"},
	FErrorCase{"SecondDocument", "name: a\n...\n---\nname: b\n", 3, "a scenario is one YAML document; a second one starts here"}
), CaseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Types, FScenarioErrorTest, ::testing::Values(
	FErrorCase{"ClassNotAMap", "classes:\n  BP_A_C:\n", 2, "class 'BP_A_C': expected a map with the keys super, properties, found null"},
	FErrorCase{"ClassesNotAMap", "classes: [BP_A_C]\n", 1, "classes: expected a map NAME: CLASS, found a list"},
	FErrorCase{"PropertyNotAMap", "classes:\n  BP_A_C:\n    properties: [Slot]\n", 3, "class 'BP_A_C': property: expected a map with the keys name, authored, kind, class, struct, dim, bitfield, deprecated, found 'Slot'"},
	FErrorCase{"PropertyWithoutName", "classes:\n  BP_A_C:\n    properties:\n      - {kind: string}\n", 4, "class 'BP_A_C': property: missing key 'name'"},
	FErrorCase{"PropertyWithoutKind", "classes:\n  BP_A_C:\n    properties:\n      - {name: Slot}\n", 4, "class 'BP_A_C': property 'Slot': missing key 'kind'"},
	FErrorCase{"PropertyNameWithSpace", "classes:\n  BP_A_C:\n    properties:\n      - {name: My Slot, kind: string}\n", 4, "class 'BP_A_C': a property name 'My Slot' holds white space, which names cannot hold"},
	FErrorCase{"PropertyNameTooLong", "classes:\n  BP_A_C:\n    properties:\n      - {name: " + std::string(1024, 'x') + ", kind: string}\n", 4,
		"class 'BP_A_C': a property name '" + std::string(57, 'x') + "...' is longer than 1023 characters"},
	FErrorCase{"ClassNameWithDot", "classes:\n  BP.A: {}\n", 2, "classes: class name 'BP.A' holds '.', which names cannot hold"},
	FErrorCase{"ClassOnString", "classes:\n  BP_A_C:\n    properties:\n      - {name: Slot, kind: string, class: Object}\n", 4, "class 'BP_A_C': property 'Slot': 'class' is only for object-typed, array and set properties, not for a string property"},
	FErrorCase{"StructOnObject", "structs:\n  S: []\nclasses:\n  BP_A_C:\n    properties:\n      - {name: P, kind: object, struct: S}\n", 6, "class 'BP_A_C': property 'P': 'struct' is only for struct properties, not for an object property"},
	FErrorCase{"StructWithoutStruct", "classes:\n  BP_A_C:\n    properties:\n      - {name: P, kind: struct}\n", 4, "class 'BP_A_C': property 'P': a struct property needs 'struct', the structure it holds"},
	FErrorCase{"DimZero", "classes:\n  BP_A_C:\n    properties:\n      - {name: P, kind: int, dim: 0}\n", 4, "class 'BP_A_C': property 'P': expected dim from 1 to 1024, found '0'"},
	FErrorCase{"DimOnArray", "classes:\n  BP_A_C:\n    properties:\n      - {name: P, kind: array, dim: 2}\n", 4, "class 'BP_A_C': property 'P': an array, set or map property cannot be a fixed-size array"},
	FErrorCase{"BitfieldOnInt", "classes:\n  BP_A_C:\n    properties:\n      - {name: P, kind: int, bitfield: true}\n", 4, "class 'BP_A_C': property 'P': only a bool can be a bitfield"},
	FErrorCase{"BitfieldArray", "classes:\n  BP_A_C:\n    properties:\n      - {name: P, kind: bool, dim: 2, bitfield: true}\n", 4, "class 'BP_A_C': property 'P': a bitfield bool cannot be a fixed-size array"},
	FErrorCase{"BitfieldNotBool", "classes:\n  BP_A_C:\n    properties:\n      - {name: P, kind: bool, bitfield: yes}\n", 4, "class 'BP_A_C': property 'P': expected bitfield (true or false), found 'yes'"},
	FErrorCase{"EmptyAuthored", "classes:\n  BP_A_C:\n    properties:\n      - {name: P, kind: bool, authored: \"\"}\n", 4, "class 'BP_A_C': property 'P': an authored name has 1 to 1023 characters"},
	FErrorCase{"PropertyTwice", "classes:\n  BP_A_C:\n    properties:\n      - {name: Slot, kind: string}\n      - {name: SLOT, kind: name}\n", 5, "class 'BP_A_C': the property name 'SLOT' is already used at line 4 as 'Slot' (names ignore letter case)"},
	FErrorCase{"PropertyOfSuper", "classes:\n  BP_A_C:\n    properties: [{name: Slot, kind: string}]\n  BP_B_C:\n    super: BP_A_C\n    properties: [{name: Slot, kind: string}]\n", 6, "class 'BP_B_C': property 'Slot' is already defined by its super class (at line 3)"},
	FErrorCase{"FieldOfSuper", "structs:\n  Base: [{name: A, kind: int}]\n  Row:\n    super: Base\n    fields: [{name: a, kind: int}]\n", 5, "structure 'Row': field 'a' is already defined by its super structure (at line 2)"},
	FErrorCase{"UnknownSuperClass", "classes:\n  BP_A_C: {super: BP_Missing_C}\n", 2, "class 'BP_A_C': unknown super class 'BP_Missing_C'"},
	FErrorCase{"HiddenEngineSuper", "classes:\n  WBP_Panel_C: {super: PanelWidget}\n", 2, "class 'WBP_Panel_C': unknown super class 'PanelWidget'"},
	FErrorCase{"UnknownSuperStruct", "structs:\n  Row: {super: Base}\n", 2, "structure 'Row': unknown super structure 'Base'"},
	FErrorCase{"ClassIsOwnSuper", "classes:\n  BP_A_C: {super: BP_A_C}\n", 2, "class 'BP_A_C': its super classes form a cycle (BP_A_C -> BP_A_C)"},
	FErrorCase{"StructSuperCycle", "structs:\n  A: {super: B}\n  B: {super: A}\n", 2, "structure 'A': its super structures form a cycle (A -> B -> A)"},
	FErrorCase{"StructContainsItself", "structs:\n  A: [{name: Self, kind: struct, struct: A}]\n", 2, "structure 'A': it contains itself (A -> A)"},
	FErrorCase{"StructContainsItsSub", "structs:\n  A: [{name: Sub, kind: struct, struct: B}]\n  B: {super: A}\n", 2, "structure 'A': it contains itself (A -> B -> A)"},
	FErrorCase{"UnknownPropertyClass", "classes:\n  BP_A_C:\n    properties: [{name: P, kind: object, class: Mesh}]\n", 3, "class 'BP_A_C': property 'P': unknown class 'Mesh'"},
	FErrorCase{"ClassNamedLikeEngine", "classes:\n  widget: {}\n", 2, "class 'widget': the engine already has a class named 'Widget'"},
	FErrorCase{"StructNamedLikeEngine", "structs:\n  ContentWidget: []\n", 2, "structure 'ContentWidget': the engine already has a class named 'ContentWidget'"},
	FErrorCase{"StructAndClassShareName", "structs:\n  Thing: []\nclasses:\n  thing: {}\n", 4, "the name 'thing' is already used at line 2 as 'Thing' (names ignore letter case) by a structure"},
	FErrorCase{"SuperChainTooDeep", []()
	{
		std::string Text = "classes:\n  C0: {}\n";
		// Runs to 40, well past the limit of 32, to show that the reader names the first class
		// that goes too deep and not the last one of the chain.
		for (int32_t Index = 1; Index <= 40; ++Index)
		{
			Text += "  C" + std::to_string(Index) + ": {super: C" + std::to_string(Index - 1) + "}\n";
		}
		return Text;
	}(), 34, "class 'C32': its super classes nest deeper than 32 levels"},
	FErrorCase{"StructsNestTooDeep", []()
	{
		// The counterpart of the chain of super classes: here depth comes from a structure that
		// holds another one as a field.
		std::string Text = "structs:\n";
		// Writes S0 to S39. Each refers forward to a structure that is declared further down, so
		// the case also depends on the reader resolving names regardless of their order.
		for (int32_t Index = 0; Index < 40; ++Index)
		{
			// For Index 0 this is "S0: [{name: F, kind: struct, struct: S1}]". The field name F
			// can repeat because each one belongs to a different structure.
			Text += "  S" + std::to_string(Index) + ": [{name: F, kind: struct, struct: S" + std::to_string(Index + 1) + "}]\n";
		}
		// Closes the chain with a structure without fields. Without it S39 would name a structure
		// that does not exist, which is a fault of its own and could be reported in place of the
		// depth.
		Text += "  S40: []\n";
		// The expected line is 2 and the structure S0, unlike the class chain, where the fault is
		// far down. Nesting is measured from a structure into its fields, so the outermost one is
		// the deepest: S0 has 40 structures below it.
		return Text;
	}(), 2, "structure 'S0': structures nest deeper than 32 levels in it"},
	FErrorCase{"ClassTooLarge", "structs:\n  S: [{name: V, kind: int, dim: 300}]\nclasses:\n  BP_A_C:\n    properties: [{name: P, kind: struct, struct: S, dim: 300}]\n", 4, "class 'BP_A_C': too large: more than 65536 values, fixed-size arrays and nested structures counted out"}
), CaseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Content, FScenarioErrorTest, ::testing::Values(
	FErrorCase{"ObjectWithoutClass", "objects:\n  entry: {values: {}}\n", 2, "object 'entry': missing key 'class'"},
	FErrorCase{"ObjectIdWithSlash", "objects:\n  a/b: {class: Object}\n", 2, "objects: an object id 'a/b' holds '/', which names cannot hold"},
	FErrorCase{"ObjectsNotAMap", "objects: [entry]\n", 1, "objects: expected a map ID: OBJECT, found a list"},
	FErrorCase{"AssetOutsideGame", "assets:\n  /Engine/A/B.B: {class: Object}\n", 2, "assets: '/Engine/A/B.B' is not an object path of the form /Game/Folder/Name.Name"},
	FErrorCase{"AssetWithoutObjectName", "assets:\n  /Game/A/B: {class: Object}\n", 2, "assets: '/Game/A/B' is not an object path of the form /Game/Folder/Name.Name"},
	FErrorCase{"AssetEmptyFolder", "assets:\n  /Game//B.B: {class: Object}\n", 2, "assets: '/Game//B.B' is not an object path of the form /Game/Folder/Name.Name"},
	FErrorCase{"AssetSubobject", "assets:\n  /Game/A/B.B:C: {class: Object}\n", 2, "assets: '/Game/A/B.B:C' is not an object path of the form /Game/Folder/Name.Name"},
	FErrorCase{"AssetPathWithSpace", "assets:\n  /Game/My Folder/B.B: {class: Object}\n", 2, "assets: '/Game/My Folder/B.B' is not an object path of the form /Game/Folder/Name.Name"},
	FErrorCase{"AssetTwice", "assets:\n  /Game/A/B.B: {class: Object}\n  /game/a/b.b: {class: Object}\n", 3, "assets: the path '/game/a/b.b' is already used at line 2 as '/Game/A/B.B' (names ignore letter case)"},
	FErrorCase{"ScreenIdOfObject", "objects:\n  entry: {class: Object}\nscreens:\n  entry: {class: UserWidget}\n", 4, "screens: the id 'entry' is already used at line 2 by an object"},
	FErrorCase{"ValuesNotAMap", "objects:\n  entry: {class: Object, values: [1]}\n", 2, "object 'entry': values: expected a map PROPERTY: VALUE, found a list"},
	FErrorCase{"EngineClassHasNoProperties", "objects:\n  picker: {class: ComboBoxString, values: {Options: x}}\n", 2, "object 'picker': class 'ComboBoxString' has no property 'Options'"},
	FErrorCase{"AuthoredNameAsKey", "structs:\n  Row: [{name: Mesh_1_AB, authored: Mesh, kind: object}]\nassets:\n  /Game/A/DT.DT:\n    class: DataTable\n    row: Row\n    rows:\n      R1: {Mesh: null}\n", 8,
		"asset '/Game/A/DT.DT': row 'R1': structure 'Row' has no field 'Mesh' ('Mesh' is the authored name of 'Mesh_1_AB', which values are keyed by)"},
	FErrorCase{"MaterialByName", "assets:\n  /Game/A/SK.SK: {class: SkeletalMesh, materials: [mi_a]}\n  /Game/A/MI_A.MI_A: {class: Material}\n", 2,
		"asset '/Game/A/SK.SK': material slot 0: no object has the id 'mi_a'; an asset is referred to by its object path: write '/Game/A/MI_A.MI_A'"},
	FErrorCase{"PropertyGivenTwice", "classes:\n  BP_A_C: {properties: [{name: Slot, kind: string}]}\nobjects:\n  entry: {class: BP_A_C, values: {Slot: a, slot: b}}\n", 4, "object 'entry': property 'Slot' is given twice: the key 'slot' is already used at line 4 as 'Slot' (names ignore letter case)"},
	FErrorCase{"NullForString", "classes:\n  BP_A_C: {properties: [{name: Slot, kind: string}]}\nobjects:\n  entry:\n    class: BP_A_C\n    values:\n      Slot:\n", 7, "object 'entry': property 'Slot': expected text, found null"},
	FErrorCase{"ListForString", "classes:\n  BP_A_C: {properties: [{name: Slot, kind: string}]}\nobjects:\n  entry: {class: BP_A_C, values: {Slot: [a]}}\n", 4, "object 'entry': property 'Slot': expected text, found a list"},
	FErrorCase{"TextForBool", "classes:\n  BP_A_C: {properties: [{name: B, kind: bool}]}\nobjects:\n  entry: {class: BP_A_C, values: {B: \"true\"}}\n", 4, "object 'entry': property 'B': expected a bool (true or false), found the quoted text 'true'"},
	FErrorCase{"NumberForBool", "classes:\n  BP_A_C: {properties: [{name: B, kind: bool}]}\nobjects:\n  entry: {class: BP_A_C, values: {B: 1}}\n", 4, "object 'entry': property 'B': expected a bool (true or false), found '1'"},
	FErrorCase{"FractionForInt", "classes:\n  BP_A_C: {properties: [{name: N, kind: int}]}\nobjects:\n  entry: {class: BP_A_C, values: {N: 1.5}}\n", 4, "object 'entry': property 'N': expected an int (a whole number), found '1.5'"},
	FErrorCase{"HexForInt", "classes:\n  BP_A_C: {properties: [{name: N, kind: int}]}\nobjects:\n  entry: {class: BP_A_C, values: {N: 0x10}}\n", 4, "object 'entry': property 'N': expected an int (a whole number), found '0x10'"},
	FErrorCase{"IntJustPastRange", "classes:\n  BP_A_C: {properties: [{name: N, kind: int}]}\nobjects:\n  entry: {class: BP_A_C, values: {N: 2147483648}}\n", 4, "object 'entry': property 'N': expected an int from -2147483648 to 2147483647, found '2147483648'"},
	FErrorCase{"InfinityForFloat", "classes:\n  BP_A_C: {properties: [{name: F, kind: float}]}\nobjects:\n  entry: {class: BP_A_C, values: {F: .inf}}\n", 4, "object 'entry': property 'F': expected a float (a number), found '.inf'"},
	FErrorCase{"HugeExponentForFloat", "classes:\n  BP_A_C: {properties: [{name: F, kind: float}]}\nobjects:\n  entry: {class: BP_A_C, values: {F: 1e999999}}\n", 4, "object 'entry': property 'F': expected a float from -3.40282e+38 to 3.40282e+38, found '1e999999'"},
	FErrorCase{"MapForReference", "classes:\n  BP_A_C: {properties: [{name: O, kind: object}]}\nobjects:\n  entry: {class: BP_A_C, values: {O: {}}}\n", 4, "object 'entry': property 'O': expected a reference (an object id or an object path) or null, found a map"},
	FErrorCase{"ScreenAsReference", "classes:\n  BP_A_C: {properties: [{name: O, kind: object}]}\nobjects:\n  entry: {class: BP_A_C, values: {O: shown}}\nscreens:\n  shown: {class: UserWidget}\n", 4, "object 'entry': property 'O': 'shown' is a screen, not an object"},
	FErrorCase{"MalformedHardPath", "classes:\n  BP_A_C: {properties: [{name: O, kind: object}]}\nobjects:\n  entry: {class: BP_A_C, values: {O: /Game/A/B.C}}\n", 4, "object 'entry': property 'O': '/Game/A/B.C' is not an object path of the form /Game/Folder/Name.Name"},
	FErrorCase{"WeakToWrongClass", "classes:\n  BP_A_C: {properties: [{name: W, kind: weak, class: Material}]}\nobjects:\n  entry: {class: BP_A_C, values: {W: entry}}\n", 4, "object 'entry': property 'W': 'entry' is a BP_A_C, not a Material"},
	FErrorCase{"IdForSoft", "classes:\n  BP_A_C: {properties: [{name: S, kind: soft}]}\nobjects:\n  entry: {class: BP_A_C, values: {S: entry}}\n", 4, "object 'entry': property 'S': a soft reference takes an object path of the form /Game/Folder/Name.Name or null, not 'entry'"},
	FErrorCase{"ValueForMap", "classes:\n  BP_A_C: {properties: [{name: M, kind: map}]}\nobjects:\n  entry: {class: BP_A_C, values: {M: {}}}\n", 4, "object 'entry': property 'M': a map property takes no value"},
	FErrorCase{"ValueForInterface", "classes:\n  BP_A_C: {properties: [{name: I, kind: interface}]}\nobjects:\n  entry: {class: BP_A_C, values: {I: null}}\n", 4, "object 'entry': property 'I': an interface property takes no value"},
	FErrorCase{"NullInArray", "classes:\n  BP_A_C: {properties: [{name: A, kind: array}]}\nobjects:\n  entry:\n    class: BP_A_C\n    values:\n      A:\n        - entry\n        - null\n", 9, "object 'entry': property 'A': expected a reference (an object id or an object path), found null"},
	FErrorCase{"ArrayElementOfWrongClass", "classes:\n  BP_A_C: {properties: [{name: A, kind: array, class: SkeletalMesh}]}\nobjects:\n  entry: {class: BP_A_C, values: {A: [entry]}}\n", 4, "object 'entry': property 'A': 'entry' is a BP_A_C, not a SkeletalMesh"},
	FErrorCase{"SetElementTwice", "classes:\n  BP_A_C: {properties: [{name: S, kind: set}]}\nobjects:\n  entry:\n    class: BP_A_C\n    values:\n      S:\n        - entry\n        - Entry\n", 9, "object 'entry': property 'S': a set holds each element once, and 'entry' is already in it (at line 8)"},
	FErrorCase{"ScalarForFixedArray", "classes:\n  BP_A_C: {properties: [{name: N, kind: int, dim: 2}]}\nobjects:\n  entry: {class: BP_A_C, values: {N: 1}}\n", 4, "object 'entry': property 'N': expected a list of up to 2 values (the property's dim), found '1'"},
	FErrorCase{"ScalarForStruct", "structs:\n  S: [{name: A, kind: int}]\nclasses:\n  BP_A_C: {properties: [{name: P, kind: struct, struct: S}]}\nobjects:\n  entry: {class: BP_A_C, values: {P: 1}}\n", 6, "object 'entry': property 'P': expected a map FIELD: VALUE, found '1'"},
	FErrorCase{"NestedFieldWrongType", "structs:\n  In: [{name: N, kind: int}]\n  Out: [{name: I, kind: struct, struct: In}]\nclasses:\n  BP_A_C: {properties: [{name: P, kind: struct, struct: Out}]}\nobjects:\n  entry:\n    class: BP_A_C\n    values:\n      P:\n        I: {N: many}\n", 11, "object 'entry': property 'P': field 'I': field 'N': expected an int (a whole number), found 'many'"},
	FErrorCase{"MaterialNotAMaterial", "assets:\n  /Game/A/SK.SK: {class: SkeletalMesh, materials: [/Game/A/SK.SK]}\n", 2, "asset '/Game/A/SK.SK': material slot 0: '/Game/A/SK.SK' is a SkeletalMesh, not a MaterialInterface"},
	FErrorCase{"MaterialsNotAList", "assets:\n  /Game/A/SK.SK: {class: SkeletalMesh, materials: null}\n", 2, "asset '/Game/A/SK.SK': expected a list of material slots, found null"},
	FErrorCase{"RowsWithoutRow", "assets:\n  /Game/A/DT.DT:\n    class: DataTable\n    rows: {}\n", 4, "asset '/Game/A/DT.DT': rows need a row structure: add 'row'"},
	FErrorCase{"UnknownRowStruct", "assets:\n  /Game/A/DT.DT: {class: CompositeDataTable, row: Row}\n", 2, "asset '/Game/A/DT.DT': unknown structure 'Row'"},
	FErrorCase{"RowTwice", "structs:\n  Row: []\nassets:\n  /Game/A/DT.DT:\n    class: DataTable\n    row: Row\n    rows:\n      Leather: {}\n      leather: {}\n", 9, "asset '/Game/A/DT.DT': the row name 'leather' is already used at line 8 as 'Leather' (names ignore letter case)"},
	FErrorCase{"RowNotAMap", "structs:\n  Row: []\nassets:\n  /Game/A/DT.DT:\n    class: DataTable\n    row: Row\n    rows:\n      Leather: [1]\n", 8, "asset '/Game/A/DT.DT': row 'Leather': expected a map FIELD: VALUE, found a list"},
	FErrorCase{"OptionsOnNonComboBox", "objects:\n  entry: {class: Object, options: [a]}\n", 2, "object 'entry': 'options' is only for combo boxes, and 'Object' is not a ComboBoxString"},
	FErrorCase{"SelectedWithoutOptions", "objects:\n  picker: {class: ComboBoxString, selected: Quinn}\n", 2, "object 'picker': option 'Quinn' is not one of its options (it has none)"},
	FErrorCase{"ScreenWithoutClass", "screens:\n  catalogue: {tree: []}\n", 2, "screen 'catalogue': missing key 'class'"},
	FErrorCase{"ScreenOfWidget", "screens:\n  catalogue: {class: TextBlock}\n", 2, "screen 'catalogue': class 'TextBlock' is not a UserWidget"},
	FErrorCase{"UnknownParent", "screens:\n  inner: {class: UserWidget, parent: outer}\n", 2, "screen 'inner': parent: no screen has the id 'outer'"},
	FErrorCase{"OwnParent", "screens:\n  inner: {class: UserWidget, parent: Inner}\n", 2, "screen 'inner': a screen cannot be its own parent"},
	FErrorCase{"ParentCycle", "screens:\n  a: {class: UserWidget, parent: b}\n  b: {class: UserWidget, parent: a}\n", 2, "screen 'a': its parents form a cycle (a -> b -> a)"},
	FErrorCase{"WidgetWithoutName", "screens:\n  s:\n    class: UserWidget\n    tree: [{class: Image}]\n", 4, "screen 's': widget: missing key 'name'"},
	FErrorCase{"WidgetUnknownKey", "screens:\n  s:\n    class: UserWidget\n    tree: [{name: I, class: Image, color: red}]\n", 4, "screen 's': widget 'I': unknown key 'color' (known keys: name, class, visibility, children, items, active, options, selected)"},
	FErrorCase{"WidgetOfNonWidgetClass", "screens:\n  s:\n    class: UserWidget\n    tree: [{name: T, class: DataTable}]\n", 4, "screen 's': widget 'T': class 'DataTable' is not a Widget"},
	FErrorCase{"ChildrenOfNonPanel", "screens:\n  s:\n    class: UserWidget\n    tree:\n      - name: L\n        class: TileView\n        children: [{name: I, class: Image}]\n", 7, "screen 's': widget 'L': 'children' is only for panels, and 'TileView' is not one"},
	FErrorCase{"BorderWithTwoChildren", "screens:\n  s:\n    class: UserWidget\n    tree:\n      - name: B\n        class: Border\n        children:\n          - {name: A, class: Image}\n          - {name: C, class: Image}\n", 9, "screen 's': widget 'B': a Border holds one child at most"},
	FErrorCase{"ItemsOfNonList", "objects:\n  e: {class: Object}\nscreens:\n  s:\n    class: UserWidget\n    tree: [{name: I, class: Image, items: [e]}]\n", 6, "screen 's': widget 'I': 'items' is only for list views, and 'Image' is not one"},
	FErrorCase{"UnknownItem", "screens:\n  s:\n    class: UserWidget\n    tree: [{name: L, class: ListView, items: [ghost]}]\n", 4, "screen 's': widget 'L': items: no object has the id 'ghost'"},
	FErrorCase{"ActiveOfNonSwitcher", "screens:\n  s:\n    class: UserWidget\n    tree: [{name: C, class: CanvasPanel, active: 0}]\n", 4, "screen 's': widget 'C': 'active' is only for widget switchers, and 'CanvasPanel' is not one"},
	FErrorCase{"ActivePastChildren", "screens:\n  s:\n    class: UserWidget\n    tree:\n      - name: W\n        class: WidgetSwitcher\n        active: 2\n        children: [{name: A, class: Image}, {name: B, class: Image}]\n", 7, "screen 's': widget 'W': expected the active child from 0 to 1, found '2'"},
	FErrorCase{"UnknownVisibility", "screens:\n  s:\n    class: UserWidget\n    tree: [{name: I, class: Image, visibility: visible}]\n", 4, "screen 's': widget 'I': unknown visibility 'visible' (Visible, Collapsed, Hidden, HitTestInvisible, SelfHitTestInvisible)"},
	FErrorCase{"WidgetTwiceAcrossLevels", "screens:\n  s:\n    class: UserWidget\n    tree:\n      - name: V\n        class: VerticalBox\n        children: [{name: v, class: Image}]\n", 7, "screen 's': the widget name 'v' is already used at line 5 as 'V' (names ignore letter case) in its tree"}
), CaseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, FScenarioStepErrorTest, ::testing::Values(
	FErrorCase{"UnknownStep", "  - begin\n", 1, "unknown step 'begin'"},
	FErrorCase{"StepAsList", "  - [start]\n", 1, "expected a step (a word or a map with one key), found a list"},
	FErrorCase{"StepNeedsValue", "  - add\n", 1, "step 'add': the step needs a value: add: SCREEN"},
	FErrorCase{"StepTakesNoValue", "  - end: now\n", 1, "step 'end': the step takes no value"},
	FErrorCase{"LoadTakesNoValue", "  - load: TarnelDemoEditor\n", 1, "step 'load': the step takes no value"},
	// Play is a plain `start`: every other value is told so.
	FErrorCase{"StartPlay", "  - start: play\n", 1, "step 'start': expected simulate, found 'play' (a plain `start` starts play; `start: simulate` a simulation)"},
	FErrorCase{"StartWithNull", "  - start:\n", 1, "step 'start': expected simulate, found null (a plain `start` starts play; `start: simulate` a simulation)"},
	FErrorCase{"TickZero", "  - tick: 0\n", 1, "step 'tick': expected a tick count from 1 to 10000, found '0'"},
	FErrorCase{"WaitNegative", "  - wait: -0.5\n", 1, "step 'wait': expected seconds from 0 to 3600, found '-0.5'"},
	FErrorCase{"WaitText", "  - wait: soon\n", 1, "step 'wait': expected seconds (a number), found 'soon'"},
	FErrorCase{"AddObject", "  - add: entry\n", 1, "step 'add': no screen has the id 'entry'"},
	FErrorCase{"DestroyWithoutScreen", "  - destroy: {widget: Placeholder}\n", 1, "step 'destroy': missing key 'screen'"},
	FErrorCase{"DestroyUnknownKey", "  - destroy: {screen: catalogue, widgets: Placeholder}\n", 1, "step 'destroy': unknown key 'widgets' (known keys: screen, widget)"},
	FErrorCase{"SelectOnScreenWithoutList", "  - select: {screen: bare, items: []}\n", 1, "step 'select': screen 'bare' has no widget 'CatalogTiles'"},
	FErrorCase{"SelectUnknownItem", "  - select: [entry, ghost]\n", 1, "step 'select': no object has the id 'ghost'"},
	FErrorCase{"SelectWithoutItems", "  - select: {screen: catalogue}\n", 1, "step 'select': missing key 'items'"},
	FErrorCase{"SelectScalar", "  - select: entry\n", 1, "step 'select': expected a list of object ids, or a map {screen: S, items: [ID...]}, found 'entry'"},
	FErrorCase{"SetUnknownObject", "  - set: {object: ghost, property: Slot, value: x}\n", 1, "step 'set': no object or screen has the id 'ghost'"},
	FErrorCase{"SetWithoutValue", "  - set: {object: entry, property: Slot}\n", 1, "step 'set': missing key 'value'"},
	FErrorCase{"SetWrongType", "  - set:\n      object: catalogue\n      property: MasterCharacter\n      value: /Game/Demo/SK_Missing.SK_Missing\n", 4, "step 'set': property 'MasterCharacter': no asset has the path '/Game/Demo/SK_Missing.SK_Missing'"},
	FErrorCase{"PickOnNonComboBox", "  - pick: {object: entry, option: x}\n", 1, "step 'pick': object 'entry' is a BP_Entry_C, not a ComboBoxString"},
	FErrorCase{"VisibilityUnknownWidget", "  - visibility: {screen: catalogue, widget: Badge, value: Hidden}\n", 1, "step 'visibility': screen 'catalogue' has no widget 'Badge'"},
	FErrorCase{"VisibilityUnknownValue", "  - visibility: {screen: catalogue, widget: Placeholder, value: Gone}\n", 1, "step 'visibility': unknown visibility 'Gone' (Visible, Collapsed, Hidden, HitTestInvisible, SelfHitTestInvisible)"},
	FErrorCase{"UnloadUnknownAsset", "  - unload: /Game/Demo/SK_Cloak.SK_Cloak\n", 1, "step 'unload': no asset has the path '/Game/Demo/SK_Cloak.SK_Cloak' (did you mean '/Game/Demo/SK_Gloves.SK_Gloves'?)"},
	FErrorCase{"DeleteNotAPath", "  - delete: SK_Gloves\n", 1, "step 'delete': 'SK_Gloves' is not an object path of the form /Game/Folder/Name.Name"},
	FErrorCase{"PlayWorldTrue", "  - play_world: true\n", 1, "step 'play_world': expected on or off, found true"},
	FErrorCase{"ClickNegative", "  - click: -1\n", 1, "step 'click': expected a tile index from 0 to 2147483647, found '-1'"},
	FErrorCase{"SnapshotList", "  - snapshot: [panel.svg]\n", 1, "step 'snapshot': expected a file name, found a list"},
	FErrorCase{"ErrorAfterGoodSteps", "  - start\n  - tick: 2\n  - add: catalogue\n  - hide: catalog\n", 4, "step 'hide': no screen has the id 'catalog' (did you mean 'catalogue'?)"}
), CaseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Expectations, FScenarioStepErrorTest, ::testing::Values(
	FErrorCase{"ExpectList", "  - expect: [ticker]\n", 1, "step 'expect': expected a map of expectations, found a list"},
	FErrorCase{"UnknownKey", "  - expect:\n      ticker: on\n      tiker: off\n", 3, "step 'expect': unknown key 'tiker' (did you mean 'ticker'?)"},
	FErrorCase{"TickerTrue", "  - expect: {ticker: true}\n", 1, "step 'expect': 'ticker': expected on or off, found true"},
	FErrorCase{"AttachedUnknownScreen", "  - expect: {attached: catalog}\n", 1, "step 'expect': 'attached': no screen has the id 'catalog' (did you mean 'catalogue'?)"},
	FErrorCase{"AttachedScreenWithoutHost", "  - expect: {attached: bare}\n", 1, "step 'expect': 'attached': screen 'bare' has no widget 'EditorAssetInspector'"},
	FErrorCase{"HostWithoutScreen", "  - expect: {host: {content: empty}}\n", 1, "step 'expect': 'host': missing key 'screen'"},
	FErrorCase{"HostContentWord", "  - expect: {host: {screen: catalogue, content: panel}}\n", 1, "step 'expect': 'host': expected inspector or empty, found 'panel'"},
	FErrorCase{"SwitcherPastChildren", "  - expect: {switcher: {screen: catalogue, active: 2}}\n", 1, "step 'expect': 'switcher': expected the active child from 0 to 1, found '2'"},
	FErrorCase{"SwitcherMissing", "  - expect: {switcher: {screen: bare, active: 0}}\n", 1, "step 'expect': 'switcher': screen 'bare' has no widget 'EditorAssetInspectorSwitcher'"},
	FErrorCase{"WidgetActiveOnHost", "  - expect: {widget: {screen: catalogue, widget: EditorAssetInspector, active: 0}}\n", 1, "step 'expect': 'widget': 'active' is only for widget switchers, and 'EditorAssetInspector' is a NativeWidgetHost"},
	FErrorCase{"NoticeVisible", "  - expect: {notice: visible}\n", 1, "step 'expect': 'notice': expected shown or collapsed, found 'visible'"},
	FErrorCase{"EmptyTextNull", "  - expect: {empty_text: null}\n", 1, "step 'expect': 'empty_text': expected text, found null"},
	FErrorCase{"TilesUnknownName", "  - expect: {tiles: [SK_Gloves, SK_Cloak]}\n", 1, "step 'expect': 'tiles': no asset or object is named 'SK_Cloak'"},
	FErrorCase{"TilesAsPaths", "  - expect: {tiles: [/Game/Demo/SK_Gloves.SK_Gloves]}\n", 1, "step 'expect': 'tiles': expected an asset name, found the object path '/Game/Demo/SK_Gloves.SK_Gloves': write 'SK_Gloves'"},
	FErrorCase{"OpenedAsPaths", "  - expect: {opened: [{asset: /game/demo/sk_gloves.sk_gloves}]}\n", 1, "step 'expect': 'opened': expected an asset name, found the object path '/game/demo/sk_gloves.sk_gloves': write 'SK_Gloves'"},
	FErrorCase{"ShirtVariantPastTheLast", "  - expect: {tiles: [MI_Shirt_Slim_m5]}\n", 1,
		"step 'expect': 'tiles': no asset or object is named 'MI_Shirt_Slim_m5'; a shirt variant is 1 to 4, so the panel shows no shirt material but MI_Shirt_Slim_m1 to MI_Shirt_Slim_m4"},
	FErrorCase{"TilesNotAList", "  - expect: {tiles: SK_Gloves}\n", 1, "step 'expect': 'tiles': expected a list of asset names, found 'SK_Gloves'"},
	FErrorCase{"SelectedTileWord", "  - expect: {selected_tile: nothing}\n", 1, "step 'expect': 'selected_tile': expected a tile index or none (a whole number), found 'nothing'"},
	FErrorCase{"RowsNegative", "  - expect: {rows: -2}\n", 1, "step 'expect': 'rows': expected a row count from 0 to 2147483647, found '-2'"},
	FErrorCase{"TooltipWithoutText", "  - expect: {tooltip: {tile: 0}}\n", 1, "step 'expect': 'tooltip': missing key 'text'"},
	FErrorCase{"OpenedWithoutAsset", "  - expect:\n      opened:\n        - {mode: Standalone}\n", 3, "step 'expect': 'opened': missing key 'asset'"},
	FErrorCase{"OpenedWithHost", "  - expect: {opened: [{asset: SK_Gloves, host: level}]}\n", 1, "step 'expect': 'opened': expected none (the requests name no toolkit host), found 'level'"},
	FErrorCase{"OpenedMode", "  - expect: {opened: [{asset: SK_Gloves, mode: Modal}]}\n", 1, "step 'expect': 'opened': expected Standalone or WorldCentric, found 'Modal'"},
	FErrorCase{"LoadsHuge", "  - expect: {loads: 99999999999999999999}\n", 1, "step 'expect': 'loads': expected a load count from 0 to 2147483647, found '99999999999999999999'"},
	FErrorCase{"HintCentredFalse", "  - expect: {hint_centred: false}\n", 1, "step 'expect': 'hint_centred': expected true, found false"}
), CaseName);
// clang-format on

TEST(FScenarioLimitsTest, OversizedInputsAreRejectedNotRead)
{
	// The quoted text alone fills the limit, and "name: " with the two quotes and the line break
	// adds nine bytes, so the file is just over it. It is otherwise well formed, which leaves the
	// size as the only reason to reject it.
	const std::string Huge = "name: \"" + std::string(static_cast<std::size_t>(Limits::MaxFileBytes), 'x') + "\"\n";
	// Compares the printed form, which has no line and column here: the fault belongs to the file
	// as a whole. Faults at a place print as "file:line:column: error: message", as
	// FScenarioPlaceTest expects. The limit is written out as 4 MiB, so a changed
	// Limits::MaxFileBytes needs this text changed as well.
	EXPECT_EQ(ReadScenarioText(Huge, "huge.yaml").Error.ToString(), "huge.yaml: error: the file is larger than 4 MiB");

	// The file for the node limit has to stay below the size limit, or the previous check would
	// answer first. At nine bytes a step, about 200000 steps make some 1.8 MB, well under 4 MiB.
	std::string Wide = "steps:\n";
	// The "less or equal" gives one step more than Limits::MaxNodes, so the steps alone exceed the
	// limit, whether or not the reader also counts the top-level map, its key and the list.
	for (int32_t Index = 0; Index <= Limits::MaxNodes; ++Index)
	{
		// Each line adds one plain scalar, the smallest node there is, without nesting or aliases,
		// so neither the depth limit nor the copying of aliases plays a part.
		Wide += "  - tick\n";
	}
	// Kept in a variable because two things are checked on it, and reading a file of this size
	// twice would only cost time.
	const FReadResult WideResult = ReadScenarioText(Wide, "wide.yaml");
	// Ends the whole test on failure, the nesting checks below included, so that the message is
	// compared only when there is an error.
	ASSERT_FALSE(WideResult.IsValid());
	// The loop follows Limits::MaxNodes, but the number in the message is spelled out here, so the
	// two have to be changed together.
	EXPECT_EQ(WideResult.Error.Message, "the file holds more than 200000 YAML nodes (aliases counted as copies)");

	// Nesting is fine up to the limit and rejected one level past it.
	const auto Nested = [](const int32_t Depth)
	{
		// The top-level map, the steps, the step and the expectations are four levels.
		const std::size_t Lists = static_cast<std::size_t>(Depth - 4);
		// Opens and closes the same number of lists as the value of "tiles". For Depth 64 that is
		// 60 lists on levels 5 to 64; for 65 it is 61. Depth must not be below 4: the difference
		// would turn negative and, cast to an unsigned size, ask for a string of impossible
		// length.
		return "name: x\nsteps:\n  - expect: {tiles: " + std::string(Lists, '[') + std::string(Lists, ']') + "}\n";
	};
	// At the limit the file is still rejected, but for its meaning: the first entry of "tiles" is
	// a list where a name belongs. That this message appears is the proof that 64 levels passed
	// the depth check.
	EXPECT_EQ(ReadScenarioText(Nested(Limits::MaxDepth), "deep.yaml").Error.Message, "step 'expect': 'tiles': expected an asset name, found a list");
	// One list more and the message changes to the depth limit, without the "step 'expect'" prefix
	// of the previous one. The pair of checks pins the limit from both sides, so an error of one
	// in the reader's count fails one of them.
	EXPECT_EQ(ReadScenarioText(Nested(Limits::MaxDepth + 1), "deep.yaml").Error.Message, "maps and lists nest deeper than 64 levels");
}

namespace
{
	/** A file that must be rejected, where its fault is (line and column) and the message. */
	struct FPlaceCase
	{
		// Follows the same rules as the name of an FErrorCase, as it also ends up in the test's
		// name. A name may appear again in another instantiation, since the prefix, Yaml or
		// Suggestions, keeps the full names apart.
		const char* Name;
		// A complete file. Cases that need the common content put Demo in front themselves, so the
		// test does not add it. Characters outside ASCII are written as UTF-8 bytes in escapes,
		// which keeps the input independent of the encoding the compiler assumes for this source.
		std::string Text;
		// A line of the complete text, counted from 1, with no shift by the test. Cases that start
		// with Demo therefore write FirstStepLine for the first step and not 1.
		int32_t Line;
		// Counts characters from 1, not bytes. In ColonAfterWideCharacters the second colon is
		// character 10, although the two accented letters in front of it take two bytes each and
		// make it byte 12. A tab counts as one column, and a byte order mark at the start counts
		// as none: "[a]" after "name: " is still at column 7.
		int32_t Column;
		// Only the part after "error: "; the test puts file, line and column in front. A
		// suggestion is part of it where one is expected, and its absence is checked the same way:
		// 'strat' must suggest 'start', while 'go' must get no suggestion.
		std::string Message;
	};

	// Each case type needs its own operator, as the one for FErrorCase does not accept this
	// struct.
	std::ostream& operator<<(std::ostream& Stream, const FPlaceCase& Case)
	{
		// Prints the name only, for the same reason as above; several of these texts hold tabs,
		// broken UTF-8 or keys of over a thousand characters.
		return Stream << Case.Name;
	}

	// Expected at the tab itself and not at the start of the line: in TabAfterSpaces two spaces
	// come first, so the column is 3. The same text is expected before a key and before a list
	// item, so the cases share it.
	const std::string Tab = "a tab in the indentation: YAML indents with spaces only";
	// The column that goes with it is that of the offending colon. In "name: Gloves: leather" the
	// value starts at column 7 and the second colon is at 13, which is where the quotes are
	// missed.
	const std::string Colon = "a colon and a space inside a text that is not quoted: put the text in quotes";
	// Quotes count towards the 1024 characters. LongQuotedKey has 1023 letters, which would fit as
	// a name, but with its two quotes the key is 1025 characters long and must be rejected with
	// this message.
	const std::string LongKey = "a key longer than 1024 characters, which YAML does not read as a key (a name holds at most 1023)";
}

/** Every fault has a line and a column; the usual YAML mistakes are told in plain words, misspelt names get a suggestion. */
class FScenarioPlaceTest : public ::testing::TestWithParam<FPlaceCase>
{
};

// Runs for the Yaml and Suggestions cases. It differs from the tests above in that it checks the
// column too, and does so through the printed error and not through its single fields.
TEST_P(FScenarioPlaceTest, IsRejectedAtLineAndColumn)
{
	// A reference is enough: GoogleTest keeps the parameter until the test has ended, and the copy
	// of a long text is spared.
	const FPlaceCase& Case = GetParam();
	// The name given here has to be the same as the one at the start of the expected line below.
	const FReadResult Result = ReadScenarioText(Case.Text, "broken.yaml");
	// The test body ends here if the file is accepted, since there would be no error to print. The
	// text is shown so that the input can be tried by hand.
	ASSERT_FALSE(Result.IsValid()) << "the file was accepted:\n"
								   << Case.Text;
	// One comparison covers file name, place, wording and the layout of the printed line.
	// TabBeforeKey, for instance, expects "broken.yaml:2:1: error: " followed by the text of Tab.
	// If a case fails, the difference between the two strings shows which part is wrong.
	EXPECT_EQ(Result.Error.ToString(), "broken.yaml:" + std::to_string(Case.Line) + ":" + std::to_string(Case.Column) + ": error: " + Case.Message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Yaml, FScenarioPlaceTest, ::testing::Values(
	// A tab before a key, before a list item, and where the parser looks for the next item's indentation.
	FPlaceCase{"TabBeforeKey", "classes:\n\tBP_A_C: {}\n", 2, 1, Tab},
	FPlaceCase{"TabAfterSpaces", "classes:\n  BP_A_C:\n  \tsuper: Object\n", 3, 3, Tab},
	FPlaceCase{"TabBeforeItem", "steps:\n\t- start\n", 2, 1, Tab},
	FPlaceCase{"TabBeforeNextItem", "steps:\n  - start\n\t- tick\n", 3, 1, Tab},
	FPlaceCase{"ColonInBlockText", "name: Gloves: leather\n", 1, 13, Colon},
	FPlaceCase{"ColonInNestedText", "steps:\n  - expect:\n      empty_text: Note: none\n", 3, 23, Colon},
	FPlaceCase{"ColonInFlowText", "steps:\n  - expect: {empty_text: No: asset}\n", 2, 28, Colon},
	FPlaceCase{"ColonAfterWideCharacters", "name: \xc3\xa9t\xc3\xa9: b\n", 1, 10, Colon},
	FPlaceCase{"KeyIndentedDeeper", "name: x\n  steps: []\n", 2, 3, "wrong indentation: this line is indented deeper than the one above, whose value is already given"},
	FPlaceCase{"KeyBetweenIndents", "classes:\n  BP_A_C:\n    super: Object\n   properties: []\n", 4, 4, "wrong indentation: this line lines up with nothing above it"},
	FPlaceCase{"ItemOutOfLine", "steps:\n  - start\n - tick\n", 3, 2, "wrong indentation: this list item does not line up with the one at line 2"},
	FPlaceCase{"ItemWhereKeyBelongs", "name: x\n- start\n", 2, 1, "wrong indentation: a list item where a map key is expected"},
	FPlaceCase{"ItemIndentedDeeper", "steps:\n  - start\n     - tick\n", 2, 5, "unknown step 'start - tick' (a `-` on a line indented deeper than the step above joins that step's text)"},
	FPlaceCase{"UnclosedBracket", "name: x\nsteps: [start, tick\n", 2, 8, "this [ is not closed"},
	FPlaceCase{"UnclosedBrace", "name: x\nsteps:\n  - expect: {ticker: on\n", 3, 13, "this { is not closed"},
	// The parser would take an unclosed quote to the end of the file, steps and all.
	FPlaceCase{"UnclosedDoubleQuote", "name: \"Gloves\nsteps: [tick]\n", 1, 7, "this quoted text is not closed"},
	FPlaceCase{"UnclosedSingleQuote", "steps:\n  - expect: {empty_text: 'it''s}\n", 2, 26, "this quoted text is not closed"},
	FPlaceCase{"ControlCharacter", "name: a\x01\n", 1, 8, "control character 0x01 is not allowed"},
	FPlaceCase{"NotUtf8AfterWide", "name: \xc3\xa9\xff\n", 1, 8, "the file is not UTF-8 text (byte 0xFF)"},
	FPlaceCase{"ByteOrderMark", "\xef\xbb\xbfname: [a]\n", 1, 7, "name: expected text, found a list"},
	FPlaceCase{"DuplicateKey", "name: a\nsteps: []\nname: b\n", 3, 1, "key 'name' appears twice in this map (first at line 1)"},
	// YAML reads no key past 1024 characters: the parser would tell of indentation, or of a missing key.
	FPlaceCase{"LongBlockKey", "name: x\nsteps:\n  - expect:\n      ticker: off\n      " + std::string(1025, 'k') + ": 1\n", 5, 7, LongKey},
	FPlaceCase{"LongFlowKey", "name: x\nsteps:\n  - expect: {ticker: off, " + std::string(1025, 'k') + ": 1}\n", 3, 27, LongKey},
	FPlaceCase{"LongQuotedKey", "name: x\nsteps:\n  - expect:\n      \"" + std::string(1023, 'k') + "\": 1\n", 4, 7, LongKey},
	FPlaceCase{"MergeKey", "classes:\n  BP_A_C: &a {super: Object}\n  BP_B_C:\n    <<: *a\n", 4, 5, "YAML merge keys (<<) are not supported: write the keys out"},
	// Faults found once the file is read point where the line's text starts.
	FPlaceCase{"LineOnly", "classes:\n  BP_A_C: {super: BP_B_C}\n  BP_B_C: {super: BP_A_C}\n", 2, 3, "class 'BP_A_C': its super classes form a cycle (BP_A_C -> BP_B_C -> BP_A_C)"}
), [](const ::testing::TestParamInfo<FPlaceCase>& Info)
{
	// CaseName cannot be used here because it takes the info of an FErrorCase. The conversion
	// makes the lambda return a string and not the bare pointer.
	return std::string(Info.param.Name);
});
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Suggestions, FScenarioPlaceTest, ::testing::Values(
	FPlaceCase{"StepKeyword", std::string(Demo) + "  - strat\n", FirstStepLine, 5, "unknown step 'strat' (did you mean 'start'?)"},
	FPlaceCase{"StepKeywordCase", std::string(Demo) + "  - DoubleClik: 0\n", FirstStepLine, 5, "unknown step 'DoubleClik' (did you mean 'doubleclick'?)"},
	FPlaceCase{"StepTooFar", std::string(Demo) + "  - go\n", FirstStepLine, 5, "unknown step 'go'"},
	FPlaceCase{"ExpectationKey", std::string(Demo) + "  - expect: {empty_txt: \"\"}\n", FirstStepLine, 14, "step 'expect': unknown key 'empty_txt' (did you mean 'empty_text'?)"},
	FPlaceCase{"PropertyOfSet", std::string(Demo) + "  - set: {object: catalogue, property: SelectedDolSlot, value: x}\n", FirstStepLine, 40,
		"step 'set': class 'WBP_Catalogue_C' of 'catalogue' has no property 'SelectedDolSlot' (did you mean 'SelectedDollSlot'?)"},
	FPlaceCase{"PropertyOfValues", "classes:\n  BP_A_C: {properties: [{name: Option, kind: string}]}\nobjects:\n  entry: {class: BP_A_C, values: {Options: x}}\n", 4, 35,
		"object 'entry': class 'BP_A_C' has no property 'Options' (did you mean 'Option'?)"},
	FPlaceCase{"ObjectId", std::string(Demo) + "  - select: [Entri]\n", FirstStepLine, 14, "step 'select': no object has the id 'Entri' (did you mean 'entry'?)"},
	// Names ignore the case of ASCII letters only: one that differs in the case of others is told so.
	FPlaceCase{"CaseBeyondAscii", "classes:\n  BP_A_C: {}\nobjects:\n  \xc3\x84rmel: {class: BP_A_C}\nsteps:\n  - select: [\xc3\xa4rmel]\n", 6, 14,
		"step 'select': no object has the id '\xc3\xa4rmel' (did you mean '\xc3\x84rmel'? names ignore the case of ASCII letters only)"},
	// A name cut short is likelier than a wrong character: a name that begins with what was typed comes first.
	FPlaceCase{"IdCutShort", "classes:\n  BP_A_C: {}\nobjects:\n  shirt1: {class: BP_A_C}\n  shirt4b: {class: BP_A_C}\nsteps:\n  - select: [shirt4]\n", 7, 14,
		"step 'select': no object has the id 'shirt4' (did you mean 'shirt4b'?)"},
	FPlaceCase{"IdCutShorterThanAWrongCharacter", "classes:\n  BP_A_C: {}\nobjects:\n  shirt1: {class: BP_A_C}\n  shirt4bb: {class: BP_A_C}\nsteps:\n  - select: [shirt4]\n", 7, 14,
		"step 'select': no object has the id 'shirt4' (did you mean 'shirt4bb'?)"},
	FPlaceCase{"ObjectOrScreenId", std::string(Demo) + "  - set: {object: catalog, property: Slot, value: x}\n", FirstStepLine, 19, "step 'set': no object or screen has the id 'catalog' (did you mean 'catalogue'?)"},
	FPlaceCase{"ScreenId", std::string(Demo) + "  - add: katalogue\n", FirstStepLine, 10, "step 'add': no screen has the id 'katalogue' (did you mean 'catalogue'?)"},
	FPlaceCase{"WidgetName", std::string(Demo) + "  - destroy: {screen: catalogue, widget: Placeholdr}\n", FirstStepLine, 42,
		"step 'destroy': screen 'catalogue' has no widget 'Placeholdr' (did you mean 'Placeholder'?)"},
	FPlaceCase{"AssetPath", std::string(Demo) + "  - unload: /Game/Demo/SK_Glove.SK_Glove\n", FirstStepLine, 13,
		"step 'unload': no asset has the path '/Game/Demo/SK_Glove.SK_Glove' (did you mean '/Game/Demo/SK_Gloves.SK_Gloves'?)"},
	FPlaceCase{"AssetName", std::string(Demo) + "  - expect: {tiles: [sk_glove]}\n", FirstStepLine, 22, "step 'expect': 'tiles': no asset or object is named 'sk_glove' (did you mean 'SK_Gloves'?)"},
	// Top-level and object keys list the keys they know instead.
	FPlaceCase{"TopLevelKey", "step: []\n", 1, 1, "unknown key 'step' (known keys: name, structs, classes, assets, objects, screens, steps)"}
), [](const ::testing::TestParamInfo<FPlaceCase>& Info)
{
	// Gives names such as Suggestions/FScenarioPlaceTest.IsRejectedAtLineAndColumn/StepTooFar, so
	// a single suggestion case can be picked with a filter.
	return std::string(Info.param.Name);
});
// clang-format on

namespace
{
	/** A file that is read, and the warnings it gets (line, column, message), in order. */
	struct FWarningCase
	{
		// Also the end of the test's name, with the same limits on characters and repeats as in
		// the other case types.
		const char* Name;
		// Must be a file the reader accepts, since an error ends the test before any warning is
		// looked at. That is why the cases without Demo bring the classes and objects they refer
		// to.
		std::string Text;
		std::vector<FScenarioWarning> Warnings;
	};

	// Without this overload a failed warning case would be printed as raw bytes, as neither of the
	// two operators above takes an FWarningCase.
	std::ostream& operator<<(std::ostream& Stream, const FWarningCase& Case)
	{
		// The warnings are not printed here: the comparison in the test shows both lists when they
		// differ.
		return Stream << Case.Name;
	}

	// The common end of the messages about unreadable kinds. It is a std::string and not a plain
	// literal pointer so that the cases can append it to a literal with "+", which C++ does not
	// allow for two pointers.
	const std::string PassedOver = ": it passes it over, as if there were none";
}

/** What checks or does nothing, and what the plugin cannot read as declared, is read with a warning that fails nothing. */
class FScenarioWarningTest : public ::testing::TestWithParam<FWarningCase>
{
};

// The opposite of the tests above: the file must be read, and the warnings must be exactly those
// of the case. A warning too many fails it just like a missing one.
TEST_P(FScenarioWarningTest, IsReadWithTheseWarnings)
{
	// The name "warned.yaml" does not appear in the comparison below, because the warnings are
	// compared by line, column and message only. It shows up in the printed error if the file is
	// rejected.
	const FReadResult Result = ReadScenarioText(GetParam().Text, "warned.yaml");
	// Has to stop the test, because the scenario is dereferenced further down and is there to be
	// used only when the read succeeded. The printed error says why the file was rejected.
	ASSERT_TRUE(Result.IsValid()) << Result.Error.ToString();
	// Turns warnings into lines of text, applied to the actual and the expected list alike.
	// Comparing strings needs no equality or print operator for FScenarioWarning, and a failure
	// shows readable lines.
	const auto Lines = [](const std::vector<FScenarioWarning>& Warnings)
	{
		// The lambda's own list. It has the same name as the read result outside and hides it; as
		// nothing is captured, the outer one cannot be used in here by mistake.
		std::vector<std::string> Result;
		// Keeps the order of the warnings, so a reader that finds the right ones in another order
		// fails the comparison.
		for (const FScenarioWarning& Warning : Warnings)
		{
			Result.push_back(std::to_string(Warning.Line) + ":" + std::to_string(Warning.Column) + ": " + Warning.Message);
		}
		// For an empty list of warnings this returns an empty list of lines, which is what the
		// case None compares.
		return Result;
	};
	// Compares number, order, place and wording at once. The warnings belong to the scenario and
	// not to the error, since a file that gets them is still valid.
	EXPECT_EQ(Lines(Result.Scenario->Warnings.Value), Lines(GetParam().Warnings));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FScenarioWarningTest, ::testing::Values(
	FWarningCase{"None", std::string(Demo) + "  - start\n", {}},
	FWarningCase{"ExpectWithoutKey", std::string(Demo) + "  - expect: {}\n", {{FirstStepLine, 13, "step 'expect': it checks nothing: give it the keys to check, or remove it"}}},
	FWarningCase{"SelectTwice", std::string(Demo) + "  - select: [entry, Entry]\n", {{FirstStepLine, 21, "step 'select': 'entry' is listed twice (first at line 27); once is enough"}}},
	FWarningCase{"ItemsTwice", "classes:\n  BP_A_C: {}\nobjects:\n  a: {class: BP_A_C}\nscreens:\n  s:\n    class: UserWidget\n    tree:\n      - {name: CatalogTiles, class: TileView, items: [a, a]}\nsteps: [start]\n",
		{{9, 58, "screen 's': widget 'CatalogTiles': items: 'a' is listed twice (first at line 9); once is enough"}}},
	FWarningCase{"OptionsTwiceInCase", "objects:\n  picker: {class: ComboBoxString, options: [Quinn, Manny, quinn]}\nsteps: [start]\n",
		{{2, 59, "object 'picker': options: 'quinn' is listed twice (first at line 2 as 'Quinn', letter case ignored); once is enough"}}},
	// Properties the plugin reads by name, declared as a kind it does not read them as; an object-typed one of any kind reads.
	FWarningCase{"KindsThePluginCannotRead", "classes:\n  WBP_C:\n    super: UserWidget\n    properties:\n      - {name: SelectedDollSlot, kind: text}\n      - {name: useaccessories, kind: int}\n"
		"      - {name: Equipped_Chest, kind: bool}\n      - {name: MasterCharacter, kind: soft}\n  BP_Panel_C: {properties: [{name: GlovesDataTable, kind: string}]}\n  BP_Entry_C: {properties: [{name: Slot, kind: name}, {name: Option, kind: int}]}\nsteps: [start]\n",
		{{5, 7, "class 'WBP_C': property 'SelectedDollSlot' is a text property, and the plugin reads SelectedDollSlot only as a string or name property" + PassedOver},
			{6, 7, "class 'WBP_C': property 'useaccessories' is an int property, and the plugin reads useaccessories only as a bool property" + PassedOver},
			{7, 7, "class 'WBP_C': property 'Equipped_Chest' is a bool property, and the plugin reads Equipped_Chest only as a string or name property" + PassedOver},
			{9, 3, "class 'BP_Panel_C': property 'GlovesDataTable' is a string property, and the plugin reads GlovesDataTable only as an object-typed property (object, weak, lazy, soft, class or softclass)" + PassedOver},
			{10, 3, "class 'BP_Entry_C': property 'Option' is an int property, and the plugin reads Option only as a string or name property" + PassedOver}}}
), [](const ::testing::TestParamInfo<FWarningCase>& Info)
{
	// The same conversion for FWarningCase. The instantiation is called Cases, so the file without
	// warnings runs as Cases/FScenarioWarningTest.IsReadWithTheseWarnings/None.
	return std::string(Info.param.Name);
});
// clang-format on
