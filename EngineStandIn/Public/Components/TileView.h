// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/ListView.h"

/** A list view that shows its items as tiles in rows. */
UCLASS()
class UMG_API UTileView : public UListView
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UTileView, UListView)
};
