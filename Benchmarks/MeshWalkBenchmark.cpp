// Copyright Tarnel Demo Editor contributors.
// The mesh walk over a data table row, every column and one column, with nested structures.
#include "BenchmarkContent.h"
#include "TarnelDemoEditorModule.h"

#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "StandIn/Content.h"
#include "Templates/Casts.h"

namespace
{
	using namespace TarnelBench;

	const std::vector<int64_t> ColumnCounts = {10, 100};

	/** The kinds of the row's columns, in turn; the last column is always a structure. */
	enum class EColumnKind : uint8
	{
		Mesh,
		Parts,
		Int,
		String,
		Texture,
		MeshArray,
		Bool,
		SoftMesh,
	};

	const EColumnKind ColumnKinds[] = {
		EColumnKind::Mesh,
		EColumnKind::Parts,
		EColumnKind::Int,
		EColumnKind::String,
		EColumnKind::Texture,
		EColumnKind::MeshArray,
		EColumnKind::Bool,
		EColumnKind::SoftMesh,
	};

	/**
	 * A data table with one row of ColumnCount columns of mixed kinds: mesh references, hard and
	 * soft, structures of mesh parts holding a further structure of trim parts, and columns the walk
	 * passes over (numbers, texts, a texture, an array of meshes). Every mesh the walk collects is a
	 * mesh of its own; all are in memory once the first walk has loaded the soft ones.
	 */
	class FWideRowDemo
	{
	public:
		explicit FWideRowDemo(int32 ColumnCount)
		{
			FString Error;
			TArray<StandIn::FTypeDescription> Structs;
			Structs.Add({FName(TEXT("TrimParts")), FString(), {
																  Column(TEXT("Trim_0_1A2B3C"), TEXT("Trim"), EPropertyKind::Object, TEXT("SkeletalMesh")),
																  Column(TEXT("TrimSoft_1_4D5E6F"), TEXT("TrimSoft"), EPropertyKind::Soft, TEXT("SkeletalMesh")),
																  Column(TEXT("Tint_2_7A8B9C"), TEXT("Tint"), EPropertyKind::Float),
															  }});
			Structs.Add({FName(TEXT("ArmourParts")), FString(), {
																	Column(TEXT("Main_0_0D1E2F"), TEXT("Main"), EPropertyKind::Object, TEXT("SkeletalMesh")),
																	Column(TEXT("Detail_1_3A4B5C"), TEXT("Detail"), EPropertyKind::Soft, TEXT("SkeletalMesh")),
																	Column(TEXT("Trim_2_6D7E8F"), TEXT("Trim"), EPropertyKind::Struct, TEXT("TrimParts")),
																	Column(TEXT("Label_3_9A0B1C"), TEXT("Label"), EPropertyKind::String),
																}});

			TArray<FPropertyDescription> Columns;
			FPropertyValue RowFields = FPropertyValue::MakeStruct({});
			for (int32 Index = 0; Index < ColumnCount; ++Index)
			{
				const EColumnKind Kind = Index == ColumnCount - 1 ? EColumnKind::Parts : ColumnKinds[Index % UE_ARRAY_COUNT(ColumnKinds)];
				const FString Internal = FString::Printf(TEXT("Column%d_%d_C0FFEE"), Index, Index);
				const FString Authored = FString::Printf(TEXT("Column%d"), Index);
				const FName FieldName(*Internal);
				switch (Kind)
				{
				case EColumnKind::Mesh:
					Columns.Add(Column(Internal, Authored, EPropertyKind::Object, TEXT("SkeletalMesh")));
					RowFields.AddField(FieldName, Ref(AddMesh()));
					break;
				case EColumnKind::Parts:
					Columns.Add(Column(Internal, Authored, EPropertyKind::Struct, TEXT("ArmourParts")));
					RowFields.AddField(FieldName, Fields({
													  {TEXT("Main_0_0D1E2F"), Ref(AddMesh())},
													  {TEXT("Detail_1_3A4B5C"), Ref(AddMesh())},
													  {TEXT("Trim_2_6D7E8F"), Fields({{TEXT("Trim_0_1A2B3C"), Ref(AddMesh())}, {TEXT("TrimSoft_1_4D5E6F"), Ref(AddMesh())}})},
												  }));
					break;
				case EColumnKind::Int:
					Columns.Add(Column(Internal, Authored, EPropertyKind::Int));
					break;
				case EColumnKind::String:
					Columns.Add(Column(Internal, Authored, EPropertyKind::String));
					RowFields.AddField(FieldName, Text(TEXT("Plate")));
					break;
				case EColumnKind::Texture:
					Columns.Add(Column(Internal, Authored, EPropertyKind::Object, TEXT("Texture2D")));
					RowFields.AddField(FieldName, Ref(AddIcon()));
					break;
				case EColumnKind::MeshArray:
					Columns.Add(Column(Internal, Authored, EPropertyKind::Array, TEXT("SkeletalMesh")));
					RowFields.AddField(FieldName, FPropertyValue::MakeList({Ref(AddMesh())}));
					break;
				case EColumnKind::Bool:
					Columns.Add(Column(Internal, Authored, EPropertyKind::Bool));
					break;
				case EColumnKind::SoftMesh:
					Columns.Add(Column(Internal, Authored, EPropertyKind::Soft, TEXT("SkeletalMesh")));
					RowFields.AddField(FieldName, Ref(AddMesh()));
					break;
				}
				LastColumn = FName(*Authored);
			}
			Structs.Add({FName(TEXT("WideRow")), FString(), Columns});
			if (!Errors.Check(StandIn::DefineTypes(Structs, {}, Error), Error))
			{
				return;
			}
			for (const StandIn::FAssetDefinition& Asset : Assets)
			{
				if (!Errors.Check(StandIn::AddAsset(Asset, Error), Error))
				{
					return;
				}
			}

			StandIn::FAssetDefinition Table;
			Table.ObjectPath = AssetPath(TEXT("DT_Wide"));
			Table.Class = StandIn::FindClass(TEXT("DataTable"));
			Table.RowStruct = StandIn::FindStruct(TEXT("WideRow"));
			Table.Rows.Add({FName(TEXT("Row")), RowFields});
			if (!Errors.Check(StandIn::AddAsset(Table, Error), Error))
			{
				return;
			}
			const UDataTable* Loaded = Cast<UDataTable>(StandIn::LoadAsset(Table.ObjectPath));
			if (!Errors.Check(Loaded != nullptr, TEXT("the table does not load")))
			{
				return;
			}
			RowStruct = Loaded->GetRowStruct();
			RowData = Loaded->FindRowUnchecked(FName(TEXT("Row")));
			Errors.Check(RowStruct != nullptr && RowData != nullptr, TEXT("the table has no row"));
		}

