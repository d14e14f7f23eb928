// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/DemoContract.h"
#include "PlayKit/ModelOracle.h"
#include "PlayKit/PanelView.h"
#include "PlayKit/ResolutionModel.h"
#include "PlayKit/SampleDemo.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"
#include "PlayKit/Text.h"

#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Objects.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"

#include "ScenarioTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
	using PlayKit::Text::JoinNames;

	/**
	 * Fills a scenario template: each $Word is replaced by the demo name of that word, so that the names the
	 * harness knows of the demo are written once, in DemoContract.h.
	 */
	std::string FillNames(std::string Text)
	{
		// The order matters where one word begins another: $ShirtMaterials must come before
		// $ShirtMaterial, or the shorter word would be replaced inside the longer one and leave a
		// stray "s" behind its value. A word may also be the beginning of a name on purpose:
		// $EquippedChest becomes the prefix followed by "Chest".
		const std::pair<const char*, std::string> Names[] = {
			{"$InspectorSwitcher", DemoContract::InspectorSwitcher},
			{"$InspectorHost", DemoContract::InspectorHost},
			{"$CatalogList", DemoContract::CatalogList},
			{"$SelectedDollSlot", DemoContract::SelectedDollSlot},
			{"$Equipped", DemoContract::EquippedPrefix},
			{"$MasterCharacter", DemoContract::MasterCharacter},
			{"$UsesCombinedSources", DemoContract::UsesCombinedSources},
			{"$IsSetDemo", DemoContract::IsSetDemo},
			{"$AccessoriesPanel", DemoContract::AccessoriesPanel},
			{"$EquipmentPanel", DemoContract::EquipmentPanel},
			{"$CurrentCharacter", DemoContract::CurrentCharacter},
			{"$Slot", DemoContract::EntrySlot},
			{"$Option", DemoContract::EntryOption},
			{"$DefaultsTable", DemoContract::DefaultsTable},
			{"$DefaultEquipment", DemoContract::DefaultEquipmentOption},
			{"$CharacterTable", DemoContract::CharacterTablePath},
			{"$ShirtMaterials", DemoContract::ShirtMaterialsFolder},
			{"$ShirtMaterial", DemoContract::ShirtMaterialPrefix},
		};
		for (const std::pair<const char*, std::string>& Name : Names)
		{
			const std::string Word = Name.first;
			// Goes on behind the inserted name, not at its start, so a name that held its own word
			// could not be replaced without end.
			for (size_t At = Text.find(Word); At != std::string::npos; At = Text.find(Word, At + Name.second.size()))
			{
				Text.replace(At, Word.size(), Name.second);
			}
		}
		return Text;
	}

	/** What running the model must leave as it was. */
	struct FCounters
	{
		int32 Loads = 0;
		int32 LiveObjects = 0;
		int32 ListRefreshes = 0;
		int32 LiveThumbnails = 0;
		int32 OverlongNames = 0;

		// Read twice around a run of the model, once before and once after; the run is free of
		// side effects, as far as these counters show, when both readings are equal.
		static FCounters Read(const TSharedPtr<SWidget>& Panel)
		{
			FCounters Counters;
			Counters.Loads = StandIn::GetLoadCount();
			Counters.LiveObjects = StandIn::GetLiveObjects().Num();
			// A view can be made only from a valid panel. Without one the count is -1, which no
			// real count equals, so a panel that appears or vanishes between two readings also
			// shows as a change.
			Counters.ListRefreshes = Panel.IsValid() ? PlayKit::FPanelView(Panel.ToSharedRef()).GetListRefreshCount() : -1;
			Counters.LiveThumbnails = StandIn::GetLiveThumbnailCount();
			Counters.OverlongNames = StandIn::GetOverlongNameCount();
			return Counters;
		}

		// Compares each counter; a new one has to be added both here and in Read to have an
		// effect.
		bool operator==(const FCounters& Other) const
		{
			return Loads == Other.Loads && LiveObjects == Other.LiveObjects && ListRefreshes == Other.ListRefreshes
				&& LiveThumbnails == Other.LiveThumbnails && OverlongNames == Other.OverlongNames;
		}
	};

	/** A scenario played step by step, with the model run on one of its screens between steps. */
	class FModelSession : public PlayKitTest::FTextSession
	{
	public:
		// The base is built first, from the text and a set of quiet options made in place; the
		// screen's name is stored after it. Callers must ask IsValid before they run a step.
		FModelSession(const std::string& Text, const std::string& Name, std::string InScreen)
			: FTextSession(Text, Name, []()
				{
					PlayKit::FPlayOptions Quiet;
					Quiet.bQuiet = true;
					return Quiet;
				}()),
			  Screen(std::move(InScreen))
		{
		}

		const PlayKit::FScenario& GetScenario() const
		{
			return Scenario;
		}

		void RunStep(const PlayKit::FStep& Step)
		{
			Session->RunStep(Step);
		}

		/** The model on the screen and its catalogue selection; the model must change no counter. */
		PlayKit::FResolution Resolve()
		{
			// The counters are read right before and right after the model's run, with no step
			// played in between, so a difference comes from the model. Played steps may change
			// them freely.
			const FCounters Before = FCounters::Read(Session->GetPanel());
			// Null when the screen has no object at this moment. PlayComparingEveryTick therefore
			// asks IsScreenAlive before it resolves.
			UObject* ScreenObject = Session->GetScreenObject(Screen);
			// Takes the catalogue's selection from the screen itself, so the result follows what
			// earlier steps selected.
			PlayKit::FResolution Resolution = PlayKit::ResolveSelection(ScreenObject, PlayKit::GetCatalogueSelection(ScreenObject));
			EXPECT_TRUE(FCounters::Read(Session->GetPanel()) == Before) << "the model changed a counter";
			return Resolution;
		}

		/** The panel as a person reads it; false when there is none. */
		bool ReadPanel(PlayKit::FPanelState& OutState) const
		{
			// Reads whatever panel the session has now. On false the caller must not use OutState
			// as a reading of the panel.
			return PlayKit::ReadPanelState(Session->GetPanel(), OutState);
		}

		/** The account and the comparison with the panel, as the transcript shows them. */
		std::string Explain()
		{
			const FCounters Before = FCounters::Read(Session->GetPanel());
			// Starts from the screen alone, where Resolve passes the selection in. The reading of
			// the panel below comes after the counter check and is not part of it.
			const PlayKit::FResolution Resolution = PlayKit::ResolveScreen(Session->GetScreenObject(Screen));
			EXPECT_TRUE(FCounters::Read(Session->GetPanel()) == Before) << "the model changed a counter";
			PlayKit::FPanelState Panel;
			const bool bPanel = ReadPanel(Panel);
			// A missing panel is passed as null, so the comparison can say that there is none
			// instead of comparing with an empty state.
			return PlayKit::DescribeResolution(Resolution, "  ") + PlayKit::DescribePanelComparison(Resolution, bPanel ? &Panel : nullptr, true, "  ");
		}

		bool IsScreenAlive() const
		{
			return Session->GetScreenObject(Screen) != nullptr;
		}

		bool IsModuleLoaded() const
		{
			return Session->IsModuleLoaded();
		}

		std::string GetTranscript() const
		{
			// The errors are appended after the whole transcript, so their place in the text does
			// not tell when they arose.
			return Transcript.str() + Errors.str();
		}

		int32 GetFailures() const
		{
			// The failures so far; the session is not finished by asking.
			return Session->GetResult().Failures;
		}

	private:
		// Name of the screen the model is run on, which must be one of the scenario's screens. It
		// is looked up anew each time, because steps can add and remove the screen's object.
		std::string Screen;
	};

	/** Ticks played, those that ended with the panel shown, and those whose panel was compared with the model. */
	struct FTickComparison
	{
		// Ticks after which the screen was alive and the panel could be read, whether or not a
		// comparison was possible.
		int32 TicksWithPanel = 0;
		// Never more than TicksWithPanel, since a tick is counted there first. A gap between the
		// two is a tick that went unchecked.
		int32 Compared = 0;
	};

	/** Plays a scenario and, around every tick, checks that the panel shows what the model gives. */
	FTickComparison PlayComparingEveryTick(const std::string& Text, const std::string& Name, const std::string& Screen = "catalogue")
	{
		FTickComparison Result;
		FModelSession Session(Text, Name, Screen);
		// A scenario that cannot be played gives zero for both counts, which
		// ExpectEveryTickWithPanelCompared reports as a demo that never shows its panel.
		if (!Session.IsValid())
		{
			return Result;
		}
		int32& Compared = Result.Compared;
		for (const PlayKit::FStep& Step : Session.GetScenario().Steps)
		{
			const bool bTick = std::holds_alternative<PlayKit::FTickStep>(Step.Action);
			// A prediction needs the screen alive and the module loaded before the tick. Both are
			// asked before the step runs, because the tick itself may change what they say.
			const bool bBefore = bTick && Session.IsScreenAlive() && Session.IsModuleLoaded();
			// What the model predicts before the tick: assets the module will load on it are in the list already.
			const PlayKit::FResolution Prediction = bBefore ? Session.Resolve() : PlayKit::FResolution();
			// All steps are played, not just ticks, as selections, changed values and unloads set
			// up what the next tick must show.
			Session.RunStep(Step);
			PlayKit::FPanelState Panel;
			// Other steps never count here, even when a panel is shown: after a select without a
			// tick the panel may rightly still show the old item.
			const bool bPanelShown = bTick && Session.IsScreenAlive() && Session.ReadPanel(Panel);
			// Counted before the check below skips the tick. A panel that appears without a
			// prediction thus raises this number alone and is caught by the comparison of the two
			// counts.
			Result.TicksWithPanel += bPanelShown ? 1 : 0;
			if (!bBefore || !bPanelShown)
			{
				continue;
			}
			// The model runs a second time because the tick may have loaded assets. Before it, the
			// model has to predict what a load will bring; after it, the same assets are found in
			// memory. Both ways must lead to what the panel shows.
			const PlayKit::FResolution After = Session.Resolve();
			// A failure here with the next check passing points at the prediction of loads, since
			// only the state of memory lies between the two runs.
			EXPECT_TRUE(PlayKit::PanelAgrees(Prediction, Panel))
				<< Name << " line " << Step.Line << ", predicted before the tick:\n"
				<< PlayKit::DescribeResolution(Prediction, "  ")
				<< PlayKit::DescribePanelComparison(Prediction, &Panel, true, "  ");
			EXPECT_TRUE(PlayKit::PanelAgrees(After, Panel))
				<< Name << " line " << Step.Line << ", after the tick:\n"
				<< PlayKit::DescribeResolution(After, "  ")
				<< PlayKit::DescribePanelComparison(After, &Panel, true, "  ");
			++Compared;
		}
		// The scenario's own expect steps have to hold as well, not only the agreement with the
		// model.
		EXPECT_EQ(Session.GetFailures(), 0) << Session.GetTranscript();
		return Result;
	}

	/** Every tick that ends with the panel shown has been compared with the model, and there are such ticks. */
	void ExpectEveryTickWithPanelCompared(const FTickComparison& Ticks)
	{
		// Guards the equality below, which would also hold for 0 and 0.
		EXPECT_GT(Ticks.TicksWithPanel, 0) << "the demo never shows its panel after a tick";
		EXPECT_EQ(Ticks.Compared, Ticks.TicksWithPanel) << "a tick that ended with the panel shown was not compared with the model";
	}

	/**
	 * The demo every test here plays: three catalogue screens (each test shows one), the tables, meshes and entries
	 * they show, and the parts a test fills in: %ASSETS% (the character table and shirt materials, which stand at the
	 * pack's fixed paths), %CHARACTER% (the character of the master object), %SLOT% and %OPTION% (the entry of the
	 * screen "catalogue") and %SCREEN% (that screen's further values). The test's steps follow "steps:".
	 *  - catalogue: the panels chosen by UsesCombinedSources or IsSetDemo, tables whose rows hide their meshes in
	 *    every way, the entry a test names;
	 *  - setCatalogue: a demo that reaches the corners of the rules: IsSetDemo alone, a doll slot, the defaults
	 *    table, shirt variants, a name-typed character and options;
	 *  - shirtCatalogue: the host without a switcher and a shirt entry, for character tables of every kind.
	 */
	const char* const ModelDemo = R"(
