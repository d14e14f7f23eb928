// Copyright Tarnel Demo Editor contributors.
#include "StandIn/SlateLayout.h"

#include "Layout/Children.h"
#include "LayoutText.h"
#include "StandIn/Slate.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableViewBase.h"
#include <cmath>

namespace StandIn
{
	namespace
	{
		/** The widest room a widget is measured for: wider rooms, infinite ones included, count as this. */
		constexpr double UnlimitedWidth = 1.0e7;

		/** Room for rounding when counting the cells a width holds. */
		constexpr double CellTolerance = 1.0e-6;

		/** A size or length from outside: anything but a finite, positive number counts as zero. */
		double SanitizeLength(const double Value)
		{
			return std::isfinite(Value) && Value > 0.0 ? Value : 0.0;
		}

		/** A width to fit into: none for anything but a positive number, and no more than UnlimitedWidth. */
		double SanitizeAvailableWidth(const double Value)
		{
			// The comparison fails for NaN, which therefore gives zero. Positive infinity passes
			// and is cut to UnlimitedWidth, whereas SanitizeLength turns infinity into zero.
			return Value > 0.0 ? FMath::Min(Value, UnlimitedWidth) : 0.0;
		}

		// Callers subtract this sum from the width they offer a child. The difference may be
		// negative; ComputeDesiredSize turns that into zero room.
		double HorizontalPadding(const FMargin& Padding)
		{
			return static_cast<double>(Padding.Left) + static_cast<double>(Padding.Right);
		}

		double VerticalPadding(const FMargin& Padding)
		{
			return static_cast<double>(Padding.Top) + static_cast<double>(Padding.Bottom);
		}

		// Compares identity, not type: the one shared null widget is meant. ComputeDesiredSize
		// gives it no size and Arrange records no entry for it.
		bool IsNullWidget(const TSharedRef<SWidget>& Widget)
		{
			return Widget == SNullWidget::NullWidget;
		}

		// A collapsed widget takes no room. A hidden one is not caught here, so it is still
		// measured and keeps its place.
		bool IsCollapsed(const SWidget& Widget)
		{
			return Widget.GetVisibility() == EVisibility::Collapsed;
		}

		/** What the layout knows a widget as. */
		enum class EWidgetKind : uint8
		{
			TableView,
			Text,
			BoxPanel,
			Overlay,
			Box,
			SingleChild,
			OtherPanel,
		};

		// The kind returned is what permits the unchecked static_casts in ComputeDesiredSize and
		// Arrange, so a kind may be returned only for the type those functions cast to. The
		// specific types are tested before the general single-slot test, so a table view or text
		// is known as such whatever its children container is. Derived classes match as well.
		EWidgetKind ClassifyWidget(SWidget& Widget)
		{
			if (dynamic_cast<STableViewBase*>(&Widget) != nullptr)
			{
				return EWidgetKind::TableView;
			}
			if (dynamic_cast<STextBlock*>(&Widget) != nullptr)
			{
				return EWidgetKind::Text;
			}
			if (dynamic_cast<SBoxPanel*>(&Widget) != nullptr)
			{
				return EWidgetKind::BoxPanel;
			}
			if (dynamic_cast<SOverlay*>(&Widget) != nullptr)
			{
				return EWidgetKind::Overlay;
			}
			// Boxes and compound widgets keep their one child in a slot with padding and alignment.
			if (dynamic_cast<FSingleWidgetChildrenWithBasicLayoutSlot*>(Widget.GetChildren()) != nullptr)
			{
				// The two kinds differ only in measuring, where a box's size overrides count;
				// Arrange treats them alike.
				return dynamic_cast<SBox*>(&Widget) != nullptr ? EWidgetKind::Box : EWidgetKind::SingleChild;
			}
			return EWidgetKind::OtherPanel;
		}

		/** The slot of a widget classified as Box or SingleChild: its padding, alignment and child. */
		FSingleWidgetChildrenWithBasicLayoutSlot& GetSingleSlot(SWidget& Widget)
		{
			// The cast is unchecked and valid only after ClassifyWidget has found this container
			// type in the same widget.
			return *static_cast<FSingleWidgetChildrenWithBasicLayoutSlot*>(Widget.GetChildren());
		}

