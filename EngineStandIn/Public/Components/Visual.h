// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

/** The base of widgets and of the slots that place them in panels. */
UCLASS(Abstract)
class UMG_API UVisual : public UObject
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UVisual, UObject)

public:
	/**
	 * Lets go of the Slate widgets this object holds; with bReleaseChildren, those of its children
	 * too. Overrides call Super.
	 */
	virtual void ReleaseSlateResources(bool bReleaseChildren);

	/** Releases the Slate widgets before the object goes. */
	virtual void BeginDestroy() override;
};
