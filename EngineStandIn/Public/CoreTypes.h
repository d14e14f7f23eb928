// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
