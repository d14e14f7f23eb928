// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "AssetRegistry/AssetData.h"
#include "AssetThumbnail.h"
#include "CoreMinimal.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"
#include "StandIn/SlateLayout.h"
#include "StandIn/Strings.h"
#include "Styling/AppStyle.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/STableRow.h"
#include "Widgets/Views/STileView.h"

#include <gtest/gtest.h>

typedef TSharedPtr<FAssetThumbnail> FLayoutTestTile;

/** The inspector's notice text, which is long enough to wrap in every panel. */
inline const TCHAR* const LayoutTestNotice = TEXT("Bracelets are hidden. This chest type has wide sleeves and is incompatible with bracelets.");

/** The inspector's hint text. */
inline const TCHAR* const LayoutTestHint = TEXT("Select an item to inspect.\nDouble-click a preview to open the asset.");

/**
 * A panel built the way the inspector builds its own: a group-border frame with padding 8 around
 * an overlay of the content (notice, empty-state text, tile view below them 4 lower) and the
 * centred, hit-test invisible hint; tiles of 115 x 120 whose rows hold a 91 x 91 thumbnail box and
 * the asset's name line.
 */
class SLayoutTestPanel : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SLayoutTestPanel)
		{
		}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TArray<FLayoutTestTile>* InTiles)
	{
		// clang-format off
		ChildSlot
		[
			SNew(SBorder)
			.BorderImage(FAppStyle::Get().GetBrush("ToolPanel.GroupBorder"))
			.Padding(FMargin(8.0f))
			[
				SAssignNew(Overlay, SOverlay)
				+ SOverlay::Slot()
				.ZOrder(0)
				[
					SNew(SVerticalBox)
					+ SVerticalBox::Slot()
					.AutoHeight()
					[
						SAssignNew(NoticeText, STextBlock)
						.Text(FText::FromString(LayoutTestNotice))
						.ColorAndOpacity(FSlateColor(FLinearColor(FColor::FromHex(TEXT("F3B358")))))
						.AutoWrapText(true)
						.Visibility(EVisibility::Collapsed)
					]
					+ SVerticalBox::Slot()
					.AutoHeight()
					[
						SAssignNew(EmptyText, STextBlock)
						.AutoWrapText(true)
					]
					+ SVerticalBox::Slot()
					.FillHeight(1.0f)
					.Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
					[
						SAssignNew(TileView, STileView<FLayoutTestTile>)
						.ListItemsSource(InTiles)
						.OnGenerateTile(this, &SLayoutTestPanel::OnGenerateTile)
						.ItemWidth(115.0f)
						.ItemHeight(120.0f)
						.SelectionMode(ESelectionMode::Single)
					]
				]
				+ SOverlay::Slot()
				.ZOrder(0)
				.HAlign(HAlign_Center)
				.VAlign(VAlign_Center)
				[
					SAssignNew(HintText, STextBlock)
					.Text(FText::FromString(LayoutTestHint))
					.Justification(ETextJustify::Center)
					.AutoWrapText(true)
					.Visibility(EVisibility::HitTestInvisible)
				]
			]
		];
		// clang-format on
	}

	TSharedRef<ITableRow> OnGenerateTile(FLayoutTestTile Item, const TSharedRef<STableViewBase>& OwnerTable)
	{
		FAssetThumbnailConfig Config;
		Config.ThumbnailLabel = EThumbnailLabel::NoLabel;
		Config.bAllowRealTimeOnHovered = false;
		// clang-format off
		return SNew(STableRow<FLayoutTestTile>, OwnerTable)
			.Padding(FMargin(4.0f))
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot()
				.AutoHeight()
				.HAlign(HAlign_Center)
				[
					SNew(SBox)
					.WidthOverride(91.0f)
					.HeightOverride(91.0f)
					.Visibility(EVisibility::HitTestInvisible)
					[
						Item->MakeThumbnailWidget(Config)
					]
				]
				+ SVerticalBox::Slot()
				.AutoHeight()
				.Padding(FMargin(3.0f, 4.0f, 3.0f, 0.0f))
				[
					SNew(STextBlock)
					.Text(FText::FromName(Item->GetAssetData().AssetName))
					.OverflowPolicy(ETextOverflowPolicy::Ellipsis)
				]
			];
		// clang-format on
	}

	TSharedPtr<SOverlay> Overlay;
	TSharedPtr<STextBlock> NoticeText;
	TSharedPtr<STextBlock> EmptyText;
	TSharedPtr<STextBlock> HintText;
	TSharedPtr<STileView<FLayoutTestTile>> TileView;
};

