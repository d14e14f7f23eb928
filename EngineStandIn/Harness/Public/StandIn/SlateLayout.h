// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"
#include <string>

class SWidget;
class STableViewBase;

/**
 * The stand-in's layout of a widget tree: desired sizes, arrangement into rectangles, hit-testing
 * and an SVG picture of the result.
 *
 * ComputeLayout arranges a tree for a root size, as Slate's layout pass does, for the widgets the
 * stand-in has: SBorder and every other compound widget (its one child slot with padding and
 * alignment), SBox (width and height overrides), SOverlay (layers in Z order, each aligned with
 * its padding), SVerticalBox and SHorizontalBox (auto slots at their desired size, fill slots
 * sharing the rest by weight), STextBlock (the fixed-metric font below, wrapping, ellipsis,
 * justification), list and tile views (rows stacked, or tiles in cells row after row) and their
 * rows. A Collapsed widget takes no room; a Hidden one keeps its room but is not drawn. An unknown
 * panel gives every child its whole area; an unknown leaf wants no room.
 *
 * The result is a flat list in painting order (each widget before its children, later layers over
 * earlier ones). It holds the widgets weakly: it keeps nothing alive, and RenderSvg skips widgets
 * that have gone since.
 */
namespace StandIn
{
	/**
	 * The stand-in's font: every character is CharWidth wide and every line LineHeight tall, in
	 * Slate units, whatever the text style. Pictures draw it as a monospaced font of FontSize, whose
	 * first baseline lies Baseline below the top of the line.
	 */
	struct FLayoutFont
	{
		static constexpr double CharWidth = 6.0;
		static constexpr double LineHeight = 16.0;
		static constexpr double FontSize = 10.0;
		static constexpr double Baseline = 12.0;
	};

	/** What a line cut by the Ellipsis overflow policy ends in. */
	inline constexpr const TCHAR* LayoutEllipsis = TEXT("...");

	/** The width of a line of text in the stand-in's font. */
	SLATE_API double MeasureTextWidth(const FString& Line);

	/** An axis-aligned rectangle in the root's space (Slate units, y down). */
	struct FLayoutRect
	{
		FVector2D Position;
		FVector2D Size;

		FLayoutRect() = default;

		FLayoutRect(const FVector2D& InPosition, const FVector2D& InSize)
			: Position(InPosition), Size(InSize)
		{
		}

		double GetLeft() const
		{
			return Position.X;
		}

		double GetTop() const
		{
			return Position.Y;
		}

		double GetRight() const
		{
			return Position.X + Size.X;
		}

		double GetBottom() const
		{
			return Position.Y + Size.Y;
		}

		FVector2D GetCenter() const
		{
			return FVector2D(Position.X + Size.X * 0.5, Position.Y + Size.Y * 0.5);
		}

		/** True when the rectangle has no area. */
		bool IsEmpty() const
		{
			return Size.X <= 0.0 || Size.Y <= 0.0;
		}

		/** True when Point lies inside: left and top edges included, right and bottom edges not. */
		bool Contains(const FVector2D& Point) const
		{
			return Point.X >= GetLeft() && Point.X < GetRight() && Point.Y >= GetTop() && Point.Y < GetBottom();
		}

		/** The part shared with Other; empty (zero size) when they do not overlap. */
		SLATE_API FLayoutRect Intersect(const FLayoutRect& Other) const;

		bool operator==(const FLayoutRect& Other) const
		{
			return Position == Other.Position && Size == Other.Size;
		}

		bool operator!=(const FLayoutRect& Other) const
		{
			return !(*this == Other);
		}
	};

	/** One line of a laid-out text. */
	struct FLaidOutTextLine
	{
		/** The characters shown, the ellipsis included when the line was cut. */
		FString Text;
		/** Where the line is drawn: placed by the justification, one line tall, as wide as its text. */
		FLayoutRect Rect;
		/** True when the line did not fit its width and was cut with LayoutEllipsis. */
		bool bEllipsized = false;
	};