		/** The width a text wraps at when given AvailableWidth; unset when it does not wrap. */
		TOptional<double> GetWrapWidth(const STextBlock& Text, const double AvailableWidth)
		{
			// With a room of 150 and WrapTextAt of 200, an auto-wrapping text wraps at 150 and one
			// without auto wrap at 200. Auto wrap in no room gives a set value of zero, which is
			// not the same as unset: the text is then broken between characters.
			TOptional<double> WrapWidth;
			if (Text.GetAutoWrapText())
			{
				WrapWidth = SanitizeAvailableWidth(AvailableWidth);
			}
			const double WrapTextAt = Text.GetWrapTextAt();
			if (std::isfinite(WrapTextAt) && WrapTextAt > 0.0)
			{
				WrapWidth = WrapWidth.IsSet() ? FMath::Min(WrapWidth.GetValue(), WrapTextAt) : WrapTextAt;
			}
			return WrapWidth;
		}

		// BreakIntoLines returns at least one line, so an empty text measures zero wide but one
		// line high.
		FVector2D MeasureTextLines(const TArray<FString>& Lines)
		{
			double Width = 0.0;
			for (const FString& Line : Lines)
			{
				Width = FMath::Max(Width, MeasureTextWidth(Line));
			}
			return FVector2D(Width, static_cast<double>(Lines.Num()) * FLayoutFont::LineHeight);
		}

		/** Where a child goes on one axis of its slot: the offset from the slot's start and the length. */
		struct FAxisPlacement
		{
			double Offset = 0.0;
			double Length = 0.0;
		};

		/**
		 * Places a child on one axis: Fill stretches it over the slot less the padding; the other
		 * alignments give it its desired length, no more than the room, at the start, centre or end.
		 */
		FAxisPlacement AlignOnAxis(const int32 Alignment, const double SlotLength, const double PaddingBefore, const double PaddingAfter, const double DesiredLength)
		{
			// Example: a slot of 100 with padding 10 before and 20 after leaves a room of 70. A
			// child wanting 30 gets offset 10 at the start, 10 + (70 - 30) * 0.5 = 30 in the
			// centre and 10 + 70 - 30 = 50 at the end. Padding larger than the slot leaves a room
			// of zero instead of a negative length.
			const double Room = FMath::Max(0.0, SlotLength - PaddingBefore - PaddingAfter);
			FAxisPlacement Placement;
			switch (Alignment)
			{
			// The codes come from the two ToAxisAlignment functions: 1 is start, 2 centre, 3 end,
			// and anything else fills.
			case 1:
				Placement.Length = FMath::Min(DesiredLength, Room);
				Placement.Offset = PaddingBefore;
				break;
			case 2:
				Placement.Length = FMath::Min(DesiredLength, Room);
				Placement.Offset = PaddingBefore + (Room - Placement.Length) * 0.5;
				break;
			case 3:
				Placement.Length = FMath::Min(DesiredLength, Room);
				Placement.Offset = PaddingBefore + Room - Placement.Length;
				break;
			default:
				Placement.Length = Room;
				Placement.Offset = PaddingBefore;
				break;
			}
			return Placement;
		}

		// Brings both alignment enums to one set of codes so that AlignOnAxis serves both axes.
		// Fill takes the default, 0. A code changed here has to change in the vertical overload
		// and in AlignOnAxis too.
		int32 ToAxisAlignment(const EHorizontalAlignment Alignment)
		{
			switch (Alignment)
			{
			case HAlign_Left:
				return 1;
			case HAlign_Center:
				return 2;
			case HAlign_Right:
				return 3;
			default:
				return 0;
			}
		}

		// The vertical counterpart, with the same codes: top is the start and bottom the end.
		int32 ToAxisAlignment(const EVerticalAlignment Alignment)
		{
			switch (Alignment)
			{
			case VAlign_Top:
				return 1;
			case VAlign_Center:
				return 2;
			case VAlign_Bottom:
				return 3;
			default:
				return 0;
			}
		}

		/** The child's area inside SlotRect, by the slot's padding and alignment. */
		FLayoutRect AlignChild(const FLayoutRect& SlotRect, const FMargin& Padding, const EHorizontalAlignment HAlign, const EVerticalAlignment VAlign, const FVector2D& DesiredSize)
		{
			// DesiredSize must be the child's own size without padding, because AlignOnAxis takes
			// the padding off the slot itself.
			const FAxisPlacement Across = AlignOnAxis(ToAxisAlignment(HAlign), SlotRect.Size.X, Padding.Left, Padding.Right, DesiredSize.X);
			const FAxisPlacement Down = AlignOnAxis(ToAxisAlignment(VAlign), SlotRect.Size.Y, Padding.Top, Padding.Bottom, DesiredSize.Y);
			return FLayoutRect(FVector2D(SlotRect.Position.X + Across.Offset, SlotRect.Position.Y + Down.Offset), FVector2D(Across.Length, Down.Length));
		}

