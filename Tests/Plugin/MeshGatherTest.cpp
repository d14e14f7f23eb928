// Copyright Tarnel Demo Editor contributors.
#include "ModuleTestSupport.h"
#include "TarnelDemoEditorModule.h"

#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "StandIn/Content.h"
#include "Templates/Casts.h"

namespace
{
	using namespace ModuleTest;

	// MakeTable writes to this one path, so each test builds a single table with all the rows it
	// needs.
	const TCHAR* const TablePath = TEXT("/Game/Test/DT_Gather.DT_Gather");

	/**
	 * Rows of a Blueprint structure with a column of every kind the walk meets. Columns carry the
	 * editor's internal names; their authored names are Body, Cloak, CloakTrim and Set.
	 */
	class FMeshGatherTest : public FContentTest
	{
	protected:
		void SetUp() override
		{
			FContentTest::SetUp();
			for (const TCHAR* Name : {TEXT("SK_A"), TEXT("SK_B"), TEXT("SK_C"), TEXT("SK_D"), TEXT("SK_Lazy")})
			{
				AddMesh(Name);
			}
			// The static mesh and the material exist so that references to real assets of the
			// wrong class can be told apart from references to nothing.
			AddAssetAt(AssetPath(TEXT("SM_Rock")), UStaticMesh::StaticClass());
			AddMaterial(TEXT("MI_NotAMesh"));

			// A class derived from SkeletalMesh: a column declared with it must be gathered like
			// one declared with the base class.
			StandIn::FTypeDescription Variant;
			Variant.Name = FName(TEXT("BP_SkeletalMeshVariant_C"));
			Variant.SuperName = TEXT("SkeletalMesh");
			StandIn::FTypeDescription Deepest;
			Deepest.Name = FName(TEXT("S_Deepest"));
			Deepest.Properties = {Property(TEXT("Mesh"), EPropertyKind::Soft, TEXT("SkeletalMesh"))};
			StandIn::FTypeDescription Set;
			Set.Name = FName(TEXT("S_Set"));
			// The Cloak field here shares its authored name with a column of the row, which lets
			// the filter test show that names inside a structure are not matched.
			Set.Properties = {
				Property(TEXT("Mesh"), EPropertyKind::Object, TEXT("SkeletalMesh")),
				Column(TEXT("Cloak_0_5E1F"), TEXT("Cloak"), EPropertyKind::Object, TEXT("SkeletalMesh")),
				Property(TEXT("Deeper"), EPropertyKind::Struct, TEXT("S_Deepest")),
			};
			FPropertyDescription Fixed = Property(TEXT("Fixed"), EPropertyKind::Object, TEXT("SkeletalMesh"));
			// Two elements in one property, unlike the Pieces column, which is a dynamic array.
			Fixed.ArrayDim = 2;
			StandIn::FTypeDescription Row;
			Row.Name = FName(TEXT("S_GatherRow"));
			// The order of this list is the order in which meshes are expected, so moving a column
			// changes the expected strings.
			Row.Properties = {
				Column(TEXT("Body_0_A1B2"), TEXT("Body"), EPropertyKind::Object, TEXT("SkeletalMesh")),
				Column(TEXT("Cloak_1_C3D4"), TEXT("Cloak"), EPropertyKind::Object, TEXT("SkeletalMesh")),
				Column(TEXT("CloakTrim_2_E5F6"), TEXT("CloakTrim"), EPropertyKind::Object, TEXT("SkeletalMesh")),
				Column(TEXT("Set_3_A7B8"), TEXT("Set"), EPropertyKind::Struct, TEXT("S_Set")),
				Property(TEXT("Variant"), EPropertyKind::Object, TEXT("BP_SkeletalMeshVariant_C")),
				Property(TEXT("Pieces"), EPropertyKind::Array, TEXT("SkeletalMesh")),
				Property(TEXT("Loose"), EPropertyKind::Object),
				Property(TEXT("Rock"), EPropertyKind::Object, TEXT("StaticMesh")),
				Property(TEXT("Weak"), EPropertyKind::Weak, TEXT("SkeletalMesh")),
				Fixed,
				Property(TEXT("Label"), EPropertyKind::String),
				Property(TEXT("Soft"), EPropertyKind::Soft, TEXT("SkeletalMesh")),
			};
			FString Error;
			// The types refer to one another by name and are defined in a single call, with the
			// innermost structure first.
			ASSERT_TRUE(StandIn::DefineTypes({Deepest, Set, Row}, {Variant}, Error)) << Utf8(Error);
			RowStruct = StandIn::FindStruct(TEXT("S_GatherRow"));
			// Needs the variant class, so it can't move up to the other meshes.
			AddMesh(TEXT("SK_Variant"), {}, StandIn::FindClass(TEXT("BP_SkeletalMeshVariant_C")));
		}

