// Copyright Tarnel Demo Editor contributors.

#include "CatalogueDemo.h"
#include "PlayKit/DemoContract.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/ListView.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "StandIn/Objects.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

using namespace PlayKit;

namespace
{
	/** The catalogue list of a screen's instance, or null. */
	UListView* FindCatalogList(UObject* Screen)
	{
		UUserWidget* const UserWidget = Cast<UUserWidget>(Screen);
		if (UserWidget == nullptr || UserWidget->WidgetTree == nullptr)
		{
			return nullptr;
		}
		return UserWidget->WidgetTree->FindWidget<UListView>(FName(DemoContract::CatalogList));
	}

	/** The widget of that name among a screen's widgets, at any depth. */
	const FWidgetDef* FindWidgetDef(const std::vector<FWidgetDef>& Widgets, const std::string& Name)
	{
		for (const FWidgetDef& Widget : Widgets)
		{
			if (Widget.Name == Name)
			{
				return &Widget;
			}
			if (const FWidgetDef* const Found = FindWidgetDef(Widget.Children, Name))
			{
				return Found;
			}
		}
		return nullptr;
	}
}

/**
 * A large generated catalogue is read and made in full: every entry's mesh, table row, entry object and list
 * item, each once, and everything made is gone again when the session finishes.
 */
class FLargeScenarioTest : public ::testing::TestWithParam<int32_t>
{
};

TEST_P(FLargeScenarioTest, EveryEntryIsReadMadeAndCleared)
{
	const int32_t Entries = GetParam();
	const FReadResult Read = ReadScenarioText(MakeCatalogueScenario(Entries), "catalogue.yaml");
	ASSERT_TRUE(Read.IsValid()) << Read.Error.ToString();
	const FScenario& Scenario = *Read.Scenario;

	// The model: a mesh per entry and the table; an entry object per entry and the panel; a row and an item per entry.
	ASSERT_EQ(Scenario.Assets.size(), static_cast<std::size_t>(Entries) + 1);
	std::size_t Rows = 0;
	for (const FObjectDef& Asset : Scenario.Assets)
	{
		Rows += Asset.Rows.size();
	}
	EXPECT_EQ(Rows, static_cast<std::size_t>(Entries));
	EXPECT_EQ(Scenario.Objects.size(), static_cast<std::size_t>(Entries) + 1);
	ASSERT_EQ(Scenario.Screens.size(), 1u);
	const FWidgetDef* const ListDef = FindWidgetDef(Scenario.Screens[0].Tree, DemoContract::CatalogList);
	ASSERT_NE(ListDef, nullptr);
	EXPECT_EQ(std::set<std::string>(ListDef->Items.begin(), ListDef->Items.end()).size(), static_cast<std::size_t>(Entries));

	std::ostringstream Transcript;
	FPlayOptions Options;
	Options.ModuleLibrary = TARNEL_MODULE_LIBRARY;
	Options.Out = &Transcript;
	Options.bQuiet = true;
	// The transient package is made on first use and stays: made before counting.
	GetTransientPackage();
	const int32 LiveBefore = StandIn::GetLiveObjects().Num();
	{
		FSession Session(Scenario, Options);
		ASSERT_TRUE(Session.Begin()) << Transcript.str();

		// The content: the panel holds the table hard and the table every mesh, so all are in memory.
		EXPECT_EQ(StandIn::GetLiveObjects(USkeletalMesh::StaticClass()).Num(), Entries);
		const TArray<UObject*> Tables = StandIn::GetLiveObjects(UDataTable::StaticClass());
		ASSERT_EQ(Tables.Num(), 1);
		const UDataTable* const Table = Cast<UDataTable>(Tables[0]);
		EXPECT_EQ(Table->GetRowMap().Num(), Entries);

		int32 ListItems = -1;
		for (const FStep& Step : Scenario.Steps)
		{
			Session.RunStep(Step);
			if (std::holds_alternative<FAddStep>(Step.Action))
			{
				const UListView* const List = FindCatalogList(Session.GetScreenObject(std::get<FAddStep>(Step.Action).Screen));
				ListItems = List != nullptr ? List->GetNumItems() : -1;
			}
		}
		EXPECT_EQ(ListItems, Entries);
		// The steps select the last entry and expect its mesh as the one tile: the far end of every list holds.
		const FPlayResult Result = Session.Finish();
		EXPECT_GT(Result.Checks, 0);
		EXPECT_EQ(Result.Failures, 0) << Transcript.str();
	}
	EXPECT_EQ(StandIn::GetLiveObjects().Num(), LiveBefore);
}

INSTANTIATE_TEST_SUITE_P(Entries, FLargeScenarioTest, ::testing::Values(1, 2000));