		/** The tiles a line of Width holds: as many cells as fit, at least one. */
		int32 CountTilesPerRow(const double Width, const double CellWidth)
		{
			// Written as a negation so that NaN is caught along with zero and negative widths,
			// before the division below.
			if (!(CellWidth > 0.0))
			{
				return 1;
			}
			// The tolerance saves a cell lost to rounding: a width of 299.9999999 with cells of
			// 100 still counts 3, not 2.
			const double Count = std::floor((Width + CellTolerance) / CellWidth);
			// A line narrower than one cell would count 0. ArrangeTableView divides by the result,
			// so it must be at least 1.
			if (!(Count >= 1.0))
			{
				return 1;
			}
			// The range is checked before the cast, since converting a double that does not fit
			// int32 is undefined.
			return Count >= static_cast<double>(MAX_int32) ? MAX_int32 : static_cast<int32>(Count);
		}
	}

	// Example: spans 0 to 100 and 60 to 160 overlap from 60 with a length of 40. Rectangles that
	// merely touch, or lie apart, give a rectangle of zero size, so the size is never negative.
	FLayoutRect FLayoutRect::Intersect(const FLayoutRect& Other) const
	{
		const double Left = FMath::Max(GetLeft(), Other.GetLeft());
		const double Top = FMath::Max(GetTop(), Other.GetTop());
		const double Right = FMath::Min(GetRight(), Other.GetRight());
		const double Bottom = FMath::Min(GetBottom(), Other.GetBottom());
		if (Right <= Left || Bottom <= Top)
		{
			return FLayoutRect(FVector2D(Left, Top), FVector2D(0.0, 0.0));
		}
		return FLayoutRect(FVector2D(Left, Top), FVector2D(Right - Left, Bottom - Top));
	}