	/** A text block as laid out. */
	struct FLaidOutText
	{
		/** The lines, top to bottom: the text's own line breaks, then wrapping. */
		TArray<FLaidOutTextLine> Lines;

		/** True when any line was cut with an ellipsis. */
		bool IsCut() const
		{
			return Lines.ContainsByPredicate([](const FLaidOutTextLine& Line)
				{
					return Line.bEllipsized;
				});
		}
	};

	/** A list or tile view as laid out. */
	struct FLaidOutTableView
	{
		/** True for a tile view, false for a list view. */
		bool bTiles = false;
		/** A tile's cell (ItemWidth by ItemHeight); for a list view, zero. */
		FVector2D CellSize;
		/**
		 * Tiles in each full row: as many cells as the view's width holds, at least one. 1 for a list
		 * view.
		 */
		int32 TilesPerRow = 1;
		/**
		 * The area of each row widget, by row index (the order of StandIn::GetRows): a tile's cell,
		 * or a list row's full-width strip. A row below the view's bottom still has its cell; the
		 * view clips it.
		 */
		TArray<FLayoutRect> RowCells;
	};

	/** One widget as laid out. */
	struct FLaidOutWidget
	{
		/** The widget, while it lives. */
		TWeakPtr<SWidget> Widget;
		/** The widget's type (SWidget::GetType), kept for reading after the widget has gone. */
		FName Type;
		/** The index of the parent in FSlateLayout::GetWidgets; INDEX_NONE for the root. */
		int32 ParentIndex = INDEX_NONE;
		/** The number of ancestors. */
		int32 Depth = 0;
		/** The area the widget was arranged into; zero size at its place when it is Collapsed. */
		FLayoutRect Rect;
		/** The area the widget may draw and take input in: the root's, narrowed by every view above it. */
		FLayoutRect ClipRect;
		/** The widget's visibility at layout time. */
		EVisibility Visibility;
		/** True when it and every ancestor are drawn (Visible, HitTestInvisible or SelfHitTestInvisible). */
		bool bDrawn = false;
		/**
		 * True when a pointer over it reaches it: drawn, Visible itself, and no ancestor keeps input
		 * from its children (HitTestInvisible).
		 */
		bool bHitTestable = false;
		/** When the widget is a row of a list or tile view: its row index in that view (its parent). */
		int32 RowIndex = INDEX_NONE;
		/** Set for a text block. */
		TOptional<FLaidOutText> Text;
		/** Set for a list or tile view. */
		TOptional<FLaidOutTableView> TableView;
	};

	/** A widget tree arranged for one root size: see ComputeLayout. */
	class FSlateLayout
	{
	public:
		/** The root's size. */
		const FVector2D& GetSize() const
		{
			return Size;
		}

		/** Every widget reached, in painting order: each widget before its children, later layers over earlier ones. */
		const TArray<FLaidOutWidget>& GetWidgets() const
		{
			return Widgets;
		}

		/** The entry of Widget, or null when the layout did not reach it (or it has gone). */
		SLATE_API const FLaidOutWidget* Find(const SWidget& Widget) const;

		/** The index of Widget's entry in GetWidgets, or INDEX_NONE. */
		SLATE_API int32 IndexOf(const SWidget& Widget) const;

		/**
		 * The index of the topmost widget that a pointer at Point reaches (see
		 * FLaidOutWidget::bHitTestable), inside its clip area; INDEX_NONE when none does.
		 */
		SLATE_API int32 HitTest(const FVector2D& Point) const;

		/** The topmost widget that a pointer at Point reaches, while it lives; null when none. */
		SLATE_API TSharedPtr<SWidget> GetWidgetAt(const FVector2D& Point) const;

