// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "PlayKit/FormatRows.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/ScenarioWriter.h"

#include "Blueprint/UserWidget.h"
#include "Components/ComboBoxString.h"
#include "Components/ListView.h"
#include "Components/Widget.h"
#include "Containers/Ticker.h"
#include "CoreGlobals.h"
#include "Engine/World.h"
#include "Templates/Casts.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Objects.h"
#include "StandIn/Slate.h"

namespace PlayKit::Player
{
	namespace
	{
		/** The keyword of a kind of step, for messages. */
		template<typename TStep>
		std::string KeywordOf()
		{
			return std::string(GetStepKeywordOf<TStep>());
		}

		// One frame of the given length, shared by `tick` and `wait`. The ticker runs before the
		// Slate frame, so what its delegates change is in place when the frame is run. The model
		// tick is opened before both and closed after both, and the refreshes and history are
		// noted once the frame is over.
		void Advance(FSessionState& State, const float Seconds)
		{
			BeginModelTick(State, Seconds);
			State.BeginAdvanceHistory(Seconds);
			FTSTicker::GetCoreTicker().Tick(Seconds);
			StandIn::RunSlateFrame();
			EndModelTick(State);
			State.NoteRefreshes();
			State.NoteAdvanceHistory();
		}

		void Run(FSessionState& State, const FStartStep& Start)
		{
			// A start during a session is a second start event into the same play world.
			State.Editor->Start(Start.bSimulate);
		}

		void Run(FSessionState& State, const FEndStep&)
		{
			if (!State.Editor->End())
			{
				State.FailFor(KeywordOf<FEndStep>(), Causes::NoSession, "no play session: add `start` before this step");
				return;
			}
			// Entries left over from the ended session would make a later `add` of the same screen
			// fail as already having an instance.
			State.ScreenInstances.clear();
			StandIn::RunSlateFrame();
		}

		// Runs Count separate frames of TickPeriod each: a count of 3 calls Advance three times,
		// and a count of 0 does nothing.
		void Run(FSessionState& State, const FTickStep& Tick)
		{
			for (int32 Index = 0; Index < Tick.Count; ++Index)
			{
				Advance(State, TickPeriod);
			}
		}

		// The whole wait is a single frame, not a row of ticks: waiting 2 seconds calls Advance
		// once with 2.0.
		void Run(FSessionState& State, const FWaitStep& Wait)
		{
			Advance(State, static_cast<float>(Wait.Seconds));
		}

		void Run(FSessionState& State, const FAddStep& Add)
		{
			// This refusal returns before any cause is noted, because the screen does have an
			// instance and later steps can still use it.
			if (State.ScreenInstances.count(Add.Screen) > 0)
			{
				State.Fail("add: screen '" + Add.Screen + "' already has an instance: `remove` it first");
				return;
			}
			const FScreenDef* Screen = State.Scenario.FindScreen(Add.Screen);
			StandIn::FUserWidgetInstance Instance;
			bool bMade = false;
			if (!State.IsPlaying())
			{
				State.FailFor(KeywordOf<FAddStep>(), Causes::NoSession, "no play session: add `start` before this step");
			}
			else
			{
				bMade = Screen != nullptr && MakeScreen(State, *Screen, Instance);
			}
			if (!bMade)
			{
				// What fails later for want of this instance follows from this step.
				State.NoteCause(Causes::NoInstance(Add.Screen));
				// Two causes are noted, since later steps can fail in two ways: by naming this
				// screen, or, like `select` without a screen, by needing any instance at all.
				State.NoteCause(Causes::NoInstances);
				return;
			}
			// Screen can be read here without a test because bMade is only true when it was not
			// null. A screen with a parent was made nested in that parent's widget, so it is not
			// added to the viewport itself.
			if (Screen->Parent.empty())
			{
				StandIn::AddToViewport(Instance.Get());
			}
			State.ScreenInstances.emplace(Add.Screen, Instance);
		}