structs:
  GloveRow:
    - {name: Mesh_1_A1, authored: Mesh, kind: object, class: SkeletalMesh}
  CapeRow:
    - {name: Mesh_2_B2, authored: Mesh, kind: soft, class: SkeletalMesh}
  VariantsRow:
    - {name: Variants_3_C3, authored: Variants, kind: array, class: SkeletalMesh}
  CharacterRow:
    - {name: DemoShirt_4_D4, authored: DemoShirt, kind: soft, class: SkeletalMesh}
  MisnamedCharacterRow:
    - {name: Shirt_5_E5, authored: Shirt, kind: soft, class: SkeletalMesh}
  HoodRow:
    - {name: Mesh_6_F6, authored: Mesh, kind: softclass, class: SkeletalMesh}
  LegsRow:
    - {name: Sides_7_A7, authored: Sides, kind: object, class: SkeletalMesh, dim: 2}
  Pair:
    - {name: First_1, authored: First, kind: object, class: SkeletalMesh}
    - {name: Second_2, authored: Second, kind: soft, class: SkeletalMesh}
  ChestRow:
    - {name: Parts_1, authored: Parts, kind: struct, struct: Pair}
    - {name: Spare_2, authored: Spare, kind: object, class: SkeletalMesh, dim: 2}
    - {name: Loose_3, authored: Loose, kind: object}
    - {name: Variants_4, authored: Variants, kind: array, class: SkeletalMesh}
    - {name: Again_5, authored: Again, kind: object, class: SkeletalMesh}
  RobeRow:
    - {name: Mesh_1, authored: Mesh, kind: soft, class: SkeletalMesh}
  DefaultsRow:
    - {name: Cloak_1, authored: cloak, kind: object, class: SkeletalMesh}
    - {name: Gloves_2, authored: Gloves, kind: struct, struct: Pair}
  PairCharacterRow:
    - {name: Shirt_1, authored: DemoShirt, kind: struct, struct: Pair}
  WeakCharacterRow:
    - {name: DemoShirt, kind: weak, class: SkeletalMesh}
    - {name: Body, kind: object, class: SkeletalMesh}
