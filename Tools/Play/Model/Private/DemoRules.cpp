// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/DemoRules.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/ModelOracle.h"
#include "PlayKit/PanelModel.h"
#include "PlayKit/Scenario.h"
#include "ResolutionTrace.h"
#include "PlayKit/Text.h"
#include "PlayKit/WidgetVisibility.h"

#include "Components/ComboBoxString.h"
#include "Components/ListView.h"
#include "Components/NativeWidgetHost.h"
#include "Components/WidgetSwitcher.h"
#include "StandIn/Strings.h"

#include <algorithm>
#include <cwctype>

// Every rule of the demo contract, one row each: identifier, README section, a few words, when it holds, what it
// gives, and the words that tell it in the demo's own names. The rows of one decision are a family, tried in order.

namespace PlayKit
{
	namespace
	{
		using Reading::ToStd;
		using Text::QuoteText;
		using Text::ToFString;

		// The sections of README's "What the plugin expects of your demo".
		const char* const ScreenSection = "The catalogue screen";
		const char* const SessionSection = "Attachment, switcher and notice";
		const char* const CharacterSection = "The character";
		const char* const ItemSection = "Catalogue entries and doll slots";
		const char* const PanelSection = "Panels, tables, rows and columns";
		const char* const ShirtSection = "The underlayer slot";
		const char* const MissingSection = "What the panel shows when something is missing";

		/** A row that decides without a rule of its own: the way on when no rule of the family speaks. */
		constexpr FRuleName NoRule{};

		/** Holds when a flag of the facts is set. */
		template<auto Flag, typename TFacts>
		bool IsTrue(const TFacts& Facts)
		{
			return Facts.*Flag;
		}

		/** Holds when a flag of the facts is not set. */
		template<auto Flag, typename TFacts>
		bool IsFalse(const TFacts& Facts)
		{
			return !(Facts.*Flag);
		}

		/** Fixed words joined with a separator. */
		template<size_t Count>
		std::string JoinWords(const char* const (&Words)[Count], const char* Separator)
		{
			std::string Text;
			for (size_t Index = 0; Index < Count; ++Index)
			{
				Text += (Index > 0 ? Separator : "") + std::string(Words[Index]);
			}
			return Text;
		}

		template<size_t Count>
		bool IsOneOf(const FString& Text, const char* const (&Words)[Count])
		{
			return std::any_of(std::begin(Words), std::end(Words), [&Text](const char* Word)
				{
					return SameText(Text, Word);
				});
		}

		/** The leading integer of a text as the C runtime reads it, saturated to a range that covers the variants. */
		int64 ReadLeadingInteger(const FString& Text)
		{
			int32 Index = 0;
			while (Index < Text.Len() && std::iswspace(static_cast<wint_t>(Text[Index])))
			{
				++Index;
			}
			bool bNegative = false;
			if (Index < Text.Len() && (Text[Index] == TEXT('+') || Text[Index] == TEXT('-')))
			{
				bNegative = Text[Index] == TEXT('-');
				++Index;
			}
			int64 Value = 0;
			for (; Index < Text.Len() && Text[Index] >= TEXT('0') && Text[Index] <= TEXT('9'); ++Index)
			{
				Value = FMath::Min<int64>(Value * 10 + (Text[Index] - TEXT('0')), 1000000);
			}
			return bNegative ? -Value : Value;
		}

		bool IsVariant(const FString& Option)
		{
			const int64 Variant = ReadLeadingInteger(Option);
			return Variant >= DemoContract::FirstShirtVariant && Variant <= DemoContract::LastShirtVariant;
		}

		bool HasBar(const FString& Text)
		{
			return Text.Find(TEXT("|"), ESearchCase::CaseSensitive) != INDEX_NONE;
		}

		std::optional<FSlotAndOption> SplitAtBar(const FString& Equipped)
		{
			const int32 Bar = Equipped.Find(TEXT("|"), ESearchCase::CaseSensitive);
			return FSlotAndOption{Equipped.Left(Bar), Equipped.RightChop(Bar + 1)};
		}

		std::string Joined(const std::string& First, const std::string& Second)
		{
			return First.empty() || Second.empty() ? First + Second : First + "; " + Second;
		}
	}

	// The session and the module's ticker.

	namespace
	{
		template<ESessionEvent Event>
		bool IsEvent(const FSessionEventFacts& Facts)
		{
			return Facts.Event == Event;
		}

		const TRuleRow<FSessionEventFacts, bool, std::string> SessionEventRows[] = {
			{.Name = {EDemoRule::LoadStartsNoTicker, "LoadStartsNoTicker", SessionSection, "a module loaded during play has no ticker"}, .Holds = IsEvent<ESessionEvent::Load>},
			{.Name = NoRule, .Holds = IsFalse<&FSessionEventFacts::bModuleLoaded>, .Give = IsTrue<&FSessionEventFacts::bTickerBefore>},
			{.Name = {EDemoRule::PlayStartsTicker, "PlayStartsTicker", SessionSection, "a start of play registers the ticker"}, .Holds = IsEvent<ESessionEvent::StartPlay>, .Value = true},
			{.Name = {EDemoRule::SimulationStartsNoTicker, "SimulationStartsNoTicker", SessionSection, "a simulation registers no ticker"}, .Holds = IsEvent<ESessionEvent::StartSimulation>, .Give = IsTrue<&FSessionEventFacts::bTickerBefore>},
			{.Name = {EDemoRule::EndStopsTicker, "EndStopsTicker", SessionSection, "the end of play removes the ticker and detaches"}, .Holds = IsEvent<ESessionEvent::End>},
			{.Name = {EDemoRule::ShutdownStopsTicker, "ShutdownStopsTicker", SessionSection, "shutdown removes the ticker and detaches"}},
		};

		template<EDemoRule Rule>
		std::string TellNothingThisTick(const FTickFacts&)
		{
			return "the module's tick does nothing in this advance (" + std::string(DescribeRule(Rule)) + "); the panel keeps what it shows";
		}

