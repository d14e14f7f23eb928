// Copyright Tarnel Demo Editor contributors.

// The keys of an expect step: one row per key, with the reader that makes its model type and the writer of its
// value beside it. A new key is its model type (Scenario.h), a row here with its reader and writer, its Verify
// (PlayChecks.cpp) and its line in Scenarios/FORMAT.md; a kind of expectation without a row or a Verify does
// not compile.

#include "PlayKit/FormatRows.h"
#include "PlayKit/DemoContract.h"
#include "ReadFault.h"
#include "ScenarioParser.h"
#include "ScenarioText.h"

#include <algorithm>
#include <climits>

namespace PlayKit
{
	using namespace ReadHelpers;
	using namespace ScenarioText;
	using Yaml::FEntry;
	using Yaml::FNode;

	namespace
	{
		namespace Engine = EngineClassNames;

		int32_t ReadCount(const FNode& Node, const std::string& Context, const std::string_view What)
		{
			return ReadInt(Node, Context, What, 0, INT32_MAX);
		}

		/** A tile index, or none for the `none` word. */
		std::optional<int32_t> ReadTileOrNone(const FNode& Node, const std::string& Context)
		{
			if (IsWord(Node, Words::None))
			{
				return std::nullopt;
			}
			return ReadCount(Node, Context, "a tile index or none");
		}

		std::string WriteTileOrNone(const std::optional<int32_t>& Tile)
		{
			return Tile.has_value() ? Number(*Tile) : std::string(Words::None);
		}

		/** The last child index a switcher can show (0 for a switcher without children). */
		int64_t LastChild(const FWidgetDef& Widget)
		{
			return std::max<int64_t>(0, static_cast<int64_t>(Widget.Children.size()) - 1);
		}

		template<typename TValue, std::size_t Count>
		std::string WordOf(const TWordTable<TValue, Count>& Table, const TValue Value)
		{
			return std::string(Table.Of(Value));
		}
	}

	/** Each key's reader and the writer of its value, side by side. */
	struct FScenarioParser::FCheckFormat
	{
		using P = FScenarioParser;

		static FTickerCheck ReadTicker(P&, const FNode& Value, const std::string& Context)
		{
			return FTickerCheck{ReadWord(Value, Context, Words::OnOff)};
		}

		static std::string Write(const FTickerCheck& Check)
		{
			return WordOf(Words::OnOff, Check.bOn);
		}

		static FAttachedCheck ReadAttached(P& Parser, const FNode& Value, const std::string& Context)
		{
			FAttachedCheck Attached;
			if (!IsWord(Value, Words::None))
			{
				Attached.Screen = Parser.ResolveScreen(Value, Context);
				Parser.RequireWidget(Attached.Screen, DemoContract::InspectorHost, Engine::NativeWidgetHost, Value.Line, Context);
			}
			return Attached;
		}

		static std::string Write(const FAttachedCheck& Check)
		{
			return Check.Screen.empty() ? std::string(Words::None) : Scalar(Check.Screen);
		}

		static FHostCheck ReadHost(P& Parser, const FNode& Value, const std::string& Context)
		{
			ExpectMap(Value, Context, {"screen", "content", "visibility"});
			FHostCheck Host;
			const FNode& Screen = RequireValue(Value, "screen", Context);
			Host.Screen = Parser.ResolveScreen(Screen, Context);
			Parser.RequireWidget(Host.Screen, DemoContract::InspectorHost, Engine::NativeWidgetHost, Screen.Line, Context);
			if (const FNode* const Content = FindValue(Value, "content"))
			{
				Host.Content = ReadWord(*Content, Context, Words::HostContent);
			}
			if (const FNode* const Visibility = FindValue(Value, "visibility"))
			{
				Host.Visibility = ReadVisibilityWord(*Visibility, Context);
			}
			return Host;
		}

