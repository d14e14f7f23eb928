// Copyright Tarnel Demo Editor contributors.
#include "CatalogueScreen.h"
#include "ModuleTestSupport.h"
#include "TarnelDemoEditorModule.h"

#include "Blueprint/UserWidget.h"
#include "PlayKit/DemoContract.h"
#include "StandIn/Fixtures.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"
#include "StandIn/UMG.h"
#include "Widgets/Views/STableViewBase.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
	using namespace ModuleTest;

	const TCHAR* const OptionRow = TEXT("Leather");
	const TCHAR* const Character = TEXT("Echo");
	const TCHAR* const ShirtVariant = TEXT("1");

	/** Text one character too long for a name. */
	FString MakeLongText()
	{
		FString Long;
		for (int32 Index = 0; Index < NAME_SIZE; ++Index)
		{
			Long.AppendChar(TEXT('x'));
		}
		return Long;
	}

	/**
	 * A demo in which every lookup the module makes from demo text finds something: a catalogue
	 * screen in a play world, whose master object names a character of the pack's character table
	 * and whose equipment panel holds a glove table (row "Leather") and a defaults table (a Gloves
	 * column). Each lookup is then made once with its text too long for a name: it must find
	 * nothing, and no name must be made from that text (the engine would stop the editor).
	 *
	 * The defaults table also has a "Leather" row and a Cloak column, the names a lookup would be left
	 * with if a text too long for a name were taken for one: the table's property starts out as the
	 * defaults table and the column as Cloak, so a lookup that went on would find their meshes.
	 */
	class FLongTextTest : public FContentTest
	{
	protected:
		void SetUp() override
		{
			FContentTest::SetUp();
			Session = std::make_unique<StandIn::Fixtures::FEditorSession>();
			AddMaterial(TEXT("MI_Leather"));
			AddMesh(TEXT("SK_Gloves"), {TEXT("MI_Leather")});
			AddMesh(TEXT("SK_DefaultGloves"));
			AddMesh(TEXT("SK_DefaultCloak"));
			AddMesh(TEXT("SK_LeatherDefault"));
			AddMesh(TEXT("SK_Shirt"));
			AddMaterialAt(AssetPath(DemoContract::ShirtMaterialsFolder, FString(DemoContract::ShirtMaterialPrefix) + ShirtVariant));

			UScriptStruct* ItemRow = DefineStruct(TEXT("S_Item"), {Property(TEXT("Mesh"), EPropertyKind::Object, TEXT("SkeletalMesh"))});
			UScriptStruct* DefaultsRow = DefineStruct(TEXT("S_Defaults"), {
																			  Column(TEXT("Gloves_0_5B6A"), TEXT("Gloves"), EPropertyKind::Object, TEXT("SkeletalMesh")),
																			  Column(TEXT("Cloak_1_7C2D"), DemoContract::CloakColumn, EPropertyKind::Object, TEXT("SkeletalMesh")),
																		  });
			UScriptStruct* CharacterRow = DefineStruct(TEXT("S_CharacterRow"), {Column(TEXT("DemoShirt_0_4B7E"), DemoContract::DemoShirtColumn, EPropertyKind::Object, TEXT("SkeletalMesh"))});
			AddTable(AssetPath(TEXT("DT_Gloves")), ItemRow, {{OptionRow, Fields({{TEXT("Mesh"), Ref(AssetPath(TEXT("SK_Gloves")))}})}});
			AddTable(AssetPath(TEXT("DT_Defaults")), DefaultsRow, {
																	  {DemoContract::DefaultEquipmentOption, Fields({{TEXT("Gloves_0_5B6A"), Ref(AssetPath(TEXT("SK_DefaultGloves")))}, {TEXT("Cloak_1_7C2D"), Ref(AssetPath(TEXT("SK_DefaultCloak")))}})},
																	  {OptionRow, Fields({{TEXT("Gloves_0_5B6A"), Ref(AssetPath(TEXT("SK_LeatherDefault")))}})},
																  });
			AddTable(DemoContract::CharacterTablePath, CharacterRow, {{Character, Fields({{TEXT("DemoShirt_0_4B7E"), Ref(AssetPath(TEXT("SK_Shirt")))}})}});

			DefineClass(TEXT("BP_Panel_C"), {
												Property(FString(TEXT("Gloves")) + DemoContract::SlotTableSuffix, EPropertyKind::Object, TEXT("DataTable")),
												Property(DemoContract::DefaultsTable, EPropertyKind::Object, TEXT("DataTable")),
											});
			DefineClass(TEXT("BP_Master_C"), {Property(DemoContract::CurrentCharacter, EPropertyKind::String)});
			UClass* ScreenClass = DefineClass(TEXT("WBP_Catalogue_C"), {
																		   Property(DemoContract::SelectedDollSlot, EPropertyKind::String),
																		   Property(FString(DemoContract::EquippedPrefix) + TEXT("Gloves"), EPropertyKind::String),
																		   Property(DemoContract::MasterCharacter, EPropertyKind::Object),
																		   Property(DemoContract::EquipmentPanel, EPropertyKind::Object),
																	   },
				TEXT("UserWidget"));
			MakeObject(TEXT("panel"), StandIn::FindClass(TEXT("BP_Panel_C")), Fields({
																				  {FString(TEXT("Gloves")) + DemoContract::SlotTableSuffix, Ref(AssetPath(TEXT("DT_Gloves")))},
																				  {DemoContract::DefaultsTable, Ref(AssetPath(TEXT("DT_Defaults")))},
																			  }));
			Master = MakeObject(TEXT("master"), StandIn::FindClass(TEXT("BP_Master_C")));

			DemoFixtures::FCatalogueScreenOptions Options;
			Options.ScreenClass = ScreenClass;
			StandIn::FUserWidgetInstance Instance;
			FString Error;
			ASSERT_TRUE(StandIn::MakeUserWidget(Session->MakePlayWorld(), DemoFixtures::CatalogueScreen(Options), Instance, Error)) << Utf8(Error);
			Screen = Instance.Get();
			ASSERT_TRUE(StandIn::SetPropertyValues(Screen, Fields({
															   {DemoContract::MasterCharacter, Ref(TEXT("master"))},
															   {DemoContract::EquipmentPanel, Ref(TEXT("panel"))},
															   {FString(DemoContract::EquippedPrefix) + TEXT("Gloves"), Text(FString(TEXT("Gloves|")) + OptionRow)},
														   }),
				Error))
				<< Utf8(Error);
			SetValue(Master, *FString(DemoContract::CurrentCharacter), Text(Character));
		}

		void TearDown() override
		{
			Inspector.Reset();
			Session.reset();
			FContentTest::TearDown();
		}

		/** The number of tiles the inspector shows for the screen's equipped item in DollSlot. */
		int32 InspectDollSlot(const FString& DollSlot)
		{
			SetValue(Screen, *FString(DemoContract::SelectedDollSlot), Text(DollSlot));
			if (!Inspector.IsValid())
			{
				Inspector = SNew(SDemoAssetInspector, Screen);
			}
			Inspector->RefreshFromSelection(nullptr);
			const TArray<TSharedRef<STableViewBase>> Views = StandIn::FindWidgets<STableViewBase>(Inspector.ToSharedRef());
			return Views.Num() == 1 ? StandIn::GetNumItems(*Views[0]) : -1;
		}

		std::unique_ptr<StandIn::Fixtures::FEditorSession> Session;
		UObject* Master = nullptr;
		UUserWidget* Screen = nullptr;
		TSharedPtr<SDemoAssetInspector> Inspector;
	};

	TEST_F(FLongTextTest, LookupsOfTextsTooLongForANameFindNothingAndMakeNoName)
	{
		const FString Long = MakeLongText();
		struct FCase
		{
			const char* Lookup;
			FString Slot;
			FString Option;
			/** Which of slot, option and character the long text replaces. */
			enum class EReplaced : uint8
			{
				Slot,
				Option,
				Character,
			} Replaced;
			const char* Found;
		};
		const FCase Cases[] = {
			{"the slot's table", TEXT("Gloves"), OptionRow, FCase::EReplaced::Slot, "SK_Gloves, MI_Leather"},
			{"the slot's column of the defaults", TEXT("Gloves"), DemoContract::DefaultEquipmentOption, FCase::EReplaced::Slot, "SK_DefaultGloves"},
			{"the option's row", TEXT("Gloves"), OptionRow, FCase::EReplaced::Option, "SK_Gloves, MI_Leather"},
			{"the character's row", TEXT("Underlayer"), ShirtVariant, FCase::EReplaced::Character, "SK_Shirt, MI_Shirt_Slim_m1"},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Lookup);
			StandIn::ResetOverlongNameCount();
			// With the usual texts the lookup finds the demo's assets: the long text is what fails it.
			SetValue(Master, *FString(DemoContract::CurrentCharacter), Text(Character));
			EXPECT_EQ(Names(TarnelDemo::CollectEquipmentAssets(Screen, Case.Slot, Case.Option)), Case.Found);

			const FString Slot = Case.Replaced == FCase::EReplaced::Slot ? Long : Case.Slot;
			const FString Option = Case.Replaced == FCase::EReplaced::Option ? Long : Case.Option;
			if (Case.Replaced == FCase::EReplaced::Character)
			{
				SetValue(Master, *FString(DemoContract::CurrentCharacter), Text(Long));
			}
			EXPECT_EQ(Names(TarnelDemo::CollectEquipmentAssets(Screen, Slot, Option)), "");
			EXPECT_EQ(StandIn::GetOverlongNameCount(), 0);
		}
	}

	TEST_F(FLongTextTest, DollSlotTooLongForANameShowsNothingAndMakesNoName)
	{
		EXPECT_EQ(InspectDollSlot(TEXT("Gloves")), 2) << "the equipped gloves: their mesh and the mesh's material";
		EXPECT_EQ(InspectDollSlot(MakeLongText()), 0);
		EXPECT_EQ(StandIn::GetOverlongNameCount(), 0);
	}

	TEST(LongTextCounterTest, CountsEveryNameMadeFromAnOverlongText)
	{
		StandIn::Fixtures::ResetAll();
		const FName Overlong(*MakeLongText());
		EXPECT_EQ(StandIn::GetOverlongNameCount(), 1);
		StandIn::Fixtures::ResetAll();
		EXPECT_EQ(StandIn::GetOverlongNameCount(), 0);
	}
}
