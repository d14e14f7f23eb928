// Copyright Tarnel Demo Editor contributors.
#include "GeneratorPlan.h"
#include "ValueMaker.h"

#include <set>

namespace RandomSessions::DemoGeneration
{
	namespace
	{
		/** What the steps made so far have done to the session, as far as it decides which steps come next. */
		struct FSessionState
		{
			bool bPlaying = false;
			/** The session started as a simulation: the module has no ticker in it. */
			bool bSimulating = false;
			bool bShutDown = false;
			bool bEditorOff = false;
			bool bPlayWorldOff = false;
			/** Screens that have an instance in the play session. */
			std::set<std::string> Shown;
			/** Steps of a person's routine still to come. */
			std::vector<FStep> Routine;
		};

		/** A weight that depends only on whether a play session runs. */
		template<uint32_t WhilePlaying, uint32_t Otherwise>
		uint32_t ByPlaying(const FSessionState& Session, const FGeneratorPlan&)
		{
			return Session.bPlaying ? WhilePlaying : Otherwise;
		}

		/** A simulation is mostly ended soon: the module has nothing to do in it. */
		uint32_t EndWeight(const FSessionState& Session, const FGeneratorPlan&)
		{
			if (!Session.bPlaying)
			{
				return 10;
			}
			return Session.bSimulating ? 80 : 6;
		}

		/** Screens are mostly shown while some are not. */
		uint32_t AddWeight(const FSessionState& Session, const FGeneratorPlan& Plan)
		{
			if (!Session.bPlaying)
			{
				return 8;
			}
			return Session.Shown.size() < Plan.ScreenWidgets.size() ? 50 : 6;
		}

		/** How many entries a selection picks. */
		const std::vector<TWeighted<int32_t>> SelectionSizes = {{8, 0}, {72, 1}, {15, 2}, {5, 3}};

		/** The tile a click aims at: mostly the first ones, now and then one past the panel's tiles. */
		const std::vector<TWeighted<int32_t>> ClickedTiles = {{60, 0}, {25, 1}, {10, 2}, {5, 3}};

		class FStepGenerator
		{
		public:
			explicit FStepGenerator(FGeneratorPlan& InPlan)
				: Plan(InPlan), Values(InPlan)
			{
			}

			std::vector<FStep> Generate(int32_t StepCount)
			{
				std::vector<FStep> Steps;
				while (static_cast<int32_t>(Steps.size()) < StepCount)
				{
					Steps.push_back(NextStep());
				}
				return Steps;
			}

		private:
			using FStepMaker = FStep (FStepGenerator::*)(const FScreenWidgets& Screen);

			/** A kind of step: its weight in the session as it stands, and its maker, given a screen that mostly has an instance. */
			struct FStepKind
			{
				uint32_t (*Weight)(const FSessionState& Session, const FGeneratorPlan& Plan);
				FStepMaker Make;
			};

			static const std::vector<FStepKind> StepKinds;

			FStep NextStep()
			{
				if (Session.bShutDown && Plan.Random.Chance(3))
				{
					Session.bShutDown = false;
					return MakeStep(PlayKit::FLoadStep{});
				}
				// Now and then a person's routine: show the catalogue, wait for the panel, pick entries, open an asset.
				if (!Session.Routine.empty() && Plan.Random.Chance(85))
				{
					FStep Step = Session.Routine.front();
					Session.Routine.erase(Session.Routine.begin());
					FollowRoutineStep(Step);
					return Step;
				}
				if (Session.bPlaying && !Session.bSimulating && Session.Routine.empty() && Plan.Random.Chance(20))
				{
					Session.Routine = Plan.ScreenWidgets.front().bPanelPlace && Plan.Random.Chance(15) ? MakeHostLeftRoutine() : MakeRoutine();
				}
				// The editor and its play world come back soon, as they do in a real session.
				if ((Session.bEditorOff || Session.bPlayWorldOff) && Plan.Random.Chance(15))
				{
					FStep Step = Session.bEditorOff ? MakeStep(PlayKit::FEditorStep{true}) : MakeStep(PlayKit::FPlayWorldStep{true});
					(Session.bEditorOff ? Session.bEditorOff : Session.bPlayWorldOff) = false;
					return Step;
				}
				std::vector<TWeighted<FStepMaker>> Rows;
				for (const FStepKind& Kind : StepKinds)
				{
					Rows.push_back({Kind.Weight(Session, Plan), Kind.Make});
				}
				const FStepMaker Make = PickWeighted(Plan.Random, Rows);
				const FScreenWidgets& Screen = ShownScreen();
				return (this->*Make)(Screen);
			}

