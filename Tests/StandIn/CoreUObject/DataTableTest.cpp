// Copyright Tarnel Demo Editor contributors.
#include "CoreUObjectTestSupport.h"
#include "Engine/DataTable.h"
#include "UObject/UObjectGlobals.h"

using namespace CoreUObjectTest;

namespace
{
	class DataTableTest : public FContentFixture
	{
	};
}

TEST_F(DataTableTest, RowsAreFoundByNameWithoutRegardToLetterCaseAndKeepTheirOrder)
{
	// The row structure has to exist before FindStruct looks it up two lines down.
	DefineOrFail({Type(TEXT("CharacterRow"), TEXT(""), {Prop(TEXT("Label"), EPropertyKind::String), Prop(TEXT("Rank"), EPropertyKind::Int)})}, {});
	StandIn::FAssetDefinition Definition = Asset(TEXT("/Game/Data/DT_Characters.DT_Characters"), TEXT("DataTable"));
	Definition.RowStruct = StandIn::FindStruct(TEXT("CharacterRow"));
	// The names are out of alphabetical order, so a table that sorted its rows would fail the
	// order check. Cloak_2 ends in a numeric suffix, which an FName keeps apart from its base
	// text.
	const TCHAR* const RowNames[] = {TEXT("Quinn"), TEXT("Manny_UE5"), TEXT("Cloak_2"), TEXT("Alpha")};
	// Each row stores its own index as Rank. An expected Rank can therefore also pick the label to
	// compare: Cloak_2 has Rank 2, and RowNames[2] is the start of its label.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		// clang-format off
		Definition.Rows.Add({FName(RowNames[Index]), FPropertyValue::MakeStruct({
			{FName(TEXT("Label")), FPropertyValue::MakeText(FString(RowNames[Index]) + TEXT(" label long enough to allocate"))},
			{FName(TEXT("Rank")), FPropertyValue::MakeNumber(Index)}})});
		// clang-format on
	}
	AddAssetOrFail(Definition);
	const UDataTable* Table = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_Characters.DT_Characters"));
	ASSERT_NE(Table, nullptr);
	ASSERT_NE(Table->GetRowStruct(), nullptr);

	const TArray<FName> Names = Table->GetRowNames();
	ASSERT_EQ(Names.Num(), 4);
	ASSERT_EQ(Table->GetRowMap().Num(), 4);
	int32 Position = 0;
	// The count checks above keep Position below 4, so RowNames is not read past its end.
	for (const TPair<FName, uint8*>& Row : Table->GetRowMap())
	{
		EXPECT_EQ(Row.Key.ToString(), FString(RowNames[Position++]));
	}

	const FStrProperty* Label = FindFProperty<FStrProperty>(Table->GetRowStruct(), TEXT("Label"));
	const FIntProperty* Rank = FindFProperty<FIntProperty>(Table->GetRowStruct(), TEXT("Rank"));
	ASSERT_TRUE(Label != nullptr && Rank != nullptr);
	struct FCase
	{
		const TCHAR* Lookup;
		int32 Rank;
	};
	// INDEX_NONE marks a lookup that must fail. Cloak and Cloak_3 differ from the stored Cloak_2
	// only in the numeric suffix, so a match on the base text alone would be caught.
	const FCase Cases[] = {
		{TEXT("Quinn"), 0},
		{TEXT("quinn"), 0},
		{TEXT("MANNY_ue5"), 1},
		{TEXT("cloak_2"), 2},
		{TEXT("Cloak"), INDEX_NONE},
		{TEXT("Cloak_3"), INDEX_NONE},
		{TEXT("Manny"), INDEX_NONE},
		{TEXT(""), INDEX_NONE},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(StandIn::ToUtf8(FString(Case.Lookup)));
		const uint8* Row = Table->FindRowUnchecked(FName(Case.Lookup));
		// A row found for a name that should be missing ends the test here, before RowNames is
		// indexed with INDEX_NONE.
		ASSERT_EQ(Row != nullptr, Case.Rank != INDEX_NONE);
		if (Row != nullptr)
		{
			EXPECT_EQ(Rank->GetPropertyValue_InContainer(Row), Case.Rank);
			EXPECT_TRUE(Label->GetPropertyValue_InContainer(Row).StartsWith(RowNames[Case.Rank]));
		}
	}
}
