// Copyright Tarnel Demo Editor contributors.
#include "ModuleTestSupport.h"
#include "TarnelDemoEditorModule.h"

#include "PlayKit/DemoContract.h"

#include "AssetThumbnail.h"
#include "Blueprint/UserWidget.h"
#include "Internationalization/Text.h"
#include "Math/Color.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateTypes.h"
#include "Templates/Casts.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/STableRow.h"
#include "Widgets/Views/STileView.h"

#include <cstdio>
#include <string>
#include <vector>

/**
 * The fixed values of the panel the module builds, read back through the widgets it makes: one table of
 * value, where it is read and what the panel holds. Any one of them changed in the module fails a row.
 */
namespace
{
	using namespace ModuleTest;

	/** What a read gives when the widget it reads is not where the panel should have it. */
	const std::string Missing = "(missing)";

	/** A widget as the type it should be, or null when it is not one. */
	template<typename WidgetType>
	TSharedPtr<WidgetType> As(const TSharedPtr<SWidget>& Widget)
	{
		// The dynamic_cast is the actual type check. It lets a caller pass a widget of the wrong
		// type and get null, which a later read turns into a failed row instead of a bad cast.
		if (!Widget.IsValid() || dynamic_cast<WidgetType*>(Widget.Get()) == nullptr)
		{
			return TSharedPtr<WidgetType>();
		}
		// The cast goes through the underlying std pointer so that the result shares ownership
		// with the widget passed in.
		return TSharedPtr<WidgetType>::StandInFromStdPtr(std::static_pointer_cast<WidgetType>(Widget.StandInGetStdPtr()));
	}

	std::string Number(double Value)
	{
		char Buffer[64];
		// %g keeps six significant digits and drops trailing zeros, so 8.0 prints as "8" and a
		// float 0.005 widened to double still prints as "0.005". The expected strings in the table
		// depend on this form.
		std::snprintf(Buffer, sizeof(Buffer), "%g", Value);
		return Buffer;
	}

	std::string Size(double Width, double Height)
	{
		return Number(Width) + " x " + Number(Height);
	}

	std::string Margin(const FMargin& Value)
	{
		// The order is left, top, right, bottom, so "0,4,0,0" is a padding of 4 above and nothing
		// elsewhere.
		return Number(Value.Left) + "," + Number(Value.Top) + "," + Number(Value.Right) + "," + Number(Value.Bottom);
	}

	std::string Optional(const FOptionalSize& Value)
	{
		// An override that was never set reads differently from one set to 0.
		return Value.IsSet() ? Number(Value.Get()) : std::string("unset");
	}

	std::string HAlign(EHorizontalAlignment Value)
	{
		switch (Value)
		{
		case HAlign_Fill:
			return "Fill";
		case HAlign_Left:
			return "Left";
		case HAlign_Center:
			return "Center";
		case HAlign_Right:
			return "Right";
		}
		// Reached only by a value outside the cases. It equals no expected string, so the row
		// fails and shows it.
		return "?";
	}

	std::string VAlign(EVerticalAlignment Value)
	{
		switch (Value)
		{
		case VAlign_Fill:
			return "Fill";
		case VAlign_Top:
			return "Top";
		case VAlign_Center:
			return "Center";
		case VAlign_Bottom:
			return "Bottom";
		}
		return "?";
	}

	/** The size rule of a box slot: "auto" or "fill <weight>". */
	std::string SizeRule(const SBoxPanel::FSlot& Slot)
	{
		// The weight is printed only for a slot that is not automatic: a fill slot of weight 1
		// gives "fill 1".
		return Slot.GetSizeRule() == FSizeParam::SizeRule_Auto ? std::string("auto") : "fill " + Number(Slot.GetSizeValue());
	}

	/** Whether a text block wraps its lines at the width it is given. */
	std::string Wraps(const TSharedPtr<STextBlock>& Text)
	{
		return !Text.IsValid() ? Missing : Text->GetAutoWrapText() ? std::string("true")
																   : std::string("false");
	}

	std::string Visibility(const TSharedPtr<SWidget>& Widget)
	{
		if (!Widget.IsValid())
		{
			return Missing;
		}
		const EVisibility Value = Widget->GetVisibility();
		if (Value == EVisibility::Visible)
		{
			return "Visible";
		}
		if (Value == EVisibility::Collapsed)
		{
			return "Collapsed";
		}
		if (Value == EVisibility::Hidden)
		{
			return "Hidden";
		}
		if (Value == EVisibility::HitTestInvisible)
		{
			return "HitTestInvisible";
		}
		// The one value left after the four compared above.
		return "SelfHitTestInvisible";
	}

