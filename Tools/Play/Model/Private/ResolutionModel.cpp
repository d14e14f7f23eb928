// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ResolutionModel.h"

#include "PlayKit/DemoContract.h"
#include "ResolutionReading.h"
#include "ResolutionTrace.h"

#include "Blueprint/UserWidget.h"
#include "Components/ListView.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/MaterialInterface.h"
#include "StandIn/Content.h"
#include "StandIn/Strings.h"

#include <algorithm>

namespace PlayKit
{
	namespace
	{
		using namespace Reading;
		using namespace Trace;

		/**
		 * Works out one rebuild: reads the demo's facts through the inspection API, the way the module reaches
		 * them, and has the rule families decide on them. It records the facts and the decisions in the trace and
		 * the rules applied in the result; it writes no account (WriteAccount does, from the trace).
		 */
		class FResolver
		{
		public:
			// Both references are filled in place, so the caller's trace and result must outlive
			// the resolver. Resolve appends to Result, so it expects a fresh one.
			FResolver(FResolutionTrace& InTrace, FResolution& InResult)
				: Trace(InTrace), Result(InResult)
			{
			}

			/** The slot, option and character alone; false when there is no screen. */
			bool ResolveItemAndCharacter(UObject* Screen, UObject* SelectedItem)
			{
				Result.bScreenAlive = Screen != nullptr;
				if (Screen == nullptr)
				{
					Result.bHintShown = false;
					return false;
				}
				ResolveItem(Screen, SelectedItem);
				ResolveCharacter(Screen);
				return true;
			}

			// The steps build on each other: the item gives the collect facts, the collect
			// decision picks at most one of the two collectors, and the result rules look at
			// Result after the assets are in. Deciding the result any earlier would judge an
			// incomplete asset list.
			void Resolve(UObject* Screen, UObject* SelectedItem)
			{
				if (!ResolveItemAndCharacter(Screen, SelectedItem))
				{
					return;
				}
				Trace.Collect = Applied(CollectRules.Decide(Trace.CollectFacts));
				if (Trace.Collect.Value == ECollect::Shirt)
				{
					CollectShirt(Trace.Shirt.emplace());
				}
				else if (Trace.Collect.Value == ECollect::Equipment)
				{
					CollectEquipment(Screen, Trace.Equipment.emplace());
				}
				Trace.Result = Applied(ResultRules.Decide(Result));
				Result.bHintShown = Trace.Result.Value.bHintShown;
				Result.EmptyText = Trace.Result.Value.EmptyText;
			}

		private:
			// Records the rule behind a decision and passes the decision through, so Result.Rules
			// follows the order in which the decisions were taken. EDemoRule::Count stands for "no
			// rule" and is not recorded. The argument comes back by reference, so copy it in the
			// same statement: a reference kept to a temporary would dangle.
			template<typename TValue>
			const TDecision<TValue>& Applied(const TDecision<TValue>& Decision)
			{
				if (Decision.Rule != EDemoRule::Count)
				{
					Result.Rules.push_back(Decision.Rule);
				}
				return Decision;
			}

			// The text decision itself is not kept; it is made so that a rule about reading text
			// ends up in Result.Rules, ahead of the rule of the decision that uses the text.
			FTextRead ReadDemoText(UObject* Object, const FString& PropertyName)
			{
				FTextRead Read = ReadText(Object, PropertyName);
				Applied(TextRules.Decide(Read));
				return Read;
			}

			void ResolveItem(UObject* Screen, UObject* SelectedItem)
			{
				FItemTrace& Item = Trace.Item;
				Item.DollSlot = ReadDemoText(Screen, ToFString(DemoContract::SelectedDollSlot));
				// The name of the equipped property is the prefix followed by the doll slot's
				// text, so the doll slot has to be read first. With an empty slot the prefix alone
				// would be looked up, so that read is skipped.
				if (!Item.DollSlot.Text.IsEmpty())
				{
					Item.Equipped = ReadDemoText(Screen, ToFString(DemoContract::EquippedPrefix) + Item.DollSlot.Text);
				}
				if (SelectedItem != nullptr)
				{
					Item.EntrySlot = ReadDemoText(SelectedItem, ToFString(DemoContract::EntrySlot));
					Item.EntryOption = ReadDemoText(SelectedItem, ToFString(DemoContract::EntryOption));
				}
				Item.Item = Applied(ItemRules.Decide(Item));
				// An item decision without a value falls back to default collect facts. The later
				// steps then work on those facts and need no separate "no item" case.
				Trace.CollectFacts = Item.Item.Value.value_or(FCollectFacts());
				Result.Slot = ToStd(Trace.CollectFacts.Slot);
				Result.Option = ToStd(Trace.CollectFacts.Option);
			}