			FStep TickStep(const FScreenWidgets&)
			{
				return MakeStep(PlayKit::FTickStep{Plan.Random.Chance(75) ? 1 : Plan.Random.Between(2, 4)});
			}

			FStep WaitStep(const FScreenWidgets&)
			{
				const std::vector<double> Seconds = {0.0, 0.05, 0.1, 0.19, 0.2, 0.21, 0.4, 1.5};
				return MakeStep(PlayKit::FWaitStep{Plan.Random.Pick(Seconds)});
			}

			FStep StartStep(const FScreenWidgets&)
			{
				Session.bSimulating = Session.bSimulating && Session.bPlaying;
				Session.bPlaying = true;
				return MakeStep(PlayKit::FStartStep{false});
			}

			FStep StartSimulateStep(const FScreenWidgets&)
			{
				Session.bSimulating = !Session.bPlaying || Session.bSimulating;
				Session.bPlaying = true;
				return MakeStep(PlayKit::FStartStep{true});
			}

			FStep EndStep(const FScreenWidgets&)
			{
				Session.bPlaying = false;
				Session.bSimulating = false;
				Session.Shown.clear();
				Session.Routine.clear();
				return MakeStep(PlayKit::FEndStep{});
			}

			FStep AddStep(const FScreenWidgets&)
			{
				const FScreenWidgets* Candidate = &Plan.Random.Pick(Plan.ScreenWidgets);
				for (int32_t Attempt = 0; Attempt < 4 && Session.Shown.contains(Candidate->Id); ++Attempt)
				{
					Candidate = &Plan.Random.Pick(Plan.ScreenWidgets);
				}
				if (Session.bPlaying)
				{
					Session.Shown.insert(Candidate->Id);
				}
				return MakeStep(PlayKit::FAddStep{Candidate->Id});
			}

			FStep RemoveStep(const FScreenWidgets& Screen)
			{
				Session.Shown.erase(Screen.Id);
				return MakeStep(PlayKit::FRemoveStep{Screen.Id});
			}

			FStep HideStep(const FScreenWidgets& Screen)
			{
				return MakeStep(PlayKit::FHideStep{Screen.Id});
			}

			FStep DestroyWidgetStep(const FScreenWidgets& Screen)
			{
				return WidgetStep(Screen, false);
			}

			FStep DestroyScreenStep(const FScreenWidgets& Screen)
			{
				return MakeStep(PlayKit::FDestroyStep{Screen.Id, ""});
			}

			FStep PickerStep(const FScreenWidgets&)
			{
				return PickStep();
			}

			FStep VisibilityStep(const FScreenWidgets& Screen)
			{
				return WidgetStep(Screen, true);
			}

			FStep UnloadStep(const FScreenWidgets&)
			{
				return MakeStep(PlayKit::FUnloadStep{!Plan.SoftOnlyMeshes.empty() && Plan.Random.Chance(50) ? Plan.Random.Pick(Plan.SoftOnlyMeshes) : Plan.Random.Pick(Plan.Scenario.Assets).Id});
			}

			FStep DeleteStep(const FScreenWidgets&)
			{
				return MakeStep(PlayKit::FDeleteStep{Plan.Random.Pick(Plan.Scenario.Assets).Id});
			}

