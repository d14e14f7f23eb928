// Copyright Tarnel Demo Editor contributors.

#include "ScenarioTestSupport.h"

#include "PlayKit/ScenarioReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <variant>

using namespace PlayKit;

namespace PlayKitTest
{
	// The text stops right after "steps:" so that list items can be appended to it. The step
	// samples use its names, such as entryCloak, equipment and Placeholder, so renaming one here
	// means changing them as well. SK_Missing is named by the Wool row but is not among the
	// assets, which gives the content a reference to a missing asset. Mesh_3_9F2C is a field whose
	// authored name, Mesh, differs from its own.
	const char* const DemoContent = R"(name: Demo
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
)";

	namespace
	{
		// Shortens the text values in the samples. The second member of FValue is left empty, as
		// in the values written out in full.
		FValue Text(const std::string& Text)
		{
			return FValue{FTextValue{Text}, {}};
		}

		// Builds the text and the model of a step with a single check. "ticker: on" becomes the
		// line "expect: {ticker: on}", paired with an FExpectStep that holds one FTickerCheck.
		FStepSample Check(const std::string& Text, FCheck Model)
		{
			FExpectStep Expect;
			Expect.Checks.push_back(FExpectation{std::move(Model), {}});
			return FStepSample{"expect: {" + Text + "}", std::move(Expect)};
		}
	}

	const std::vector<FStepSample>& GetStepSamples()
	{
		// Built on the first call and shared afterwards, so the returned reference stays good.
		// Each entry pairs the text of a step with the model it stands for, and both sides must
		// change together. A key left out of the text is nullopt or an empty string in the model:
		// "host" without a visibility has nullopt, and "select: [entryGloves]" has an empty screen
		// name. In the set steps the flag is true where the target is a screen, catalogue, and
		// false where it is an object.
		static const std::vector<FStepSample> Samples = {
			{"start", FStartStep{false}},
			{"start: simulate", FStartStep{true}},
			{"tick", FTickStep{1}},
			{"tick: 3", FTickStep{3}},
			{"wait: 0.25", FWaitStep{0.25}},
			{"add: catalogue", FAddStep{"catalogue"}},
			{"hide: inner", FHideStep{"inner"}},
			{"remove: inner", FRemoveStep{"inner"}},
			{"destroy: {screen: catalogue, widget: HiddenBraceletsBadge}", FDestroyStep{"catalogue", "HiddenBraceletsBadge"}},
			{"destroy: {screen: catalogue}", FDestroyStep{"catalogue", ""}},
			{"select: {screen: catalogue, items: [entryCloak, entryGloves]}", FSelectStep{"catalogue", {"entryCloak", "entryGloves"}}},
			{"select: [entryGloves]", FSelectStep{"", {"entryGloves"}}},
			{"select: []", FSelectStep{"", {}}},
			{"set: {object: entryGloves, property: Slot, value: Cloaks}", FSetStep{"entryGloves", false, "Slot", Text("Cloaks")}},
			{"set: {object: catalogue, property: MasterCharacter, value: null}", FSetStep{"catalogue", true, "MasterCharacter", FValue{FNullValue{}, {}}}},
			{"set: {object: equipment, property: Weights, value: [0.5, -2]}",
				FSetStep{"equipment", false, "Weights", FValue{FListValue{{FValue{0.5, {}}, FValue{-2.0, {}}}}, {}}}},
			{"pick: {object: picker, option: \"\"}", FPickStep{"picker", ""}},
			{"pick: {object: picker, option: Manny}", FPickStep{"picker", "Manny"}},
			{"visibility: {screen: catalogue, widget: Placeholder, value: SelfHitTestInvisible}",
				FVisibilityStep{"catalogue", "Placeholder", EWidgetVisibility::SelfHitTestInvisible}},
			{"unload: /Game/Demo/MI_Leather.MI_Leather", FUnloadStep{"/Game/Demo/MI_Leather.MI_Leather"}},
			{"delete: /Game/Demo/SK_Gloves.SK_Gloves", FDeleteStep{"/Game/Demo/SK_Gloves.SK_Gloves"}},
			{"play_world: off", FPlayWorldStep{false}},
			{"editor: on", FEditorStep{true}},
			{"click: 0", FClickStep{0}},
			{"doubleclick: 1", FDoubleClickStep{1}},
			{"layout: {width: 480, height: 360}", FLayoutStep{480, 360}},
			{"snapshot: pictures/panel.svg", FSnapshotStep{"pictures/panel.svg"}},
			Check("ticker: on", FTickerCheck{true}),
			Check("attached: none", FAttachedCheck{""}),
			Check("attached: catalogue", FAttachedCheck{"catalogue"}),
			Check("host: {screen: catalogue, content: inspector, visibility: Visible}", FHostCheck{"catalogue", EHostContent::Inspector, EWidgetVisibility::Visible}),
			Check("host: {screen: catalogue, content: empty}", FHostCheck{"catalogue", EHostContent::Empty, std::nullopt}),
			Check("switcher: {screen: catalogue, active: 1}", FSwitcherCheck{"catalogue", 1}),
			Check("widget: {screen: catalogue, widget: EditorAssetInspectorSwitcher, visibility: Hidden, active: 0}",
				FWidgetCheck{"catalogue", "EditorAssetInspectorSwitcher", EWidgetVisibility::Hidden, 0}),
			Check("notice: collapsed", FNoticeCheck{false}),
			Check("hint: shown", FHintCheck{true}),
			Check("empty_text: \"\"", FEmptyTextCheck{""}),
			Check("tiles: [SK_Gloves, MI_Leather]", FTilesCheck{{"SK_Gloves", "MI_Leather"}}),
			Check("selected_tile: none", FSelectedTileCheck{std::nullopt}),
			Check("selected_tile: 1", FSelectedTileCheck{1}),
			Check("rows: 2", FRowsCheck{2}),
			Check("tooltip: {tile: 1, text: \"MI_Leather\\nMaterialInstanceConstant\"}", FTooltipCheck{1, "MI_Leather\nMaterialInstanceConstant"}),
			Check("opened: [SK_Gloves, {asset: MI_Leather, mode: Standalone, host: none, progress: true, method: Edit}]",
				FOpenedCheck{{FOpenedRequest{"SK_Gloves", std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}},
					FOpenedRequest{"MI_Leather", EToolkitMode::Standalone, "none", true, EOpenedMethod::Edit, {}}}}),
			Check("opened: [{asset: SK_Gloves, mode: WorldCentric, method: View}]",
				FOpenedCheck{{FOpenedRequest{"SK_Gloves", EToolkitMode::WorldCentric, std::nullopt, std::nullopt, EOpenedMethod::View, {}}}}),
			Check("loads: 3", FLoadsCheck{3}),
			Check("list_refreshes: 1", FListRefreshesCheck{1}),
			Check("live_panels: 1", FLivePanelsCheck{1}),
			Check("live_thumbnails: 2", FLiveThumbnailsCheck{2}),
			Check("tiles_per_row: 4", FTilesPerRowCheck{4}),
			Check("hint_centred: true", FHintCentredCheck{}),
			Check("notice_room: false", FNoticeRoomCheck{false}),
			Check("name_cut: {tile: 2, value: true}", FNameCutCheck{2, true}),
			Check("hit: {x: 10.5, y: 20, tile: none}", FHitCheck{10.5, 20.0, std::nullopt}),
			Check("hit: {x: -0.5, y: 12.25, tile: 0}", FHitCheck{-0.5, 12.25, 0}),
			{"shutdown", FShutdownStep{}},
			{"load", FLoadStep{}},
			{"print", FPrintStep{}},
			{"explain", FExplainStep{}},
			{"end", FEndStep{}},
		};
		return Samples;
	}

	std::string GetFullExample()
	{
		std::string Text = DemoContent;
		for (const FStepSample& Sample : GetStepSamples())
		{
			// The two spaces and the dash make each sample an item of the list that DemoContent
			// leaves open. "tick: 3" becomes the line "  - tick: 3".
			Text += "  - " + Sample.Text + "\n";
		}
		return Text;
	}

	FTextSession::FTextSession(const std::string& Text, const std::string& Name, const FPlayOptions& InOptions)
		: Options(InOptions)
	{
		// Reading comes first, because the session is made from the parsed scenario. On failure
		// Session stays null and ReadError holds the reason.
		FReadResult Read = ReadScenarioText(Text, Name);
		EXPECT_TRUE(Read.IsValid()) << Read.Error.ToString();
		// EXPECT_TRUE records the failure but lets the constructor go on, so this return is needed
		// to keep the missing scenario from being dereferenced.
		if (!Read.IsValid())
		{
			ReadError = Read.Error.ToString();
			return;
		}
		Scenario = std::move(*Read.Scenario);
		Options.ModuleLibrary = TARNEL_MODULE_LIBRARY;
		// The caller's library and output streams are replaced; the other options stay as passed
		// in. Both streams are members of this object, so it has to stay in place while the
		// session may write to them.
		Options.Out = &Transcript;
		Options.Errors = &Errors;
		Session = std::make_unique<FSession>(Scenario, Options);
		if (!Session->Begin())
		{
			ADD_FAILURE() << "the session could not begin: " << Errors.str();
			// A session that could not begin is dropped so that nobody runs steps on it. ReadError
			// stays empty in this case, and the reason is found in Errors.
			Session.reset();
		}
	}

	void FTextSession::PlayAll()
	{
		// Session is used without a check, so callers must first make sure that there is one, as
		// PlayText does. The loop does not stop early by itself; it hands over all steps in file
		// order.
		for (const FStep& Step : Scenario.Steps)
		{
			Session->RunStep(Step);
		}
	}

	FPlayed PlayText(const std::string& Text, const FPlayOptions& Options)
	{
		FPlayed Played;
		// The name goes to the reader along with the text, as there is no real file behind it.
		FTextSession Session(Text, "play.yaml", Options);
		Played.ReadError = Session.ReadError;
		// Without a session the steps and Finish are skipped and Result keeps its initial value.
		// The caller then learns the reason from ReadError if reading failed, or from Errors if
		// the session could not begin.
		if (Session.IsValid())
		{
			Session.PlayAll();
			Played.Result = Session.Session->Finish();
		}
		// Both streams are copied after Finish, so that whatever it writes is included.
		Played.Transcript = Session.Transcript.str();
		Played.Errors = Session.Errors.str();
		return Played;
	}

	std::string Summarize(const FValue& Value)
	{
		// One overload for each kind of value. Structs and lists call Summarize again for their
		// parts, so nested values come out on one line: the Weights value [0.5, -2] gives "[float
		// 0.5, float -2]".
		struct FSummarizer
		{
			std::string operator()(const FNullValue&) const
			{
				return "null";
			}

			std::string operator()(const FRefValue& Ref) const
			{
				// The prefix keeps the three kinds of target apart even when their names are
				// equal. The switch has no default, so a compiler can warn when a new kind is not
				// handled; the "?" after it is for a value outside the three.
				switch (Ref.TargetKind)
				{
				case ERefTarget::Object:
					return "object:" + Ref.Target;
				case ERefTarget::Asset:
					return "asset:" + Ref.Target;
				case ERefTarget::MissingAsset:
					return "missing:" + Ref.Target;
				}
				return "?";
			}

			std::string operator()(const FTextValue& Text) const
			{
				// The quotes tell text from other values: the text true gives 'true', while the
				// bool gives true without quotes.
				return "'" + Text.Text + "'";
			}

			// Without this overload a bool would be promoted to int32_t and come out as "int 1" or
			// "int 0".
			std::string operator()(const bool bValue) const
			{
				return bValue ? "true" : "false";
			}

			std::string operator()(const int32_t Number) const
			{
				return "int " + std::to_string(Number);
			}

			std::string operator()(const double Number) const
			{
				char Buffer[64];
				// %g drops trailing zeros, so 2.0 prints as 2 and only the word before it tells it
				// from the integer. It also keeps six significant digits, so doubles that differ
				// beyond them give the same summary. The result is far shorter than the buffer.
				std::snprintf(Buffer, sizeof(Buffer), "float %g", Number);
				return Buffer;
			}

			std::string operator()(const FStructValue& Struct) const
			{
				std::string Result = "{";
				for (const FFieldValue& Field : Struct.Fields)
				{
					// A length above 1 means that something already follows the opening brace, so
					// a comma is due. The first field gets none, and a struct without fields gives
					// "{}".
					Result += (Result.size() > 1 ? ", " : "") + Field.Name + "=" + Summarize(Field.Value);
				}
				return Result + "}";
			}

			std::string operator()(const FListValue& List) const
			{
				std::string Result = "[";
				for (const FValue& Item : List.Items)
				{
					// The same length test as for structs works here because no summary is empty,
					// so after the first item the length is above 1. An empty list gives "[]".
					Result += (Result.size() > 1 ? ", " : "") + Summarize(Item);
				}
				return Result + "]";
			}
		};
		return std::visit(FSummarizer{}, Value.Data);
	}

	::testing::AssertionResult HasBetweenMarkers(const std::string& Document, const std::string& Begin, const std::string& End, const std::string& Wanted)
	{
		const size_t From = Document.find(Begin);
		// The search for End starts behind Begin, so the two markers may be the same text. It is
		// skipped when Begin was not found, because adding to npos would wrap around to a small
		// position.
		const size_t To = From == std::string::npos ? std::string::npos : Document.find(End, From + Begin.size());
		// To is npos when either marker is missing, so this one test covers both.
		if (To == std::string::npos)
		{
			return ::testing::AssertionFailure() << "no markers " << Begin << " ... " << End << " in the document";
		}
		// The text between the first Begin and the next End must equal Wanted exactly, line breaks
		// included. In "[[xy]]" with the markers "[[" and "]]", From is 0 and To is 4, so 4 - 0 -
		// 2 = 2 characters are compared from position 2: "xy".
		if (Document.compare(From + Begin.size(), To - From - Begin.size(), Wanted) != 0)
		{
			// The message repeats the markers around the wanted text, so it can be pasted over the
			// outdated part of the document.
			return ::testing::AssertionFailure() << "between its markers it should read:\n"
												 << Begin << Wanted << End;
		}
		return ::testing::AssertionSuccess();
	}
}
