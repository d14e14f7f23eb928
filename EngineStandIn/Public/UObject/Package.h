// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

/**
 * A package: the outermost object of an asset ("/Game/Demo/SK_Gloves" holds SK_Gloves) or of the
 * native classes of a module ("/Script/UMG"). Packages have no outer.
 */
class COREUOBJECT_API UPackage : public UObject
{
	STANDIN_DECLARE_CLASS(UPackage, UObject)
};
