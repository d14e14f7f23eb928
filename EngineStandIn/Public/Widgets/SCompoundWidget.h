// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SWidget.h"

/** The single child slot of a compound widget: padding, alignment and one child. */
using FCompoundWidgetOneChildSlot = FSingleWidgetChildrenWithBasicLayoutSlot;

/**
 * A widget made of other widgets: its Construct puts one tree into ChildSlot. Most custom widgets
 * derive from it.
 */
class SCompoundWidget : public SWidget
{
public:
	virtual FChildren* GetChildren() override
	{
		return &ChildSlot;
	}

protected:
	SCompoundWidget()
		: ChildSlot(this)
	{
	}

	/** The widget's one child, with its padding and alignment. */
	FCompoundWidgetOneChildSlot ChildSlot;
};
