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

#include <functional>

namespace PlayKit
{
	using Text::MakeLabelLine;
	using Text::QuoteText;

	namespace
	{
		// Gives "none" for a null object, so callers can pass an expired weak pointer's Get or a
		// host without an outer screen and still have text to compare.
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
				// CheckAttachment compares this text with the model's own host in brackets, so one
				// shown panel has to come out as "[Name]" and a second one makes the texts differ.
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

		// Takes the look that is compared before and after a step. Host must not be null. A null
		// Switcher leaves SwitcherChild unset, which CheckLeftHosts takes as nothing to compare.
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

		std::string DescribeChild(const int32 Child)
		{
			return "child " + std::to_string(Child);
		}

		// Asks whether the core ticker holds any entry at all, so the answer stands for the
		// module's ticker as long as nothing else registers there.
		bool IsTickerRegistered()
		{
			return StandIn::FTickerAccess::NumTickers(FTSTicker::GetCoreTicker()) > 0;
		}
	}

	/** The parts of a disagreement, each value the rules want beside the one shown: "expected ..., found ...". */
	struct FDisagreementParts
	{
		// Wanted and Shown grow together, one entry each per Add, so an empty Wanted means that no
		// disagreement was found.
		std::string Wanted;
		std::string Shown;

		void Add(const std::string& Part, const std::string& WantedValue, const std::string& ShownValue)
		{
			Wanted += (Wanted.empty() ? "" : ", ") + Part + " " + WantedValue;
			Shown += (Shown.empty() ? "" : ", ") + Part + " " + ShownValue;
		}

		/** Adds the part when the wanted value and the shown value differ, each told by Describe. */
		template<typename TValue, typename TDescribe>
		void Compare(const std::string& Part, const TValue& WantedValue, const TValue& ShownValue, const TDescribe& Describe)
		{
			if (WantedValue != ShownValue)
			{
				Add(Part, Describe(WantedValue), Describe(ShownValue));
			}
		}

		/** Adds the part when the values differ, each told by its word in the table. */
		template<typename TValue, size_t NumWords>
		void Compare(const std::string& Part, const TValue WantedValue, const TValue ShownValue, const TWordTable<TValue, NumWords>& Words)
		{
			// Compares the words, not the values, so two values that share a word count as equal.
			// The texts are already finished, hence std::identity as the describer.
			Compare(Part, std::string(Words.Of(WantedValue)), std::string(Words.Of(ShownValue)), std::identity());
		}

		// Callers take an empty result as agreement. With "switcher" wanted at 1 and shown at 0,
		// then "left switcher" wanted at 0 and shown at 2, it gives "expected switcher child 1,
		// left switcher child 0, found switcher child 0, left switcher child 2".
		std::string Describe() const
		{
			return Wanted.empty() ? std::string() : "expected " + Wanted + ", found " + Shown;
		}
	};

	std::string DescribeMemory(const FPanelMemory& Memory)
	{
		return "slot " + QuoteText(Memory.Slot) + ", option " + QuoteText(Memory.Option) + ", character " + QuoteText(Memory.Character);
	}

	// The hint is set here because a new panel shows it before any poll has filled the memory;
	// ApplyPoll later overwrites it with what the resolution says.
	FPanelMemory MakeNewPanelMemory()
	{
		FPanelMemory Memory;
		Memory.Look.bHintShown = true;
		return Memory;
	}

	// Moves the memory on to what a poll resolved, but only when the poll rules call for a
	// rebuild; otherwise the memory stays as it was. The decision is returned either way so that
	// the caller can count its rule and tell its reason. The notice is not touched here,
	// FollowPoll sets it.
	TDecision<bool> ApplyPoll(FPanelMemory& Memory, const FResolution& Resolution)
	{
		// Decided before the assignments below, because the rules need the old memory beside the
		// new resolution.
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
		FDisagreementParts Parts;
		Parts.Compare("tiles", Expected.Tiles, Found.Tiles, Text::JoinNames);
		Parts.Compare("hint", Expected.bHintShown, Found.bHintShown, Words::Shown);
		Parts.Compare("empty text", Expected.EmptyText, Found.EmptyText, QuoteText);
		Parts.Compare("notice", Expected.bNoticeShown, Found.bNoticeShown, Words::Shown);
		return Parts.Describe();
	}

	// Returns false for a null widget or one that is not a valid panel view, and then leaves
	// OutState untouched. OutState may be used only after true.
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

