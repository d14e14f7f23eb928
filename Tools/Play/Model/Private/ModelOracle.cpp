// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ModelOracle.h"

#include "PlayKit/PanelView.h"
#include "PlayKit/Text.h"
#include "PlayKit/WidgetVisibility.h"

#include "Blueprint/UserWidget.h"
#include "Components/ListView.h"
#include "Components/NativeWidgetHost.h"
#include "Components/WidgetSwitcher.h"
#include "Containers/Ticker.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "StandIn/Strings.h"
#include "StandIn/Ticker.h"
#include "StandIn/UMG.h"

namespace PlayKit
{
	using Text::MakeLabelLine;
	using Text::QuoteText;

	namespace
	{
		std::string NameOf(const UObject* Object)
		{
			return Object != nullptr ? Text::ToStd(Object->GetName()) : std::string("none");
		}

		/** The screens whose host shows an inspector panel, "none" for none. */
		std::string DescribeShownPanels()
		{
			std::vector<std::string> Names;
			for (const StandIn::FHostContent& Shown : FPanelView::FindShownPanels())
			{
				Names.push_back(NameOf(Shown.Host->GetTypedOuter<UUserWidget>()));
			}
			return Names.empty() ? std::string("none") : Text::JoinNames(Names);
		}

		/** A visibility in the scenario's word for it. */
		const char* DescribeVisibility(const ESlateVisibility Visibility)
		{
			return LexToString(ToWidgetVisibility(Visibility));
		}

		/** The inspector switcher a host is the direct child of, or null. */
		UWidgetSwitcher* FindInspectorSwitcher(UNativeWidgetHost* Host)
		{
			const FScreenFacts Facts = ReadHostFacts(Host);
			return SwitcherRules.Decide(Facts).Value.has_value() ? Cast<UWidgetSwitcher>(Facts.HostParent) : nullptr;
		}

		FHostLook ReadHostLook(const UNativeWidgetHost* Host, const UWidgetSwitcher* Switcher)
		{
			FHostLook Look;
			Look.bShowsPanel = FPanelView::IsPanel(Host->GetContent());
			Look.Visibility = Host->GetVisibility();
			if (Switcher != nullptr)
			{
				Look.SwitcherChild = Switcher->GetActiveWidgetIndex();
			}
			return Look;
		}

		const char* DescribeContent(const bool bShowsPanel)
		{
			return bShowsPanel ? "inspector" : "empty";
		}

		void AddPart(std::string& Wanted, std::string& Shown, const std::string& Part, const std::string& WantedValue, const std::string& ShownValue)
		{
			Wanted += (Wanted.empty() ? "" : ", ") + Part + " " + WantedValue;
			Shown += (Shown.empty() ? "" : ", ") + Part + " " + ShownValue;
		}
	}

	std::string DescribeMemory(const FPanelMemory& Memory)
	{
		return "slot " + QuoteText(Memory.Slot) + ", option " + QuoteText(Memory.Option) + ", character " + QuoteText(Memory.Character);
	}

	FPanelMemory MakeNewPanelMemory()
	{
		FPanelMemory Memory;
		Memory.Look.bHintShown = true;
		return Memory;
	}

	TDecision<bool> ApplyPoll(FPanelMemory& Memory, const FResolution& Resolution)
	{
		const TDecision<bool> Rebuilds = PollRules.Decide({Memory, Resolution});
		if (!Rebuilds.Value)
		{
			return Rebuilds;
		}
		Memory.Slot = Resolution.Slot;
		Memory.Option = Resolution.Option;
		Memory.Character = Resolution.Character;
		Memory.Look.Tiles = Resolution.GetAssetNames();
		Memory.Look.bHintShown = Resolution.bHintShown;
		Memory.Look.EmptyText = Resolution.EmptyText;
		return Rebuilds;
	}