			void ResolveCharacter(UObject* Screen)
			{
				FCharacterTrace& Character = Trace.Character;
				Character.Master = ReadObject(Screen, ToFString(DemoContract::MasterCharacter));
				if (Character.Master.Object != nullptr)
				{
					Character.Picker = ReadObject(Character.Master.Object, ToFString(DemoContract::CharacterPicker));
					Character.Current = ReadDemoText(Character.Master.Object, ToFString(DemoContract::CurrentCharacter));
				}
				Character.Character = Applied(CharacterRules.Decide(Character));
				Result.Character = ToStd(Character.Character.Value);
			}

			// Goes from screen to panel to table to row to meshes to materials, and returns at the
			// first one missing. What was filled in by then stays in the trace, which is how the
			// account can tell where it stopped.
			void CollectEquipment(UObject* Screen, FEquipmentTrace& Equipment)
			{
				FPanelTrace& Chosen = Equipment.Panel;
				Chosen.Slot = Trace.CollectFacts.Slot;
				Chosen.UseAccessories = ReadSwitch(Screen, DemoContract::UseAccessories);
				Chosen.Combined = ReadSwitch(Screen, DemoContract::UsesCombinedSources);
				Chosen.SetDemo = ReadSwitch(Screen, DemoContract::IsSetDemo);
				Chosen.Choice = Applied(PanelRules.Decide(Chosen));
				Chosen.Panel = ReadObject(Screen, ToFString(Chosen.Choice.Value ? DemoContract::AccessoriesPanel : DemoContract::EquipmentPanel));
				UObject* Panel = Chosen.Panel.Object;
				if (Panel == nullptr)
				{
					return;
				}
				FTableTrace& Table = Equipment.Table.emplace();
				Table.Item = Trace.CollectFacts;
				Table.Choice = Applied(TableRules.Decide(Table));
				const FTableChoice& Choice = Table.Choice.Value;
				Table.Table = ReadObject(Panel, Choice.TableProperty);
				const UDataTable* DataTable = Cast<UDataTable>(Table.Table.Object);
				if (DataTable == nullptr)
				{
					// A null object and an object of another class both fail the cast. The class
					// name is kept for the second case, so the two can be told apart.
					if (Table.Table.Object != nullptr)
					{
						Table.NotATable = ToStd(Table.Table.Object->GetClass()->GetName());
					}
					// Whether the panel that was not chosen holds the table: the usual cause is a switch or a slot name.
					Table.OtherPanel = ReadObject(Screen, ToFString(Chosen.Choice.Value ? DemoContract::EquipmentPanel : DemoContract::AccessoriesPanel));
					Table.OtherTable = Cast<UDataTable>(ReadObject(Table.OtherPanel.Object, Choice.TableProperty).Object);
					return;
				}
				// Column stays empty in two cases: the choice names no column, or the name is too
				// long for an FName. The flag below separates them, because the first means "walk
				// the whole row" and the second must stop here.
				const std::optional<FName> Column = Choice.Column.has_value() ? MakeDemoName(*Choice.Column) : std::nullopt;
				Table.bColumnTooLong = Choice.Column.has_value() && !Column.has_value();
				if (Table.bColumnTooLong)
				{
					return;
				}
				// Row will point into Rows, so Rows has to stay alive until the row has been
				// walked.
				const StandIn::FInspectedTable Rows = StandIn::InspectTable(DataTable);
				const StandIn::FInspectedRow* Row = nullptr;
				Table.Row = LookUpRow(Rows, Trace.CollectFacts.Option, DescribeTable(DataTable), Row);
				if (Row == nullptr)
				{
					return;
				}
				if (Column.has_value())
				{
					// The answer is not used to stop: the walk below filters by the same name, so
					// a missing column simply yields no meshes, while the check still leaves its
					// finding in the trace.
					CheckColumn(Row->Fields, ToStd(*Choice.Column), *Column, EResolutionTopic::Skipped, Table.ColumnCheck);
				}
				WalkRow(Row->Fields, Column.value_or(FName()), false, "", Table.Walk);
				// Two loops on purpose: the meshes go in first, then the materials mesh by mesh.
				// With meshes A and B the assets run A, B, materials of A, materials of B; a
				// single loop would mix them and change the order of the tiles.
				for (const FFoundMesh& Found : Table.Walk.Meshes)
				{
					AddAsset(Found.Mesh);
				}
				for (const FFoundMesh& Found : Table.Walk.Meshes)
				{
					Table.Materials.push_back(AddMaterialsOf(Found.Mesh));
				}
			}

