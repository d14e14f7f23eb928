// Copyright Tarnel Demo Editor contributors.
#include "ModuleTestSupport.h"
#include "TarnelDemoEditorModule.h"

#include "PlayKit/DemoContract.h"

#include "Components/ComboBoxString.h"
#include "Engine/DataTable.h"
#include "StandIn/Content.h"
#include "StandIn/Objects.h"
#include "Templates/Casts.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
	using namespace ModuleTest;

	using DemoContract::CharacterTablePath;

	/** The property of a panel that holds a slot's table. */
	FString SlotTableProperty(const FString& Slot)
	{
		// The class definition and the values set on the panels both take their property names
		// from here, so the two can't drift apart.
		return Slot + DemoContract::SlotTableSuffix;
	}

	/** The slots whose table properties a panel has; it has none for Boots. */
	const TCHAR* const PanelSlots[] = {TEXT("Gloves"), TEXT("Cloaks"), TEXT("Shoulders"), TEXT("Bracers"), TEXT("Robes"), TEXT("Helmets"), TEXT("Underlayer")};

	/** A switch of the catalogue screen: absent, or a bool property with a value. */
	enum class ESwitch : uint8
	{
		// Absent means the screen's class has no such property, which is not the same as False: a
		// False UsesCombinedSources settles the choice of panel, while an absent one leaves it to
		// IsSetDemo.
		Absent,
		False,
		True,
	};

	/**
	 * The demo's panels and tables. "AccPanel" and "EqPanel" serve every slot from DT_AccItems and
	 * DT_EqItems, whose rows "Leather" hold SK_AccItem and SK_EqItem, so a result tells which panel
	 * was chosen. "DetailPanel" holds a table per slot with the cases of table, row and column.
	 * The pack's character table knows Echo, the master object's character.
	 */
	class FEquipmentAssetTest : public FContentTest
	{
	protected:
		// Builds the content from the bottom up: materials and meshes, then row structures and
		// tables, then the panels that point at the tables, and last the character table, shirt
		// material and master object. Expected strings in the tests depend on the order of
		// properties and material slots given here.
		void SetUp() override
		{
			FContentTest::SetUp();
			for (const TCHAR* Name : {TEXT("MI_A"), TEXT("MI_B"), TEXT("MI_C"), TEXT("MI_Lazy")})
			{
				AddMaterial(Name);
			}
			// SK_M1 and SK_M2 share MI_B, and SK_M2 has an empty slot in the middle. Row "Layered"
			// holds both, so its five slots A, B, B, none, C must come out as MI_A, MI_B, MI_C.
			AddMesh(TEXT("SK_M1"), {TEXT("MI_A"), TEXT("MI_B")});
			AddMesh(TEXT("SK_M2"), {TEXT("MI_B"), nullptr, TEXT("MI_C")});
			// MI_Lazy belongs to this mesh alone, so loading SK_Lazy for the first time costs
			// exactly two loads, which SoftRowMeshIsLoadedOnce counts.
			AddMesh(TEXT("SK_Lazy"), {TEXT("MI_Lazy")});
			// These meshes get no materials, so a result that holds them lists mesh names only.
			for (const TCHAR* Name : {TEXT("SK_AccItem"), TEXT("SK_EqItem"), TEXT("SK_WoolCloak"), TEXT("SK_WoolHood"), TEXT("SK_M3"),
					 TEXT("SK_DefCloak"), TEXT("SK_DefCloaksColumn"), TEXT("SK_DefGloves"), TEXT("SK_DefHelm"), TEXT("SK_DefVisor"),
					 TEXT("SK_DefShirt"), TEXT("SK_OtherCloak"), TEXT("SK_PanelShirt"), TEXT("SK_Shirt")})
			{
				AddMesh(Name);
			}

			// Main stands before Extra, and results follow that order: row "Wool" gives
			// SK_WoolCloak, then SK_WoolHood. Soft is the one column here whose mesh is not loaded
			// along with the table.
			UScriptStruct* ItemStruct = DefineStruct(TEXT("S_Item"), {
																		 Property(TEXT("Main"), EPropertyKind::Object, TEXT("SkeletalMesh")),
																		 Property(TEXT("Extra"), EPropertyKind::Object, TEXT("SkeletalMesh")),
																		 Property(TEXT("Soft"), EPropertyKind::Soft, TEXT("SkeletalMesh")),
																	 });
			// One Helmets column of this structure yields two meshes, one by a hard and one by a
			// soft reference, so a default request for Helmets is expected to return SK_DefHelm
			// and SK_DefVisor.
			DefineStruct(TEXT("S_HelmetSet"), {
												  Property(TEXT("Helm"), EPropertyKind::Object, TEXT("SkeletalMesh")),
												  Property(TEXT("Visor"), EPropertyKind::Soft, TEXT("SkeletalMesh")),
											  });
			// Each column has an internal name and an authored name, and lookups go by the
			// authored one. Both Cloak and Cloaks exist on purpose: a request for slot Cloaks must
			// give SK_DefCloak, and SK_DefCloaksColumn would show that the slot's own name had
			// been used as the column.
			UScriptStruct* DefaultsStruct = DefineStruct(TEXT("S_Defaults"), {
																				 Column(TEXT("Cloak_0_1F2E"), TEXT("Cloak"), EPropertyKind::Object, TEXT("SkeletalMesh")),
																				 Column(TEXT("Cloaks_1_3D4C"), TEXT("Cloaks"), EPropertyKind::Object, TEXT("SkeletalMesh")),
																				 Column(TEXT("Gloves_2_5B6A"), TEXT("Gloves"), EPropertyKind::Object, TEXT("SkeletalMesh")),
																				 Column(TEXT("Helmets_3_7988"), TEXT("Helmets"), EPropertyKind::Struct, TEXT("S_HelmetSet")),
																				 Column(TEXT("Underlayer_4_9A0B"), TEXT("Underlayer"), EPropertyKind::Object, TEXT("SkeletalMesh")),
																			 });

			AddTable(AssetPath(TEXT("DT_AccItems")), ItemStruct, {{TEXT("Leather"), Fields({{TEXT("Main"), Ref(AssetPath(TEXT("SK_AccItem")))}})}});
			AddTable(AssetPath(TEXT("DT_EqItems")), ItemStruct, {{TEXT("Leather"), Fields({{TEXT("Main"), Ref(AssetPath(TEXT("SK_EqItem")))}})}});
			// "Twice" names one mesh in two columns to show that it is reported once. "Nothing" is
			// a row that exists but holds no mesh, unlike "Silk", which the tests ask for and
			// which is no row at all.
			AddTable(AssetPath(TEXT("DT_Cloaks")), ItemStruct, {
																   {TEXT("Wool"), Fields({{TEXT("Main"), Ref(AssetPath(TEXT("SK_WoolCloak")))}, {TEXT("Extra"), Ref(AssetPath(TEXT("SK_WoolHood")))}})},
																   {TEXT("Layered"), Fields({{TEXT("Main"), Ref(AssetPath(TEXT("SK_M1")))}, {TEXT("Extra"), Ref(AssetPath(TEXT("SK_M2")))}})},
																   {TEXT("Twice"), Fields({{TEXT("Main"), Ref(AssetPath(TEXT("SK_M1")))}, {TEXT("Extra"), Ref(AssetPath(TEXT("SK_M1")))}})},
																   {TEXT("Bare"), Fields({{TEXT("Main"), Ref(AssetPath(TEXT("SK_M3")))}})},
																   {TEXT("SoftOnly"), Fields({{TEXT("Soft"), Ref(AssetPath(TEXT("SK_Lazy")))}})},
																   {TEXT("Nothing"), Null()},
															   });
			// "Other" is a row of the defaults table only. Asking for option "Other" in slot
			// Cloaks must find nothing; SK_OtherCloak in the result would mean that an ordinary
			// option had been looked up among the defaults.
			AddTable(AssetPath(TEXT("DT_Defaults")), DefaultsStruct, {
																		 {DemoContract::DefaultEquipmentOption, Fields({
																													{TEXT("Cloak_0_1F2E"), Ref(AssetPath(TEXT("SK_DefCloak")))},
																													{TEXT("Cloaks_1_3D4C"), Ref(AssetPath(TEXT("SK_DefCloaksColumn")))},
																													{TEXT("Gloves_2_5B6A"), Ref(AssetPath(TEXT("SK_DefGloves")))},
																													{TEXT("Helmets_3_7988"), Fields({{TEXT("Helm"), Ref(AssetPath(TEXT("SK_DefHelm")))}, {TEXT("Visor"), Ref(AssetPath(TEXT("SK_DefVisor")))}})},
																													{TEXT("Underlayer_4_9A0B"), Ref(AssetPath(TEXT("SK_DefShirt")))},
																												})},
																		 {TEXT("Other"), Fields({{TEXT("Cloak_0_1F2E"), Ref(AssetPath(TEXT("SK_OtherCloak")))}})},
																	 });
			// Row "1" is a decoy: the underlayer request for variant 1 must give SK_Shirt from the
			// character table, so SK_PanelShirt in a result would reveal that the panel's table
			// had been read.
			AddTable(AssetPath(TEXT("DT_Underlayer")), ItemStruct, {
																	   {TEXT("1"), Fields({{TEXT("Main"), Ref(AssetPath(TEXT("SK_PanelShirt")))}})},
																   });
			AddTable(AssetPath(TEXT("DT_NoRows")), nullptr, {});

			TArray<FPropertyDescription> PanelProperties;
			for (const TCHAR* Slot : PanelSlots)
			{
				// No class is named for the reference, which lets DetailPanel put a mesh where a
				// table is expected.
				PanelProperties.Add(Property(SlotTableProperty(Slot), EPropertyKind::Object));
			}
			PanelProperties.Add(Property(DemoContract::DefaultsTable, EPropertyKind::Object));
			UClass* PanelClass = DefineClass(TEXT("BP_Panel_C"), PanelProperties);
			UObject* AccPanel = MakeObject(TEXT("AccPanel"), PanelClass);
			UObject* EqPanel = MakeObject(TEXT("EqPanel"), PanelClass);
			for (const TCHAR* Slot : PanelSlots)
			{
				const FString TableProperty = SlotTableProperty(Slot);
				SetValue(AccPanel, *TableProperty, Ref(AssetPath(TEXT("DT_AccItems"))));
				SetValue(EqPanel, *TableProperty, Ref(AssetPath(TEXT("DT_EqItems"))));
			}
			// Slots not listed here, such as Bracers, keep a null table, which is a different case
			// from Boots, whose property does not exist at all.
			MakeObject(TEXT("DetailPanel"), PanelClass, Fields({
															{SlotTableProperty(TEXT("Cloaks")), Ref(AssetPath(TEXT("DT_Cloaks")))},
															{DemoContract::DefaultsTable, Ref(AssetPath(TEXT("DT_Defaults")))},
															{SlotTableProperty(TEXT("Helmets")), Ref(AssetPath(TEXT("SK_WoolCloak")))},
															{SlotTableProperty(DemoContract::UnderlayerSlot), Ref(AssetPath(TEXT("DT_Underlayer")))},
															{SlotTableProperty(TEXT("Gloves")), Ref(AssetPath(TEXT("DT_NoRows")))},
														}));

			UScriptStruct* CharacterRow = DefineStruct(TEXT("S_CharacterRow"), {
																				   Column(TEXT("DemoShirt_0_C1D2"), DemoContract::DemoShirtColumn, EPropertyKind::Object, TEXT("SkeletalMesh")),
																			   });
			AddTable(CharacterTablePath, CharacterRow, {{TEXT("Echo"), Fields({{TEXT("DemoShirt_0_C1D2"), Ref(AssetPath(TEXT("SK_Shirt")))}})}});
			// Only variant 2 gets a material. Option "2" therefore returns the shirt and its
			// material, while option "1" returns the shirt alone.
			AddMaterialAt(AssetPath(DemoContract::ShirtMaterialsFolder, FString(DemoContract::ShirtMaterialPrefix) + TEXT("2")));
			UComboBoxString* Picker = Cast<UComboBoxString>(MakeObject(TEXT("Picker"), UComboBoxString::StaticClass()));
			// A fatal failure in SetUp keeps the test body from running, so no test goes on with a
			// master object that lacks its picker.
			ASSERT_NE(Picker, nullptr);
			// The option has to be in the list before it can be selected. The selected text is the
			// character's name and so the row key in the character table.
			Picker->AddOption(TEXT("Echo"));
			Picker->SetSelectedOption(TEXT("Echo"));
			DefineClass(TEXT("BP_Master_C"), {Property(DemoContract::CharacterPicker, EPropertyKind::Object)});
			MakeObject(TEXT("Master"), StandIn::FindClass(TEXT("BP_Master_C")), Fields({{DemoContract::CharacterPicker, Ref(TEXT("Picker"))}}));
		}

		/**
		 * A catalogue screen of a class of its own that has only the switches that are not Absent,
		 * with the master object and the two panels.
		 */
		UObject* MakeScreen(const FString& Id, ESwitch UseAccessories, ESwitch UsesCombinedSources, ESwitch IsSetDemo,
			const TCHAR* AccessoriesPanel = TEXT("AccPanel"), const TCHAR* EquipmentPanel = TEXT("EqPanel"))
		{
			// The parameters are paired with their property names here so that one loop can add
			// both the property and its value.
			const TPair<const char*, ESwitch> Switches[] = {
				{DemoContract::UseAccessories, UseAccessories},
				{DemoContract::UsesCombinedSources, UsesCombinedSources},
				{DemoContract::IsSetDemo, IsSetDemo},
			};
			TArray<FPropertyDescription> Properties = {
				Property(DemoContract::MasterCharacter, EPropertyKind::Object),
				Property(DemoContract::AccessoriesPanel, EPropertyKind::Object),
				Property(DemoContract::EquipmentPanel, EPropertyKind::Object),
			};
			// A null panel name still leaves the property on the class, with a null value, so the
			// screen without panels tests an empty reference and not a missing property.
			FPropertyValue Values = Fields({
				{DemoContract::MasterCharacter, Ref(TEXT("Master"))},
				{DemoContract::AccessoriesPanel, AccessoriesPanel != nullptr ? Ref(AccessoriesPanel) : Null()},
				{DemoContract::EquipmentPanel, EquipmentPanel != nullptr ? Ref(EquipmentPanel) : Null()},
			});
			for (const TPair<const char*, ESwitch>& Switch : Switches)
			{
				// An absent switch must be left out of the class as well as the values; a property
				// left at false would count as an answer.
				if (Switch.Value != ESwitch::Absent)
				{
					Properties.Add(Property(Switch.Key, EPropertyKind::Bool));
					Values.AddField(FName(Switch.Key), Bool(Switch.Value == ESwitch::True));
				}
			}
			// The class is named after Id because its set of properties differs from screen to
			// screen. Give each screen within a test its own Id.
			UClass* Class = DefineClass(*FString::Printf(TEXT("BP_%s_C"), *Id), Properties);
			return MakeObject(Id, Class, Values);
		}

		static std::string Collect(UObject* Screen, const TCHAR* Slot, const TCHAR* Option)
		{
			// The names are joined in the order returned, so comparing the string checks order and
			// duplicates as well as content.
			return Names(TarnelDemo::CollectEquipmentAssets(Screen, Slot, Option));
		}
	};

	// The option is "Leather" throughout, a row that both panels' tables have, so only the choice
	// of panel can change the result.
	TEST_F(FEquipmentAssetTest, SwitchesAndSlotChooseThePanel)
	{
		struct FCase
		{
			const char* Name;
			ESwitch UseAccessories;
			ESwitch UsesCombinedSources;
			ESwitch IsSetDemo;
			const TCHAR* Slot;
			const char* Expected;
		};
		using enum ESwitch;
		// Read the cases as an order of precedence. UseAccessories true wins for any slot.
		// Otherwise Gloves, Cloaks, Shoulders, Bracers and Robes follow UsesCombinedSources if it
		// exists, else IsSetDemo, and other slots go to the equipment panel. With False, False,
		// True and Gloves, the second switch already decides, so the result is SK_EqItem although
		// IsSetDemo is true.
		const FCase Cases[] = {
			{"UseAccessories sends any slot to the accessories", True, Absent, Absent, TEXT("Helmets"), "SK_AccItem"},
			{"UseAccessories makes the other switches irrelevant", True, False, False, TEXT("Gloves"), "SK_AccItem"},
			{"combined sources", False, True, Absent, TEXT("Gloves"), "SK_AccItem"},
			{"combined sources false is final", False, False, True, TEXT("Gloves"), "SK_EqItem"},
			{"IsSetDemo in place of combined sources", Absent, Absent, True, TEXT("Gloves"), "SK_AccItem"},
			{"IsSetDemo false", Absent, Absent, False, TEXT("Gloves"), "SK_EqItem"},
			{"no switches", Absent, Absent, Absent, TEXT("Gloves"), "SK_EqItem"},
			{"other slots ignore combined sources", False, True, True, TEXT("Helmets"), "SK_EqItem"},
			{"Cloaks", Absent, True, Absent, TEXT("Cloaks"), "SK_AccItem"},
			{"Shoulders", Absent, True, Absent, TEXT("Shoulders"), "SK_AccItem"},
			{"Bracers", Absent, True, Absent, TEXT("Bracers"), "SK_AccItem"},
			{"Robes", Absent, True, Absent, TEXT("Robes"), "SK_AccItem"},
			{"slot in other letter case", Absent, True, Absent, TEXT("gLOVES"), "SK_AccItem"},
		};
		int32 Index = 0;
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// Counting up before use gives Screen1 to Screen13, and with them a separate class for
			// each combination of switches.
			UObject* Screen = MakeScreen(FString::Printf(TEXT("Screen%d"), ++Index), Case.UseAccessories, Case.UsesCombinedSources, Case.IsSetDemo);
			ASSERT_NE(Screen, nullptr);
			EXPECT_EQ(Collect(Screen, Case.Slot, TEXT("Leather")), Case.Expected);
		}
	}

	TEST_F(FEquipmentAssetTest, TableRowAndColumnFollowSlotAndOption)
	{
		// With no switches every slot goes to the equipment panel, here DetailPanel. AccPanel
		// stays in place as a trap: Gloves with "Leather" would return SK_AccItem if it were
		// asked.
		UObject* Screen = MakeScreen(TEXT("Screen"), ESwitch::Absent, ESwitch::Absent, ESwitch::Absent, TEXT("AccPanel"), TEXT("DetailPanel"));
		ASSERT_NE(Screen, nullptr);
		struct FCase
		{
			const TCHAR* Slot;
			const TCHAR* Option;
			const char* Expected;
		};
		// Case differences in slot and option must not matter. The default request for Helmets
		// succeeds even though that slot's table property holds a mesh, since it reads the
		// defaults table instead. The underlayer's default request finds nothing although the
		// defaults table has an Underlayer column with SK_DefShirt.
		const FCase Cases[] = {
			{TEXT("Cloaks"), TEXT("Wool"), "SK_WoolCloak, SK_WoolHood"},
			{TEXT("cLOAKS"), TEXT("wOOL"), "SK_WoolCloak, SK_WoolHood"},
			// Materials follow the meshes, each once, empty slots left out.
			{TEXT("Cloaks"), TEXT("Layered"), "SK_M1, SK_M2, MI_A, MI_B, MI_C"},
			{TEXT("Cloaks"), TEXT("Twice"), "SK_M1, MI_A, MI_B"},
			{TEXT("Cloaks"), TEXT("Bare"), "SK_M3"},
			{TEXT("Cloaks"), TEXT("Nothing"), ""},
			{TEXT("Cloaks"), TEXT("Silk"), ""},
			// A default request reads one column of the defaults table; Cloaks reads the column Cloak.
			{TEXT("Cloaks"), TEXT("DefaultEquipment"), "SK_DefCloak"},
			{TEXT("CLOAKS"), TEXT("defaultequipment"), "SK_DefCloak"},
			{TEXT("Gloves"), TEXT("DefaultEquipment"), "SK_DefGloves"},
			{TEXT("Helmets"), TEXT("DefaultEquipment"), "SK_DefHelm, SK_DefVisor"},
			{TEXT("Boots"), TEXT("DefaultEquipment"), ""},
			{TEXT("Cloaks"), TEXT("Other"), ""},
			// No table: a mesh where the table should be, a null one, none at all, one without rows.
			{TEXT("Helmets"), TEXT("Iron"), ""},
			{TEXT("Bracers"), TEXT("Iron"), ""},
			{TEXT("Boots"), TEXT("Iron"), ""},
			{TEXT("Gloves"), TEXT("Leather"), ""},
			// The underlayer is served by the shirt variants and never reads the panels (variant 1 has no material).
			{TEXT("uNDERLAYER"), TEXT("2"), "SK_Shirt, MI_Shirt_Slim_m2"},
			{TEXT("Underlayer"), TEXT("1"), "SK_Shirt"},
			{TEXT("Underlayer"), TEXT("DefaultEquipment"), ""},
			{TEXT(""), TEXT("Wool"), ""},
			{TEXT("Cloaks"), TEXT(""), ""},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Utf8(FString::Printf(TEXT("slot '%s', option '%s'"), Case.Slot, Case.Option)));
			EXPECT_EQ(Collect(Screen, Case.Slot, Case.Option), Case.Expected);
		}
		EXPECT_EQ(Collect(nullptr, TEXT("Cloaks"), TEXT("Wool")), "");
		UObject* WithoutPanels = MakeScreen(TEXT("WithoutPanels"), ESwitch::Absent, ESwitch::Absent, ESwitch::Absent, nullptr, nullptr);
		EXPECT_EQ(Collect(WithoutPanels, TEXT("Cloaks"), TEXT("Wool")), "");
	}

	TEST_F(FEquipmentAssetTest, SoftRowMeshIsLoadedOnce)
	{
		UObject* Screen = MakeScreen(TEXT("Screen"), ESwitch::Absent, ESwitch::Absent, ESwitch::Absent, TEXT("AccPanel"), TEXT("DetailPanel"));
		ASSERT_NE(Screen, nullptr);
		// The soft reference must still be unresolved here; a mesh already in memory would need no
		// load and the count below would prove nothing.
		ASSERT_EQ(StandIn::FindAssetInMemory(AssetPath(TEXT("SK_Lazy"))), nullptr);
		StandIn::ResetLoadCount();
		EXPECT_EQ(Collect(Screen, TEXT("Cloaks"), TEXT("SoftOnly")), "SK_Lazy, MI_Lazy");
		const int32 Loads = StandIn::GetLoadCount();
		// Two loads leave no room for the table, so it has to be in memory before the counter is
		// reset.
		EXPECT_EQ(Loads, 2) << "the mesh and the material it holds";
		EXPECT_EQ(Collect(Screen, TEXT("Cloaks"), TEXT("SoftOnly")), "SK_Lazy, MI_Lazy");
		EXPECT_EQ(StandIn::GetLoadCount(), Loads);
	}

	TEST_F(FEquipmentAssetTest, LeavesTheDemoObjectsUnchanged)
	{
		// IsSetDemo sends Gloves and Cloaks to AccPanel while Helmets goes to DetailPanel, so the
		// requests reach both panels of this screen.
		UObject* Detail = MakeScreen(TEXT("DetailScreen"), ESwitch::False, ESwitch::Absent, ESwitch::True, TEXT("AccPanel"), TEXT("DetailPanel"));
		UObject* Switched = MakeScreen(TEXT("SwitchedScreen"), ESwitch::False, ESwitch::True, ESwitch::False);
		ASSERT_NE(Detail, nullptr);
		ASSERT_NE(Switched, nullptr);
		// The tables are loaded before the snapshot so that they are among the live objects whose
		// memory is compared.
		for (const TCHAR* Table : {TEXT("DT_AccItems"), TEXT("DT_EqItems"), TEXT("DT_Cloaks"), TEXT("DT_Defaults")})
		{
			Load(AssetPath(Table));
		}
		Load(CharacterTablePath);

		// Weak pointers don't keep the objects alive, so an object destroyed during the requests
		// shows up as null below. Objects that the requests load come too late for the list and
		// are not compared.
		TArray<TPair<TWeakObjectPtr<UObject>, TArray<uint8>>> Before;
		for (UObject* Object : StandIn::GetLiveObjects())
		{
			Before.Add({TWeakObjectPtr<UObject>(Object), StandIn::ReadObjectMemory(Object)});
		}

		const TPair<const TCHAR*, const TCHAR*> Requests[] = {
			{TEXT("Cloaks"), TEXT("Wool")},
			{TEXT("Cloaks"), TEXT("Layered")},
			{TEXT("Cloaks"), TEXT("SoftOnly")},
			{TEXT("Gloves"), TEXT("Leather")},
			{TEXT("Helmets"), TEXT("DefaultEquipment")},
			{TEXT("Underlayer"), TEXT("2")},
			{TEXT("Boots"), TEXT("Iron")},
		};
		for (UObject* Screen : {Detail, Switched})
		{
			for (const TPair<const TCHAR*, const TCHAR*>& Request : Requests)
			{
				// The result is dropped because only side effects matter in this loop.
				TarnelDemo::CollectEquipmentAssets(Screen, Request.Key, Request.Value);
			}
			TarnelDemo::GetCurrentCharacterName(Screen);
		}
		// Shows that the requests do find assets in this setup, as a lookup that gave up early
		// would also leave memory unchanged.
		EXPECT_EQ(Collect(Detail, TEXT("Underlayer"), TEXT("2")), "SK_Shirt, MI_Shirt_Slim_m2");

		int32 Compared = 0;
		for (const TPair<TWeakObjectPtr<UObject>, TArray<uint8>>& Entry : Before)
		{
			const UObject* Object = Entry.Key.Get();
			ASSERT_NE(Object, nullptr);
			SCOPED_TRACE(Utf8(Object->GetPathName()));
			// Comparing inside EXPECT_TRUE keeps the raw bytes out of a failure message; the trace
			// above names the object.
			EXPECT_TRUE(StandIn::ReadObjectMemory(Object) == Entry.Value);
			++Compared;
		}
		// Without this check an empty snapshot would let the test pass with nothing compared.
		EXPECT_GT(Compared, 0);
	}
}