		// Takes the widget off the viewport, destroys it and drops the entry, after which the
		// screen can be added again. The entry is erased last, once the pointer from the lookup is
		// no longer used.
		void Run(FSessionState& State, const FRemoveStep& Remove)
		{
			if (const StandIn::FUserWidgetInstance* Instance = State.FindInstance(KeywordOf<FRemoveStep>(), Remove.Screen))
			{
				if (UUserWidget* UserWidget = Instance->Get())
				{
					StandIn::RemoveFromViewport(UserWidget);
				}
				StandIn::DestroyUserWidget(*Instance);
				State.ScreenInstances.erase(Remove.Screen);
			}
		}

		// Only the viewport is touched: the widget and its entry stay, so other steps still reach
		// the screen and a second `add` is still refused.
		void Run(FSessionState& State, const FHideStep& Hide)
		{
			if (const StandIn::FUserWidgetInstance* Instance = State.FindInstance(KeywordOf<FHideStep>(), Hide.Screen))
			{
				if (UUserWidget* UserWidget = Instance->Get())
				{
					StandIn::RemoveFromViewport(UserWidget);
				}
			}
		}

		// An empty widget name means the user widget of the screen itself. Unlike `remove`, this
		// keeps the entry in ScreenInstances, so later steps meet a screen whose widget is gone,
		// and a new `add` needs a `remove` first.
		void Run(FSessionState& State, const FDestroyStep& Destroy)
		{
			if (Destroy.Widget.empty())
			{
				const StandIn::FUserWidgetInstance* Instance = State.FindInstance(KeywordOf<FDestroyStep>(), Destroy.Screen);
				if (Instance != nullptr && Instance->Get() != nullptr)
				{
					StandIn::DestroyWidget(Instance->Get());
				}
				else if (Instance != nullptr)
				{
					State.Fail("destroy: the user widget of screen '" + Destroy.Screen + "' is gone");
				}
				return;
			}
			if (UWidget* Widget = State.FindWidget(KeywordOf<FDestroyStep>(), Destroy.Screen, Destroy.Widget))
			{
				StandIn::DestroyWidget(Widget);
			}
		}

		// Settles the screen, then the list, then the items, and sets the selection in one call at
		// the end. Each failure returns before that call, so a selection is applied in full or not
		// at all.
		void Run(FSessionState& State, const FSelectStep& Select)
		{
			std::string Screen = Select.Screen;
			if (Screen.empty())
			{
				if (State.ScreenInstances.empty())
				{
					State.FailFor(KeywordOf<FSelectStep>(), Causes::NoInstances, "no screen has an instance: `add` one first");
					return;
				}
				// With exactly one instance the screen may be left out; with more, the step fails
				// instead of guessing.
				if (State.ScreenInstances.size() > 1)
				{
					// The example names a screen that has the list.
					std::vector<std::string> Screens;
					std::string WithList;
					for (const auto& [Id, Instance] : State.ScreenInstances)
					{
						Screens.push_back(Id);
						// Testing WithList first keeps the first screen found and spares the
						// lookup for the rest. If only the second and third screens have the list,
						// the message suggests the second.
						if (WithList.empty() && Cast<UListView>(Instance.FindWidget(FName(DemoContract::CatalogList))) != nullptr)
						{
							WithList = Id;
						}
					}
					const std::string Have = "select: " + std::to_string(Screens.size()) + " screens have an instance " + JoinNames(Screens);
					State.Fail(WithList.empty() ? Have + " and none of them has the list '" + DemoContract::CatalogList + "'"
												: Have + ": name one, as in select: {screen: " + WithList + ", items: [...]}");
					return;
				}
				Screen = State.ScreenInstances.begin()->first;
			}
			UWidget* Widget = State.FindWidget(KeywordOf<FSelectStep>(), Screen, DemoContract::CatalogList);
			UListView* List = Cast<UListView>(Widget);
			// The list is null either because no widget was found or because the widget is of
			// another class. Only the second case is reported here; the first is left to
			// FindWidget, which is given the keyword.
			if (List == nullptr)
			{
				if (Widget != nullptr)
				{
					State.Fail("select: '" + std::string(DemoContract::CatalogList) + "' of screen '" + Screen + "' is not a list view");
				}
				return;
			}
			// A person can only click what the list shows: an entry that is not among its items cannot be selected.
			TArray<UObject*> Items;
			// One missing entry ends the step: for items A and X with X not in the list, A is not
			// selected either. With no items the loop is skipped and an empty selection is set.
			for (const std::string& Item : Select.Items)
			{
				UObject* Object = StandIn::FindObjectById(ToFString(Item));
				if (Object == nullptr || !List->GetListItems().Contains(Object))
				{
					std::vector<std::string> Shown;
					for (const UObject* ListItem : List->GetListItems())
					{
						Shown.push_back(ListItem != nullptr ? ToStd(ListItem->GetName()) : "null");
					}
					State.Fail("select: '" + Item + "' is not among the items of '" + DemoContract::CatalogList + "' of screen '" + Screen + "' "
						+ JoinNames(Shown) + ": a person cannot click it, so the selection stays as it was");
					return;
				}
				Items.Add(Object);
			}
			StandIn::SetListSelection(List, Items);
		}

