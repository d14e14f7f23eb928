// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/ResolutionModel.h"

#include "CoreMinimal.h"

#include <optional>
#include <string>

class SWidget;

/**
 * The resolution model as an oracle: it follows the inspector panel from tick to tick as the rules say the
 * panel works (a new panel shows the hint alone; each poll rebuilds only when the slot, the option or the
 * character changed, letter case ignored, since the last rebuild; a panel whose screen is gone keeps what it
 * shows) and says, after each advance of the core ticker, what the panel must show.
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

	/** What a panel shows from its making until its first rebuild: the hint, no tiles, no empty-state text. */
	FPanelMemory MakeNewPanelMemory();

	/**
	 * One poll of the panel with the resolution of the moment: when the slot, the option or the character
	 * differs from the memory's (letter case ignored), the memory takes them and the resolution's look.
	 * Returns whether the panel rebuilds. A resolution without a screen changes nothing.
	 */
	bool ApplyPoll(FPanelMemory& Memory, const FResolution& Resolution);

	/**
	 * How what the panel shows differs from what it must show: "expected PARTS, found PARTS", naming only
	 * the parts that differ (tiles, hint, empty text); empty when they agree.
	 */
	std::string DescribeDisagreement(const FPanelState& Expected, const FPanelState& Found);

	/** What the panel shows, read through its widgets; false when the widget is not an inspector panel. */
	bool ReadPanelState(const TSharedPtr<SWidget>& Panel, FPanelState& OutState);

	/** A panel that does not show what the rules give. */
	struct FModelDisagreement
	{
		/** "expected ..., found ...". */
		std::string Summary;
		/** Why the oracle expects what it does: the resolution's account and the panel's memory, one line per topic. */
		std::string Account;
	};

	/**
	 * Follows the panel over a session. Call BeforeAdvance right before the core ticker advances and
	 * AfterAdvance right after the advance and its Slate frame; the oracle reads everything else from the
	 * editor's and the demo's live state, and changes nothing.
	 */
	class FModelOracle
	{
	public:
		/** Notes whether the module's tick runs in this advance and, when it polls the panel, what the rules give. */
		void BeforeAdvance(float Seconds);

		/**
		 * Compares the panel shown now (if any host shows one) with what the rules give; Indent starts every
		 * line of the account. None when they agree or no panel is shown.
		 */
		std::optional<FModelDisagreement> AfterAdvance(const std::string& Indent);

	private:
		/** The panel followed, and its memory. */
		TWeakPtr<SWidget> Panel;
		FPanelMemory Memory;
		/** False for a panel that was shown before the oracle followed it: its memory is not known. */
		bool bKnown = false;
		/** The panel shown when the advance began. */
		TWeakPtr<SWidget> ShownBefore;
		/** Set by BeforeAdvance: the module polls the followed panel in this advance, with this resolution. */
		bool bPolls = false;
		FResolution Polled;
		/** Why the panel shows what it must, for the account. */
		std::string Reason;
	};
}
