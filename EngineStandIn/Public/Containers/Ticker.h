// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

/** Called by a ticker with the time since the last call; returns true to keep ticking. */
DECLARE_DELEGATE_RetVal_OneParam(bool, FTickerDelegate, float);

namespace StandIn
{
	struct FTickerAccess;
}

/**
 * A thread-safe ticker: each registered delegate is called once its delay has passed since its last
 * call, for as long as it returns true. The engine loop ticks the core ticker on the game thread.
 */
class FTSTicker
{
public:
	struct FElement
	{
		/** Time at which the delegate is next due. */
		double FireTime = 0.0;
		/** Delay between calls. */
		float DelayTime = 0.0f;
		FTickerDelegate Delegate;
		/** The ticker that holds the element; null once removed. */
		FTSTicker* Owner = nullptr;
	};

	/** Refers weakly to a registered element. */
	using FDelegateHandle = TWeakPtr<FElement>;

	FTSTicker() = default;
	FTSTicker(const FTSTicker&) = delete;
	FTSTicker& operator=(const FTSTicker&) = delete;

	/** The ticker that the engine loop ticks. */
	static FTSTicker& GetCoreTicker();

	/** Registers a delegate, first due InDelay seconds from now. */
	FDelegateHandle AddTicker(const FTickerDelegate& InDelegate, float InDelay = 0.0f);

	/** Removes a registered delegate; an empty or stale handle is accepted and removes nothing. */
	static void RemoveTicker(FDelegateHandle Handle);

	/** Advances time by DeltaTime and calls every delegate that is due. */
	void Tick(float DeltaTime);

	/** Removes every delegate. */
	void Reset();

private:
	friend struct StandIn::FTickerAccess;

	double CurrentTime = 0.0;
	TArray<TSharedPtr<FElement>> Elements;
};
