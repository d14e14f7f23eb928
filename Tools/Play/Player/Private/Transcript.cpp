// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/ResolutionModel.h"
#include "PlayKit/ScenarioWriter.h"

#include "Blueprint/UserWidget.h"
#include "Components/NativeWidgetHost.h"
#include "Templates/Casts.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"

#include <algorithm>
#include <sstream>

namespace PlayKit::Player
{
	namespace
	{
		// Right-aligns a line number in four columns: 7 becomes three spaces and "7", while 12345
		// is kept whole. The size test must come before the subtraction, because 4 - Text.size()
		// is unsigned and would wrap to a huge count for longer numbers.
		std::string Pad(const int32 Line)
		{
			const std::string Text = std::to_string(Line);
			return std::string(Text.size() < 4 ? 4 - Text.size() : 0, ' ') + Text;
		}
	}

	// Two spaces, four columns of line number and two more spaces put the step's text at offset 8,
	// two columns left of the labels DescribeState writes.
	std::string DescribeStepLine(const FStep& Step)
	{
		return "  " + Pad(Step.Line) + "  " + WriteStepText(Step) + "\n";
	}

	// The failure count also covers steps that could not be carried out, so it can be above zero
	// with no checks at all. No line break is added here, unlike in DescribeStepLine.
	std::string DescribeClosingLine(const std::string& File, const FPlayResult& Result, const bool bHasExpectStep)
	{
		return File + ": " + CountOf(Result.Checks, "check", "checks") + (bHasExpectStep ? "" : " (no expect step)") + ", "
			+ std::to_string(Result.Failures) + " failed";
	}

	// Indices are written in the order given, without sorting: {2, 0} becomes "2, 0".
	std::string DescribeSelection(const std::vector<int32>& Selected)
	{
		if (Selected.empty())
		{
			return "none";
		}
		std::string Text;
		for (const int32 Index : Selected)
		{
			Text += (Text.empty() ? "" : ", ") + std::to_string(Index);
		}
		return Text;
	}

	namespace
	{
		/** The screen whose host shows the panel, or null. */
		const StandIn::FUserWidgetInstance* FindPanelScreen(const FSessionState& State, const TSharedPtr<SWidget>& Panel)
		{
			for (const auto& [Id, Instance] : State.ScreenInstances)
			{
				// The cast gives null for a screen without such a host, and the loop then goes on
				// to the next screen.
				const UNativeWidgetHost* Host = Cast<UNativeWidgetHost>(Instance.FindWidget(FName(DemoContract::InspectorHost)));
				if (Host != nullptr && Host->GetContent() == Panel)
				{
					// This points into State.ScreenInstances, so use it only while that entry
					// stays in place.
					return &Instance;
				}
			}
			return nullptr;
		}

		/**
		 * What the panel inspects, as the demo's screen says it: the catalogue item the poll takes, the doll slot
		 * with its equipped value, and the character the demo shows.
		 */
		void DescribeInspected(std::ostringstream& Text, const std::string& Indent, const StandIn::FUserWidgetInstance& Instance)
		{
			UUserWidget* Screen = Instance.Get();
			UObject* Selected = GetCatalogueSelection(Screen);
			Text << MakeLabelLine(Indent, "item", Selected != nullptr ? ToStd(Selected->GetName()) : "none");
			// Without a user widget there are no properties to read, so only the item line is
			// written.
			if (Screen == nullptr)
			{
				return;
			}
			// A missing property and an empty one both mean that no slot is selected, and both
			// print "none".
			const std::string Slot = ReadTextProperty(Screen, DemoContract::SelectedDollSlot).value_or("");
			std::string DollSlot = "none";
			if (!Slot.empty())
			{
				const std::string Property = DemoContract::EquippedPrefix + Slot;
				const std::optional<std::string> Equipped = ReadTextProperty(Screen, Property);
				// A property that does not exist is named, so that it can be told from one that
				// exists and holds an empty text, which prints as a pair of quotes.
				DollSlot = Slot + " = " + (Equipped.has_value() ? QuoteText(*Equipped) : "no property " + Property);
			}
			Text << MakeLabelLine(Indent, "doll slot", DollSlot);
			// The character comes from the resolution model, worked out from the same selected
			// item as the item line.
			Text << MakeLabelLine(Indent, "character", QuoteText(ResolveSelection(Screen, Selected).Character));
		}
	}

	std::string DescribeState(const FSessionState& State)
	{
		std::ostringstream Text;
		const std::string Indent(10, ' ');
		// clang-format off
		Text << MakeLabelLine(Indent, "session", std::string(State.IsPlaying() ? (State.IsSimulating() ? "simulating" : "playing") : "none")
			+ ", module " + (State.ModuleHost.IsLoaded() ? "loaded" : "not loaded") + ", ticker " + std::string(Words::OnOff.Of(State.IsTickerOn())));
		// clang-format on
		Text << MakeLabelLine(Indent, "attached", State.DescribeAttached());
		// The strong reference is held until the function returns, so the panel cannot be
		// destroyed between its own lines and the counters at the end.
		const TSharedPtr<SWidget> Pinned = State.Panel.Pin();
		if (Pinned.IsValid())
		{
			const FPanelView View(Pinned.ToSharedRef());
			if (View.IsValid())
			{
				if (const StandIn::FUserWidgetInstance* Instance = FindPanelScreen(State, Pinned))
				{
					DescribeInspected(Text, Indent, *Instance);
				}
				Text << MakeLabelLine(Indent, "notice", std::string(Words::Shown.Of(View.IsNoticeShown())));
				Text << MakeLabelLine(Indent, "hint", std::string(Words::Shown.Of(View.IsHintShown())));
				Text << MakeLabelLine(Indent, "empty text", QuoteText(View.GetEmptyText()));
				// clang-format off
				Text << MakeLabelLine(Indent, "tiles", JoinNames(View.GetTileNames()) + ", selected " + DescribeSelection(View.GetSelectedTiles()) + ", "
					+ CountOf(View.GetRowCount(), "row", "rows"));
				// clang-format on
			}
		}
		else
		{
			// Written only when the widget itself is gone. A living widget that FPanelView does
			// not accept gets neither this line nor the panel lines.
			Text << MakeLabelLine(Indent, "panel", "none");
		}
		std::vector<std::string> Opened;
		// Requests are copied one for one, so an asset requested twice is listed twice.
		for (const StandIn::FOpenEditorRequest& Request : StandIn::GetOpenEditorRequests())
		{
			Opened.push_back(ToStd(Request.AssetName));
		}
		Text << MakeLabelLine(Indent, "opened", JoinNames(Opened));
		// Every counter an expectation reads, in the order of their keys; list refreshes are the panel's own.
		std::string Refreshes = "- (no panel)";
		if (Pinned.IsValid())
		{
			const FPanelView View(Pinned.ToSharedRef());
			// A widget that is not a valid view keeps the "no panel" text, since it has no refresh
			// count to give.
			Refreshes = View.IsValid() ? std::to_string(View.GetListRefreshCount()) : Refreshes;
		}
		// clang-format off
		Text << MakeLabelLine(Indent, "counters", "loads " + std::to_string(StandIn::GetLoadCount()) + ", list refreshes " + Refreshes + ", live panels "
			+ std::to_string(StandIn::GetLiveWidgetCount(FPanelView::GetPanelType())) + ", live thumbnails " + std::to_string(StandIn::GetLiveThumbnailCount()));
		// clang-format on
		return Text.str();
	}
}