			FStep PlayWorldStep(const FScreenWidgets&)
			{
				Session.bPlayWorldOff = Plan.Random.Chance(85);
				return MakeStep(PlayKit::FPlayWorldStep{!Session.bPlayWorldOff});
			}

			FStep EditorStep(const FScreenWidgets&)
			{
				Session.bEditorOff = Plan.Random.Chance(85);
				return MakeStep(PlayKit::FEditorStep{!Session.bEditorOff});
			}

			/** A click on a tile, or a double-click, where the screen can show a panel, and now and then where it cannot. */
			FStep ClickStep(const FScreenWidgets& Screen)
			{
				return TileStep(Screen, false);
			}

			FStep DoubleClickStep(const FScreenWidgets& Screen)
			{
				return TileStep(Screen, true);
			}

			FStep TileStep(const FScreenWidgets& Screen, bool bDouble)
			{
				if (!Screen.bPanelPlace && !Plan.Random.Chance(20))
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				const int32_t Tile = PickWeighted(Plan.Random, ClickedTiles);
				return bDouble ? MakeStep(PlayKit::FDoubleClickStep{Tile}) : MakeStep(PlayKit::FClickStep{Tile});
			}

			FStep ShutdownStep(const FScreenWidgets&)
			{
				Session.bShutDown = true;
				return MakeStep(PlayKit::FShutdownStep{});
			}

			/** Screens and objects whose properties a step may set, with their classes. */
			std::vector<std::pair<std::string, std::string>> Settable() const
			{
				std::vector<std::pair<std::string, std::string>> Result;
				for (const FObjectDef& Object : Plan.Scenario.Objects)
				{
					if (!Plan.Scenario.GetProperties(Object.Class).empty())
					{
						Result.push_back({Object.Id, Object.Class});
					}
				}
				for (const FScreenDef& Screen : Plan.Scenario.Screens)
				{
					if (!Plan.Scenario.GetProperties(Screen.Class).empty())
					{
						Result.push_back({Screen.Id, Screen.Class});
					}
				}
				return Result;
			}

			FStep SetStep(const FScreenWidgets& Screen)
			{
				std::vector<std::pair<std::string, std::string>> Targets = Settable();
				if (Plan.Random.Chance(50) && !Plan.Scenario.GetProperties(Screen.Class).empty())
				{
					Targets = {{Screen.Id, Screen.Class}};
				}
				if (Targets.empty())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				const std::pair<std::string, std::string>& Target = Plan.Random.Pick(Targets);
				std::vector<const FPropertyDef*> Properties;
				for (const FPropertyDef* Property : Plan.Scenario.GetProperties(Target.second))
				{
					if (Property->Kind != EPropertyKind::Map && Property->Kind != EPropertyKind::Interface)
					{
						Properties.push_back(Property);
					}
				}
				if (Properties.empty())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				const FPropertyDef* Property = Plan.Random.Pick(Properties);
				const std::optional<FValue> Made = Values.Value(*Property, 0);
				if (!Made.has_value())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				PlayKit::FSetStep Set;
				Set.Object = Target.first;
				Set.bScreen = Plan.Scenario.FindScreen(Target.first) != nullptr;
				Set.Property = Property->Name;
				Set.Value = *Made;
				return MakeStep(Set);
			}