/** A panel over its own tiles, laid out at the sizes a test asks for. */
class FLayoutTestPanelFixture : public ::testing::Test
{
protected:
	/** Replaces the tiles with thumbnails of these assets (name, class name) and lets the view make their rows. */
	void SetTiles(std::initializer_list<std::pair<const TCHAR*, const TCHAR*>> Assets)
	{
		Tiles.Reset();
		for (const std::pair<const TCHAR*, const TCHAR*>& Asset : Assets)
		{
			const FAssetData Data(FName(*(FString(TEXT("/Game/Demo/")) + Asset.first)), FName(TEXT("/Game/Demo")), FName(Asset.first),
				FTopLevelAssetPath(FName(TEXT("/Script/Engine")), FName(Asset.second)));
			Tiles.Add(MakeShared<FAssetThumbnail>(Data, 128, 128, Pool));
		}
		Panel->TileView->RequestListRefresh();
		StandIn::RunSlateFrame();
	}

	/** N skeletal mesh tiles named SK_0, SK_1, ... */
	void SetMeshTiles(const int32 Count)
	{
		Tiles.Reset();
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const FName Name(*FString::Printf(TEXT("SK_%d"), Index));
			Tiles.Add(MakeShared<FAssetThumbnail>(FAssetData(Name, FName(TEXT("/Game/Demo")), Name,
													  FTopLevelAssetPath(FName(TEXT("/Script/Engine")), FName(TEXT("SkeletalMesh")))),
				128, 128, Pool));
		}
		Panel->TileView->RequestListRefresh();
		StandIn::RunSlateFrame();
	}

	StandIn::FSlateLayout LayOut(const double Width, const double Height) const
	{
		return StandIn::ComputeLayout(Panel, FVector2D(Width, Height));
	}

	/** The entry of a widget that the layout must have reached. */
	static const StandIn::FLaidOutWidget& Entry(const StandIn::FSlateLayout& Layout, const SWidget& Widget)
	{
		const StandIn::FLaidOutWidget* Found = Layout.Find(Widget);
		if (Found == nullptr)
		{
			ADD_FAILURE() << "the layout did not reach a " << StandIn::ToUtf8(Widget.GetTypeAsString());
			static const StandIn::FLaidOutWidget Missing;
			return Missing;
		}
		return *Found;
	}

	/** The name line of tile RowIndex. */
	TSharedRef<STextBlock> GetNameLine(const int32 RowIndex) const
	{
		const TArray<TSharedRef<ITableRow>> Rows = StandIn::GetRows(*Panel->TileView);
		check(Rows.IsValidIndex(RowIndex));
		const TArray<TSharedRef<STextBlock>> Texts = StandIn::FindWidgets<STextBlock>(Rows[RowIndex]->AsWidget());
		check(Texts.Num() == 1);
		return Texts[0];
	}

	/** Draws the stand-in's thumbnail widgets as the runner's pictures do. */
	static StandIn::FSvgOptions MakeSvgOptions()
	{
		return StandIn::MakeAssetThumbnailSvgOptions();
	}

	TSharedPtr<FAssetThumbnailPool> Pool = MakeShared<FAssetThumbnailPool>(32, 0.005, 3);
	TArray<FLayoutTestTile> Tiles;
	TSharedRef<SLayoutTestPanel> Panel = SNew(SLayoutTestPanel, &Tiles);
};
