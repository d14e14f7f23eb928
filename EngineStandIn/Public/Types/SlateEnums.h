// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

/** How a slot places its content across its width. */
enum EHorizontalAlignment : int
{
	/** Stretched over the whole width. */
	HAlign_Fill,
	HAlign_Left,
	HAlign_Center,
	HAlign_Right,
};

/** How a slot places its content across its height. */
enum EVerticalAlignment : int
{
	/** Stretched over the whole height. */
	VAlign_Fill,
	VAlign_Top,
	VAlign_Center,
	VAlign_Bottom,
};

/** What caused a selection to change. */
namespace ESelectInfo
{
	enum Type
	{
		OnKeyPress,
		OnNavigation,
		OnMouseClick,
		/** Set by code, not by the user. */
		Direct,
	};
}

/** The direction in which a panel or list lays out its children. */
enum EOrientation : int
{
	Orient_Horizontal,
	Orient_Vertical,
};
