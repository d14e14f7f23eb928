// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

/** A world; the objects of a play session live in the editor's play world. */
UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UWorld, UObject)

public:
	/** A world is its own world. */
	virtual UWorld* GetWorld() const override
	{
		return const_cast<UWorld*>(this);
	}
};
