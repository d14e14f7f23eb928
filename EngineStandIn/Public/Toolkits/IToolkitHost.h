// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

class IToolkit;
class SWidget;

/** What hosts world-centric toolkits: the level editor. */
class IToolkitHost
{
public:
	virtual ~IToolkitHost() = default;

	/** The widget that toolkits hosted here are parented to. */
	virtual TSharedRef<SWidget> GetParentWidget() = 0;

	/** Called when a toolkit starts being hosted here. */
	virtual void OnToolkitHostingStarted(const TSharedRef<IToolkit>& Toolkit) = 0;

	/** Called when a toolkit stops being hosted here. */
	virtual void OnToolkitHostingFinished(const TSharedRef<IToolkit>& Toolkit) = 0;
};
