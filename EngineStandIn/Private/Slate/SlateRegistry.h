// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

class STableViewBase;

/** Process-wide Slate state of the stand-in: live widget counts and the views waiting for a frame. */
namespace StandInSlate
{
	/** Counts one more live widget of Type. */
	void AddLiveWidget(FName Type);

	/** Counts one live widget of Type less. */
	void RemoveLiveWidget(FName Type);

	int32 GetLiveWidgetCount(FName Type);

	/** Every type with live widgets. */
	TMap<FName, int32> GetLiveWidgetCounts();

	/** Lists a view for the next global Slate frame. */
	void ListTableViewForFrame(const TWeakPtr<STableViewBase>& View);

	/** Takes the views listed so far, leaving the list empty. */
	TArray<TWeakPtr<STableViewBase>> TakeTableViewsForFrame();
}
