// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "HAL/Platform.h"

/** Case-insensitive comparison of texts, the building block of the engine's text comparisons. */
struct FGenericPlatformStricmp
{
	/** <0, 0 or >0; letters compare without regard to case. */
	static int32 Stricmp(const ANSICHAR* String1, const ANSICHAR* String2);
	static int32 Stricmp(const WIDECHAR* String1, const WIDECHAR* String2);
	static int32 Strnicmp(const ANSICHAR* String1, const ANSICHAR* String2, SIZE_T Count);
	static int32 Strnicmp(const WIDECHAR* String1, const WIDECHAR* String2, SIZE_T Count);
};