	/** A localized literal as "namespace / key / source"; "not localized" for any other text. */
	std::string Localized(const FText& Text)
	{
		const TOptional<FString> Namespace = FTextInspector::GetNamespace(Text);
		const TOptional<FString> Key = FTextInspector::GetKey(Text);
		const FString* Source = FTextInspector::GetSourceString(Text);
		// All three parts are needed to identify a localized literal. Without them the displayed
		// string is returned behind a prefix, so a text with the right words but no key still
		// fails its row and shows what it says.
		if (!Namespace.IsSet() || !Key.IsSet() || Source == nullptr)
		{
			return "not localized: " + Utf8(Text.ToString());
		}
		return Utf8(Namespace.GetValue()) + " / " + Utf8(Key.GetValue()) + " / " + Utf8(*Source);
	}

	// Builds the expected side from the contract's key and source, in the format that the FText
	// overload gives the actual side. The two must keep the same separators and order, or every
	// text row fails.
	std::string Localized(const char* Key, const char* Source)
	{
		return std::string(DemoContract::TextNamespace) + " / " + Key + " / " + Source;
	}

	/** The text of a text block, as a localized literal. */
	std::string LocalizedText(const TSharedPtr<STextBlock>& Text)
	{
		return Text.IsValid() ? Localized(Text->GetText()) : Missing;
	}

	/** A colour given to a widget: its sRGB hex form when specified, else how it is taken. */
	std::string SpecifiedColor(const FSlateColor& Color)
	{
		// A colour taken from the style or the parent has no value of its own to print, so it is
		// reported as such before the conversion below.
		if (!Color.IsColorSpecified())
		{
			return "not specified";
		}
		const FLinearColor& Linear = Color.GetSpecifiedColor();
		// Passing true applies the sRGB curve while converting to 8 bits per channel, which gives
		// the form in which the table writes colours, such as "F3B358 alpha 255".
		const FColor SRGB = Linear.ToFColor(true);
		char Buffer[64];
		std::snprintf(Buffer, sizeof(Buffer), "%02X%02X%02X alpha %d", SRGB.R, SRGB.G, SRGB.B, SRGB.A);
		// The hex form names the colour; the linear value must be exactly the engine's conversion of it.
		const bool bExact = Linear == FLinearColor(FColor(SRGB.R, SRGB.G, SRGB.B, SRGB.A));
		// Rounding to 8 bits can hide a small difference in the linear value. The suffix makes
		// such a colour differ from the expected string although its hex digits match.
		return std::string(Buffer) + (bExact ? "" : " (not the sRGB conversion)");
	}

	std::string ThumbnailLabel(EThumbnailLabel::Type Label)
	{
		switch (Label)
		{
		case EThumbnailLabel::ClassName:
			return "ClassName";
		case EThumbnailLabel::AssetName:
			return "AssetName";
		case EThumbnailLabel::NoLabel:
			return "NoLabel";
		}
		return "?";
	}

	/** The config fields that the panel leaves at the engine's defaults, equal to a fresh config's. */
	bool OtherFieldsAtDefaults(const FAssetThumbnailConfig& Config)
	{
		// A fresh config supplies the expected values, so they follow the engine's defaults
		// instead of being copied here. ThumbnailLabel and bAllowRealTimeOnHovered are left out
		// because they have table rows of their own. The highlighted text and the colour override
		// are tested for being empty and unset.
		const FAssetThumbnailConfig Defaults;
		return Config.bAllowFadeIn == Defaults.bAllowFadeIn
			&& Config.bForceGenericThumbnail == Defaults.bForceGenericThumbnail
			&& Config.bAllowHintText == Defaults.bAllowHintText
			&& Config.bAllowAssetSpecificThumbnailOverlay == Defaults.bAllowAssetSpecificThumbnailOverlay
			&& Config.ClassThumbnailBrushOverride == Defaults.ClassThumbnailBrushOverride
			&& Config.HighlightedText.Get().IsEmpty()
			&& Config.HintColorAndOpacity.Get() == Defaults.HintColorAndOpacity.Get()
			&& !Config.AssetTypeColorOverride.IsSet()
			&& Config.Padding == Defaults.Padding
			&& Config.GenericThumbnailSize.Get() == Defaults.GenericThumbnailSize.Get()
			&& Config.ColorStripOrientation == Defaults.ColorStripOrientation;
	}

