// Copyright Tarnel Demo Editor contributors.
#include "ModuleTestSupport.h"
#include "TarnelDemoEditorModule.h"

#include "PlayKit/DemoContract.h"

#include "Engine/SkeletalMesh.h"
#include "StandIn/Content.h"

namespace
{
	using namespace ModuleTest;

	using DemoContract::CharacterTablePath;
	using DemoContract::ShirtMaterialsFolder;

	/** The path of a shirt variant's material. */
	FString ShirtMaterialPath(int32 Variant)
	{
		// The variant number is added to the prefix without padding, so variant 3 gives the
		// material that the tests expect as MI_Shirt_Slim_m3.
		return AssetPath(ShirtMaterialsFolder, FString(DemoContract::ShirtMaterialPrefix) + FString::FromInt(Variant));
	}

	/**
	 * The pack's character table and shirt materials, and a screen whose master object names the
	 * character. The table's rows hold a Body column before DemoShirt.
	 */
	class FShirtVariantTest : public FContentTest
	{
	protected:
		// Makes everything but the character table. Each test adds the table it needs, or none, to
		// see what its absence does.
		void SetUp() override
		{
			FContentTest::SetUp();
			// Every shirt has a mesh of its own, so the name in a result tells which row it was
			// read from.
			for (const TCHAR* Name : {TEXT("SK_Body"), TEXT("SK_Shirt_Echo"), TEXT("SK_Shirt_Manny"), TEXT("SK_Shirt_Quinn"), TEXT("SK_Shirt_QuinnUE5"), TEXT("SK_Shirt_Nova"), TEXT("SK_Sleeves")})
			{
				AddMesh(Name);
			}
			// Both ends are included. The option cases count 1 to 4 as variants, and 0 and 5 as
			// outside the range.
			for (int32 Variant = DemoContract::FirstShirtVariant; Variant <= DemoContract::LastShirtVariant; ++Variant)
			{
				AddMaterialAt(ShirtMaterialPath(Variant));
			}
			DefineClass(TEXT("BP_Master_C"), {Property(DemoContract::CurrentCharacter, EPropertyKind::String)});
			DefineClass(TEXT("BP_Screen_C"), {Property(DemoContract::MasterCharacter, EPropertyKind::Object)});
			Master = MakeObject(TEXT("Master"), StandIn::FindClass(TEXT("BP_Master_C")));
			// The screen refers to the master by id, so the master has to be made first. It has no
			// character until Collect sets one.
			Screen = MakeObject(TEXT("Screen"), StandIn::FindClass(TEXT("BP_Screen_C")), Fields({{DemoContract::MasterCharacter, Ref(TEXT("Master"))}}));
		}

		/** The usual character table: one row per character, the mannequins partly under their "_UE5" names. */
		void AddCharacterTable()
		{
			// Each column has an internal name, under which the rows give their values, and an
			// authored name, by which the shirt column has to be recognised. Body comes first and
			// holds a mesh too, so taking the first mesh of a row would give SK_Body.
			UScriptStruct* Row = DefineStruct(TEXT("S_CharacterRow"), {
																		  Column(TEXT("Body_0_9A3C"), TEXT("Body"), EPropertyKind::Object, TEXT("SkeletalMesh")),
																		  Column(TEXT("DemoShirt_1_4B7E"), DemoContract::DemoShirtColumn, EPropertyKind::Object, TEXT("SkeletalMesh")),
																	  });
			const FPropertyValue Body = Ref(AssetPath(TEXT("SK_Body")));
			// Quinn has both a plain and a "_UE5" row with different shirts, which shows which of
			// them wins. Manny and Nova have only the "_UE5" row, but Nova is not a mannequin and
			// so must not be given it.
			AddTable(CharacterTablePath, Row, {
												  {TEXT("Echo"), Fields({{TEXT("Body_0_9A3C"), Body}, {TEXT("DemoShirt_1_4B7E"), Ref(AssetPath(TEXT("SK_Shirt_Echo")))}})},
												  {TEXT("Manny_UE5"), Fields({{TEXT("Body_0_9A3C"), Body}, {TEXT("DemoShirt_1_4B7E"), Ref(AssetPath(TEXT("SK_Shirt_Manny")))}})},
												  {TEXT("Quinn"), Fields({{TEXT("Body_0_9A3C"), Body}, {TEXT("DemoShirt_1_4B7E"), Ref(AssetPath(TEXT("SK_Shirt_Quinn")))}})},
												  {TEXT("Quinn_UE5"), Fields({{TEXT("Body_0_9A3C"), Body}, {TEXT("DemoShirt_1_4B7E"), Ref(AssetPath(TEXT("SK_Shirt_QuinnUE5")))}})},
												  {TEXT("Nova_UE5"), Fields({{TEXT("Body_0_9A3C"), Body}, {TEXT("DemoShirt_1_4B7E"), Ref(AssetPath(TEXT("SK_Shirt_Nova")))}})},
												  {TEXT("Blank"), Fields({{TEXT("Body_0_9A3C"), Body}})},
											  });
		}