	// The rule's number is its index in the tally. The enum's Count value is passed over instead
	// of being used as an index.
	void FModelOracle::Count(const EDemoRule Rule)
	{
		if (Rule != EDemoRule::Count)
		{
			++Counts.Counts[static_cast<int32>(Rule)];
		}
	}

	// Forgets the attachment without changing any widget. Whoever still needs the old host has to
	// store it first, as ApplySessionEvent does through Leave and PlanDetach does in DetachedHost.
	// The memory is kept too, until the next attach replaces it.
	void FModelOracle::Detach()
	{
		Host.Reset();
		List.Reset();
		Screen.Reset();
		Panel.Reset();
	}

	// Moves the model through the event first and then compares it with the live ticker and the
	// left hosts, so the real event must have been handled by the time of this call. The looks the
	// left hosts are held to are those taken by BeforeStep.
	std::optional<FModelDisagreement> FModelOracle::OnSessionEvent(const ESessionEvent Event, const std::string& Indent)
	{
		ApplySessionEvent(Event);
		FDisagreementParts Parts;
		Parts.Compare("ticker", IsTickerExpected(), IsTickerRegistered(), Words::OnOff);
		const std::string LeftAccount = CheckLeftHosts(Parts, Indent);
		if (Parts.Wanted.empty())
		{
			return std::nullopt;
		}
		FModelDisagreement Disagreement;
		Disagreement.Summary = Parts.Describe();
		Disagreement.Account = DescribeAttachmentAccount(Indent) + LeftAccount;
		return Disagreement;
	}

	void FModelOracle::BeforeStep()
	{
		NoteLeftHosts();
	}

	// The look starts out unset, so CheckLeftHosts skips this host until the next NoteLeftHosts
	// has read one. Changes made by the very step that leaves the host are thus not held against
	// it.
	void FModelOracle::Leave(UNativeWidgetHost* Left, UWidgetSwitcher* Switcher)
	{
		LeftHosts.push_back({Left, Switcher, std::nullopt});
	}

	void FModelOracle::NoteLeftHosts()
	{
		// A destroyed host has nothing left to check, and one the model holds again may be changed
		// by the module, so neither stays in the list.
		std::erase_if(LeftHosts, [this](const FLeftHost& Left)
			{
				return !Left.Host.IsValid() || Left.Host == Host;
			});
		for (FLeftHost& Left : LeftHosts)
		{
			// Read afresh before each step or advance, so a change is reported for the step in
			// which it happened and not again for later ones.
			Left.Left = ReadHostLook(Left.Host.Get(), Left.Switcher.Get());
		}
	}