		static std::string Write(const FHostCheck& Check)
		{
			FEntries Entries = {{"screen", Scalar(Check.Screen)}};
			if (Check.Content.has_value())
			{
				Entries.emplace_back("content", WordOf(Words::HostContent, *Check.Content));
			}
			if (Check.Visibility.has_value())
			{
				Entries.emplace_back("visibility", WordOf(Words::Visibility, *Check.Visibility));
			}
			return FlowMap(Entries);
		}

		static FSwitcherCheck ReadSwitcher(P& Parser, const FNode& Value, const std::string& Context)
		{
			ExpectMap(Value, Context, {"screen", "active"});
			FSwitcherCheck Switcher;
			const FNode& Screen = RequireValue(Value, "screen", Context);
			Switcher.Screen = Parser.ResolveScreen(Screen, Context);
			const FWidgetDef& Widget = Parser.RequireWidget(Switcher.Screen, DemoContract::InspectorSwitcher, Engine::WidgetSwitcher, Screen.Line, Context);
			Switcher.Active = ReadInt(RequireValue(Value, "active", Context), Context, "the active child", 0, LastChild(Widget));
			return Switcher;
		}

		static std::string Write(const FSwitcherCheck& Check)
		{
			return FlowMap({{"screen", Scalar(Check.Screen)}, {"active", Number(Check.Active)}});
		}

		static FWidgetCheck ReadWidget(P& Parser, const FNode& Value, const std::string& Context)
		{
			ExpectMap(Value, Context, {"screen", "widget", "visibility", "active"});
			FWidgetCheck Check;
			Check.Screen = Parser.ResolveScreen(RequireValue(Value, "screen", Context), Context);
			const FWidgetDef& Widget = Parser.ResolveWidget(Check.Screen, RequireValue(Value, "widget", Context), Context);
			Check.Widget = Widget.Name;
			if (const FNode* const Visibility = FindValue(Value, "visibility"))
			{
				Check.Visibility = ReadVisibilityWord(*Visibility, Context);
			}
			if (const FEntry* const Active = Value.Find("active"))
			{
				if (!Parser.IsChildOf(Widget.Class, Engine::WidgetSwitcher))
				{
					FailAtKey(*Active, Context, "'active' is only for widget switchers, and " + Quote(Widget.Name) + " is a " + Widget.Class);
				}
				Check.Active = ReadInt(Active->Value, Context, "the active child", 0, LastChild(Widget));
			}
			return Check;
		}

		static std::string Write(const FWidgetCheck& Check)
		{
			FEntries Entries = {{"screen", Scalar(Check.Screen)}, {"widget", Scalar(Check.Widget)}};
			if (Check.Visibility.has_value())
			{
				Entries.emplace_back("visibility", WordOf(Words::Visibility, *Check.Visibility));
			}
			if (Check.Active.has_value())
			{
				Entries.emplace_back("active", Number(*Check.Active));
			}
			return FlowMap(Entries);
		}

		static FNoticeCheck ReadNotice(P&, const FNode& Value, const std::string& Context)
		{
			return FNoticeCheck{ReadWord(Value, Context, Words::Shown)};
		}

		static std::string Write(const FNoticeCheck& Check)
		{
			return WordOf(Words::Shown, Check.bShown);
		}

		static FHintCheck ReadHint(P&, const FNode& Value, const std::string& Context)
		{
			return FHintCheck{ReadWord(Value, Context, Words::Shown)};
		}

		static std::string Write(const FHintCheck& Check)
		{
			return WordOf(Words::Shown, Check.bShown);
		}

		static FEmptyTextCheck ReadEmptyText(P&, const FNode& Value, const std::string& Context)
		{
			return FEmptyTextCheck{ReadText(Value, Context)};
		}

		static std::string Write(const FEmptyTextCheck& Check)
		{
			return Scalar(Check.Text);
		}

