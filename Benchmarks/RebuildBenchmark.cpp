// Copyright Tarnel Demo Editor contributors.
// A rebuild of the inspector's tiles: the selection moves between two catalogue entries whose rows
// hold the same meshes, and those meshes share their materials.
#include "BenchmarkContent.h"
#include "TarnelDemoEditorModule.h"

#include "Blueprint/UserWidget.h"
#include "Components/Image.h"
#include "PlayKit/DemoContract.h"
#include "StandIn/Content.h"
#include "StandIn/Slate.h"
#include "StandIn/UMG.h"

namespace
{
	using namespace TarnelBench;

	/** The assets of an entry: half meshes, half materials. */
	const std::vector<int64_t> AssetCounts = {2, 10, 40};

	/**
	 * An inspector on a catalogue screen and two entries, "SetA" and "SetB", of the same slot. Both
	 * rows hold the same AssetCount / 2 meshes; mesh N has two material slots, materials N and N + 1
	 * (wrapping), so each material is shared by two meshes and the list holds AssetCount assets.
	 */
	class FRebuildDemo
	{
	public:
		explicit FRebuildDemo(int32 AssetCount)
			: NumMeshes(FMath::Max(AssetCount / 2, 1))
		{
			FString Error;
			TArray<FPropertyDescription> Columns;
			for (int32 Index = 0; Index < NumMeshes; ++Index)
			{
				Columns.Add(Column(FString::Printf(TEXT("Part%d_%d_5E6F70"), Index, Index), FString::Printf(TEXT("Part%d"), Index), EPropertyKind::Object, TEXT("SkeletalMesh")));
			}
			TArray<StandIn::FTypeDescription> Structs;
			Structs.Add({FName(TEXT("SetRow")), FString(), Columns});
			TArray<StandIn::FTypeDescription> Classes;
			Classes.Add({FName(TEXT("WBP_Catalogue_C")), TEXT("UserWidget"), {
																				 Property(DemoContract::SelectedDollSlot, EPropertyKind::String),
																				 Property(DemoContract::MasterCharacter, EPropertyKind::Object),
																				 Property(DemoContract::UseAccessories, EPropertyKind::Bool),
																				 Property(DemoContract::EquipmentPanel, EPropertyKind::Object),
																			 }});
			Classes.Add({FName(TEXT("BP_Master_C")), FString(), {Property(DemoContract::CurrentCharacter, EPropertyKind::String)}});
			Classes.Add({FName(TEXT("BP_Panel_C")), FString(), {Property(TEXT("ChestDataTable"), EPropertyKind::Object, TEXT("DataTable"))}});
			Classes.Add({FName(TEXT("BP_Entry_C")), FString(), {
																   Property(DemoContract::EntrySlot, EPropertyKind::String),
																   Property(DemoContract::EntryOption, EPropertyKind::String),
															   }});
			if (!Errors.Check(StandIn::DefineTypes(Structs, Classes, Error), Error))
			{
				return;
			}

			TArray<StandIn::FAssetDefinition> Assets;
			FPropertyValue RowFields = FPropertyValue::MakeStruct({});
			for (int32 Index = 0; Index < NumMeshes; ++Index)
			{
				StandIn::FAssetDefinition Material;
				Material.ObjectPath = AssetPath(FString::Printf(TEXT("MI_Shared%d"), Index));
				Material.Class = StandIn::FindClass(TEXT("MaterialInstanceConstant"));
				Assets.Add(Material);

				StandIn::FAssetDefinition Mesh;
				Mesh.ObjectPath = AssetPath(FString::Printf(TEXT("SK_Part%d"), Index));
				Mesh.Class = StandIn::FindClass(TEXT("SkeletalMesh"));
				Mesh.Materials.Add(Ref(AssetPath(FString::Printf(TEXT("MI_Shared%d"), Index))));
				Mesh.Materials.Add(Ref(AssetPath(FString::Printf(TEXT("MI_Shared%d"), (Index + 1) % NumMeshes))));
				Assets.Add(Mesh);
				RowFields.AddField(Columns[Index].Name, Ref(Mesh.ObjectPath));
			}
			StandIn::FAssetDefinition Table;
			Table.ObjectPath = AssetPath(TEXT("DT_Chest"));
			Table.Class = StandIn::FindClass(TEXT("DataTable"));
			Table.RowStruct = StandIn::FindStruct(TEXT("SetRow"));
			Table.Rows.Add({FName(TEXT("SetA")), RowFields});
			Table.Rows.Add({FName(TEXT("SetB")), RowFields});
			Assets.Add(Table);
			for (const StandIn::FAssetDefinition& Asset : Assets)
			{
				if (!Errors.Check(StandIn::AddAsset(Asset, Error), Error))
				{
					return;
				}
			}

			UObject* Master = StandIn::MakeObject(TEXT("master"), StandIn::FindClass(TEXT("BP_Master_C")), Error);
			UObject* Panel = StandIn::MakeObject(TEXT("panel"), StandIn::FindClass(TEXT("BP_Panel_C")), Error);
			Entries[0] = StandIn::MakeObject(TEXT("entrySetA"), StandIn::FindClass(TEXT("BP_Entry_C")), Error);
			Entries[1] = StandIn::MakeObject(TEXT("entrySetB"), StandIn::FindClass(TEXT("BP_Entry_C")), Error);
			if (!Errors.Check(Master != nullptr && Panel != nullptr && Entries[0] != nullptr && Entries[1] != nullptr, Error))
			{
				return;
			}
			Errors.Check(StandIn::SetPropertyValues(Master, Fields({{DemoContract::CurrentCharacter, Text(TEXT("Quinn"))}}), Error), Error);
			Errors.Check(StandIn::SetPropertyValues(Panel, Fields({{TEXT("ChestDataTable"), Ref(Table.ObjectPath)}}), Error), Error);
			Errors.Check(StandIn::SetPropertyValues(Entries[0], Fields({{DemoContract::EntrySlot, Text(TEXT("Chest"))}, {DemoContract::EntryOption, Text(TEXT("SetA"))}}), Error), Error);
			Errors.Check(StandIn::SetPropertyValues(Entries[1], Fields({{DemoContract::EntrySlot, Text(TEXT("Chest"))}, {DemoContract::EntryOption, Text(TEXT("SetB"))}}), Error), Error);

			StandIn::FUserWidgetDesc ScreenDesc;
			ScreenDesc.Class = StandIn::FindClass(TEXT("WBP_Catalogue_C"));
			ScreenDesc.Tree.Add(Widget(DemoContract::BraceletsBadge, UImage::StaticClass(), ESlateVisibility::Collapsed));
			StandIn::FUserWidgetInstance Instance;
			if (Errors.HasFailed() || !Errors.Check(StandIn::MakeUserWidget(Session.GetPlayWorld(), ScreenDesc, Instance, Error), Error))
			{
				return;
			}
			UUserWidget* Screen = Instance.Get();
			Errors.Check(StandIn::SetPropertyValues(Screen, Fields({{DemoContract::MasterCharacter, Ref(TEXT("master"))}, {DemoContract::EquipmentPanel, Ref(TEXT("panel"))}}), Error), Error);

			Inspector = SNew(SDemoAssetInspector, Screen);
			TileView = FindTileView(Inspector.ToSharedRef());
			Errors.Check(TileView.IsValid(), TEXT("the inspector has no tile view"));
		}