		/** Walks the row, every column for None; the number of meshes found. */
		int32 Walk(FName OnlyColumn)
		{
			TArray<USkeletalMesh*> Meshes;
			TarnelDemo::GatherSkeletalMeshes(RowStruct, RowData, Meshes, OnlyColumn);
			return Meshes.Num();
		}

		FBenchSession Session;
		FBuildErrors Errors;
		const UStruct* RowStruct = nullptr;
		const uint8* RowData = nullptr;
		FName LastColumn;

	private:
		/** Adds a mesh asset of its own; its object path. */
		FString AddMesh()
		{
			StandIn::FAssetDefinition Mesh;
			Mesh.ObjectPath = AssetPath(FString::Printf(TEXT("SK_Piece%d"), Assets.Num()));
			Mesh.Class = StandIn::FindClass(TEXT("SkeletalMesh"));
			Assets.Add(Mesh);
			return Mesh.ObjectPath;
		}

		/** The one texture asset, added on first use; its object path. */
		FString AddIcon()
		{
			const FString Path = AssetPath(TEXT("T_Icon"));
			if (!Assets.ContainsByPredicate([&Path](const StandIn::FAssetDefinition& Asset)
					{
						return Asset.ObjectPath == Path;
					}))
			{
				StandIn::FAssetDefinition Icon;
				Icon.ObjectPath = Path;
				Icon.Class = StandIn::FindClass(TEXT("Texture2D"));
				Assets.Add(Icon);
			}
			return Path;
		}

		TArray<StandIn::FAssetDefinition> Assets;
	};

	void RunWalk(benchmark::State& State, bool bFiltered)
	{
		const int32 ColumnCount = static_cast<int32>(State.range(0));
		FWideRowDemo Demo(ColumnCount);
		if (Demo.Errors.SkipIfFailed(State))
		{
			return;
		}
		const FName OnlyColumn = bFiltered ? Demo.LastColumn : NAME_None;

		// The first walk loads the soft references; from then on every mesh is in memory.
		const int32 Expected = Demo.Walk(OnlyColumn);
		const int32 LoadsBefore = StandIn::GetLoadCount();
		int32 Found = 0;
		for (FIteration Iteration : State)
		{
			Found = Demo.Walk(OnlyColumn);
			benchmark::DoNotOptimize(Found);
		}
		if (Found != Expected || Expected == 0 || StandIn::GetLoadCount() != LoadsBefore)
		{
			State.SkipWithError("the walk found other meshes, or loaded some, after the first walk");
			return;
		}
		State.counters["columns"] = ColumnCount;
		State.counters["meshes"] = Expected;
	}

	/** Every column: a catalogue option's row. */
	void MeshWalk(benchmark::State& State)
	{
		RunWalk(State, false);
	}

	/** Only the last column, by its authored name: a default item's column. */
	void MeshWalkOneColumn(benchmark::State& State)
	{
		RunWalk(State, true);
	}
}

BENCHMARK(MeshWalk)->ArgsProduct({ColumnCounts})->ArgNames({"columns"})->ComputeStatistics("min", TarnelBench::MinOf);
BENCHMARK(MeshWalkOneColumn)->ArgsProduct({ColumnCounts})->ArgNames({"columns"})->ComputeStatistics("min", TarnelBench::MinOf);
