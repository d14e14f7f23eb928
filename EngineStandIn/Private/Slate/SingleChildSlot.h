// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "Layout/Children.h"

namespace StandIn::Private
{
	/**
	 * Fills the one child slot of SBorder or SBox from the widget's declarative arguments: alignment,
	 * padding and the child.
	 */
	template<typename ArgumentsType>
	void AssignChildSlot(FSingleWidgetChildrenWithBasicLayoutSlot& ChildSlot, const ArgumentsType& InArgs)
	{
		// clang-format off
		ChildSlot
			.HAlign(InArgs._HAlign)
			.VAlign(InArgs._VAlign)
			.Padding(InArgs._Padding)
		[
			InArgs._Content.Widget
		];
		// clang-format on
	}
}
