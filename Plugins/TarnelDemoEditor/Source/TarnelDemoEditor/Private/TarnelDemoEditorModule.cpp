// Copyright Tarnel Demo Editor contributors.
#include "TarnelDemoEditorModule.h"

#include "AssetRegistry/AssetData.h"
#include "AssetThumbnail.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Components/ComboBoxString.h"
#include "Components/ListView.h"
#include "Components/NativeWidgetHost.h"
#include "Components/Widget.h"
#include "Components/WidgetSwitcher.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/SkinnedAssetCommon.h"
#include "Engine/World.h"
#include "Materials/MaterialInterface.h"
#include "Math/Color.h"
#include "Misc/CString.h"
#include "Modules/ModuleManager.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateColor.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "Toolkits/IToolkit.h"
#include "UObject/Class.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/STableRow.h"

// Shows the content assets behind the demo's current selection in a panel that is put into the
// running game's own screen. A ticker runs during a play session, searches the top-level widgets
// for the catalogue screen, attaches the panel there and from then on polls the selection. Each
// poll reduces the demo's state, read by property name through reflection, to a slot, an option
// and a character, and rebuilds the tiles only when one of these changed. The slot and option pick
// a data table, a row and sometimes a column, and the meshes found there come first, then their
// materials. Weak pointers to the demo's widgets tell when the screen is gone, and detaching must
// come before a new attachment.
#define LOCTEXT_NAMESPACE "TarnelDemoEditor"

namespace
{
	// The names below are the module's whole contract with the demo. The test harness keeps its own copy
	// of them (Tools/Play/Public/PlayKit/DemoContract.h) on purpose, so that a rename here fails its tests.

	/** Widgets of the demo's catalogue screen. */
	const FName InspectorHostName(TEXT("EditorAssetInspector"));
	// A screen counts as the catalogue only if it has both this list and the inspector host.
	const FName CatalogListName(TEXT("CatalogTiles"));
	const FName InspectorSwitcherName(TEXT("EditorAssetInspectorSwitcher"));
	const FName BraceletsBadgeName(TEXT("HiddenBraceletsBadge"));

	/** Properties of the catalogue screen. */
	const FName SelectedDollSlotName(TEXT("SelectedDollSlot"));
	// Joined with the selected doll slot to name a property on the screen: doll slot "Gloves"
	// reads "Equipped_Gloves".
	const TCHAR* const EquippedPrefix = TEXT("Equipped_");
	const FName MasterCharacterName(TEXT("MasterCharacter"));
	const FName UseAccessoriesName(TEXT("UseAccessories"));
	const FName UsesCombinedSourcesName(TEXT("UsesCombinedSources"));
	// Read only when the screen has no UsesCombinedSources property at all.
	const FName IsSetDemoName(TEXT("IsSetDemo"));
	const FName AccessoriesPanelName(TEXT("AccessoriesPanel"));
	const FName EquipmentPanelName(TEXT("EquipmentPanel"));

	/** Properties of the master character, of a catalogue entry and of a panel. */
	const FName CharacterPickerName(TEXT("ComboBoxString_Characters"));
	// Read from the master character only when the picker above cannot be found there as a string
	// combo box.
	const FName CurrentCharacterName(TEXT("CurrentCharacter"));
	const FName EntrySlotName(TEXT("Slot"));
	const FName EntryOptionName(TEXT("Option"));
	// Appended to a slot to name the panel's table property: "Gloves" gives "GlovesDataTable".
	const TCHAR* const SlotTableSuffix = TEXT("DataTable");
	// Holds the default equipment for the slots in one table, with a column per slot, instead of a
	// table per slot.
	const FName DefaultsTableName(TEXT("AdditionalDataTable"));

	/** Slots, options and columns. */
	const TCHAR* const UnderlayerSlot = TEXT("Underlayer");
	const TCHAR* const CloaksSlot = TEXT("Cloaks");
	// For these slots the combined-sources flag is enough to switch to the accessories panel;
	// other slots need UseAccessories.
	const TCHAR* const AccessorySlots[] = {TEXT("Cloaks"), TEXT("Shoulders"), TEXT("Gloves"), TEXT("Bracers"), TEXT("Robes")};
	const TCHAR* const DefaultEquipmentOption = TEXT("DefaultEquipment");
	// The defaults table's column for the "Cloaks" slot, whose name differs from the slot's; other
	// slots use their own name as the column.
	const FName CloakColumnName(TEXT("Cloak"));
	const FName DemoShirtColumnName(TEXT("DemoShirt"));
	const TCHAR* const MannequinNames[] = {TEXT("Manny"), TEXT("Quinn")};
	// Tried only after the plain name has no row: "Manny" is then looked up as "Manny_UE5".
	const TCHAR* const MannequinRowSuffix = TEXT("_UE5");

