// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

class SWidget;

/** A row widget of a list or tile view, as the view sees it. */
class ITableRow
{
public:
	virtual ~ITableRow() = default;

	/** Called by the view with the index of the row's item in the item source. */
	virtual void SetIndexInList(int32 InIndexInList) = 0;

	virtual int32 GetIndexInList() = 0;

	/** The row as a widget. */
	virtual TSharedRef<SWidget> AsWidget() = 0;

	/** The widget given as the row's content. */
	virtual TSharedPtr<SWidget> GetContent() = 0;
};
