// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/DemoContract.h"
#include "PlayKit/ModelOracle.h"
#include "PlayKit/PanelView.h"
#include "PlayKit/SampleDemo.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"

#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Objects.h"
#include "StandIn/Slate.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/STableViewBase.h"

#include "ScenarioTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	using namespace DemoContract;

	/** The standard screen tree: the host and the list. */
	std::string StandardTree()
	{
		// Indented to stand directly under a screen's "tree:" key and ended with a line break, so
		// a test can append further widgets. The list holds gloves alone; the entry stray is left
		// out on purpose for the test that selects it.
		return std::string("      - {name: ") + InspectorHost + ", class: NativeWidgetHost}\n      - {name: " + CatalogList + ", class: TileView, items: [gloves]}\n";
	}

	/**
	 * Gloves with a mesh and a material, on two screens that share one entry; Tree is the screens' widget tree,
	 * OtherScreen, when given, what follows the second screen's class in place of the first's values and tree.
	 */
	std::string GlovesDemo(const std::string& Steps, const std::string& Tree = StandardTree(), const std::string& OtherScreen = "")
	{
		// The part of a screen after its class. The first screen always uses it, with Tree inside;
		// the second uses it too unless OtherScreen is given.
		const std::string Values = std::string("    values: {") + EquipmentPanel + ": panel}\n    tree:\n" + Tree;
		const std::string Screen = "    class: WBP_Catalogue_C\n" + Values;
		// Gloves with option Leather leads through the panel's table to row Leather, then to
		// SK_Gloves and its material MI_Leather: two tiles, which the tests count on. The entry
		// stray has the same slot and option, so it differs from gloves only in not being listed.
		// Steps come last and need their own two-space indentation.
		return std::string("structs:\n  GloveRow: [{name: Mesh, kind: object, class: SkeletalMesh}]\nclasses:\n")
			+ "  BP_Panel_C: {properties: [{name: Gloves" + SlotTableSuffix + ", kind: object, class: DataTable}]}\n"
			+ "  BP_Entry_C: {properties: [{name: " + EntrySlot + ", kind: string}, {name: " + EntryOption + ", kind: string}]}\n"
			+ "  WBP_Catalogue_C: {super: UserWidget, properties: [{name: " + EquipmentPanel + ", kind: object}]}\n"
			+ "assets:\n"
			+ "  /Game/Demo/SK_Gloves.SK_Gloves: {class: SkeletalMesh, materials: [/Game/Demo/MI_Leather.MI_Leather]}\n"
			+ "  /Game/Demo/MI_Leather.MI_Leather: {class: MaterialInstanceConstant}\n"
			+ "  /Game/Demo/DT_Gloves.DT_Gloves: {class: DataTable, row: GloveRow, rows: {Leather: {Mesh: /Game/Demo/SK_Gloves.SK_Gloves}}}\n"
			+ "objects:\n"
			+ "  panel: {class: BP_Panel_C, values: {Gloves" + SlotTableSuffix + ": /Game/Demo/DT_Gloves.DT_Gloves}}\n"
			+ "  gloves: {class: BP_Entry_C, values: {" + EntrySlot + ": Gloves, " + EntryOption + ": Leather}}\n"
			+ "  stray: {class: BP_Entry_C, values: {" + EntrySlot + ": Gloves, " + EntryOption + ": Leather}}\n"
			+ "screens:\n  catalogue:\n" + Screen + "  other:\n    class: WBP_Catalogue_C\n" + (OtherScreen.empty() ? Values : OtherScreen) + "steps:\n" + Steps;
	}

	/** A scenario played step by step, the panel checked against the model after every tick when asked. */
	class FPlayedSession : public PlayKitTest::FTextSession
	{
	public:
		// The options are built by a lambda called on the spot, because the base class needs them
		// before the body of this constructor runs. The tests check Session for null before they
		// use it.
		FPlayedSession(const std::string& Text, const bool bCheckModel)
			: FTextSession(Text, "demo.yaml", [bCheckModel]()
				{
					PlayKit::FPlayOptions Checking;
					Checking.bCheckModel = bCheckModel;
					return Checking;
				}())
		{
		}
	};

	/** Everything explain must leave as it was. */
	struct FObservable
	{
		int32 Loads = 0;
		int32 LiveObjects = 0;
		int32 LiveThumbnails = 0;
		int32 Opened = 0;
		// Stays at -1 while no panel can be read. Zero is a real count, so the sample demo test
		// takes a value of 0 or more as the sign that a panel is shown.
		int32 ListRefreshes = -1;
		// Also -1 without a panel, which keeps a missing panel apart from one with no rows.
		int32 Rows = -1;
		std::vector<int32> SelectedTiles;
		PlayKit::FPanelState Look;

		// Takes the counters in any case and the panel's part only when its state can be read.
		// Without a panel the members keep their defaults, so two readings without one compare
		// equal in that part, and a panel that appears or goes shows as a difference.
		static FObservable Read(const PlayKit::FSession& Session)
		{
			FObservable Observed;
			Observed.Loads = StandIn::GetLoadCount();
			Observed.LiveObjects = StandIn::GetLiveObjects().Num();
			Observed.LiveThumbnails = StandIn::GetLiveThumbnailCount();
			Observed.Opened = StandIn::GetOpenEditorRequests().Num();
			const TSharedPtr<SWidget> Panel = Session.GetPanel();
			if (PlayKit::ReadPanelState(Panel, Observed.Look))
			{
				// Needs a shared reference, which may be made only from a valid pointer; the
				// successful read above stands for that.
				const PlayKit::FPanelView View(Panel.ToSharedRef());
				Observed.ListRefreshes = View.GetListRefreshCount();
				Observed.Rows = View.GetRowCount();
				Observed.SelectedTiles = View.GetSelectedTiles();
			}
			return Observed;
		}

		// Compares Look by its tiles, hint and empty text one by one. A member added to this
		// structure takes part in the check only when it is added here as well.
		bool operator==(const FObservable& Other) const
		{
			return Loads == Other.Loads && LiveObjects == Other.LiveObjects && LiveThumbnails == Other.LiveThumbnails && Opened == Other.Opened
				&& ListRefreshes == Other.ListRefreshes && Rows == Other.Rows && SelectedTiles == Other.SelectedTiles && Look.Tiles == Other.Look.Tiles
				&& Look.bHintShown == Other.Look.bHintShown && Look.EmptyText == Other.Look.EmptyText;
		}
	};

	// Counts occurrences that do not overlap, since each search starts behind the last match: "aa"
	// is found twice in "aaaa", at 0 and 2. Part must not be empty, or the search would never move
	// on.
	size_t CountOf(const std::string& Text, const std::string& Part)
	{
		size_t Count = 0;
		for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + Part.size()))
		{
			++Count;
		}
		return Count;
	}

	/** The panel's empty-state text block: the panel's one text outside the tile view that is empty while tiles show. */
	TSharedPtr<STextBlock> FindEmptyTextBlock(const TSharedRef<SWidget>& Widget)
	{
		// The tile view is left out with everything below it, so a blank text inside a tile cannot
		// be taken for the empty-state text.
		if (dynamic_cast<STableViewBase*>(&Widget.Get()) != nullptr)
		{
			return nullptr;
		}
		// Takes the first blank text block in depth-first order. It finds the right one only while
		// tiles show, because the empty-state text is blank just then; callers must bring the
		// panel into that state first.
		if (STextBlock* Text = dynamic_cast<STextBlock*>(&Widget.Get()); Text != nullptr && Text->GetText().IsEmpty())
		{
			// Shares ownership with the widget tree, so the caller can hold the block and change
			// its text.
			return StaticCastSharedRef<STextBlock>(Widget);
		}
		for (const TSharedRef<SWidget>& Child : StandIn::GetChildWidgets(Widget))
		{
			// The first find ends the search; a null result moves on to the next child.
			if (TSharedPtr<STextBlock> Found = FindEmptyTextBlock(Child))
			{
				return Found;
			}
		}
		return nullptr;
	}
}

