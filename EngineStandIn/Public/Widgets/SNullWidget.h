// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

class SWidget;

/**
 * The empty widget: what a slot holds before content is given, and what code returns where it has
 * nothing to show. One shared instance for the whole process; it has no children, stays hidden and
 * ignores SetVisibility. Its type is "SNullWidgetContent".
 */
class SNullWidget
{
public:
	/** The one empty widget. */
	static SLATECORE_API TSharedRef<SWidget> NullWidget;
};
