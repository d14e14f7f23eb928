// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Types/SlateEnums.h"

class ITableRow;
class STableViewBase;

/** The events of list and tile views over items of type ArgumentType. */
template<typename ArgumentType>
class TSlateDelegates
{
public:
	/** Makes the row widget for an item; the row is owned by the table view passed in. */
	typedef TDelegate<TSharedRef<ITableRow>(ArgumentType, const TSharedRef<STableViewBase>&)> FOnGenerateRow;
	/** An item was clicked. */
	typedef TDelegate<void(ArgumentType)> FOnMouseButtonClick;
	/** An item was double-clicked. */
	typedef TDelegate<void(ArgumentType)> FOnMouseButtonDoubleClick;
	/** The selection changed; the item is a selected one, or null when none is left. */
	typedef TDelegate<void(ArgumentType, ESelectInfo::Type)> FOnSelectionChanged;
};