		const TRuleRow<FTickFacts, ETickAction, std::string> TickRows[] = {
			{.Name = {EDemoRule::TickerNotDue, "TickerNotDue", SessionSection, "an advance the ticker is not due in"}, .Holds = IsFalse<&FTickFacts::bDue>, .Tell = TellNothingThisTick<EDemoRule::TickerNotDue>},
			{.Name = {EDemoRule::TickWithoutEditor, "TickWithoutEditor", SessionSection, "a tick without an editor does nothing"}, .Holds = IsFalse<&FTickFacts::bEditor>, .Tell = TellNothingThisTick<EDemoRule::TickWithoutEditor>},
			{.Name = {EDemoRule::TickWithoutPlayWorld, "TickWithoutPlayWorld", SessionSection, "a tick without a play world does nothing"}, .Holds = IsFalse<&FTickFacts::bPlayWorld>, .Tell = TellNothingThisTick<EDemoRule::TickWithoutPlayWorld>},
			{.Name = {EDemoRule::KeepsAttachment, "KeepsAttachment", SessionSection, "a tick polls the attached panel"}, .Holds = [](const FTickFacts& Facts)
				{
					return Facts.bHostAlive && Facts.bListAlive;
				},
				.Value = ETickAction::Poll},
			{.Name = {EDemoRule::HostOrListGone, "HostOrListGone", SessionSection, "the host or the list is gone: detach and search again"}, .Value = ETickAction::Search},
		};
	}

	const TRuleFamily<FSessionEventFacts, bool> SessionEventRules{SessionEventRows};
	const TRuleFamily<FTickFacts, ETickAction> TickRules{TickRows};

	// Which screen takes the panel, its switcher and its notice.

	namespace
	{
		const TRuleRow<FScreenFacts, bool, std::string> ScreenRows[] = {
			{.Name = {EDemoRule::ScreenNotInViewport, "ScreenNotInViewport", SessionSection, "a screen not in the viewport (nested or hidden) is passed over"}, .Holds = IsFalse<&FScreenFacts::bInViewport>, .Tell = [](const FScreenFacts& Screen)
				{
					return Screen.Name + ": " + (Screen.NestedIn.empty() ? "not in the viewport" : "nested in " + Screen.NestedIn + ", not a top-level user widget in the viewport")
						+ ": the module looks only at screens shown in the viewport";
				}},
			{.Name = {EDemoRule::ScreenWithoutHost, "ScreenWithoutHost", SessionSection, "a screen without the host by name is passed over"}, .Holds = [](const FScreenFacts& Screen)
				{
					return Cast<UNativeWidgetHost>(Screen.Host.Widget) == nullptr;
				},
				.Tell = [](const FScreenFacts& Screen)
				{
					return Screen.Name + ": " + DescribeMissingWidget(Screen, Screen.Host, DemoContract::InspectorHost, "NativeWidgetHost") + ": not recognised";
				}},
			{.Name = {EDemoRule::ScreenWithoutList, "ScreenWithoutList", SessionSection, "a screen without the list by name is passed over"}, .Holds = [](const FScreenFacts& Screen)
				{
					return Cast<UListView>(Screen.List.Widget) == nullptr;
				},
				.Tell = [](const FScreenFacts& Screen)
				{
					return Screen.Name + ": " + DescribeMissingWidget(Screen, Screen.List, DemoContract::CatalogList, "ListView") + ": not recognised";
				}},
			{.Name = {EDemoRule::ScreenQualifies, "ScreenQualifies", SessionSection, "a screen in the viewport with host and list"}, .Value = true, .Tell = [](const FScreenFacts& Screen)
				{
					return Screen.Name + ": in the viewport, with " + DemoContract::InspectorHost + " (" + Screen.Host.Class + ") and " + DemoContract::CatalogList + " ("
						+ Screen.List.Class + ")";
				}},
		};
	}

	const TRuleFamily<FScreenFacts, bool> ScreenRules{ScreenRows};

	namespace
	{
		std::optional<size_t> FindFirstQualifying(const FAttachFacts& Facts)
		{
			for (size_t Index = 0; Index < Facts.Screens.size(); ++Index)
			{
				if (ScreenRules.Decide(Facts.Screens[Index]).Value)
				{
					return Index;
				}
			}
			return std::nullopt;
		}

		const TRuleRow<FAttachFacts, std::optional<size_t>, std::string> AttachRows[] = {
			{.Name = {EDemoRule::FirstQualifyingScreen, "FirstQualifyingScreen", SessionSection, "the panel attaches to the first screen that qualifies"}, .Holds = [](const FAttachFacts& Facts)
				{
					return FindFirstQualifying(Facts).has_value();
				},
				.Give = FindFirstQualifying,
				.Tell = [](const FAttachFacts& Facts)
				{
					const std::string First = Facts.Screens[*FindFirstQualifying(Facts)].Name + ", the first screen that qualifies";
					return Facts.bTicking ? "to " + First + ", on a tick of the module's ticker" : "nothing without the module's ticker; with it, to " + First;
				}},
			{.Name = {EDemoRule::NoQualifyingScreen, "NoQualifyingScreen", SessionSection, "a tick finds no screen to attach to"}, .Words = "to no screen: none is shown in the viewport with both widgets"},
		};

		const std::string Switcher = DemoContract::InspectorSwitcher;

		const TRuleRow<FScreenFacts, std::optional<int32>, std::string> SwitcherRows[] = {
			{.Name = {EDemoRule::SwitcherShowsHost, "SwitcherShowsHost", SessionSection, "the switcher, the host's direct parent, shows the host"}, .Holds = [](const FScreenFacts& Screen)
				{
					return Cast<UWidgetSwitcher>(Screen.HostParent) != nullptr && Screen.HostParentName == Switcher;
				},
				.Give = [](const FScreenFacts& Screen)
				{
					return std::optional<int32>(Screen.HostIndex);
				},
				.Tell = [](const FScreenFacts& Screen)
				{
					return Switcher + " is the host's direct parent: it shows child " + std::to_string(Screen.HostIndex) + " (the host) while the panel is attached, child 0 after";
				}},
			{.Name = {EDemoRule::SwitcherNotDirectParent, "SwitcherNotDirectParent", SessionSection, "a switcher that is not the host's direct parent is left alone"}, .Holds = [](const FScreenFacts& Screen)
				{
					return Screen.NamedSwitcher != nullptr;
				},
				.Tell = [](const FScreenFacts& Screen)
				{
					return Switcher + " is not the host's direct parent (that is " + Screen.HostParentName + ", a " + Screen.HostParentClass
						+ "): the module leaves the switcher alone and shows or collapses the host itself";
				}},
			{.Name = {EDemoRule::NoSwitcher, "NoSwitcher", SessionSection, "no switcher: the host is shown and collapsed"}, .Tell = [](const FScreenFacts& Screen)
				{
					const std::string Itself = ": the module shows the host while the panel is attached and collapses it after";
					if (Screen.HostParentName == Switcher)
					{
						return Switcher + " is a " + Screen.HostParentClass + ", not a WidgetSwitcher" + Itself;
					}
					return "no switcher " + Switcher + NearName(Screen, DemoContract::InspectorSwitcher) + Itself;
				}},
		};

