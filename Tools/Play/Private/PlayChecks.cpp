// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "PlayKit/DemoContract.h"

#include "Components/NativeWidgetHost.h"
#include "Components/Widget.h"
#include "Components/WidgetSwitcher.h"
#include "Templates/Casts.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"

#include <sstream>

namespace PlayKit::Player
{
	namespace
	{
		/** How far from exact a laid-out centre may be and still count as centred. */
		const double CentreTolerance = 0.5;

		// Common end of the checks: a condition that holds leaves the state untouched, and one
		// that does not becomes a single failure line with both sides. Callers build both texts
		// beforehand, so these must be valid whether or not the check holds.
		void Expect(FSessionState& State, const std::string& Key, const bool bHolds, const std::string& Expected, const std::string& Found)
		{
			if (!bHolds)
			{
				State.Fail(Key + ": expected " + Expected + ", found " + Found);
			}
		}

		// Slate's visibility is converted to the scenario's enum first, so the comparison and both
		// words in the message use the same set of values.
		void ExpectVisibility(FSessionState& State, const std::string& Key, const ESlateVisibility Found, const EWidgetVisibility Wanted)
		{
			const EWidgetVisibility Shown = ToWidgetVisibility(Found);
			Expect(State, Key, Shown == Wanted, LexToString(Wanted), LexToString(Shown));
		}

		// A null host and a host with other content both give false. The host check then words
		// either kind of content as "empty".
		bool ShowsPanel(const UNativeWidgetHost* Host)
		{
			return Host != nullptr && FPanelView::IsPanel(Host->GetContent());
		}

		std::string DescribePoint(const FVector2D& Point)
		{
			std::ostringstream Text;
			Text << "(" << Point.X << ", " << Point.Y << ")";
			return Text.str();
		}

		// Spells out the fields Matches compares, for example "Hat (Standalone, no host, progress,
		// Edit)". Each field has two wordings, so a mode other than Standalone prints as
		// WorldCentric and a method other than Edit prints as View.
		std::string DescribeRequest(const StandIn::FOpenEditorRequest& Request)
		{
			std::string Text = ToStd(Request.AssetName);
			Text += Request.ToolkitMode == ::EToolkitMode::Standalone ? " (Standalone" : " (WorldCentric";
			Text += Request.bHasToolkitHost ? ", a host" : ", no host";
			Text += Request.bShowProgressWindow ? ", progress" : ", no progress";
			Text += Request.OpenedMethod == EAssetTypeActivationOpenedMethod::Edit ? ", Edit)" : ", View)";
			return Text;
		}

		// The asset name must be equal, letter case included. The other fields are optional in the
		// scenario, and one left out accepts any value in the request.
		bool Matches(const FOpenedRequest& Wanted, const StandIn::FOpenEditorRequest& Request)
		{
			if (ToStd(Request.AssetName) != Wanted.Asset)
			{
				return false;
			}
			// The scenario and the engine each have their own EToolkitMode, so the values cannot
			// be compared directly. Both sides are reduced to "is it Standalone" and must agree.
			if (Wanted.Mode.has_value() && (*Wanted.Mode == PlayKit::EToolkitMode::Standalone) != (Request.ToolkitMode == ::EToolkitMode::Standalone))
			{
				return false;
			}
			// Equality means a mismatch here, as the two sides ask opposite questions. Wanting
			// "none" while a host was given is true == true, and wanting a host while none was
			// given is false == false. Both are refused. Any text other than "none" just asks for
			// some host.
			if (Wanted.Host.has_value() && (*Wanted.Host == "none") == Request.bHasToolkitHost)
			{
				return false;
			}
			if (Wanted.bProgress.has_value() && *Wanted.bProgress != Request.bShowProgressWindow)
			{
				return false;
			}
			// The two enums differ in type again, so both sides are reduced to "is it Edit", as
			// with the mode above.
			if (Wanted.Method.has_value() && (*Wanted.Method == EOpenedMethod::Edit) != (Request.OpenedMethod == EAssetTypeActivationOpenedMethod::Edit))
			{
				return false;
			}
			return true;
		}

