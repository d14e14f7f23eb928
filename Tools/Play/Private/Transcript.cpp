// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/ResolutionModel.h"

#include "Blueprint/UserWidget.h"
#include "Components/NativeWidgetHost.h"
#include "Templates/Casts.h"
#include "UObject/UnrealType.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"

#include <algorithm>
#include <sstream>

namespace PlayKit::Player
{
	namespace
	{
		std::string Pad(const int32 Line)
		{
			const std::string Text = std::to_string(Line);
			// Right-aligns to four columns: 7 becomes three spaces and "7", while 12345 is left as
			// it is. The size test comes first because the subtraction is unsigned and would wrap
			// for longer numbers.
			return std::string(Text.size() < 4 ? 4 - Text.size() : 0, ' ') + Text;
		}

		/** A value as a scenario writes it: texts quoted, references by id or path. */
		std::string DescribeValue(const FValue& Value)
		{
			// std::visit picks the overload by the type held, so true, 1 and 1.0 stay distinct
			// cases. An alternative with no matching overload does not compile.
			struct FVisitor
			{
				std::string operator()(const FNullValue&) const
				{
					return "null";
				}
				std::string operator()(const FRefValue& Ref) const
				{
					// Written bare, which sets a reference apart from a text with the same
					// letters.
					return Ref.Target;
				}
				std::string operator()(const FTextValue& Text) const
				{
					return QuoteText(Text.Text);
				}
				std::string operator()(const bool bValue) const
				{
					return bValue ? "true" : "false";
				}
				std::string operator()(const int32_t Number) const
				{
					return std::to_string(Number);
				}
				std::string operator()(const double Number) const
				{
					// A stream with default formatting drops trailing zeros: 2.0 prints as "2" and
					// 0.5 as "0.5", where std::to_string would give "2.000000". It keeps six
					// significant digits.
					std::ostringstream Stream;
					Stream << Number;
					return Stream.str();
				}
				std::string operator()(const FStructValue& Struct) const
				{
					std::string Text;
					for (const FFieldValue& Field : Struct.Fields)
					{
						// Nested values go back through DescribeValue, so a struct in a list
						// prints as "[{a: 1}]". The separator is added only once there is text
						// before it, and a struct with no fields prints as "{}".
						Text += (Text.empty() ? "" : ", ") + Field.Name + ": " + DescribeValue(Field.Value);
					}
					return "{" + Text + "}";
				}
				std::string operator()(const FListValue& List) const
				{
					std::string Text;
					for (const FValue& Item : List.Items)
					{
						Text += (Text.empty() ? "" : ", ") + DescribeValue(Item);
					}
					return "[" + Text + "]";
				}
			};
			return std::visit(FVisitor(), Value.Data);
		}