	/** The pack's content. */
	const TCHAR* const CharacterTablePath = TEXT("/Game/Tarnel_Modular_Assets/Common/Characters/Blueprints/DT_Characters.DT_Characters");
	const TCHAR* const ShirtMaterialsFolder = TEXT("/Game/Tarnel_Modular_Assets/Common/Equipment/Shirts/Materials");
	// Both bounds are inclusive, so options 1 to 4 are accepted. Text that does not start with a
	// number reads as 0 and falls outside.
	const int32 FirstShirtVariant = 1;
	const int32 LastShirtVariant = 4;

	/** The panel's fixed sizes. */
	const float TickerDelaySeconds = 0.2f;
	const uint32 ThumbnailPoolCapacity = 32;
	const double ThumbnailPoolFrameTime = 0.005;
	const uint32 ThumbnailPoolRealTimePerFrame = 3;
	// Thumbnails are rendered at 128 by 128 and shown in a smaller box of 91 by 91, so they are
	// scaled down.
	const uint32 ThumbnailResolution = 128;
	// The cell must hold the row's padding, the thumbnail box and the name. Across, 115 less 4 on
	// each side leaves 107 for the 91 wide box. Down, 120 less 8 leaves 112; the box takes 91 and
	// the gap above the name 4, so 17 remain for the text. Change these sizes together.
	const float TileWidth = 115.0f;
	const float TileHeight = 120.0f;
	const float ThumbnailBoxSize = 91.0f;
	const TCHAR* const NoticeColorHex = TEXT("F3B358");

	// Ignores case, as comparing two FNames does, so fixed slots and options match as loosely as
	// property and row names do.
	bool TextEquals(const FString& Text, const TCHAR* Fixed)
	{
		return FGenericPlatformStricmp::Stricmp(*Text, Fixed) == 0;
	}

	// Taking the array by reference lets the compiler deduce Count, so a list can grow without a
	// separate length to maintain.
	template<int32 Count>
	bool TextIsOneOf(const FString& Text, const TCHAR* const (&Fixed)[Count])
	{
		for (const TCHAR* Candidate : Fixed)
		{
			if (TextEquals(Text, Candidate))
			{
				return true;
			}
		}
		return false;
	}

	/** The first property of that kind and name on the object's class, own properties first; null when there is none. */
	template<typename PropertyType>
	PropertyType* FindPropertyOfKind(const UObject* Object, FName PropertyName)
	{
		// Accepting a null object lets callers chain lookups without checks: a missing master
		// character or panel simply makes the next lookup find nothing.
		if (Object == nullptr || PropertyName.IsNone())
		{
			return nullptr;
		}
		for (TFieldIterator<PropertyType> It(Object->GetClass(), EFieldIteratorFlags::IncludeSuper, EFieldIteratorFlags::IncludeDeprecated, EFieldIteratorFlags::ExcludeInterfaces); It; ++It)
		{
			if (It->GetFName() == PropertyName)
			{
				return *It;
			}
		}
		return nullptr;
	}

	/** The switcher that shows the host in place of a placeholder, when the host sits directly in it. */
	UWidgetSwitcher* FindInspectorSwitcher(UNativeWidgetHost* Host)
	{
		// Only the direct parent is examined. A host nested deeper, or in a switcher of another
		// name, gives null, and callers then rely on the host's own visibility. Host itself must
		// not be null.
		UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(Host->GetParent());
		return Switcher != nullptr && Switcher->GetFName() == InspectorSwitcherName ? Switcher : nullptr;
	}

	/**
	 * A name made from demo text. The engine cannot make a name from a text of NAME_SIZE characters or
	 * more (it stops the editor), so such a text names nothing and the lookup it was for finds nothing.
	 */
	bool MakeDemoName(const FString& Text, FName& OutName)
	{
		if (Text.Len() >= NAME_SIZE)
		{
			return false;
		}
		OutName = FName(*Text);
		return true;
	}

