// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/ScenarioWriter.h"

#include "Components/NativeWidgetHost.h"
#include "Components/Widget.h"
#include "Components/WidgetSwitcher.h"
#include "Templates/Casts.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"

#include <map>
#include <sstream>

namespace PlayKit::Player
{
	namespace
	{
		/** How far from exact a laid-out centre may be and still count as centred. */
		const double CentreTolerance = 0.5;

		// Callers do the comparison themselves and pass its outcome; Expected and Found serve only
		// the message. Both texts are built before the call even when the check holds, so they
		// must be valid to compute in either case. A failure reads like "rows: expected 3, found
		// 2", with Key in front.
		void Expect(FSessionState& State, const std::string& Key, const bool bHolds, const std::string& Expected, const std::string& Found)
		{
			if (!bHolds)
			{
				State.Fail(Key + ": expected " + Expected + ", found " + Found);
			}
		}

		// Count is deduced from the table, so one function serves word tables of different sizes.
		// The result is a std::string so that it can be passed to Expect directly.
		template<typename TValue, std::size_t Count>
		std::string Word(const TWordTable<TValue, Count>& Table, const TValue Value)
		{
			return std::string(Table.Of(Value));
		}

		// The engine's visibility is converted to the scenario's enum first, so that the
		// comparison and both words in the message use the same set of values.
		void ExpectVisibility(FSessionState& State, const std::string& Key, const ESlateVisibility Found, const EWidgetVisibility Wanted)
		{
			const EWidgetVisibility Shown = ToWidgetVisibility(Found);
			Expect(State, Key, Shown == Wanted, LexToString(Wanted), LexToString(Shown));
		}

		/** Two lists that print in no more than this many characters together are shown whole in a failure. */
		const size_t ShortListsLength = 100;

		/** The names of Names that Others lacks, each as often as it is lacking, in the order of Names. */
		std::vector<std::string> Subtract(const std::vector<std::string>& Names, const std::vector<std::string>& Others)
		{
			// How many occurrences of each name in Others have not yet been matched by one in
			// Names.
			std::map<std::string, int32> Left;
			for (const std::string& Name : Others)
			{
				++Left[Name];
			}
			std::vector<std::string> Result;
			for (const std::string& Name : Names)
			{
				// A name that Others lacks is inserted here with a count of zero and so goes to
				// the result. With Names A, A, B and Others A, the first A uses up the count, and
				// the second A and B are returned.
				int32& Count = Left[Name];
				if (Count > 0)
				{
					--Count;
				}
				else
				{
					Result.push_back(Name);
				}
			}
			return Result;
		}

		/**
		 * How a found list differs from the expected one: both lists when they are short; otherwise the
		 * count of each, what is missing and what is extra, or, when both hold the same names, the first
		 * position (from 0) where the order differs.
		 */
		std::string DescribeListDifference(const std::vector<std::string>& Expected, const std::vector<std::string>& Found, const std::string& Noun)
		{
			const std::string ExpectedText = JoinNames(Expected);
			const std::string FoundText = JoinNames(Found);
			// The limit applies to the joined texts, separators included, and not to the number of
			// names: a few long names can already lead to the summary below.
			if (ExpectedText.size() + FoundText.size() <= ShortListsLength)
			{
				return "expected " + ExpectedText + ", found " + FoundText;
			}
			std::string Text = "expected " + std::to_string(Expected.size()) + " " + Noun + ", found " + std::to_string(Found.size());
			// Subtract works in one direction only, so it is called both ways. Expected A, A, B
			// against found A, B, C gives A as missing and C as extra, although A occurs in both
			// lists.
			const std::vector<std::string> Missing = Subtract(Expected, Found);
			const std::vector<std::string> Extra = Subtract(Found, Expected);
			if (!Missing.empty())
			{
				Text += "; missing: " + JoinNames(Missing);
			}
			if (!Extra.empty())
			{
				Text += "; extra: " + JoinNames(Extra);
			}
			// Nothing missing and nothing extra means that both lists hold the same names equally
			// often, and so have the same length. That is why the loop below may index Found while
			// it tests only the size of Expected.
			if (Missing.empty() && Extra.empty())
			{
				size_t Index = 0;
				while (Index < Expected.size() && Expected[Index] == Found[Index])
				{
					++Index;
				}
				// Identical lists run to the end and get no order text; the index would be out of
				// range there.
				if (Index < Expected.size())
				{
					Text += "; order: expected " + Expected[Index] + " at " + std::to_string(Index) + ", found " + Found[Index];
				}
			}
			return Text;
		}