TEST(ModelOracleTest, ExplainChangesNothingAtAnyStepOfTheSampleDemo)
{
	FPlayedSession Played(std::string(PlayKit::GetSampleDemoText()), false);
	ASSERT_NE(Played.Session, nullptr);
	const PlayKit::FStep Explain{PlayKit::FExplainStep{}, 0};
	int32 StepsWithPanel = 0;
	for (const PlayKit::FStep& Step : Played.Scenario.Steps)
	{
		Played.Session->RunStep(Step);
		// Read after the demo's step and before explain, so that whatever differs afterwards was
		// changed by explain.
		const FObservable Before = FObservable::Read(*Played.Session);
		// Marks where the transcript ends now. The search below starts here and cannot be
		// satisfied by the account of an earlier explain.
		const size_t TranscriptBefore = Played.Transcript.str().size();
		Played.Session->RunStep(Explain);
		EXPECT_TRUE(FObservable::Read(*Played.Session) == Before) << "explain after line " << Step.Line.Value << " changed what the session shows";
		// While a panel is shown, explain always gives its account down to the result.
		if (Before.ListRefreshes >= 0)
		{
			++StepsWithPanel;
			// Looks for the account's closing part, so an account that breaks off halfway fails as
			// well.
			EXPECT_NE(Played.Transcript.str().find("result ", TranscriptBefore), std::string::npos) << "explain after line " << Step.Line.Value << " gave no account";
		}
	}
	EXPECT_EQ(Played.Session->Finish().Failures, 0) << Played.Errors.str();
	// Without this the loop could pass without a single account having been checked, if the panel
	// never appeared.
	EXPECT_GT(StepsWithPanel, 0) << "the sample demo never shows its panel";
}