classes:
  BP_Master_C:
    properties:
      - {name: $CurrentCharacter, kind: string}
  BP_NameMaster_C:
    properties:
      - {name: $CurrentCharacter, kind: name}
  BP_Panel_C:
    properties:
      - {name: GlovesDataTable, kind: object, class: DataTable}
      - {name: BootsDataTable, kind: object, class: DataTable}
      - {name: CapesDataTable, kind: object, class: DataTable}
      - {name: ChestDataTable, kind: object, class: DataTable}
      - {name: HoodsDataTable, kind: object, class: DataTable}
      - {name: LegsDataTable, kind: object, class: DataTable}
      - {name: RobesDataTable, kind: object, class: DataTable}
      - {name: $DefaultsTable, kind: object, class: DataTable}
  BP_Entry_C:
    properties:
      - {name: $Slot, kind: string}
      - {name: $Option, kind: string}
  BP_NameEntry_C:
    properties:
      - {name: $Slot, kind: string}
      - {name: $Option, kind: name}
  WBP_Catalogue_C:
    super: UserWidget
    properties:
      - {name: $MasterCharacter, kind: object, class: BP_Master_C}
      - {name: $UsesCombinedSources, kind: bool}
      - {name: $IsSetDemo, kind: bool}
      - {name: $AccessoriesPanel, kind: object, class: BP_Panel_C}
      - {name: $EquipmentPanel, kind: object, class: BP_Panel_C}
  WBP_SetCatalogue_C:
    super: UserWidget
    properties:
      - {name: $MasterCharacter, kind: object, class: BP_NameMaster_C}
      - {name: $IsSetDemo, kind: bool, bitfield: true}
      - {name: $AccessoriesPanel, kind: object, class: BP_Panel_C}
      - {name: $EquipmentPanel, kind: object, class: BP_Panel_C}
      - {name: $SelectedDollSlot, kind: string}
      - {name: $EquippedChest, kind: string}