		const TRuleRow<FLeftHostFacts, FHostLook, std::string> LeftHostRows[] = {
			{.Name = {EDemoRule::LeftHostLeftAlone, "LeftHostLeftAlone", SessionSection, "a host the panel has left, and its switcher, stay as the demo leaves them"},
				.Give = [](const FLeftHostFacts& Facts)
				{
					return Facts.Left;
				},
				.Tell = [](const FLeftHostFacts& Facts)
				{
					return std::string(DemoContract::InspectorHost) + " of " + Facts.Screen
						+ ": the panel has left it, so the host and its switcher are the demo's; the module leaves them alone until the panel attaches to it again";
				}},
		};

		const std::string Badge = DemoContract::BraceletsBadge;

		const TRuleRow<FScreenFacts, bool, std::string> NoticeRows[] = {
			{.Name = {EDemoRule::NoticeWithoutBadge, "NoticeWithoutBadge", SessionSection, "no badge: the notice is collapsed"}, .Holds = [](const FScreenFacts& Screen)
				{
					return Screen.Badge.Widget == nullptr;
				},
				.Tell = [](const FScreenFacts& Screen)
				{
					return "no widget " + Badge + NearName(Screen, DemoContract::BraceletsBadge) + ": the notice stays collapsed";
				}},
			{.Name = {EDemoRule::NoticeFromVisibleBadge, "NoticeFromVisibleBadge", SessionSection, "a visible badge shows the notice"}, .Holds = [](const FScreenFacts& Screen)
				{
					return Screen.Badge.bVisible;
				},
				.Value = true,
				.Tell = [](const FScreenFacts& Screen)
				{
					return Badge + " (" + Screen.Badge.Class + ") is visible: the panel shows its notice from its next poll";
				}},
			{.Name = {EDemoRule::NoticeBadgeNotVisible, "NoticeBadgeNotVisible", SessionSection, "a badge that is not visible collapses the notice"}, .Tell = [](const FScreenFacts& Screen)
				{
					return Badge + " (" + Screen.Badge.Class + ") is not visible: the notice is collapsed from the panel's next poll";
				}},
		};
	}

	const TRuleFamily<FAttachFacts, std::optional<size_t>> AttachRules{AttachRows};
	const TRuleFamily<FScreenFacts, std::optional<int32>> SwitcherRules{SwitcherRows};
	const TRuleFamily<FScreenFacts, bool> NoticeRules{NoticeRows};
	const TRuleFamily<FLeftHostFacts, FHostLook> LeftHostRules{LeftHostRows};

	// When the panel rebuilds.

	namespace
	{
		const TRuleRow<FNewPanelFacts, FPanelMemory, std::string> NewPanelRows[] = {
			{.Name = {EDemoRule::NewPanelShowsHint, "NewPanelShowsHint", SessionSection, "a new panel shows the hint until its first poll"}, .Value = MakeNewPanelMemory(), .Tell = [](const FNewPanelFacts& Facts)
				{
					return "a new panel, attached to " + Facts.Screen + ": it shows the hint alone until its first poll, on the next tick";
				}},
		};

		const TRuleRow<FPollFacts, bool, std::string> PollRows[] = {
			{.Name = {EDemoRule::PollScreenGone, "PollScreenGone", SessionSection, "a poll whose screen is gone changes nothing"}, .Holds = [](const FPollFacts& Facts)
				{
					return !Facts.Resolution.bScreenAlive;
				},
				.Words = "polled, but the panel's screen is gone: the panel keeps what it shows"},
			{.Name = {EDemoRule::PollSameItem, "PollSameItem", SessionSection, "a poll with the same slot, option and character keeps the tiles"}, .Holds = [](const FPollFacts& Facts)
				{
					return SameText(Facts.Memory.Slot, Facts.Resolution.Slot) && SameText(Facts.Memory.Option, Facts.Resolution.Option)
						&& SameText(Facts.Memory.Character, Facts.Resolution.Character);
				},
				.Words = "polled, not rebuilt: the same slot, option and character as the last rebuild (letter case ignored)"},
			{.Name = {EDemoRule::PollRebuilds, "PollRebuilds", SessionSection, "a poll with another slot, option or character rebuilds"}, .Value = true, .Tell = [](const FPollFacts& Facts)
				{
					return "polled and rebuilt, from " + DescribeMemory(Facts.Memory);
				}},
		};
	}

	const TRuleFamily<FNewPanelFacts, FPanelMemory> NewPanelRules{NewPanelRows};
	const TRuleFamily<FPollFacts, bool> PollRules{PollRows};

	// The item, the character and the panel object of a rebuild.

	namespace Trace
	{
		namespace
		{
			using Reading::DescribeObject;
			using Reading::DescribeRead;

			FNoteWords Note(const EResolutionTopic Topic, const std::string& Text)
			{
				return FNoteWords{Topic, Text};
			}

			const TRuleRow<FTextRead, bool, FNoteWords> TextRows[] = {
				{.Name = {EDemoRule::NameTypedText, "NameTypedText", ScreenSection, "a text read from a name property"}, .Holds = IsTrue<&FTextRead::bFromName>, .Value = true},
				{.Name = NoRule},
			};

			FNoteWords TellDollSlot(const FItemTrace& Item)
			{
				return Note(EResolutionTopic::Item,
					DescribeRead(*Item.Equipped) + "; doll slot " + QuoteText(ToStd(Item.DollSlot.Text)) + " takes over from the catalogue selection");
			}

			std::optional<FSlotAndOption> GiveDollSlot(const FItemTrace& Item)
			{
				return SplitAtBar(Item.Equipped->Text);
			}

			const TRuleRow<FItemTrace, std::optional<FSlotAndOption>, FNoteWords> ItemRows[] = {
				{.Name = {EDemoRule::DollSlotNoBar, "DollSlotNoBar", ItemSection, "doll slot, its value without a bar (or starting with one)"}, .Holds = [](const FItemTrace& Item)
					{
						return Item.Equipped.has_value() && !HasBar(Item.Equipped->Text);
					},
					.Tell = [](const FItemTrace& Item)
					{
						return Note(EResolutionTopic::Item,
							DescribeRead(*Item.Equipped) + "; no \"|\" in the equipped value: no slot, no option (the catalogue selection is not looked at)");
					}},
				{.Name = {EDemoRule::DollSlotTwoBars, "DollSlotTwoBars", ItemSection, "doll slot, its value with two bars or more"}, .Holds = [](const FItemTrace& Item)
					{
						return Item.Equipped.has_value() && HasBar(GiveDollSlot(Item)->Option);
					},
					.Give = GiveDollSlot,
					.Tell = TellDollSlot},
				{.Name = {EDemoRule::DollSlotOneBar, "DollSlotOneBar", ItemSection, "doll slot, its value with one bar"}, .Holds = [](const FItemTrace& Item)
					{
						return Item.Equipped.has_value();
					},
					.Give = GiveDollSlot,
					.Tell = TellDollSlot},
				{.Name = {EDemoRule::NothingSelected, "NothingSelected", ItemSection, "nothing selected"}, .Holds = [](const FItemTrace& Item)
					{
						return !Item.EntrySlot.has_value();
					},
					.Words = Note(EResolutionTopic::Item, "no catalogue item selected: no slot, no option")},
				{.Name = {EDemoRule::CatalogueSelection, "CatalogueSelection", ItemSection, "the catalogue selection gives slot and option"}, .Give = [](const FItemTrace& Item)
					{
						return std::optional<FSlotAndOption>(FSlotAndOption{Item.EntrySlot->Text, Item.EntryOption->Text});
					},
					.Tell = [](const FItemTrace& Item)
					{
						return Note(EResolutionTopic::Item, DescribeRead(*Item.EntrySlot) + "; " + DescribeRead(*Item.EntryOption));
					}},
			};

