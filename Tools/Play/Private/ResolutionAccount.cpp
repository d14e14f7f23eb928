// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ResolutionModel.h"
#include "SessionState.h"

namespace PlayKit
{
	using Player::MakeLabelLine;
	using Player::QuoteText;

	namespace
	{
		// The switch has no default, so a compiler that warns about unhandled enumerators can
		// point out a new topic that lacks a label.
		const char* TopicLabel(EResolutionTopic Topic)
		{
			switch (Topic)
			{
			case EResolutionTopic::Item:
				return "item";
			case EResolutionTopic::Character:
				return "character";
			case EResolutionTopic::Panel:
				return "panel";
			case EResolutionTopic::Table:
				return "table";
			case EResolutionTopic::Row:
				return "row";
			case EResolutionTopic::Meshes:
				return "meshes";
			case EResolutionTopic::Materials:
				return "materials";
			case EResolutionTopic::Skipped:
				return "skipped";
			case EResolutionTopic::Result:
				return "result";
			}
			// Reached only by a value that no case handles.
			return "note";
		}

		/** The panel's look in words: "[A, B], hint collapsed, empty text """. */
		std::string DescribeLook(const std::vector<std::string>& Tiles, bool bHintShown, const std::string& EmptyText)
		{
			return Player::JoinNames(Tiles) + ", hint " + std::string(Words::Shown.Of(bHintShown)) + ", empty text " + QuoteText(EmptyText);
		}
	}

	// Tile order counts, as the name lists are compared element by element. The empty-state text
	// must match exactly as well.
	bool PanelAgrees(const FResolution& Resolution, const FPanelState& Panel)
	{
		return Resolution.GetAssetNames() == Panel.Tiles && Resolution.bHintShown == Panel.bHintShown && Resolution.EmptyText == Panel.EmptyText;
	}

	std::string DescribeResolution(const FResolution& Resolution, const std::string& Indent)
	{
		// Fixes the order of the printed lines, whatever order the notes were recorded in: a
		// skipped field noted before the first mesh still prints after the meshes. A topic left
		// out of this array would not be printed.
		const EResolutionTopic Order[] = {EResolutionTopic::Item, EResolutionTopic::Character, EResolutionTopic::Panel, EResolutionTopic::Table,
			EResolutionTopic::Row, EResolutionTopic::Meshes, EResolutionTopic::Materials, EResolutionTopic::Skipped, EResolutionTopic::Result};
		std::string Text;
		for (const EResolutionTopic Topic : Order)
		{
			std::string Line;
			for (const FResolutionNote& Note : Resolution.Account)
			{
				if (Note.Topic == Topic)
				{
					// Notes on one topic share a line, in the order recorded, joined by "; ".
					Line += (Line.empty() ? "" : "; ") + Note.Text;
				}
			}
			// While the screen is alive, the item line is printed even without notes. It opens
			// with the slot and option that were settled on, and the notes follow after a colon as
			// the reasons.
			if (Topic == EResolutionTopic::Item && Resolution.bScreenAlive)
			{
				Line = "slot " + QuoteText(Resolution.Slot) + ", option " + QuoteText(Resolution.Option) + (Line.empty() ? "" : ": " + Line);
			}
			if (Topic == EResolutionTopic::Character && Resolution.bScreenAlive)
			{
				Line = QuoteText(Resolution.Character) + (Line.empty() ? "" : ": " + Line);
			}
			// A topic with nothing to say gets no line at all.
			if (Line.empty())
			{
				continue;
			}
			Text += MakeLabelLine(Indent, TopicLabel(Topic), Line);
		}
		return Text;
	}

	// The order of the tests matters. Without a screen there is nothing to compare, a null Panel
	// must be caught before PanelAgrees dereferences it, and bPolled only chooses the explanation
	// once a difference is known.
	std::string DescribePanelComparison(const FResolution& Resolution, const FPanelState* Panel, const bool bPolled, const std::string& Indent)
	{
		if (!Resolution.bScreenAlive)
		{
			return "";
		}
		if (Panel == nullptr)
		{
			return MakeLabelLine(Indent, "on screen", "no panel attached (the attachment account says why)");
		}
		if (PanelAgrees(Resolution, *Panel))
		{
			return MakeLabelLine(Indent, "on screen", "the panel shows what the rules give");
		}
		const std::string Differs = "the panel shows " + DescribeLook(Panel->Tiles, Panel->bHintShown, Panel->EmptyText) + "; the rules give "
			+ DescribeLook(Resolution.GetAssetNames(), Resolution.bHintShown, Resolution.EmptyText);
		// A panel that has not polled yet still shows its first state, so a difference is expected
		// here and the advice is another tick. After a poll the reason must lie elsewhere, which
		// is the last message.
		if (!bPolled)
		{
			// clang-format off
			return MakeLabelLine(Indent, "on screen", Differs + ": the panel was attached by the latest tick and shows the hint until its first poll;"
				" it follows the selection from the tick after the one that attached it (another `tick` step)");
			// clang-format on
		}
		return MakeLabelLine(Indent, "on screen", Differs + ": the panel rebuilds on a tick, and only when the slot, the option or the character changed since its last rebuild");
	}
}
