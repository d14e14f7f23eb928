// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ModelOracle.h"

#include "PlayKit/PanelView.h"
#include "SessionState.h"

#include "Blueprint/UserWidget.h"
#include "Components/NativeWidgetHost.h"
#include "Containers/Ticker.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "StandIn/Strings.h"
#include "StandIn/Ticker.h"
#include "StandIn/UMG.h"

#include <algorithm>

namespace PlayKit
{
	namespace
	{
		/** Labels are padded to this width, as the account's are. */
		const size_t LabelWidth = 11;

		// A label longer than ten characters still gets one space after it: "model" is padded to
		// 11 columns, a label of 11 to 12.
		std::string MakeLine(const std::string& Indent, const char* Label, const std::string& Text)
		{
			std::string Padded = Label;
			Padded.resize(std::max(LabelWidth, Padded.size() + 1), ' ');
			return Indent + Padded + Text + "\n";
		}

		// Line breaks are shown as a backslash and "n", so that a quoted value stays on one line
		// of the account.
		std::string Quote(const std::string& Text)
		{
			std::string Result = "\"";
			for (const char Character : Text)
			{
				Result += Character == '\n' ? std::string("\\n") : std::string(1, Character);
			}
			return Result + "\"";
		}

		bool SameIgnoringCase(const std::string& A, const std::string& B)
		{
			return StandIn::FromUtf8(A).Equals(StandIn::FromUtf8(B), ESearchCase::IgnoreCase);
		}

		/** The host that shows an inspector panel, and the panel; the first such host in creation order. */
		StandIn::FHostContent FindShownPanel()
		{
			for (const StandIn::FHostContent& Host : StandIn::GetNativeWidgetHostContents())
			{
				if (FPanelView::IsPanel(Host.Content))
				{
					return Host;
				}
			}
			// The empty result has no content, which is what callers test for.
			return StandIn::FHostContent();
		}

		std::string DescribeMemory(const FPanelMemory& Memory)
		{
			return "slot " + Quote(Memory.Slot) + ", option " + Quote(Memory.Option) + ", character " + Quote(Memory.Character);
		}
	}

	// Slot, option and character start empty, so a first poll that resolves to three empty values
	// counts as no change and leaves the hint alone on show.
	FPanelMemory MakeNewPanelMemory()
	{
		FPanelMemory Memory;
		Memory.Look.bHintShown = true;
		return Memory;
	}

	// Returns whether the poll rebuilds the panel. The look changes only together with the three
	// remembered values, so a panel that is not rebuilt is still expected to show its old tiles,
	// even if the resolution now gives others.
	bool ApplyPoll(FPanelMemory& Memory, const FResolution& Resolution)
	{
		if (!Resolution.bScreenAlive)
		{
			return false;
		}
		// A change from "Gloves" to "gloves" alone is no change; the memory then keeps the old
		// spelling as well.
		if (SameIgnoringCase(Memory.Slot, Resolution.Slot) && SameIgnoringCase(Memory.Option, Resolution.Option)
			&& SameIgnoringCase(Memory.Character, Resolution.Character))
		{
			return false;
		}
		Memory.Slot = Resolution.Slot;
		Memory.Option = Resolution.Option;
		Memory.Character = Resolution.Character;
		Memory.Look.Tiles = Resolution.GetAssetNames();
		Memory.Look.bHintShown = Resolution.bHintShown;
		Memory.Look.EmptyText = Resolution.EmptyText;
		return true;
	}

	// Lists only the parts that differ, on both sides in the same order, such as: expected empty
	// text "A", found empty text "B". An empty result means that the two agree, and AfterAdvance
	// relies on that.
	std::string DescribeDisagreement(const FPanelState& Expected, const FPanelState& Found)
	{
		std::string Wanted;
		std::string Shown;
		const auto Add = [&Wanted, &Shown](const std::string& Part, const std::string& WantedValue, const std::string& ShownValue)
		{
			Wanted += (Wanted.empty() ? "" : ", ") + Part + " " + WantedValue;
			Shown += (Shown.empty() ? "" : ", ") + Part + " " + ShownValue;
		};
		if (Expected.Tiles != Found.Tiles)
		{
			Add("tiles", Player::JoinNames(Expected.Tiles), Player::JoinNames(Found.Tiles));
		}
		if (Expected.bHintShown != Found.bHintShown)
		{
			Add("hint", std::string(Words::Shown.Of(Expected.bHintShown)), std::string(Words::Shown.Of(Found.bHintShown)));
		}
		if (Expected.EmptyText != Found.EmptyText)
		{
			Add("empty text", Quote(Expected.EmptyText), Quote(Found.EmptyText));
		}
		return Wanted.empty() ? std::string() : "expected " + Wanted + ", found " + Shown;
	}