	// Measures a widget from its children upwards without recording anything. AvailableWidth only
	// decides where texts wrap; it does not cap the result, so an unwrapped text may come out
	// wider. FLayoutBuilder calls this at each level it arranges, so deep widgets are measured
	// repeatedly and the rules here must agree with its Arrange functions.
	FVector2D ComputeDesiredSize(const TSharedRef<SWidget>& Widget, const double AvailableWidth)
	{
		if (IsNullWidget(Widget) || IsCollapsed(Widget.Get()))
		{
			return FVector2D(0.0, 0.0);
		}
		const double Available = SanitizeAvailableWidth(AvailableWidth);
		switch (ClassifyWidget(Widget.Get()))
		{
		case EWidgetKind::TableView:
		{
			const STableViewBase& View = static_cast<const STableViewBase&>(Widget.Get());
			// A view with a tile size asks for a single tile, however many rows it has; the other
			// views ask for their rows stacked on each other.
			const TOptional<FVector2D> TileSize = View.StandInGetTileSize();
			if (TileSize.IsSet())
			{
				return FVector2D(SanitizeLength(TileSize->X), SanitizeLength(TileSize->Y));
			}
			FVector2D Desired(0.0, 0.0);
			for (const TSharedRef<SWidget>& Row : GetChildWidgets(Widget))
			{
				const FVector2D RowSize = ComputeDesiredSize(Row, Available);
				// The widest row gives the width and the heights add up, matching the cells
				// ArrangeTableView stacks.
				Desired = FVector2D(FMath::Max(Desired.X, RowSize.X), Desired.Y + RowSize.Y);
			}
			return Desired;
		}
		case EWidgetKind::Text:
		{
			const STextBlock& Text = static_cast<const STextBlock&>(Widget.Get());
			// Breaks the text by the same functions as LayOutText, so both find the same lines for
			// the same width. Ellipses are left out here: they depend on the final width.
			return MeasureTextLines(StandInLayoutText::BreakIntoLines(Text.GetText().ToString(), GetWrapWidth(Text, Available)));
		}
		case EWidgetKind::BoxPanel:
		{
			const SBoxPanel& Panel = static_cast<const SBoxPanel&>(Widget.Get());
			const bool bVertical = Panel.GetOrientation() == Orient_Vertical;
			FVector2D Desired(0.0, 0.0);
			for (int32 SlotIndex = 0; SlotIndex < Panel.NumSlots(); ++SlotIndex)
			{
				const SBoxPanel::FSlot& Slot = Panel.GetSlot(SlotIndex);
				if (IsCollapsed(Slot.GetWidget().Get()))
				{
					// Skipping the slot drops its padding too, as ArrangeBoxPanel does.
					continue;
				}
				const FMargin Padding = Slot.GetPadding();
				// The child is offered the panel's whole width less its own padding, even in a
				// horizontal panel, where the siblings' widths are not taken off. ArrangeBoxPanel
				// measures in the same way.
				FVector2D ChildSize = ComputeDesiredSize(Slot.GetWidget(), Available - HorizontalPadding(Padding));
				const double MaxSize = Slot.GetMaxSize();
				// The limit holds for auto slots along the panel's direction, and zero or less
				// means no limit. It is applied before the padding: content of 50 with a limit of
				// 30 and padding of 5 on both sides takes 40.
				if (Slot.GetSizeRule() == FSizeParam::SizeRule_Auto && MaxSize > 0.0)
				{
					(bVertical ? ChildSize.Y : ChildSize.X) = FMath::Min(bVertical ? ChildSize.Y : ChildSize.X, static_cast<double>(MaxSize));
				}
				ChildSize = ChildSize + Padding.GetDesiredSize();
				// Lengths add up along the panel; across it the largest child counts.
				Desired = bVertical
					? FVector2D(FMath::Max(Desired.X, ChildSize.X), Desired.Y + ChildSize.Y)
					: FVector2D(Desired.X + ChildSize.X, FMath::Max(Desired.Y, ChildSize.Y));
			}
			return Desired;
		}
		case EWidgetKind::Overlay:
		{
			const SOverlay& Overlay = static_cast<const SOverlay&>(Widget.Get());
			FVector2D Desired(0.0, 0.0);
			for (int32 SlotIndex = 0; SlotIndex < Overlay.GetNumWidgets(); ++SlotIndex)
			{
				const SOverlay::FOverlaySlot& Slot = Overlay.GetSlot(SlotIndex);
				if (IsCollapsed(Slot.GetWidget().Get()))
				{
					continue;
				}
				const FMargin Padding = Slot.GetPadding();
				const FVector2D ChildSize = ComputeDesiredSize(Slot.GetWidget(), Available - HorizontalPadding(Padding)) + Padding.GetDesiredSize();
				// The children lie over each other, so the largest on each axis counts and the Z
				// order plays no part.
				Desired = FVector2D(FMath::Max(Desired.X, ChildSize.X), FMath::Max(Desired.Y, ChildSize.Y));
			}
			return Desired;
		}
		case EWidgetKind::Box:
		{
			const SBox& Box = static_cast<const SBox&>(Widget.Get());
			const FOptionalSize WidthOverride = Box.GetWidthOverride();
			const FOptionalSize HeightOverride = Box.GetHeightOverride();
			const FMargin Padding = Box.GetPadding();
			// An override sets the room the content wraps in: with 200 and a padding of 10 left
			// and right, the content is measured for 180, whatever the parent offers.
			const double ContentWidth = WidthOverride.IsSet() ? SanitizeLength(WidthOverride.Get()) : Available;
			const FVector2D Content = ComputeDesiredSize(Box.GetContent(), ContentWidth - HorizontalPadding(Padding)) + Padding.GetDesiredSize();
			// An override replaces content and padding together, on its own axis only. One that is
			// set but not a finite, positive number gives zero and does not fall back to the
			// content.
			return FVector2D(
				WidthOverride.IsSet() ? SanitizeLength(WidthOverride.Get()) : Content.X,
				HeightOverride.IsSet() ? SanitizeLength(HeightOverride.Get()) : Content.Y);
		}
		case EWidgetKind::SingleChild:
		{
			const FSingleWidgetChildrenWithBasicLayoutSlot& Slot = GetSingleSlot(Widget.Get());
			// A collapsed child takes its padding with it, so the widget shrinks to nothing.
			if (IsCollapsed(Slot.GetWidget().Get()))
			{
				return FVector2D(0.0, 0.0);
			}
			const FMargin Padding = Slot.GetPadding();
			return ComputeDesiredSize(Slot.GetWidget(), Available - HorizontalPadding(Padding)) + Padding.GetDesiredSize();
		}
		case EWidgetKind::OtherPanel:
		default:
		{
			FVector2D Desired(0.0, 0.0);
			// A panel of a kind not known here is measured as if its children lay over each other
			// in its full area, which is how Arrange places them.
			for (const TSharedRef<SWidget>& Child : GetChildWidgets(Widget))
			{
				const FVector2D ChildSize = ComputeDesiredSize(Child, Available);
				Desired = FVector2D(FMath::Max(Desired.X, ChildSize.X), FMath::Max(Desired.Y, ChildSize.Y));
			}
			return Desired;
		}
		}
	}

	/** Builds an FSlateLayout: arranges each widget and records it, then its children. */
	struct FLayoutBuilder
	{
		// Refers to the layout local to Build; the builder does not own it.
		FSlateLayout& Layout;