	/** The row data of a table, or null when the table has no row of that name. */
	const uint8* FindRow(const UDataTable* Table, const FString& RowName)
	{
		FName Name;
		// Table is dereferenced unchecked, so callers test it first. A null result may be passed
		// on to GatherSkeletalMeshes, which then gathers nothing.
		return MakeDemoName(RowName, Name) ? Table->FindRowUnchecked(Name) : nullptr;
	}
}

namespace TarnelDemo
{
	UObject* GetObjectPropertyByName(UObject* Object, FName PropertyName)
	{
		// The base property class also covers soft references. For these the value read is the
		// object if it is already loaded, else null; nothing is loaded here.
		const FObjectPropertyBase* Property = FindPropertyOfKind<FObjectPropertyBase>(Object, PropertyName);
		return Property != nullptr ? Property->GetObjectPropertyValue_InContainer(Object, 0) : nullptr;
	}

	FString GetStringPropertyByName(UObject* Object, FName PropertyName)
	{
		// A string property ends the search even when its text is empty. The name property is
		// tried only if no string property of that name exists.
		if (const FStrProperty* StringProperty = FindPropertyOfKind<FStrProperty>(Object, PropertyName))
		{
			return StringProperty->GetPropertyValue_InContainer(Object, 0);
		}
		if (const FNameProperty* NameProperty = FindPropertyOfKind<FNameProperty>(Object, PropertyName))
		{
			// An unset name is empty text here, not the word "None" that ToString writes for it.
			const FName Value = NameProperty->GetPropertyValue_InContainer(Object, 0);
			return Value.IsNone() ? FString() : Value.ToString();
		}
		return FString();
	}

	bool GetBoolPropertyByName(UObject* Object, FName PropertyName, FName FallbackPropertyName)
	{
		// Existence decides, not the value: a property that exists and holds false gives false
		// without a look at the fallback.
		if (const FBoolProperty* Property = FindPropertyOfKind<FBoolProperty>(Object, PropertyName))
		{
			return Property->GetPropertyValue_InContainer(Object, 0);
		}
		if (const FBoolProperty* Fallback = FindPropertyOfKind<FBoolProperty>(Object, FallbackPropertyName))
		{
			return Fallback->GetPropertyValue_InContainer(Object, 0);
		}
		return false;
	}

