// Copyright Tarnel Demo Editor contributors.
#include "SlateRegistry.h"

#include "Widgets/Views/STableViewBase.h"
#include <mutex>

namespace StandInSlate
{
	namespace
	{
		struct FRegistry
		{
			std::mutex Mutex;
			TMap<FName, int32> LiveWidgets;
			TArray<TWeakPtr<STableViewBase>> ViewsForFrame;
			/** Views listed but gone are purged when the list reaches this size. */
			int32 PurgeThreshold = 64;
		};

		// Built on first use, so that widgets made while libraries load (the null widget) find it,
		// and never destroyed, so that widgets released while the process exits still find it.
		FRegistry& GetRegistry()
		{
			static FRegistry* const Registry = new FRegistry();
			return *Registry;
		}
	}

	void AddLiveWidget(const FName Type)
	{
		FRegistry& Registry = GetRegistry();
		const std::lock_guard<std::mutex> Lock(Registry.Mutex);
		++Registry.LiveWidgets.FindOrAdd(Type);
	}

	void RemoveLiveWidget(const FName Type)
	{
		FRegistry& Registry = GetRegistry();
		const std::lock_guard<std::mutex> Lock(Registry.Mutex);
		int32* Count = Registry.LiveWidgets.Find(Type);
		check(Count != nullptr && *Count > 0);
		if (--*Count == 0)
		{
			Registry.LiveWidgets.Remove(Type);
		}
	}

	int32 GetLiveWidgetCount(const FName Type)
	{
		FRegistry& Registry = GetRegistry();
		const std::lock_guard<std::mutex> Lock(Registry.Mutex);
		const int32* Count = Registry.LiveWidgets.Find(Type);
		return Count != nullptr ? *Count : 0;
	}

	TMap<FName, int32> GetLiveWidgetCounts()
	{
		FRegistry& Registry = GetRegistry();
		const std::lock_guard<std::mutex> Lock(Registry.Mutex);
		return Registry.LiveWidgets;
	}

	void ListTableViewForFrame(const TWeakPtr<STableViewBase>& View)
	{
		FRegistry& Registry = GetRegistry();
		const std::lock_guard<std::mutex> Lock(Registry.Mutex);
		if (Registry.ViewsForFrame.Num() >= Registry.PurgeThreshold)
		{
			Registry.ViewsForFrame.RemoveAll([](const TWeakPtr<STableViewBase>& Listed)
				{
					return !Listed.IsValid();
				});
			Registry.PurgeThreshold = FMath::Max(64, Registry.ViewsForFrame.Num() * 2);
		}
		Registry.ViewsForFrame.Add(View);
	}

	TArray<TWeakPtr<STableViewBase>> TakeTableViewsForFrame()
	{
		FRegistry& Registry = GetRegistry();
		const std::lock_guard<std::mutex> Lock(Registry.Mutex);
		TArray<TWeakPtr<STableViewBase>> Taken = MoveTemp(Registry.ViewsForFrame);
		Registry.ViewsForFrame.Reset();
		Registry.PurgeThreshold = 64;
		return Taken;
	}
}