		static FTilesCheck ReadTiles(P& Parser, const FNode& Value, const std::string& Context)
		{
			ExpectList(Value, Context, "a list of asset names");
			FTilesCheck Tiles;
			for (const FNode& Item : Value.Items)
			{
				Tiles.Names.push_back(Parser.ResolveObjectName(Item, Context));
			}
			return Tiles;
		}

		static std::string Write(const FTilesCheck& Check)
		{
			return FlowList(Scalars(Check.Names));
		}

		static FSelectedTileCheck ReadSelectedTile(P&, const FNode& Value, const std::string& Context)
		{
			return FSelectedTileCheck{ReadTileOrNone(Value, Context)};
		}

		static std::string Write(const FSelectedTileCheck& Check)
		{
			return WriteTileOrNone(Check.Tile);
		}

		static FTooltipCheck ReadTooltip(P&, const FNode& Value, const std::string& Context)
		{
			ExpectMap(Value, Context, {"tile", "text"});
			FTooltipCheck Tooltip;
			Tooltip.Tile = ReadCount(RequireValue(Value, "tile", Context), Context, "a tile index");
			Tooltip.Text = ReadText(RequireValue(Value, "text", Context), Context);
			return Tooltip;
		}

		static std::string Write(const FTooltipCheck& Check)
		{
			return FlowMap({{"tile", Number(Check.Tile)}, {"text", Scalar(Check.Text)}});
		}

		static FOpenedRequest ReadOpenedRequest(P& Parser, const FNode& Node, const std::string& Context)
		{
			FOpenedRequest Request;
			Request.Line = Node.Line;
			if (!Node.IsMap())
			{
				Request.Asset = Parser.ResolveObjectName(Node, Context);
				return Request;
			}
			ExpectMap(Node, Context, {"asset", "mode", "host", "progress", "method"});
			Request.Asset = Parser.ResolveObjectName(RequireValue(Node, "asset", Context), Context);
			if (const FNode* const Mode = FindValue(Node, "mode"))
			{
				Request.Mode = ReadWord(*Mode, Context, Words::ToolkitMode);
			}
			if (const FNode* const Host = FindValue(Node, "host"))
			{
				if (!IsWord(*Host, Words::None))
				{
					Fail(*Host, Context, "expected " + std::string(Words::None) + " (the requests name no toolkit host), found " + Describe(*Host));
				}
				Request.Host = std::string(Words::None);
			}
			if (const FNode* const Progress = FindValue(Node, "progress"))
			{
				Request.bProgress = ReadBool(*Progress, Context, "progress");
			}
			if (const FNode* const Method = FindValue(Node, "method"))
			{
				Request.Method = ReadWord(*Method, Context, Words::OpenedMethod);
			}
			return Request;
		}

		static FOpenedCheck ReadOpened(P& Parser, const FNode& Value, const std::string& Context)
		{
			ExpectList(Value, Context, "a list of asset names or requests");
			FOpenedCheck Opened;
			for (const FNode& Item : Value.Items)
			{
				Opened.Requests.push_back(ReadOpenedRequest(Parser, Item, Context));
			}
			return Opened;
		}

		static std::string Write(const FOpenedCheck& Check)
		{
			std::vector<std::string> Requests;
			for (const FOpenedRequest& Request : Check.Requests)
			{
				FEntries Entries = {{"asset", Scalar(Request.Asset)}};
				if (Request.Mode.has_value())
				{
					Entries.emplace_back("mode", WordOf(Words::ToolkitMode, *Request.Mode));
				}
				if (Request.Host.has_value())
				{
					Entries.emplace_back("host", *Request.Host);
				}
				if (Request.bProgress.has_value())
				{
					Entries.emplace_back("progress", Bool(*Request.bProgress));
				}
				if (Request.Method.has_value())
				{
					Entries.emplace_back("method", WordOf(Words::OpenedMethod, *Request.Method));
				}
				Requests.push_back(Entries.size() == 1 ? Entries.front().second : FlowMap(Entries));
			}
			return FlowList(Requests);
		}