			const UComboBoxString* GetPicker(const FCharacterTrace& Character)
			{
				return Character.Picker.has_value() ? Cast<UComboBoxString>(Character.Picker->Object) : nullptr;
			}

			const TRuleRow<FCharacterTrace, FString, FNoteWords> CharacterRows[] = {
				{.Name = NoRule, .Holds = [](const FCharacterTrace& Character)
					{
						return Character.Master.Object == nullptr;
					}},
				{.Name = {EDemoRule::CharacterFromPicker, "CharacterFromPicker", CharacterSection, "the character from the combo box"}, .Holds = [](const FCharacterTrace& Character)
					{
						return GetPicker(Character) != nullptr;
					},
					.Give = [](const FCharacterTrace& Character)
					{
						return GetPicker(Character)->GetSelectedOption();
					},
					.Tell = [](const FCharacterTrace& Character)
					{
						return Note(EResolutionTopic::Character, "its selected option is " + QuoteText(ToStd(GetPicker(Character)->GetSelectedOption())));
					}},
				{.Name = {EDemoRule::CharacterFromText, "CharacterFromText", CharacterSection, "the character from CurrentCharacter"}, .Give = [](const FCharacterTrace& Character)
					{
						return Character.Current->Text;
					},
					.Tell = [](const FCharacterTrace& Character)
					{
						const UObject* Picker = Character.Picker->Object;
						const std::string NotAPicker = Picker != nullptr ? DescribeObject(Picker) + " is a " + ToStd(Picker->GetClass()->GetName()) + ", not a ComboBoxString" : "";
						return Note(EResolutionTopic::Character, Joined(NotAPicker, DescribeRead(*Character.Current)));
					}},
			};

			const TRuleRow<FCollectFacts, ECollect, FNoteWords> CollectRows[] = {
				{.Name = NoRule, .Holds = [](const FCollectFacts& Facts)
					{
						return Facts.Slot.IsEmpty();
					}},
				{.Name = {EDemoRule::EmptyOption, "EmptyOption", MissingSection, "a slot with an empty option"}, .Holds = [](const FCollectFacts& Facts)
					{
						return Facts.Option.IsEmpty();
					},
					.Words = Note(EResolutionTopic::Row, "the option is empty: nothing to look up")},
				{.Name = NoRule, .Holds = [](const FCollectFacts& Facts)
					{
						return SameText(Facts.Slot, DemoContract::UnderlayerSlot);
					},
					.Value = ECollect::Shirt},
				{.Name = NoRule, .Value = ECollect::Equipment},
			};

			/** What a switch that is not read as a bool says, and "; " after it; nothing for one that is. */
			std::string TellMissingSwitch(const FSwitchRead& Switch)
			{
				return Switch.Value.has_value() ? "" : DescribeRead(Switch) + "; ";
			}

			std::string PanelOf(const bool bAccessories)
			{
				return bAccessories ? DemoContract::AccessoriesPanel : DemoContract::EquipmentPanel;
			}

			std::string TellSwitchDecides(const FPanelTrace& Panel, const FSwitchRead& Switch)
			{
				return QuoteText(ToStd(Panel.Slot)) + " is an accessory slot; " + DescribeRead(Switch) + ", so " + PanelOf(Switch.Value.value_or(false));
			}

			const TRuleRow<FPanelTrace, bool, FNoteWords> PanelRows[] = {
				{.Name = {EDemoRule::PanelUseAccessories, "PanelUseAccessories", PanelSection, "UseAccessories chooses the accessories panel"}, .Holds = [](const FPanelTrace& Panel)
					{
						return Panel.UseAccessories.Value.value_or(false);
					},
					.Value = true,
					.Tell = [](const FPanelTrace& Panel)
					{
						return Note(EResolutionTopic::Panel, DescribeRead(Panel.UseAccessories) + ": every slot is served by " + PanelOf(true));
					}},
				{.Name = {EDemoRule::PanelEquipmentSlot, "PanelEquipmentSlot", PanelSection, "an equipment slot: the equipment panel"}, .Holds = [](const FPanelTrace& Panel)
					{
						return !IsOneOf(Panel.Slot, DemoContract::AccessorySlots);
					},
					.Tell = [](const FPanelTrace& Panel)
					{
						return Note(EResolutionTopic::Panel, TellMissingSwitch(Panel.UseAccessories) + QuoteText(ToStd(Panel.Slot)) + " is not an accessory slot (" + JoinWords(DemoContract::AccessorySlots, ", ") + "): " + PanelOf(false));
					}},
				{.Name = {EDemoRule::PanelAccessoryCombined, "PanelAccessoryCombined", PanelSection, "an accessory slot, UsesCombinedSources decides"}, .Holds = [](const FPanelTrace& Panel)
					{
						return Panel.Combined.Value.has_value();
					},
					.Give = [](const FPanelTrace& Panel)
					{
						return *Panel.Combined.Value;
					},
					.Tell = [](const FPanelTrace& Panel)
					{
						const std::string NotRead = Panel.SetDemo.Value.has_value() ? std::string("; ") + DemoContract::IsSetDemo
								+ " is not read: it counts only when the screen has no bool " + DemoContract::UsesCombinedSources
																					: "";
						return Note(EResolutionTopic::Panel, TellMissingSwitch(Panel.UseAccessories) + TellSwitchDecides(Panel, Panel.Combined) + NotRead);
					}},
				{.Name = {EDemoRule::PanelAccessorySetDemo, "PanelAccessorySetDemo", PanelSection, "an accessory slot, IsSetDemo decides"}, .Holds = [](const FPanelTrace& Panel)
					{
						return Panel.SetDemo.Value.has_value();
					},
					.Give = [](const FPanelTrace& Panel)
					{
						return *Panel.SetDemo.Value;
					},
					.Tell = [](const FPanelTrace& Panel)
					{
						return Note(EResolutionTopic::Panel, TellMissingSwitch(Panel.UseAccessories) + TellMissingSwitch(Panel.Combined) + TellSwitchDecides(Panel, Panel.SetDemo));
					}},
				{.Name = {EDemoRule::PanelAccessoryNoSwitch, "PanelAccessoryNoSwitch", PanelSection, "an accessory slot without either switch"}, .Tell = [](const FPanelTrace& Panel)
					{
						return Note(EResolutionTopic::Panel, TellMissingSwitch(Panel.UseAccessories) + TellMissingSwitch(Panel.Combined) + TellMissingSwitch(Panel.SetDemo) + QuoteText(ToStd(Panel.Slot)) + " is an accessory slot, and neither switch is there: " + PanelOf(false));
					}},
			};
		}

