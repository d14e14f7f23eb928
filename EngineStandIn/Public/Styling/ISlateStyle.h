// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

struct FSlateBrush;

/** A named set of style values (brushes, colours, ...), looked up by property name. */
class ISlateStyle
{
public:
	virtual ~ISlateStyle() = default;

	/** The name of the style set. */
	virtual const FName& GetStyleSetName() const = 0;

	/**
	 * The brush registered under PropertyName, with Specifier appended to the name when given.
	 * Never null, and the same brush object for the same name for the life of the style.
	 */
	virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
};
