// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"

/** A frame around a single child. */
UCLASS()
class UMG_API UBorder : public UContentWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UBorder, UContentWidget)
};