	/** The pool settings of every tile: "capacity, frame time, real-time per frame", and whether one pool serves all. */
	std::string Pools(const TArray<FAssetTile>& Tiles)
	{
		// The numbers come from the first tile's pool only; later tiles are compared with it by
		// identity. Two tiles on one pool give "32, 0.005, 3; one pool", while two pools with
		// equal settings still end in "; several pools". An empty list would give just "; one
		// pool", which is why the test first requires two tiles.
		std::string Result;
		TSharedPtr<FAssetThumbnailPool> First;
		bool bShared = true;
		for (const FAssetTile& Tile : Tiles)
		{
			// A null tile is treated as having no pool, so both cases end in the message below.
			const TSharedPtr<FAssetThumbnailPool> Pool = Tile.IsValid() ? StandIn::FEditorAccess::GetThumbnailPool(*Tile) : nullptr;
			if (!Pool.IsValid())
			{
				return "a tile without a pool";
			}
			if (!First.IsValid())
			{
				First = Pool;
				Result = Number(StandIn::FEditorAccess::GetNumInPool(*Pool)) + ", " + Number(StandIn::FEditorAccess::GetMaxFrameTimeAllowance(*Pool))
					+ ", " + Number(StandIn::FEditorAccess::GetMaxRealTimeThumbnailsPerFrame(*Pool));
			}
			// Once a tile has a different pool this stays false, whatever the tiles after it use.
			bShared = bShared && Pool == First;
		}
		return Result + (bShared ? "; one pool" : "; several pools");
	}

	/** The resolution of every tile, joined with "; ". */
	std::string Resolutions(const TArray<FAssetTile>& Tiles)
	{
		std::string Result;
		for (const FAssetTile& Tile : Tiles)
		{
			// The separator goes in front of each tile but the first, so two tiles give "128 x
			// 128; 128 x 128". The number of entries therefore checks the number of tiles as well.
			Result += Result.empty() ? "" : "; ";
			Result += Tile.IsValid() ? Size(Tile->GetSize().X, Tile->GetSize().Y) : std::string("null tile");
		}
		return Result;
	}

	/** One fixed value: what it is, where the test reads it, what the panel should hold and what it holds. */
	struct FFixedValue
	{
		// The first two fields point at string literals, which outlive the table. The other two
		// own their text, because it is put together while the test runs.
		const char* Value;
		const char* Where;
		std::string Expected;
		std::string Actual;
	};

	/** The widgets of the panel at the places where the module puts them; null where a widget is not there. */
	struct FPanelWidgets
	{
		// These are shared pointers to the live widgets, not copies: a value read through them
		// later shows the widget's state at that time.
		TSharedPtr<SBorder> Border;
		TSharedPtr<SOverlay> Overlay;
		TSharedPtr<SVerticalBox> Content;
		TSharedPtr<STextBlock> Notice;
		TSharedPtr<STextBlock> EmptyText;
		TSharedPtr<STileView<FAssetTile>> TileView;
		TSharedPtr<STextBlock> Hint;

		/** The first tile's row, its box of two slots, the thumbnail's box, the thumbnail and the name line. */
		TSharedPtr<STableRow<FAssetTile>> Row;
		TSharedPtr<SVerticalBox> RowBox;
		TSharedPtr<SBox> ThumbnailBox;
		TSharedPtr<SWidget> Thumbnail;
		TSharedPtr<STextBlock> NameLine;

