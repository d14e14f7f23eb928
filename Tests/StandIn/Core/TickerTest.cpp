// Copyright Tarnel Demo Editor contributors.
#include "Containers/Ticker.h"
#include "StandIn/Ticker.h"

#include <gtest/gtest.h>

namespace
{
	// Drives a ticker by hand with chosen time steps, so no test waits for real time. AddCounting
	// registers a callback that counts in Calls, and each test compares that count with what
	// NumDue or NumTickers reports. gtest makes a new fixture for each test, so Ticker and Calls
	// start fresh.
	class FTickerTest : public ::testing::Test
	{
	protected:
		FTSTicker Ticker;
		int32 Calls = 0;

		FTSTicker::FDelegateHandle AddCounting(float Delay, bool bKeep = true)
		{
			return Ticker.AddTicker(FTickerDelegate::CreateLambda([this, bKeep](float)
										{
											++Calls;
											return bKeep;
										}),
				Delay);
		}
	};

	TEST_F(FTickerTest, FiresOncePerPeriodAfterItsDelay)
	{
		// NumDue foretells each call exactly, float sums included.
		AddCounting(0.2f);
		// Asking does not advance the time: the Tick after it still finds 0.1 of the 0.2 elapsed.
		EXPECT_EQ(StandIn::FTickerAccess::NumDue(Ticker, 0.1f), 0);
		Ticker.Tick(0.1f);
		EXPECT_EQ(Calls, 0);
		EXPECT_EQ(StandIn::FTickerAccess::NumDue(Ticker, 0.1f), 1);
		Ticker.Tick(0.1f);
		EXPECT_EQ(Calls, 1);
		Calls = 0;
		for (int32 Index = 0; Index < 50; ++Index)
		{
			const int32 Before = Calls;
			const int32 Due = StandIn::FTickerAccess::NumDue(Ticker, 0.2f);
			Ticker.Tick(0.2f);
			EXPECT_EQ(Calls - Before, Due);
		}
		EXPECT_EQ(Calls, 50);
		// Five periods pass in one step, yet the callback runs once.
		Ticker.Tick(1.0f);
		EXPECT_EQ(Calls, 51);
	}

	TEST_F(FTickerTest, RemovalStopsItAndEmptyHandlesAreAccepted)
	{
		FTSTicker::FDelegateHandle Handle = AddCounting(0.2f);
		EXPECT_EQ(StandIn::FTickerAccess::NumTickers(Ticker), 1);
		Ticker.Tick(0.2f);
		FTSTicker::RemoveTicker(Handle);
		EXPECT_EQ(StandIn::FTickerAccess::NumTickers(Ticker), 0);
		// RemoveTicker also clears the caller's handle, so removing it again does nothing.
		EXPECT_FALSE(Handle.IsValid());
		Ticker.Tick(0.2f);
		EXPECT_EQ(Calls, 1);
		FTSTicker::RemoveTicker(Handle);
		FTSTicker::RemoveTicker(FTSTicker::FDelegateHandle());
	}

	TEST_F(FTickerTest, ReturningFalseUnregisters)
	{
		AddCounting(0.0f, false);
		Ticker.Tick(0.2f);
		Ticker.Tick(0.2f);
		EXPECT_EQ(Calls, 1);
		EXPECT_EQ(StandIn::FTickerAccess::NumTickers(Ticker), 0);
	}
}