		/** Puts the table on disk with the rows and loads it; the meshes it holds hard load with it. */
		UDataTable* MakeTable(std::initializer_list<std::pair<FString, FPropertyValue>> Rows)
		{
			AddTable(TablePath, RowStruct, Rows);
			return LoadTable(TablePath);
		}

		/** The meshes of one row, appended to Meshes. */
		static void Gather(const UDataTable* Table, const TCHAR* RowName, TArray<USkeletalMesh*>& Meshes, const TCHAR* Filter = TEXT(""))
		{
			const uint8* Row = Table->FindRowUnchecked(FName(RowName));
			// A fatal assertion leaves only this helper. The calling test goes on with the list as
			// it was, so a misspelt row name is reported here and may fail the caller's comparison
			// too.
			ASSERT_NE(Row, nullptr) << Utf8(RowName);
			TarnelDemo::GatherSkeletalMeshes(Table->GetRowStruct(), Row, Meshes, FName(Filter));
		}

		// Set by SetUp once the types are defined; MakeTable uses it for its rows.
		UScriptStruct* RowStruct = nullptr;
	};

	FString Mesh(const TCHAR* Name)
	{
		return AssetPath(Name);
	}

	TEST_F(FMeshGatherTest, CollectsMeshesDepthFirstInColumnOrder)
	{
		// The weak column takes its mesh only when it is in memory as the table loads.
		Load(Mesh(TEXT("SK_A")));
		// "Nested" is walked as Body (SK_A), Set with its Mesh (SK_B) and Deeper (SK_C), Variant,
		// and the first element of Fixed (SK_D). "Repeated" meets SK_B, SK_A, SK_B, SK_A and keeps
		// the first two. "SecondFixedElement" has null first and SK_B second, so nothing is found.
		const UDataTable* Table = MakeTable({
			{TEXT("Nested"), Fields({
								 {TEXT("Body_0_A1B2"), Ref(Mesh(TEXT("SK_A")))},
								 {TEXT("Set_3_A7B8"), Fields({{TEXT("Mesh"), Ref(Mesh(TEXT("SK_B")))}, {TEXT("Deeper"), Fields({{TEXT("Mesh"), Ref(Mesh(TEXT("SK_C")))}})}})},
								 {TEXT("Variant"), Ref(Mesh(TEXT("SK_Variant")))},
								 {TEXT("Fixed"), List({Ref(Mesh(TEXT("SK_D")))})},
							 })},
			{TEXT("Repeated"), Fields({
								   {TEXT("Body_0_A1B2"), Ref(Mesh(TEXT("SK_B")))},
								   {TEXT("Cloak_1_C3D4"), Ref(Mesh(TEXT("SK_A")))},
								   {TEXT("CloakTrim_2_E5F6"), Ref(Mesh(TEXT("SK_B")))},
								   {TEXT("Set_3_A7B8"), Fields({{TEXT("Mesh"), Ref(Mesh(TEXT("SK_A")))}})},
							   })},
			{TEXT("Ignored"), Fields({
								  {TEXT("Pieces"), List({Ref(Mesh(TEXT("SK_A"))), Ref(Mesh(TEXT("SK_B")))})},
								  {TEXT("Loose"), Ref(Mesh(TEXT("SK_C")))},
								  {TEXT("Rock"), Ref(Mesh(TEXT("SM_Rock")))},
								  {TEXT("Label"), Text(TEXT("SK_D"))},
							  })},
			{TEXT("SecondFixedElement"), Fields({{TEXT("Fixed"), List({Null(), Ref(Mesh(TEXT("SK_B")))})}})},
			{TEXT("WeakToLoaded"), Fields({{TEXT("Weak"), Ref(Mesh(TEXT("SK_A")))}})},
			{TEXT("Empty"), Null()},
		});
		ASSERT_NE(Table, nullptr);

		struct FCase
		{
			const TCHAR* Row;
			const char* Expected;
		};
		const FCase Cases[] = {
			// A nested structure's meshes stand where the structure stands, at any depth.
			{TEXT("Nested"), "SK_A, SK_B, SK_C, SK_Variant, SK_D"},
			// A mesh met twice keeps its first place.
			{TEXT("Repeated"), "SK_B, SK_A"},
			// Arrays, references declared as Object or as another class, and plain values add nothing.
			{TEXT("Ignored"), ""},
			// Of a fixed-size array only the first element is seen.
			{TEXT("SecondFixedElement"), ""},
			{TEXT("WeakToLoaded"), "SK_A"},
			{TEXT("Empty"), ""},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Utf8(Case.Row));
			// Gathering appends, so each row needs a fresh list.
			TArray<USkeletalMesh*> Meshes;
			Gather(Table, Case.Row, Meshes);
			EXPECT_EQ(Names(Meshes), Case.Expected);
		}
	}

	TEST_F(FMeshGatherTest, FilterMatchesTheOutermostAuthoredNameOnly)
	{
		// SK_A is in both Body and the deepest structure. Under the filter Set it must come last,
		// after SK_D and SK_Variant; if Body were let through, it would come first.
		const UDataTable* Table = MakeTable({
			{TEXT("Full"), Fields({
							   {TEXT("Body_0_A1B2"), Ref(Mesh(TEXT("SK_A")))},
							   {TEXT("Cloak_1_C3D4"), Ref(Mesh(TEXT("SK_B")))},
							   {TEXT("CloakTrim_2_E5F6"), Ref(Mesh(TEXT("SK_C")))},
							   {TEXT("Set_3_A7B8"), Fields({
														{TEXT("Mesh"), Ref(Mesh(TEXT("SK_D")))},
														{TEXT("Cloak_0_5E1F"), Ref(Mesh(TEXT("SK_Variant")))},
														{TEXT("Deeper"), Fields({{TEXT("Mesh"), Ref(Mesh(TEXT("SK_A")))}})},
													})},
						   })},
		});
		ASSERT_NE(Table, nullptr);

		struct FCase
		{
			const TCHAR* Filter;
			const char* Expected;
		};
		// The filter is compared with the whole authored name, ignoring case, so Cloak does not
		// take CloakTrim, and the internal name Cloak_1_C3D4 matches no column.
		const FCase Cases[] = {
			// Neither CloakTrim nor the Cloak field inside Set is taken.
			{TEXT("Cloak"), "SK_B"},
			{TEXT("cLOAK"), "SK_B"},
			{TEXT("CloakTrim"), "SK_C"},
			// A structure column that passes contributes everything inside it, unfiltered.
			{TEXT("Set"), "SK_D, SK_Variant, SK_A"},
			{TEXT("Cloak_1_C3D4"), ""},
			{TEXT("Boots"), ""},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Utf8(Case.Filter));
			TArray<USkeletalMesh*> Meshes;
			Gather(Table, TEXT("Full"), Meshes, Case.Filter);
			EXPECT_EQ(Names(Meshes), Case.Expected);
		}
	}

	TEST_F(FMeshGatherTest, AppendsToWhatTheListHolds)
	{
		const UDataTable* Table = MakeTable({
			{TEXT("Row"), Fields({{TEXT("Body_0_A1B2"), Ref(Mesh(TEXT("SK_A")))}, {TEXT("Cloak_1_C3D4"), Ref(Mesh(TEXT("SK_B")))}})},
		});
		ASSERT_NE(Table, nullptr);
		// The list starts with SK_C and SK_A, and the row adds SK_A and SK_B. Meshes already held
		// count as duplicates, so only SK_B is appended and the earlier entries keep their places.
		TArray<USkeletalMesh*> Meshes = {Cast<USkeletalMesh>(Load(Mesh(TEXT("SK_C")))), Cast<USkeletalMesh>(Load(Mesh(TEXT("SK_A"))))};
		Gather(Table, TEXT("Row"), Meshes);
		EXPECT_EQ(Names(Meshes), "SK_C, SK_A, SK_B");

		// A missing structure or a missing row adds nothing and leaves the list as it was.
		TarnelDemo::GatherSkeletalMeshes(nullptr, Table->FindRowUnchecked(FName(TEXT("Row"))), Meshes, NAME_None);
		TarnelDemo::GatherSkeletalMeshes(Table->GetRowStruct(), nullptr, Meshes, NAME_None);
		EXPECT_EQ(Names(Meshes), "SK_C, SK_A, SK_B");
	}

	TEST_F(FMeshGatherTest, SoftMeshIsLoadedOnceAndMissingOneIsSkipped)
	{
		// The asset must exist while the table is made and is deleted afterwards, which leaves a
		// soft reference to something that is gone. SK_Nowhere covers the path at which there
		// never was an asset.
		AddMesh(TEXT("SK_Deleted"));
		const UDataTable* Table = MakeTable({
			{TEXT("Lazy"), Fields({{TEXT("Body_0_A1B2"), Ref(Mesh(TEXT("SK_A")))}, {TEXT("Soft"), Ref(Mesh(TEXT("SK_Lazy")))}})},
			{TEXT("NestedLazy"), Fields({{TEXT("Set_3_A7B8"), Fields({{TEXT("Deeper"), Fields({{TEXT("Mesh"), Ref(Mesh(TEXT("SK_D")))}})}})}})},
			{TEXT("Missing"), Fields({{TEXT("Body_0_A1B2"), Ref(Mesh(TEXT("SK_A")))}, {TEXT("Soft"), Ref(Mesh(TEXT("SK_Nowhere")))}})},
			{TEXT("Deleted"), Fields({{TEXT("Soft"), Ref(Mesh(TEXT("SK_Deleted")))}})},
			{TEXT("NotAMesh"), Fields({{TEXT("Soft"), Ref(Mesh(TEXT("MI_NotAMesh")))}})},
		});
		ASSERT_NE(Table, nullptr);
		FString Error;
		ASSERT_TRUE(StandIn::DeleteAsset(Mesh(TEXT("SK_Deleted")), Error)) << Utf8(Error);
		// Loading the table must not have pulled in the soft meshes, or the load count would stay
		// at zero.
		ASSERT_EQ(StandIn::FindAssetInMemory(Mesh(TEXT("SK_Lazy"))), nullptr);
		ASSERT_EQ(StandIn::FindAssetInMemory(Mesh(TEXT("SK_D"))), nullptr);

		StandIn::ResetLoadCount();
		TArray<USkeletalMesh*> Meshes;
		Gather(Table, TEXT("Lazy"), Meshes);
		EXPECT_EQ(Names(Meshes), "SK_A, SK_Lazy");
		// SK_A came in with the table through its hard reference, so the one load is SK_Lazy. The
		// second pass finds it in memory and the count stays at 1.
		EXPECT_EQ(StandIn::GetLoadCount(), 1);
		Meshes.Reset();
		Gather(Table, TEXT("Lazy"), Meshes);
		EXPECT_EQ(Names(Meshes), "SK_A, SK_Lazy");
		EXPECT_EQ(StandIn::GetLoadCount(), 1);

		Meshes.Reset();
		// The soft reference sits two structures deep, so loading on demand has to work inside
		// nested structures as well as in the row itself.
		Gather(Table, TEXT("NestedLazy"), Meshes);
		EXPECT_EQ(Names(Meshes), "SK_D");

		struct FCase
		{
			const TCHAR* Row;
			const char* Expected;
		};
		// A soft reference that yields no mesh is passed over without stopping the walk: "Missing"
		// still returns SK_A from its Body column. "NotAMesh" points at an asset that exists but
		// is a material.
		const FCase Skipped[] = {
			{TEXT("Missing"), "SK_A"},
			{TEXT("Deleted"), ""},
			{TEXT("NotAMesh"), ""},
		};
		for (const FCase& Case : Skipped)
		{
			SCOPED_TRACE(Utf8(Case.Row));
			Meshes.Reset();
			// Both streams are captured around the gathering alone, and both captures end before
			// the next case starts its own. The empty output expected below means that a skipped
			// reference must not print a message.
			testing::internal::CaptureStdout();
			testing::internal::CaptureStderr();
			Gather(Table, Case.Row, Meshes);
			const std::string Output = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
			EXPECT_EQ(Names(Meshes), Case.Expected);
			EXPECT_EQ(Output, "");
		}
	}
}