	std::string DescribeDisagreement(const FPanelState& Expected, const FPanelState& Found)
	{
		std::string Wanted;
		std::string Shown;
		if (Expected.Tiles != Found.Tiles)
		{
			AddPart(Wanted, Shown, "tiles", Text::JoinNames(Expected.Tiles), Text::JoinNames(Found.Tiles));
		}
		if (Expected.bHintShown != Found.bHintShown)
		{
			AddPart(Wanted, Shown, "hint", std::string(Words::Shown.Of(Expected.bHintShown)), std::string(Words::Shown.Of(Found.bHintShown)));
		}
		if (Expected.EmptyText != Found.EmptyText)
		{
			AddPart(Wanted, Shown, "empty text", QuoteText(Expected.EmptyText), QuoteText(Found.EmptyText));
		}
		if (Expected.bNoticeShown != Found.bNoticeShown)
		{
			AddPart(Wanted, Shown, "notice", std::string(Words::Shown.Of(Expected.bNoticeShown)), std::string(Words::Shown.Of(Found.bNoticeShown)));
		}
		return Wanted.empty() ? std::string() : "expected " + Wanted + ", found " + Shown;
	}

	bool ReadPanelState(const TSharedPtr<SWidget>& Panel, FPanelState& OutState)
	{
		if (!Panel.IsValid())
		{
			return false;
		}
		const FPanelView View(Panel.ToSharedRef());
		if (!View.IsValid())
		{
			return false;
		}
		OutState.Tiles = View.GetTileNames();
		OutState.bHintShown = View.IsHintShown();
		OutState.EmptyText = View.GetEmptyText();
		OutState.bNoticeShown = View.IsNoticeShown();
		return true;
	}

	void FModelOracle::Count(const EDemoRule Rule)
	{
		if (Rule != EDemoRule::Count)
		{
			++Counts.Counts[static_cast<int32>(Rule)];
		}
	}

	void FModelOracle::Detach()
	{
		Host.Reset();
		List.Reset();
		Screen.Reset();
		Panel.Reset();
	}

	std::optional<FModelDisagreement> FModelOracle::OnSessionEvent(const ESessionEvent Event, const std::string& Indent)
	{
		ApplySessionEvent(Event);
		std::string Wanted;
		std::string Shown;
		const bool bTickerOn = StandIn::FTickerAccess::NumTickers(FTSTicker::GetCoreTicker()) > 0;
		if (bTickerOn != IsTickerExpected())
		{
			AddPart(Wanted, Shown, "ticker", std::string(Words::OnOff.Of(IsTickerExpected())), std::string(Words::OnOff.Of(bTickerOn)));
		}
		const std::string LeftAccount = CheckLeftHosts(Wanted, Shown, Indent);
		if (Wanted.empty())
		{
			return std::nullopt;
		}
		FModelDisagreement Disagreement;
		Disagreement.Summary = "expected " + Wanted + ", found " + Shown;
		Disagreement.Account = DescribeAttachmentAccount(Indent) + LeftAccount;
		return Disagreement;
	}

	void FModelOracle::BeforeStep()
	{
		NoteLeftHosts();
	}

	void FModelOracle::Leave(UNativeWidgetHost* Left, UWidgetSwitcher* Switcher)
	{
		LeftHosts.push_back({Left, Switcher, std::nullopt});
	}

	void FModelOracle::NoteLeftHosts()
	{
		std::erase_if(LeftHosts, [this](const FLeftHost& Left)
			{
				return !Left.Host.IsValid() || Left.Host == Host;
			});
		for (FLeftHost& Left : LeftHosts)
		{
			Left.Left = ReadHostLook(Left.Host.Get(), Left.Switcher.Get());
		}
	}

