// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

class UListView;
class UObject;

namespace StandIn
{
	/** What the control API may reach inside UMG's classes. */
	struct FUMGAccess
	{
		static void SetListSelection(UListView& ListView, const TArray<UObject*>& Items);
	};
}