	// Walks the properties of one structure value and calls itself for nested structures. It
	// appends to OutMeshes without clearing it, so meshes already there also count as duplicates.
	// Arrays, maps and sets are neither structure nor object properties, so their contents are
	// passed over.
	void GatherSkeletalMeshes(const UStruct* Struct, const void* StructData, TArray<USkeletalMesh*>& OutMeshes, FName OnlyPropertyName)
	{
		if (Struct == nullptr || StructData == nullptr)
		{
			return;
		}
		for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::IncludeSuper, EFieldIteratorFlags::IncludeDeprecated, EFieldIteratorFlags::ExcludeInterfaces); It; ++It)
		{
			const FProperty* Property = *It;
			// Structures made in the editor store their members under generated internal names, so
			// the filter compares the authored name, the one shown to the user. Comparing GetFName
			// here would miss such columns.
			if (!OnlyPropertyName.IsNone() && FName(*Property->GetAuthoredName()) != OnlyPropertyName)
			{
				continue;
			}
			const void* Value = Property->ContainerPtrToValuePtr<void>(StructData, 0);
			if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
			{
				// The filter is dropped on the way down: once a column has matched, meshes at any
				// depth of nested structures inside it count, whatever their properties are
				// called.
				GatherSkeletalMeshes(StructProperty->Struct, Value, OutMeshes, NAME_None);
				continue;
			}
			const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property);
			// The declared class decides, not the object held. A property declared with a more
			// general class is skipped even if it currently holds a skeletal mesh.
			if (ObjectProperty == nullptr || ObjectProperty->PropertyClass == nullptr || !ObjectProperty->PropertyClass->IsChildOf(USkeletalMesh::StaticClass()))
			{
				continue;
			}
			UObject* Object = ObjectProperty->GetObjectPropertyValue(Value);
			if (Object == nullptr)
			{
				// Null can mean an empty reference or a soft one whose mesh is not in memory yet.
				// Only a soft property can be resolved further; the load blocks until it is done.
				if (const FSoftObjectProperty* SoftProperty = CastField<FSoftObjectProperty>(Property))
				{
					// Load through a copy: the demo's own reference is left exactly as it was.
					const FSoftObjectPtr SoftReference = SoftProperty->GetPropertyValue(Value);
					Object = SoftReference.LoadSynchronous();
				}
			}
			if (USkeletalMesh* Mesh = Cast<USkeletalMesh>(Object))
			{
				// Keeps first-found order while dropping repeats, so one mesh used in two
				// properties gives one tile.
				OutMeshes.AddUnique(Mesh);
			}
		}
	}

	FString GetCurrentCharacterName(UObject* DemoWidget)
	{
		UObject* Master = GetObjectPropertyByName(DemoWidget, MasterCharacterName);
		if (const UComboBoxString* Picker = Cast<UComboBoxString>(GetObjectPropertyByName(Master, CharacterPickerName)))
		{
			// The picker's answer is final. With nothing selected in it the result is empty text,
			// and CurrentCharacter is not consulted.
			return Picker->GetSelectedOption();
		}
		return GetStringPropertyByName(Master, CurrentCharacterName);
	}

	// Shirts have no equipment table of their own: the mesh comes from the character's row and the
	// material from a path built with the variant number. Any failed step before the mesh is found
	// gives an empty list.
	TArray<UObject*> CollectShirtVariantAssets(UObject* DemoWidget, const FString& Option)
	{
		TArray<UObject*> Result;
		const int32 Variant = FCString::Atoi(*Option);
		const bool bAllowObjectReconciliation = true;
		const UDataTable* CharacterTable = Cast<UDataTable>(StaticLoadObject(UDataTable::StaticClass(), nullptr, CharacterTablePath, nullptr, LOAD_None, nullptr, bAllowObjectReconciliation, nullptr));
		if (CharacterTable == nullptr || Variant < FirstShirtVariant || Variant > LastShirtVariant)
		{
			return Result;
		}

		const FString Character = GetCurrentCharacterName(DemoWidget);
		const uint8* Row = FindRow(CharacterTable, Character);
		// The plain name goes first, so a row called "Quinn" wins over "Quinn_UE5". Other
		// characters get no second try.
		if (Row == nullptr && TextIsOneOf(Character, MannequinNames))
		{
			Row = FindRow(CharacterTable, Character + MannequinRowSuffix);
		}

		TArray<USkeletalMesh*> ShirtMeshes;
		// Row may still be null here; nothing is gathered then, and the check below ends the
		// request.
		GatherSkeletalMeshes(CharacterTable->GetRowStruct(), Row, ShirtMeshes, DemoShirtColumnName);
		if (ShirtMeshes.IsEmpty())
		{
			return Result;
		}
		// One shirt tile is enough, so further meshes in the column are ignored.
		Result.Add(ShirtMeshes[0]);

		// Option "3" gives "MI_Shirt_Slim_m3". The object path needs the name twice, as package
		// and as object, so it ends in "/MI_Shirt_Slim_m3.MI_Shirt_Slim_m3".
		const FString MaterialName = FString::Printf(TEXT("MI_Shirt_Slim_m%d"), Variant);
		FString MaterialPath(ShirtMaterialsFolder);
		MaterialPath.PathAppend(*MaterialName, MaterialName.Len());
		MaterialPath += TEXT(".");
		MaterialPath += MaterialName;
		// A material that does not load is left out, and the mesh is still returned alone.
		if (UObject* Material = StaticLoadObject(UMaterialInterface::StaticClass(), nullptr, *MaterialPath, nullptr, LOAD_None, nullptr, bAllowObjectReconciliation, nullptr))
		{
			Result.Add(Material);
		}
		return Result;
	}

	// Resolves an entry in three steps: panel, table on that panel, row in that table. For
	// example, slot "Gloves" with an ordinary option reads GlovesDataTable and takes the row named
	// by the option, with all its meshes. The option "DefaultEquipment" instead reads the row of
	// that name in AdditionalDataTable and takes only the slot's column. A missing link at any
	// step gives an empty list.
	TArray<UObject*> CollectEquipmentAssets(UObject* DemoWidget, const FString& Slot, const FString& Option)
	{
		TArray<UObject*> Result;
		if (Slot.IsEmpty() || Option.IsEmpty())
		{
			return Result;
		}
		// Must come before the table lookup, because here the option is a variant number and not a
		// row name.
		if (TextEquals(Slot, UnderlayerSlot))
		{
			return CollectShirtVariantAssets(DemoWidget, Option);
		}

		const bool bAccessorySlot = TextIsOneOf(Slot, AccessorySlots);
		// UseAccessories sends any slot to the accessories panel. The combined-sources flag does
		// so only for accessory slots, so with it alone "Gloves" uses the accessories panel and a
		// slot outside the list the equipment panel.
		const bool bUseAccessoriesPanel = GetBoolPropertyByName(DemoWidget, UseAccessoriesName, NAME_None)
			|| (bAccessorySlot && GetBoolPropertyByName(DemoWidget, UsesCombinedSourcesName, IsSetDemoName));
		UObject* Panel = GetObjectPropertyByName(DemoWidget, bUseAccessoriesPanel ? AccessoriesPanelName : EquipmentPanelName);

		const bool bDefaultRequest = TextEquals(Option, DefaultEquipmentOption);
		FName TableName = DefaultsTableName;
		// Default requests skip this and keep the defaults table. For others MakeDemoName replaces
		// the name, or fails if slot and suffix together are too long.
		if (!bDefaultRequest && !MakeDemoName(Slot + SlotTableSuffix, TableName))
		{
			return Result;
		}
		const UDataTable* Table = Cast<UDataTable>(GetObjectPropertyByName(Panel, TableName));
		if (Table == nullptr)
		{
			return Result;
		}

		// None means no filter, which suits an ordinary row, where all meshes belong to the
		// option. A default row covers several slots and must be narrowed to one column.
		FName ColumnName = NAME_None;
		if (bDefaultRequest)
		{
			ColumnName = CloakColumnName;
			// Cloaks keep the name set above. The short-circuit matters, since calling
			// MakeDemoName would overwrite it with "Cloaks".
			if (!TextEquals(Slot, CloaksSlot) && !MakeDemoName(Slot, ColumnName))
			{
				return Result;
			}
		}
		TArray<USkeletalMesh*> Meshes;
		GatherSkeletalMeshes(Table->GetRowStruct(), FindRow(Table, Option), Meshes, ColumnName);

		for (USkeletalMesh* Mesh : Meshes)
		{
			Result.Add(Mesh);
		}
		// A second pass keeps all meshes ahead of all materials in the tiles.
		for (const USkeletalMesh* Mesh : Meshes)
		{
			for (const FSkeletalMaterial& Material : Mesh->GetMaterials())
			{
				UMaterialInterface* MaterialInterface = Material.MaterialInterface;
				if (MaterialInterface != nullptr)
				{
					// Meshes often share materials, so each one is listed once, where it first
					// occurs.
					Result.AddUnique(MaterialInterface);
				}
			}
		}
		return Result;
	}
}

