// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "PlayKit/DemoContract.h"

#include "Blueprint/UserWidget.h"
#include "Components/NativeWidgetHost.h"
#include "Components/Widget.h"
#include "Containers/Ticker.h"
#include "Templates/Casts.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"
#include "StandIn/Ticker.h"

#include <algorithm>

namespace PlayKit::Player
{
	namespace
	{
		/** The size the panel is laid out at until a `layout` step says otherwise. */
		const FVector2D DefaultLayoutSize(480.0, 360.0);

		// Keeps the running state of one scenario: it records failures, looks up screens, widgets
		// and the panel for checks, and converts strings and visibilities. Lookups return null
		// after reporting under the caller's key, so a caller only has to stop. Failures pass
		// through Fail or FailFor into Report, which writes to the error stream and to the last
		// entry of the step results. BeginUnit resets the flag that limits a unit to one counted
		// failure, and BeginGroup and EndGroup bracket checks whose messages are merged by cause.
		bool ShowsPanel(const UNativeWidgetHost* Host)
		{
			return Host != nullptr && FPanelView::IsPanel(Host->GetContent());
		}
	}

	// InOptions.Out must not be null, since it is dereferenced here. Errors falls back to Out and
	// FileErrors to Errors, so the class must declare Errors before FileErrors: members are
	// initialised in declaration order.
	FSessionState::FSessionState(const FScenario& InScenario, const FPlayOptions& InOptions)
		: Scenario(InScenario), Options(InOptions), Out(*InOptions.Out), Errors(InOptions.Errors != nullptr ? *InOptions.Errors : *InOptions.Out),
		  FileErrors(InOptions.FileErrors != nullptr ? *InOptions.FileErrors : Errors),
		  LayoutSize(DefaultLayoutSize)
	{
	}

	namespace Causes
	{
		std::string NoInstance(const std::string& Screen)
		{
			return "no instance of " + Screen;
		}
	}

	void FSessionState::Fail(const std::string& Message)
	{
		// Later failures in the same unit are still reported, but only the first one raises the
		// count.
		if (!bUnitFailed)
		{
			++Result.Failures;
			bUnitFailed = true;
		}
		Report(CurrentLine, Message);
	}

	void FSessionState::Report(const int32 Line, const std::string& Message)
	{
		const std::string Text = Scenario.File + ":" + std::to_string(Line) + ": " + Message;
		Errors << Text << "\n";
		// Before the first step has a result there is nothing to attach the text to, so it goes to
		// the stream alone.
		if (!Result.Steps.empty())
		{
			Result.Steps.back().Failures.push_back(Text);
		}
	}

	// Reports a failure that has a shared cause. The first line to meet the cause counts as
	// failed; later lines only point back to it, so one missing screen does not add up to many
	// failures.
	void FSessionState::FailFor(const std::string& Key, const std::string& Cause, const std::string& Message)
	{
		const auto [Reported, bNew] = ReportedCauses.try_emplace(Cause, CurrentLine);
		const int32 EarlierLine = bNew || Reported->second == CurrentLine ? 0 : Reported->second;
		if (bGrouping)
		{
			for (FGroupedFailure& Group : GroupedFailures)
			{
				if (Group.Cause == Cause)
				{
					// Within a group, checks with the same cause share one message that lists
					// their keys, such as "a, b: no panel".
					Group.Keys += ", " + Key;
					return;
				}
			}
			GroupedFailures.push_back(FGroupedFailure{Cause, Key, Message, CurrentLine, EarlierLine});
			// Counted now, because EndGroup prints through Report, which leaves the count alone.
			if (EarlierLine == 0 && !bUnitFailed)
			{
				++Result.Failures;
				bUnitFailed = true;
			}
			return;
		}
		if (EarlierLine == 0)
		{
			Fail(Key + ": " + Message);
			return;
		}
		Report(CurrentLine, Key + ": " + Message + " (see line " + std::to_string(EarlierLine) + ")");
	}

	void FSessionState::NoteCause(const std::string& Cause)
	{
		// Records the cause without a message, so a later FailFor on another line refers back here
		// and is not counted. An existing entry keeps its first line.
		ReportedCauses.try_emplace(Cause, CurrentLine);
	}

	void FSessionState::BeginUnit()
	{
		bUnitFailed = false;
	}

	void FSessionState::BeginGroup()
	{
		GroupedFailures.clear();
		bGrouping = true;
	}

	void FSessionState::EndGroup()
	{
		// Messages come out in the order their causes were first met, each under the line stored
		// with it. AccountAfterGroup is held back until they are written, then cleared for the
		// next group.
		bGrouping = false;
		for (const FGroupedFailure& Group : GroupedFailures)
		{
			Report(Group.Line, Group.Keys + ": " + Group.Message + (Group.EarlierLine > 0 ? " (see line " + std::to_string(Group.EarlierLine) + ")" : ""));
		}
		GroupedFailures.clear();
		Errors << AccountAfterGroup;
		AccountAfterGroup.clear();
	}