		// Sets the character on the master, then collects through the screen, so the lookup has to
		// follow the screen's reference. The character stays set afterwards, but each call
		// overwrites it. The result lists the shirt before the material, or is empty when nothing
		// was collected.
		std::string Collect(const TCHAR* Character, const TCHAR* Option)
		{
			SetValue(Master, *FString(DemoContract::CurrentCharacter), Text(Character));
			return Names(TarnelDemo::CollectShirtVariantAssets(Screen, Option));
		}

		UObject* Master = nullptr;
		UObject* Screen = nullptr;
	};

	TEST_F(FShirtVariantTest, OptionPicksTheMaterialAndCharacterPicksTheShirt)
	{
		AddCharacterTable();
		// The case table keeps a bare pointer into this string, so the string must live until the
		// loop is done.
		const FString DefaultOption(DemoContract::DefaultEquipmentOption);
		struct FCase
		{
			const TCHAR* Character;
			const TCHAR* Option;
			const char* Expected;
		};
		// The option counts by its leading number: "  3" gives 3, "4b" gives 4 and "+2" gives 2,
		// while "x3" gives none. "4294967297" is 2^32 + 1, which would wrap round to the valid
		// variant 1 if it were cut to 32 bits.
		const FCase Cases[] = {
			{TEXT("Echo"), TEXT("1"), "SK_Shirt_Echo, MI_Shirt_Slim_m1"},
			{TEXT("echo"), TEXT("02"), "SK_Shirt_Echo, MI_Shirt_Slim_m2"},
			{TEXT("Echo"), TEXT("  3"), "SK_Shirt_Echo, MI_Shirt_Slim_m3"},
			{TEXT("Echo"), TEXT("4b"), "SK_Shirt_Echo, MI_Shirt_Slim_m4"},
			{TEXT("Echo"), TEXT("+2"), "SK_Shirt_Echo, MI_Shirt_Slim_m2"},
			{TEXT("Echo"), TEXT("0"), ""},
			{TEXT("Echo"), TEXT("5"), ""},
			{TEXT("Echo"), TEXT("-1"), ""},
			{TEXT("Echo"), TEXT("4294967297"), ""},
			{TEXT("Echo"), *DefaultOption, ""},
			{TEXT("Echo"), TEXT("x3"), ""},
			{TEXT("Echo"), TEXT(""), ""},
			// The mannequins fall back on their "_UE5" rows; only when they have no row of their own.
			{TEXT("Manny"), TEXT("2"), "SK_Shirt_Manny, MI_Shirt_Slim_m2"},
			{TEXT("mANNY"), TEXT("2"), "SK_Shirt_Manny, MI_Shirt_Slim_m2"},
			{TEXT("Quinn"), TEXT("2"), "SK_Shirt_Quinn, MI_Shirt_Slim_m2"},
			{TEXT("Nova"), TEXT("2"), ""},
			{TEXT("Kwang"), TEXT("2"), ""},
			{TEXT(""), TEXT("2"), ""},
			// A row whose DemoShirt column is empty: the Body column is not a shirt.
			{TEXT("Blank"), TEXT("2"), ""},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Utf8(FString::Printf(TEXT("character '%s', option '%s'"), Case.Character, Case.Option)));
			EXPECT_EQ(Collect(Case.Character, Case.Option), Case.Expected);
		}
		// A null screen gives an empty result even with a valid option.
		EXPECT_EQ(Names(TarnelDemo::CollectShirtVariantAssets(nullptr, TEXT("1"))), "");
	}

	// The shirt column may hold a structure instead of a mesh. The first field in it that refers
	// to a mesh is taken and the others are left out.
	TEST_F(FShirtVariantTest, StructuredDemoShirtGivesItsFirstMeshOnly)
	{
		DefineStruct(TEXT("S_Shirt"), {
										  Property(TEXT("Sleeves"), EPropertyKind::Object, TEXT("SkeletalMesh")),
										  Property(TEXT("Torso"), EPropertyKind::Soft, TEXT("SkeletalMesh")),
									  });
		// This row structure takes the name that AddCharacterTable uses, so the test fills its own
		// table instead of calling that method.
		UScriptStruct* Row = DefineStruct(TEXT("S_CharacterRow"), {
																	  Column(TEXT("DemoShirt_0_77AA"), DemoContract::DemoShirtColumn, EPropertyKind::Struct, TEXT("S_Shirt")),
																  });
		// Echo fills both fields, so Sleeves wins. Quinn leaves Sleeves empty, so the search has
		// to go on to Torso, a soft reference.
		AddTable(CharacterTablePath, Row, {
											  {TEXT("Echo"), Fields({{TEXT("DemoShirt_0_77AA"), Fields({{TEXT("Sleeves"), Ref(AssetPath(TEXT("SK_Sleeves")))}, {TEXT("Torso"), Ref(AssetPath(TEXT("SK_Shirt_Echo")))}})}})},
											  {TEXT("Quinn"), Fields({{TEXT("DemoShirt_0_77AA"), Fields({{TEXT("Torso"), Ref(AssetPath(TEXT("SK_Shirt_Quinn")))}})}})},
										  });
		EXPECT_EQ(Collect(TEXT("Echo"), TEXT("1")), "SK_Sleeves, MI_Shirt_Slim_m1");
		EXPECT_EQ(Collect(TEXT("Quinn"), TEXT("1")), "SK_Shirt_Quinn, MI_Shirt_Slim_m1");
	}

	TEST_F(FShirtVariantTest, MissingMaterialLeavesTheShirtAlone)
	{
		AddCharacterTable();
		FString Error;
		// The deletion is asserted, because the checks below mean nothing while the material still
		// exists.
		ASSERT_TRUE(StandIn::DeleteAsset(ShirtMaterialPath(3), Error)) << Utf8(Error);
		EXPECT_EQ(Collect(TEXT("Echo"), TEXT("3")), "SK_Shirt_Echo");
		// Another variant still gets its material, so the gap affects option 3 alone.
		EXPECT_EQ(Collect(TEXT("Echo"), TEXT("2")), "SK_Shirt_Echo, MI_Shirt_Slim_m2");
	}

	TEST_F(FShirtVariantTest, MaterialOfAnotherClassIsNotTaken)
	{
		AddCharacterTable();
		FString Error;
		const FString Path = ShirtMaterialPath(1);
		// The path has to be free before an asset of another class can take it.
		ASSERT_TRUE(StandIn::DeleteAsset(Path, Error)) << Utf8(Error);
		AddAssetAt(Path, USkeletalMesh::StaticClass());
		// An asset does exist at the material's path, but it is a mesh, so the result must be the
		// same as if it were missing.
		EXPECT_EQ(Collect(TEXT("Echo"), TEXT("1")), "SK_Shirt_Echo");
	}

	TEST_F(FShirtVariantTest, MissingOrForeignCharacterTableGivesNothing)
	{
		// No table has been added yet. The material for option 1 does exist, so this also shows
		// that a material is not returned without a shirt.
		EXPECT_EQ(Collect(TEXT("Echo"), TEXT("1")), "");
		// Now the table's path leads to an asset that is not a table, which must count as having
		// none.
		AddAssetAt(CharacterTablePath, USkeletalMesh::StaticClass());
		EXPECT_EQ(Collect(TEXT("Echo"), TEXT("1")), "");
	}
}