		// The name is read in one of two ways: as a screen id, which leads to that screen's user
		// widget, or as the id of an object in the scenario.
		void Run(FSessionState& State, const FSetStep& Set)
		{
			UObject* Object = nullptr;
			if (Set.bScreen)
			{
				const StandIn::FUserWidgetInstance* Instance = State.FindInstance(KeywordOf<FSetStep>(), Set.Object);
				if (Instance == nullptr)
				{
					return;
				}
				Object = Instance->Get();
				if (Object == nullptr)
				{
					State.Fail("set: the user widget of screen '" + Set.Object + "' is gone");
					return;
				}
			}
			else
			{
				Object = StandIn::FindObjectById(ToFString(Set.Object));
			}
			FString Error;
			// The null test comes first so that SetPropertyValue never gets a null object. The
			// message repeats the test because Error is only filled when the call was made.
			if (Object == nullptr || !StandIn::SetPropertyValue(Object, FName(*ToFString(Set.Property)), ConvertValue(Set.Value), Error))
			{
				State.Fail("set: " + (Object == nullptr ? "object '" + Set.Object + "' is gone" : ToStd(Error)));
			}
		}

		// Cast gives null for a null object as well, so an unknown id and an object of another
		// class end in the same message. An empty option clears the selection.
		void Run(FSessionState& State, const FPickStep& Pick)
		{
			UComboBoxString* ComboBox = Cast<UComboBoxString>(StandIn::FindObjectById(ToFString(Pick.Object)));
			if (ComboBox == nullptr)
			{
				State.Fail("pick: '" + Pick.Object + "' is not a live combo box");
				return;
			}
			if (Pick.Option.empty())
			{
				ComboBox->ClearSelection();
			}
			else
			{
				ComboBox->SetSelectedOption(ToFString(Pick.Option));
			}
		}

		void Run(FSessionState& State, const FVisibilityStep& Visibility)
		{
			if (UWidget* Widget = State.FindWidget(KeywordOf<FVisibilityStep>(), Visibility.Screen, Visibility.Widget))
			{
				Widget->SetVisibility(ToSlateVisibility(Visibility.Visibility));
			}
		}

		void Run(FSessionState& State, const FUnloadStep& Unload)
		{
			FString Error;
			if (!StandIn::UnloadAsset(ToFString(Unload.Path), Error))
			{
				State.Fail("unload: " + ToStd(Error));
			}
		}

		void Run(FSessionState& State, const FDeleteStep& Delete)
		{
			FString Error;
			if (!StandIn::DeleteAsset(ToFString(Delete.Path), Error))
			{
				State.Fail("delete: " + ToStd(Error));
			}
		}