			bool CheckColumn(const TArray<FInspectedValue>& Fields, const std::string& Column, const FName& Name, const EResolutionTopic Topic,
				std::optional<FColumnCheck>& OutCheck)
			{
				FColumnCheck& Check = OutCheck.emplace();
				Check.Column = Column;
				Check.Topic = Topic;
				// Does not stop at the match, because Columns collects the name of each field for
				// the account. The names are compared as FName, which ignores case.
				for (const FInspectedValue& Field : Fields)
				{
					Check.bHasColumn = Check.bHasColumn || FName(*Field.Property.AuthoredName) == Name;
					Check.Columns += (Check.Columns.empty() ? "" : ", ") + ToStd(Field.Property.AuthoredName);
				}
				Check.Has = Applied(ColumnRules.Decide(Check));
				return Check.Has.Value;
			}

			/** The skeletal meshes of a row (or structure value), depth first, in property order. */
			void WalkRow(const TArray<FInspectedValue>& Fields, const FName& OnlyColumn, const bool bFromDisk, const std::string& Prefix, FMeshWalk& Walk)
			{
				for (const FInspectedValue& Value : Fields)
				{
					const StandIn::FPropertyDescription& Property = Value.Property;
					const std::string Column = Prefix + ToStd(Property.AuthoredName);
					// The filter holds for the fields of this call. The recursion below passes an
					// empty name, so when the wanted column is a structure its inner fields are
					// all walked. Their columns carry the path, as in "Outer.Inner".
					if (!OnlyColumn.IsNone() && !(FName(*Property.AuthoredName) == OnlyColumn))
					{
						continue;
					}
					if (Property.Kind == EPropertyKind::Struct)
					{
						WalkRow(Value.Fields, FName(), bFromDisk, Column + ".", Walk);
						continue;
					}
					// Field refers into the vector, so nothing may append to Walk.Fields while it
					// is in use. The recursion does append, but it runs before this line and then
					// continues.
					FFieldTrace& Field = Walk.Fields.emplace_back();
					Field.Kind = Property.Kind;
					Field.bDeclaredMesh = !Property.ClassName.IsEmpty() && IsClassChildOf(StandIn::FindClass(Property.ClassName), USkeletalMesh::StaticClass());
					Field.Column = Column;
					Field.Declared = DescribeKind(Property);
					Field.ArrayDim = Property.ArrayDim;
					Field.NumItems = Value.NumItems;
					Field.Path = Value.Path;
					// The kinds that do not refer to objects get an unset reference. bFromDisk
					// matters to Follow: in a table read from disk, references that load with the
					// asset count as reachable although no object is in memory.
					Field.Reference = StandIn::IsObjectTyped(Property.Kind) ? Follow(Value, bFromDisk) : FReference();
					Field.bHoldsMesh = IsClassChildOf(Field.Reference.GetClass(), USkeletalMesh::StaticClass());
					Field.Read = Applied(FieldRules.Decide(Field));
					if (!Field.Read.Value)
					{
						continue;
					}
					Field.Tail = Applied(ArrayTailRules.Decide(Field));
					const std::string Path = Field.Reference.GetPath();
					// Looks for the same path among the meshes found so far in this walk. The
					// current field is added further down, so it cannot match itself.
					Field.bListed = std::any_of(Walk.Meshes.begin(), Walk.Meshes.end(), [&Path](const FFoundMesh& Found)
						{
							return Found.Mesh.GetPath() == Path;
						});
					Field.bAssetOnDisk = !Field.Reference.IsSet() && !Value.Path.IsEmpty() && StandIn::IsAssetOnDisk(Value.Path);
					Field.Gives = Applied(HeldMeshRules.Decide(Field));
					if (Field.Gives.Value)
					{
						Walk.Meshes.push_back({Field.Reference, Column});
					}
				}
			}