		static FSlateLayout Build(const TSharedRef<SWidget>& Root, const FVector2D& Size)
		{
			FSlateLayout Layout;
			// Sizes are made finite and non-negative before any arranging starts from them.
			Layout.Size = FVector2D(SanitizeLength(Size.X), SanitizeLength(Size.Y));
			FLayoutBuilder Builder{Layout};
			FParentState Top;
			Top.ClipRect = FLayoutRect(FVector2D(0.0, 0.0), Layout.Size);
			// The root fills the whole layout, whatever size it would ask for.
			Builder.Arrange(Root, Top.ClipRect, Top);
			return Layout;
		}

		/** What a widget inherits from its parent. */
		struct FParentState
		{
			// INDEX_NONE marks the root's missing parent, and the upward walk in HitTestRow ends
			// there.
			int32 Index = INDEX_NONE;
			int32 Depth = 0;
			// Turns false below a widget that is not visible and stays false for its whole
			// subtree.
			bool bDrawn = true;
			// Turns false below a widget whose visibility keeps its children out of hit tests. The
			// widget's own hit-testability is decided separately in Arrange.
			bool bPassesInput = true;
			FLayoutRect ClipRect;
		};

		// Records the widget before its children, and siblings in painting order. This order is a
		// contract: HitTest walks the list backwards to find the topmost widget, and FSvgWriter
		// reads a parent's state before its children. InRect is final; the parent has already
		// applied padding and alignment. RowIndex is passed only for the direct rows of a table
		// view.
		void Arrange(const TSharedRef<SWidget>& Widget, const FLayoutRect& InRect, const FParentState& Parent, const int32 RowIndex = INDEX_NONE)
		{
			if (IsNullWidget(Widget))
			{
				return;
			}
			SWidget& WidgetRef = Widget.Get();
			const EVisibility Visibility = WidgetRef.GetVisibility();
			const bool bCollapsed = Visibility == EVisibility::Collapsed;

			FLaidOutWidget Entry;
			Entry.Widget = Widget;
			Entry.Type = WidgetRef.GetType();
			Entry.ParentIndex = Parent.Index;
			Entry.Depth = Parent.Depth;
			// A collapsed widget is still recorded, with its position and no size, and so are its
			// children, so that Find can report on them.
			Entry.Rect = bCollapsed ? FLayoutRect(InRect.Position, FVector2D(0.0, 0.0)) : InRect;
			Entry.ClipRect = Parent.ClipRect;
			Entry.Visibility = Visibility;
			Entry.bDrawn = Parent.bDrawn && Visibility.IsVisible();
			// Needs three things: the widget is drawn, no ancestor blocks input to its children,
			// and its own visibility accepts hits.
			Entry.bHitTestable = Entry.bDrawn && Parent.bPassesInput && Visibility.IsHitTestVisible();
			Entry.RowIndex = RowIndex;
			// Copied because Entry is moved away just below, while the children still need the
			// rectangle.
			const FLayoutRect Rect = Entry.Rect;

			FParentState Self;
			// An index is kept instead of a reference: arranging the children adds to
			// Layout.Widgets, which may move its elements.
			Self.Index = Layout.Widgets.Add(MoveTemp(Entry));
			// Keys runs parallel to Widgets, so both must grow together; IndexOf and HitTestRow
			// use one index for both.
			Layout.Keys.Add(&WidgetRef);
			Self.Depth = Parent.Depth + 1;
			Self.bDrawn = Layout.Widgets[Self.Index].bDrawn;
			Self.bPassesInput = Parent.bPassesInput && Visibility.AreChildrenHitTestVisible();
			Self.ClipRect = Parent.ClipRect;

			switch (ClassifyWidget(WidgetRef))
			{
			case EWidgetKind::TableView:
				ArrangeTableView(static_cast<STableViewBase&>(WidgetRef), Rect, Self);
				break;
			case EWidgetKind::Text:
				if (!bCollapsed)
				{
					// Set for text blocks only; FSvgWriter relies on that when it casts a widget
					// whose entry has a text.
					Layout.Widgets[Self.Index].Text = LayOutText(static_cast<const STextBlock&>(WidgetRef), Rect);
				}
				break;
			case EWidgetKind::BoxPanel:
				ArrangeBoxPanel(static_cast<const SBoxPanel&>(WidgetRef), Rect, Self);
				break;
			case EWidgetKind::Overlay:
				ArrangeOverlay(static_cast<const SOverlay&>(WidgetRef), Rect, Self);
				break;
			case EWidgetKind::Box:
			// A box's overrides are not looked at here: they took effect when its parent measured
			// it, and Rect is the outcome.
			case EWidgetKind::SingleChild:
			{
				const FSingleWidgetChildrenWithBasicLayoutSlot& Slot = GetSingleSlot(WidgetRef);
				ArrangeInSlot(Slot.GetWidget(), Rect, Slot.GetPadding(), Slot.GetHorizontalAlignment(), Slot.GetVerticalAlignment(), Self);
				break;
			}
			case EWidgetKind::OtherPanel:
			default:
				for (const TSharedRef<SWidget>& Child : GetChildWidgets(Widget))
				{
					Arrange(Child, Rect, Self);
				}
				break;
			}
		}

