// Copyright Tarnel Demo Editor contributors.
// The selection poll with an unchanged selection, and beside it, made directly with the engine's API:
// the floor, the reflected lookups that such a poll cannot avoid; and the whole of the work that an
// unchanged poll must do (the floor, the badge and the notice, the selection, the character's picker
// and the comparison with the last rebuild).
#include "BenchmarkContent.h"
#include "CatalogueScreen.h"
#include "TarnelDemoEditorModule.h"

#include "Blueprint/UserWidget.h"
#include "PlayKit/DemoContract.h"
#include "Components/ComboBoxString.h"
#include "Components/ListView.h"
#include "Components/Widget.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"
#include "StandIn/UMG.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	using namespace TarnelBench;

	/** The property counts of the demo's classes. */
	const std::vector<int64_t> PropertyCounts = {50, 200, 800};

	/** What an unchanged poll reads, by name. */
	const FName BraceletsBadgeName(DemoContract::BraceletsBadge);
	const FName SelectedDollSlotName(DemoContract::SelectedDollSlot);
	const FName MasterCharacterName(DemoContract::MasterCharacter);
	const FName CharacterPickerName(DemoContract::CharacterPicker);
	const FName EntrySlotName(DemoContract::EntrySlot);
	const FName EntryOptionName(DemoContract::EntryOption);

	/** One case of the poll: the classes' size, where the module's properties stand, and the doll slot's kind. */
	struct FPollCase
	{
		int32 PropertyCount = 0;
		EPlacement Placement = EPlacement::Early;
		/** "SelectedDollSlot" is a name property, not a string property. */
		bool bNamedDollSlot = false;

		static FPollCase FromArguments(const benchmark::State& State)
		{
			FPollCase Case;
			Case.PropertyCount = static_cast<int32>(State.range(0));
			Case.Placement = PlacementFromArgument(State.range(1));
			Case.bNamedDollSlot = State.range(2) != 0;
			return Case;
		}

		void SetCounters(benchmark::State& State) const
		{
			State.SetLabel(std::string(LexToString(Placement)) + (bNamedDollSlot ? ", doll slot a name" : ""));
			State.counters["properties"] = PropertyCount;
		}
	};

	/**
	 * The demo with an attached inspector showing the tiles of the selected catalogue entry: a
	 * catalogue screen, its master object with a character picker and the selected entry, each of a
	 * class with the case's property count, of which the module's are at the case's placement.
	 */
	class FPollDemo
	{
	public:
		explicit FPollDemo(const FPollCase& Case)
		{
			const int32 PropertyCount = Case.PropertyCount;
			const EPlacement Placement = Case.Placement;
			const FString MeshPath = AssetPath(TEXT("SK_Gloves"));
			const FString MaterialPath = AssetPath(TEXT("MI_Leather"));
			const FString TablePath = AssetPath(TEXT("DT_Gloves"));
			FString Error;

			TArray<StandIn::FTypeDescription> Structs;
			Structs.Add({FName(TEXT("GloveRow")), FString(), {Column(TEXT("Mesh_0_A1B2C3"), TEXT("Mesh"), EPropertyKind::Object, TEXT("SkeletalMesh"))}});
			TArray<StandIn::FTypeDescription> Classes;
			Classes.Add({FName(TEXT("WBP_Catalogue_C")), TEXT("UserWidget"), PlaceAmongFillers(PropertyCount, Placement, {
																															 Property(DemoContract::SelectedDollSlot, Case.bNamedDollSlot ? EPropertyKind::Name : EPropertyKind::String),
																															 Property(DemoContract::MasterCharacter, EPropertyKind::Object, TEXT("BP_Master_C")),
																															 Property(DemoContract::UseAccessories, EPropertyKind::Bool),
																															 Property(DemoContract::EquipmentPanel, EPropertyKind::Object, TEXT("BP_Panel_C")),
																														 },
																				 TEXT("ScreenVar"))});
			Classes.Add({FName(TEXT("BP_Master_C")), FString(), PlaceAmongFillers(PropertyCount, Placement, {
																												Property(DemoContract::CharacterPicker, EPropertyKind::Object, TEXT("ComboBoxString")),
																												Property(DemoContract::CurrentCharacter, EPropertyKind::String),
																											},
																	TEXT("MasterVar"))});
			Classes.Add({FName(TEXT("BP_Entry_C")), FString(), PlaceAmongFillers(PropertyCount, Placement, {
																											   Property(DemoContract::EntrySlot, EPropertyKind::String),
																											   Property(DemoContract::EntryOption, EPropertyKind::String),
																										   },
																   TEXT("EntryVar"))});
			Classes.Add({FName(TEXT("BP_Panel_C")), FString(), {Property(TEXT("GlovesDataTable"), EPropertyKind::Object, TEXT("DataTable"))}});
			if (!Errors.Check(StandIn::DefineTypes(Structs, Classes, Error), Error))
			{
				return;
			}

			StandIn::FAssetDefinition Mesh;
			Mesh.ObjectPath = MeshPath;
			Mesh.Class = StandIn::FindClass(TEXT("SkeletalMesh"));
			Mesh.Materials.Add(Ref(MaterialPath));
			StandIn::FAssetDefinition Material;
			Material.ObjectPath = MaterialPath;
			Material.Class = StandIn::FindClass(TEXT("MaterialInstanceConstant"));
			StandIn::FAssetDefinition Table;
			Table.ObjectPath = TablePath;
			Table.Class = StandIn::FindClass(TEXT("DataTable"));
			Table.RowStruct = StandIn::FindStruct(TEXT("GloveRow"));
			Table.Rows.Add({FName(TEXT("Leather")), Fields({{TEXT("Mesh_0_A1B2C3"), Ref(MeshPath)}})});
			for (const StandIn::FAssetDefinition& Asset : {Mesh, Material, Table})
			{
				if (!Errors.Check(StandIn::AddAsset(Asset, Error), Error))
				{
					return;
				}
			}

			UComboBoxString* Picker = Cast<UComboBoxString>(StandIn::MakeObject(TEXT("picker"), UComboBoxString::StaticClass(), Error));
			UObject* Master = StandIn::MakeObject(TEXT("master"), StandIn::FindClass(TEXT("BP_Master_C")), Error);
			UObject* Panel = StandIn::MakeObject(TEXT("panel"), StandIn::FindClass(TEXT("BP_Panel_C")), Error);
			Entry = StandIn::MakeObject(TEXT("entry"), StandIn::FindClass(TEXT("BP_Entry_C")), Error);
			if (!Errors.Check(Picker != nullptr && Master != nullptr && Panel != nullptr && Entry != nullptr, Error))
			{
				return;
			}
			Picker->AddOption(TEXT("Manny"));
			Picker->AddOption(TEXT("Quinn"));
			Picker->SetSelectedOption(TEXT("Quinn"));
			Errors.Check(StandIn::SetPropertyValues(Master, Fields({{DemoContract::CharacterPicker, Ref(TEXT("picker"))}, {DemoContract::CurrentCharacter, Text(TEXT("Manny"))}}), Error), Error);
			Errors.Check(StandIn::SetPropertyValues(Panel, Fields({{TEXT("GlovesDataTable"), Ref(TablePath)}}), Error), Error);
			Errors.Check(StandIn::SetPropertyValues(Entry, Fields({{DemoContract::EntrySlot, Text(TEXT("Gloves"))}, {DemoContract::EntryOption, Text(TEXT("Leather"))}}), Error), Error);
			if (Errors.HasFailed())
			{
				return;
			}

			DemoFixtures::FCatalogueScreenOptions Screen;
			Screen.ScreenClass = StandIn::FindClass(TEXT("WBP_Catalogue_C"));
			Screen.Name = FName(TEXT("Catalogue"));
			Screen.Items.Add(Entry);
			StandIn::FUserWidgetInstance Instance;
			if (!Errors.Check(StandIn::MakeUserWidget(Session.GetPlayWorld(), DemoFixtures::CatalogueScreen(Screen), Instance, Error), Error))
			{
				return;
			}
			DemoScreen = Instance.Get();
			Errors.Check(StandIn::SetPropertyValues(DemoScreen, Fields({{DemoContract::MasterCharacter, Ref(TEXT("master"))}, {DemoContract::EquipmentPanel, Ref(TEXT("panel"))}}), Error), Error);
			Errors.Check(StandIn::AddToViewport(DemoScreen), TEXT("the catalogue screen cannot be shown"));
			if (Errors.HasFailed())
			{
				return;
			}

			// Attach, select the entry, let the panel rebuild its tiles and Slate make their rows.
			Module.TickInspector(0.2f);
			StandIn::SetListSelection(FindCatalogList(DemoScreen), {Entry});
			Module.TickInspector(0.2f);
			StandIn::RunSlateFrame();
			for (const StandIn::FHostContent& Host : StandIn::GetNativeWidgetHostContents())
			{
				if (Host.Content.IsValid() && Host.Content != SNullWidget::NullWidget)
				{
					TileView = FindTileView(Host.Content.ToSharedRef());
				}
			}
			Errors.Check(TileView.IsValid() && StandIn::GetRows(*TileView).Num() == 2, TEXT("the inspector does not show the entry's two tiles"));
		}

		~FPollDemo()
		{
			// The tile view reads the inspector's tiles: let go of it with the inspector.
			Module.OnEndPIE(false);
			TileView.Reset();
		}

		FBenchSession Session;
		FTarnelDemoEditorModule Module;
		FBuildErrors Errors;
		UUserWidget* DemoScreen = nullptr;
		UObject* Entry = nullptr;
		TSharedPtr<STableViewBase> TileView;
	};

	/** What the inspector has done that costs: loads, list refreshes, thumbnails and rows. */
	struct FCostlyWork
	{
		int32 Loads = 0;
		int32 ListRefreshes = 0;
		int32 LiveThumbnails = 0;
		TArray<const ITableRow*> Rows;

		static FCostlyWork Read(const STableViewBase& TileView)
		{
			FCostlyWork Work;
			Work.Loads = StandIn::GetLoadCount();
			Work.ListRefreshes = StandIn::GetListRefreshRequestCount(TileView);
			Work.LiveThumbnails = StandIn::GetLiveThumbnailCount();
			for (const TSharedRef<ITableRow>& Row : StandIn::GetRows(TileView))
			{
				Work.Rows.Add(&Row.Get());
			}
			return Work;
		}
	};

	void PollUnchanged(benchmark::State& State)
	{
		const FPollCase Case = FPollCase::FromArguments(State);
		FPollDemo Demo(Case);
		if (Demo.Errors.SkipIfFailed(State))
		{
			return;
		}
		const FCostlyWork Before = FCostlyWork::Read(*Demo.TileView);

		for (FIteration Iteration : State)
		{
			Demo.Module.TickInspector(0.2f);
		}

		// An unchanged poll that did costly work is a fault, not a figure.
		const FCostlyWork After = FCostlyWork::Read(*Demo.TileView);
		if (After.Loads != Before.Loads || After.ListRefreshes != Before.ListRefreshes
			|| After.LiveThumbnails != Before.LiveThumbnails || After.Rows != Before.Rows)
		{
			State.SkipWithError("an unchanged poll loaded assets, refreshed the list, made thumbnails or rows");
			return;
		}
		Case.SetCounters(State);
	}

	/** Finds a property by name among all of the class's properties and reads its text (a string or a name). */
	FString ReadText(UObject* Object, FName Name)
	{
		const FProperty* Found = Object->GetClass()->FindPropertyByName(Name);
		if (const FStrProperty* StringProperty = CastField<FStrProperty>(Found))
		{
			return StringProperty->GetPropertyValue_InContainer(Object, 0);
		}
		if (const FNameProperty* NameProperty = CastField<FNameProperty>(Found))
		{
			const FName Value = NameProperty->GetPropertyValue_InContainer(Object, 0);
			return Value.IsNone() ? FString() : Value.ToString();
		}
		return FString();
	}

	/**
	 * Reads a text as the module must: the first string property of that name, else the first name
	 * property of that name. A text held in a name property is found only after every property has
	 * been looked at, as none of them may be a string property of that name.
	 */
	FString ReadTextStringsFirst(UObject* Object, FName Name)
	{
		for (TFieldIterator<FStrProperty> It(Object->GetClass()); It; ++It)
		{
			if (It->GetFName() == Name)
			{
				return It->GetPropertyValue_InContainer(Object, 0);
			}
		}
		for (TFieldIterator<FNameProperty> It(Object->GetClass()); It; ++It)
		{
			if (It->GetFName() == Name)
			{
				const FName Value = It->GetPropertyValue_InContainer(Object, 0);
				return Value.IsNone() ? FString() : Value.ToString();
			}
		}
		return FString();
	}

	/** Finds a property by name among all of the class's properties and reads its object. */
	UObject* ReadObject(UObject* Object, FName Name)
	{
		const FObjectPropertyBase* Found = CastField<FObjectPropertyBase>(Object->GetClass()->FindPropertyByName(Name));
		return Found != nullptr ? Found->GetObjectPropertyValue_InContainer(Object, 0) : nullptr;
	}

	/** The texts and the picker that an unchanged poll reads through reflection. */
	struct FPollReads
	{
		FString DollSlot;
		FString Slot;
		FString Option;
		UObject* Picker = nullptr;

		/** Reads them; with bStringsFirst, texts are read as the module must read them (ReadTextStringsFirst). */
		static FPollReads Read(UObject* Screen, UObject* Entry, bool bStringsFirst)
		{
			FPollReads Reads;
			Reads.DollSlot = bStringsFirst ? ReadTextStringsFirst(Screen, SelectedDollSlotName) : ReadText(Screen, SelectedDollSlotName);
			Reads.Slot = bStringsFirst ? ReadTextStringsFirst(Entry, EntrySlotName) : ReadText(Entry, EntrySlotName);
			Reads.Option = bStringsFirst ? ReadTextStringsFirst(Entry, EntryOptionName) : ReadText(Entry, EntryOptionName);
			Reads.Picker = ReadObject(ReadObject(Screen, MasterCharacterName), CharacterPickerName);
			return Reads;
		}
	};

	void PollFloor(benchmark::State& State)
	{
		const FPollCase Case = FPollCase::FromArguments(State);
		FPollDemo Demo(Case);
		if (Demo.Errors.SkipIfFailed(State))
		{
			return;
		}
		for (FIteration Iteration : State)
		{
			FPollReads Reads = FPollReads::Read(Demo.DemoScreen, Demo.Entry, false);
			benchmark::DoNotOptimize(Reads);
		}
		Case.SetCounters(State);
	}

	void PollRequiredWork(benchmark::State& State)
	{
		const FPollCase Case = FPollCase::FromArguments(State);
		FPollDemo Demo(Case);
		if (Demo.Errors.SkipIfFailed(State))
		{
			return;
		}
		const TWeakObjectPtr<UListView> List = FindCatalogList(Demo.DemoScreen);
		const TWeakObjectPtr<UWidget> Host = Demo.DemoScreen->GetWidgetFromName(FName(DemoContract::InspectorHost));
		const TWeakObjectPtr<UUserWidget> Screen = Demo.DemoScreen;
		const TSharedRef<STextBlock> Notice = SNew(STextBlock);
		const FString LastSlot(TEXT("Gloves"));
		const FString LastOption(TEXT("Leather"));
		const FString LastCharacter(TEXT("Quinn"));

		for (FIteration Iteration : State)
		{
			bool bUnchanged = false;
			if (List.IsValid() && Host.IsValid())
			{
				UObject* Selected = List.Get()->GetSelectedItem<UObject>();
				UUserWidget* LiveScreen = Screen.Get();
				const UWidget* Badge = LiveScreen->GetWidgetFromName(BraceletsBadgeName);
				Notice->SetVisibility(Badge != nullptr && Badge->IsVisible() ? EVisibility::Visible : EVisibility::Collapsed);
				const FPollReads Reads = FPollReads::Read(LiveScreen, Selected, true);
				const UComboBoxString* Picker = Cast<UComboBoxString>(Reads.Picker);
				const FString Character = Picker != nullptr ? Picker->GetSelectedOption() : FString();
				bUnchanged = Reads.DollSlot.IsEmpty() && Reads.Slot.Equals(LastSlot, ESearchCase::IgnoreCase)
					&& Reads.Option.Equals(LastOption, ESearchCase::IgnoreCase) && Character.Equals(LastCharacter, ESearchCase::IgnoreCase);
			}
			benchmark::DoNotOptimize(bUnchanged);
		}
		Case.SetCounters(State);
	}

	/** Every placement at every size with a string doll slot; the early placement with a name doll slot. */
	void PollCases(benchmark::internal::Benchmark* Benchmark)
	{
		Benchmark->ArgNames({"properties", "placement", "named_doll_slot"});
		for (const int64_t Count : PropertyCounts)
		{
			for (int64_t Placement = 0; Placement < 3; ++Placement)
			{
				Benchmark->Args({Count, Placement, 0});
			}
		}
		for (const int64_t Count : PropertyCounts)
		{
			Benchmark->Args({Count, 0, 1});
		}
		Benchmark->ComputeStatistics("min", MinOf);
	}
}

BENCHMARK(PollUnchanged)->Apply(PollCases);
BENCHMARK(PollFloor)->Apply(PollCases);
BENCHMARK(PollRequiredWork)->Apply(PollCases);