		// Walks the panel from the outside in: border, overlay, vertical box, tile view, then the
		// first row down to its thumbnail. Each step runs only when the one before it found the
		// expected type, so a changed layout leaves that pointer and the ones below it null
		// instead of failing here. The row part depends on the rows that the tile view has at this
		// moment, so the walk has to be repeated after tiles are added.
		explicit FPanelWidgets(const TSharedRef<SWidget>& Panel)
		{
			const TArray<TSharedRef<SWidget>> Children = StandIn::GetChildWidgets(Panel);
			// Exactly one child is accepted; with none or several the border stays null, and so
			// does everything below it.
			Border = Children.Num() == 1 ? As<SBorder>(Children[0]) : nullptr;
			Overlay = Border.IsValid() ? As<SOverlay>(Border->GetContent()) : nullptr;
			// The exact count also catches an added layer: with three, neither the content nor the
			// hint is taken, though slots 0 and 1 exist.
			if (Overlay.IsValid() && Overlay->GetNumWidgets() == 2)
			{
				Content = As<SVerticalBox>(Overlay->GetSlot(0).GetWidget());
				Hint = As<STextBlock>(Overlay->GetSlot(1).GetWidget());
			}
			if (Content.IsValid() && Content->NumSlots() == 3)
			{
				// The slot order is part of what is checked. If the notice and the tile view
				// changed places, both casts would give null.
				Notice = As<STextBlock>(Content->GetSlot(0).GetWidget());
				EmptyText = As<STextBlock>(Content->GetSlot(1).GetWidget());
				TileView = As<STileView<FAssetTile>>(Content->GetSlot(2).GetWidget());
			}
			if (TileView.IsValid())
			{
				const TArray<TSharedRef<ITableRow>> Rows = StandIn::GetRows(*TileView);
				// Only the first row is examined. Before the view has made a row this stays null,
				// and so do the row box, the thumbnail and the name line.
				Row = Rows.IsEmpty() ? nullptr : As<STableRow<FAssetTile>>(Rows[0]->AsWidget());
			}
			RowBox = Row.IsValid() ? As<SVerticalBox>(Row->GetContent()) : nullptr;
			if (RowBox.IsValid() && RowBox->NumSlots() == 2)
			{
				ThumbnailBox = As<SBox>(RowBox->GetSlot(0).GetWidget());
				NameLine = As<STextBlock>(RowBox->GetSlot(1).GetWidget());
			}
			// Kept as a plain SWidget because the test reads its config and thumbnail through
			// FEditorAccess, which needs no concrete type.
			Thumbnail = ThumbnailBox.IsValid() ? TSharedPtr<SWidget>(ThumbnailBox->GetContent()) : nullptr;
		}
	};

	/**
	 * A catalogue screen with an entry whose option resolves to a mesh and its material (two tiles),
	 * and one whose option resolves to nothing (the empty-state text); the panel built for the screen.
	 */
	class FPanelFixedValuesTest : public FContentTest
	{
	protected:
		// Builds the chain that the panel follows: the screen refers to the equipment panel, the
		// panel's Boots property refers to a data table, and a row of that table refers to a mesh
		// with one material. Types come first because the objects and the table are made from
		// them, and the inspector comes last, when its content exists.
		void SetUp() override
		{
			FContentTest::SetUp();
			const FString SlotProperty(DemoContract::EntrySlot);
			const FString OptionProperty(DemoContract::EntryOption);
			// The property name is the slot's name followed by the contract's suffix. The entries
			// below hold the same "Boots" as their slot, which links them to this table.
			const FString TableProperty = FString(TEXT("Boots")) + FString(DemoContract::SlotTableSuffix);
			const FString PanelProperty(DemoContract::EquipmentPanel);

			// The row structure has a single object column, Mesh; the material is reached through
			// the mesh and not through the row.
			UScriptStruct* RowStruct = DefineStruct(TEXT("BootRow"), {Property(TEXT("Mesh"), EPropertyKind::Object, TEXT("SkeletalMesh"))});
			UClass* PanelClass = DefineClass(TEXT("BP_Panel_C"), {Property(*TableProperty, EPropertyKind::Object, TEXT("DataTable"))});
			UClass* EntryClass = DefineClass(TEXT("BP_Entry_C"), {Property(*SlotProperty, EPropertyKind::String), Property(*OptionProperty, EPropertyKind::String)});
			// Derives from UserWidget so that the cast to UUserWidget below can succeed.
			UClass* ScreenClass = DefineClass(TEXT("WBP_Catalogue_C"), {Property(*PanelProperty, EPropertyKind::Object)}, TEXT("UserWidget"));

			AddMaterial(TEXT("MI_Leather"));
			AddMesh(TEXT("SK_Boots"), {TEXT("MI_Leather")});
			// The row's name, "Leather", is the option that the first entry selects.
			AddTable(AssetPath(TEXT("DT_Boots")), RowStruct, {{TEXT("Leather"), Fields({{TEXT("Mesh"), Ref(AssetPath(TEXT("SK_Boots")))}})}});

			// The returned pointer is not needed: the screen refers to this object by its id,
			// "panel".
			MakeObject(TEXT("panel"), PanelClass, Fields({{*TableProperty, Ref(AssetPath(TEXT("DT_Boots")))}}));
			Entry = MakeObject(TEXT("entry"), EntryClass, Fields({{*SlotProperty, Text(TEXT("Boots"))}, {*OptionProperty, Text(TEXT("Leather"))}}));
			// Same slot as the first entry, but the table has no "Felt" row, so the lookup ends
			// with nothing to show.
			EmptyEntry = MakeObject(TEXT("empty"), EntryClass, Fields({{*SlotProperty, Text(TEXT("Boots"))}, {*OptionProperty, Text(TEXT("Felt"))}}));
			Screen = Cast<UUserWidget>(MakeObject(TEXT("screen"), ScreenClass, Fields({{*PanelProperty, Ref(TEXT("panel"))}})));
			// A fatal failure in SetUp makes the test framework skip the test body but still run
			// TearDown, which then resets a panel pointer that is already null.
			ASSERT_NE(Screen, nullptr);
			Panel = SNew(SDemoAssetInspector, Screen);
		}

