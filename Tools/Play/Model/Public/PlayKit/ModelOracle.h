// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/DemoRules.h"
#include "PlayKit/PanelModel.h"
#include "PlayKit/ResolutionModel.h"

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"

#include <optional>
#include <string>
#include <vector>

class SWidget;
class UListView;
class UNativeWidgetHost;
class UUserWidget;
class UWidgetSwitcher;

/**
 * The model as an oracle: it follows the module from event to event and tick to tick as the rules say it
 * works (the ticker from play's start to its end, the panel attached to the first screen that qualifies,
 * the switcher and the host set as it attaches and detaches, a new panel that shows the hint alone, each
 * poll setting the notice and rebuilding only when the slot, the option or the character changed, letter
 * case ignored, a panel whose screen is gone keeping what it shows) and says, after each advance of the
 * core ticker, what must be shown.
 */
namespace PlayKit
{
	/** The panel's memory of its last rebuild and what it shows since, as the rules give them. */
	struct FPanelMemory
	{
		std::string Slot;
		std::string Option;
		std::string Character;
		FPanelState Look;
	};

	/** What a panel shows from its making until its first poll: the hint, no tiles, no empty-state text, no notice. */
	FPanelMemory MakeNewPanelMemory();

	/**
	 * One poll of the panel with the resolution of the moment: when the slot, the option or the character
	 * differs from the memory's (letter case ignored), the memory takes them and the resolution's look.
	 * Returns the decision: whether the panel rebuilds, and the rule.
	 */
	TDecision<bool> ApplyPoll(FPanelMemory& Memory, const FResolution& Resolution);

	/** The parts of a disagreement between the rules and the panel, compared and told (ModelOracle.cpp). */
	struct FDisagreementParts;

	/** The session's events that concern the module. */
	enum class ESessionEvent : uint8_t
	{
		StartPlay,
		StartSimulation,
		End,
		Shutdown,
		Load,
	};

	/** What a session event meets: the module loaded or not, and its ticker registered before the event. */
	struct FSessionEventFacts
	{
		ESessionEvent Event = ESessionEvent::StartPlay;
		bool bModuleLoaded = false;
		bool bTickerBefore = false;
	};

	/** A panel the module just attached, to the screen of that name. */
	struct FNewPanelFacts
	{
		std::string Screen;
	};

	/** A poll: the panel's memory of its last rebuild and the resolution of the moment. */
	struct FPollFacts
	{
		const FPanelMemory& Memory;
		const FResolution& Resolution;
	};

	/** What the module sets on a host: the panel as its content or none, its visibility, and the child its inspector switcher shows (none: no such switcher). */
	struct FHostLook
	{
		bool bShowsPanel = false;
		ESlateVisibility Visibility = ESlateVisibility::Visible;
		std::optional<int32> SwitcherChild;

		bool operator==(const FHostLook& Other) const = default;
	};

	/** A host the panel has left, on the screen of that name, as the demo left it. */
	struct FLeftHostFacts
	{
		std::string Screen;
		FHostLook Left;
	};

	// The families of rules of the module over a session (DemoRules.cpp); their words are the oracle's reasons.
	/** Whether the module's ticker is registered after an event. */
	extern const TRuleFamily<FSessionEventFacts, bool> SessionEventRules;
	/** What a new panel shows until its first poll. */
	extern const TRuleFamily<FNewPanelFacts, FPanelMemory> NewPanelRules;
	/** Whether a poll rebuilds the panel. */
	extern const TRuleFamily<FPollFacts, bool> PollRules;
	/** What a host the panel has left shows until the panel attaches to it again: what the demo leaves it with. */
	extern const TRuleFamily<FLeftHostFacts, FHostLook> LeftHostRules;

	/** "slot "Gloves", option "Leather", character "Quinn"". */
	std::string DescribeMemory(const FPanelMemory& Memory);

	/**
	 * How what the panel shows differs from what it must show: "expected PARTS, found PARTS", naming only
	 * the parts that differ (tiles, hint, empty text, notice); empty when they agree.
	 */
	std::string DescribeDisagreement(const FPanelState& Expected, const FPanelState& Found);

	/** What the panel shows, read through its widgets; false when the widget is not an inspector panel. */
	bool ReadPanelState(const TSharedPtr<SWidget>& Panel, FPanelState& OutState);

	/** A panel, host, switcher or ticker that is not as the rules give it. */
	struct FModelDisagreement
	{
		/** "expected ..., found ...". */
		std::string Summary;
		/** Why the oracle expects what it does: the accounts and the model's reason, one line per topic. */
		std::string Account;
	};