	// OutState is written only on success; on false it keeps what the caller had in it.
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
		return true;
	}

	// Must run before the ticker advances: it predicts whether the module will poll and resolves
	// the screen as the poll will find it. AfterAdvance then applies that prediction and compares.
	void FModelOracle::BeforeAdvance(const float Seconds)
	{
		bPolls = false;
		Polled = FResolution();
		const StandIn::FHostContent Shown = FindShownPanel();
		ShownBefore = Shown.Content;
		// A panel the oracle does not follow yet gets no prediction; AfterAdvance takes it up and
		// sets the reason.
		if (!Shown.Content.IsValid() || Shown.Content != Panel.Pin())
		{
			Reason.clear();
			return;
		}
		// Whether a ticker is due depends on the length of this advance, so Seconds must be the
		// same value the ticker is then advanced by.
		if (StandIn::FTickerAccess::NumDue(FTSTicker::GetCoreTicker(), Seconds) == 0)
		{
			Reason = "not polled: the module's ticker is not due in this advance; the panel keeps what it shows";
			return;
		}
		if (GEditor == nullptr || GEditor->PlayWorld == nullptr)
		{
			Reason = "not polled: the editor has no play world; the panel keeps what it shows";
			return;
		}
		// The host's user widget is the screen the panel was made for; it is null once that object is destroyed.
		bPolls = true;
		Polled = ResolveScreen(Shown.Host->GetTypedOuter<UUserWidget>());
	}

	std::optional<FModelDisagreement> FModelOracle::AfterAdvance(const std::string& Indent)
	{
		const StandIn::FHostContent Shown = FindShownPanel();
		if (!Shown.Content.IsValid())
		{
			// Forgetting the panel makes the next one shown count as new, with a fresh memory.
			Panel.Reset();
			return std::nullopt;
		}
		if (Shown.Content != Panel.Pin())
		{
			// Panels appear only in the module's tick, which never polls the panel it has just made. One that
			// was there before the oracle followed anything has a history the oracle does not know.
			Panel = Shown.Content;
			// A panel already shown before this advance, but not followed, was there before the
			// oracle. Its memory is a guess, so it is never compared; checking starts with the
			// next panel that appears during an advance.
			bKnown = Shown.Content != ShownBefore.Pin();
			Memory = MakeNewPanelMemory();
			Reason = "a new panel: it shows the hint alone until its first poll, on the next tick";
		}
		else if (bPolls && !Polled.bScreenAlive)
		{
			Reason = "polled, but the panel's screen is gone: the panel keeps what it shows";
		}
		else if (bPolls)
		{
			// Copied first because ApplyPoll overwrites the memory, and the reason has to name the
			// values before the rebuild.
			const FPanelMemory Before = Memory;
			Reason = ApplyPoll(Memory, Polled) ? "polled and rebuilt, from " + DescribeMemory(Before)
											   : "polled, not rebuilt: the same slot, option and character as the last rebuild (letter case ignored)";
		}
		// The prediction is used up, so a second call without BeforeAdvance cannot apply the same
		// poll again.
		bPolls = false;

		FPanelState Found;
		// The comparison also runs when nothing was polled: the panel must then still match the
		// look remembered from its last rebuild.
		if (!bKnown || !ReadPanelState(Shown.Content, Found))
		{
			return std::nullopt;
		}
		const std::string Summary = DescribeDisagreement(Memory.Look, Found);
		if (Summary.empty())
		{
			return std::nullopt;
		}
		FModelDisagreement Disagreement;
		Disagreement.Summary = Summary;
		if (Polled.bScreenAlive)
		{
			Disagreement.Account = DescribeResolution(Polled, Indent);
		}
		// Reason comes from BeforeAdvance when no poll was due and from the branches above
		// otherwise, so this line tells why the remembered look is the expected one.
		Disagreement.Account += MakeLine(Indent, "model", Reason + "; the panel must show the rebuild for " + DescribeMemory(Memory));
		return Disagreement;
	}
}
