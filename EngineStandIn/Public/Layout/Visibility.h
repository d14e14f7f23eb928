// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

/**
 * Whether a widget is drawn, takes room in its parent's layout and takes pointer input.
 * Visible: drawn, hit-testable with its children. Collapsed: not drawn, takes no room. Hidden: not
 * drawn, keeps its room. HitTestInvisible: drawn, neither it nor its children take pointer input.
 * SelfHitTestInvisible: drawn, only its children take pointer input.
 */
struct EVisibility
{
	static SLATECORE_API const EVisibility Visible;
	static SLATECORE_API const EVisibility Collapsed;
	static SLATECORE_API const EVisibility Hidden;
	static SLATECORE_API const EVisibility HitTestInvisible;
	static SLATECORE_API const EVisibility SelfHitTestInvisible;
	/** Matches every visibility; used as a filter, not as a widget's visibility. */
	static SLATECORE_API const EVisibility All;

	/** Visible. */
	constexpr EVisibility()
		: Value(VIS_Visible)
	{
	}

	bool operator==(const EVisibility& Other) const
	{
		return Value == Other.Value;
	}

	bool operator!=(const EVisibility& Other) const
	{
		return Value != Other.Value;
	}

	/** True when the widget is drawn: Visible, HitTestInvisible or SelfHitTestInvisible. */
	bool IsVisible() const
	{
		return (Value & VISPRIVATE_Visible) != 0;
	}

	/** True when the widget itself takes pointer input (only Visible). */
	bool IsHitTestVisible() const
	{
		return (Value & VISPRIVATE_SelfHitTestVisible) != 0;
	}

	/** True when the widget's children may take pointer input (Visible and SelfHitTestInvisible). */
	bool AreChildrenHitTestVisible() const
	{
		return (Value & VISPRIVATE_ChildrenHitTestVisible) != 0;
	}

	/** The value's name: "Visible", "Collapsed", "Hidden", "HitTestInvisible", "SelfHitTestInvisible" or "All". */
	SLATECORE_API FString ToString() const;

private:
	enum Private : uint8
	{
		VISPRIVATE_Visible = 0x1 << 0,
		VISPRIVATE_Collapsed = 0x1 << 1,
		VISPRIVATE_Hidden = 0x1 << 2,
		VISPRIVATE_SelfHitTestVisible = 0x1 << 3,
		VISPRIVATE_ChildrenHitTestVisible = 0x1 << 4,

		VIS_Visible = VISPRIVATE_Visible | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_Collapsed = VISPRIVATE_Collapsed,
		VIS_Hidden = VISPRIVATE_Hidden,
		VIS_HitTestInvisible = VISPRIVATE_Visible,
		VIS_SelfHitTestInvisible = VISPRIVATE_Visible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_All = VISPRIVATE_Visible | VISPRIVATE_Hidden | VISPRIVATE_Collapsed | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
	};

	constexpr explicit EVisibility(const uint8 InValue)
		: Value(InValue)
	{
	}

	uint8 Value;
};