		static FTilesPerRowCheck ReadTilesPerRow(P&, const FNode& Value, const std::string& Context)
		{
			return FTilesPerRowCheck{ReadInt(Value, Context, "a tile count", 1, INT32_MAX)};
		}

		/** The reader of a key whose value is a count (0 or more) of what What names. */
		template<typename TCheck, const char* What>
		static TCheck ReadCountOf(P&, const FNode& Value, const std::string& Context)
		{
			return TCheck{ReadCount(Value, Context, What)};
		}

		/** The writer of a key whose value is a count. */
		template<typename TCheck>
		static std::string Write(const TCheck& Check) requires requires
		{
			Check.Count;
		}
		{
			return Number(Check.Count);
		}

		static constexpr char RowCount[] = "a row count";
		static constexpr char LoadCount[] = "a load count";
		static constexpr char RefreshCount[] = "a refresh count";
		static constexpr char PanelCount[] = "a panel count";
		static constexpr char ThumbnailCount[] = "a thumbnail count";

		static FHintCentredCheck ReadHintCentred(P&, const FNode& Value, const std::string& Context)
		{
			if (!IsWord(Value, Bool(true)))
			{
				Fail(Value, Context, "expected true, found " + Describe(Value));
			}
			return FHintCentredCheck{};
		}

		static std::string Write(const FHintCentredCheck&)
		{
			return Bool(true);
		}

		static FNoticeRoomCheck ReadNoticeRoom(P&, const FNode& Value, const std::string& Context)
		{
			return FNoticeRoomCheck{ReadBool(Value, Context, "notice_room")};
		}

		static std::string Write(const FNoticeRoomCheck& Check)
		{
			return Bool(Check.bRoom);
		}

		static FNameCutCheck ReadNameCut(P&, const FNode& Value, const std::string& Context)
		{
			ExpectMap(Value, Context, {"tile", "value"});
			FNameCutCheck NameCut;
			NameCut.Tile = ReadCount(RequireValue(Value, "tile", Context), Context, "a tile index");
			NameCut.bCut = ReadBool(RequireValue(Value, "value", Context), Context, "value");
			return NameCut;
		}

		static std::string Write(const FNameCutCheck& Check)
		{
			return FlowMap({{"tile", Number(Check.Tile)}, {"value", Bool(Check.bCut)}});
		}

		static FHitCheck ReadHit(P&, const FNode& Value, const std::string& Context)
		{
			ExpectMap(Value, Context, {"x", "y", "tile"});
			FHitCheck Hit;
			const double Size = static_cast<double>(Limits::MaxLayoutSize);
			Hit.X = ReadNumber(RequireValue(Value, "x", Context), Context, "x", -Size, Size);
			Hit.Y = ReadNumber(RequireValue(Value, "y", Context), Context, "y", -Size, Size);
			Hit.Tile = ReadTileOrNone(RequireValue(Value, "tile", Context), Context);
			return Hit;
		}

		static std::string Write(const FHitCheck& Check)
		{
			return FlowMap({{"x", Number(Check.X)}, {"y", Number(Check.Y)}, {"tile", WriteTileOrNone(Check.Tile)}});
		}

		/** The row of a key: its reader, and the writer of its value. */
		template<typename TCheck, TCheck (*Read)(P&, const FNode&, const std::string&)>
		static constexpr FCheckRow Row(const std::string_view Key)
		{
			return FCheckRow{Key,
				[](P& Parser, const FNode& Value, const std::string& Context)
				{
					return FCheck(std::in_place_type<TCheck>, Read(Parser, Value, Context));
				},
				[](const FCheck& Check)
				{
					return Write(std::get<TCheck>(Check));
				},
				FormatRows::TIndexIn<TCheck, FCheck>::Value};
		}
	};

