// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"

/** A widget that shows a text. */
UCLASS()
class UMG_API UTextBlock : public UWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UTextBlock, UWidget)

public:
	/** The text shown. */
	FText GetText() const
	{
		return Text;
	}

	/** Sets the text shown. */
	virtual void SetText(FText InText);

private:
	UPROPERTY()
	FText Text;
};
