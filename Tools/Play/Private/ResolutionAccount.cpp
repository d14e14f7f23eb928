// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ResolutionModel.h"
#include "SessionState.h"

#include <algorithm>

namespace PlayKit
{
	namespace
	{
		/** Labels are padded to this width, as the transcript's state lines are. */
		const size_t LabelWidth = 11;

		std::string Quote(const std::string& Text)
		{
			std::string Result = "\"";
			for (const char Character : Text)
			{
				Result += Character == '\n' ? std::string("\\n") : std::string(1, Character);
			}
			return Result + "\"";
		}

		std::string MakeLine(const std::string& Indent, const char* Label, const std::string& Text)
		{
			std::string Padded = Label;
			Padded.resize(std::max(LabelWidth, Padded.size() + 1), ' ');
			return Indent + Padded + Text + "\n";
		}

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
			return "note";
		}

		/** The panel's look in words: "[A, B], hint collapsed, empty text """. */
		std::string DescribeLook(const std::vector<std::string>& Tiles, bool bHintShown, const std::string& EmptyText)
		{
			return Player::JoinNames(Tiles) + ", hint " + std::string(Words::Shown.Of(bHintShown)) + ", empty text " + Quote(EmptyText);
		}
	}

	bool PanelAgrees(const FResolution& Resolution, const FPanelState& Panel)
	{
		return Resolution.GetAssetNames() == Panel.Tiles && Resolution.bHintShown == Panel.bHintShown && Resolution.EmptyText == Panel.EmptyText;
	}

	std::string DescribeResolution(const FResolution& Resolution, const std::string& Indent)
	{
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
					Line += (Line.empty() ? "" : "; ") + Note.Text;
				}
			}
			if (Topic == EResolutionTopic::Item && Resolution.bScreenAlive)
			{
				Line = "slot " + Quote(Resolution.Slot) + ", option " + Quote(Resolution.Option) + (Line.empty() ? "" : ": " + Line);
			}
			if (Topic == EResolutionTopic::Character && Resolution.bScreenAlive)
			{
				Line = Quote(Resolution.Character) + (Line.empty() ? "" : ": " + Line);
			}
			if (Line.empty())
			{
				continue;
			}
			Text += MakeLine(Indent, TopicLabel(Topic), Line);
		}
		return Text;
	}

	std::string DescribePanelComparison(const FResolution& Resolution, const FPanelState* Panel, const std::string& Indent)
	{
		if (!Resolution.bScreenAlive)
		{
			return "";
		}
		if (Panel == nullptr)
		{
			return MakeLine(Indent, "on screen", "no panel attached: the module attaches it on the first tick after the screen is shown (a `tick` step)");
		}
		if (PanelAgrees(Resolution, *Panel))
		{
			return MakeLine(Indent, "on screen", "the panel shows what the rules give");
		}
		// clang-format off
		return MakeLine(Indent, "on screen", "the panel shows " + DescribeLook(Panel->Tiles, Panel->bHintShown, Panel->EmptyText) + "; the rules give "
			+ DescribeLook(Resolution.GetAssetNames(), Resolution.bHintShown, Resolution.EmptyText)
			+ ": the panel rebuilds on a tick (a `tick` step), and only when the slot, the option or the character changed since its last rebuild");
		// clang-format on
	}
}