	std::string FModelOracle::CheckLeftHosts(std::string& Wanted, std::string& Shown, const std::string& Indent)
	{
		std::string Account;
		for (const FLeftHost& Left : LeftHosts)
		{
			const UNativeWidgetHost* LeftHost = Left.Host.Get();
			if (LeftHost == nullptr || LeftHost == Host.Get() || !Left.Left.has_value())
			{
				continue;
			}
			const FLeftHostFacts Facts{NameOf(LeftHost->GetTypedOuter<UUserWidget>()), *Left.Left};
			const TDecision<FHostLook> Kept = LeftHostRules.Decide(Facts);
			Count(Kept.Rule);
			const FHostLook Now = ReadHostLook(LeftHost, Left.Switcher.Get());
			const size_t Before = Wanted.size();
			if (Now.bShowsPanel != Kept.Value.bShowsPanel)
			{
				AddPart(Wanted, Shown, "left host content", DescribeContent(Kept.Value.bShowsPanel), DescribeContent(Now.bShowsPanel));
			}
			if (Now.Visibility != Kept.Value.Visibility)
			{
				AddPart(Wanted, Shown, "left host visibility", DescribeVisibility(Kept.Value.Visibility), DescribeVisibility(Now.Visibility));
			}
			if (Now.SwitcherChild.has_value() && Kept.Value.SwitcherChild.has_value() && *Now.SwitcherChild != *Kept.Value.SwitcherChild)
			{
				AddPart(Wanted, Shown, "left switcher", "child " + std::to_string(*Kept.Value.SwitcherChild), "child " + std::to_string(*Now.SwitcherChild));
			}
			if (Wanted.size() != Before)
			{
				Account += MakeLabelLine(Indent, "left host", LeftHostRules.Tell(Kept, Facts));
			}
		}
		return Account;
	}

	std::string FModelOracle::DescribeAttachmentAccount(const std::string& Indent) const
	{
		return DescribeAttachment(ReadSessionFacts(), bPlaying, bSimulating, bModuleLoaded, bTicker, Indent);
	}

	void FModelOracle::ApplySessionEvent(const ESessionEvent Event)
	{
		if (Event == ESessionEvent::StartPlay || Event == ESessionEvent::StartSimulation || Event == ESessionEvent::End)
		{
			bPlaying = Event != ESessionEvent::End;
			bSimulating = Event == ESessionEvent::StartSimulation;
		}
		const TDecision<bool> Ticker = SessionEventRules.Decide({Event, bModuleLoaded, bTicker});
		Count(Ticker.Rule);
		bTicker = Ticker.Value;
		const bool bLetsGo = bModuleLoaded && (Event == ESessionEvent::End || Event == ESessionEvent::Shutdown);
		if (bLetsGo)
		{
			if (UNativeWidgetHost* Attached = Host.Get())
			{
				Leave(Attached, FindInspectorSwitcher(Attached));
			}
			Detach();
		}
		bModuleLoaded = Event == ESessionEvent::Load || (bModuleLoaded && Event != ESessionEvent::Shutdown);
	}

	void FModelOracle::BeforeAdvance(const float Seconds)
	{
		NoteLeftHosts();
		Action = EAction::None;
		Polled = FResolution();
		PolledNotice.reset();
		DetachedHost.Reset();
		DetachedSwitcher.Reset();
		OtherSwitcher.Reset();
		if (!bModuleLoaded || !bTicker)
		{
			Reason = !bModuleLoaded ? "the module is not loaded" : "the module has no ticker";
			return;
		}
		FTickFacts Facts;
		Facts.bDue = StandIn::FTickerAccess::NumDue(FTSTicker::GetCoreTicker(), Seconds) > 0;
		Facts.bEditor = GEditor != nullptr;
		Facts.bPlayWorld = GEditor != nullptr && GEditor->PlayWorld != nullptr;
		Facts.bHostAlive = Host.IsValid();
		Facts.bListAlive = List.IsValid();
		const TDecision<ETickAction> Tick = TickRules.Decide(Facts);
		Count(Tick.Rule);
		switch (Tick.Value)
		{
		case ETickAction::Nothing:
			Reason = TickRules.Tell(Tick, Facts);
			break;
		case ETickAction::Poll:
			PlanPoll();
			break;
		case ETickAction::Search:
			PlanDetach();
			PlanAttach();
			break;
		}
	}

	void FModelOracle::PlanPoll()
	{
		Action = EAction::Poll;
		Polled = ResolveScreen(Screen.Get());
		if (UUserWidget* Live = Screen.Get())
		{
			const TDecision<bool> Notice = NoticeRules.Decide(ReadScreenFacts(Live));
			Count(Notice.Rule);
			PolledNotice = Notice.Value;
		}
	}

