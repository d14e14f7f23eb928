// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/PanelModel.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/Text.h"
#include "PlayKit/WidgetVisibility.h"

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
		std::string NameOf(const UObject* Object)
		{
			return Object != nullptr ? Text::ToStd(Object->GetName()) : std::string("null");
		}

		FNamedWidget FindNamed(const UUserWidget* Screen, const char* Name)
		{
			FNamedWidget Found;
			Found.Widget = Screen->GetWidgetFromName(FName(Name));
			if (Found.Widget != nullptr)
			{
				Found.Class = Text::ToStd(Found.Widget->GetClass()->GetName());
				Found.bVisible = Found.Widget->IsVisible();
			}
			return Found;
		}

		/**
		 * " (did you mean 'X'?)" when a widget of the screen is named nearly as Expected; the names the module
		 * looks for are not suggestions for one another. The tree's names are read only here, when an account
		 * needs them, not with the facts every tick reads.
		 */
		std::string NearName(const FScreenFacts& Screen, const char* Expected)
		{
			std::vector<std::string> Names;
			const UUserWidget* Live = Screen.Screen.Get();
			if (Live != nullptr && Live->WidgetTree != nullptr)
			{
				Live->WidgetTree->ForEachWidget([&Names](UWidget* Widget)
					{
						Names.push_back(NameOf(Widget));
					});
			}
			const char* const ContractNames[] = {DemoContract::InspectorHost, DemoContract::InspectorSwitcher, DemoContract::CatalogList, DemoContract::BraceletsBadge};
			std::vector<std::string_view> Known;
			for (const std::string& Name : Names)
			{
				const bool bContract = std::any_of(std::begin(ContractNames), std::end(ContractNames), [&Name](const char* Contract)
					{
						return Text::Fold(Name) == Text::Fold(Contract);
					});
				if (!bContract)
				{
					Known.push_back(Name);
				}
			}
			return Text::DidYouMean(Expected, Known);
		}

		/** "no widget X (did you mean 'Y'?)", or "X is a C, not a Wanted". */
		std::string DescribeMissing(const FScreenFacts& Screen, const FNamedWidget& Widget, const char* Name, const char* Wanted)
		{
			if (Widget.Class.empty())
			{
				return std::string("no widget ") + Name + NearName(Screen, Name);
			}
			return std::string(Name) + " is a " + Widget.Class + ", not a " + Wanted;
		}
	}

	namespace
	{
		void ReadHostParent(FScreenFacts& Facts)
		{
			UPanelWidget* Parent = Facts.Host.Widget != nullptr ? Facts.Host.Widget->GetParent() : nullptr;
			Facts.HostParent = Parent;
			if (Parent != nullptr)
			{
				Facts.HostParentName = NameOf(Parent);
				Facts.HostParentClass = Text::ToStd(Parent->GetClass()->GetName());
				Facts.HostIndex = Parent->GetChildIndex(Facts.Host.Widget);
			}
		}
	}

	FScreenFacts ReadScreenFacts(UUserWidget* Screen)
	{
		FScreenFacts Facts;
		Facts.Screen = Screen;
		Facts.Name = NameOf(Screen);
		if (Screen == nullptr)
		{
			return Facts;
		}
		Facts.bInViewport = Screen->IsInViewport();
		if (const UUserWidget* Outer = Screen->GetTypedOuter<UUserWidget>())
		{
			Facts.NestedIn = NameOf(Outer);
		}
		Facts.Host = FindNamed(Screen, DemoContract::InspectorHost);
		Facts.List = FindNamed(Screen, DemoContract::CatalogList);
		Facts.Badge = FindNamed(Screen, DemoContract::BraceletsBadge);
		Facts.NamedSwitcher = Cast<UWidgetSwitcher>(Screen->GetWidgetFromName(FName(DemoContract::InspectorSwitcher)));
		ReadHostParent(Facts);
		return Facts;
	}

	FScreenFacts ReadHostFacts(UWidget* Host)
	{
		FScreenFacts Facts;
		Facts.Host.Widget = Host;
		if (Host != nullptr)
		{
			Facts.Host.Class = Text::ToStd(Host->GetClass()->GetName());
			Facts.Host.bVisible = Host->IsVisible();
		}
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
			if (!It->HasAnyFlags(RF_ClassDefaultObject) && It->GetWorld() == World)
			{
				Facts.Screens.push_back(ReadScreenFacts(*It));
			}
		}
		return Facts;
	}

	TDecision<bool> DecideTickerAfterStart(const bool bSimulating, const bool bTickerBefore)
	{
		if (bSimulating)
		{
			return {bTickerBefore, EDemoRule::SimulationStartsNoTicker};
		}
		return {true, EDemoRule::PlayStartsTicker};
	}

	TDecision<bool> DecideTickActs(const bool bDue, const bool bEditor, const bool bPlayWorld)
	{
		if (!bDue)
		{
			return {false, EDemoRule::TickerNotDue};
		}
		if (!bEditor)
		{
			return {false, EDemoRule::TickWithoutEditor};
		}
		if (!bPlayWorld)
		{
			return {false, EDemoRule::TickWithoutPlayWorld};
		}
		return {true, EDemoRule::KeepsAttachment};
	}

	TDecision<bool> DecideScreenQualifies(const FScreenFacts& Screen)
	{
		if (!Screen.bInViewport)
		{
			return {false, EDemoRule::ScreenNotInViewport};
		}
		if (Cast<UNativeWidgetHost>(Screen.Host.Widget) == nullptr)
		{
			return {false, EDemoRule::ScreenWithoutHost};
		}
		if (Cast<UListView>(Screen.List.Widget) == nullptr)
		{
			return {false, EDemoRule::ScreenWithoutList};
		}
		return {true, EDemoRule::ScreenQualifies};
	}

	TDecision<std::optional<size_t>> DecideAttachedScreen(const std::vector<FScreenFacts>& Screens)
	{
		for (size_t Index = 0; Index < Screens.size(); ++Index)
		{
			if (DecideScreenQualifies(Screens[Index]).Value)
			{
				return {Index, EDemoRule::FirstQualifyingScreen};
			}
		}
		return {std::nullopt, EDemoRule::NoQualifyingScreen};
	}

	TDecision<bool> DecideKeepsAttachment(const bool bHostAlive, const bool bListAlive)
	{
		return bHostAlive && bListAlive ? TDecision<bool>{true, EDemoRule::KeepsAttachment} : TDecision<bool>{false, EDemoRule::HostOrListGone};
	}

	TDecision<std::optional<int32>> DecideSwitcherChild(const FScreenFacts& Screen)
	{
		const UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(Screen.HostParent);
		if (Switcher != nullptr && Screen.HostParentName == DemoContract::InspectorSwitcher)
		{
			return {Screen.HostIndex, EDemoRule::SwitcherShowsHost};
		}
		return {std::nullopt, Screen.NamedSwitcher != nullptr ? EDemoRule::SwitcherNotDirectParent : EDemoRule::NoSwitcher};
	}

	TDecision<bool> DecideNotice(const FScreenFacts& Screen)
	{
		if (Screen.Badge.Widget == nullptr)
		{
			return {false, EDemoRule::NoticeWithoutBadge};
		}
		return Screen.Badge.bVisible ? TDecision<bool>{true, EDemoRule::NoticeFromVisibleBadge} : TDecision<bool>{false, EDemoRule::NoticeBadgeNotVisible};
	}

	std::string DescribeSession(const bool bPlaying, const bool bSimulating, const bool bModuleLoaded, const bool bTickerOn)
	{
		std::string Text = !bPlaying ? "no play session" : bSimulating ? "simulating"
																	   : "playing";
		Text += std::string(", module ") + (bModuleLoaded ? "loaded" : "not loaded") + ", ticker " + std::string(Words::OnOff.Of(bTickerOn));
		if (!bModuleLoaded)
		{
			return Text + ": without the module nothing is attached (a `load` step loads it again)";
		}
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

	std::string DescribeScreen(const FScreenFacts& Screen)
	{
		std::string Text = Screen.Name + ": ";
		const TDecision<bool> Qualifies = DecideScreenQualifies(Screen);
		switch (Qualifies.Rule)
		{
		case EDemoRule::ScreenNotInViewport:
			return Text
				+ (Screen.NestedIn.empty() ? "not in the viewport" : "nested in " + Screen.NestedIn + ", not a top-level user widget in the viewport")
				+ ": the module looks only at screens shown in the viewport";
		case EDemoRule::ScreenWithoutHost:
			return Text + DescribeMissing(Screen, Screen.Host, DemoContract::InspectorHost, "NativeWidgetHost") + ": not recognised";
		case EDemoRule::ScreenWithoutList:
			return Text + DescribeMissing(Screen, Screen.List, DemoContract::CatalogList, "ListView") + ": not recognised";
		default:
			break;
		}
		return Text + "in the viewport, with " + DemoContract::InspectorHost + " (" + Screen.Host.Class + ") and " + DemoContract::CatalogList + " ("
			+ Screen.List.Class + ")";
	}

	std::string DescribeSwitcher(const FScreenFacts& Screen)
	{
		const TDecision<std::optional<int32>> Child = DecideSwitcherChild(Screen);
		const std::string Switcher = DemoContract::InspectorSwitcher;
		switch (Child.Rule)
		{
		case EDemoRule::SwitcherShowsHost:
			return Switcher + " is the host's direct parent: it shows child " + std::to_string(*Child.Value) + " (the host) while the panel is attached, child 0 after";
		case EDemoRule::SwitcherNotDirectParent:
			return Switcher + " is not the host's direct parent (that is " + Screen.HostParentName + ", a " + Screen.HostParentClass
				+ "): the module leaves the switcher alone and shows or collapses the host itself";
		default:
			break;
		}
		if (Screen.HostParentName == Switcher)
		{
			return Switcher + " is a " + Screen.HostParentClass + ", not a WidgetSwitcher: the module shows the host while the panel is attached and collapses it after";
		}
		return "no switcher " + Switcher + NearName(Screen, DemoContract::InspectorSwitcher) + ": the module shows the host while the panel is attached and collapses it after";
	}

	std::string DescribeNotice(const FScreenFacts& Screen)
	{
		const TDecision<bool> Notice = DecideNotice(Screen);
		const std::string Badge = DemoContract::BraceletsBadge;
		switch (Notice.Rule)
		{
		case EDemoRule::NoticeFromVisibleBadge:
			return Badge + " (" + Screen.Badge.Class + ") is visible: the panel shows its notice from its next poll";
		case EDemoRule::NoticeBadgeNotVisible:
			return Badge + " (" + Screen.Badge.Class + ") is not visible: the notice is collapsed from the panel's next poll";
		default:
			break;
		}
		return "no widget " + Badge + NearName(Screen, DemoContract::BraceletsBadge) + ": the notice stays collapsed";
	}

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
			Screens += (Screens.empty() ? "" : "; ") + DescribeScreen(Screen);
		}
		Text += Text::MakeLabelLine(Indent, "screens", Screens.empty() ? "no user widget in the play world (an `add` step makes one)" : Screens);
		const TDecision<std::optional<size_t>> Chosen = DecideAttachedScreen(Facts.Screens);
		if (!Chosen.Value.has_value())
		{
			return Text + Text::MakeLabelLine(Indent, "attaches", "to no screen: none is shown in the viewport with both widgets");
		}
		const FScreenFacts& Screen = Facts.Screens[*Chosen.Value];
		const std::string First = Screen.Name + ", the first screen that qualifies";
		Text += Text::MakeLabelLine(Indent, "attaches",
			bModuleLoaded && bTickerOn ? "to " + First + ", on a tick of the module's ticker" : "nothing without the module's ticker; with it, to " + First);
		Text += Text::MakeLabelLine(Indent, "switcher", DescribeSwitcher(Screen));
		return Text + Text::MakeLabelLine(Indent, "notice", DescribeNotice(Screen));
	}
}