		// A null host counts as showing no panel, so callers may pass the result of a failed
		// lookup or cast.
		bool ShowsPanel(const UNativeWidgetHost* Host)
		{
			return Host != nullptr && FPanelView::IsPanel(Host->GetContent());
		}

		// A stream is used because it drops trailing zeros: 12.5 and 40 print as "(12.5, 40)",
		// where std::to_string would give six decimals for each.
		std::string DescribePoint(const FVector2D& Point)
		{
			std::ostringstream Text;
			Text << "(" << Point.X << ", " << Point.Y << ")";
			return Text.str();
		}

		/** A wanted request as the scenario gives it: the asset and the arguments it names. */
		std::string DescribeWanted(const FOpenedRequest& Wanted)
		{
			std::string Arguments;
			// Puts the separator before each argument except the first, so the order of the blocks
			// below is the order in the text. An asset A with no host and progress reads "A (no
			// host, progress)".
			const auto Add = [&Arguments](const std::string& Argument)
			{
				Arguments += (Arguments.empty() ? "" : ", ") + Argument;
			};
			if (Wanted.Mode.has_value())
			{
				Add(std::string(Words::ToolkitMode.Of(*Wanted.Mode)));
			}
			if (Wanted.Host.has_value())
			{
				// The host is held as text, and only the word for none means that there is no
				// host. Whatever else it holds is described as "a host", in line with the test in
				// Matches.
				Add(*Wanted.Host == Words::None ? "no host" : "a host");
			}
			if (Wanted.bProgress.has_value())
			{
				Add(*Wanted.bProgress ? "progress" : "no progress");
			}
			if (Wanted.Method.has_value())
			{
				Add(std::string(Words::OpenedMethod.Of(*Wanted.Method)));
			}
			return Arguments.empty() ? Wanted.Asset : Wanted.Asset + " (" + Arguments + ")";
		}

		/** A request made, with only the arguments that Shape names: what the expectation checks of it. */
		std::string DescribeRequest(const StandIn::FOpenEditorRequest& Request, const FOpenedRequest& Shape)
		{
			// The request is first turned into the scenario's own form and then printed by
			// DescribeWanted, so that the expected and the found side of a message are worded
			// alike and can be compared by eye.
			FOpenedRequest Made;
			Made.Asset = ToStd(Request.AssetName);
			if (Shape.Mode.has_value())
			{
				// Two enums are called EToolkitMode: the one with the leading :: is the engine's,
				// the other is PlayKit's. The qualifiers keep them apart, and a mode other than
				// Standalone becomes WorldCentric.
				Made.Mode = Request.ToolkitMode == ::EToolkitMode::Standalone ? PlayKit::EToolkitMode::Standalone : PlayKit::EToolkitMode::WorldCentric;
			}
			if (Shape.Host.has_value())
			{
				// The request records only whether it had a host, not which one. The text here
				// just has to differ from the word for none, because DescribeWanted looks at
				// nothing else.
				Made.Host = Request.bHasToolkitHost ? "a host" : std::string(Words::None);
			}
			if (Shape.bProgress.has_value())
			{
				Made.bProgress = Request.bShowProgressWindow;
			}
			if (Shape.Method.has_value())
			{
				Made.Method = Request.OpenedMethod == EAssetTypeActivationOpenedMethod::Edit ? EOpenedMethod::Edit : EOpenedMethod::View;
			}
			return DescribeWanted(Made);
		}