			/** A selection in a screen's catalogue list: of the preferred screen, else of one that has an instance, when they have a list. */
			FStep SelectStep(const FScreenWidgets& Preferred)
			{
				std::vector<const FScreenDef*> WithList;
				std::vector<const FScreenDef*> ShownWithList;
				const FScreenDef* PreferredDef = nullptr;
				for (const FScreenDef& Screen : Plan.Scenario.Screens)
				{
					const FWidgetDef* List = FindWidget(Screen.Tree, DemoContract::CatalogList);
					if (List != nullptr && Plan.Scenario.IsChildOf(List->Class, Engine::ListView))
					{
						WithList.push_back(&Screen);
						PreferredDef = Screen.Id == Preferred.Id ? &Screen : PreferredDef;
						if (Session.Shown.contains(Screen.Id))
						{
							ShownWithList.push_back(&Screen);
						}
					}
				}
				if (WithList.empty())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				const FScreenDef* Screen = PreferredDef != nullptr ? PreferredDef : !ShownWithList.empty() ? Plan.Random.Pick(ShownWithList)
																										   : Plan.Random.Pick(WithList);
				const std::vector<std::string>& ListItems = FindWidget(Screen->Tree, DemoContract::CatalogList)->Items;
				PlayKit::FSelectStep Select;
				Select.Screen = Screen->Id;
				for (int32_t Count = PickWeighted(Plan.Random, SelectionSizes); Count > 0; --Count)
				{
					Select.Items.push_back(!ListItems.empty() && Plan.Random.Chance(88) ? Plan.Random.Pick(ListItems) : Plan.Random.Chance(70) ? Plan.Random.Pick(Plan.EntryIds)
																																			   : Plan.Random.Pick(Plan.Scenario.Objects).Id);
				}
				return MakeStep(Select);
			}

			/** A change of what decides the panel's rules: one of the screen's switches, its doll slot, or the character. */
			FStep RuleStep(const FScreenWidgets& Screen)
			{
				const std::vector<const FPropertyDef*> Properties = Plan.Scenario.GetProperties(Screen.Class);
				std::vector<const FPropertyDef*> Candidates;
				for (const char* const Name : {DemoContract::UseAccessories, DemoContract::UsesCombinedSources, DemoContract::IsSetDemo, DemoContract::SelectedDollSlot})
				{
					const FPropertyDef* Property = FindProperty(Properties, Name);
					if (Property != nullptr && Property->Dim == 1 && (Property->Kind == EPropertyKind::Bool || PlayKit::IsTextKind(Property->Kind)))
					{
						Candidates.push_back(Property);
					}
				}
				if (Candidates.empty() || Plan.Random.Chance(25))
				{
					return PickStep();
				}
				const FPropertyDef* Property = Plan.Random.Pick(Candidates);
				PlayKit::FSetStep Set;
				Set.Object = Screen.Id;
				Set.bScreen = true;
				Set.Property = Property->Name;
				Set.Value = Property->Kind == EPropertyKind::Bool ? FValue{Plan.Random.Chance(50), 0} : Text(Plan.Random.Chance(65) ? "" : Plan.Random.Pick(DollSlotTexts));
				return MakeStep(Set);
			}

			FStep WidgetStep(const FScreenWidgets& Screen, bool bVisibility)
			{
				if (Screen.Widgets.empty())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				// The widgets the module reads are picked more often than the others.
				std::string Name = Plan.Random.Pick(Screen.Widgets).first;
				if (Plan.Random.Chance(bVisibility ? 50 : 25))
				{
					const std::string Wanted = bVisibility ? DemoContract::BraceletsBadge : Plan.Random.Chance(50) ? DemoContract::InspectorHost
																												   : DemoContract::CatalogList;
					for (const std::pair<std::string, std::string>& Widget : Screen.Widgets)
					{
						Name = Widget.first == Wanted ? Widget.first : Name;
					}
				}
				if (bVisibility)
				{
					return MakeStep(PlayKit::FVisibilityStep{Screen.Id, Name, Plan.Random.Pick(Visibilities)});
				}
				return MakeStep(PlayKit::FDestroyStep{Screen.Id, Name});
			}

			FStep PickStep()
			{
				std::vector<const FObjectDef*> Pickers;
				for (const FObjectDef& Object : Plan.Scenario.Objects)
				{
					if (Object.Class == Engine::ComboBoxString)
					{
						Pickers.push_back(&Object);
					}
				}
				if (Pickers.empty())
				{
					return MakeStep(PlayKit::FTickStep{});
				}
				const FObjectDef* Picker = Plan.Random.Pick(Pickers);
				const std::string Option = Picker->Options.empty() || Plan.Random.Chance(15) ? "" : Plan.Random.Pick(Picker->Options);
				return MakeStep(PlayKit::FPickStep{Picker->Id, Option});
			}

