// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/Scenario.h"

#include "Components/SlateWrapperTypes.h"

namespace PlayKit
{
	/** A visibility as a scenario writes it, and as UMG holds it. */
	ESlateVisibility ToSlateVisibility(EWidgetVisibility Visibility);
	EWidgetVisibility ToWidgetVisibility(ESlateVisibility Visibility);
}
