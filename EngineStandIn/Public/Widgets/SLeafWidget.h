// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Widgets/SWidget.h"

/** A widget without children, such as a text block or an image. */
class SLeafWidget : public SWidget
{
public:
	virtual FChildren* GetChildren() override final
	{
		return &NoChildren;
	}

protected:
	SLeafWidget()
		: NoChildren(this)
	{
	}

private:
	FNoChildren NoChildren;
};