			/** A screen for a step that needs an instance: mostly one that has one. */
			const FScreenWidgets& ShownScreen()
			{
				if (!Session.Shown.empty() && Plan.Random.Chance(85))
				{
					const std::vector<std::string> Ids(Session.Shown.begin(), Session.Shown.end());
					const std::string& Id = Plan.Random.Pick(Ids);
					for (const FScreenWidgets& Screen : Plan.ScreenWidgets)
					{
						if (Screen.Id == Id)
						{
							return Screen;
						}
					}
				}
				return Plan.Random.Pick(Plan.ScreenWidgets);
			}

			/** The session as a step of a routine leaves it: routines show screens, and end and start sessions. */
			void FollowRoutineStep(const FStep& Step)
			{
				if (const PlayKit::FAddStep* Added = std::get_if<PlayKit::FAddStep>(&Step.Action))
				{
					Session.Shown.insert(Added->Screen);
				}
				else if (std::holds_alternative<PlayKit::FEndStep>(Step.Action))
				{
					Session.bPlaying = false;
					Session.bSimulating = false;
					Session.Shown.clear();
				}
				else if (const PlayKit::FStartStep* Started = std::get_if<PlayKit::FStartStep>(&Step.Action))
				{
					Session.bSimulating = Session.bPlaying ? Session.bSimulating : Started->bSimulate;
					Session.bPlaying = true;
				}
			}

			/** A tick of one advance, or of a few. */
			FStep Ticks()
			{
				return MakeStep(PlayKit::FTickStep{Plan.Random.Chance(70) ? 1 : Plan.Random.Between(2, 3)});
			}

			/**
			 * In the demo's catalogue screen, which has a host and a list: the demo takes the list away while the host stays, so that the panel leaves the host; later the
			 * demo changes the host it left and the switcher's other children, and the session goes on, into later
			 * sessions: the module must leave the host as the demo leaves it.
			 */
			std::vector<FStep> MakeHostLeftRoutine()
			{
				const FScreenWidgets& Screen = Plan.ScreenWidgets.front();
				std::vector<FStep> Steps;
				if (!Session.Shown.contains(Screen.Id))
				{
					Steps.push_back(MakeStep(PlayKit::FAddStep{Screen.Id}));
				}
				Steps.push_back(MakeStep(PlayKit::FTickStep{}));
				if (Plan.Random.Chance(60))
				{
					Steps.push_back(SelectStep(Screen));
					Steps.push_back(MakeStep(PlayKit::FTickStep{}));
				}
				Steps.push_back(MakeStep(PlayKit::FDestroyStep{Screen.Id, DemoContract::CatalogList}));
				Steps.push_back(Ticks());
				// The host, and the switcher's children besides it (the placeholder it shows without the panel).
				std::vector<std::string> Changed = {DemoContract::InspectorHost};
				const FScreenDef* Def = Plan.Scenario.FindScreen(Screen.Id);
				if (const FWidgetDef* Switcher = Def != nullptr ? FindWidget(Def->Tree, DemoContract::InspectorSwitcher) : nullptr)
				{
					for (const FWidgetDef& Child : Switcher->Children)
					{
						if (Child.Name != DemoContract::InspectorHost)
						{
							Changed.push_back(Child.Name);
						}
					}
				}
				for (int32_t Count = Plan.Random.Between(1, 4); Count > 0; --Count)
				{
					Steps.push_back(MakeStep(PlayKit::FVisibilityStep{Screen.Id, Plan.Random.Pick(Changed), Plan.Random.Pick(Visibilities)}));
					Steps.push_back(Ticks());
				}
				for (int32_t Count = Plan.Random.Between(0, 3); Count > 0; --Count)
				{
					Steps.push_back(Plan.Random.Chance(50) ? Ticks() : MakeStep(PlayKit::FWaitStep{0.2}));
				}
				if (Plan.Random.Chance(60))
				{
					// A later session: the screen anew, the panel in it again.
					Steps.push_back(MakeStep(PlayKit::FEndStep{}));
					Steps.push_back(Ticks());
					Steps.push_back(MakeStep(PlayKit::FStartStep{false}));
					Steps.push_back(MakeStep(PlayKit::FAddStep{Screen.Id}));
					Steps.push_back(MakeStep(PlayKit::FTickStep{}));
					Steps.push_back(Ticks());
				}
				return Steps;
			}