TEST(ModelOracleTest, ExplainGivesTheAccountOrSaysWhyItCannot)
{
	struct FCase
	{
		const char* Name;
		std::string Steps;
		std::vector<std::string> Phrases;
	};
	// Each case ends with explain and differs in how far the demo has come. In "one screen before
	// its tick" the entry is selected but no tick follows: the account must already work out the 2
	// tiles, SK_Gloves and MI_Leather, and still say that no panel is attached.
	const FCase Cases[] = {
		{"no screen", "  - start\n  - explain\n", {"playing, module loaded, ticker on", "no user widget in the play world"}},
		{"two screens, no panel", "  - start\n  - add: catalogue\n  - add: other\n  - explain\n",
			{"catalogue: in the viewport, with", "other: in the viewport", "attaches   to catalogue, the first screen that qualifies"}},
		{"one screen before its tick", "  - start\n  - add: catalogue\n  - select: [gloves]\n  - explain\n",
			{"slot \"Gloves\", option \"Leather\"", "row \"Leather\"", "2 tiles", "no panel attached"}},
		{"the panel's screen among two", "  - start\n  - add: catalogue\n  - tick\n  - add: other\n  - select: {screen: catalogue, items: [gloves]}\n  - tick\n  - explain\n",
			{"gloves selected in " + std::string(CatalogList), "SK_Gloves", "the panel shows what the rules give"}},
		{"the panel's screen destroyed", "  - start\n  - add: catalogue\n  - tick\n  - destroy: {screen: catalogue}\n  - explain\n",
			{"the panel's screen is gone"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPlayedSession Played(GlovesDemo(Case.Steps), false);
		ASSERT_NE(Played.Session, nullptr);
		Played.PlayAll();
		// An explain that cannot give an account must not count as a failed step.
		EXPECT_EQ(Played.Session->Finish().Failures, 0) << Played.Errors.str();
		const std::string Transcript = Played.Transcript.str();
		// Cuts the transcript at the last "explain", so phrases printed by earlier steps do not
		// count. Each case's steps must hold an explain: with no match the position is npos and
		// substr throws std::out_of_range.
		const std::string Account = Transcript.substr(Transcript.rfind("explain"));
		for (const std::string& Phrase : Case.Phrases)
		{
			EXPECT_NE(Account.find(Phrase), std::string::npos) << "missing: " << Phrase << "\n"
															   << Account;
		}
	}
}

TEST(ModelOracleTest, EachMistakeAroundThePanelIsNamedByTheRunner)
{
	const std::string Host = InspectorHost;
	// The list of the standard tree without its host, for the cases that put a misspelt or wrapped
	// host in front of it.
	const std::string List = std::string("      - {name: ") + CatalogList + ", class: TileView, items: [gloves]}\n";
	// The order that normally shows tiles: one tick attaches the panel, then the selection is
	// made, and the next tick fills it. The case without a tick between add and select departs
	// from this on purpose.
	const std::string Flow = "  - start\n  - add: catalogue\n  - tick\n  - select: [gloves]\n  - tick\n";
	struct FCase
	{
		const char* Name;
		std::string Tree;
		std::string OtherScreen;
		std::string Steps;
		std::vector<std::string> Phrases;
	};
	// Each demo holds one mistake, and the phrases are what the runner must say about it. In the
	// simulation case the phrases include "ticker off", so the tick attaches nothing. In the last
	// case stray is a valid object of the demo, but not an item of the list.
	const FCase Cases[] = {
		{"the host misspelt", "      - {name: EditorAssetInspecter, class: NativeWidgetHost}\n" + List, "", Flow + "  - expect: {tiles: [SK_Gloves, MI_Leather]}\n",
			{"tiles: no panel", "no widget " + Host + " (did you mean 'EditorAssetInspecter'?): not recognised"}},
		{"a simulation", StandardTree(), "", "  - start: simulate\n  - add: catalogue\n  - tick\n  - expect: {attached: catalogue}\n",
			{"simulating, module loaded, ticker off", "never for a simulation"}},
		{"no tick between add and select", StandardTree(), "", "  - start\n  - add: catalogue\n  - select: [gloves]\n  - tick\n  - expect: {tiles: [SK_Gloves, MI_Leather]}\n",
			{"the panel was attached by the latest tick", "from the tick after the one that attached it"}},
		{"the badge misspelt", StandardTree() + "      - {name: HiddenBraceletBadge, class: Image}\n", "", Flow + "  - expect: {notice: shown}\n",
			{"no widget " + std::string(BraceletsBadge) + " (did you mean 'HiddenBraceletBadge'?)"}},
		{"the host wrapped inside the switcher",
			std::string("      - name: ") + InspectorSwitcher + "\n        class: WidgetSwitcher\n        children:\n          - {name: Placeholder, class: TextBlock}\n"
				+ "          - {name: Wrapper, class: VerticalBox, children: [{name: " + Host + ", class: NativeWidgetHost}]}\n" + List,
			"", Flow + "  - expect: {switcher: {screen: catalogue, active: 1}}\n",
			{"is not the host's direct parent (that is Wrapper, a VerticalBox)"}},
		{"a select of an entry the list does not hold", StandardTree(), "", "  - start\n  - add: catalogue\n  - tick\n  - select: [stray]\n",
			{"select: 'stray' is not among the items of '" + std::string(CatalogList) + "' of screen 'catalogue' [gloves]"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPlayedSession Played(GlovesDemo(Case.Steps, Case.Tree, Case.OtherScreen), false);
		ASSERT_NE(Played.Session, nullptr);
		Played.PlayAll();
		// The number of failures is not checked here: these demos are meant to go wrong, and what
		// counts is the wording.
		Played.Session->Finish();
		// Some phrases come in the account and others in the error output, so both are searched as
		// one text.
		const std::string Said = Played.Transcript.str() + Played.Errors.str();
		for (const std::string& Phrase : Case.Phrases)
		{
			EXPECT_NE(Said.find(Phrase), std::string::npos) << "missing: " << Phrase << "\n"
															<< Said;
		}
	}
}

TEST(ModelOracleTest, TheNestedScreenIsNamedAsNested)
{
	// The second screen lives inside the first's tree: it is never a top-level widget of the viewport.
	const std::string Nested = std::string("    parent: catalogue\n    values: {") + EquipmentPanel + ": panel}\n    tree:\n" + StandardTree();
	// The first screen's tree is a bare Frame and the standard tree goes to the nested screen. So
	// catalogue fails for want of a host, while other has one but does not qualify because it is
	// nested; the account must give each its own reason.
	FPlayedSession Played(GlovesDemo("  - start\n  - add: catalogue\n  - add: other\n  - tick\n  - explain\n", "      - {name: Frame, class: CanvasPanel}\n", Nested), false);
	ASSERT_NE(Played.Session, nullptr);
	Played.PlayAll();
	Played.Session->Finish();
	const std::string Said = Played.Transcript.str();
	EXPECT_NE(Said.find("other: nested in catalogue, not a top-level user widget in the viewport"), std::string::npos) << Said;
	EXPECT_NE(Said.find("catalogue: no widget " + std::string(InspectorHost)), std::string::npos) << Said;
}

TEST(ModelOracleTest, AFailedPanelCheckIsFollowedByTheAccountOnce)
{
	// tiles and hint fail for one cause: one account, under the first failure; loads failing gets none.
	FPlayedSession Played(GlovesDemo("  - start\n  - add: catalogue\n  - tick\n  - select: [gloves]\n  - tick\n"
									 "  - expect: {tiles: [MI_Leather], hint: shown, loads: 7}\n"),
		false);
	ASSERT_NE(Played.Session, nullptr);
	// Set before the first step, so the whole play runs quietly and the account has to come with
	// the failure itself.
	Played.Options.bQuiet = true;
	Played.PlayAll();
	// One failure for each key of the expect step: the panel shows SK_Gloves and MI_Leather rather
	// than MI_Leather alone, its hint is hidden, and the load count is not 7.
	EXPECT_EQ(Played.Session->Finish().Failures, 3);
	const std::string Errors = Played.Errors.str();
	// An account has one indented "item" line, so counting those lines counts the accounts.
	EXPECT_EQ(CountOf(Errors, "\n    item "), 1u) << Errors;
	const size_t Tiles = Errors.find(": tiles: ");
	const size_t Account = Errors.find("\n    item ");
	const size_t Hint = Errors.find(": hint: ");
	ASSERT_NE(Tiles, std::string::npos) << Errors;
	// The account must stand between the two panel failures: below tiles, which caused it, and
	// above hint, which does not repeat it.
	EXPECT_LT(Tiles, Account);
	EXPECT_LT(Account, Hint);
	EXPECT_NE(Errors.find("    materials  MI_Leather"), std::string::npos) << Errors;
	// Searches from the loads failure to the end of the output. That failure does not concern the
	// panel's look and so brings no account.
	EXPECT_EQ(Errors.substr(Errors.find(": loads: ")).find("    item "), std::string::npos) << Errors;
}

TEST(ModelOracleTest, APollRebuildsOnlyWhenSlotOptionOrCharacterChanged)
{
	// What the rules give for a selected item. No session is played: ApplyPoll works on plain
	// values, and the asset needs no object behind it.
	PlayKit::FResolution Gloves;
	Gloves.bScreenAlive = true;
	Gloves.Slot = "Gloves";
	Gloves.Option = "Leather";
	Gloves.Character = "Quinn";
	Gloves.Assets = {{"SK_Gloves", "/Game/Demo/SK_Gloves.SK_Gloves", nullptr}};
	Gloves.bHintShown = false;

	// A panel already showing the same item, but with the tile SK_Old instead of SK_Gloves. The
	// tile left after a poll therefore tells whether the panel was rebuilt.
	PlayKit::FPanelMemory Shown = PlayKit::MakeNewPanelMemory();
	Shown.Slot = "Gloves";
	Shown.Option = "Leather";
	Shown.Character = "Quinn";
	Shown.Look.Tiles = {"SK_Old"};
	Shown.Look.bHintShown = false;

	struct FCase
	{
		const char* Name;
		PlayKit::FPanelMemory Memory;
		PlayKit::FResolution Resolution;
		bool bRebuilds;
		std::vector<std::string> Tiles;
		bool bHint;
	};
	// The same slot and option in other letter case, which must count as no change.
	PlayKit::FResolution OtherCase = Gloves;
	OtherCase.Slot = "GLOVES";
	OtherCase.Option = "leather";
	PlayKit::FResolution OtherCharacter = Gloves;
	OtherCharacter.Character = "Manny";
	// Left at its defaults: the screen is not alive, and the empty slot and option must not be
	// taken for a deselection.
	PlayKit::FResolution ScreenGone;
	PlayKit::FResolution NothingSelected;
	NothingSelected.bScreenAlive = true;
	// Has Quinn in common with Shown, so against Shown only slot and option differ, and against a
	// new panel only the character does. Each case thus tests one cause of a rebuild.
	PlayKit::FResolution NothingSelectedQuinn = NothingSelected;
	NothingSelectedQuinn.Character = "Quinn";
	const FCase Cases[] = {
		{"a new panel takes its first item", PlayKit::MakeNewPanelMemory(), Gloves, true, {"SK_Gloves"}, false},
		{"letter case is no change: the old tiles stay", Shown, OtherCase, false, {"SK_Old"}, false},
		{"the same item with other content: the old tiles stay", Shown, Gloves, false, {"SK_Old"}, false},
		{"another character rebuilds", Shown, OtherCharacter, true, {"SK_Gloves"}, false},
		{"a gone screen changes nothing", Shown, ScreenGone, false, {"SK_Old"}, false},
		{"nothing selected and no character equals a new panel", PlayKit::MakeNewPanelMemory(), NothingSelected, false, {}, true},
		{"a character alone rebuilds to the hint", PlayKit::MakeNewPanelMemory(), NothingSelectedQuinn, true, {}, true},
		{"deselecting rebuilds to the hint", Shown, NothingSelectedQuinn, true, {}, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A copy, since ApplyPoll changes the memory it is given and the cases are constant.
		PlayKit::FPanelMemory Memory = Case.Memory;
		EXPECT_EQ(PlayKit::ApplyPoll(Memory, Case.Resolution).Value, Case.bRebuilds);
		EXPECT_EQ(Memory.Look.Tiles, Case.Tiles);
		EXPECT_EQ(Memory.Look.bHintShown, Case.bHint);
		// After a rebuild the memory must hold the new item; otherwise the next poll would see the
		// same change again and rebuild once more.
		if (Case.bRebuilds)
		{
			EXPECT_EQ(Memory.Slot, Case.Resolution.Slot);
			EXPECT_EQ(Memory.Character, Case.Resolution.Character);
		}
	}
}

TEST(ModelOracleTest, ADisagreementNamesOnlyWhatDiffers)
{
	const PlayKit::FPanelState Shown{{"SK_A", "MI_B"}, false, ""};
	struct FCase
	{
		PlayKit::FPanelState Found;
		std::string Text;
	};
	// An empty text stands for agreement. The order of tiles counts: the same two names swapped
	// are a disagreement. Parts that agree are left out, so the last case speaks of tiles and not
	// of the hint.
	const FCase Cases[] = {
		{{{"SK_A", "MI_B"}, false, ""}, ""},
		{{{"MI_B", "SK_A"}, false, ""}, "expected tiles [SK_A, MI_B], found tiles [MI_B, SK_A]"},
		{{{"SK_A", "MI_B"}, true, EmptyStateText}, std::string("expected hint collapsed, empty text \"\", found hint shown, empty text \"") + EmptyStateText + "\""},
		{{{}, false, ""}, "expected tiles [SK_A, MI_B], found tiles []"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(PlayKit::DescribeDisagreement(Shown, Case.Found), Case.Text);
	}
}

TEST(ModelOracleTest, CheckModelAcceptsStaleTilesAndReportsAPanelAlteredBehindTheModulesBack)
{
	// A deleted asset leaves its tile (the item did not change, so nothing rebuilds): no disagreement. Then the
	// empty-state text is set from outside: the next tick, which rebuilds nothing, must report it.
	FPlayedSession Played(GlovesDemo("  - start\n  - add: catalogue\n  - tick\n  - select: [gloves]\n  - tick: 2\n"
									 "  - delete: /Game/Demo/MI_Leather.MI_Leather\n  - tick\n  - expect: {tiles: [SK_Gloves, MI_Leather]}\n"),
		true);
	ASSERT_NE(Played.Session, nullptr);
	Played.PlayAll();
	// Reads the result so far without finishing, because the session still has to play one more
	// tick below.
	EXPECT_EQ(Played.Session->GetResult().Failures, 0) << Played.Errors.str();
	EXPECT_FALSE(Played.Session->TakeModelDisagreement().has_value());

	const TSharedPtr<SWidget> Panel = Played.Session->GetPanel();
	ASSERT_TRUE(Panel.IsValid());
	// The search relies on the two tiles still being shown: the empty-state text is blank then and
	// can be told from other texts.
	const TSharedPtr<STextBlock> EmptyText = FindEmptyTextBlock(Panel.ToSharedRef());
	ASSERT_TRUE(EmptyText.IsValid());
	EmptyText->SetText(FText::FromString(TEXT("tampered")));
	Played.Session->RunStep(PlayKit::FStep{PlayKit::FTickStep{}, 99});

	EXPECT_EQ(Played.Session->GetResult().Failures, 1);
	// Taking the disagreement also removes it, so a second call gives nothing until another one is
	// found.
	const std::optional<std::string> Disagreement = Played.Session->TakeModelDisagreement();
	ASSERT_TRUE(Disagreement.has_value());
	// Only the first line is compared exactly; the account that follows it is checked for a single
	// phrase.
	EXPECT_EQ(Disagreement->substr(0, Disagreement->find('\n')), "expected empty text \"\", found empty text \"tampered\"");
	EXPECT_NE(Disagreement->find("polled, not rebuilt"), std::string::npos) << *Disagreement;
	EXPECT_FALSE(Played.Session->TakeModelDisagreement().has_value());
	EXPECT_NE(Played.Errors.str().find("demo.yaml:99: model: expected empty text"), std::string::npos) << Played.Errors.str();
}
