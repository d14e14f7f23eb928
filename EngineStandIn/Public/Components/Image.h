// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"

/** A widget that shows a picture. */
UCLASS()
class UMG_API UImage : public UWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UImage, UWidget)
};
