// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/PanelModel.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/PanelView.h"
#include "PlayKit/Text.h"
#include "PlayKit/WidgetVisibility.h"
#include "ResolutionReading.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/ListView.h"
#include "Components/NativeWidgetHost.h"
#include "Components/PanelWidget.h"
#include "Components/WidgetSwitcher.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "Engine/World.h"
#include "UObject/UObjectIterator.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace PlayKit
{
	namespace
	{
		using Reading::DescribeObject;

		// A null widget leaves Class empty, which DescribeMissingWidget reads as "no such widget",
		// apart from a widget of the wrong class.
		FNamedWidget ReadWidget(UWidget* Widget)
		{
			FNamedWidget Found;
			Found.Widget = Widget;
			if (Widget != nullptr)
			{
				Found.Class = Text::ToStd(Widget->GetClass()->GetName());
				Found.bVisible = Widget->IsVisible();
			}
			return Found;
		}

		FNamedWidget FindNamed(const UUserWidget* Screen, const char* Name)
		{
			return ReadWidget(Screen->GetWidgetFromName(FName(Name)));
		}

		// Needs Facts.Host to be filled first. A host without a parent leaves the parent's name,
		// class and index at their defaults, so HostParent has to be checked before they are used.
		void ReadHostParent(FScreenFacts& Facts)
		{
			UPanelWidget* Parent = Facts.Host.Widget != nullptr ? Facts.Host.Widget->GetParent() : nullptr;
			Facts.HostParent = Parent;
			if (Parent != nullptr)
			{
				Facts.HostParentName = DescribeObject(Parent);
				Facts.HostParentClass = Text::ToStd(Parent->GetClass()->GetName());
				Facts.HostIndex = Parent->GetChildIndex(Facts.Host.Widget);
			}
		}

		/** "playing, module loaded, ticker on" with what that means for the panel. */
		std::string DescribeSession(const bool bPlaying, const bool bSimulating, const bool bModuleLoaded, const bool bTickerOn)
		{
			std::string Text = !bPlaying ? "no play session" : bSimulating ? "simulating"
																		   : "playing";
			Text += std::string(", module ") + (bModuleLoaded ? "loaded" : "not loaded") + ", ticker " + std::string(Words::OnOff.Of(bTickerOn));
			if (!bModuleLoaded)
			{
				return Text + ": without the module nothing is attached (a `load` step loads it again)";
			}
			// Must come before the plain ticker case below, which would otherwise catch a
			// simulation and advise a `start` step without saying that simulating is the cause.
			if (bPlaying && bSimulating && !bTickerOn)
			{
				return Text + ": the module registers its ticker only when play starts, never for a simulation (`start` without `simulate`)";
			}
			if (!bTickerOn)
			{
				return Text + ": the module's ticker, which attaches the panel, is registered when play starts (a `start` step) and removed when it ends";
			}
			return Text;
		}
	}

	// Reads one screen's widgets by their contract names. A null screen gives facts with just a
	// name, and a widget that is not found gives an entry with a null Widget and an empty Class.
	FScreenFacts ReadScreenFacts(UUserWidget* Screen)
	{
		FScreenFacts Facts;
		Facts.Screen = Screen;
		Facts.Name = DescribeObject(Screen);
		if (Screen == nullptr)
		{
			return Facts;
		}
		Facts.bInViewport = Screen->IsInViewport();
		// A user widget among the outers means that this one is part of another screen, not a
		// screen of its own.
		if (const UUserWidget* Outer = Screen->GetTypedOuter<UUserWidget>())
		{
			Facts.NestedIn = DescribeObject(Outer);
		}
		Facts.Host = FindNamed(Screen, DemoContract::InspectorHost);
		Facts.List = FindNamed(Screen, DemoContract::CatalogList);
		Facts.Badge = FindNamed(Screen, DemoContract::BraceletsBadge);
		Facts.NamedSwitcher = Cast<UWidgetSwitcher>(Screen->GetWidgetFromName(FName(DemoContract::InspectorSwitcher)));
		const UNativeWidgetHost* Host = Cast<UNativeWidgetHost>(Facts.Host.Widget);
		// Stays false when the widget with the host's name is of another class, since the cast
		// gives null.
		Facts.bHostShowsPanel = Host != nullptr && FPanelView::IsPanel(Host->GetContent());
		ReadHostParent(Facts);
		return Facts;
	}

	// Fills in the host and its parent alone, so the result suits rules about the host's place,
	// such as the switcher's, and not those that ask about the screen, list or badge.
	FScreenFacts ReadHostFacts(UWidget* Host)
	{
		FScreenFacts Facts;
		Facts.Host = ReadWidget(Host);
		ReadHostParent(Facts);
		return Facts;
	}

	FSessionFacts ReadSessionFacts()
	{
		FSessionFacts Facts;
		Facts.bEditor = GEditor != nullptr;
		const UWorld* World = GEditor != nullptr ? GEditor->PlayWorld : nullptr;
		Facts.bPlayWorld = World != nullptr;
		if (World == nullptr)
		{
			return Facts;
		}
		for (TObjectIterator<UUserWidget> It; It; ++It)
		{
			// The iterator goes through user widgets of all worlds. Class default objects are
			// templates and never on screen, and widgets of other worlds, the editor's own for
			// example, do not belong to the play session.
			if (!It->HasAnyFlags(RF_ClassDefaultObject) && It->GetWorld() == World)
			{
				Facts.Screens.push_back(ReadScreenFacts(*It));
			}
		}
		return Facts;
	}

	// Suggests a name from the screen's widget tree that resembles the expected one. A dead screen
	// or one without a tree offers no names to choose from.
	std::string NearName(const FScreenFacts& Screen, const char* Expected)
	{
		// The tree's names are read only here, when an account needs them, not with the facts every tick reads.
		std::vector<std::string> Names;
		const UUserWidget* Live = Screen.Screen.Get();
		if (Live != nullptr && Live->WidgetTree != nullptr)
		{
			Live->WidgetTree->ForEachWidget([&Names](UWidget* Widget)
				{
					Names.push_back(DescribeObject(Widget));
				});
		}
		const char* const ContractNames[] = {DemoContract::InspectorHost, DemoContract::InspectorSwitcher, DemoContract::CatalogList, DemoContract::BraceletsBadge};
		// Holds views into the strings of Names, so Names must not change or go away before
		// DidYouMean has returned.
		std::vector<std::string_view> Known;
		for (const std::string& Name : Names)
		{
			const bool bContract = std::any_of(std::begin(ContractNames), std::end(ContractNames), [&Name](const char* Contract)
				{
					return SameText(Name, Contract);
				});
			// Widgets with a contract name already have their own part to play. If the host is
			// missing while the list is there, the list's name is not offered as a misspelt host.
			if (!bContract)
			{
				Known.push_back(Name);
			}
		}
		return Text::DidYouMean(Expected, Known);
	}

	// Tells two failures apart by Class: empty means that nothing has the name, anything else that
	// the type is wrong. A Class of "Border" with "ListView" wanted ends in "is a Border, not a
	// ListView".
	std::string DescribeMissingWidget(const FScreenFacts& Screen, const FNamedWidget& Widget, const char* Name, const char* Wanted)
	{
		if (Widget.Class.empty())
		{
			return std::string("no widget ") + Name + NearName(Screen, Name);
		}
		return std::string(Name) + " is a " + Widget.Class + ", not a " + Wanted;
	}

	// Builds the account from the session down to the notice and stops at the first stage that
	// leaves nothing more to tell: no editor or play world, or no screen to attach to.
	std::string DescribeAttachment(const FSessionFacts& Facts, const bool bPlaying, const bool bSimulating, const bool bModuleLoaded, const bool bTickerOn,
		const std::string& Indent)
	{
		std::string Text = Text::MakeLabelLine(Indent, "session", DescribeSession(bPlaying, bSimulating, bModuleLoaded, bTickerOn));
		if (!Facts.bEditor || !Facts.bPlayWorld)
		{
			return Text + Text::MakeLabelLine(Indent, "screens", !Facts.bEditor ? "no editor: the module's tick does nothing" : "the editor has no play world: the module's tick does nothing");
		}
		std::string Screens;
		for (const FScreenFacts& Screen : Facts.Screens)
		{
			Screens += (Screens.empty() ? "" : "; ") + ScreenRules.Tell(Screen);
		}
		Text += Text::MakeLabelLine(Indent, "screens", Screens.empty() ? "no user widget in the play world (an `add` step makes one)" : Screens);
		// A panel attached to a screen that left the viewport stays there: what a search would do is not what happens.
		const auto Kept = std::find_if(Facts.Screens.begin(), Facts.Screens.end(), [](const FScreenFacts& Screen)
			{
				// Both are needed: the screen's host shows a panel now, and the rules say that the
				// panel stays. The first such screen ends the account, without asking which one a
				// search would pick.
				return Screen.bHostShowsPanel && KeptPanelRules.Decide(Screen).Value;
			});
		if (Kept != Facts.Screens.end())
		{
			Text += Text::MakeLabelLine(Indent, "attaches", KeptPanelRules.Tell(*Kept));
			Text += Text::MakeLabelLine(Indent, "switcher", SwitcherRules.Tell(*Kept));
			return Text + Text::MakeLabelLine(Indent, "notice", NoticeRules.Tell(*Kept));
		}
		// Reached when no panel is kept. A search needs the module and its ticker, so with either
		// one missing the rules are told that none takes place.
		const FAttachFacts Attach{Facts.Screens, bModuleLoaded && bTickerOn};
		const TDecision<std::optional<size_t>> Chosen = AttachRules.Decide(Attach);
		Text += Text::MakeLabelLine(Indent, "attaches", AttachRules.Tell(Chosen, Attach));
		if (!Chosen.Value.has_value())
		{
			return Text;
		}
		// The decision's value is an index into Facts.Screens, valid because the same list was
		// handed to the rules.
		const FScreenFacts& Screen = Facts.Screens[*Chosen.Value];
		Text += Text::MakeLabelLine(Indent, "switcher", SwitcherRules.Tell(Screen));
		return Text + Text::MakeLabelLine(Indent, "notice", NoticeRules.Tell(Screen));
	}
}