assets:
  /Game/Demo/SK_Gloves.SK_Gloves: {class: SkeletalMesh, materials: [/Game/Demo/MI_Leather.MI_Leather]}
  /Game/Demo/SK_Boots.SK_Boots: {class: SkeletalMesh}
  /Game/Demo/SK_Chest.SK_Chest: {class: SkeletalMesh}
  /Game/Demo/SK_Shirt_Echo.SK_Shirt_Echo: {class: SkeletalMesh}
  /Game/Demo/SK_Shirt_Quinn.SK_Shirt_Quinn: {class: SkeletalMesh}
  /Game/Demo/MI_Leather.MI_Leather: {class: MaterialInstanceConstant}
  /Game/Demo/DT_Gloves.DT_Gloves: {class: DataTable, row: GloveRow, rows: {Leather: {Mesh_1_A1: /Game/Demo/SK_Gloves.SK_Gloves}}}
  /Game/Demo/DT_Boots.DT_Boots: {class: DataTable, row: GloveRow, rows: {Leather: {Mesh_1_A1: /Game/Demo/SK_Boots.SK_Boots}}}
  /Game/Demo/DT_Capes.DT_Capes: {class: DataTable, row: CapeRow, rows: {Wool: {Mesh_2_B2: /Game/Demo/SK_Cape_Wool.SK_Cape_Wool}}}
  /Game/Demo/DT_ChestVariants.DT_ChestVariants: {class: DataTable, row: VariantsRow, rows: {Knight: {Variants_3_C3: [/Game/Demo/SK_Chest.SK_Chest]}}}
  /Game/Demo/DT_Hoods.DT_Hoods: {class: DataTable, row: HoodRow, rows: {Wool: {}}}
  /Game/Demo/DT_Legs.DT_Legs: {class: DataTable, row: LegsRow, rows: {Iron: {Sides_7_A7: [/Game/Demo/SK_Boots.SK_Boots, /Game/Demo/SK_Chest.SK_Chest]}}}
  /Game/Demo/SK_Main.SK_Main: {class: SkeletalMesh, materials: [/Game/Demo/MI_A.MI_A, null, /Game/Demo/MI_B.MI_B]}
  /Game/Demo/SK_Trim.SK_Trim: {class: SkeletalMesh, materials: [/Game/Demo/MI_B.MI_B, /Game/Demo/MI_C.MI_C]}
  /Game/Demo/SK_Spare.SK_Spare: {class: SkeletalMesh}
  /Game/Demo/SK_Hidden.SK_Hidden: {class: SkeletalMesh}
  /Game/Demo/SK_Cloak.SK_Cloak: {class: SkeletalMesh, materials: [/Game/Demo/MI_C.MI_C]}
  /Game/Demo/SK_Shirt_Manny.SK_Shirt_Manny: {class: SkeletalMesh, materials: [/Game/Demo/MI_A.MI_A]}
  /Game/Demo/SK_Shirt_Extra.SK_Shirt_Extra: {class: SkeletalMesh}
  /Game/Demo/SM_Robe.SM_Robe: {class: StaticMesh}
  /Game/Demo/MI_A.MI_A: {class: Material}
  /Game/Demo/MI_B.MI_B: {class: MaterialInstanceConstant}
  /Game/Demo/MI_C.MI_C: {class: MaterialInstanceConstant}
  /Game/Demo/DT_Chest.DT_Chest:
    class: DataTable
    row: ChestRow
    rows:
      Knight:
        Parts_1: {First_1: /Game/Demo/SK_Main.SK_Main, Second_2: /Game/Demo/SK_Trim.SK_Trim}
        Spare_2: [/Game/Demo/SK_Spare.SK_Spare, /Game/Demo/SK_Hidden.SK_Hidden]
        Loose_3: /Game/Demo/SK_Hidden.SK_Hidden
        Variants_4: [/Game/Demo/SK_Hidden.SK_Hidden]
        Again_5: /Game/Demo/SK_Main.SK_Main
      # What the doll value "Chest|Knight|Spare" names when it is split at its first bar.
      "Knight|Spare": {Again_5: /Game/Demo/SK_Spare.SK_Spare}
  /Game/Demo/DT_Robes.DT_Robes: {class: DataTable, row: RobeRow, rows: {Silk: {Mesh_1: /Game/Demo/SM_Robe.SM_Robe}}}
  /Game/Demo/DT_Defaults.DT_Defaults:
    class: DataTable
    row: DefaultsRow
    rows:
      $DefaultEquipment:
        Cloak_1: /Game/Demo/SK_Cloak.SK_Cloak
        Gloves_2: {First_1: /Game/Demo/SK_Main.SK_Main, Second_2: /Game/Demo/SK_Main.SK_Main}
  /Game/Demo/SK_Ann.SK_Ann: {class: SkeletalMesh}
  /Game/Demo/SK_Bob.SK_Bob: {class: SkeletalMesh}