// The tile view is given the address of Tiles, so that array must stay a member and be changed in
// place. The texts start in the state that fits empty cached values: hint shown, notice collapsed,
// no tiles. A first refresh with nothing selected can therefore return early and still leave the
// panel right.
void SDemoAssetInspector::Construct(const FArguments& InArgs, UUserWidget* InDemoWidget)
{
	DemoWidget = InDemoWidget;
	// One pool serves all tiles and is handed to each thumbnail as it is made, so it has to exist
	// before the first rebuild.
	ThumbnailPool = MakeShared<FAssetThumbnailPool>(ThumbnailPoolCapacity, ThumbnailPoolFrameTime, ThumbnailPoolRealTimePerFrame);
	const FSlateColor NoticeColor(FLinearColor(FColor::FromHex(NoticeColorHex)));

	// clang-format off
	ChildSlot
	[
		// The group-border frame around everything.
		SNew(SBorder)
		.BorderImage(FAppStyle::Get().GetBrush("ToolPanel.GroupBorder"))
		.Padding(FMargin(8.0f))
		[
			SNew(SOverlay)

			// The content: the notice, the empty-state text, then the tiles filling the rest.
			+ SOverlay::Slot()
			.ZOrder(0)
			[
				SNew(SVerticalBox)

				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					SAssignNew(BraceletWarningText, STextBlock)
					.Text(LOCTEXT("BraceletWarning", "Bracelets are hidden. This chest type has wide sleeves and is incompatible with bracelets."))
					.ColorAndOpacity(NoticeColor)
					.AutoWrapText(true)
					.Visibility(EVisibility::Collapsed)
				]

				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					SAssignNew(UnavailableText, STextBlock)
					.AutoWrapText(true)
				]

				+ SVerticalBox::Slot()
				.FillHeight(1.0f)
				.Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
				[
					SAssignNew(TileView, STileView<FAssetTile>)
					.ListItemsSource(&Tiles)
					.OnGenerateTile(this, &SDemoAssetInspector::OnGenerateAssetTile)
					.OnMouseButtonDoubleClick(this, &SDemoAssetInspector::OnAssetTileDoubleClicked)
					.ItemWidth(TileWidth)
					.ItemHeight(TileHeight)
					.SelectionMode(ESelectionMode::Single)
				]
			]

			// The hint, centred over the content; pointer input passes through it to the tiles.
			+ SOverlay::Slot()
			.ZOrder(0)
			.HAlign(HAlign_Center)
			.VAlign(VAlign_Center)
			[
				SAssignNew(ControlsText, STextBlock)
				.Text(LOCTEXT("Controls", "Select an item to inspect.\nDouble-click a preview to open the asset."))
				.Justification(ETextJustify::Center)
				.AutoWrapText(true)
				.Visibility(EVisibility::HitTestInvisible)
			]
		]
	];
	// clang-format on
}

