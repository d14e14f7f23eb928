// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"

/** Whether an asset is opened to be edited or only to be looked at. */
enum class EAssetTypeActivationOpenedMethod : uint8
{
	Edit,
	View,
};