		// Shared by the switcher check, which passes the inspector's own switcher, and the widget
		// check, which passes a name from the scenario. That name may belong to any widget, so the
		// class is tested before an index is asked for.
		void VerifyActive(FSessionState& State, const std::string& Key, const std::string& Screen, const std::string& Widget, const int32 Active)
		{
			UWidget* Found = State.FindWidget(Screen, Widget);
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
			Expect(State, Key, bOn == Check.bOn, Check.bOn ? "on" : "off", bOn ? "on" : "off");
		}

		void Verify(FSessionState& State, const std::string& Key, const FAttachedCheck& Check)
		{
			const std::string Found = State.DescribeAttached();
			// A check with an empty screen name asks for nothing to be attached. It is turned into
			// the word "none", so that it can be compared with the text of DescribeAttached.
			const std::string Wanted = Check.Screen.empty() ? "none" : Check.Screen;
			Expect(State, Key, Found == Wanted, Wanted, Found);
		}

		void Verify(FSessionState& State, const std::string& Key, const FHostCheck& Check)
		{
			const UNativeWidgetHost* Host = Cast<UNativeWidgetHost>(State.FindWidget(Check.Screen, DemoContract::InspectorHost));
			if (Host == nullptr)
			{
				return;
			}
			// Content and visibility are optional and judged apart, so one step can report both.
			// The suffix added to Key tells the two failures apart.
			if (Check.Content.has_value())
			{
				const bool bInspector = ShowsPanel(Host);
				const bool bWantInspector = *Check.Content == EHostContent::Inspector;
				Expect(State, Key + " content", bInspector == bWantInspector, bWantInspector ? "inspector" : "empty", bInspector ? "inspector" : "empty");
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
			if (Check.Visibility.has_value())
			{
				if (const UWidget* Widget = State.FindWidget(Check.Screen, Check.Widget))
				{
					ExpectVisibility(State, Key + " visibility", Widget->GetVisibility(), *Check.Visibility);
				}
			}
			// This does not depend on the visibility part above. A check that sets both looks the
			// widget up twice and can fail twice.
			if (Check.Active.has_value())
			{
				VerifyActive(State, Key + " active", Check.Screen, Check.Widget, *Check.Active);
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FNoticeCheck& Check)
		{
			// The checks that read the panel share this shape: ReadPanel gives a view for this
			// check alone, and a null view ends the check before any accessor is called.
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				Expect(State, Key, View->IsNoticeShown() == Check.bShown, Check.bShown ? "shown" : "collapsed", View->IsNoticeShown() ? "shown" : "collapsed");
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FHintCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				Expect(State, Key, View->IsHintShown() == Check.bShown, Check.bShown ? "shown" : "collapsed", View->IsHintShown() ? "shown" : "collapsed");
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FEmptyTextCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				Expect(State, Key, View->GetEmptyText() == Check.Text, QuoteText(Check.Text), QuoteText(View->GetEmptyText()));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FTilesCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				const std::vector<std::string> Names = View->GetTileNames();
				// Vector equality makes order and count matter: [A, B] does not match [B, A].
				Expect(State, Key, Names == Check.Names, JoinNames(Check.Names), JoinNames(Names));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FSelectedTileCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				const std::vector<int32> Selected = View->GetSelectedTiles();
				// A check without a tile wants an empty selection. Comparing whole lists also
				// refuses extra tiles: with tile 1 wanted and tiles 1 and 2 selected, {1} differs
				// from {1, 2} and the check fails.
				const std::vector<int32> Wanted = Check.Tile.has_value() ? std::vector<int32>{*Check.Tile} : std::vector<int32>{};
				Expect(State, Key, Selected == Wanted, DescribeSelection(Wanted), DescribeSelection(Selected));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FRowsCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				// This counts generated rows, which can differ from the number of items that the
				// tiles check reads.
				Expect(State, Key, View->GetRowCount() == Check.Count, std::to_string(Check.Count), std::to_string(View->GetRowCount()));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FTooltipCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				std::string Tooltip;
				// A tile without a row gets its own message. Comparing on would report an empty
				// tooltip as though the row had one.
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
			// The counts are compared before anything else, because the loop below reads Requests
			// at indices taken from Check.Requests.
			bool bHolds = static_cast<size_t>(Requests.Num()) == Check.Requests.size();
			std::vector<std::string> Wanted;
			std::vector<std::string> Found;
			for (size_t Index = 0; Index < Check.Requests.size(); ++Index)
			{
				Wanted.push_back(Check.Requests[Index].Asset);
				// Once bHolds is false, && no longer evaluates Matches. With two requests wanted
				// and one recorded, the loop thus never reads Requests[1], yet it still collects
				// both names for the message.
				bHolds = bHolds && Matches(Check.Requests[Index], Requests[static_cast<int32>(Index)]);
			}
			for (const StandIn::FOpenEditorRequest& Request : Requests)
			{
				Found.push_back(DescribeRequest(Request));
			}
			// The expected side lists asset names only, while the found side adds mode, host,
			// progress and method. When the names agree, look at the details in brackets for the
			// difference.
			Expect(State, Key, bHolds, JoinNames(Wanted), JoinNames(Found));
		}

		void Verify(FSessionState& State, const std::string& Key, const FLoadsCheck& Check)
		{
			const int32 Loads = StandIn::GetLoadCount();
			Expect(State, Key, Loads == Check.Count, std::to_string(Check.Count), std::to_string(Loads));
		}

		void Verify(FSessionState& State, const std::string& Key, const FListRefreshesCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				Expect(State, Key, View->GetListRefreshCount() == Check.Count, std::to_string(Check.Count), std::to_string(View->GetListRefreshCount()));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FLivePanelsCheck& Check)
		{
			// Live widgets are counted by type name and no panel is read, so a count of 0 can be
			// checked while none is attached.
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
				// The layout is computed anew from State.LayoutSize on each check, so the expected
				// count holds for that size only.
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
				// Both axes must lie within the tolerance. With the content centred at X 200, a
				// hint at 200.5 still passes and one at 200.75 fails, whatever its Y.
				const bool bCentred = FMath::Abs(Hint.X - Content.X) <= CentreTolerance && FMath::Abs(Hint.Y - Content.Y) <= CentreTolerance;
				Expect(State, Key, bCentred, "the hint centred at " + DescribePoint(Content), "its centre at " + DescribePoint(Hint));
			}
		}

		void Verify(FSessionState& State, const std::string& Key, const FNoticeRoomCheck& Check)
		{
			if (std::unique_ptr<FPanelView> View = State.ReadPanel(Key))
			{
				const double Height = View->GetNoticeHeight(View->ComputeLayout(State.LayoutSize));
				// Any height above zero counts as room. The measured height goes into the message,
				// so a failure shows how much was reserved.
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
				// The return value says whether the tile has a row and bCut carries the answer.
				// Without a row bCut means nothing, so the check fails here rather than comparing
				// it.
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
				// A check without a tile expects a miss. INDEX_NONE stands for that on both sides,
				// so one comparison covers hits and misses.
				const int32 Wanted = Check.Tile.has_value() ? *Check.Tile : INDEX_NONE;
				auto Describe = [](int32 Index)
				{
					return Index == INDEX_NONE ? std::string("no tile") : "tile " + std::to_string(Index);
				};
				Expect(State, Key + " at " + DescribePoint(FVector2D(Check.X, Check.Y)), Tile == Wanted, Describe(Wanted), Describe(Tile));
			}
		}
	}

	// The generic lambda is instantiated for each alternative of the variant, and overload
	// resolution picks the matching Verify. The key from the scenario is passed along because it
	// opens every failure message.
	void RunCheck(FSessionState& State, const FExpectation& Expectation)
	{
		// One Verify overload per kind of expectation: a kind without one does not compile.
		std::visit([&State, &Expectation](const auto& Typed)
		{
			Verify(State, Expectation.Key, Typed);
		}, Expectation.Check);
	}
}