		~FRebuildDemo()
		{
			// Nothing may be left for the next Slate frame to read from the inspector's tiles.
			StandIn::RunSlateFrame();
			TileView.Reset();
			Inspector.Reset();
		}

		/** Selects the other entry: the inspector rebuilds. */
		void SelectNext()
		{
			Inspector->RefreshFromSelection(Entries[NextEntry]);
			NextEntry = 1 - NextEntry;
		}

		/** Checks that the last rebuild made a tile per asset. */
		void CheckTiles(int32 AssetCount)
		{
			Errors.Check(StandIn::GetNumItems(*TileView) == AssetCount, FString::Printf(TEXT("a rebuild made %d tiles, not %d"), StandIn::GetNumItems(*TileView), AssetCount));
		}

		FBenchSession Session;
		FBuildErrors Errors;
		const int32 NumMeshes;
		UObject* Entries[2] = {nullptr, nullptr};
		int32 NextEntry = 0;
		TSharedPtr<SDemoAssetInspector> Inspector;
		TSharedPtr<STableViewBase> TileView;
	};

	void SetRebuildCounters(benchmark::State& State, const FRebuildDemo& Demo, int32 AssetCount)
	{
		State.counters["assets"] = AssetCount;
		State.counters["meshes"] = Demo.NumMeshes;
	}

	/** The rebuild itself: the asset list and a tile per asset. */
	void Rebuild(benchmark::State& State)
	{
		const int32 AssetCount = static_cast<int32>(State.range(0));
		FRebuildDemo Demo(AssetCount);
		if (Demo.Errors.SkipIfFailed(State))
		{
			return;
		}
		for (FIteration Iteration : State)
		{
			Demo.SelectNext();
		}
		Demo.CheckTiles(AssetCount);
		if (!Demo.Errors.SkipIfFailed(State))
		{
			SetRebuildCounters(State, Demo, AssetCount);
		}
	}

	/** The rebuild and the next Slate frame, in which the tile view makes a row per tile. */
	void RebuildWithRows(benchmark::State& State)
	{
		const int32 AssetCount = static_cast<int32>(State.range(0));
		FRebuildDemo Demo(AssetCount);
		if (Demo.Errors.SkipIfFailed(State))
		{
			return;
		}
		for (FIteration Iteration : State)
		{
			Demo.SelectNext();
			StandIn::RunSlateFrame();
		}
		Demo.CheckTiles(AssetCount);
		Demo.Errors.Check(StandIn::GetRows(*Demo.TileView).Num() == AssetCount, TEXT("the tile view has not made a row per tile"));
		if (!Demo.Errors.SkipIfFailed(State))
		{
			SetRebuildCounters(State, Demo, AssetCount);
		}
	}
}

BENCHMARK(Rebuild)->ArgsProduct({AssetCounts})->ArgNames({"assets"})->ComputeStatistics("min", TarnelBench::MinOf);
BENCHMARK(RebuildWithRows)->ArgsProduct({AssetCounts})->ArgNames({"assets"})->ComputeStatistics("min", TarnelBench::MinOf);