// Runs on each poll, so the usual call reads a few properties, finds nothing changed and returns
// before any asset is loaded.
void SDemoAssetInspector::RefreshFromSelection(UObject* SelectedObject)
{
	// The screen can be destroyed while the panel still exists; the panel then keeps its last
	// content.
	UUserWidget* Screen = DemoWidget.Get();
	if (Screen == nullptr)
	{
		return;
	}

	const UWidget* Badge = Screen->GetWidgetFromName(BraceletsBadgeName);
	// Done before the early return below, because the badge can change while slot, option and
	// character stay the same.
	BraceletWarningText->SetVisibility(Badge != nullptr && Badge->IsVisible() ? EVisibility::Visible : EVisibility::Collapsed);

	FString Slot;
	FString Option;
	const FString DollSlot = TarnelDemo::GetStringPropertyByName(Screen, SelectedDollSlotName);
	// A selected doll slot takes precedence over the catalogue entry, even if nothing is equipped
	// in it; Slot and Option then stay empty.
	if (!DollSlot.IsEmpty())
	{
		FName EquippedName;
		if (MakeDemoName(EquippedPrefix + DollSlot, EquippedName))
		{
			const FString Equipped = TarnelDemo::GetStringPropertyByName(Screen, EquippedName);
			// The equipped text has the form slot, bar, option: "Gloves|Iron" gives "Gloves" and
			// "Iron". Without a bar Split leaves both outputs untouched, so both stay empty and
			// the panel shows its hint.
			Equipped.Split(TEXT("|"), &Slot, &Option);
		}
	}
	else
	{
		Slot = TarnelDemo::GetStringPropertyByName(SelectedObject, EntrySlotName);
		Option = TarnelDemo::GetStringPropertyByName(SelectedObject, EntryOptionName);
	}
	const FString Character = TarnelDemo::GetCurrentCharacterName(Screen);

	// Case is ignored because the later lookups ignore it too, so a change of case alone would
	// lead to the same assets. The character is compared since one entry can resolve to different
	// assets per character.
	if (Slot.Equals(CachedSlot, ESearchCase::IgnoreCase)
		&& Option.Equals(CachedOption, ESearchCase::IgnoreCase)
		&& Character.Equals(CachedCharacter, ESearchCase::IgnoreCase))
	{
		return;
	}

	// Stored even if no asset turns up below, so a failing lookup is not repeated on each poll.
	CachedSlot = Slot;
	CachedOption = Option;
	CachedCharacter = Character;
	ControlsText->SetVisibility(Slot.IsEmpty() ? EVisibility::HitTestInvisible : EVisibility::Collapsed);
	// Cleared before the tiles are dropped, so that no tile of the old set stays selected.
	TileView->ClearSelection();
	Tiles.Reset();

	for (UObject* Asset : TarnelDemo::CollectEquipmentAssets(Screen, Slot, Option))
	{
		// The collected list holds no null objects, which keeps the promise that Tiles never holds
		// a null tile.
		Tiles.Add(MakeShared<FAssetThumbnail>(Asset, ThumbnailResolution, ThumbnailResolution, ThumbnailPool));
	}

	// The message needs a slot without assets. With no slot the hint is shown instead, and with
	// tiles the text is emptied, which also removes a message left from the previous entry.
	UnavailableText->SetText(!Slot.IsEmpty() && Tiles.IsEmpty()
			? LOCTEXT("Unavailable", "No equipment asset is available for this character.")
			: FText::GetEmpty());
	// The view does not notice changes to the array. Its rows are made in a later Slate frame, so
	// the request goes out once Tiles is complete.
	TileView->RequestListRefresh();
}