			void AddAsset(const FReference& Reference)
			{
				Result.Assets.push_back(FResolvedAsset{Reference.GetName(), Reference.GetPath(), Reference.Object});
			}

			bool IsListed(const std::string& Path) const
			{
				return std::any_of(Result.Assets.begin(), Result.Assets.end(), [&Path](const FResolvedAsset& Asset)
					{
						return Asset.Path == Path;
					});
			}

			std::vector<FMaterialSlot> AddMaterialsOf(const FReference& Mesh)
			{
				std::vector<FMaterialSlot> Slots;
				for (const FReference& Material : GetMaterials(Mesh))
				{
					FMaterialSlot& Slot = Slots.emplace_back();
					Slot.Mesh = Mesh.GetName();
					Slot.Index = static_cast<int32>(Slots.size()) - 1;
					Slot.Material = Material;
					// The check covers the whole asset list, including materials added for earlier
					// slots and meshes. If two meshes share a material, the second one finds it
					// listed, and MaterialRules decides with that fact.
					Slot.bListed = Material.IsSet() && IsListed(Material.GetPath());
					Slot.Counts = Applied(MaterialRules.Decide(Slot));
					if (Slot.Counts.Value)
					{
						AddAsset(Material);
					}
				}
				return Slots;
			}

			// Here the table and the material come from fixed pack paths and not from the screen.
			// One mesh is taken, from one column, and the material is chosen by the variant; the
			// mesh's own materials are not added.
			void CollectShirt(FShirtTrace& Shirt)
			{
				Shirt.Variant = Applied(VariantRules.Decide(Trace.CollectFacts.Option));
				Shirt.CharacterTable = ReadPackAsset(ToFString(DemoContract::CharacterTablePath), UDataTable::StaticClass(), "character table");
				const FReference& Table = Shirt.CharacterTable.Reference;
				// The table is read before this test even if the option gave no variant, so that
				// the account can describe the read. Past this point the variant has a value,
				// which the material path dereferences.
				if (!Table.IsSet() || !Shirt.Variant.Value.has_value())
				{
					return;
				}
				// The rows come from the object if it is in memory, else from what was read off
				// the disk. WalkRow is told which below, since it changes which references count.
				const StandIn::FInspectedTable Rows = Table.Object != nullptr ? StandIn::InspectTable(Cast<UDataTable>(Table.Object)) : Table.OnDisk.Table;
				const FString& Character = Trace.Character.Character.Value;
				Shirt.RowFacts = ReadCharacterRowFacts(Character, Rows);
				Shirt.RowChoice = Applied(CharacterRowRules.Decide(Shirt));
				const StandIn::FInspectedRow* Row = nullptr;
				Shirt.Row = LookUpRow(Rows, Shirt.RowChoice.Value.value_or(Character), Table.GetName(), Row);
				if (Row == nullptr)
				{
					return;
				}
				const FName ShirtColumn(DemoContract::DemoShirtColumn);
				if (!CheckColumn(Row->Fields, DemoContract::DemoShirtColumn, ShirtColumn, EResolutionTopic::Meshes, Shirt.ColumnCheck))
				{
					return;
				}
				FMeshWalk& Walk = Shirt.Walk.emplace();
				WalkRow(Row->Fields, ShirtColumn, Table.Object == nullptr, "", Walk);
				Shirt.FirstMesh = Applied(ShirtMeshRules.Decide(Walk));
				if (!Shirt.FirstMesh.Value)
				{
					return;
				}
				// Indexing the first mesh relies on ShirtMeshRules answering true only for a walk
				// that found one.
				AddAsset(Walk.Meshes[0].Mesh);
				Shirt.Material = ReadPackAsset(ToFString(DemoContract::GetShirtMaterialPath(*Shirt.Variant.Value)), UMaterialInterface::StaticClass(), "shirt material");
				Shirt.MaterialFound = Applied(ShirtMaterialRules.Decide(*Shirt.Material));
				if (Shirt.MaterialFound.Value)
				{
					AddAsset(Shirt.Material->Reference);
				}
			}

