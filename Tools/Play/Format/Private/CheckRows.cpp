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

		// The bounds are those of the Count form, so the schema and the reader take the same
		// values: 0 is a valid count, and a negative one is out of range.
		int32_t ReadCount(const FNode& Node, const std::string& Context, const std::string_view What)
		{
			return ReadInt(Node, Context, What, 0, INT32_MAX);
		}

		/** A tile index, or none for the `none` word. */
		std::optional<int32_t> ReadTileOrNone(const FNode& Node, const std::string& Context)
		{
			// The word is tested first, because ReadCount would take `none` for a badly written
			// integer.
			if (IsWord(Node, Words::None))
			{
				// An empty optional is a real expectation here: no tile. That differs from the
				// optional sub-keys of host, widget and opened, where empty means the key was left
				// out and nothing is compared.
				return std::nullopt;
			}
			return ReadCount(Node, Context, "a tile index or none");
		}

		// The inverse of ReadTileOrNone: 3 is written as "3" and an empty optional as the word, so
		// a written value reads back as the same model.
		std::string WriteTileOrNone(const std::optional<int32_t>& Tile)
		{
			return Tile.has_value() ? Number(*Tile) : std::string(Words::None);
		}

		/** The last child index a switcher can show (0 for a switcher without children). */
		int64_t LastChild(const FWidgetDef& Widget)
		{
			// The cast comes before the subtraction because size() is unsigned: with no children,
			// 0 - 1 would wrap to a huge number. Signed, it gives -1, which max lifts to 0; three
			// children give 2.
			return std::max<int64_t>(0, static_cast<int64_t>(Widget.Children.size()) - 1);
		}

		// Turns a value back into its word, using the table that ReadWord is given for the same
		// key. Reading and writing with one table keeps the two spellings from drifting apart.
		template<typename TValue, std::size_t Count>
		std::string WordOf(const TWordTable<TValue, Count>& Table, const TValue Value)
		{
			return std::string(Table.Of(Value));
		}

		// The forms of the keys' values: the schema's, and the keys the readers accept.

		FForm ChildIndex()
		{
			// A form knows nothing of the widget a scenario names, so its upper bound is the
			// widest one. ReadSwitcher and ReadWidget narrow it to the children the widget really
			// has.
			return Forms::Integer("the active child", 0, INT32_MAX);
		}

		FForm Count()
		{
			return Forms::Integer("a count", 0, INT32_MAX);
		}

		FForm TileOrNone()
		{
			// Lists the same two choices that ReadTileOrNone tells apart; a further choice needs a
			// change in both places.
			return Forms::OneOf({Forms::TileIndex(), Forms::Word(Words::None)}, "a tile index or none");
		}

		FForm ShownValue()
		{
			return Forms::Words(Words::Shown, "shown or collapsed");
		}

		FForm AttachedValue()
		{
			return Forms::OneOf({Forms::Word(Words::None), Forms::ScreenId()}, "a screen id or none");
		}

		FForm HostValue()
		{
			// The flag after each sub-key's form says whether it is required. It has to agree with
			// ReadHost, which fetches `screen` with RequireValue and the two others with
			// FindValue.
			return Forms::Record({{"screen", Forms::ScreenId(), true, ""}, {"content", Forms::Words(Words::HostContent, "inspector or empty"), false, ""}, {"visibility", Forms::Visibility(), false, ""}});
		}

		FForm SwitcherValue()
		{
			return Forms::Record({{"screen", Forms::ScreenId(), true, ""}, {"active", ChildIndex(), true, ""}});
		}

		FForm WidgetValue()
		{
			return Forms::Record({{"screen", Forms::ScreenId(), true, ""}, {"widget", Forms::WidgetName(), true, ""}, {"visibility", Forms::Visibility(), false, ""}, {"active", ChildIndex(), false, ""}});
		}

		FForm TextValue()
		{
			return Forms::Text("text");
		}

		FForm AssetName()
		{
			return Forms::Text("an asset name");
		}

		FForm TilesValue()
		{
			return Forms::List(AssetName(), "a list of asset names");
		}

		FForm TooltipValue()
		{
			return Forms::Record({{"tile", Forms::TileIndex(), true, ""}, {"text", TextValue(), true, ""}});
		}

		FForm OpenedRequest()
		{
			return Forms::Record({
				{"asset", AssetName(), true, ""},
				{"mode", Forms::Words(Words::ToolkitMode, "a toolkit mode"), false, ""},
				{"host", Forms::Word(Words::None), false, ""},
				{"progress", Forms::Bool("progress"), false, ""},
				{"method", Forms::Words(Words::OpenedMethod, "an opening method"), false, ""},
			});
		}

		FForm OpenedValue()
		{
			// An item is a bare name or a map, and one list may mix them; ReadOpenedRequest tells
			// them apart item by item.
			return Forms::List(Forms::OneOf({AssetName(), OpenedRequest()}, "an asset name or a request"), "a list of asset names or requests");
		}

		FForm TilesPerRowValue()
		{
			// The range starts at 1, unlike the other counts, since a full row holds at least one
			// tile.
			return Forms::Integer("a tile count", 1, INT32_MAX);
		}

		FForm HintCentredValue()
		{
			// There is no form for false: the key can only state that the hint is centred, and
			// leaving it out is how a scenario says nothing about it.
			return Forms::True();
		}

		FForm NoticeRoomValue()
		{
			return Forms::Bool("notice_room");
		}

		FForm NameCutValue()
		{
			return Forms::Record({{"tile", Forms::TileIndex(), true, ""}, {"value", Forms::Bool("value"), true, ""}});
		}

		FForm HitValue()
		{
			const double Size = static_cast<double>(Limits::MaxLayoutSize);
			// The coordinates may be negative, down to minus the layout limit, so a point left of
			// or above the origin can be written too. ReadHit repeats these bounds and has to
			// change with them.
			return Forms::Record({{"x", Forms::Number("x", -Size, Size), true, ""}, {"y", Forms::Number("y", -Size, Size), true, ""}, {"tile", TileOrNone(), true, ""}});
		}
	}

	/** Each key's reader and the writer of its value, side by side. */
	struct FScenarioParser::FCheckFormat
	{
		using P = FScenarioParser;

		// This reader has no use for the parser, but it takes one anyway: Row accepts readers of a
		// single signature as its template argument.
		static FTickerCheck ReadTicker(P&, const FNode& Value, const std::string& Context)
		{
			return FTickerCheck{ReadWord(Value, Context, Words::OnOff)};
		}

		// Write is overloaded on the check's type. Row calls it with the concrete type taken out
		// of the variant, so the overload is picked at compile time and a check without one does
		// not build.
		static std::string Write(const FTickerCheck& Check)
		{
			return WordOf(Words::OnOff, Check.bOn);
		}

		static FAttachedCheck ReadAttached(P& Parser, const FNode& Value, const std::string& Context)
		{
			FAttachedCheck Attached;
			// For `none` the screen id stays empty, and that empty id is how the model says that
			// no host shows a panel.
			if (!IsWord(Value, Words::None))
			{
				Attached.Screen = Parser.ResolveScreen(Value, Context);
				// The host widget is asked for while reading, with the line of the value, so a
				// screen unfit for this expectation is reported against the scenario's text and
				// not during play.
				Parser.RequireWidget(Attached.Screen, DemoContract::InspectorHost, Engine::NativeWidgetHost, Value.Line, Context);
			}
			return Attached;
		}

		static std::string Write(const FAttachedCheck& Check)
		{
			// Mirrors ReadAttached: an empty id goes back to the word, any other is written as a
			// scalar.
			return Check.Screen.empty() ? std::string(Words::None) : Scalar(Check.Screen);
		}

		static FHostCheck ReadHost(P& Parser, const FNode& Value, const std::string& Context)
		{
			// The form that describes the value in the schema also decides which sub-keys are
			// accepted here. A sub-key added to HostValue is therefore let through at once, but it
			// has no effect until it is read below and written in Write.
			ExpectMap(Value, Context, Once<&HostValue>());
			FHostCheck Host;
			const FNode& Screen = RequireValue(Value, "screen", Context);
			Host.Screen = Parser.ResolveScreen(Screen, Context);
			Parser.RequireWidget(Host.Screen, DemoContract::InspectorHost, Engine::NativeWidgetHost, Screen.Line, Context);
			// A missing sub-key leaves its optional empty. Write then leaves it out again, so the
			// written map has just the sub-keys that were given.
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
			ExpectMap(Value, Context, Once<&SwitcherValue>());
			FSwitcherCheck Switcher;
			const FNode& Screen = RequireValue(Value, "screen", Context);
			Switcher.Screen = Parser.ResolveScreen(Screen, Context);
			// The definition is kept, not just checked for, because its number of children sets
			// the range of `active` on the next line.
			const FWidgetDef& Widget = Parser.RequireWidget(Switcher.Screen, DemoContract::InspectorSwitcher, Engine::WidgetSwitcher, Screen.Line, Context);
			// The upper bound comes from this very switcher: with three children 0 to 2 are
			// accepted, with none only 0.
			Switcher.Active = ReadInt(RequireValue(Value, "active", Context), Context, "the active child", 0, LastChild(Widget));
			return Switcher;
		}

		static std::string Write(const FSwitcherCheck& Check)
		{
			return FlowMap({{"screen", Scalar(Check.Screen)}, {"active", Number(Check.Active)}});
		}

		static FWidgetCheck ReadWidget(P& Parser, const FNode& Value, const std::string& Context)
		{
			ExpectMap(Value, Context, Once<&WidgetValue>());
			FWidgetCheck Check;
			Check.Screen = Parser.ResolveScreen(RequireValue(Value, "screen", Context), Context);
			const FWidgetDef& Widget = Parser.ResolveWidget(Check.Screen, RequireValue(Value, "widget", Context), Context);
			// The name is taken from the resolved definition and not from the step's text, so the
			// model and whatever is written from it carry the definition's spelling.
			Check.Widget = Widget.Name;
			if (const FNode* const Visibility = FindValue(Value, "visibility"))
			{
				Check.Visibility = ReadVisibilityWord(*Visibility, Context);
			}
			// Find gives the whole entry where FindValue gives only the value; the key itself is
			// needed to place the failure below.
			if (const FEntry* const Active = Value.Find("active"))
			{
				// Tested by ancestry and not by an equal class name, so a class derived from the
				// widget switcher may have `active` as well. It comes before the number is read,
				// so that a wrong kind of widget is reported as such and not as a bad index.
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
			// An empty text is a value like any other here: it expects the panel to show no
			// empty-state text, which is not the same as leaving the key out.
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
				// Order and repeats are kept: [A, B, A] gives three names, matching tiles that are
				// expected in this order. Each name goes through the parser, so the model holds
				// the resolved names and not the raw text.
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
			ExpectMap(Value, Context, Once<&TooltipValue>());
			FTooltipCheck Tooltip;
			// The index is held only to 0 or more; nothing here compares it with the number of
			// tiles, which depends on what the panel shows when the step is played.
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
			// Each request keeps a line of its own besides that of the expectation, because the
			// items of one list can stand on different lines.
			Request.Line = Node.Line;
			if (!Node.IsMap())
			{
				// A bare name fills in the asset alone. The optionals stay empty, so the request's
				// other arguments are not compared.
				Request.Asset = Parser.ResolveObjectName(Node, Context);
				return Request;
			}
			ExpectMap(Node, Context, Once<&OpenedRequest>());
			Request.Asset = Parser.ResolveObjectName(RequireValue(Node, "asset", Context), Context);
			if (const FNode* const Mode = FindValue(Node, "mode"))
			{
				Request.Mode = ReadWord(*Mode, Context, Words::ToolkitMode);
			}
			if (const FNode* const Host = FindValue(Node, "host"))
			{
				// `none` is the only host accepted, and any other value is refused here with the
				// reason, though the key looks as if it took a name.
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
				// The asset is always the first entry, and the line after the loop's optional keys
				// relies on that when it shortens the map.
				FEntries Entries = {{"asset", Scalar(Request.Asset)}};
				if (Request.Mode.has_value())
				{
					Entries.emplace_back("mode", WordOf(Words::ToolkitMode, *Request.Mode));
				}
				if (Request.Host.has_value())
				{
					// Written without Scalar, unlike the asset: the reader stores nothing but the
					// plain word `none` here.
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
				// With no optional argument set there is one entry, and its value, already a
				// scalar, is written as a bare name. So `{asset: Sword}` comes back as `Sword`,
				// which reads as the same model, while `{asset: Sword, progress: true}` stays a
				// map.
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
			// Limits this template to checks that have a Count member. For a check with a Write of
			// its own the plain overload wins over the template, so a new count key needs no
			// writer, only its row.
			Check.Count;
		}
		{
			return Number(Check.Count);
		}

		// These are named arrays because a string literal cannot be a template argument, whereas
		// the address of a static array can. Each is passed as What to ReadCountOf and ends up in
		// the messages about a bad count.
		static constexpr char RowCount[] = "a row count";
		static constexpr char LoadCount[] = "a load count";
		static constexpr char RefreshCount[] = "a refresh count";
		static constexpr char PanelCount[] = "a panel count";
		static constexpr char ThumbnailCount[] = "a thumbnail count";

		static FHintCentredCheck ReadHintCentred(P&, const FNode& Value, const std::string& Context)
		{
			// Compares with the text that Write gives for this check, so the one accepted word and
			// the written word are the same by construction.
			if (!IsWord(Value, Bool(true)))
			{
				Fail(Value, Context, "expected true, found " + Describe(Value));
			}
			// The check carries no data: its presence in the step is the whole expectation.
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
			ExpectMap(Value, Context, Once<&NameCutValue>());
			FNameCutCheck NameCut;
			NameCut.Tile = ReadCount(RequireValue(Value, "tile", Context), Context, "a tile index");
			// Both sub-keys are required, so `value: false` has to be spelled out; it expects the
			// name line to be shown uncut.
			NameCut.bCut = ReadBool(RequireValue(Value, "value", Context), Context, "value");
			return NameCut;
		}

		static std::string Write(const FNameCutCheck& Check)
		{
			return FlowMap({{"tile", Number(Check.Tile)}, {"value", Bool(Check.bCut)}});
		}

		static FHitCheck ReadHit(P&, const FNode& Value, const std::string& Context)
		{
			ExpectMap(Value, Context, Once<&HitValue>());
			FHitCheck Hit;
			const double Size = static_cast<double>(Limits::MaxLayoutSize);
			Hit.X = ReadNumber(RequireValue(Value, "x", Context), Context, "x", -Size, Size);
			Hit.Y = ReadNumber(RequireValue(Value, "y", Context), Context, "y", -Size, Size);
			// The tile is required even for a miss: `tile: none` states that the point reaches no
			// tile, and a forgotten key fails instead of being taken for that.
			Hit.Tile = ReadTileOrNone(RequireValue(Value, "tile", Context), Context);
			return Hit;
		}

		static std::string Write(const FHitCheck& Check)
		{
			return FlowMap({{"x", Number(Check.X)}, {"y", Number(Check.Y)}, {"tile", WriteTileOrNone(Check.Tile)}});
		}

		/** The row of a key: its reader, the form of its value and the writer of it. */
		template<typename TCheck, TCheck (*Read)(P&, const FNode&, const std::string&), FForm (*MakeValue)()>
		static constexpr FCheckRow Row(const std::string_view Key, const std::string_view Description)
		{
			// The reader and the form are template arguments and not captured values, so the
			// lambdas capture nothing and the row can be a compile-time constant. The form is
			// stored as a function, which Expectations calls when it builds the schema.
			return FCheckRow{Key, Description, &Once<MakeValue>,
				[](P& Parser, const FNode& Value, const std::string& Context)
				{
					// The alternative is named outright and not left to conversion, so the
					// variant's index is the one this row records, however alike two check types
					// are.
					return FCheck(std::in_place_type<TCheck>, Read(Parser, Value, Context));
				},
				[](const FCheck& Check)
				{
					// std::get throws when the variant holds another kind, so a check may only be
					// written through its own row, the one GetCheckRow finds.
					return Write(std::get<TCheck>(Check));
				},
				FormatRows::TIndexIn<TCheck, FCheck>::Value};
		}
	};

	std::span<const FCheckRow> GetCheckRows()
	{
		using F = FScenarioParser::FCheckFormat;
		// Static, because the returned span only points at the rows and callers go on using it;
		// constexpr, so that the assertion below can examine them during compilation. The order
		// here is the order of the keys in the schema and need not follow the variant's.
		static constexpr FCheckRow Rows[] = {
			F::Row<FTickerCheck, &F::ReadTicker, &Forms::OnOff>("ticker", "`ticker: on` / `off`: the module has / has not a ticker registered on the core ticker"),
			F::Row<FAttachedCheck, &F::ReadAttached, &AttachedValue>("attached", "`attached: SCREEN` / `none`: that screen's host \"EditorAssetInspector\" shows an inspector panel / no host shows one"),
			F::Row<FHostCheck, &F::ReadHost, &HostValue>("host", "`host: {screen: S, content: inspector/empty, visibility: VIS}`: the host of S's instance shows a panel or nothing, and has that visibility (each sub-key optional)"),
			F::Row<FSwitcherCheck, &F::ReadSwitcher, &SwitcherValue>("switcher", "`switcher: {screen: S, active: N}`: the switcher \"EditorAssetInspectorSwitcher\" of S shows child N"),
			F::Row<FWidgetCheck, &F::ReadWidget, &WidgetValue>("widget", "`widget: {screen: S, widget: W, visibility: VIS, active: N}`: that widget of S has that visibility / (a switcher) shows child N (each of the last two optional)"),
			F::Row<FNoticeCheck, &F::ReadNotice, &ShownValue>("notice", "`notice: shown` / `collapsed`: the panel's bracelet notice is visible / collapsed"),
			F::Row<FHintCheck, &F::ReadHint, &ShownValue>("hint", "`hint: shown` / `collapsed`: the panel's usage hint is visible / collapsed"),
			F::Row<FEmptyTextCheck, &F::ReadEmptyText, &TextValue>("empty_text", "`empty_text: TEXT`: the panel's empty-state text is TEXT (\"\" when empty)"),
			F::Row<FTilesCheck, &F::ReadTiles, &TilesValue>("tiles", "`tiles: [NAME...]`: the panel's tiles stand for these assets, in this order"),
			F::Row<FSelectedTileCheck, &F::ReadSelectedTile, &TileOrNone>("selected_tile", "`selected_tile: N` / `none`: tile N is the only selected one / none is selected"),
			F::Row<FRowsCheck, &F::ReadCountOf<FRowsCheck, F::RowCount>, &Count>("rows", "`rows: N`: the panel's tile view holds N row widgets"),
			F::Row<FTooltipCheck, &F::ReadTooltip, &TooltipValue>("tooltip", "`tooltip: {tile: N, text: TEXT}`: the row of tile N has that tooltip"),
			F::Row<FOpenedCheck, &F::ReadOpened, &OpenedValue>("opened", "`opened: [NAME...]`: the asset-editor requests since the start were for these assets, in order; an entry may be a map `{asset, mode, host, progress, method}` to check the request's other arguments (`Standalone`, `none`, `true`, `Edit`)"),
			F::Row<FLoadsCheck, &F::ReadCountOf<FLoadsCheck, F::LoadCount>, &Count>("loads", "`loads: N`: N assets were loaded from disk since the first step (see hard references above)"),
			F::Row<FListRefreshesCheck, &F::ReadCountOf<FListRefreshesCheck, F::RefreshCount>, &Count>("list_refreshes", "`list_refreshes: N`: the panel's tile view was asked N times to refresh its list (`RequestListRefresh` calls since the panel was made)"),
			F::Row<FLivePanelsCheck, &F::ReadCountOf<FLivePanelsCheck, F::PanelCount>, &Count>("live_panels", "`live_panels: N`: N inspector panels are alive"),
			F::Row<FLiveThumbnailsCheck, &F::ReadCountOf<FLiveThumbnailsCheck, F::ThumbnailCount>, &Count>("live_thumbnails", "`live_thumbnails: N`: N asset thumbnails are alive"),
			F::Row<FTilesPerRowCheck, &F::ReadTilesPerRow, &TilesPerRowValue>("tiles_per_row", "`tiles_per_row: N`: the tile view shows N tiles in each full row: as many 115-wide cells as its width holds, at least one (its width is the panel's less the frame's padding; no scroll bar is reserved)"),
			F::Row<FHintCentredCheck, &F::ReadHintCentred, &HintCentredValue>("hint_centred", "`hint_centred: true`: the hint's box is centred, both ways, over the panel's content area"),
			F::Row<FNoticeRoomCheck, &F::ReadNoticeRoom, &NoticeRoomValue>("notice_room", "`notice_room: true` / `false`: the notice takes / takes no height above the empty-state text"),
			F::Row<FNameCutCheck, &F::ReadNameCut, &NameCutValue>("name_cut", "`name_cut: {tile: N, value: true/false}`: the name line of tile N is / is not cut with an ellipsis"),
			F::Row<FHitCheck, &F::ReadHit, &HitValue>("hit", "`hit: {x: X, y: Y, tile: N}` or `{x: X, y: Y, tile: none}`: a click at that point of the panel reaches tile N's row / no tile"),
		};
		// GetCheckRow depends on this: a kind added to FCheck without a row, or given two rows,
		// stops the build instead of failing when a check is looked up.
		static_assert(FormatRows::CoversEachAlternativeOnce(Rows, std::variant_size_v<FCheck>), "every kind of expectation needs exactly one row");
		return Rows;
	}

	const FForm& FileForms::Expectations()
	{
		// Built on the first call and kept from then on, so the returned reference stays valid.
		// The language makes the initialisation of a local static run once, even when several
		// threads arrive together.
		static const FForm Form = []()
		{
			// Starts as a record without keys; the loop adds one for each row, which is how a new
			// row reaches the schema with no change here.
			FForm Form = Forms::Record({}, "a map of expectations");
			for (const FCheckRow& Row : GetCheckRows())
			{
				// The false makes every key optional: an expect step names just what it wants
				// checked.
				Form.Keys.push_back(FKeyForm{std::string(Row.Key), Row.Value(), false, Row.Description});
			}
			return Form;
		}();
		return Form;
	}

	const FCheckRow& GetCheckRow(const FCheck& Check)
	{
		// Looks the row up by the variant's index, not by key, since a check in the model does not
		// hold its key. The assertion in GetCheckRows makes sure that there is exactly one match.
		return FormatRows::FindByAlternative(GetCheckRows(), Check.index());
	}

	FExpectStep FScenarioParser::ReadExpectations(const FNode& Node, const std::string& Context)
	{
		// Only the shape is tested here; the keys are matched to rows one at a time in
		// ReadExpectation, which can then suggest a close name.
		ExpectMapOf(Node, Context, "a map of expectations");
		if (Node.Entries.empty())
		{
			// An empty map is a warning and not a failure: reading goes on, and the step comes
			// back without checks.
			Warn(Node, Context, "it checks nothing: give it the keys to check, or remove it");
		}
		FExpectStep Expect;
		for (const FEntry& Entry : Node.Entries)
		{
			// The checks keep the order in which the scenario lists them, not the order of the
			// rows.
			Expect.Checks.push_back(ReadExpectation(Entry, Context));
		}
		return Expect;
	}

	FExpectation FScenarioParser::ReadExpectation(const FEntry& Entry, const std::string& StepContext)
	{
		const std::span<const FCheckRow> Rows = GetCheckRows();
		const auto Row = std::find_if(Rows.begin(), Rows.end(), [&Entry](const FCheckRow& Candidate)
			{
				// An exact comparison, so letter case counts: `Ticker` does not match `ticker`.
				// The first match is taken, so the keys of the rows have to differ from one
				// another.
				return Candidate.Key == Entry.Key;
			});
		if (Row == Rows.end())
		{
			// The list of known keys is gathered only once the lookup has failed, for the
			// suggestion in the message.
			std::vector<std::string_view> Keys;
			for (const FCheckRow& Candidate : Rows)
			{
				Keys.push_back(Candidate.Key);
			}
			// This call must not return: Row is the end of the span here, and it is dereferenced
			// below.
			FailAtKey(Entry, StepContext, "unknown key " + Quote(Entry.Key) + DidYouMean(Entry.Key, Keys));
		}
		FExpectation Expectation;
		// The line of the key and not of the value, as a value written as a nested block can start
		// further down.
		Expectation.Line = Entry.KeyLine;
		// The reader gets the step's context with the quoted key added, so a message from deep
		// inside a value still says which expectation it belongs to.
		Expectation.Check = Row->Read(*this, Entry.Value, StepContext + ": " + Quote(Entry.Key));
		return Expectation;
	}
}
