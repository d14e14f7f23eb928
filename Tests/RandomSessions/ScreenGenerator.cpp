// Copyright Tarnel Demo Editor contributors.
#include "GeneratorPlan.h"
#include "ValueMaker.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace RandomSessions::DemoGeneration
{
	namespace
	{
		/** Widgets of the screens' trees. */
		FWidgetDef Widget(FSeededRandom& Random, const std::string& Name, const std::string& Class)
		{
			FWidgetDef Result;
			Result.Name = Name;
			Result.Class = Class;
			if (Random.Chance(8))
			{
				Result.Visibility = Random.Pick(Visibilities);
			}
			return Result;
		}

		/** A way to place the inspector's host, with a placeholder beside it or not; the host of another class than a host's, or not. */
		struct FHostRegion
		{
			bool bWrongHost = false;
			std::vector<FWidgetDef> (*Arrange)(FSeededRandom& Random, const FWidgetDef& Host, const FWidgetDef& Placeholder) = nullptr;
		};

		/** In the inspector switcher, behind a placeholder or before it, as demos place it. */
		std::vector<FWidgetDef> SwitcherAfterPlaceholder(FSeededRandom& Random, const FWidgetDef& Host, const FWidgetDef& Placeholder)
		{
			FWidgetDef Switcher = Widget(Random, DemoContract::InspectorSwitcher, Engine::WidgetSwitcher);
			Switcher.Children = {Placeholder, Host};
			Switcher.Active = Random.Between(0, 1);
			return {Switcher};
		}

		std::vector<FWidgetDef> SwitcherBeforePlaceholder(FSeededRandom& Random, const FWidgetDef& Host, const FWidgetDef& Placeholder)
		{
			FWidgetDef Switcher = Widget(Random, DemoContract::InspectorSwitcher, Engine::WidgetSwitcher);
			Switcher.Children = {Host, Placeholder};
			Switcher.Active = Random.Between(0, 1);
			return {Switcher};
		}

		std::vector<FWidgetDef> HostAlone(FSeededRandom&, const FWidgetDef& Host, const FWidgetDef&)
		{
			return {Host};
		}

		/** In a box, not a switcher. */
		std::vector<FWidgetDef> InColumn(FSeededRandom& Random, const FWidgetDef& Host, const FWidgetDef& Placeholder)
		{
			FWidgetDef Column = Widget(Random, "Column", Engine::VerticalBox);
			Column.Children = {Placeholder, Host};
			return {Column};
		}

		/** In a switcher of another name. */
		std::vector<FWidgetDef> InOtherSwitcher(FSeededRandom& Random, const FWidgetDef& Host, const FWidgetDef& Placeholder)
		{
			FWidgetDef Other = Widget(Random, "OtherSwitcher", Engine::WidgetSwitcher);
			Other.Children = {Placeholder, Host};
			return {Other};
		}

		/** In a widget with the switcher's name that is no switcher. */
		std::vector<FWidgetDef> InSwitcherNamedBox(FSeededRandom& Random, const FWidgetDef& Host, const FWidgetDef&)
		{
			FWidgetDef NotASwitcher = Widget(Random, DemoContract::InspectorSwitcher, Engine::VerticalBox);
			NotASwitcher.Children = {Host};
			return {NotASwitcher};
		}

		std::vector<FWidgetDef> InFrame(FSeededRandom& Random, const FWidgetDef& Host, const FWidgetDef&)
		{
			FWidgetDef Frame = Widget(Random, "Frame", Engine::Border);
			Frame.Children = {Host};
			return {Frame};
		}

		/** In the switcher with its active index left alone. */
		std::vector<FWidgetDef> InSwitcher(FSeededRandom& Random, const FWidgetDef& Host, const FWidgetDef& Placeholder)
		{
			FWidgetDef Switcher = Widget(Random, DemoContract::InspectorSwitcher, Engine::WidgetSwitcher);
			Switcher.Children = {Placeholder, Host};
			return {Switcher};
		}

		/** Wrapped inside the switcher: the switcher is not the host's direct parent. */
		std::vector<FWidgetDef> WrappedInSwitcher(FSeededRandom& Random, const FWidgetDef& Host, const FWidgetDef& Placeholder)
		{
			FWidgetDef Wrapper = Widget(Random, "Wrapper", Engine::VerticalBox);
			Wrapper.Children = {Host};
			FWidgetDef Switcher = Widget(Random, DemoContract::InspectorSwitcher, Engine::WidgetSwitcher);
			Switcher.Children = {Placeholder, Wrapper};
			return {Switcher};
		}

		/** No host at all. */
		std::vector<FWidgetDef> NoHost(FSeededRandom&, const FWidgetDef&, const FWidgetDef&)
		{
			return {};
		}

		/** The demo's catalogue screen places the host as demos do. */
		const std::vector<TWeighted<FHostRegion>> QualifyingHostRegions = {
			{60, {false, SwitcherAfterPlaceholder}},
			{20, {false, SwitcherBeforePlaceholder}},
			{20, {false, HostAlone}},
			{8, {false, WrappedInSwitcher}},
		};

		/** Other screens place it in any way, or not quite. */
		const std::vector<TWeighted<FHostRegion>> AnyHostRegions = {
			{35, {false, SwitcherAfterPlaceholder}},
			{12, {false, SwitcherBeforePlaceholder}},
			{10, {false, HostAlone}},
			{8, {false, InColumn}},
			{6, {false, InOtherSwitcher}},
			{6, {false, InSwitcherNamedBox}},
			{8, {false, InFrame}},
			{8, {true, InSwitcher}},
			{7, {false, NoHost}},
			{6, {false, WrappedInSwitcher}},
		};

		/** The placeholder for the inspector, placed as demos place it, or not quite. */
		std::vector<FWidgetDef> MakeHostRegion(FSeededRandom& Random, bool bQualifying)
		{
			const FHostRegion& Region = PickWeighted(Random, bQualifying ? QualifyingHostRegions : AnyHostRegions);
			const std::vector<std::string> WrongHostClasses = {Engine::TextBlock, Engine::Border, Engine::Image, Engine::VerticalBox};
			FWidgetDef Host = Widget(Random, DemoContract::InspectorHost, Region.bWrongHost ? Random.Pick(WrongHostClasses) : Engine::NativeWidgetHost);
			if (Region.bWrongHost && Host.Class == Engine::Border && Random.Chance(50))
			{
				Host.Children.push_back(Widget(Random, "BorderContent", Engine::TextBlock));
			}
			const FWidgetDef Placeholder = Widget(Random, "Placeholder", Engine::TextBlock);
			return Region.Arrange(Random, Host, Placeholder);
		}

		/** The catalogue list's class, if there is one, and whether it shows items. */
		struct FListForm
		{
			const char* Class = nullptr;
			bool bHoldsItems = false;
		};

		const std::vector<TWeighted<FListForm>> QualifyingLists = {{65, {Engine::TileView, true}}, {35, {Engine::ListView, true}}};

		const std::vector<TWeighted<FListForm>> AnyLists = {
			{50, {Engine::TileView, true}},
			{30, {Engine::ListView, true}},
			{5, {Engine::VerticalBox, false}},
			{5, {Engine::TextBlock, false}},
			{10, {nullptr, false}},
		};

		void CollectWidgets(const std::vector<FWidgetDef>& Widgets, std::vector<std::pair<std::string, std::string>>& OutWidgets)
		{
			for (const FWidgetDef& Widget : Widgets)
			{
				OutWidgets.push_back({Widget.Name, Widget.Class});
				CollectWidgets(Widget.Children, OutWidgets);
			}
		}
	}

	void GenerateScreens(FGeneratorPlan& Plan)
	{
		FValueMaker Values(Plan);
		const int32_t ScreenCount = Plan.Random.Between(2, 5);
		for (int32_t Index = 0; Index < ScreenCount; ++Index)
		{
			// The first screen is the demo's catalogue screen, as a demo makes it, most of the time.
			const bool bQualifying = Index == 0 && Plan.Random.Chance(90);
			FScreenDef Screen;
			Screen.Id = "screen" + std::to_string(Index);
			Screen.Class = Plan.Random.Chance(90) || bQualifying ? (bQualifying ? Plan.ScreenClassNames.front() : Plan.Random.Pick(Plan.ScreenClassNames)) : Engine::UserWidget;
			if (Index > 0 && Plan.Random.Chance(20))
			{
				Screen.Parent = Plan.Scenario.Screens[Plan.Random.Below(static_cast<uint32_t>(Index))].Id;
			}

			std::vector<FWidgetDef> Tree = MakeHostRegion(Plan.Random, bQualifying);
			const FListForm& ListForm = PickWeighted(Plan.Random, bQualifying ? QualifyingLists : AnyLists);
			if (ListForm.Class != nullptr)
			{
				FWidgetDef List = Widget(Plan.Random, DemoContract::CatalogList, ListForm.Class);
				if (ListForm.bHoldsItems && Plan.bCoherent)
				{
					for (const std::string& Entry : Plan.EntryIds)
					{
						if (Plan.Random.Chance(90))
						{
							List.Items.push_back(Entry);
						}
					}
				}
				else if (ListForm.bHoldsItems)
				{
					std::set<std::string> Seen;
					for (int32_t Item = Plan.Random.Between(0, 6); Item > 0; --Item)
					{
						const std::string Id = Plan.Random.Chance(90) ? Plan.Random.Pick(Plan.EntryIds) : Plan.Random.Pick(Plan.Scenario.Objects).Id;
						if (Seen.insert(Id).second)
						{
							List.Items.push_back(Id);
						}
					}
				}
				Tree.insert(Tree.begin() + Plan.Random.Below(static_cast<uint32_t>(Tree.size() + 1)), List);
			}
			if (Plan.Random.Chance(70))
			{
				const std::vector<std::string> BadgeClasses = {Engine::Image, Engine::TextBlock, Engine::Border};
				FWidgetDef Badge = Widget(Plan.Random, DemoContract::BraceletsBadge, Plan.Random.Pick(BadgeClasses));
				Badge.Visibility = Plan.Random.Pick(Visibilities);
				Tree.insert(Tree.begin() + Plan.Random.Below(static_cast<uint32_t>(Tree.size() + 1)), Badge);
			}
			if (Plan.Random.Chance(20))
			{
				FWidgetDef Picker = Widget(Plan.Random, DemoContract::CharacterPicker, Engine::ComboBoxString);
				Picker.Options = Mannequins;
				Picker.Selected = Plan.Random.Chance(50) ? Mannequins.back() : "";
				Tree.push_back(Picker);
			}
			if (Plan.Random.Chance(30))
			{
				Tree.push_back(Widget(Plan.Random, "Title", Engine::TextBlock));
			}
			Screen.Tree = Tree;

			std::map<std::string, FValue>& ScreenForced = Plan.Forced[Screen.Id];
			if (Plan.Random.Chance(90))
			{
				Values.ForceReference(ScreenForced, Screen.Class, DemoContract::MasterCharacter, Plan.MasterIds);
			}
			for (const std::string& Panel : {std::string(DemoContract::EquipmentPanel), std::string(DemoContract::AccessoriesPanel)})
			{
				if (Plan.Random.Chance(Plan.bCoherent ? 95 : 85))
				{
					// A coherent demo mostly has an accessories panel of its own, so that the switches that choose it show.
					const bool bOwnPanel = Panel == DemoContract::AccessoriesPanel && Plan.PanelIds.size() > 1 && Plan.Random.Chance(70);
					Values.ForceReference(ScreenForced, Screen.Class, Panel, Plan.bCoherent ? std::vector<std::string>{Plan.PanelIds[bOwnPanel ? 1 : 0]} : Plan.PanelIds);
				}
			}
			// Mostly no doll slot selected, so that the catalogue selection counts; now and then one that is.
			if (Plan.Random.Chance(Index == 0 ? 85 : 60))
			{
				Values.ForceText(ScreenForced, Screen.Class, DemoContract::SelectedDollSlot, "");
			}
			// Items whose row name has a bar of its own give equipped values with two bars.
			std::vector<std::pair<std::string, std::string>> BarredItems;
			std::copy_if(Plan.PlannedItems.begin(), Plan.PlannedItems.end(), std::back_inserter(BarredItems), [](const std::pair<std::string, std::string>& Item)
				{
					return Item.second.find(Separator) != std::string::npos;
				});
			for (const std::string& DollSlot : DollSlots)
			{
				if (!Plan.PlannedItems.empty() && Plan.Random.Chance(60))
				{
					const std::pair<std::string, std::string>& Item = !BarredItems.empty() && Plan.Random.Chance(30) ? Plan.Random.Pick(BarredItems) : Plan.Random.Pick(Plan.PlannedItems);
					Values.ForceText(ScreenForced, Screen.Class, DemoContract::EquippedPrefix + DollSlot, Equipped(Item.first, Item.second));
				}
			}
			Screen.Values = Values.ValuesOf(Plan.Scenario.GetProperties(Screen.Class), 0, 80, &ScreenForced);
			std::vector<std::pair<std::string, std::string>> Widgets;
			CollectWidgets(Screen.Tree, Widgets);
			const FWidgetDef* Host = FindWidget(Screen.Tree, DemoContract::InspectorHost);
			const FWidgetDef* List = FindWidget(Screen.Tree, DemoContract::CatalogList);
			const bool bPanelPlace = Host != nullptr && Host->Class == Engine::NativeWidgetHost && List != nullptr && Plan.Scenario.IsChildOf(List->Class, Engine::ListView);
			Plan.ScreenWidgets.push_back({Screen.Id, Screen.Class, Widgets, bPanelPlace});
			Plan.Scenario.Screens.push_back(Screen);
		}
	}
}