	void FModelOracle::PlanDetach()
	{
		// The module lets go of what it held, then looks for a screen again.
		if (UNativeWidgetHost* Old = Host.Get())
		{
			DetachedHost = Old;
			DetachedSwitcher = FindInspectorSwitcher(Old);
			if (!DetachedSwitcher.IsValid())
			{
				NoteOtherSwitcher(ReadHostFacts(Old));
			}
		}
		Detach();
	}

	void FModelOracle::PlanAttach()
	{
		const FSessionFacts Facts = ReadSessionFacts();
		for (const FScreenFacts& Candidate : Facts.Screens)
		{
			const TDecision<bool> Qualifies = ScreenRules.Decide(Candidate);
			Count(Qualifies.Rule);
			if (Qualifies.Value)
			{
				break;
			}
		}
		const FAttachFacts Attach{Facts.Screens, true};
		const TDecision<std::optional<size_t>> Attached = AttachRules.Decide(Attach);
		Count(Attached.Rule);
		if (!Attached.Value.has_value())
		{
			Reason = "the module's tick attaches " + AttachRules.Tell(Attached, Attach);
			return;
		}
		const FScreenFacts& Target = Facts.Screens[*Attached.Value];
		Action = EAction::Attach;
		Host = Cast<UNativeWidgetHost>(Target.Host.Widget);
		List = Cast<UListView>(Target.List.Widget);
		Screen = Target.Screen;
		std::erase_if(LeftHosts, [this](const FLeftHost& Left)
			{
				return Left.Host == Host;
			});
		const TDecision<std::optional<int32>> Child = SwitcherRules.Decide(Target);
		Count(Child.Rule);
		if (!Child.Value.has_value())
		{
			NoteOtherSwitcher(Target);
		}
	}

	void FModelOracle::NoteOtherSwitcher(const FScreenFacts& HostFacts)
	{
		if (UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(HostFacts.HostParent))
		{
			OtherSwitcher = Switcher;
			OtherSwitcherChild = Switcher->GetActiveWidgetIndex();
		}
	}

	std::string FModelOracle::CheckAttachment(const EAction Done, const std::string& Indent, std::string& OutLeftAccount)
	{
		std::string Wanted;
		std::string Shown;
		const bool bTickerOn = StandIn::FTickerAccess::NumTickers(FTSTicker::GetCoreTicker()) > 0;
		if (bTickerOn != bTicker)
		{
			AddPart(Wanted, Shown, "ticker", std::string(Words::OnOff.Of(bTicker)), std::string(Words::OnOff.Of(bTickerOn)));
		}
		// Exactly the model's host shows a panel.
		const std::string Expected = Host.IsValid() ? NameOf(Host->GetTypedOuter<UUserWidget>()) : std::string("none");
		const std::string Found = DescribeShownPanels();
		const bool bExpectedShows = Host.IsValid() && FPanelView::IsPanel(Host->GetContent());
		if ((Host.IsValid() ? "[" + Expected + "]" : Expected) != Found || (Host.IsValid() && !bExpectedShows))
		{
			AddPart(Wanted, Shown, "attached", Expected, Found);
		}
		if (const UWidgetSwitcher* Other = OtherSwitcher.Get(); Other != nullptr && Other->GetActiveWidgetIndex() != OtherSwitcherChild)
		{
			const std::string Name = "switcher " + NameOf(Other) + " (not the inspector's, left alone)";
			AddPart(Wanted, Shown, Name, "child " + std::to_string(OtherSwitcherChild), "child " + std::to_string(Other->GetActiveWidgetIndex()));
		}
		if (Done == EAction::Attach && Host.IsValid())
		{
			if (Host->GetVisibility() != ESlateVisibility::Visible)
			{
				AddPart(Wanted, Shown, "host visibility", std::string(Words::Visibility.Of(EWidgetVisibility::Visible)), DescribeVisibility(Host->GetVisibility()));
			}
			const FScreenFacts HostFacts = ReadHostFacts(Host.Get());
			const TDecision<std::optional<int32>> Child = SwitcherRules.Decide(HostFacts);
			const UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(HostFacts.HostParent);
			if (Child.Value.has_value() && Switcher != nullptr && Switcher->GetActiveWidgetIndex() != *Child.Value)
			{
				AddPart(Wanted, Shown, "switcher", "child " + std::to_string(*Child.Value), "child " + std::to_string(Switcher->GetActiveWidgetIndex()));
			}
		}
		UNativeWidgetHost* Old = DetachedHost.Get();
		if (Old != nullptr && Old != Host.Get())
		{
			const UWidgetSwitcher* Switcher = DetachedSwitcher.Get();
			if (Switcher != nullptr && Switcher->GetActiveWidgetIndex() != 0)
			{
				AddPart(Wanted, Shown, "switcher after detaching", "child 0", "child " + std::to_string(Switcher->GetActiveWidgetIndex()));
			}
			if (!DetachedSwitcher.IsValid() && Old->GetVisibility() != ESlateVisibility::Collapsed)
			{
				AddPart(Wanted, Shown, "host visibility after detaching", std::string(Words::Visibility.Of(EWidgetVisibility::Collapsed)), DescribeVisibility(Old->GetVisibility()));
			}
		}
		OutLeftAccount = CheckLeftHosts(Wanted, Shown, Indent);
		if (Old != nullptr && Old != Host.Get())
		{
			Leave(Old, DetachedSwitcher.Get());
		}
		return Wanted.empty() ? std::string() : "expected " + Wanted + ", found " + Shown;
	}

