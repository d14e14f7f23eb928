// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

class ITableRow;

/** How a list or tile view lets the user select items. */
namespace ESelectionMode
{
	enum Type
	{
		/** Items cannot be selected. */
		None,
		/** One item at a time: a click selects the clicked item alone. */
		Single,
		/** One item at a time; clicking the selected item deselects it. */
		SingleToggle,
		/** Any number: a click selects the clicked item alone, Ctrl toggles it, Shift selects a range. */
		Multi,
	};
}

/** What a row needs to know of the table view that owns it. */
template<typename ItemType>
class ITypedTableView
{
public:
	virtual ~ITypedTableView() = default;

	virtual bool Private_IsItemSelected(const ItemType& TheItem) const = 0;

	/** The item that Row shows, or null when it shows none of this view's items. */
	virtual const ItemType* Private_ItemFromWidget(const ITableRow* Row) const = 0;

	virtual int32 Private_GetNumSelectedItems() const = 0;
};
