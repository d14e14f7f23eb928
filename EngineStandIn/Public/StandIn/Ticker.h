// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "Containers/Ticker.h"

namespace StandIn
{
	/** What the control API and tests may see of a ticker. */
	struct FTickerAccess
	{
		/** Number of delegates registered on the ticker. */
		static int32 NumTickers(const FTSTicker& Ticker);

		/** The ticker's clock, in seconds since it was made or reset. */
		static double CurrentTime(const FTSTicker& Ticker);

		/** Number of delegates that a Tick of DeltaTime, made now, would call. */
		static int32 NumDue(const FTSTicker& Ticker, float DeltaTime);
	};
}
