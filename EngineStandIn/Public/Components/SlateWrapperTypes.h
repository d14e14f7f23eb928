// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

/**
 * The visibility of a UMG widget. Visible: drawn and hit-testable. Collapsed: not drawn, takes no
 * room. Hidden: not drawn, keeps its room. HitTestInvisible: drawn, neither it nor its children take
 * pointer input. SelfHitTestInvisible: drawn, only its children take pointer input.
 */
UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
	Visible,
	Collapsed,
	Hidden,
	HitTestInvisible,
	SelfHitTestInvisible,
};