// Called by the tile view for each row it makes. Item is dereferenced without a check, relying on
// Tiles never holding a null tile.
TSharedRef<ITableRow> SDemoAssetInspector::OnGenerateAssetTile(FAssetTile Item, const TSharedRef<STableViewBase>& OwnerTable)
{
	const FText DisplayName = FText::FromName(Item->GetAssetData().AssetName);

	FAssetThumbnailConfig ThumbnailConfig;
	// The tile draws the asset's name itself below the thumbnail, so a label in the thumbnail
	// would show it twice.
	ThumbnailConfig.ThumbnailLabel = EThumbnailLabel::NoLabel;
	ThumbnailConfig.bAllowRealTimeOnHovered = false;

	// Carries the full name, which the text line in the tile may cut off with an ellipsis.
	const FText ToolTip = FText::Format(LOCTEXT("AssetTip", "{0}\nDouble-click to open in a separate editor."), DisplayName);

	// clang-format off
	return SNew(STableRow<FAssetTile>, OwnerTable)
		.Padding(FMargin(4.0f))
		.ToolTipText(ToolTip)
		[
			SNew(SVerticalBox)

			// The thumbnail; it takes no pointer input, so clicks and hovering reach the row.
			+ SVerticalBox::Slot()
			.AutoHeight()
			.HAlign(HAlign_Center)
			[
				SNew(SBox)
				.WidthOverride(ThumbnailBoxSize)
				.HeightOverride(ThumbnailBoxSize)
				.Visibility(EVisibility::HitTestInvisible)
				[
					Item->MakeThumbnailWidget(ThumbnailConfig)
				]
			]

			// The asset's name.
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(3.0f, 4.0f, 3.0f, 0.0f))
			[
				SNew(STextBlock)
				.Text(DisplayName)
				.OverflowPolicy(ETextOverflowPolicy::Ellipsis)
			]
		];
	// clang-format on
}

void SDemoAssetInspector::OnAssetTileDoubleClicked(FAssetTile Item)
{
	if (!Item.IsValid())
	{
		return;
	}
	// The tile keeps asset data rather than a pointer to the asset, and GetAsset loads the asset
	// if it is no longer in memory. It can give null, for instance when the asset was deleted.
	UObject* Asset = Item->GetAssetData().GetAsset();
	if (Asset == nullptr || GEditor == nullptr)
	{
		return;
	}
	if (UAssetEditorSubsystem* AssetEditorSubsystem = GEditor->GetEditorSubsystem<UAssetEditorSubsystem>())
	{
		const bool bShowProgressWindow = true;
		AssetEditorSubsystem->OpenEditorForAsset(Asset, EToolkitMode::Standalone, TSharedPtr<IToolkitHost>(), bShowProgressWindow, EAssetTypeActivationOpenedMethod::Edit);
	}
}

void FTarnelDemoEditorModule::StartupModule()
{
	// Raw delegates hold a bare pointer to the module, so both handles are kept and must be
	// removed before the module is destroyed.
	PostPIEStartedHandle = FEditorDelegates::PostPIEStarted.AddRaw(this, &FTarnelDemoEditorModule::OnPostPIEStarted);
	EndPIEHandle = FEditorDelegates::EndPIE.AddRaw(this, &FTarnelDemoEditorModule::OnEndPIE);
}

void FTarnelDemoEditorModule::ShutdownModule()
{
	if (PostPIEStartedHandle.IsValid())
	{
		FEditorDelegates::PostPIEStarted.Remove(PostPIEStartedHandle);
	}
	if (EndPIEHandle.IsValid())
	{
		FEditorDelegates::EndPIE.Remove(EndPIEHandle);
	}
	// Shutting down ends any inspection as a play session's end would.
	const bool bIsSimulating = false;
	// The argument has no effect on OnEndPIE. The call matters because the ticker also holds a raw
	// pointer to the module, and the panel's code must not outlive it on the screen.
	OnEndPIE(bIsSimulating);
}