		void TearDown() override
		{
			Panel.Reset();
			FContentTest::TearDown();
		}

		UObject* Entry = nullptr;
		UObject* EmptyEntry = nullptr;
		UUserWidget* Screen = nullptr;
		TSharedPtr<SDemoAssetInspector> Panel;
	};

	// Reads the panel in three states: as built, after a refresh for an entry with two tiles, and
	// after a refresh for an entry with none. Values are turned into strings in the state they
	// belong to and are compared only at the end, so a later refresh cannot alter what was read
	// earlier.
	TEST_F(FPanelFixedValuesTest, EveryFixedValueIsWhereThePanelShows)
	{
		ASSERT_TRUE(Panel.IsValid());
		// The texts' visibilities as built, before a refresh changes them.
		const FPanelWidgets Built(Panel.ToSharedRef());
		// Stored as a string at once, since Built points at the same widgets that the refresh
		// below may change.
		const std::string BuiltNoticeVisibility = Visibility(Built.Notice);
		const std::string BuiltHintVisibility = Visibility(Built.Hint);

		Panel->RefreshFromSelection(Entry);
		StandIn::RunSlateFrame();
		// A second walk is needed because the first one ran before the tiles were set, when there
		// was no row to descend into.
		const FPanelWidgets Widgets(Panel.ToSharedRef());
		// These checks are fatal because the code after them uses the tile view, the item list and
		// the first row without testing them again. Other widgets may be null; their rows then
		// show the placeholder and fail one by one.
		ASSERT_TRUE(Widgets.TileView.IsValid()) << "the panel is not border > overlay (content, hint) > vertical box (notice, empty-state text, tile view)";
		const TArray<FAssetTile>* Tiles = Widgets.TileView->GetItemsSource();
		ASSERT_NE(Tiles, nullptr);
		// One tile for SK_Boots and one for MI_Leather. The resolution row expects exactly two
		// sizes, and the thumbnail row uses tile 0.
		ASSERT_EQ(Tiles->Num(), 2) << "the entry shows its mesh and its material";
		ASSERT_TRUE(Widgets.Row.IsValid()) << "no row for the first tile";

		// Null when there is no thumbnail widget or it gives no config; the config rows test for
		// that before they read a field.
		const FAssetThumbnailConfig* Config = Widgets.Thumbnail.IsValid() ? StandIn::FEditorAccess::GetThumbnailWidgetConfig(*Widgets.Thumbnail) : nullptr;
		const TSharedPtr<FAssetThumbnail> RowThumbnail = Widgets.Thumbnail.IsValid() ? StandIn::FEditorAccess::GetThumbnailWidgetThumbnail(*Widgets.Thumbnail) : nullptr;
		// The tooltip is a formatted text, so its own string already has the arguments filled in.
		// The pattern behind it is what can be compared with the contract's literal. It is null
		// for a text that was not formatted, and the row then shows that text.
		const FText* TooltipPattern = FTextInspector::GetFormatPattern(Widgets.Row->GetToolTipText());
		// The count is tested again here because the overlay can be valid with a different number
		// of layers, and GetSlot needs an existing index.
		const SOverlay::FOverlaySlot* ContentLayer = Widgets.Overlay.IsValid() && Widgets.Overlay->GetNumWidgets() == 2 ? &Widgets.Overlay->GetSlot(0) : nullptr;
		// A non-null content layer already proves that there are two layers.
		const SOverlay::FOverlaySlot* HintLayer = ContentLayer != nullptr ? &Widgets.Overlay->GetSlot(1) : nullptr;
		// Slot 2 exists: the tile view required above is only ever taken from a box with exactly
		// three slots.
		const SBoxPanel::FSlot* TilesSlot = Widgets.Content.IsValid() ? &Widgets.Content->GetSlot(2) : nullptr;
		// The thumbnail box is found only in a row box with two slots, so finding it also proves
		// that RowBox can be used. The same holds for the name line below.
		const SBoxPanel::FSlot* ThumbnailSlot = Widgets.ThumbnailBox.IsValid() ? &Widgets.RowBox->GetSlot(0) : nullptr;
		const SBoxPanel::FSlot* NameSlot = Widgets.NameLine.IsValid() ? &Widgets.RowBox->GetSlot(1) : nullptr;
		// Gives one string for all settings of a layer, for example "z 0, Center Center, padding
		// 0,0,0,0", with the horizontal alignment before the vertical one.
		auto Layer = [](const SOverlay::FOverlaySlot* Slot) -> std::string
		{
			return Slot != nullptr ? "z " + Number(Slot->GetZOrder()) + ", " + HAlign(Slot->GetHorizontalAlignment()) + " " + VAlign(Slot->GetVerticalAlignment()) + ", padding " + Margin(Slot->GetPadding()) : Missing;
		};

		// Every actual value is read while this list is built, so the rows describe the panel with
		// the first entry's two tiles; the "as built" rows use the strings saved earlier. Sizes,
		// paddings and colours are written out as literals, so a change in the module shows up
		// here, while the texts come from the shared contract. A new row must guard each widget
		// that can be null, and its expected string must follow the format of the helper that
		// reads it.
		std::vector<FFixedValue> Table = {
			{"frame brush", "border: BorderImage", "ToolPanel.GroupBorder",
				Widgets.Border.IsValid() ? Utf8(StandIn::GetBrushName(Widgets.Border->GetBorderImage()).ToString()) : Missing},
			{"padding around the content", "border: Padding", "8,8,8,8",
				Widgets.Border.IsValid() ? Margin(Widgets.Border->GetPadding()) : Missing},
			{"overlay slot 1: the content", "overlay slot 0: Z order, alignment, padding; holds the vertical box", "z 0, Fill Fill, padding 0,0,0,0",
				Widgets.Content.IsValid() ? Layer(ContentLayer) : Missing},
			{"overlay slot 2: the hint", "overlay slot 1: Z order, alignment, padding; holds the hint", "z 0, Center Center, padding 0,0,0,0",
				Widgets.Hint.IsValid() ? Layer(HintLayer) : Missing},
			{"notice colour", "content slot 0 (notice): ColorAndOpacity", "F3B358 alpha 255",
				Widgets.Notice.IsValid() ? SpecifiedColor(Widgets.Notice->GetColorAndOpacity()) : Missing},
			{"notice text", "content slot 0 (notice): Text", Localized(DemoContract::BraceletNoticeKey, DemoContract::BraceletNoticeText),
				LocalizedText(Widgets.Notice)},
			{"notice starts collapsed", "content slot 0 (notice): Visibility as built", "Collapsed", BuiltNoticeVisibility},
			{"notice wraps at the panel's width", "content slot 0 (notice): AutoWrapText", "true", Wraps(Widgets.Notice)},
			{"empty-state text wraps at the panel's width", "content slot 1 (empty-state text): AutoWrapText", "true", Wraps(Widgets.EmptyText)},
			{"padding above the tiles", "content slot 2 (tile view): size rule, Padding", "fill 1, 0,4,0,0",
				TilesSlot != nullptr ? SizeRule(*TilesSlot) + ", " + Margin(TilesSlot->GetPadding()) : Missing},
			{"tile size", "tile view: ItemWidth x ItemHeight", "115 x 120",
				Size(Widgets.TileView->GetItemWidth(), Widgets.TileView->GetItemHeight())},
			{"single selection", "tile view: SelectionMode", "Single",
				Widgets.TileView->GetSelectionMode() == ESelectionMode::Single ? std::string("Single") : "mode " + Number(Widgets.TileView->GetSelectionMode())},
			{"hint text", "overlay slot 1 (hint): Text", Localized(DemoContract::HintKey, DemoContract::HintText), LocalizedText(Widgets.Hint)},
			{"hint lines centred", "overlay slot 1 (hint): Justification", "Center",
				Widgets.Hint.IsValid() && Widgets.Hint->GetJustification() == ETextJustify::Center ? std::string("Center") : std::string("not centred")},
			{"hint lets clicks through", "overlay slot 1 (hint): Visibility as built", "HitTestInvisible", BuiltHintVisibility},
			{"hint wraps at the panel's width", "overlay slot 1 (hint): AutoWrapText", "true", Wraps(Widgets.Hint)},
			{"thumbnail resolution", "every tile of the item source: GetSize", "128 x 128; 128 x 128", Resolutions(*Tiles)},
			{"thumbnail pool", "the pool of every tile: capacity, frame time (s), real-time per frame", "32, 0.005, 3; one pool", Pools(*Tiles)},
			{"padding around a row", "row 0: Padding", "4,4,4,4", Margin(Widgets.Row->GetPadding())},
			{"tooltip text", "row 0: ToolTipText, the pattern it is formatted from", Localized(DemoContract::TooltipKey, DemoContract::TooltipFormat),
				TooltipPattern != nullptr ? Localized(*TooltipPattern) : "not formatted: " + Utf8(Widgets.Row->GetToolTipText().ToString())},
			{"thumbnail box", "row box slot 0: size rule, HAlign; box: WidthOverride x HeightOverride, Visibility", "auto, Center, 91 x 91, HitTestInvisible",
				ThumbnailSlot != nullptr ? SizeRule(*ThumbnailSlot) + ", " + HAlign(ThumbnailSlot->GetHorizontalAlignment()) + ", " + Optional(Widgets.ThumbnailBox->GetWidthOverride())
						+ " x " + Optional(Widgets.ThumbnailBox->GetHeightOverride()) + ", " + Visibility(Widgets.ThumbnailBox)
										 : Missing},
			{"thumbnail shown", "thumbnail widget in the box: its thumbnail is tile 0", "tile 0",
				RowThumbnail.IsValid() && RowThumbnail == (*Tiles)[0] ? std::string("tile 0") : std::string("another thumbnail")},
			{"thumbnail label", "thumbnail widget: config ThumbnailLabel", "NoLabel", Config != nullptr ? ThumbnailLabel(Config->ThumbnailLabel) : Missing},
			{"no real-time rendering on hover", "thumbnail widget: config bAllowRealTimeOnHovered", "false",
				Config != nullptr ? (Config->bAllowRealTimeOnHovered ? "true" : "false") : Missing},
			{"rest of the thumbnail config", "thumbnail widget: every other config field", "engine defaults",
				Config != nullptr ? (OtherFieldsAtDefaults(*Config) ? "engine defaults" : "changed") : Missing},
			{"padding around the name", "row box slot 1 (name line): size rule, Padding", "auto, 3,4,3,0",
				NameSlot != nullptr ? SizeRule(*NameSlot) + ", " + Margin(NameSlot->GetPadding()) : Missing},
			{"ellipsis on the name line", "row box slot 1 (name line): OverflowPolicy", "Ellipsis",
				!Widgets.NameLine.IsValid()                                                             ? Missing
					: !Widgets.NameLine->GetOverflowPolicy().IsSet()                                    ? std::string("unset")
					: Widgets.NameLine->GetOverflowPolicy().GetValue() == ETextOverflowPolicy::Ellipsis ? std::string("Ellipsis")
																										: std::string("Clip")},
		};

		// The empty-state text is set by a refresh that finds nothing for the selected entry.
		Panel->RefreshFromSelection(EmptyEntry);
		// Added after the other rows because this refresh may replace the tiles and the row that
		// they were read from.
		Table.push_back({"empty-state text", "content slot 1 (empty-state text): Text, after a refresh that finds nothing",
			Localized(DemoContract::EmptyStateKey, DemoContract::EmptyStateText), LocalizedText(Widgets.EmptyText)});

		for (const FFixedValue& Row : Table)
		{
			// The trace adds the value's name and the place it was read to a failure, since the
			// two strings alone, such as "auto" and "fill 1", would not tell which row differs.
			SCOPED_TRACE(std::string(Row.Value) + ", read at " + Row.Where);
			// A non-fatal check, so one run reports every row that differs and not just the first.
			EXPECT_EQ(Row.Actual, Row.Expected);
		}
	}
}