	void FModelOracle::FollowPoll()
	{
		if (PolledNotice.has_value())
		{
			Memory.Look.bNoticeShown = *PolledNotice;
		}
		const FPanelMemory Before = Memory;
		const TDecision<bool> Rebuilds = ApplyPoll(Memory, Polled);
		Count(Rebuilds.Rule);
		if (Rebuilds.Value)
		{
			for (const EDemoRule Rule : Polled.Rules)
			{
				Count(Rule);
			}
		}
		Reason = PollRules.Tell(Rebuilds, {Before, Polled});
	}

	std::optional<FModelDisagreement> FModelOracle::AfterAdvance(const std::string& Indent)
	{
		if (Action == EAction::Attach && Host.IsValid())
		{
			Panel = Host->GetContent();
			const FNewPanelFacts NewPanel{NameOf(Screen.Get())};
			const TDecision<FPanelMemory> Shown = NewPanelRules.Decide(NewPanel);
			Count(Shown.Rule);
			Memory = Shown.Value;
			Reason = NewPanelRules.Tell(Shown, NewPanel);
		}
		else if (Action == EAction::Poll)
		{
			FollowPoll();
		}
		const EAction Done = Action;
		Action = EAction::None;

		std::string LeftAccount;
		std::string Summary = CheckAttachment(Done, Indent, LeftAccount);
		const TSharedPtr<SWidget> Followed = Panel.Pin();
		FPanelState Look;
		const bool bShowsLook = Followed.IsValid() && Host.IsValid() && Host->GetContent() == Followed && ReadPanelState(Followed, Look);
		const std::string LookSummary = bShowsLook ? DescribeDisagreement(Memory.Look, Look) : std::string();
		if (Summary.empty() && LookSummary.empty())
		{
			return std::nullopt;
		}
		FModelDisagreement Disagreement;
		Disagreement.Summary = Summary.empty() ? LookSummary : LookSummary.empty() ? Summary
																				   : Summary + "; " + LookSummary;
		if (!Summary.empty() || Done == EAction::Attach)
		{
			Disagreement.Account = DescribeAttachmentAccount(Indent) + LeftAccount;
		}
		if (!LookSummary.empty() && Polled.bScreenAlive)
		{
			Disagreement.Account += DescribeResolution(Polled, Indent);
		}
		Disagreement.Account += MakeLabelLine(Indent, "model", Reason + "; the panel must show the rebuild for " + DescribeMemory(Memory));
		return Disagreement;
	}
}
