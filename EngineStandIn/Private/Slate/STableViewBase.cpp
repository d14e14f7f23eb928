// Copyright Tarnel Demo Editor contributors.
#include "Widgets/Views/STableViewBase.h"

#include "SlateRegistry.h"

STableViewBase::STableViewBase()
	: RowWidgets(this)
{
}

void STableViewBase::RequestListRefresh()
{
	++NumListRefreshRequests;
	MarkPendingRefresh();
}

void STableViewBase::MarkPendingRefresh()
{
	bItemsNeedRefresh = true;
	if (!bListedForFrame && DoesSharedInstanceExist())
	{
		bListedForFrame = true;
		StandInSlate::ListTableViewForFrame(StaticCastSharedRef<STableViewBase>(AsShared()));
	}
}

void STableViewBase::StandInOnSlateFrame()
{
	if (bItemsNeedRefresh)
	{
		// Cleared first: a row generator that asks for another refresh gets it in the next frame.
		bItemsNeedRefresh = false;
		ReGenerateItems();
	}
}
