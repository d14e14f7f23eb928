// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"

#include <sstream>

namespace PlayKit::Player
{
	namespace
	{
		std::string Pad(const int32 Line)
		{
			const std::string Text = std::to_string(Line);
			return std::string(Text.size() < 4 ? 4 - Text.size() : 0, ' ') + Text;
		}

		/** A step as the transcript shows it. */
		std::string DescribeStep(const FStep& Step)
		{
			struct FVisitor
			{
				std::string operator()(const FStartStep& Start) const
				{
					return Start.bSimulate ? "start: simulate" : "start";
				}
				std::string operator()(const FEndStep&) const
				{
					return "end";
				}
				std::string operator()(const FTickStep& Tick) const
				{
					return Tick.Count == 1 ? "tick" : "tick: " + std::to_string(Tick.Count);
				}
				std::string operator()(const FWaitStep& Wait) const
				{
					std::ostringstream Stream;
					Stream << "wait: " << Wait.Seconds;
					return Stream.str();
				}
				std::string operator()(const FAddStep& Add) const
				{
					return "add: " + Add.Screen;
				}
				std::string operator()(const FRemoveStep& Remove) const
				{
					return "remove: " + Remove.Screen;
				}
				std::string operator()(const FHideStep& Hide) const
				{
					return "hide: " + Hide.Screen;
				}
				std::string operator()(const FDestroyStep& Destroy) const
				{
					return Destroy.Widget.empty() ? "destroy: screen " + Destroy.Screen : "destroy: " + Destroy.Widget + " of " + Destroy.Screen;
				}
				std::string operator()(const FSelectStep& Select) const
				{
					return "select: " + JoinNames(Select.Items) + (Select.Screen.empty() ? "" : " on " + Select.Screen);
				}
				std::string operator()(const FSetStep& Set) const
				{
					return "set: " + Set.Object + "." + Set.Property;
				}
				std::string operator()(const FPickStep& Pick) const
				{
					return "pick: " + Pick.Object + " -> " + QuoteText(Pick.Option);
				}
				std::string operator()(const FVisibilityStep& Visibility) const
				{
					return "visibility: " + Visibility.Widget + " of " + Visibility.Screen + " -> " + LexToString(Visibility.Visibility);
				}
				std::string operator()(const FUnloadStep& Unload) const
				{
					return "unload: " + Unload.Path;
				}
				std::string operator()(const FDeleteStep& Delete) const
				{
					return "delete: " + Delete.Path;
				}
				std::string operator()(const FPlayWorldStep& PlayWorld) const
				{
					return PlayWorld.bOn ? "play_world: on" : "play_world: off";
				}
				std::string operator()(const FEditorStep& Editor) const
				{
					return Editor.bOn ? "editor: on" : "editor: off";
				}
				std::string operator()(const FClickStep& Click) const
				{
					return (Click.bDouble ? "doubleclick: " : "click: ") + std::to_string(Click.Tile);
				}
				std::string operator()(const FShutdownStep&) const
				{
					return "shutdown";
				}
				std::string operator()(const FLoadStep&) const
				{
					return "load";
				}
				std::string operator()(const FPrintStep&) const
				{
					return "print";
				}
				std::string operator()(const FExpectStep& Expect) const
				{
					std::string Keys;
					for (const FExpectation& Check : Expect.Checks)
					{
						Keys += (Keys.empty() ? "" : ", ") + Check.Key;
					}
					return "expect: " + Keys;
				}
				std::string operator()(const FLayoutStep& Layout) const
				{
					return "layout: " + std::to_string(Layout.Width) + " x " + std::to_string(Layout.Height);
				}
				std::string operator()(const FSnapshotStep& Snapshot) const
				{
					return "snapshot: " + Snapshot.File;
				}
			};
			return std::visit(FVisitor(), Step.Action);
		}
	}

	std::string DescribeStepText(const FStep& Step)
	{
		return DescribeStep(Step);
	}

	std::string DescribeStepLine(const FStep& Step)
	{
		return "  " + Pad(Step.Line) + "  " + DescribeStep(Step) + "\n";
	}

	std::string DescribeClosingLine(const std::string& File, const FPlayResult& Result, const bool bHasExpectStep)
	{
		return File + ": " + CountOf(Result.Checks, "check", "checks") + (bHasExpectStep ? "" : " (no expect step)") + ", "
			+ std::to_string(Result.Failures) + " failed";
	}

	std::string CountOf(const int64 Count, const char* const Singular, const char* const Plural)
	{
		return std::to_string(Count) + " " + (Count == 1 ? Singular : Plural);
	}

	std::string QuoteText(const std::string& Text)
	{
		std::string Result = "\"";
		for (const char Character : Text)
		{
			if (Character == '\n')
			{
				Result += "\\n";
			}
			else if (Character == '"')
			{
				Result += "\\\"";
			}
			else
			{
				Result += Character;
			}
		}
		return Result + "\"";
	}

	std::string JoinNames(const std::vector<std::string>& Names)
	{
		std::string Result = "[";
		for (size_t Index = 0; Index < Names.size(); ++Index)
		{
			Result += (Index > 0 ? ", " : "") + Names[Index];
		}
		return Result + "]";
	}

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

	std::string DescribeState(const FSessionState& State)
	{
		std::ostringstream Text;
		const char* Indent = "          ";
		Text << Indent << "session    " << (State.IsPlaying() ? (State.IsSimulating() ? "simulating" : "playing") : "none")
			<< ", module " << (State.ModuleHost.IsLoaded() ? "loaded" : "not loaded")
			<< ", ticker " << (State.IsTickerOn() ? "on" : "off") << "\n";
		Text << Indent << "attached   " << State.DescribeAttached() << "\n";
		const TSharedPtr<SWidget> Pinned = State.Panel.Pin();
		if (Pinned.IsValid())
		{
			const FPanelView View(Pinned.ToSharedRef());
			if (View.IsValid())
			{
				Text << Indent << "notice     " << (View.IsNoticeShown() ? "shown" : "collapsed") << "\n";
				Text << Indent << "hint       " << (View.IsHintShown() ? "shown" : "collapsed") << "\n";
				Text << Indent << "empty text " << QuoteText(View.GetEmptyText()) << "\n";
				Text << Indent << "tiles      " << JoinNames(View.GetTileNames()) << ", selected " << DescribeSelection(View.GetSelectedTiles())
					<< ", " << CountOf(View.GetRowCount(), "row", "rows") << "\n";
			}
		}
		else
		{
			Text << Indent << "panel      none\n";
		}
		std::vector<std::string> Opened;
		for (const StandIn::FOpenEditorRequest& Request : StandIn::GetOpenEditorRequests())
		{
			Opened.push_back(ToStd(Request.AssetName));
		}
		Text << Indent << "opened     " << JoinNames(Opened) << "\n";
		Text << Indent << "counters   loads " << StandIn::GetLoadCount() << ", live panels " << StandIn::GetLiveWidgetCount(FPanelView::GetPanelType())
			<< ", live thumbnails " << StandIn::GetLiveThumbnailCount() << "\n";
		return Text.str();
	}
}
