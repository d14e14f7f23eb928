// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

/** Where an asset editor opens. */
namespace EToolkitMode
{
	enum Type
	{
		/** In a window of its own. */
		Standalone,
		/** Inside the level editor, working on the world. */
		WorldCentric,
	};
}

/** An editor for assets, opened by the asset editor subsystem. */
class IToolkit
{
public:
	virtual ~IToolkit() = default;
};
