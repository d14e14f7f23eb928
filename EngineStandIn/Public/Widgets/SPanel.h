// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SWidget.h"

/** A widget that arranges any number of children, each in a slot of its own. */
class SPanel : public SWidget
{
protected:
	SPanel() = default;
};