		const TRuleFamily<FTextRead, bool, FNoteWords> TextRules{TextRows};
		const TRuleFamily<FItemTrace, std::optional<FSlotAndOption>, FNoteWords> ItemRules{ItemRows};
		const TRuleFamily<FCharacterTrace, FString, FNoteWords> CharacterRules{CharacterRows};
		const TRuleFamily<FCollectFacts, ECollect, FNoteWords> CollectRules{CollectRows};
		const TRuleFamily<FPanelTrace, bool, FNoteWords> PanelRules{PanelRows};

		// The table, its row and columns, and the walk over the row.

		namespace
		{
			/** The table read, what it turned out to be, and the column the walk keeps to ("" for every column). */
			FNoteWords TellTable(const FTableTrace& Table, const std::string& Defaults, const std::string& WhyColumn)
			{
				std::string Text = Defaults + DescribeRead(Table.Table);
				if (!Table.NotATable.empty())
				{
					Text += "; " + DescribeObject(Table.Table.Object) + " is a " + Table.NotATable + ", not a data table";
				}
				if (Table.OtherTable != nullptr)
				{
					Text += "; (the other panel, " + DescribeRead(Table.OtherPanel) + ", has " + ToStd(Table.Choice.Value.TableProperty) + " = " + DescribeObject(Table.OtherTable)
						+ ", but it is not the one chosen)";
				}
				if (Table.bColumnTooLong)
				{
					Text += "; the slot is too long for a column name: nothing is gathered";
				}
				if (Table.Row.has_value() && Table.Choice.Value.Column.has_value())
				{
					Text += "; only the column " + QuoteText(ToStd(*Table.Choice.Value.Column)) + WhyColumn;
				}
				return Note(EResolutionTopic::Table, Text);
			}

			const std::string DefaultsTable = std::string("option ") + DemoContract::DefaultEquipmentOption + ": the defaults table; ";

			bool IsDefaultEquipment(const FTableTrace& Table)
			{
				return SameText(Table.Item.Option, DemoContract::DefaultEquipmentOption);
			}

			const TRuleRow<FTableTrace, FTableChoice, FNoteWords> TableRows[] = {
				{.Name = {EDemoRule::DefaultsTableCloakColumn, "DefaultsTableCloakColumn", PanelSection, "DefaultEquipment of Cloaks (the Cloak column)"}, .Holds = [](const FTableTrace& Table)
					{
						return IsDefaultEquipment(Table) && SameText(Table.Item.Slot, DemoContract::CloaksSlot);
					},
					.Value = {ToFString(DemoContract::DefaultsTable), ToFString(DemoContract::CloakColumn)},
					.Tell = [](const FTableTrace& Table)
					{
						return TellTable(Table, DefaultsTable, std::string(" (the slot ") + DemoContract::CloaksSlot + " uses " + DemoContract::CloakColumn + ")");
					}},
				{.Name = {EDemoRule::DefaultsTableSlotColumn, "DefaultsTableSlotColumn", PanelSection, "DefaultEquipment of another slot (its own column)"}, .Holds = IsDefaultEquipment, .Give = [](const FTableTrace& Table)
					{
						return FTableChoice{ToFString(DemoContract::DefaultsTable), Table.Item.Slot};
					},
					.Tell = [](const FTableTrace& Table)
					{
						return TellTable(Table, DefaultsTable, " (named after the slot)");
					}},
				{.Name = {EDemoRule::SlotTable, "SlotTable", PanelSection, "the slot's own table, every column"}, .Give = [](const FTableTrace& Table)
					{
						return FTableChoice{Table.Item.Slot + ToFString(DemoContract::SlotTableSuffix), std::nullopt};
					},
					.Tell = [](const FTableTrace& Table)
					{
						return TellTable(Table, "", "");
					}},
			};

			const TRuleRow<FColumnCheck, bool, FNoteWords> ColumnRows[] = {
				{.Name = {EDemoRule::MissingColumn, "MissingColumn", PanelSection, "the row has no such column"}, .Holds = IsFalse<&FColumnCheck::bHasColumn>, .Tell = [](const FColumnCheck& Check)
					{
						return Note(Check.Topic, "the row has no column " + QuoteText(Check.Column) + " (authored names: " + Check.Columns + ")");
					}},
				{.Name = NoRule, .Value = true},
			};

			const TRuleRow<FFieldTrace, bool, FNoteWords> FieldRows[] = {
				{.Name = {EDemoRule::SkipContainer, "SkipContainer", PanelSection, "arrays, sets and maps are not looked into"}, .Holds = [](const FFieldTrace& Field)
					{
						return Field.Kind == EPropertyKind::Array || Field.Kind == EPropertyKind::Set || Field.Kind == EPropertyKind::Map;
					},
					.Tell = [](const FFieldTrace& Field)
					{
						const std::string Items = Field.Kind == EPropertyKind::Map ? "" : " of " + std::to_string(Field.NumItems);
						return Note(EResolutionTopic::Skipped, Field.Column + " (" + GetKindWord(Field.Kind) + Items + ": containers are never looked into)");
					}},
				{.Name = {EDemoRule::SkipClassReference, "SkipClassReference", PanelSection, "class references are passed over"}, .Holds = [](const FFieldTrace& Field)
					{
						return Field.Kind == EPropertyKind::Class || Field.Kind == EPropertyKind::SoftClass;
					},
					.Tell = [](const FFieldTrace& Field)
					{
						return Note(EResolutionTopic::Skipped, Field.Column + " is " + Field.Declared + ": class references are never read");
					}},
				{.Name = NoRule, .Holds = [](const FFieldTrace& Field)
					{
						return !StandIn::IsObjectTyped(Field.Kind);
					}},
				{.Name = {EDemoRule::SkipNotDeclaredMesh, "SkipNotDeclaredMesh", PanelSection, "a property not declared as SkeletalMesh is passed over"}, .Holds = IsFalse<&FFieldTrace::bDeclaredMesh>, .Tell = [](const FFieldTrace& Field)
					{
						const std::string Holds = Field.Column + " holds " + Field.Reference.GetName() + " but is declared as " + Field.Declared;
						return Field.bHoldsMesh ? Note(EResolutionTopic::Skipped, Holds + ": only properties declared as SkeletalMesh count") : FNoteWords();
					}},
				{.Name = NoRule, .Value = true},
			};

