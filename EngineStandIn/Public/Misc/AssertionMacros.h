// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "HAL/Platform.h"

namespace StandIn
{
	/** Reports a failed check and aborts the process. */
	[[noreturn]] void CheckFailed(const char* Expression, const char* File, int Line);

	/** Reports a failed ensure once per call site; returns false. */
	bool EnsureFailed(const char* Expression, const char* File, int Line);
}

#define check(expr) \
	do \
	{ \
		if (!(expr)) \
		{ \
			::StandIn::CheckFailed(#expr, __FILE__, __LINE__); \
		} \
	} \
	while (false)
#define checkNoEntry() ::StandIn::CheckFailed("unreachable code", __FILE__, __LINE__)
#define verify(expr) check(expr)
#define ensure(expr) ((expr) || ::StandIn::EnsureFailed(#expr, __FILE__, __LINE__))