void FTarnelDemoEditorModule::OnPostPIEStarted(bool bIsSimulating)
{
	// A simulation gets no ticker, so no search for a screen takes place.
	if (bIsSimulating)
	{
		return;
	}
	// A start without an end in between must not leave a second ticker running.
	FTSTicker::RemoveTicker(TickerHandle);
	// The delay applies between calls as well as before the first one, so the panel appears about
	// 0.2 seconds after the screen at the earliest tick that finds it.
	TickerHandle = FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateRaw(this, &FTarnelDemoEditorModule::TickInspector), TickerDelaySeconds);
}

void FTarnelDemoEditorModule::OnEndPIE(bool bIsSimulating)
{
	FTSTicker::RemoveTicker(TickerHandle);
	TickerHandle.Reset();
	// Comes after the ticker's removal, so no later tick can attach the panel again.
	DetachInspector();
}

// Each call does one of three things: wait for a play world, poll while attached, or search for
// the screen. It returns true throughout because false would remove the ticker, and a screen
// opened later would never be found.
bool FTarnelDemoEditorModule::TickInspector(float DeltaTime)
{
	if (GEditor == nullptr || GEditor->PlayWorld == nullptr)
	{
		return true;
	}
	// Both widgets must still exist. If either is gone, the attachment is given up and the search
	// starts over.
	if (CatalogListView.IsValid() && InspectorHost.IsValid())
	{
		PollSelection();
		return true;
	}

	// One of the two widgets may have survived, so a remaining host gets its placeholder back
	// before a new screen is looked for.
	DetachInspector();
	TArray<UUserWidget*> UserWidgets;
	// The last argument limits the search to top-level widgets; a catalogue screen nested inside
	// another user widget is not found.
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(GEditor->PlayWorld, UserWidgets, UUserWidget::StaticClass(), true);
	for (UUserWidget* UserWidget : UserWidgets)
	{
		if (UserWidget == nullptr)
		{
			continue;
		}
		UNativeWidgetHost* Host = Cast<UNativeWidgetHost>(UserWidget->GetWidgetFromName(InspectorHostName));
		UListView* ListView = Cast<UListView>(UserWidget->GetWidgetFromName(CatalogListName));
		if (Host == nullptr || ListView == nullptr)
		{
			continue;
		}

		InspectorHost = Host;
		CatalogListView = ListView;
		// The new panel shows its initial state until the next tick polls the selection for the
		// first time.
		Inspector = SNew(SDemoAssetInspector, UserWidget);
		Host->SetContent(Inspector.ToSharedRef());
		Host->SetVisibility(ESlateVisibility::Visible);
		if (UWidgetSwitcher* Switcher = FindInspectorSwitcher(Host))
		{
			// In a switcher, visibility alone is not enough: only the active child is shown.
			Switcher->SetActiveWidget(Host);
		}
		// The first matching screen wins, since there is a single set of references to hold an
		// attachment.
		break;
	}
	return true;
}

void FTarnelDemoEditorModule::PollSelection()
{
	UListView* ListView = CatalogListView.Get();
	UObject* SelectedObject = ListView != nullptr ? ListView->GetSelectedItem<UObject>() : nullptr;
	// Inspector is used without a check. TickInspector calls this only while both weak pointers
	// are valid, and they are set and reset together with Inspector.
	Inspector->RefreshFromSelection(SelectedObject);
}

// Works in any state and can be repeated: with no host alive there is nothing to restore, and only
// the references are dropped.
void FTarnelDemoEditorModule::DetachInspector()
{
	if (UNativeWidgetHost* Host = InspectorHost.Get())
	{
		// Makes the host let go of the panel, so that the reset below can release it.
		Host->SetContent(SNullWidget::NullWidget);
		if (UWidgetSwitcher* Switcher = FindInspectorSwitcher(Host))
		{
			// Index 0 is where the placeholder is expected, so the order of the switcher's
			// children in the demo matters.
			Switcher->SetActiveWidgetIndex(0);
		}
		else
		{
			Host->SetVisibility(ESlateVisibility::Collapsed);
		}
	}
	CatalogListView.Reset();
	InspectorHost.Reset();
	Inspector.Reset();
}

#undef LOCTEXT_NAMESPACE

// The second argument must equal the module's name in the project's build setup, or the engine
// cannot find the module.
IMPLEMENT_MODULE(FTarnelDemoEditorModule, TarnelDemoEditor)