	// Adds its differences to the caller's Parts and returns account lines for just those hosts
	// that added one. The rules turn the look noted before the step into the look the host should
	// have now.
	std::string FModelOracle::CheckLeftHosts(FDisagreementParts& Parts, const std::string& Indent)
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
			// Parts may already hold a ticker difference, so being non-empty says nothing about
			// this host. The length does: if Wanted is "ticker on", Before is 9, and any part
			// added below makes it longer.
			const size_t Before = Parts.Wanted.size();
			Parts.Compare("left host content", Kept.Value.bShowsPanel, Now.bShowsPanel, DescribeContent);
			Parts.Compare("left host visibility", Kept.Value.Visibility, Now.Visibility, DescribeVisibility);
			// Either index is missing when the switcher was null or gone at the time of that
			// reading, and then there is no pair to compare.
			if (Now.SwitcherChild.has_value() && Kept.Value.SwitcherChild.has_value())
			{
				Parts.Compare("left switcher", *Kept.Value.SwitcherChild, *Now.SwitcherChild, DescribeChild);
			}
			if (Parts.Wanted.size() != Before)
			{
				Account += MakeLabelLine(Indent, "left host", LeftHostRules.Tell(Kept, Facts));
			}
		}
		return Account;
	}

	// Reads the session at the moment of the call, so the account shows the screens as they are
	// after the step, beside the model's own flags.
	std::string FModelOracle::DescribeAttachmentAccount(const std::string& Indent) const
	{
		return DescribeAttachment(ReadSessionFacts(), bPlaying, bSimulating, bModuleLoaded, bTicker, Indent);
	}

	void FModelOracle::ApplySessionEvent(const ESessionEvent Event)
	{
		if (Event == ESessionEvent::StartPlay || Event == ESessionEvent::StartSimulation || Event == ESessionEvent::End)
		{
			// Simulation counts as playing too: StartSimulation sets both flags, StartPlay sets
			// the first and clears the second, End clears both. Load and Shutdown leave them
			// alone.
			bPlaying = Event != ESessionEvent::End;
			bSimulating = Event == ESessionEvent::StartSimulation;
		}
		// Uses bModuleLoaded as it was before this event. That flag is updated at the end of the
		// method, since both this decision and bLetsGo ask whether the module was there to react.
		const TDecision<bool> Ticker = SessionEventRules.Decide({Event, bModuleLoaded, bTicker});
		Count(Ticker.Rule);
		bTicker = Ticker.Value;
		const bool bLetsGo = bModuleLoaded && (Event == ESessionEvent::End || Event == ESessionEvent::Shutdown);
		if (bLetsGo)
		{
			if (UNativeWidgetHost* Attached = Host.Get())
			{
				// Has to come before Detach, which clears Host. The switcher is looked up now,
				// while the host still has its parent.
				Leave(Attached, FindInspectorSwitcher(Attached));
			}
			Detach();
		}
		bModuleLoaded = Event == ESessionEvent::Load || (bModuleLoaded && Event != ESessionEvent::Shutdown);
	}

	// Predicts what the module will do in the coming advance and stores the plan for AfterAdvance.
	// The previous plan is cleared first, because CheckAttachment checks whatever detached host or
	// other switcher is still set.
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
		// Asked before time moves on, with the seconds about to pass; once the ticker has run, the
		// answer would be about the following tick.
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
			// The order matters: PlanDetach records and clears the old host, then PlanAttach may
			// set a new one or the same one again. If no screen is attached, Action stays None and
			// Reason tells why.
			PlanDetach();
			PlanAttach();
			break;
		}
	}

	void FModelOracle::PlanPoll()
	{
		Action = EAction::Poll;
		// Resolved before the advance, from the state the module's tick is about to see, and
		// applied to the memory later in FollowPoll. Without a live screen PolledNotice stays
		// unset and the remembered notice is kept.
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
				// The host is not in the inspector's switcher. If its parent is some other
				// switcher, the index is noted so that detaching can be checked to leave it alone.
				NoteOtherSwitcher(ReadHostFacts(Old));
			}
		}
		Detach();
	}

	void FModelOracle::PlanAttach()
	{
		const FSessionFacts Facts = ReadSessionFacts();
		// Counts the screen rule for the candidates up to and including the first that qualifies.
		// With five screens of which the third qualifies, three decisions are counted.
		for (const FScreenFacts& Candidate : Facts.Screens)
		{
			const TDecision<bool> Qualifies = ScreenRules.Decide(Candidate);
			Count(Qualifies.Rule);
			if (Qualifies.Value)
			{
				break;
			}
		}
		// The flag stands for a loaded module with its ticker on. BeforeAdvance has already
		// returned when either is missing, so it is true here.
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
		// The model holds this host again, so attaching a panel to it must not be reported as a
		// change to a host that was left.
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

	// Remembers the index a switcher has before the advance; a parent of another kind is ignored.
	// One switcher is held at a time, so a note from PlanAttach replaces one from PlanDetach.
	void FModelOracle::NoteOtherSwitcher(const FScreenFacts& HostFacts)
	{
		if (UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(HostFacts.HostParent))
		{
			OtherSwitcher = Switcher;
			OtherSwitcherChild = Switcher->GetActiveWidgetIndex();
		}
	}

	// Compares the widgets after the advance with the plan. Done is passed in because AfterAdvance
	// has already reset Action. Returns an empty text on agreement; OutLeftAccount receives the
	// lines about left hosts.
	std::string FModelOracle::CheckAttachment(const EAction Done, const std::string& Indent, std::string& OutLeftAccount)
	{
		FDisagreementParts Parts;
		Parts.Compare("ticker", bTicker, IsTickerRegistered(), Words::OnOff);
		// Exactly the model's host shows a panel.
		const std::string Expected = Host.IsValid() ? NameOf(Host->GetTypedOuter<UUserWidget>()) : std::string("none");
		const std::string Found = DescribeShownPanels();
		const bool bExpectedShows = Host.IsValid() && FPanelView::IsPanel(Host->GetContent());
		// With a host named Main the found text must be "[Main]", without one it must be plain
		// "none". A matching name does not prove that it is the same host, so the model's host
		// must also show a panel itself.
		if ((Host.IsValid() ? "[" + Expected + "]" : Expected) != Found || (Host.IsValid() && !bExpectedShows))
		{
			Parts.Add("attached", Expected, Found);
		}
		if (const UWidgetSwitcher* Other = OtherSwitcher.Get())
		{
			Parts.Compare("switcher " + NameOf(Other) + " (not the inspector's, left alone)", OtherSwitcherChild, Other->GetActiveWidgetIndex(), DescribeChild);
		}
		// Visibility and switcher index are checked right after an attach, not on later ticks.
		if (Done == EAction::Attach && Host.IsValid())
		{
			Parts.Compare("host visibility", ESlateVisibility::Visible, Host->GetVisibility(), DescribeVisibility);
			const FScreenFacts HostFacts = ReadHostFacts(Host.Get());
			const TDecision<std::optional<int32>> Child = SwitcherRules.Decide(HostFacts);
			const UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(HostFacts.HostParent);
			if (Child.Value.has_value() && Switcher != nullptr)
			{
				Parts.Compare("switcher", *Child.Value, Switcher->GetActiveWidgetIndex(), DescribeChild);
			}
		}
		UNativeWidgetHost* Old = DetachedHost.Get();
		// When the search attached the same host again, the attach has replaced the effects of
		// detaching, so they are not looked for.
		if (Old != nullptr && Old != Host.Get())
		{
			if (const UWidgetSwitcher* Switcher = DetachedSwitcher.Get())
			{
				Parts.Compare("switcher after detaching", 0, Switcher->GetActiveWidgetIndex(), DescribeChild);
			}
			else
			{
				Parts.Compare("host visibility after detaching", ESlateVisibility::Collapsed, Old->GetVisibility(), DescribeVisibility);
			}
		}
		OutLeftAccount = CheckLeftHosts(Parts, Indent);
		if (Old != nullptr && Old != Host.Get())
		{
			// Joins the left hosts after its detaching was checked above; from the next step on it
			// is expected to follow the left host rules.
			Leave(Old, DetachedSwitcher.Get());
		}
		return Parts.Describe();
	}

	// Applies the poll planned before the advance. The notice is set outside the rebuild decision,
	// so it follows the screen even when the tiles stay as they are.
	void FModelOracle::FollowPoll()
	{
		if (PolledNotice.has_value())
		{
			Memory.Look.bNoticeShown = *PolledNotice;
		}
		// ApplyPoll overwrites the memory, yet the reason has to be told from the facts the
		// decision was made on.
		const FPanelMemory Before = Memory;
		const TDecision<bool> Rebuilds = ApplyPoll(Memory, Polled);
		Count(Rebuilds.Rule);
		if (Rebuilds.Value)
		{
			// The resolution's own rules count only when they led to a rebuild, so repeated polls
			// with nothing new do not raise their tallies.
			for (const EDemoRule Rule : Polled.Rules)
			{
				Count(Rule);
			}
		}
		Reason = PollRules.Tell(Rebuilds, {Before, Polled});
	}

	// Completes the plan made by BeforeAdvance: updates the memory, checks the attachment, then
	// checks what the panel shows. Returns nothing when both agree.
	std::optional<FModelDisagreement> FModelOracle::AfterAdvance(const std::string& Indent)
	{
		if (Action == EAction::Attach && Host.IsValid())
		{
			// The widget exists only now that the module's tick has run. It is held weakly and
			// taken as found; CheckAttachment tests whether it is a panel.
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
		// Cleared so that a plan is applied once, while Done keeps it for the checks below.
		Action = EAction::None;

		std::string LeftAccount;
		std::string Summary = CheckAttachment(Done, Indent, LeftAccount);
		const TSharedPtr<SWidget> Followed = Panel.Pin();
		FPanelState Look;
		// The look is compared only while the followed panel is still the content of the model's
		// host. The conditions run left to right, so Host is not used before it is known to be
		// alive.
		const bool bShowsLook = Followed.IsValid() && Host.IsValid() && Host->GetContent() == Followed && ReadPanelState(Followed, Look);
		const std::string LookSummary = bShowsLook ? DescribeDisagreement(Memory.Look, Look) : std::string();
		if (Summary.empty() && LookSummary.empty())
		{
			return std::nullopt;
		}
		FModelDisagreement Disagreement;
		Disagreement.Summary = Summary.empty() ? LookSummary : LookSummary.empty() ? Summary
																				   : Summary + "; " + LookSummary;
		// The attachment is explained when it disagrees, and also when a panel was just attached
		// and only its look is wrong.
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