		void ArrangeInSlot(const TSharedRef<SWidget>& Child, const FLayoutRect& SlotRect, const FMargin& Padding, const EHorizontalAlignment HAlign, const EVerticalAlignment VAlign, const FParentState& Parent)
		{
			// Measured for the width inside the padding, so a wrapped text gets the height it
			// needs at that width.
			const FVector2D Desired = ComputeDesiredSize(Child, SlotRect.Size.X - HorizontalPadding(Padding));
			Arrange(Child, AlignChild(SlotRect, Padding, HAlign, VAlign, Desired), Parent);
		}

		void ArrangeOverlay(const SOverlay& Overlay, const FLayoutRect& Rect, const FParentState& Self)
		{
			// Slot indices are sorted because the overlay itself is const. Z orders 0, 5, 0 give
			// 0, 2, 1: the slot with the highest order is recorded last, is painted on top and is
			// the first one HitTest meets.
			TArray<int32> Order;
			for (int32 SlotIndex = 0; SlotIndex < Overlay.GetNumWidgets(); ++SlotIndex)
			{
				Order.Add(SlotIndex);
			}
			// Equal Z orders keep the order the slots were added in: a later slot is drawn over an earlier one.
			Order.StableSort([&Overlay](const int32 A, const int32 B)
				{
					return Overlay.GetSlot(A).GetZOrder() < Overlay.GetSlot(B).GetZOrder();
				});
			for (const int32 SlotIndex : Order)
			{
				const SOverlay::FOverlaySlot& Slot = Overlay.GetSlot(SlotIndex);
				ArrangeInSlot(Slot.GetWidget(), Rect, Slot.GetPadding(), Slot.GetHorizontalAlignment(), Slot.GetVerticalAlignment(), Self);
			}
		}

		// Works in three passes: measure, share out, place. Example: a vertical panel of 300 with
		// an auto slot of 40 plus 10 padding and two unpadded fill slots weighted 1 and 3 has 250
		// left, so the fill slots get 62.5 and 187.5.
		void ArrangeBoxPanel(const SBoxPanel& Panel, const FLayoutRect& Rect, const FParentState& Self)
		{
			const bool bVertical = Panel.GetOrientation() == Orient_Vertical;
			const double Along = bVertical ? Rect.Size.Y : Rect.Size.X;
			const double Across = bVertical ? Rect.Size.X : Rect.Size.Y;

			// First the room every auto slot takes and every slot's padding, then the fill slots share the rest.
			TArray<double> Lengths;
			// Kept for the placing pass, so that children are not measured again. Both arrays get
			// an element for collapsed slots as well, to stay in step with the slot index.
			TArray<FVector2D> DesiredSizes;
			double TakenRoom = 0.0;
			double TotalWeight = 0.0;
			for (int32 SlotIndex = 0; SlotIndex < Panel.NumSlots(); ++SlotIndex)
			{
				const SBoxPanel::FSlot& Slot = Panel.GetSlot(SlotIndex);
				const FMargin Padding = Slot.GetPadding();
				const bool bSkipped = IsCollapsed(Slot.GetWidget().Get());
				const FVector2D Desired = bSkipped ? FVector2D(0.0, 0.0) : ComputeDesiredSize(Slot.GetWidget(), Rect.Size.X - HorizontalPadding(Padding));
				DesiredSizes.Add(Desired);
				double Length = 0.0;
				if (!bSkipped)
				{
					const double PaddingAlong = bVertical ? VerticalPadding(Padding) : HorizontalPadding(Padding);
					if (Slot.GetSizeRule() == FSizeParam::SizeRule_Auto)
					{
						double Content = bVertical ? Desired.Y : Desired.X;
						if (Slot.GetMaxSize() > 0.0)
						{
							Content = FMath::Min(Content, static_cast<double>(Slot.GetMaxSize()));
						}
						Length = Content + PaddingAlong;
					}
					else
					{
						// A fill slot claims just its padding here; its desired length along the
						// panel is not used. A negative weight counts as zero.
						Length = PaddingAlong;
						TotalWeight += FMath::Max(0.0, static_cast<double>(Slot.GetSizeValue()));
					}
					TakenRoom += Length;
				}
				Lengths.Add(Length);
			}
			// When the auto slots need more than the panel has, nothing is left: fill slots keep
			// only their padding, and later slots run past the panel's end.
			const double RoomLeft = FMath::Max(0.0, Along - TakenRoom);
			for (int32 SlotIndex = 0; SlotIndex < Panel.NumSlots(); ++SlotIndex)
			{
				const SBoxPanel::FSlot& Slot = Panel.GetSlot(SlotIndex);
				// The weight test also guards the division when no fill slot has a positive
				// weight.
				if (!IsCollapsed(Slot.GetWidget().Get()) && Slot.GetSizeRule() == FSizeParam::SizeRule_Stretch && TotalWeight > 0.0)
				{
					Lengths[SlotIndex] += RoomLeft * FMath::Max(0.0, static_cast<double>(Slot.GetSizeValue())) / TotalWeight;
				}
			}

			double Cursor = bVertical ? Rect.Position.Y : Rect.Position.X;
			for (int32 SlotIndex = 0; SlotIndex < Panel.NumSlots(); ++SlotIndex)
			{
				const SBoxPanel::FSlot& Slot = Panel.GetSlot(SlotIndex);
				const FLayoutRect SlotRect = bVertical
					? FLayoutRect(FVector2D(Rect.Position.X, Cursor), FVector2D(Across, Lengths[SlotIndex]))
					: FLayoutRect(FVector2D(Cursor, Rect.Position.Y), FVector2D(Lengths[SlotIndex], Across));
				// Collapsed children are arranged too, so that they get an entry; their slot has
				// no length and the cursor stays put.
				Arrange(Slot.GetWidget(), AlignChild(SlotRect, Slot.GetPadding(), Slot.GetHorizontalAlignment(), Slot.GetVerticalAlignment(), DesiredSizes[SlotIndex]), Self);
				Cursor += Lengths[SlotIndex];
			}
		}