%ASSETS%
objects:
  master: {class: BP_Master_C, values: {$CurrentCharacter: %CHARACTER%}}
  nameMaster: {class: BP_NameMaster_C, values: {$CurrentCharacter: manny}}
  accessories: {class: BP_Panel_C, values: {GlovesDataTable: /Game/Demo/DT_Gloves.DT_Gloves, BootsDataTable: /Game/Demo/DT_Boots.DT_Boots}}
  equipment: {class: BP_Panel_C, values: {CapesDataTable: /Game/Demo/DT_Capes.DT_Capes, ChestDataTable: /Game/Demo/DT_ChestVariants.DT_ChestVariants,
    HoodsDataTable: /Game/Demo/DT_Hoods.DT_Hoods, LegsDataTable: /Game/Demo/DT_Legs.DT_Legs}}
  # Only the accessories panel of setCatalogue has the defaults: the accessory slots reach it through IsSetDemo alone.
  setAccessories: {class: BP_Panel_C, values: {RobesDataTable: /Game/Demo/DT_Robes.DT_Robes, $DefaultsTable: /Game/Demo/DT_Defaults.DT_Defaults}}
  setEquipment: {class: BP_Panel_C, values: {ChestDataTable: /Game/Demo/DT_Chest.DT_Chest}}
  entry: {class: BP_Entry_C, values: {$Slot: %SLOT%, $Option: "%OPTION%"}}
  stray: {class: BP_Entry_C, values: {$Slot: Gloves, $Option: Leather}}
  shirt: {class: BP_Entry_C, values: {$Slot: Underlayer, $Option: "1"}}
  knight: {class: BP_NameEntry_C, values: {$Slot: chest, $Option: KNIGHT}}
  cloak: {class: BP_NameEntry_C, values: {$Slot: Cloaks, $Option: $DefaultEquipment}}
  gloves: {class: BP_NameEntry_C, values: {$Slot: Gloves, $Option: $DefaultEquipment}}
  robe: {class: BP_NameEntry_C, values: {$Slot: Robes, $Option: Silk}}
  shirt3: {class: BP_NameEntry_C, values: {$Slot: Underlayer, $Option: " 3"}}
  shirt4: {class: BP_NameEntry_C, values: {$Slot: underlayer, $Option: 4b}}
  shirt0: {class: BP_NameEntry_C, values: {$Slot: Underlayer, $Option: "0"}}
  noslot: {class: BP_NameEntry_C, values: {$Option: Knight}}
screens:
  catalogue:
    class: WBP_Catalogue_C
    values: {$MasterCharacter: master, $AccessoriesPanel: accessories, $EquipmentPanel: equipment, %SCREEN%}
    tree:
      - name: $InspectorSwitcher
        class: WidgetSwitcher
        children:
          - {name: Placeholder, class: TextBlock}
          - {name: $InspectorHost, class: NativeWidgetHost}
      - {name: $CatalogList, class: TileView, items: [entry]}
  setCatalogue:
    class: WBP_SetCatalogue_C
    values: {$MasterCharacter: nameMaster, $IsSetDemo: true, $AccessoriesPanel: setAccessories, $EquipmentPanel: setEquipment, $EquippedChest: "Chest|Knight|Spare"}
    tree:
      - name: $InspectorSwitcher
        class: WidgetSwitcher
        children:
          - {name: Placeholder, class: TextBlock}
          - {name: $InspectorHost, class: NativeWidgetHost}
      - {name: $CatalogList, class: TileView, items: [knight, cloak, gloves, robe, shirt3, shirt4, shirt0, noslot]}
  shirtCatalogue:
    class: WBP_Catalogue_C
    values: {$MasterCharacter: master}
    tree:
      - {name: $InspectorHost, class: NativeWidgetHost}
      - {name: $CatalogList, class: ListView, items: [shirt]}
