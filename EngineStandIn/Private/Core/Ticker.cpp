// Copyright Tarnel Demo Editor contributors.
#include "Containers/Ticker.h"
#include "StandIn/Ticker.h"

// Runs delayed callbacks against a clock that advances only through Tick. An element's Owner is
// set while it is registered and cleared on removal, which lets Tick, working from a copied list,
// notice removals made by the callbacks it runs.
FTSTicker& FTSTicker::GetCoreTicker()
{
	static FTSTicker CoreTicker;
	return CoreTicker;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const FTickerDelegate& InDelegate, float InDelay)
{
	const TSharedRef<FElement> Element = MakeShared<FElement>();
	Element->FireTime = CurrentTime + InDelay;
	Element->DelayTime = InDelay;
	Element->Delegate = InDelegate;
	Element->Owner = this;
	Elements.Add(Element);
	return FDelegateHandle(Element);
}

void FTSTicker::RemoveTicker(FDelegateHandle Handle)
{
	const TSharedPtr<FElement> Element = Handle.Pin();
	// A handle whose element is gone or already removed is ignored, so removing twice is harmless.
	if (!Element.IsValid() || Element->Owner == nullptr)
	{
		return;
	}
	FTSTicker* Owner = Element->Owner;
	Element->Owner = nullptr;
	Owner->Elements.Remove(Element);
}

void FTSTicker::Tick(float DeltaTime)
{
	CurrentTime += DeltaTime;
	// Delegates may add or remove tickers while they run: walk a copy and skip removed elements.
	const TArray<TSharedPtr<FElement>> Due = Elements.FilterByPredicate([this](const TSharedPtr<FElement>& Element)
		{
			return Element->FireTime <= CurrentTime;
		});
	for (const TSharedPtr<FElement>& Element : Due)
	{
		if (Element->Owner != this)
		{
			continue;
		}
		const bool bKeep = Element->Delegate.IsBound() && Element->Delegate.Execute(DeltaTime);
		// The delegate may have removed its own ticker or reset them all; rescheduling must then
		// be skipped.
		if (Element->Owner != this)
		{
			continue;
		}
		if (bKeep)
		{
			// Counted from the current time, so missed intervals are not made up: with delay 1, a
			// tick of 3.5 fires once and the next is due at 4.5.
			Element->FireTime = CurrentTime + Element->DelayTime;
		}
		else
		{
			Element->Owner = nullptr;
			Elements.Remove(Element);
		}
	}
}

void FTSTicker::Reset()
{
	for (const TSharedPtr<FElement>& Element : Elements)
	{
		// Marks elements still held in a running Tick's copy as removed.
		Element->Owner = nullptr;
	}
	Elements.Empty();
	CurrentTime = 0.0;
}

namespace StandIn
{
	int32 FTickerAccess::NumTickers(const FTSTicker& Ticker)
	{
		return Ticker.Elements.Num();
	}

	double FTickerAccess::CurrentTime(const FTSTicker& Ticker)
	{
		return Ticker.CurrentTime;
	}

	int32 FTickerAccess::NumDue(const FTSTicker& Ticker, float DeltaTime)
	{
		// The same sum as Tick's, so that the answer matches to the last bit.
		double Time = Ticker.CurrentTime;
		Time += DeltaTime;
		int32 Due = 0;
		for (const TSharedPtr<FTSTicker::FElement>& Element : Ticker.Elements)
		{
			Due += Element->FireTime <= Time ? 1 : 0;
		}
		return Due;
	}
}