	std::span<const FCheckRow> GetCheckRows()
	{
		using F = FScenarioParser::FCheckFormat;
		static constexpr FCheckRow Rows[] = {
			F::Row<FTickerCheck, &F::ReadTicker>("ticker"),
			F::Row<FAttachedCheck, &F::ReadAttached>("attached"),
			F::Row<FHostCheck, &F::ReadHost>("host"),
			F::Row<FSwitcherCheck, &F::ReadSwitcher>("switcher"),
			F::Row<FWidgetCheck, &F::ReadWidget>("widget"),
			F::Row<FNoticeCheck, &F::ReadNotice>("notice"),
			F::Row<FHintCheck, &F::ReadHint>("hint"),
			F::Row<FEmptyTextCheck, &F::ReadEmptyText>("empty_text"),
			F::Row<FTilesCheck, &F::ReadTiles>("tiles"),
			F::Row<FSelectedTileCheck, &F::ReadSelectedTile>("selected_tile"),
			F::Row<FRowsCheck, &F::ReadCountOf<FRowsCheck, F::RowCount>>("rows"),
			F::Row<FTooltipCheck, &F::ReadTooltip>("tooltip"),
			F::Row<FOpenedCheck, &F::ReadOpened>("opened"),
			F::Row<FLoadsCheck, &F::ReadCountOf<FLoadsCheck, F::LoadCount>>("loads"),
			F::Row<FListRefreshesCheck, &F::ReadCountOf<FListRefreshesCheck, F::RefreshCount>>("list_refreshes"),
			F::Row<FLivePanelsCheck, &F::ReadCountOf<FLivePanelsCheck, F::PanelCount>>("live_panels"),
			F::Row<FLiveThumbnailsCheck, &F::ReadCountOf<FLiveThumbnailsCheck, F::ThumbnailCount>>("live_thumbnails"),
			F::Row<FTilesPerRowCheck, &F::ReadTilesPerRow>("tiles_per_row"),
			F::Row<FHintCentredCheck, &F::ReadHintCentred>("hint_centred"),
			F::Row<FNoticeRoomCheck, &F::ReadNoticeRoom>("notice_room"),
			F::Row<FNameCutCheck, &F::ReadNameCut>("name_cut"),
			F::Row<FHitCheck, &F::ReadHit>("hit"),
		};
		static_assert(FormatRows::CoversEachAlternativeOnce(Rows, std::variant_size_v<FCheck>), "every kind of expectation needs exactly one row");
		return Rows;
	}

	const FCheckRow& GetCheckRow(const FCheck& Check)
	{
		return FormatRows::FindByAlternative(GetCheckRows(), Check.index());
	}

	FExpectStep FScenarioParser::ReadExpectations(const FNode& Node, const std::string& Context)
	{
		ExpectMapOf(Node, Context, "a map of expectations");
		if (Node.Entries.empty())
		{
			Warn(Node, Context, "it checks nothing: give it the keys to check, or remove it");
		}
		FExpectStep Expect;
		for (const FEntry& Entry : Node.Entries)
		{
			Expect.Checks.push_back(ReadExpectation(Entry, Context));
		}
		return Expect;
	}

	FExpectation FScenarioParser::ReadExpectation(const FEntry& Entry, const std::string& StepContext)
	{
		const std::span<const FCheckRow> Rows = GetCheckRows();
		const auto Row = std::find_if(Rows.begin(), Rows.end(), [&Entry](const FCheckRow& Candidate)
			{
				return Candidate.Key == Entry.Key;
			});
		if (Row == Rows.end())
		{
			std::vector<std::string_view> Keys;
			for (const FCheckRow& Candidate : Rows)
			{
				Keys.push_back(Candidate.Key);
			}
			FailAtKey(Entry, StepContext, "unknown key " + Quote(Entry.Key) + DidYouMean(Entry.Key, Keys));
		}
		FExpectation Expectation;
		Expectation.Line = Entry.KeyLine;
		Expectation.Check = Row->Read(*this, Entry.Value, StepContext + ": " + Quote(Entry.Key));
		return Expectation;
	}
}