		// The asset name must always agree, while each other argument counts only when the
		// scenario names it. A wanted request that gives just an asset therefore matches whatever
		// the mode, host, progress and method were.
		bool Matches(const FOpenedRequest& Wanted, const StandIn::FOpenEditorRequest& Request)
		{
			if (ToStd(Request.AssetName) != Wanted.Asset)
			{
				return false;
			}
			// The two modes are of different enum types, so each is reduced to "is it Standalone"
			// and those answers are compared. The method is treated the same way below, with Edit.
			if (Wanted.Mode.has_value() && (*Wanted.Mode == PlayKit::EToolkitMode::Standalone) != (Request.ToolkitMode == ::EToolkitMode::Standalone))
			{
				return false;
			}
			// Equality means a mismatch here, because the left side asks for no host and the right
			// side says that there was one. If none is wanted and the request had a host, both are
			// true and the match fails.
			if (Wanted.Host.has_value() && (*Wanted.Host == Words::None) == Request.bHasToolkitHost)
			{
				return false;
			}
			if (Wanted.bProgress.has_value() && *Wanted.bProgress != Request.bShowProgressWindow)
			{
				return false;
			}
			if (Wanted.Method.has_value() && (*Wanted.Method == EOpenedMethod::Edit) != (Request.OpenedMethod == EAssetTypeActivationOpenedMethod::Edit))
			{
				return false;
			}
			return true;
		}

		// Shared by the switcher check, which passes the contract's switcher name, and by the
		// widget check, which passes a name from the scenario. The latter may name a widget of
		// another class, hence the separate failure for something that is not a switcher.
		void VerifyActive(FSessionState& State, const std::string& Key, const std::string& Screen, const std::string& Widget, const int32 Active)
		{
			UWidget* Found = State.FindWidget(Key, Screen, Widget);
			if (Found == nullptr)
			{
				return;
			}
			const UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(Found);
			if (Switcher == nullptr)
			{
				State.Fail(Key + ": '" + Widget + "' is not a widget switcher");
				return;
			}
			Expect(State, Key, Switcher->GetActiveWidgetIndex() == Active, "child " + std::to_string(Active), "child " + std::to_string(Switcher->GetActiveWidgetIndex()));
		}

		void Verify(FSessionState& State, const std::string& Key, const FTickerCheck& Check)
		{
			const bool bOn = State.IsTickerOn();
			Expect(State, Key, bOn == Check.bOn, Word(Words::OnOff, Check.bOn), Word(Words::OnOff, bOn));
		}

		void Verify(FSessionState& State, const std::string& Key, const FAttachedCheck& Check)
		{
			const std::string Found = State.DescribeAttached();
			// An empty screen in the check asks for no attachment. It is replaced by the word for
			// none so that it can be compared with the text that describes the current attachment.
			const std::string Wanted = Check.Screen.empty() ? std::string(Words::None) : Check.Screen;
			Expect(State, Key, Found == Wanted, Wanted, Found);
		}