			FResolutionTrace& Trace;
			FResolution& Result;
		};

		/** The screen's catalogue list, or null. */
		const UListView* FindCatalogList(UObject* Screen)
		{
			const UUserWidget* UserWidget = Cast<UUserWidget>(Screen);
			return UserWidget != nullptr ? Cast<UListView>(UserWidget->GetWidgetFromName(FName(DemoContract::CatalogList))) : nullptr;
		}

		FResolution Resolve(UObject* Screen, UObject* SelectedItem, std::optional<FListFacts> List)
		{
			FResolutionTrace Trace;
			Trace.Item.List = std::move(List);
			FResolution Result;
			FResolver(Trace, Result).Resolve(Screen, SelectedItem);
			// The account is written last because it tells the final result as well as the trace.
			Result.Account = WriteAccount(Trace, Result);
			return Result;
		}
	}

	std::vector<std::string> FResolution::GetAssetNames() const
	{
		std::vector<std::string> Names;
		for (const FResolvedAsset& Asset : Assets)
		{
			Names.push_back(Asset.Name);
		}
		return Names;
	}

	// A property holding the name None reads as an empty string. A missing object, an overlong
	// name, a missing property or one of another kind gives nullopt, so a caller can tell "empty"
	// from "not readable".
	std::optional<std::string> ReadTextProperty(UObject* Object, const std::string& PropertyName)
	{
		const FTextRead Read = ReadText(Object, ToFString(PropertyName));
		if (Read.Outcome != EReadOutcome::Read && Read.Outcome != EReadOutcome::NoneName)
		{
			return std::nullopt;
		}
		return ToStd(Read.Text);
	}

	UObject* GetCatalogueSelection(UObject* Screen)
	{
		const UListView* List = FindCatalogList(Screen);
		return List != nullptr ? List->GetSelectedItem<UObject>() : nullptr;
	}

	// Takes the selected item from the caller. No list facts are passed, so the account leaves out
	// the line about the catalogue list.
	FResolution ResolveSelection(UObject* Screen, UObject* SelectedItem)
	{
		return Resolve(Screen, SelectedItem, std::nullopt);
	}

	// Runs the first stage alone: slot, option, character and the rules applied on the way. Assets
	// and Account stay empty, and the hint and empty text are not decided for a live screen.
	FResolution ResolveScreenItem(UObject* Screen)
	{
		FResolutionTrace Trace;
		FResolution Result;
		FResolver(Trace, Result).ResolveItemAndCharacter(Screen, GetCatalogueSelection(Screen));
		return Result;
	}

	FResolution ResolveScreen(UObject* Screen)
	{
		const UListView* List = FindCatalogList(Screen);
		UObject* Selected = GetCatalogueSelection(Screen);
		FListFacts Facts;
		// The facts are handed on even when there is no list, so that the account says so. Leaving
		// them out would look the same as a call through ResolveSelection.
		Facts.bList = List != nullptr;
		if (List != nullptr)
		{
			for (const UObject* Item : List->GetListItems())
			{
				Facts.Items.push_back(DescribeObject(Item));
			}
			Facts.NumSelected = List->GetNumItemsSelected();
		}
		if (Selected != nullptr)
		{
			Facts.Selected = DescribeObject(Selected);
		}
		return Resolve(Screen, Selected, Facts);
	}
}