			const TRuleRow<FFieldTrace, bool, FNoteWords> ArrayTailRows[] = {
				{.Name = {EDemoRule::SkipFixedArrayTail, "SkipFixedArrayTail", PanelSection, "elements after the first of a fixed-size array"}, .Holds = [](const FFieldTrace& Field)
					{
						return Field.ArrayDim > 1;
					},
					.Value = true,
					.Tell = [](const FFieldTrace& Field)
					{
						const std::string Tail = Field.ArrayDim > 2 ? "elements 1 to " + std::to_string(Field.ArrayDim - 1) : std::string("element 1");
						return Note(EResolutionTopic::Skipped, Field.Column + " " + Tail + " (only element 0 of a fixed-size array is read)");
					}},
				{.Name = NoRule},
			};

			/** The field as the account names a mesh it reads: "Parts.Main", "Main (element 0 of 3)". */
			std::string ReadColumn(const FFieldTrace& Field)
			{
				return Field.Column + (Field.ArrayDim > 1 ? " (element 0 of " + std::to_string(Field.ArrayDim) + ")" : "");
			}

			const TRuleRow<FFieldTrace, bool, FNoteWords> HeldMeshRows[] = {
				{.Name = {EDemoRule::SkipNull, "SkipNull", PanelSection, "a null mesh property"}, .Holds = [](const FFieldTrace& Field)
					{
						return !Field.Reference.IsSet() && Field.Path.IsEmpty();
					},
					.Tell = [](const FFieldTrace& Field)
					{
						return Note(EResolutionTopic::Skipped, ReadColumn(Field) + " is null");
					}},
				{.Name = {EDemoRule::SkipNotLoadable, "SkipNotLoadable", PanelSection, "a mesh reference that does not load"}, .Holds = [](const FFieldTrace& Field)
					{
						return !Field.Reference.IsSet();
					},
					.Tell = [](const FFieldTrace& Field)
					{
						const std::string Path = ToStd(Field.Path);
						return Note(EResolutionTopic::Skipped,
							ReadColumn(Field) + (Field.bAssetOnDisk ? ": " + Path + " is not in memory (" + Field.Declared + " does not load)" : ": no asset at " + Path + ", nothing loads"));
					}},
				{.Name = {EDemoRule::SkipNotAMesh, "SkipNotAMesh", PanelSection, "a mesh property holding something else"}, .Holds = IsFalse<&FFieldTrace::bHoldsMesh>, .Tell = [](const FFieldTrace& Field)
					{
						const FReference& Reference = Field.Reference;
						const std::string Class = Reference.GetClass() != nullptr ? ToStd(Reference.GetClass()->GetName()) : std::string("?");
						return Note(EResolutionTopic::Skipped, ReadColumn(Field) + " holds " + Reference.GetName() + ", a " + Class + ", not a skeletal mesh" + (Reference.Object == nullptr ? " (loaded all the same)" : ""));
					}},
				{.Name = {EDemoRule::SkipDuplicateMesh, "SkipDuplicateMesh", PanelSection, "a mesh that occurs twice is listed once"}, .Holds = IsTrue<&FFieldTrace::bListed>, .Tell = [](const FFieldTrace& Field)
					{
						return Note(EResolutionTopic::Skipped, ReadColumn(Field) + ": " + Field.Reference.GetName() + " again (listed once)");
					}},
				{.Name = {EDemoRule::SoftMeshLoads, "SoftMeshLoads", PanelSection, "a soft mesh reference not in memory is loaded"}, .Holds = [](const FFieldTrace& Field)
					{
						return Field.Reference.Object == nullptr && Field.Kind == EPropertyKind::Soft;
					},
					.Value = true,
					.Tell = [](const FFieldTrace& Field)
					{
						return Note(EResolutionTopic::Meshes, Field.Reference.GetName() + " (" + ReadColumn(Field) + ", soft, not loaded: the module loads " + Field.Reference.GetPath() + ")");
					}},
				{.Name = {EDemoRule::MeshCounts, "MeshCounts", PanelSection, "a property declared as SkeletalMesh counts"}, .Value = true, .Tell = [](const FFieldTrace& Field)
					{
						const std::string How = Field.Reference.Object == nullptr ? ", loads with its table" : Field.Kind == EPropertyKind::Soft ? ", soft, loaded"
																																				 : "";
						return Note(EResolutionTopic::Meshes, Field.Reference.GetName() + " (" + ReadColumn(Field) + How + ")");
					}},
			};

			const TRuleRow<FMaterialSlot, bool, FNoteWords> MaterialRows[] = {
				{.Name = NoRule, .Holds = [](const FMaterialSlot& Slot)
					{
						return !Slot.Material.IsSet();
					}},
				{.Name = {EDemoRule::SkipDuplicateMaterial, "SkipDuplicateMaterial", PanelSection, "a material of several meshes or slots is listed once"}, .Holds = IsTrue<&FMaterialSlot::bListed>, .Tell = [](const FMaterialSlot& Slot)
					{
						return Note(EResolutionTopic::Skipped, Slot.Material.GetName() + " of " + Slot.Mesh + " again (listed once)");
					}},
				{.Name = {EDemoRule::MaterialCounts, "MaterialCounts", PanelSection, "a mesh's materials follow it"}, .Value = true, .Tell = [](const FMaterialSlot& Slot)
					{
						return Note(EResolutionTopic::Materials, Slot.Material.GetName() + " (" + Slot.Mesh + " slot " + std::to_string(Slot.Index) + ")");
					}},
			};
		}

		const TRuleFamily<FTableTrace, FTableChoice, FNoteWords> TableRules{TableRows};
		const TRuleFamily<FColumnCheck, bool, FNoteWords> ColumnRules{ColumnRows};
		const TRuleFamily<FFieldTrace, bool, FNoteWords> FieldRules{FieldRows};
		const TRuleFamily<FFieldTrace, bool, FNoteWords> ArrayTailRules{ArrayTailRows};
		const TRuleFamily<FFieldTrace, bool, FNoteWords> HeldMeshRules{HeldMeshRows};
		const TRuleFamily<FMaterialSlot, bool, FNoteWords> MaterialRules{MaterialRows};