		// Self is taken by value because its clip rectangle is narrowed below for the rows. The
		// view's own entry was recorded earlier and keeps the clip of its parent.
		void ArrangeTableView(STableViewBase& View, const FLayoutRect& Rect, FParentState Self)
		{
			FLaidOutTableView Table;
			const TArray<TSharedRef<SWidget>> Rows = GetChildWidgets(View.AsShared());
			const TOptional<FVector2D> TileSize = View.StandInGetTileSize();
			if (TileSize.IsSet())
			{
				Table.bTiles = true;
				Table.CellSize = FVector2D(SanitizeLength(TileSize->X), SanitizeLength(TileSize->Y));
				Table.TilesPerRow = CountTilesPerRow(Rect.Size.X, Table.CellSize.X);
				// The width left over in a line is shared out evenly: each cell sits centred in its share.
				const double ShareWidth = FMath::Max(Table.CellSize.X, Rect.Size.X / Table.TilesPerRow);
				for (int32 RowIndex = 0; RowIndex < Rows.Num(); ++RowIndex)
				{
					const int32 Column = RowIndex % Table.TilesPerRow;
					const int32 Line = RowIndex / Table.TilesPerRow;
					const FVector2D CellPosition(
						Rect.Position.X + Column * ShareWidth + (ShareWidth - Table.CellSize.X) * 0.5,
						Rect.Position.Y + Line * Table.CellSize.Y);
					Table.RowCells.Add(FLayoutRect(CellPosition, Table.CellSize));
				}
			}
			else
			{
				double Cursor = Rect.Position.Y;
				for (const TSharedRef<SWidget>& Row : Rows)
				{
					// A list row spans the view's width and is as high as it needs to be at that
					// width. Rows below the view's bottom get cells as well; clipping keeps them
					// out of sight.
					const double Height = ComputeDesiredSize(Row, Rect.Size.X).Y;
					Table.RowCells.Add(FLayoutRect(FVector2D(Rect.Position.X, Cursor), FVector2D(Rect.Size.X, Height)));
					Cursor += Height;
				}
			}

			// A view shows its rows only inside its own area.
			Self.ClipRect = Self.ClipRect.Intersect(Rect);
			// Both branches added one cell per row, so RowCells can be indexed alike. The row
			// index passed on is what HitTestRow later returns.
			for (int32 RowIndex = 0; RowIndex < Rows.Num(); ++RowIndex)
			{
				Arrange(Rows[RowIndex], Table.RowCells[RowIndex], Self, RowIndex);
			}
			// Moved in last, because the loop above still reads the cells, and looked up by index,
			// because arranging the rows may have moved the entries.
			Layout.Widgets[Self.Index].TableView = MoveTemp(Table);
		}