		/** A step as the transcript shows it. */
		std::string DescribeStep(const FStep& Step)
		{
			// Each step type needs its own overload, so a new alternative in the step variant must
			// be given its wording here before the code compiles.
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
					// A single tick is shown without its count; five ticks give "tick: 5".
					return Tick.Count == 1 ? "tick" : "tick: " + std::to_string(Tick.Count);
				}
				std::string operator()(const FWaitStep& Wait) const
				{
					std::ostringstream Stream;
					// Streamed for the same reason as a double value: 0.5 seconds reads "wait:
					// 0.5", without padding zeros.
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
					// An empty widget name means the step destroys the screen itself, and the word
					// "screen" keeps the two forms apart.
					return Destroy.Widget.empty() ? "destroy: screen " + Destroy.Screen : "destroy: " + Destroy.Widget + " of " + Destroy.Screen;
				}
				std::string operator()(const FSelectStep& Select) const
				{
					// The screen is optional: "select: [a, b]" without one, "select: [a, b] on
					// Main" with it.
					return "select: " + JoinNames(Select.Items) + (Select.Screen.empty() ? "" : " on " + Select.Screen);
				}
				std::string operator()(const FSetStep& Set) const
				{
					return "set: " + Set.Object + "." + Set.Property + " = " + DescribeValue(Set.Value);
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
				std::string operator()(const FExplainStep&) const
				{
					return "explain";
				}
				std::string operator()(const FExpectStep& Expect) const
				{
					// Lists only the keys checked, not the expected values.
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

	// Two spaces, the padded line number and two more spaces put the step text after eight
	// columns, for example "     7  tick". DescribeState indents its lines by ten, so they sit
	// slightly inside the step they follow.
	std::string DescribeStepLine(const FStep& Step)
	{
		return "  " + Pad(Step.Line) + "  " + DescribeStep(Step) + "\n";
	}

	// Sums up a file, for example "a.yaml: 3 checks, 1 failed". Without an expect step the note
	// tells a run that had nothing to check from one whose checks all passed.
	std::string DescribeClosingLine(const std::string& File, const FPlayResult& Result, const bool bHasExpectStep)
	{
		return File + ": " + CountOf(Result.Checks, "check", "checks") + (bHasExpectStep ? "" : " (no expect step)") + ", "
			+ std::to_string(Result.Failures) + " failed";
	}

	std::string CountOf(const int64 Count, const char* const Singular, const char* const Plural)
	{
		// Only exactly 1 takes the singular, so zero reads "0 checks".
		return std::to_string(Count) + " " + (Count == 1 ? Singular : Plural);
	}

	// Quotes a text so that it stays on one transcript line: a line break becomes \n and a double
	// quote gets a backslash. Going byte by byte does not harm UTF-8, since the bytes of a
	// multi-byte character are all 0x80 or above and match neither case.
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

	std::string MakeLabelLine(const std::string& Indent, const std::string& Label, const std::string& Text)
	{
		// Labels line up in a column one wider than the longest ("empty text").
		const size_t LabelWidth = 11;
		std::string Padded = Label;
		// A label too long for the column is widened to its own length plus one, so 14 characters
		// take 15. The resize therefore never cuts a label, and at least one space precedes the
		// text.
		Padded.resize(std::max(LabelWidth, Padded.size() + 1), ' ');
		return Indent + Padded + Text + "\n";
	}

	// An empty list gives "[]", so the line still shows that there was nothing to name.
	std::string JoinNames(const std::vector<std::string>& Names)
	{
		std::string Result = "[";
		for (size_t Index = 0; Index < Names.size(); ++Index)
		{
			Result += (Index > 0 ? ", " : "") + Names[Index];
		}
		return Result + "]";
	}

	// Keeps the order it is given and does not sort: 2 then 0 reads "2, 0".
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
		const FProperty* FindReflected(const UObject* Object, const char* Name)
		{
			// A null object gives a null property, which the casts in ReadTextProperty turn into a
			// plain "not found".
			return Object != nullptr ? FindFProperty<FProperty>(Object->GetClass(), FName(Name)) : nullptr;
		}

		/** A text property (a string or a name) as the demo holds it; false when the object has none of that name. */
		bool ReadTextProperty(const UObject* Object, const char* Name, std::string& OutText)
		{
			const FProperty* Property = FindReflected(Object, Name);
			if (const FStrProperty* String = CastField<FStrProperty>(Property))
			{
				OutText = ToStd(String->GetPropertyValue_InContainer(Object));
				return true;
			}
			if (const FNameProperty* NameProperty = CastField<FNameProperty>(Property))
			{
				const FName Value = NameProperty->GetPropertyValue_InContainer(Object);
				// An unset FName would print as "None"; it is mapped to an empty text so that
				// callers can test both property kinds with empty().
				OutText = Value.IsNone() ? std::string() : ToStd(Value.ToString());
				return true;
			}
			// OutText is left as it was, so a caller that ignores the result must start with an
			// empty string, as DescribeInspected does for the slot.
			return false;
		}

		/** The screen whose host shows the panel, or null. */
		const StandIn::FUserWidgetInstance* FindPanelScreen(const FSessionState& State, const TSharedPtr<SWidget>& Panel)
		{
			// Compares widget pointers, not contents, to find the host holding this very panel.
			// Panel must be valid, since a null one would match a host without content;
			// DescribeState checks that first.
			for (const auto& [Id, Instance] : State.ScreenInstances)
			{
				const UNativeWidgetHost* Host = Cast<UNativeWidgetHost>(Instance.FindWidget(FName(DemoContract::InspectorHost)));
				if (Host != nullptr && Host->GetContent() == Panel)
				{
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
			// Without a screen object the item line is still written, but the doll slot and
			// character lines are left out.
			if (Screen == nullptr)
			{
				return;
			}
			std::string Slot;
			ReadTextProperty(Screen, DemoContract::SelectedDollSlot, Slot);
			std::string DollSlot = "none";
			if (!Slot.empty())
			{
				// The equipped value lives in a property whose name is the prefix followed by the
				// slot's name. For a slot Head holding Cap the line reads: Head = "Cap". If there
				// is no such property, the line names the one that was looked for.
				const std::string Property = DemoContract::EquippedPrefix + Slot;
				std::string Equipped;
				DollSlot = Slot + " = " + (ReadTextProperty(Screen, Property.c_str(), Equipped) ? QuoteText(Equipped) : "no property " + Property);
			}
			Text << MakeLabelLine(Indent, "doll slot", DollSlot);
			// Resolved from the same selected item as the item line, so the two lines describe one
			// selection.
			Text << MakeLabelLine(Indent, "character", QuoteText(ResolveSelection(Screen, Selected).Character));
		}
	}

	// Reads the state through a const reference and builds its own panel view. ReadPanel is not
	// used because it reports a missing panel as a failure, while here that is simply a line
	// saying "none".
	std::string DescribeState(const FSessionState& State)
	{
		std::ostringstream Text;
		const std::string Indent(10, ' ');
		// clang-format off
		Text << MakeLabelLine(Indent, "session", std::string(State.IsPlaying() ? (State.IsSimulating() ? "simulating" : "playing") : "none")
			+ ", module " + (State.ModuleHost.IsLoaded() ? "loaded" : "not loaded") + ", ticker " + (State.IsTickerOn() ? "on" : "off"));
		// clang-format on
		Text << MakeLabelLine(Indent, "attached", State.DescribeAttached());
		// Holds the panel for the rest of the function, so the view and the screen lookup work on
		// the same live widget.
		const TSharedPtr<SWidget> Pinned = State.Panel.Pin();
		if (Pinned.IsValid())
		{
			const FPanelView View(Pinned.ToSharedRef());
			if (View.IsValid())
			{
				// A panel that is alive but shown by no screen's host skips the inspected lines;
				// its notice, hint and tiles are still described.
				if (const StandIn::FUserWidgetInstance* Instance = FindPanelScreen(State, Pinned))
				{
					DescribeInspected(Text, Indent, *Instance);
				}
				Text << MakeLabelLine(Indent, "notice", View.IsNoticeShown() ? "shown" : "collapsed");
				Text << MakeLabelLine(Indent, "hint", View.IsHintShown() ? "shown" : "collapsed");
				Text << MakeLabelLine(Indent, "empty text", QuoteText(View.GetEmptyText()));
				// clang-format off
				Text << MakeLabelLine(Indent, "tiles", JoinNames(View.GetTileNames()) + ", selected " + DescribeSelection(View.GetSelectedTiles()) + ", "
					+ CountOf(View.GetRowCount(), "row", "rows"));
				// clang-format on
			}
		}
		else
		{
			Text << MakeLabelLine(Indent, "panel", "none");
		}
		// Written with or without a panel, as are the counters, so every state block ends with the
		// same two lines.
		std::vector<std::string> Opened;
		for (const StandIn::FOpenEditorRequest& Request : StandIn::GetOpenEditorRequests())
		{
			Opened.push_back(ToStd(Request.AssetName));
		}
		Text << MakeLabelLine(Indent, "opened", JoinNames(Opened));
		// clang-format off
		Text << MakeLabelLine(Indent, "counters", "loads " + std::to_string(StandIn::GetLoadCount()) + ", live panels "
			+ std::to_string(StandIn::GetLiveWidgetCount(FPanelView::GetPanelType())) + ", live thumbnails " + std::to_string(StandIn::GetLiveThumbnailCount()));
		// clang-format on
		return Text.str();
	}
}