		// Changes only which play world is set. Switching it off passes null but does not end the
		// session, so switching it on again takes the world from the same editor.
		void Run(FSessionState& State, const FPlayWorldStep& PlayWorld)
		{
			StandIn::SetPlayWorld(PlayWorld.bOn ? State.Editor->GetPlayWorld() : nullptr);
		}

		void Run(FSessionState&, const FEditorStep& Editor)
		{
			StandIn::SetEditorEnabled(Editor.bOn);
		}

		/** A click or a double-click on a tile's row, as a user makes it. */
		void Click(FSessionState& State, const std::string& Key, const int32_t Tile, const bool bDouble)
		{
			// The view is read for this click alone and freed on return. A null view ends the step
			// without a message here; a view that refuses the click means the tile has no row.
			std::unique_ptr<FPanelView> View = State.ReadPanel(Key);
			if (View != nullptr && !View->Click(Tile, bDouble))
			{
				State.Fail(Key + ": tile " + std::to_string(Tile) + " has no row to click");
			}
		}

		void Run(FSessionState& State, const FClickStep& Step)
		{
			Click(State, KeywordOf<FClickStep>(), Step.Tile, false);
		}

		void Run(FSessionState& State, const FDoubleClickStep& Step)
		{
			Click(State, KeywordOf<FDoubleClickStep>(), Step.Tile, true);
		}

		// Once the module is unloaded, a later `load` step is accepted; that step refuses while
		// the module is still loaded.
		void Run(FSessionState& State, const FShutdownStep&)
		{
			State.ModuleHost.Unload();
		}

		void Run(FSessionState& State, const FLoadStep&)
		{
			// As the module manager loads a module: its entry point makes it, StartupModule runs. The editor
			// sends no play-session event to a module that loads during a session.
			if (State.ModuleHost.IsLoaded())
			{
				State.Fail("load: the module is already loaded (load comes after shutdown)");
				return;
			}
			std::string Error;
			if (!State.ModuleHost.Load(State.Options.ModuleLibrary, Error))
			{
				State.Fail("load: " + Error);
			}
		}

		void Run(FSessionState& State, const FPrintStep&)
		{
			// In quiet mode the description is not even built, so the step does nothing.
			if (!State.Options.bQuiet)
			{
				State.Out << DescribeState(State);
			}
		}

		void Run(FSessionState& State, const FExplainStep&)
		{
			if (!State.Options.bQuiet)
			{
				State.Out << ExplainState(State, std::string(10, ' '));
			}
		}

		// All checks run, even after one has failed, so one step can report several failures. The
		// group encloses the whole step, and each check is opened and closed inside it.
		void Run(FSessionState& State, const FExpectStep& Expect)
		{
			State.BeginGroup();
			for (const FExpectation& Expectation : Expect.Checks)
			{
				State.CurrentLine = Expectation.Line > 0 ? Expectation.Line.Value : State.CurrentLine;
				++State.Result.Checks;
				State.BeginCheck(GetCheckKey(Expectation.Check));
				RunCheck(State, Expectation);
				State.EndCheck();
			}
			State.EndGroup();
		}

		// Stores the size and runs no frame, so it takes effect when something next reads
		// LayoutSize.
		void Run(FSessionState& State, const FLayoutStep& Layout)
		{
			State.LayoutSize = FVector2D(Layout.Width, Layout.Height);
		}

		void Run(FSessionState& State, const FSnapshotStep& Snapshot)
		{
			WriteSnapshotStep(State, Snapshot.File);
		}
	}

	// Entry point for a single step. Resolved causes are dropped and a new unit is begun before
	// the step runs, so anything it reports falls into its own unit. Nothing is returned: a step
	// that fails records that in State.
	void RunAction(FSessionState& State, const FStepAction& Action)
	{
		State.ForgetResolvedCauses();
		State.BeginUnit();
		// One Run overload per kind of step: a kind without one does not compile.
		std::visit([&State](const auto& Typed)
			{
				Run(State, Typed);
			},
			Action);
	}
}