steps:
)";

	/** The parts of the shared demo a test fills in. */
	struct FDemoParts
	{
		// Whole asset lines with their two-space indentation, put in place of a marker that stands
		// on a line of its own. Left empty, they leave a blank line.
		std::string Assets;
		// The defaults describe the plain case: Quinn with the Gloves entry in option Leather.
		// Demos that play another screen can leave the slot and option alone, as these belong to
		// the entry of the screen "catalogue".
		std::string Character = "Quinn";
		std::string Slot = "Gloves";
		std::string Option = "Leather";
		// Further "name: value" pairs for the screen "catalogue", separated by commas. Empty is
		// allowed: the marker follows a comma, and YAML accepts a trailing comma in such a
		// mapping.
		std::string ScreenValues;
	};

	/** The shared demo with its parts filled in and the steps after it, the demo's names filled in too. */
	std::string MakeDemo(const FDemoParts& Parts, const std::string& Steps)
	{
		// A copy of the template, so each demo starts with all its markers in place.
		std::string Text = ModelDemo;
		// Each marker stands once in the template. The one for the option stands inside quotes
		// there, so an option such as 2 is read as text and not as a number.
		const std::pair<const char*, std::string> Filled[] = {
			{"%ASSETS%", Parts.Assets},
			{"%CHARACTER%", Parts.Character},
			{"%SLOT%", Parts.Slot},
			{"%OPTION%", Parts.Option},
			{"%SCREEN%", Parts.ScreenValues},
		};
		for (const std::pair<const char*, std::string>& Part : Filled)
		{
			// Replaces the first occurrence only. A marker missing from the template would give
			// npos, and replace would throw std::out_of_range.
			Text.replace(Text.find(Part.first), std::string(Part.first).size(), Part.second);
		}
		// The names are filled in last, so the parts and the steps may use the $Words too. The
		// steps are simply appended, because the template ends with "steps:".
		return FillNames(Text + Steps);
	}

	/** A character table at the pack's path, with rows for Quinn and for Echo under the mannequins' suffix. */
	const char* const PackCharacterTable = R"(
  $CharacterTable:
    class: DataTable
    row: CharacterRow
    rows:
      Quinn: {DemoShirt_4_D4: /Game/Demo/SK_Shirt_Quinn.SK_Shirt_Quinn}
      Echo_UE5: {DemoShirt_4_D4: /Game/Demo/SK_Shirt_Echo.SK_Shirt_Echo})";

	/** One way to end up with a panel that shows nothing, and what the explanation must say about it. */
	struct FCause
	{
		std::string Name;
		std::string Slot;
		std::string Option;
		std::string Character;
		std::string ScreenValues;
		std::string Assets;
		// Name of the entry to select, which must be among the items of the catalogue's list.
		std::string Select;
		// Whether a tick follows the selection. Without it the panel keeps what it showed before,
		// the hint.
		bool bTick;
		/** What the panel shows. */
		std::vector<std::string> Tiles;
		// Whether the hint is expected. It belongs to a panel that has taken up no selection; an
		// item that yields no mesh gives false here together with empty Tiles.
		bool bHint;
		/** Names and phrases the explanation must hold. */
		std::vector<std::string> Phrases;
	};

	std::string MakeCauseDemo(const FCause& Cause)
	{
		// The first tick comes before the selection and attaches the panel, so there is a panel to
		// read even when the last tick is left out.
		const std::string Steps = "  - start\n  - add: catalogue\n  - tick\n  - select: [" + Cause.Select + "]\n" + (Cause.bTick ? "  - tick\n" : "");
		// FDemoParts orders its members differently from FCause: assets first, then character,
		// slot, option and screen values. All of them are strings, so the compiler would not
		// notice two that were swapped.
		return MakeDemo(FDemoParts{Cause.Assets, Cause.Character, Cause.Slot, Cause.Option, Cause.ScreenValues}, Steps);
	}

	TEST(ResolutionModelTest, TheCausesOfAnEmptyOrShortPanelAreNamedInTheDemosOwnWords)
	{
		using namespace DemoContract;
		// Filled in here because one case joins further assets to it; filling the names a second
		// time in MakeDemo finds nothing left to replace.
		const std::string CharacterTable = FillNames(PackCharacterTable);
		const std::string ShirtMaterial = GetShirtMaterialPath(2);
		const std::string Empty = EmptyStateText;
		// Each case changes one thing in a demo that would otherwise show its item. In the first,
		// Boots is no accessory slot, so the equipment panel is asked; its BootsDataTable is null
		// and no tiles result, although the accessories panel has such a table. In "a forgotten
		// tick" the model already gives SK_Gloves and MI_Leather, but the panel still shows the
		// hint. Two cases are short rather than empty: the missing shirt material leaves the mesh
		// alone, and the fixed-size array gives SK_Boots from element 0.
		const FCause Causes[] = {
			{"a slot that is not an accessory slot is served by the equipment panel", "Boots", "Leather", "Quinn", "$UsesCombinedSources: true", "", "entry",
				true, {}, false,
				{"\"Boots\" is not an accessory slot", EquipmentPanel, "BootsDataTable of equipment is null", "the other panel, " + std::string(AccessoriesPanel) + " of catalogue = accessories, has BootsDataTable", Empty}},
			{"IsSetDemo counts only when the screen has no UsesCombinedSources", "Gloves", "Leather", "Quinn", "$UsesCombinedSources: false, $IsSetDemo: true",
				"", "entry", true, {}, false,
				{std::string(UsesCombinedSources) + " of catalogue = false", std::string(IsSetDemo) + " is not read", "so " + std::string(EquipmentPanel),
					"GlovesDataTable of equipment is null"}},
			{"the character table is not at the pack's path", "Underlayer", "2", "Quinn", "",
				"  /Game/Demo/DT_Characters.DT_Characters: {class: DataTable, row: CharacterRow, rows: {Quinn: {DemoShirt_4_D4: "
				"/Game/Demo/SK_Shirt_Quinn.SK_Shirt_Quinn}}}",
				"entry", true, {}, false, {"no character table at " + std::string(CharacterTablePath), "variant 2"}},
			{"the shirt material is not at the pack's path", "Underlayer", "2", "Quinn", "",
				CharacterTable + FillNames("\n  /Game/Demo/$ShirtMaterial2.$ShirtMaterial2: {class: MaterialInstanceConstant}"), "entry", true, {"SK_Shirt_Quinn"}, false,
				{"no shirt material at " + ShirtMaterial, "row \"Quinn\""}},
			{"the suffixed row is only for the mannequins", "Underlayer", "2", "Echo", "", CharacterTable, "entry", true, {}, false,
				{"no row \"Echo\"", "\"Echo_UE5\" is not tried", "only for Manny and Quinn"}},
			{"a soft mesh that does not load", "Capes", "Wool", "Quinn", "", "", "entry", true, {}, false,
				{"CapesDataTable of equipment", "row \"Wool\"", "Mesh: no asset at /Game/Demo/SK_Cape_Wool.SK_Cape_Wool", "no skeletal mesh found"}},
			{"a mesh held in an array", "Chest", "Knight", "Quinn", "", "", "entry", true, {}, false,
				{"ChestDataTable of equipment", "Variants (array of 1: containers are never looked into)"}},
			{"a forgotten tick", "Gloves", "Leather", "Quinn", "$UsesCombinedSources: true", "", "entry", false, {}, true,
				{"[SK_Gloves, MI_Leather]", "rebuilds on a tick"}},
			{"the shirt column authored under another name", "Underlayer", "2", "Quinn", "",
				FillNames("  $CharacterTable: {class: DataTable, row: MisnamedCharacterRow, rows: {Quinn: {Shirt_5_E5: /Game/Demo/SK_Shirt_Quinn.SK_Shirt_Quinn}}}"),
				"entry", true, {}, false, {"row \"Quinn\"", "the row has no column \"DemoShirt\" (authored names: Shirt)"}},
			{"a mesh column declared as a soft class reference", "Hoods", "Wool", "Quinn", "", "", "entry", true, {}, false,
				{"row \"Wool\"", "Mesh is a soft class reference: class references are never read", "no skeletal mesh found"}},
			{"a mesh in the second element of a fixed-size array", "Legs", "Iron", "Quinn", "", "", "entry", true, {"SK_Boots"}, false,
				{"SK_Boots (Sides (element 0 of 2))", "Sides element 1 (only element 0 of a fixed-size array is read)"}},
		};
		for (const FCause& Cause : Causes)
		{
			SCOPED_TRACE(Cause.Name);
			// A session of its own for each cause, so no asset loaded or value set by one case
			// reaches the next.
			FModelSession Session(MakeCauseDemo(Cause), "cause.yaml", "catalogue");
			ASSERT_TRUE(Session.IsValid());
			for (const PlayKit::FStep& Step : Session.GetScenario().Steps)
			{
				Session.RunStep(Step);
			}
			// Stops at a demo whose steps failed, since its panel would say nothing about the
			// cause under test.
			ASSERT_EQ(Session.GetFailures(), 0) << Session.GetTranscript();
			PlayKit::FPanelState Panel;
			// The panel must exist in every case: one that shows nothing is not the same as none
			// at all.
			ASSERT_TRUE(Session.ReadPanel(Panel));
			// The names are joined into one text such as "[SK_Boots]", so a failure prints both
			// lists whole and in order.
			EXPECT_EQ(JoinNames(Panel.Tiles), JoinNames(Cause.Tiles));
			EXPECT_EQ(Panel.bHintShown, Cause.bHint);
			// Taken after the last step, so it explains the very state of the panel that was just
			// checked.
			const std::string Explanation = Session.Explain();
			for (const std::string& Phrase : Cause.Phrases)
			{
				EXPECT_NE(Explanation.find(Phrase), std::string::npos) << "missing: " << Phrase << "\n"
																	   << Explanation;
			}
		}
	}

	TEST(ResolutionModelTest, TheSampleDemoShowsWhatTheModelGivesAtEveryTick)
	{
		// Names no screen and so relies on the default, "catalogue". If the sample demo's screen
		// were called otherwise, no tick would count and the check for at least one tick would
		// fail.
		ExpectEveryTickWithPanelCompared(PlayComparingEveryTick(std::string(PlayKit::GetSampleDemoText()), PlayKit::SampleDemoName));
	}

	/**
	 * A character table that is on disk until the first shirt is shown, whose shirts are weak references: a weak
	 * reference finds its mesh only when the same load brought it in before, through a hard reference set earlier.
	 */
	const char* const WeakShirtTable = R"(
  $CharacterTable:
    class: DataTable
    row: WeakCharacterRow
    rows:
      Ann: {Body: /Game/Demo/SK_Ann.SK_Ann, DemoShirt: /Game/Demo/SK_Ann.SK_Ann}
      Bob: {DemoShirt: /Game/Demo/SK_Bob.SK_Bob, Body: /Game/Demo/SK_Bob.SK_Bob}
  $ShirtMaterials/$ShirtMaterial1.$ShirtMaterial1: {class: MaterialInstanceConstant})";

	const char* const WeakShirtSteps = R"(  - start
  - add: shirtCatalogue
  - tick
  - select: [shirt]
  - tick
  - expect: {tiles: %FIRST_TILES%}
  - set: {object: master, property: $CurrentCharacter, value: %SECOND%}
  - tick
  - expect: {tiles: %SECOND_TILES%, loads: 4}
)";

	TEST(ResolutionModelTest, AWeakReferenceInATableOnDiskIsPredictedInLoadOrder)
	{
		// Ann's row sets the hard reference first, so her weak shirt finds the mesh; Bob's row sets the weak one first.
		const std::string AnnTiles = FillNames("[SK_Ann, $ShirtMaterial1]");
		// Bob's shirt is expected to stay empty in both orders, even though his Body column holds
		// the same mesh by a hard reference: that reference is set after the weak one.
		const std::string BobTiles = "[]";
		// Two characters in the order they are shown, each with the tiles expected for it; the
		// texts go straight into the steps' markers.
		struct FOrder
		{
			std::string First;
			std::string FirstTiles;
			std::string Second;
			std::string SecondTiles;
		};
		// Played both ways round, with the same tiles expected for a character whether it comes
		// first or second. What decides is the order of the columns within the row, not which
		// shirt was looked at before.
		const FOrder Orders[] = {{"Ann", AnnTiles, "Bob", BobTiles}, {"Bob", BobTiles, "Ann", AnnTiles}};
		for (const FOrder& Order : Orders)
		{
			SCOPED_TRACE(Order.First + " first");
			// A fresh copy of the steps, as filling the markers uses them up. The load count
			// expected at the end is part of the template and so is the same for both orders.
			std::string Steps = WeakShirtSteps;
			for (const std::pair<std::string, std::string>& Part : {std::pair<std::string, std::string>{"%FIRST_TILES%", Order.FirstTiles}, {"%SECOND%", Order.Second}, {"%SECOND_TILES%", Order.SecondTiles}})
			{
				// The markers are closed by a percent sign, so "%SECOND%" cannot match the
				// beginning of "%SECOND_TILES%". Each must be present, or replace throws
				// std::out_of_range.
				Steps.replace(Steps.find(Part.first), Part.first.size(), Part.second);
			}
			// Slot and option keep their defaults: shirtCatalogue lists the entry "shirt", which
			// has its own values in the template. Only the character matters, as that screen reads
			// it from the master object.
			FDemoParts Parts;
			Parts.Assets = WeakShirtTable;
			Parts.Character = Order.First;
			// The screen has to be named, since the default "catalogue" is never added by these
			// steps and would give no ticks to compare.
			ExpectEveryTickWithPanelCompared(PlayComparingEveryTick(MakeDemo(Parts, Steps), "weak-shirt.yaml", "shirtCatalogue"));
		}
	}

	/** The character table of setCatalogue: Manny only under the mannequins' suffix, the shirt inside a structure. */
	const char* const PairShirtTable = R"(
  $CharacterTable:
    class: DataTable
    row: PairCharacterRow
    rows:
      Manny_UE5: {Shirt_1: {Second_2: /Game/Demo/SK_Shirt_Manny.SK_Shirt_Manny, First_1: /Game/Demo/SK_Shirt_Extra.SK_Shirt_Extra}}
  $ShirtMaterials/$ShirtMaterial3.$ShirtMaterial3: {class: MaterialInstanceConstant})";

	/** Steps through the corners of setCatalogue: each of its tick is compared with the model. */
	const char* const RichSteps = R"(  - start
  - add: setCatalogue
  - tick
  - select: [knight]
  - tick
  - select: [cloak]
  - tick
  - select: [gloves]
  - tick
  - select: [robe]
  - tick
  - select: [shirt3]
  - tick
  - select: [shirt4]
  - tick
  - select: [shirt0]
  - tick
  - select: [noslot]
  - tick
  - set: {object: nameMaster, property: $CurrentCharacter, value: Quinn}
  - select: [shirt3]
  - tick
  - set: {object: setCatalogue, property: $SelectedDollSlot, value: Chest}
  - tick
  - set: {object: setCatalogue, property: $EquippedChest, value: "|Knight"}
  - set: {object: setCatalogue, property: $SelectedDollSlot, value: Chest}
  - tick
  - set: {object: setCatalogue, property: $EquippedChest, value: "Chest|"}
  - tick
  - set: {object: setCatalogue, property: $EquippedChest, value: "Chest|Knight"}
  - tick
  - unload: /Game/Demo/SK_Trim.SK_Trim
  - set: {object: setCatalogue, property: $SelectedDollSlot, value: ""}
  - select: [knight]
  - tick
  - end
)";

	// Shared by the two tests below, so both work on the same steps. The second one picks steps by
	// their position; a step put in near the beginning of RichSteps has to be allowed for there.
	// The character, slot and option stay at their defaults, because setCatalogue has its own
	// master object and entries.
	std::string MakeRichDemo()
	{
		FDemoParts Parts;
		Parts.Assets = PairShirtTable;
		return MakeDemo(Parts, RichSteps);
	}

	TEST(ResolutionModelTest, ARichDemoShowsWhatTheModelGivesAtEveryTick)
	{
		// The steps lead through each entry of the list, then a changed character and several doll
		// values, some with an empty half such as "|Knight" and "Chest|". Near the end SK_Trim is
		// unloaded and the knight selected again, so the last prediction has to deal with a mesh
		// that is no longer in memory.
		ExpectEveryTickWithPanelCompared(PlayComparingEveryTick(MakeRichDemo(), "rich-demo.yaml", "setCatalogue"));
	}

	TEST(ResolutionModelTest, ARichRowIsAccountedForColumnByColumn)
	{
		FModelSession Session(MakeRichDemo(), "rich-demo.yaml", "setCatalogue");
		ASSERT_TRUE(Session.IsValid());
		// Refers into the session's scenario and is valid as long as Session lives.
		const std::vector<PlayKit::FStep>& Steps = Session.GetScenario().Steps;
		// Up to the knight's selection, before its tick: the trim is not loaded yet.
		for (size_t Index = 0; Index < 4; ++Index)
		{
			Session.RunStep(Steps[Index]);
		}
		const PlayKit::FResolution Resolution = Session.Resolve();
		// Meshes come first, in column order, then their materials. Parts gives SK_Main and
		// SK_Trim, Spare gives SK_Spare from element 0, and Again repeats SK_Main, which is
		// dropped. SK_Main then adds MI_A and MI_B around an empty slot, and SK_Trim adds MI_C,
		// its MI_B being listed already. SK_Hidden is absent, as it stands only in element 1, in a
		// column of no mesh type and in an array.
		EXPECT_EQ(JoinNames(Resolution.GetAssetNames()), "[SK_Main, SK_Trim, SK_Spare, MI_A, MI_B, MI_C]");
		const std::string Account = PlayKit::DescribeResolution(Resolution, "");
		// The entry says "chest" and "KNIGHT" while the table's row is "Knight": the account must
		// show the entry's spelling for the item and the table's own for the row. The remaining
		// phrases each stand for a column or material that was taken, skipped or found twice.
		const std::string Phrases[] = {
			"slot \"chest\", option \"KNIGHT\"",
			"\"chest\" is not an accessory slot",
			"row \"Knight\" of /Game/Demo/DT_Chest.DT_Chest",
			"SK_Trim (Parts.Second, soft, not loaded: the module loads /Game/Demo/SK_Trim.SK_Trim)",
			"SK_Spare (Spare (element 0 of 2))",
			"Loose holds SK_Hidden but is declared as an object reference (Object)",
			"Variants (array of 1",
			"Again: SK_Main again (listed once)",
			"MI_B of SK_Trim again (listed once)",
			"SK_Main material slot 1 empty",
		};
		for (const std::string& Phrase : Phrases)
		{
			EXPECT_NE(Account.find(Phrase), std::string::npos) << "missing: " << Phrase << "\n"
															   << Account;
		}
	}
}