		// The underlayer slot.

		FCharacterRowFacts ReadCharacterRowFacts(const FString& Character, const StandIn::FInspectedTable& Table)
		{
			FCharacterRowFacts Facts;
			Facts.Character = Character;
			Facts.RetryRow = Character + ToFString(DemoContract::MannequinRowSuffix);
			Facts.bOwnRow = Reading::FindInspectedRow(Table, Character) != nullptr;
			Facts.bMannequin = IsOneOf(Character, DemoContract::MannequinNames);
			Facts.bRetryRow = Reading::FindInspectedRow(Table, Facts.RetryRow) != nullptr;
			return Facts;
		}

		namespace
		{
			const TRuleRow<FString, std::optional<int32>, FNoteWords> VariantRows[] = {
				{.Name = {EDemoRule::UnderlayerVariantOutOfRange, "UnderlayerVariantOutOfRange", ShirtSection, "underlayer, an option whose leading number is no shirt variant"}, .Holds = [](const FString& Option)
					{
						return !IsVariant(Option);
					},
					.Words = Note(EResolutionTopic::Row, "the option's leading number is not one of " + std::to_string(DemoContract::FirstShirtVariant) + " to " + std::to_string(DemoContract::LastShirtVariant) + ": no shirt")},
				{.Name = NoRule, .Give = [](const FString& Option)
					{
						return std::optional<int32>(static_cast<int32>(ReadLeadingInteger(Option)));
					}},
			};

			std::string TellLookup(const FShirtTrace& Shirt)
			{
				return Reading::DescribeLookup(*Shirt.Row);
			}

			const TRuleRow<FShirtTrace, std::optional<FString>, FNoteWords> CharacterRowRows[] = {
				{.Name = {EDemoRule::OwnCharacterRow, "OwnCharacterRow", ShirtSection, "the character table's row named as the character"}, .Holds = [](const FShirtTrace& Shirt)
					{
						return Shirt.RowFacts.bOwnRow;
					},
					.Give = [](const FShirtTrace& Shirt)
					{
						return std::optional<FString>(Shirt.RowFacts.Character);
					},
					.Tell = [](const FShirtTrace& Shirt)
					{
						return Note(EResolutionTopic::Row, TellLookup(Shirt));
					}},
				{.Name = {EDemoRule::MannequinRetryRow, "MannequinRetryRow", ShirtSection, "Manny or Quinn without a row of its own: its _UE5 row"}, .Holds = [](const FShirtTrace& Shirt)
					{
						return Shirt.RowFacts.bMannequin && Shirt.RowFacts.bRetryRow;
					},
					.Give = [](const FShirtTrace& Shirt)
					{
						return std::optional<FString>(Shirt.RowFacts.RetryRow);
					},
					.Tell = [](const FShirtTrace& Shirt)
					{
						return Note(EResolutionTopic::Row, "no row " + QuoteText(ToStd(Shirt.RowFacts.Character)) + ", so the mannequin's " + QuoteText(ToStd(Shirt.RowFacts.RetryRow)) + " is tried; " + TellLookup(Shirt));
					}},
				{.Name = {EDemoRule::NoCharacterRow, "NoCharacterRow", ShirtSection, "no row for the character"}, .Tell = [](const FShirtTrace& Shirt)
					{
						const std::string Retry = QuoteText(ToStd(Shirt.RowFacts.RetryRow));
						std::string Why;
						if (Shirt.RowFacts.bMannequin)
						{
							Why = "; nor the mannequin's " + Retry;
						}
						else if (Shirt.RowFacts.bRetryRow)
						{
							Why = "; the row " + Retry + " is not tried: the \"" + DemoContract::MannequinRowSuffix + "\" retry is only for "
								+ JoinWords(DemoContract::MannequinNames, " and ");
						}
						return Note(EResolutionTopic::Row, TellLookup(Shirt) + Why);
					}},
			};

			const TRuleRow<FMeshWalk, bool, FNoteWords> ShirtMeshRows[] = {
				{.Name = {EDemoRule::UnderlayerFirstMesh, "UnderlayerFirstMesh", ShirtSection, "underlayer, the first mesh of DemoShirt"}, .Holds = [](const FMeshWalk& Walk)
					{
						return !Walk.Meshes.empty();
					},
					.Value = true,
					.Tell = [](const FMeshWalk& Walk)
					{
						std::string Others;
						for (size_t Index = 1; Index < Walk.Meshes.size(); ++Index)
						{
							Others = Joined(Others, Walk.Meshes[Index].Mesh.GetName() + " (only the first shirt mesh counts)");
						}
						return Note(EResolutionTopic::Skipped, Others);
					}},
				{.Name = NoRule, .Words = Note(EResolutionTopic::Meshes, std::string("no skeletal mesh in ") + DemoContract::DemoShirtColumn)},
			};

			FNoteWords TellShirtMaterial(const FPackAssetRead& Material)
			{
				return Note(EResolutionTopic::Materials, DescribeRead(Material));
			}

			const TRuleRow<FPackAssetRead, bool, FNoteWords> ShirtMaterialRows[] = {
				{.Name = {EDemoRule::UnderlayerMaterial, "UnderlayerMaterial", ShirtSection, "underlayer, the variant's material"}, .Holds = [](const FPackAssetRead& Material)
					{
						return Material.Reference.IsSet();
					},
					.Value = true,
					.Tell = TellShirtMaterial},
				{.Name = {EDemoRule::UnderlayerNoMaterial, "UnderlayerNoMaterial", ShirtSection, "underlayer, the variant's material missing"}, .Tell = TellShirtMaterial},
			};

			// What the panel shows.

			std::string CountTiles(const FResolution& Result)
			{
				return Text::CountOf(static_cast<int64>(Result.Assets.size()), "tile", "tiles");
			}

			const TRuleRow<FResolution, FResultLook, FNoteWords> ResultRows[] = {
				{.Name = {EDemoRule::NoSlot, "NoSlot", MissingSection, "no slot: the hint"}, .Holds = [](const FResolution& Result)
					{
						return Result.Slot.empty();
					},
					.Value = {true, ""},
					.Tell = [](const FResolution& Result)
					{
						return Note(EResolutionTopic::Result, CountTiles(Result) + ", the hint (no slot)");
					}},
				{.Name = {EDemoRule::NothingFound, "NothingFound", MissingSection, "a slot, but nothing found: the empty-state text"}, .Holds = [](const FResolution& Result)
					{
						return Result.Assets.empty();
					},
					.Value = {false, DemoContract::EmptyStateText},
					.Tell = [](const FResolution& Result)
					{
						return Note(EResolutionTopic::Result, CountTiles(Result) + ", the empty-state text " + QuoteText(DemoContract::EmptyStateText));
					}},
				{.Name = {EDemoRule::ShowsAssets, "ShowsAssets", MissingSection, "the slot's assets found: meshes, then materials"}, .Tell = [](const FResolution& Result)
					{
						return Note(EResolutionTopic::Result, CountTiles(Result));
					}},
			};
		}