			/** What a person does with the catalogue: show it, wait for the panel, pick entries, click and open tiles. */
			std::vector<FStep> MakeRoutine()
			{
				std::vector<FStep> Steps;
				const FScreenWidgets& Screen = Plan.ScreenWidgets.front();
				if (!Session.Shown.contains(Screen.Id))
				{
					Steps.push_back(MakeStep(PlayKit::FAddStep{Screen.Id}));
				}
				Steps.push_back(MakeStep(PlayKit::FTickStep{}));
				for (int32_t Count = Plan.Random.Between(1, 6); Count > 0; --Count)
				{
					Steps.push_back(Plan.Random.Chance(80) ? SelectStep(Screen) : RuleStep(Screen));
					Steps.push_back(MakeStep(PlayKit::FTickStep{Plan.Random.Chance(70) ? 1 : 2}));
					if (Screen.bPanelPlace && Plan.Random.Chance(25))
					{
						const int32_t Tile = Plan.Random.Between(0, 1);
						if (Plan.Random.Chance(15))
						{
							// An asset deleted under the panel, then a double-click that may land on its tile.
							Steps.push_back(DeleteStep(Screen));
						}
						Steps.push_back(Plan.Random.Chance(50) ? MakeStep(PlayKit::FDoubleClickStep{Tile}) : MakeStep(PlayKit::FClickStep{Tile}));
					}
				}
				return Steps;
			}

			FGeneratorPlan& Plan;
			FValueMaker Values;
			FSessionState Session;
		};

		/** Weighted by what the session is likely to be doing, so that most steps can be carried out and the module sees long sessions. */
		const std::vector<FStepGenerator::FStepKind> FStepGenerator::StepKinds = {
			{ByPlaying<250, 40>, &FStepGenerator::TickStep},
			{ByPlaying<20, 5>, &FStepGenerator::WaitStep},
			{ByPlaying<6, 200>, &FStepGenerator::StartStep},
			{ByPlaying<2, 25>, &FStepGenerator::StartSimulateStep},
			{EndWeight, &FStepGenerator::EndStep},
			{AddWeight, &FStepGenerator::AddStep},
			{ByPlaying<6, 2>, &FStepGenerator::RemoveStep},
			{ByPlaying<4, 2>, &FStepGenerator::HideStep},
			{ByPlaying<5, 2>, &FStepGenerator::DestroyWidgetStep},
			{ByPlaying<1, 2>, &FStepGenerator::DestroyScreenStep},
			{ByPlaying<140, 5>, &FStepGenerator::SelectStep},
			{ByPlaying<45, 40>, &FStepGenerator::SetStep},
			{ByPlaying<35, 10>, &FStepGenerator::PickerStep},
			{ByPlaying<40, 3>, &FStepGenerator::VisibilityStep},
			{ByPlaying<6, 10>, &FStepGenerator::UnloadStep},
			{ByPlaying<2, 3>, &FStepGenerator::DeleteStep},
			{ByPlaying<5, 6>, &FStepGenerator::PlayWorldStep},
			{ByPlaying<4, 6>, &FStepGenerator::EditorStep},
			{ByPlaying<10, 6>, &FStepGenerator::ClickStep},
			{ByPlaying<7, 6>, &FStepGenerator::DoubleClickStep},
			{ByPlaying<2, 3>, &FStepGenerator::ShutdownStep},
		};
	}

	std::vector<FStep> GenerateSteps(FGeneratorPlan& Plan, int32_t StepCount)
	{
		return FStepGenerator(Plan).Generate(StepCount);
	}
}
