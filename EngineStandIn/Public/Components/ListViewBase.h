// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"

/** The base of the list widgets. */
UCLASS(Abstract)
class UMG_API UListViewBase : public UWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UListViewBase, UWidget)
};