		static FLaidOutText LayOutText(const STextBlock& Text, const FLayoutRect& Rect)
		{
			FLaidOutText Result;
			const double Width = Rect.Size.X;
			const TOptional<ETextOverflowPolicy>& Overflow = Text.GetOverflowPolicy();
			// Without a policy, or with Clip, an overlong line keeps its full text and width.
			const bool bEllipsis = Overflow.IsSet() && Overflow.GetValue() != ETextOverflowPolicy::Clip;
			const ETextJustify::Type Justification = Text.GetJustification();
			const TArray<FString> Lines = StandInLayoutText::BreakIntoLines(Text.GetText().ToString(), GetWrapWidth(Text, Width));
			for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
			{
				FLaidOutTextLine& Line = Result.Lines.Emplace_GetRef();
				Line.Text = Lines[LineIndex];
				if (bEllipsis)
				{
					// Cuts Line.Text in place, so the width has to be measured after this for the
					// justification to be right.
					Line.bEllipsized = StandInLayoutText::EllipsizeLine(Line.Text, Width);
				}
				const double LineWidth = MeasureTextWidth(Line.Text);
				double Offset = 0.0;
				if (Justification == ETextJustify::Center)
				{
					// A line wider than the area gets a negative offset and sticks out equally on
					// both sides: 140 in 100 starts at -20.
					Offset = (Width - LineWidth) * 0.5;
				}
				else if (Justification == ETextJustify::Right || Justification == ETextJustify::InvariantRight)
				{
					Offset = Width - LineWidth;
				}
				// The rectangle fits the text of the line, not the widget's width, and lines
				// continue below the widget's area when they do not fit its height.
				Line.Rect = FLayoutRect(
					FVector2D(Rect.Position.X + Offset, Rect.Position.Y + LineIndex * FLayoutFont::LineHeight),
					FVector2D(LineWidth, FLayoutFont::LineHeight));
			}
			return Result;
		}
	};

	// The result is a snapshot: widgets changed afterwards need a new layout.
	FSlateLayout ComputeLayout(const TSharedRef<SWidget>& Root, const FVector2D& Size)
	{
		return FLayoutBuilder::Build(Root, Size);
	}

	// Searches from the front, so a widget placed more than once is found at its first entry.
	int32 FSlateLayout::IndexOf(const SWidget& Widget) const
	{
		for (int32 Index = 0; Index < Keys.Num(); ++Index)
		{
			// The address alone could be a newer widget's; the weak pointer tells.
			if (Keys[Index] == &Widget && Widgets[Index].Widget.Pin().Get() == &Widget)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The pointer leads into this layout's own array and is valid only as long as the layout lives
	// and is not changed.
	const FLaidOutWidget* FSlateLayout::Find(const SWidget& Widget) const
	{
		const int32 Index = IndexOf(Widget);
		return Index != INDEX_NONE ? &Widgets[Index] : nullptr;
	}

	// Goes from the last entry to the first, since later entries are painted over earlier ones.
	// The clip test keeps rows scrolled or pushed outside their view from being hit.
	int32 FSlateLayout::HitTest(const FVector2D& Point) const
	{
		for (int32 Index = Widgets.Num() - 1; Index >= 0; --Index)
		{
			const FLaidOutWidget& Entry = Widgets[Index];
			if (Entry.bHitTestable && Entry.Rect.Contains(Point) && Entry.ClipRect.Contains(Point))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// Also returns an empty pointer when a widget was hit but has been destroyed since the layout
	// was made.
	TSharedPtr<SWidget> FSlateLayout::GetWidgetAt(const FVector2D& Point) const
	{
		const int32 Index = HitTest(Point);
		return Index != INDEX_NONE ? Widgets[Index].Widget.Pin() : TSharedPtr<SWidget>();
	}

	// Finds the row of this view that holds the point, even when the hit widget lies deep inside
	// the row or in a row of another view nested in it. A point on the view between its tiles
	// gives INDEX_NONE.
	int32 FSlateLayout::HitTestRow(const STableViewBase& View, const FVector2D& Point) const
	{
		// The pointer event bubbles from the widget hit up through its ancestors.
		for (int32 Index = HitTest(Point); Index != INDEX_NONE; Index = Widgets[Index].ParentIndex)
		{
			const FLaidOutWidget& Entry = Widgets[Index];
			if (Entry.RowIndex != INDEX_NONE && Entry.ParentIndex != INDEX_NONE && Keys[Entry.ParentIndex] == &View)
			{
				// As in IndexOf, a matching address is not enough; if the recorded view is gone,
				// there is no row to report.
				return Widgets[Entry.ParentIndex].Widget.Pin().Get() == &View ? Entry.RowIndex : INDEX_NONE;
			}
		}
		return INDEX_NONE;
	}
}