		/**
		 * The row of View that a click at Point reaches: the row index (as in StandIn::GetRows) of the
		 * row that the topmost widget under Point is, or lies in; INDEX_NONE when the pointer reaches
		 * no row of View (nothing there, a gap between tiles, another widget on top that takes input).
		 */
		SLATE_API int32 HitTestRow(const STableViewBase& View, const FVector2D& Point) const;

	private:
		friend struct FLayoutBuilder;

		FVector2D Size;
		TArray<FLaidOutWidget> Widgets;
		/** The address of each entry's widget, for finding entries; checked against the weak pointer. */
		TArray<const SWidget*> Keys;
	};

	/**
	 * Lays out the tree under Root for a root of Size (negative or invalid sizes count as zero):
	 * Root is arranged at the origin, filling Size. Views lay out the rows they have (see
	 * StandIn::RunSlateFrame); SNullWidget::NullWidget is left out.
	 */
	SLATE_API FSlateLayout ComputeLayout(const TSharedRef<SWidget>& Root, const FVector2D& Size);

	/**
	 * The size Widget wants when given AvailableWidth: wrapping texts wrap at that width; anything
	 * else ignores it. Zero for a Collapsed widget.
	 */
	SLATE_API FVector2D ComputeDesiredSize(const TSharedRef<SWidget>& Widget, double AvailableWidth);

	/** How a picture draws a thumbnail placeholder. */
	enum class EThumbnailPicture : uint8
	{
		SkeletalMesh,
		Material,
		Texture,
		Other,
	};

	/**
	 * The picture for an asset class, by the class's name (without its package, letter case
	 * ignored): "SkeletalMesh"; "Material", "MaterialInterface" and every class starting with
	 * "MaterialInstance"; every class starting with "Texture"; anything else is Other.
	 */
	SLATE_API EThumbnailPicture GetThumbnailPicture(const FString& ClassName);

	/** What a thumbnail widget shows, for a picture. */
	struct FSvgThumbnail
	{
		/** The asset's name, e.g. "SK_Gloves". */
		FString AssetName;
		/** The name of the asset's class without its package, e.g. "SkeletalMesh". */
		FString ClassName;
	};

	/** How RenderSvg draws. */
	struct FSvgOptions
	{
		/**
		 * Tells whether a widget is an asset thumbnail and what it shows; the widget is then drawn
		 * as a placeholder for the asset's class, and its children are not drawn. Without it (or
		 * when it says no), a widget of type "SAssetThumbnail" is drawn as a placeholder of an
		 * unknown class.
		 */
		TFunction<bool(const SWidget& Widget, FSvgThumbnail& OutThumbnail)> DescribeThumbnail;
		/** The picture's title; none when empty. */
		FString Title;
		/** The picture's size is the layout's times Scale (the drawing keeps Slate units). */
		double Scale = 2.0;
	};

	/**
	 * Options that draw the editor's asset thumbnail widgets as placeholders for their asset's class, named
	 * after the asset: how the runner's pictures show the inspector's tiles.
	 */
	SLATE_API FSvgOptions MakeAssetThumbnailSvgOptions(const FString& Title = FString());

	/**
	 * An SVG picture of a laid-out tree, as UTF-8 text: borders as filled frames, texts in their
	 * colour (specified colours as given, the inherited foreground light grey) line by line, list
	 * and tile rows as cells with the selected ones highlighted, thumbnails as placeholders whose
	 * look depends on the asset class, views clipping their rows. Widgets that are not drawn, and
	 * widgets that have gone since the layout, are left out.
	 */
	SLATE_API std::string RenderSvg(const FSlateLayout& Layout, const FSvgOptions& Options = FSvgOptions());

	/**
	 * Writes RenderSvg's picture to FilePath (its folder must exist). False, with the reason in
	 * OutError when given, when the file cannot be written.
	 */
	SLATE_API bool SaveSvg(const FSlateLayout& Layout, const FString& FilePath, const FSvgOptions& Options = FSvgOptions(), FString* OutError = nullptr);
}
