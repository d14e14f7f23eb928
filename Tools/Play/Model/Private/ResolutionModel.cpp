// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ResolutionModel.h"

#include "PlayKit/DemoContract.h"
#include "ResolutionReading.h"
#include "ResolutionTrace.h"

#include "Components/ComboBoxString.h"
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
		 * them, and decides with the rules of DemoRules.h. It records the facts and the decisions in the trace
		 * and the rules applied in the result; it writes no account (WriteAccount does, from the trace).
		 */
		class FResolver
		{
		public:
			FResolver(FResolutionTrace& InTrace, FResolution& InResult)
				: Trace(InTrace), Result(InResult)
			{
			}

			void Resolve(UObject* Screen, UObject* SelectedItem)
			{
				Trace.bScreen = Result.bScreenAlive = Screen != nullptr;
				if (Screen == nullptr)
				{
					Result.bHintShown = false;
					return;
				}
				ResolveItem(Screen, SelectedItem);
				ResolveCharacter(Screen);
				CollectAssets(Screen);
				if (bReadName)
				{
					Apply(EDemoRule::NameTypedText);
				}
				Result.bHintShown = Result.Slot.empty();
				Result.EmptyText = !Result.Slot.empty() && Result.Assets.empty() ? DemoContract::EmptyStateText : "";
			}

		private:
			void Apply(EDemoRule Rule)
			{
				if (Rule != EDemoRule::Count)
				{
					Result.Rules.push_back(Rule);
				}
			}

			template<typename TValue>
			const TDecision<TValue>& Applied(const TDecision<TValue>& Decision)
			{
				Apply(Decision.Rule);
				return Decision;
			}

			FTextRead ReadDemoText(UObject* Object, const FString& PropertyName)
			{
				FTextRead Read = ReadText(Object, PropertyName);
				bReadName = bReadName || Read.bFromName;
				return Read;
			}

			/** A doll slot takes over from the catalogue selection; with neither there is no item. */
			void ResolveItem(UObject* Screen, UObject* SelectedItem)
			{
				FItemTrace& Item = Trace.Item;
				Item.DollSlot = ReadDemoText(Screen, ToF(DemoContract::SelectedDollSlot));
				if (!Item.DollSlot.Text.IsEmpty())
				{
					Item.Equipped = ReadDemoText(Screen, ToF(DemoContract::EquippedPrefix) + Item.DollSlot.Text);
					Item.Item = DecideDollSlotValue(Item.Equipped->Text);
				}
				else if (SelectedItem == nullptr)
				{
					Item.Item = {std::nullopt, EDemoRule::NothingSelected};
				}
				else
				{
					Item.EntrySlot = ReadDemoText(SelectedItem, ToF(DemoContract::EntrySlot));
					Item.EntryOption = ReadDemoText(SelectedItem, ToF(DemoContract::EntryOption));
					Item.Item = {FSlotAndOption{Item.EntrySlot->Text, Item.EntryOption->Text}, EDemoRule::CatalogueSelection};
				}
				Apply(Item.Item.Rule);
				if (Item.Item.Value.has_value())
				{
					SlotText = Item.Item.Value->Slot;
					OptionText = Item.Item.Value->Option;
					Result.Slot = ToStd(SlotText);
					Result.Option = ToStd(OptionText);
				}
			}

			/** The character: the picker's selected option when the picker is a combo box, else CurrentCharacter. */
			void ResolveCharacter(UObject* Screen)
			{
				FCharacterTrace& Character = Trace.Character;
				Character.Master = ReadObject(Screen, ToF(DemoContract::MasterCharacter));
				if (Character.Master.Object == nullptr)
				{
					return;
				}
				Character.Picker = ReadObject(Character.Master.Object, ToF(DemoContract::CharacterPicker));
				if (const UComboBoxString* ComboBox = Cast<UComboBoxString>(Character.Picker->Object))
				{
					Character.Character = {ComboBox->GetSelectedOption(), EDemoRule::CharacterFromPicker};
				}
				else
				{
					if (Character.Picker->Object != nullptr)
					{
						Character.PickerClass = ToStd(Character.Picker->Object->GetClass()->GetName());
					}
					Character.Current = ReadDemoText(Character.Master.Object, ToF(DemoContract::CurrentCharacter));
					Character.Character = {Character.Current->Text, EDemoRule::CharacterFromText};
				}
				Apply(Character.Character.Rule);
				CharacterText = Character.Character.Value;
				Result.Character = ToStd(CharacterText);
			}

			void CollectAssets(UObject* Screen)
			{
				if (SlotText.IsEmpty() || OptionText.IsEmpty())
				{
					Trace.Collect = SlotText.IsEmpty() ? EDemoRule::NoSlot : EDemoRule::EmptyOption;
					Apply(Trace.Collect);
				}
				else if (SameText(SlotText, DemoContract::UnderlayerSlot))
				{
					CollectShirt(Trace.Shirt.emplace());
				}
				else
				{
					CollectEquipment(Screen, Trace.Equipment.emplace());
				}
			}

			void ChoosePanel(UObject* Screen, FPanelTrace& Panel)
			{
				Panel.bAccessorySlot = IsAccessorySlot(SlotText);
				Panel.UseAccessories = ReadSwitch(Screen, DemoContract::UseAccessories);
				if (!Panel.UseAccessories.Value.value_or(false) && Panel.bAccessorySlot)
				{
					Panel.Combined = ReadSwitch(Screen, DemoContract::UsesCombinedSources);
					if (!Panel.Combined->Value.has_value())
					{
						Panel.SetDemo = ReadSwitch(Screen, DemoContract::IsSetDemo);
					}
				}
				const std::optional<bool> Combined = Panel.Combined.has_value() ? Panel.Combined->Value : std::nullopt;
				const std::optional<bool> SetDemo = Panel.SetDemo.has_value() ? Panel.SetDemo->Value : std::nullopt;
				Panel.Choice = Applied(DecideAccessoriesPanel(Panel.UseAccessories.Value, Panel.bAccessorySlot, Combined, SetDemo));
				Panel.bHasSetDemo = Panel.Choice.Rule == EDemoRule::PanelAccessoryCombined && HasBool(Screen, DemoContract::IsSetDemo);
				Panel.Panel = ReadObject(Screen, ToF(Panel.Choice.Value ? DemoContract::AccessoriesPanel : DemoContract::EquipmentPanel));
			}

			void CollectEquipment(UObject* Screen, FEquipmentTrace& Equipment)
			{
				ChoosePanel(Screen, Equipment.Panel);
				UObject* Panel = Equipment.Panel.Panel.Object;
				if (Panel == nullptr)
				{
					return;
				}
				FTableTrace& Table = Equipment.Table.emplace();
				Table.Choice = Applied(DecideTable(SlotText, OptionText));
				const FTableChoice& Choice = Table.Choice.Value;
				Table.Table = ReadObject(Panel, Choice.TableProperty);
				const UDataTable* DataTable = Cast<UDataTable>(Table.Table.Object);
				if (DataTable == nullptr)
				{
					if (Table.Table.Object != nullptr)
					{
						Table.NotATable = ToStd(Table.Table.Object->GetClass()->GetName());
					}
					ReadOtherPanel(Screen, Equipment.Panel.Choice.Value ? DemoContract::EquipmentPanel : DemoContract::AccessoriesPanel, Table);
					return;
				}
				const std::optional<FName> Column = Choice.Column.has_value() ? MakeDemoName(*Choice.Column) : std::nullopt;
				Table.bColumnTooLong = Choice.Column.has_value() && !Column.has_value();
				if (Table.bColumnTooLong)
				{
					return;
				}
				const StandIn::FInspectedTable Rows = StandIn::InspectTable(DataTable);
				const StandIn::FInspectedRow* Row = nullptr;
				Table.Row = LookUpRow(Rows, OptionText, DescribeTable(DataTable), Row);
				if (Row == nullptr)
				{
					return;
				}
				if (Column.has_value() && !HasColumn(Row->Fields, *Column))
				{
					Apply(EDemoRule::MissingColumn);
					Table.bMissingColumn = true;
					Table.Columns = ListColumns(Row->Fields);
				}
				WalkRow(Row->Fields, Column.value_or(FName()), false, "", Table.Walk);
				for (const FFoundMesh& Found : Table.Walk.Meshes)
				{
					AddAsset(Found.Mesh);
				}
				for (const FFoundMesh& Found : Table.Walk.Meshes)
				{
					Table.Materials.push_back(AddMaterialsOf(Found.Mesh));
				}
			}

			/** Whether the panel that was not chosen holds the table: the usual cause is a switch or a slot name. */
			void ReadOtherPanel(UObject* Screen, const char* OtherPanelProperty, FTableTrace& Table)
			{
				UObject* OtherPanel = PeekObject(Screen, OtherPanelProperty);
				const UDataTable* OtherTable = Cast<UDataTable>(PeekObject(OtherPanel, StandIn::ToUtf8(Table.Choice.Value.TableProperty).c_str()));
				if (OtherTable != nullptr)
				{
					Table.OtherPanelLabel = Where(OtherPanelProperty, Screen);
					Table.OtherPanel = DescribeObject(OtherPanel);
					Table.OtherTable = DescribeObject(OtherTable);
				}
			}

			/** The skeletal meshes of a row (or structure value), depth first, in property order. */
			void WalkRow(const TArray<FInspectedValue>& Fields, const FName& OnlyColumn, const bool bFromDisk, const std::string& Prefix, FMeshWalk& Walk)
			{
				for (const FInspectedValue& Value : Fields)
				{
					const StandIn::FPropertyDescription& Property = Value.Property;
					const std::string Column = Prefix + ToStd(Property.AuthoredName);
					if (!OnlyColumn.IsNone() && !(FName(*Property.AuthoredName) == OnlyColumn))
					{
						continue;
					}
					if (Property.Kind == EPropertyKind::Struct)
					{
						WalkRow(Value.Fields, FName(), bFromDisk, Column + ".", Walk);
						continue;
					}
					FFieldTrace& Field = Walk.Fields.emplace_back();
					Field.Column = Column;
					Field.Kind = Property.Kind;
					Field.Declared = DescribeKind(Property);
					Field.ArrayDim = Property.ArrayDim;
					Field.NumItems = Value.NumItems;
					Field.Path = Value.Path;
					Field.Reference = IsObjectKind(Property.Kind) ? Follow(Value, bFromDisk) : FReference();
					Field.bHoldsMesh = IsClassChildOf(Field.Reference.GetClass(), USkeletalMesh::StaticClass());
					Field.Read = DecideMeshField(Property.Kind, IsClassChildOf(GetDeclaredClass(Property), USkeletalMesh::StaticClass()));
					if (!Field.Read.Value)
					{
						Apply(Field.Read.Rule);
						continue;
					}
					if (Property.ArrayDim > 1)
					{
						Apply(EDemoRule::SkipFixedArrayTail);
					}
					const std::string Path = Field.Reference.GetPath();
					const bool bListed = std::any_of(Walk.Meshes.begin(), Walk.Meshes.end(), [&Path](const FFoundMesh& Found)
						{
							return Found.Mesh.GetPath() == Path;
						});
					Field.Gives = Applied(DecideHeldMesh(!Value.Path.IsEmpty(), Field.Reference.IsSet(), Field.bHoldsMesh, bListed));
					Field.bAssetOnDisk = Field.Gives.Rule == EDemoRule::SkipNotLoadable && StandIn::IsAssetOnDisk(Value.Path);
					if (Field.Gives.Value)
					{
						Apply(Field.Reference.Object == nullptr && Property.Kind == EPropertyKind::Soft ? EDemoRule::SoftMeshLoads : EDemoRule::Count);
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

			FMeshMaterials AddMaterialsOf(const FReference& Mesh)
			{
				FMeshMaterials Materials{Mesh.GetName(), {}};
				for (const FReference& Material : GetMaterials(Mesh))
				{
					const TDecision<bool> Slot = Applied(DecideMaterialSlot(Material.IsSet(), Material.IsSet() && IsListed(Material.GetPath())));
					Materials.Slots.push_back({Material, Slot.Rule});
					if (Slot.Value)
					{
						AddAsset(Material);
					}
				}
				return Materials;
			}

			/** The character's row: its own, or for the engine's mannequins the "_UE5" row; null when none fits. */
			const StandIn::FInspectedRow* FindCharacterRow(const StandIn::FInspectedTable& Rows, const std::string& TableName, FShirtTrace& Shirt)
			{
				const auto HasRow = [&Rows](const FString& Name)
				{
					return FindInspectedRow(Rows, Name) != nullptr;
				};
				Shirt.RowChoice = Applied(DecideCharacterRow(CharacterText, HasRow));
				Shirt.RetryRow = CharacterText + ToF(DemoContract::MannequinRowSuffix);
				const StandIn::FInspectedRow* Row = nullptr;
				Shirt.Row = LookUpRow(Rows, Shirt.RowChoice.Value.value_or(CharacterText), TableName, Row);
				if (!Shirt.RowChoice.Value.has_value())
				{
					Shirt.bMannequin = IsMannequin(CharacterText);
					Shirt.bRetryRowExists = HasRow(Shirt.RetryRow);
				}
				return Row;
			}

			void CollectShirt(FShirtTrace& Shirt)
			{
				Shirt.Variant = DecideShirtVariant(OptionText);
				Shirt.CharacterTable = ReadPackAsset(ToF(DemoContract::CharacterTablePath), UDataTable::StaticClass(), "character table");
				const FReference& Table = Shirt.CharacterTable.Reference;
				if (!Table.IsSet())
				{
					return;
				}
				if (!Shirt.Variant.Value.has_value())
				{
					Apply(Shirt.Variant.Rule);
					return;
				}
				const StandIn::FInspectedTable Rows = Table.Object != nullptr ? StandIn::InspectTable(Cast<UDataTable>(Table.Object)) : Table.OnDisk.Table;
				const StandIn::FInspectedRow* Row = FindCharacterRow(Rows, Table.GetName(), Shirt);
				if (Row == nullptr)
				{
					return;
				}
				const FName ShirtColumn(DemoContract::DemoShirtColumn);
				if (!HasColumn(Row->Fields, ShirtColumn))
				{
					Apply(EDemoRule::MissingColumn);
					Shirt.bMissingColumn = true;
					Shirt.Columns = ListColumns(Row->Fields);
					return;
				}
				FMeshWalk& Walk = Shirt.Walk.emplace();
				WalkRow(Row->Fields, ShirtColumn, Table.Object == nullptr, "", Walk);
				if (Walk.Meshes.empty())
				{
					return;
				}
				Apply(EDemoRule::UnderlayerFirstMesh);
				AddAsset(Walk.Meshes[0].Mesh);
				const FString MaterialName = ToF(DemoContract::ShirtMaterialPrefix) + FString::Printf(TEXT("%d"), *Shirt.Variant.Value);
				const FString MaterialPath = ToF(DemoContract::ShirtMaterialsFolder) + TEXT("/") + MaterialName + TEXT(".") + MaterialName;
				Shirt.Material = ReadPackAsset(MaterialPath, UMaterialInterface::StaticClass(), "shirt material");
				const bool bMaterial = Shirt.Material->Reference.IsSet();
				Apply(bMaterial ? EDemoRule::UnderlayerMaterial : EDemoRule::UnderlayerNoMaterial);
				if (bMaterial)
				{
					AddAsset(Shirt.Material->Reference);
				}
			}

			FResolutionTrace& Trace;
			FResolution& Result;
			FString SlotText;
			FString OptionText;
			FString CharacterText;
			/** Whether a text was read from a name property. */
			bool bReadName = false;
		};

		FResolution Resolve(UObject* Screen, UObject* SelectedItem, std::optional<FListFacts> List)
		{
			FResolutionTrace Trace;
			Trace.Item.List = std::move(List);
			FResolution Result;
			FResolver(Trace, Result).Resolve(Screen, SelectedItem);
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

	UObject* GetCatalogueSelection(UObject* Screen)
	{
		const UListView* List = FindCatalogList(Screen);
		return List != nullptr ? List->GetSelectedItem<UObject>() : nullptr;
	}

	FResolution ResolveSelection(UObject* Screen, UObject* SelectedItem)
	{
		return Resolve(Screen, SelectedItem, std::nullopt);
	}

	FResolution ResolveScreen(UObject* Screen)
	{
		const UListView* List = FindCatalogList(Screen);
		UObject* Selected = List != nullptr ? List->GetSelectedItem<UObject>() : nullptr;
		FListFacts Facts;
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
