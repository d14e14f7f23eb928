// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "HAL/Platform.h"
#include "GenericPlatform/GenericPlatformStricmp.h"

/** Whether a text search respects letter case. */
namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

/** Which end a text search starts from. */
namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

/** C-string helpers over TCHAR texts. */
struct FCString
{
	/** Length of a null-terminated text. */
	static int32 Strlen(const TCHAR* String);

	/** Compares two texts, letter case respected; <0, 0 or >0. */
	static int32 Strcmp(const TCHAR* A, const TCHAR* B);

	/** Compares two texts ignoring letter case; <0, 0 or >0. */
	static int32 Stricmp(const TCHAR* A, const TCHAR* B);

	/** Compares at most Count characters ignoring letter case. */
	static int32 Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);

	/**
	 * The leading decimal integer of a text, as the C runtime's _wtoi reads it: leading white space is
	 * skipped, an optional sign is read, then digits up to the first other character. A text that does
	 * not begin with a number gives 0; a value beyond the int32 range gives MAX_int32 or MIN_int32.
	 */
	static int32 Atoi(const TCHAR* String);
};