	// Drops causes that no longer apply, so that if one comes back it is counted as a new failure
	// instead of pointing to an old line.
	void FSessionState::ForgetResolvedCauses()
	{
		for (auto It = ReportedCauses.begin(); It != ReportedCauses.end();)
		{
			const std::string& Cause = It->first;
			bool bHolds = true;
			if (Cause == Causes::NoSession)
			{
				bHolds = !IsPlaying();
			}
			else if (Cause == Causes::NoPanel)
			{
				bHolds = !Panel.Pin().IsValid();
			}
			else if (Cause == Causes::NoInstances)
			{
				bHolds = ScreenInstances.empty();
			}
			else
			{
				// A cause naming a screen is compared with the text NoInstance builds for each
				// live instance, so both sides must use that function. A cause that matches no
				// instance is kept.
				bHolds = std::none_of(ScreenInstances.begin(), ScreenInstances.end(), [&Cause](const auto& Instance)
					{
						return Cause == Causes::NoInstance(Instance.first);
					});
			}
			It = bHolds ? std::next(It) : ReportedCauses.erase(It);
		}
	}

	void FSessionState::Unusable(const int32 Line, const std::string& Message)
	{
		Result.bUnusable = true;
		Result.Error = Scenario.File + (Line > 0 ? ":" + std::to_string(Line) : std::string()) + ": error: " + Message;
		FileErrors << Result.Error << "\n";
	}

	const StandIn::FUserWidgetInstance* FSessionState::FindInstance(const std::string& Key, const std::string& Screen)
	{
		const auto Found = ScreenInstances.find(Screen);
		if (Found == ScreenInstances.end())
		{
			FailFor(Key, Causes::NoInstance(Screen), "screen '" + Screen + "' has no instance: `add` it first");
			return nullptr;
		}
		// Points into ScreenInstances, so it must not be used after the screen's entry is removed.
		return &Found->second;
	}

	UWidget* FSessionState::FindWidget(const std::string& Key, const std::string& Screen, const std::string& Widget)
	{
		const StandIn::FUserWidgetInstance* Instance = FindInstance(Key, Screen);
		if (Instance == nullptr)
		{
			// FindInstance has already reported the reason.
			return nullptr;
		}
		UWidget* Found = Instance->FindWidget(FName(*ToFString(Widget)));
		if (Found == nullptr)
		{
			Fail(Key + ": widget '" + Widget + "' of screen '" + Screen + "' is gone");
		}
		return Found;
	}

	std::unique_ptr<FPanelView> FSessionState::ReadPanel(const std::string& Key)
	{
		// The pinned pointer keeps the panel alive while the view is built from it.
		const TSharedPtr<SWidget> Pinned = Panel.Pin();
		if (!Pinned.IsValid())
		{
			FailFor(Key, Causes::NoPanel, "no panel");
			return nullptr;
		}
		std::unique_ptr<FPanelView> View = std::make_unique<FPanelView>(Pinned.ToSharedRef());
		if (!View->IsValid())
		{
			Fail(Key + ": the panel's widgets are not as the inspector builds them");
			return nullptr;
		}
		return View;
	}

	bool FSessionState::IsPlaying() const
	{
		return Editor.has_value() && Editor->IsPlaying();
	}

	bool FSessionState::IsSimulating() const
	{
		return IsPlaying() && Editor->IsSimulating();
	}

	bool FSessionState::IsTickerOn() const
	{
		// Counts whatever is registered with the core ticker, whoever added it.
		return StandIn::FTickerAccess::NumTickers(FTSTicker::GetCoreTicker()) > 0;
	}

	std::string FSessionState::DescribeAttached() const
	{
		std::string Screens;
		for (const auto& [Id, Instance] : ScreenInstances)
		{
			if (ShowsPanel(Cast<UNativeWidgetHost>(Instance.FindWidget(FName(DemoContract::InspectorHost)))))
			{
				Screens += (Screens.empty() ? "" : ", ") + Id;
			}
		}
		// Also counts hosts that belong to no screen instance, which is how a panel shown
		// elsewhere is told apart from no panel at all.
		int32 Shown = 0;
		for (const StandIn::FHostContent& Host : StandIn::GetNativeWidgetHostContents())
		{
			Shown += FPanelView::IsPanel(Host.Content) ? 1 : 0;
		}
		if (Shown == 0)
		{
			return "none";
		}
		return Screens.empty() ? "a host outside the screens" : Screens;
	}

	FString ToFString(const std::string& Text)
	{
		return StandIn::FromUtf8(Text);
	}

	std::string ToStd(const FString& Text)
	{
		return StandIn::ToUtf8(Text);
	}

	ESlateVisibility ToSlateVisibility(const EWidgetVisibility Visibility)
	{
		switch (Visibility)
		{
		case EWidgetVisibility::Collapsed:
			return ESlateVisibility::Collapsed;
		case EWidgetVisibility::Hidden:
			return ESlateVisibility::Hidden;
		case EWidgetVisibility::HitTestInvisible:
			return ESlateVisibility::HitTestInvisible;
		case EWidgetVisibility::SelfHitTestInvisible:
			return ESlateVisibility::SelfHitTestInvisible;
		case EWidgetVisibility::Visible:
			break;
		}
		// Visible, and a value outside the named ones, ends up here.
		return ESlateVisibility::Visible;
	}

	EWidgetVisibility ToWidgetVisibility(const ESlateVisibility Visibility)
	{
		switch (Visibility)
		{
		case ESlateVisibility::Collapsed:
			return EWidgetVisibility::Collapsed;
		case ESlateVisibility::Hidden:
			return EWidgetVisibility::Hidden;
		case ESlateVisibility::HitTestInvisible:
			return EWidgetVisibility::HitTestInvisible;
		case ESlateVisibility::SelfHitTestInvisible:
			return EWidgetVisibility::SelfHitTestInvisible;
		case ESlateVisibility::Visible:
			break;
		}
		return EWidgetVisibility::Visible;
	}
}