	/**
	 * Follows the module over a session, from the session's beginning (the module loaded, no ticker). Call
	 * OnSessionEvent after each event, BeforeAdvance right before the core ticker advances and AfterAdvance
	 * right after the advance and its Slate frame; the oracle reads everything else from the editor's and
	 * the demo's live state, and changes nothing.
	 */
	class FModelOracle
	{
	public:
		/**
		 * Follows an event the module sees; Indent starts every line of the account. The ticker registered
		 * after it that the rules do not give is a disagreement.
		 */
		std::optional<FModelDisagreement> OnSessionEvent(ESessionEvent Event, const std::string& Indent);

		/**
		 * Notes how the demo leaves the hosts the panel has left (and their switchers), before a step: what the
		 * module does to them in the step's session event is judged against it.
		 */
		void BeforeStep();

		/** Decides what the module's tick does in this advance, from the facts of the moment. */
		void BeforeAdvance(float Seconds);

		/**
		 * Compares the ticker, the hosts, the switcher and the panel with what the rules give; Indent starts
		 * every line of the account. None when they agree.
		 */
		std::optional<FModelDisagreement> AfterAdvance(const std::string& Indent);

		/** How often each rule decided, over the session. */
		const FRuleCounts& GetRuleCounts() const
		{
			return Counts;
		}

		/** Whether the rules give the module a registered ticker now: loaded, and play (not a simulation) started and not ended. */
		bool IsTickerExpected() const
		{
			return bModuleLoaded && bTicker;
		}

	private:
		enum class EAction : uint8_t
		{
			None,
			Poll,
			Attach,
		};

		void Count(EDemoRule Rule);
		void Detach();
		void ApplySessionEvent(ESessionEvent Event);
		/** What the module's tick does, decided before the advance: poll the attached panel, or detach and attach anew. */
		void PlanPoll();
		void PlanDetach();
		void PlanAttach();
		/** The poll made in the advance: the notice, and the rebuild when the item changed. */
		void FollowPoll();
		/** Notes a switcher that is the host's parent without being the inspector's: the module must leave it alone. */
		void NoteOtherSwitcher(const FScreenFacts& HostFacts);
		/** The parts of the disagreement about the ticker, the hosts and the switcher after an advance that did Done. */
		std::string CheckAttachment(EAction Done, const std::string& Indent, std::string& OutLeftAccount);
		/** A host the panel leaves: the demo's from now on, until the panel attaches to it again. */
		void Leave(UNativeWidgetHost* Left, UWidgetSwitcher* Switcher);
		void NoteLeftHosts();
		/** Adds the parts of a disagreement about the hosts the panel has left; returns the account of those that differ. */
		std::string CheckLeftHosts(FDisagreementParts& Parts, const std::string& Indent);
		/** The account of a disagreement about the attachment. */
		std::string DescribeAttachmentAccount(const std::string& Indent) const;

		bool bModuleLoaded = true;
		bool bTicker = false;
		bool bPlaying = false;
		bool bSimulating = false;

		/** The attachment as the module holds it. */
		TWeakObjectPtr<UNativeWidgetHost> Host;
		TWeakObjectPtr<UListView> List;
		TWeakObjectPtr<UUserWidget> Screen;
		TWeakPtr<SWidget> Panel;
		FPanelMemory Memory;

		/** Set by BeforeAdvance for the advance to come. */
		EAction Action = EAction::None;
		FResolution Polled;
		std::optional<bool> PolledNotice;
		/** A host the module detaches from in this advance, with the switcher child it then shows (none: the host collapses). */
		TWeakObjectPtr<UNativeWidgetHost> DetachedHost;
		TWeakObjectPtr<UWidgetSwitcher> DetachedSwitcher;
		/** A switcher that is the host's parent but not the inspector's switcher, and the child it showed: the module leaves it alone. */
		TWeakObjectPtr<UWidgetSwitcher> OtherSwitcher;
		int32 OtherSwitcherChild = 0;
		/** A host the panel has left, with its inspector switcher, and how the demo left them (noted before each step and advance). */
		struct FLeftHost
		{
			TWeakObjectPtr<UNativeWidgetHost> Host;
			TWeakObjectPtr<UWidgetSwitcher> Switcher;
			std::optional<FHostLook> Left;
		};
		std::vector<FLeftHost> LeftHosts;
		/** Why the panel shows what it must, for the account. */
		std::string Reason;

		FRuleCounts Counts;
	};
}
