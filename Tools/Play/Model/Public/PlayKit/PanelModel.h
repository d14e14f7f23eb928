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
 * change nothing); the rule families of DemoRules.cpp decide from them, and their words make the account.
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
		/** Whether the host shows an inspector panel: the panel is attached to this screen. */
		bool bHostShowsPanel = false;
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

	/** What the module's tick does in an advance. */
	enum class ETickAction : uint8_t
	{
		Nothing,
		/** Poll the attached panel. */
		Poll,
		/** Detach, and look for a screen to attach to. */
		Search,
	};

	/** What a due or idle advance of the core ticker meets. */
	struct FTickFacts
	{
		bool bDue = false;
		bool bEditor = false;
		bool bPlayWorld = false;
		/** Whether the host and the list of the attached panel live. */
		bool bHostAlive = false;
		bool bListAlive = false;
	};

	/** The screens of the play world, and whether the module's ticker runs to attach the panel to one. */
	struct FAttachFacts
	{
		const std::vector<FScreenFacts>& Screens;
		bool bTicking = false;
	};

	// The families of rules of the attachment (DemoRules.cpp); their words are the account's.
	extern const TRuleFamily<FTickFacts, ETickAction> TickRules;
	/** Whether a screen can take the panel: a top-level user widget with the host and the list by name. */
	extern const TRuleFamily<FScreenFacts, bool> ScreenRules;
	/** The index of the screen the panel is attached to: the first that qualifies. */
	extern const TRuleFamily<FAttachFacts, std::optional<size_t>> AttachRules;
	/** The switcher child shown while the panel is attached: the host's index when the switcher is its direct parent. */
	extern const TRuleFamily<FScreenFacts, std::optional<int32>> SwitcherRules;
	/** Whether a poll shows the bracelet notice: while the badge (by name) is visible. */
	extern const TRuleFamily<FScreenFacts, bool> NoticeRules;

	/** A start of play (or of a simulation), and whether a session ran when it came. */
	struct FStartFacts
	{
		bool bDuringSession = false;
		bool bSimulate = false;
	};

	/** A rebuild of the panel's tiles, and the tiles selected before it. */
	struct FRebuildFacts
	{
		std::vector<int32> SelectedBefore;
	};

	/** A double-click on a tile: the asset it stands for, and whether that asset can still be had. */
	struct FDoubleClickFacts
	{
		std::string Asset;
		bool bInMemory = false;
		bool bOnDisk = false;
	};

	// The families of what a session keeps and what a rebuild and a double-click leave (DemoRules.cpp).
	/** Whether a start keeps the panel, its tiles and their selection: a start during a session does. */
	extern const TRuleFamily<FStartFacts, bool> StartRules;
	/** Whether the panel stays on its screen though the screen left the viewport: while its host and list live, it does. */
	extern const TRuleFamily<FScreenFacts, bool> KeptPanelRules;
	/** Whether a rebuild cleared a selection of the tiles: it clears any. */
	extern const TRuleFamily<FRebuildFacts, bool> RebuildSelectionRules;
	/** Whether a double-click opens the tile's asset: not when the asset is neither in memory nor on disk. */
	extern const TRuleFamily<FDoubleClickFacts, bool> DoubleClickRules;

	/**
	 * " (did you mean 'X'?)" when a widget of the screen is named nearly as Expected; the names the module looks
	 * for are not suggestions for one another.
	 */
	std::string NearName(const FScreenFacts& Screen, const char* Expected);

	/** "no widget X (did you mean 'Y'?)", or "X is a C, not a Wanted". */
	std::string DescribeMissingWidget(const FScreenFacts& Screen, const FNamedWidget& Widget, const char* Name, const char* Wanted);

	/**
	 * The account of the panel's attachment, one line per topic with Indent and a label: the session, the
	 * screens, which one takes the panel, its switcher and its notice.
	 */
	std::string DescribeAttachment(const FSessionFacts& Facts, bool bPlaying, bool bSimulating, bool bModuleLoaded, bool bTickerOn, const std::string& Indent);
}
