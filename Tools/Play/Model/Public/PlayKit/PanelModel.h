// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/DemoRules.h"

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <optional>
#include <string>
#include <vector>

class UListView;
class UNativeWidgetHost;
class UUserWidget;
class UWidget;
class UWidgetSwitcher;

/**
 * The model of everything around the tiles: the session and the module's ticker, which screen the panel
 * is attached to, the switcher, the host and the notice. Facts are read once from the live state (and
 * change nothing); rules are small functions that decide from facts and name the rule applied; the
 * account is printed from facts and decisions.
 */
namespace PlayKit
{
	/** A widget of a screen's tree as the module finds it by name. */
	struct FNamedWidget
	{
		UWidget* Widget = nullptr;
		/** Its class name; empty when the screen has no widget of that name. */
		std::string Class;
		bool bVisible = false;
	};

	/** What a user widget of the play world offers the module. */
	struct FScreenFacts
	{
		TWeakObjectPtr<UUserWidget> Screen;
		std::string Name;
		bool bInViewport = false;
		/** The user widget whose tree holds this one; empty for none. */
		std::string NestedIn;
		FNamedWidget Host;
		FNamedWidget List;
		FNamedWidget Badge;
		/** The host's direct parent (name and class; empty without a parent) and the host's index in it. */
		UWidget* HostParent = nullptr;
		std::string HostParentName;
		std::string HostParentClass;
		int32 HostIndex = -1;
		/** A switcher of the switcher's name anywhere in the tree, whether or not it is the host's parent. */
		UWidgetSwitcher* NamedSwitcher = nullptr;
	};

	/** The session as the module sees it when its ticker runs. */
	struct FSessionFacts
	{
		bool bEditor = false;
		bool bPlayWorld = false;
		/** The user widgets of the play world, in the engine's object order. */
		std::vector<FScreenFacts> Screens;
	};

	/** Reads the facts of a host alone: the widget and its direct parent (for the switcher rule). */
	FScreenFacts ReadHostFacts(UWidget* Host);

	/** Reads a screen's facts; Name is the user widget's name. */
	FScreenFacts ReadScreenFacts(UUserWidget* Screen);

	/** Reads the session's facts: the editor, its play world and the user widgets in it. */
	FSessionFacts ReadSessionFacts();

	// The rules. Each decides from facts alone and names the rule it applied.

	/** Whether a start of play leaves the module's ticker registered (a simulation registers none). */
	TDecision<bool> DecideTickerAfterStart(bool bSimulating, bool bTickerBefore);

	/** Whether the module's tick does anything in an advance, and why not. */
	TDecision<bool> DecideTickActs(bool bDue, bool bEditor, bool bPlayWorld);

	/** Whether a screen can take the panel: a top-level user widget with the host and the list by name. */
	TDecision<bool> DecideScreenQualifies(const FScreenFacts& Screen);

	/** The index of the screen the panel is attached to: the first that qualifies; none when none does. */
	TDecision<std::optional<size_t>> DecideAttachedScreen(const std::vector<FScreenFacts>& Screens);

	/** Whether an attached panel keeps its screen in a tick: while both the host and the list live. */
	TDecision<bool> DecideKeepsAttachment(bool bHostAlive, bool bListAlive);

	/** The switcher child shown while the panel is attached: the host's index when the switcher is its direct parent. */
	TDecision<std::optional<int32>> DecideSwitcherChild(const FScreenFacts& Screen);

	/** Whether a poll shows the bracelet notice: while the badge (by name) is visible. */
	TDecision<bool> DecideNotice(const FScreenFacts& Screen);

	// The account.

	/** "playing, module loaded, ticker on" with what that means for the panel. */
	std::string DescribeSession(bool bPlaying, bool bSimulating, bool bModuleLoaded, bool bTickerOn);

	/** One screen: what it offers, and whether (and why not) it takes the panel, with a did-you-mean for a near name. */
	std::string DescribeScreen(const FScreenFacts& Screen);

	/** How the switcher of a screen stands to its host. */
	std::string DescribeSwitcher(const FScreenFacts& Screen);

	/** Where the notice comes from on a screen. */
	std::string DescribeNotice(const FScreenFacts& Screen);

	/**
	 * The account of the panel's attachment, one line per topic with Indent and a label: the session, the
	 * screens, which one takes the panel, its switcher and its notice.
	 */
	std::string DescribeAttachment(const FSessionFacts& Facts, bool bPlaying, bool bSimulating, bool bModuleLoaded, bool bTickerOn, const std::string& Indent);
}