		const TRuleFamily<FString, std::optional<int32>, FNoteWords> VariantRules{VariantRows};
		const TRuleFamily<FShirtTrace, std::optional<FString>, FNoteWords> CharacterRowRules{CharacterRowRows};
		const TRuleFamily<FMeshWalk, bool, FNoteWords> ShirtMeshRules{ShirtMeshRows};
		const TRuleFamily<FPackAssetRead, bool, FNoteWords> ShirtMaterialRules{ShirtMaterialRows};
		const TRuleFamily<FResolution, FResultLook, FNoteWords> ResultRules{ResultRows};
	}

	// What a session keeps, and what a rebuild and a double-click leave.

	namespace
	{
		const TRuleRow<FStartFacts, bool, std::string> StartRows[] = {
			{.Name = {EDemoRule::StartDuringPlayKeepsPanel, "StartDuringPlayKeepsPanel", SessionSection, "a start during a session keeps the panel, its tiles and their selection"},
				.Holds = IsTrue<&FStartFacts::bDuringSession>,
				.Value = true,
				.Tell = [](const FStartFacts& Facts)
				{
					return std::string("a start during a session comes into the same play world: the panel, its tiles and their selection stay as they were, and ")
						+ (Facts.bSimulate ? "a simulation's start leaves the module's ticker as it was" : "the module registers its ticker anew");
				}},
			{.Name = NoRule},
		};

		const TRuleRow<FScreenFacts, bool, std::string> KeptPanelRows[] = {
			{.Name = {EDemoRule::HiddenScreenKeepsPanel, "HiddenScreenKeepsPanel", SessionSection, "a screen that left the viewport keeps its panel while its host and list live"},
				.Holds = IsFalse<&FScreenFacts::bInViewport>,
				.Value = true,
				.Tell = [](const FScreenFacts& Screen)
				{
					return "stays on " + Screen.Name + ", out of the viewport: an attached panel stays while its host and list live; only a search passes over a screen out of the viewport";
				}},
			{.Name = NoRule},
		};

		const TRuleRow<FRebuildFacts, bool, std::string> RebuildSelectionRows[] = {
			{.Name = {EDemoRule::RebuildClearsTileSelection, "RebuildClearsTileSelection", SessionSection, "a rebuild clears the tile selection"},
				.Holds = [](const FRebuildFacts& Facts)
				{
					return !Facts.SelectedBefore.empty();
				},
				.Value = true,
				.Words = "which clears the tile selection"},
			{.Name = NoRule},
		};

		const TRuleRow<FDoubleClickFacts, bool, std::string> DoubleClickRows[] = {
			{.Name = {EDemoRule::DoubleClickAssetGone, "DoubleClickAssetGone", MissingSection, "a double-click on a tile whose asset is gone opens nothing"},
				.Holds = [](const FDoubleClickFacts& Facts)
				{
					return !Facts.bInMemory && !Facts.bOnDisk;
				},
				.Tell = [](const FDoubleClickFacts& Facts)
				{
					return Facts.Asset + " is neither in memory nor on disk: the double-click opens nothing";
				}},
			{.Name = NoRule, .Value = true},
		};
	}

	const TRuleFamily<FStartFacts, bool> StartRules{StartRows};
	const TRuleFamily<FScreenFacts, bool> KeptPanelRules{KeptPanelRows};
	const TRuleFamily<FRebuildFacts, bool> RebuildSelectionRules{RebuildSelectionRows};
	const TRuleFamily<FDoubleClickFacts, bool> DoubleClickRules{DoubleClickRows};

	// The rules, gathered from the rows.

	namespace
	{
		/** The names of the rows of these families that have a rule of their own, in the order of EDemoRule. */
		template<typename... TFamilies>
		std::vector<FRuleName> GatherRules(const TFamilies&... Families)
		{
			std::vector<FRuleName> Names;
			const auto AddNames = [&Names](const auto& Family)
			{
				for (const auto& Row : Family.Rows)
				{
					if (Row.Name.Rule != EDemoRule::Count)
					{
						Names.push_back(Row.Name);
					}
				}
			};
			(AddNames(Families), ...);
			std::stable_sort(Names.begin(), Names.end(), [](const FRuleName& A, const FRuleName& B)
				{
					return A.Rule < B.Rule;
				});
			return Names;
		}
	}

	std::span<const FRuleName> GetDemoRules()
	{
		static const std::vector<FRuleName> Rules = GatherRules(SessionEventRules, TickRules, ScreenRules, AttachRules, SwitcherRules, NoticeRules,
			LeftHostRules, NewPanelRules, PollRules, Trace::TextRules, Trace::ItemRules, Trace::CharacterRules,
			Trace::CollectRules, Trace::PanelRules, Trace::TableRules, Trace::ColumnRules, Trace::FieldRules, Trace::ArrayTailRules,
			Trace::HeldMeshRules, Trace::MaterialRules, Trace::VariantRules, Trace::CharacterRowRules, Trace::ShirtMeshRules, Trace::ShirtMaterialRules,
			Trace::ResultRules, StartRules, KeptPanelRules, RebuildSelectionRules, DoubleClickRules);
		return Rules;
	}

	const char* DescribeRule(const EDemoRule Rule)
	{
		for (const FRuleName& Name : GetDemoRules())
		{
			if (Name.Rule == Rule)
			{
				return Name.Words;
			}
		}
		return "?";
	}

	std::string ListDemoRules()
	{
		std::string Text = "| rule | section | what |\n|---|---|---|\n";
		for (const FRuleName& Name : GetDemoRules())
		{
			Text += std::string("| `") + Name.Name + "` | " + Name.Section + " | " + Name.Words + " |\n";
		}
		return Text;
	}

	bool SameText(const std::string_view Text, const std::string_view Other)
	{
		return Text::Fold(Text) == Text::Fold(Other);
	}

	bool SameText(const FString& Text, const char* Fixed)
	{
		return SameText(ToStd(Text), Fixed);
	}

	bool IsReadForMesh(const StandIn::EPropertyKind Kind, const bool bDeclaredMesh)
	{
		Trace::FFieldTrace Field;
		Field.Kind = Kind;
		Field.bDeclaredMesh = bDeclaredMesh;
		return Trace::FieldRules.Decide(Field).Value;
	}
}