		void Verify(FSessionState& State, const std::string& Key, const FHostCheck& Check)
		{
			const UNativeWidgetHost* Host = Cast<UNativeWidgetHost>(State.FindWidget(Key, Check.Screen, DemoContract::InspectorHost));
			if (Host == nullptr)
			{
				return;
			}
			// Content and visibility are optional and checked independently, so one expectation
			// can add two failures. The suffix on the key tells them apart.
			if (Check.Content.has_value())
			{
				const bool bInspector = ShowsPanel(Host);
				const bool bWantInspector = *Check.Content == EHostContent::Inspector;
				// The content is judged by two values only: a host whose content is not an
				// inspector panel is reported as Empty, also when it holds some other widget.
				Expect(State, Key + " content", bInspector == bWantInspector, Word(Words::HostContent, *Check.Content), Word(Words::HostContent, bInspector ? EHostContent::Inspector : EHostContent::Empty));
			}
			if (Check.Visibility.has_value())
			{
				ExpectVisibility(State, Key + " visibility", Host->GetVisibility(), *Check.Visibility);
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FSwitcherCheck& Check)
		{
			VerifyActive(State, Key, Check.Screen, DemoContract::InspectorSwitcher, Check.Active);
		}

		void Verify(FSessionState& State, const std::string& Key, const FWidgetCheck& Check)
		{
			// Each part looks up the widget for itself under its own key, so the active index is
			// still checked when the visibility part fails.
			if (Check.Visibility.has_value())
			{
				if (const UWidget* Widget = State.FindWidget(Key + " visibility", Check.Screen, Check.Widget))
				{
					ExpectVisibility(State, Key + " visibility", Widget->GetVisibility(), *Check.Visibility);
				}
			}
			if (Check.Active.has_value())
			{
				VerifyActive(State, Key + " active", Check.Screen, Check.Widget, *Check.Active);
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FNoticeCheck& Check)
		{
			// The checks on the panel's look share this pattern: the view is read afresh for each
			// check, under its key, and without a view there is nothing to compare and the body is
			// skipped.
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				Expect(State, Key, View->IsNoticeShown() == Check.bShown, Word(Words::Shown, Check.bShown), Word(Words::Shown, View->IsNoticeShown()));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FHintCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				Expect(State, Key, View->IsHintShown() == Check.bShown, Word(Words::Shown, Check.bShown), Word(Words::Shown, View->IsHintShown()));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FEmptyTextCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				// Both texts are quoted in the message, since an empty string is a valid
				// expectation here and would otherwise leave a gap after "expected".
				Expect(State, Key, View->GetEmptyText() == Check.Text, QuoteText(Check.Text), QuoteText(View->GetEmptyText()));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FTilesCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				const std::vector<std::string> Names = View->GetTileNames();
				// The names are compared as whole lists, so order and repeated names count. The
				// failure is raised directly instead of through Expect because its message is a
				// list difference, with a hint about meshes without material slots added when it
				// applies.
				if (Names != Check.Names)
				{
					State.Fail(Key + ": " + DescribeTilesFailure(Check, Names) + DescribeMeshesWithoutMaterials(State.Scenario, Check, Names));
				}
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FSelectedTileCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				const std::vector<int32> Selected = View->GetSelectedTiles();
				// The whole selection is compared, not just whether the tile is in it: wanting
				// tile 2 fails when 2 and 3 are selected. A check without a tile wants an empty
				// selection.
				const std::vector<int32> Wanted = Check.Tile.has_value() ? std::vector<int32>{*Check.Tile} : std::vector<int32>{};
				Expect(State, Key, Selected == Wanted, DescribeSelection(Wanted), DescribeSelection(Selected));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FRowsCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				Expect(State, Key, View->GetRowCount() == Check.Count, std::to_string(Check.Count), std::to_string(View->GetRowCount()));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FTooltipCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				std::string Tooltip;
				// A tile without a row is a failure of its own. Comparing the still empty Tooltip
				// instead would let a check for an empty text pass on a tile that is not there.
				if (!View->GetTooltip(Check.Tile, Tooltip))
				{
					State.Fail(Key + ": tile " + std::to_string(Check.Tile) + " has no row");
					return;
				}
				Expect(State, Key, Tooltip == Check.Text, QuoteText(Check.Text), QuoteText(Tooltip));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FOpenedCheck& Check)
		{
			const TArray<StandIn::FOpenEditorRequest>& Requests = StandIn::GetOpenEditorRequests();
			// The counts are compared first, and bHolds also guards the loop. Requests is
			// therefore never indexed beyond its end, and the loop stops at the first request that
			// does not match.
			bool bHolds = static_cast<size_t>(Requests.Num()) == Check.Requests.size();
			for (size_t Index = 0; bHolds && Index < Check.Requests.size(); ++Index)
			{
				bHolds = Matches(Check.Requests[Index], Requests[static_cast<int32>(Index)]);
			}
			if (!bHolds)
			{
				State.Fail(Key + ": " + DescribeOpenedFailure(Check, Requests));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FLoadsCheck& Check)
		{
			const int32 Loads = StandIn::GetLoadCount();
			// Expect returns nothing, so the failure count from before it shows whether this
			// comparison failed. The list of loads is added only in that case.
			const int32 FailuresBefore = State.Result.Failures;
			Expect(State, Key, Loads == Check.Count, std::to_string(Check.Count), std::to_string(Loads));
			if (State.Result.Failures > FailuresBefore)
			{
				State.KeepAccount(DescribeLoads(State), true);
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FListRefreshesCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				// Taken after the panel was read, so that only the comparison below can raise the
				// count and bring in the list of refreshes.
				const int32 FailuresBefore = State.Result.Failures;
				Expect(State, Key, View->GetListRefreshCount() == Check.Count, std::to_string(Check.Count), std::to_string(View->GetListRefreshCount()));
				if (State.Result.Failures > FailuresBefore)
				{
					State.KeepAccount(DescribeRefreshes(State), true);
				}
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FLivePanelsCheck& Check)
		{
			// Counts by widget type without reading the attached panel, so the check also works
			// while no panel is attached, for example to expect 0.
			const int32 Live = StandIn::GetLiveWidgetCount(FPanelView::GetPanelType());
			Expect(State, Key, Live == Check.Count, std::to_string(Check.Count), std::to_string(Live));
		}

		void Verify(FSessionState& State, const std::string& Key, const FLiveThumbnailsCheck& Check)
		{
			const int32 Live = StandIn::GetLiveThumbnailCount();
			Expect(State, Key, Live == Check.Count, std::to_string(Check.Count), std::to_string(Live));
		}

		void Verify(FSessionState& State, const std::string& Key, const FTilesPerRowCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				// The layout is computed for the size held in the session state at this moment, so
				// the result depends on the steps that set that size before the check.
				const int32 TilesPerRow = View->GetTilesPerRow(View->ComputeLayout(State.LayoutSize));
				Expect(State, Key, TilesPerRow == Check.Count, std::to_string(Check.Count), std::to_string(TilesPerRow));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FHintCentredCheck&)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				const StandIn::FSlateLayout Layout = View->ComputeLayout(State.LayoutSize);
				const FVector2D Hint = View->GetHintRect(Layout).GetCenter();
				const FVector2D Content = View->GetContentRect(Layout).GetCenter();
				// Both axes must agree, and the limit is inclusive: a hint centre at 100.5 against
				// a content centre at 100 passes, one at 100.75 does not. The reference is the
				// content area, not the whole panel.
				const bool bCentred = FMath::Abs(Hint.X - Content.X) <= CentreTolerance && FMath::Abs(Hint.Y - Content.Y) <= CentreTolerance;
				Expect(State, Key, bCentred, "the hint centred at " + DescribePoint(Content), "its centre at " + DescribePoint(Hint));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FNoticeRoomCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				const double Height = View->GetNoticeHeight(View->ComputeLayout(State.LayoutSize));
				// A height above zero counts as room, however small it is. The message gives the
				// height as well, so a failure can read "found no room (height 0)".
				const bool bRoom = Height > 0.0;
				std::ostringstream Found;
				Found << (bRoom ? "room" : "no room") << " (height " << Height << ")";
				Expect(State, Key, bRoom == Check.bRoom, Check.bRoom ? "room" : "no room", Found.str());
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FNameCutCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				bool bCut = false;
				// The return value says whether the tile has a row, and bCut carries the answer.
				// They must be kept apart, or a missing tile would pass as "not cut".
				if (!View->IsNameCut(View->ComputeLayout(State.LayoutSize), Check.Tile, bCut))
				{
					State.Fail(Key + ": tile " + std::to_string(Check.Tile) + " has no row");
					return;
				}
				Expect(State, Key, bCut == Check.bCut, Check.bCut ? "cut" : "not cut", bCut ? "cut" : "not cut");
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FHitCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				const int32 Tile = View->HitTile(View->ComputeLayout(State.LayoutSize), FVector2D(Check.X, Check.Y));
				// A check without a tile expects the point to miss all tiles. INDEX_NONE stands
				// for that, so hits and misses are compared as plain numbers.
				const int32 Wanted = Check.Tile.has_value() ? *Check.Tile : INDEX_NONE;
				auto Describe = [](int32 Index)
				{
					return Index == INDEX_NONE ? std::string("no tile") : "tile " + std::to_string(Index);
				};
				// The point becomes part of the key, so that failures of several hit checks in one
				// step can be told apart.
				Expect(State, Key + " at " + DescribePoint(FVector2D(Check.X, Check.Y)), Tile == Wanted, Describe(Wanted), Describe(Tile));
			}
		}
	}

	// Supplies the noun for the long form of the message, as in "expected 12 tiles, found 11". It
	// stands outside the unnamed namespace, so other source files can link to it.
	std::string DescribeTilesFailure(const FTilesCheck& Check, const std::vector<std::string>& Found)
	{
		return DescribeListDifference(Check.Names, Found, "tiles");
	}

	std::string DescribeMeshesWithoutMaterials(const FScenario& Scenario, const FTilesCheck& Check, const std::vector<std::string>& Found)
	{
		// Only where a material is expected and not found: a mesh shown without slots is then the likely cause.
		const auto IsMaterialName = [&Scenario](const std::string& Name)
		{
			// A name counts as a material when an asset defined in the scenario has that name and
			// a class derived from the material interface. Names the scenario does not define
			// never qualify.
			return std::any_of(Scenario.Assets.begin(), Scenario.Assets.end(), [&Scenario, &Name](const FObjectDef& Asset)
				{
					return Asset.Name == Name && Scenario.IsChildOf(Asset.Class, EngineClassNames::MaterialInterface);
				});
		};
		const bool bMaterialMissing = std::any_of(Check.Names.begin(), Check.Names.end(), [&Found, &IsMaterialName](const std::string& Name)
			{
				return std::find(Found.begin(), Found.end(), Name) == Found.end() && IsMaterialName(Name);
			});
		std::vector<std::string> Bare;
		for (const std::string& Name : Found)
		{
			for (const FObjectDef& Asset : Scenario.Assets)
			{
				// When no expected material is missing, this condition is never true; Bare stays
				// empty and the function returns no hint. Otherwise it picks the shown tiles that
				// the scenario defines as skeletal meshes without materials.
				if (bMaterialMissing && Asset.Name == Name && Asset.Materials.empty() && Scenario.IsChildOf(Asset.Class, EngineClassNames::SkeletalMesh))
				{
					Bare.push_back(Name);
				}
			}
		}
		if (Bare.empty())
		{
			return std::string();
		}
		// Starts with a separator because the caller appends it straight to the list difference.
		return "; " + JoinNames(Bare) + (Bare.size() == 1 ? " has" : " have") + " no material slots (a mesh's `materials`), so no material of "
			+ (Bare.size() == 1 ? "it" : "them") + " is a tile";
	}

	std::string DescribeLoads(const FSessionState& State)
	{
		const std::string Indent = "    ";
		if (State.LoadCauses.empty())
		{
			// An empty list gets a line of its own, so that a check that expected loads and found
			// none still has an explanation.
			return MakeLabelLine(Indent, "loads", "none since the first step (what the objects hold hard loads before it, uncounted)");
		}
		std::string Account;
		for (size_t Index = 0; Index < State.LoadCauses.size(); ++Index)
		{
			const FSessionState::FLoadCause& Load = State.LoadCauses[Index];
			// The numbers start at 1, so the last line's number equals the count of recorded
			// causes.
			Account += MakeLabelLine(Indent, "load " + std::to_string(Index + 1), Load.Step + ": " + Load.Asset + ", " + Load.Why);
		}
		return Account;
	}

	std::string DescribeRefreshes(const FSessionState& State)
	{
		const std::string Indent = "    ";
		const TSharedPtr<SWidget> Panel = State.Panel.Pin();
		// The recorded causes belong to the panel in RefreshedPanel. If another panel is current,
		// its refresh count has nothing to do with them, so they are not listed.
		if (State.RefreshCauses.empty() || Panel != State.RefreshedPanel.Pin())
		{
			return MakeLabelLine(Indent, "refreshes", "none seen after a tick (a refresh is asked for by the tick that makes the panel or rebuilds its tiles)");
		}
		std::string Account;
		for (size_t Index = 0; Index < State.RefreshCauses.size(); ++Index)
		{
			const FSessionState::FRefreshCause& Refresh = State.RefreshCauses[Index];
			// One cause can stand for several refreshes. The number is shown only above one, so
			// that the counts on the lines can be added up against the count the check read.
			const std::string Times = Refresh.Count > 1 ? " (" + std::to_string(Refresh.Count) + " refreshes)" : "";
			Account += MakeLabelLine(Indent, "refresh " + std::to_string(Index + 1), Refresh.Step + Times + ": " + Refresh.Why);
		}
		return Account;
	}

	// Call this only for a check that has failed: the last part relies on there being a request
	// that does not match, and would index past the end if all of them did.
	std::string DescribeOpenedFailure(const FOpenedCheck& Check, const TArray<StandIn::FOpenEditorRequest>& Requests)
	{
		// What the requests made show of themselves: the arguments that any wanted request names.
		std::vector<std::string> Wanted;
		std::vector<std::string> WantedShown;
		FOpenedRequest Shape;
		for (const FOpenedRequest& Request : Check.Requests)
		{
			Wanted.push_back(Request.Asset);
			WantedShown.push_back(DescribeWanted(Request));
			// Only whether an argument is set matters in Shape; its value is never printed. If one
			// wanted request names a mode and another a method, each request made is shown with
			// both.
			Shape.Mode = Request.Mode.has_value() ? Request.Mode : Shape.Mode;
			Shape.Host = Request.Host.has_value() ? Request.Host : Shape.Host;
			Shape.bProgress = Request.bProgress.has_value() ? Request.bProgress : Shape.bProgress;
			Shape.Method = Request.Method.has_value() ? Request.Method : Shape.Method;
		}
		std::vector<std::string> Assets;
		std::vector<std::string> Found;
		for (const StandIn::FOpenEditorRequest& Request : Requests)
		{
			Assets.push_back(ToStd(Request.AssetName));
			Found.push_back(DescribeRequest(Request, Shape));
		}
		// This also catches a different number of requests. Past this block both lists have the
		// same length, so one index is valid for both.
		if (Assets != Wanted)
		{
			// Short lists show each request with the arguments checked; long ones compare the assets.
			const bool bShort = JoinNames(Wanted).size() + JoinNames(Assets).size() <= ShortListsLength;
			// The length test is the same as in DescribeListDifference and uses the same names, so
			// the long case always gets the summary with counts there, never the two full lists.
			return bShort ? "expected " + JoinNames(WantedShown) + ", found " + JoinNames(Found) : DescribeListDifference(Wanted, Assets, "requests");
		}
		// The same assets in the same order: a request whose other arguments differ.
		size_t Index = 0;
		// The failed check guarantees that this stops at a request before the end, and the message
		// reports that first mismatch only.
		while (Index < Wanted.size() && Matches(Check.Requests[Index], Requests[static_cast<int32>(Index)]))
		{
			++Index;
		}
		// The wanted request itself is the shape here, not the merged one, so that both sides list
		// exactly the same arguments and the one that differs stands out.
		return "expected " + DescribeWanted(Check.Requests[Index]) + " at " + std::to_string(Index) + ", found "
			+ DescribeRequest(Requests[static_cast<int32>(Index)], Check.Requests[Index]);
	}

	void RunCheck(FSessionState& State, const FExpectation& Expectation)
	{
		// ExplainFailedCheck compares this count with the one after the check and returns at once
		// if it has not changed. It must therefore be read before the visit.
		const int32 FailuresBefore = State.Result.Failures;
		// One Verify overload per kind of expectation: a kind without one does not compile.
		std::visit([&State, &Expectation](const auto& Typed)
			{
				// The key is taken from the whole variant, while Typed selects the overload.
				Verify(State, GetCheckKey(Expectation.Check), Typed);
			},
			Expectation.Check);
		// Runs after the visit so that the explanation follows the failure lines. A check that
		// failed in two parts, such as content and visibility of a host, is explained once.
		ExplainFailedCheck(State, Expectation, FailuresBefore);
	}
}
