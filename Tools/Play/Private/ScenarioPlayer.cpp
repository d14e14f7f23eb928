// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ScenarioPlayer.h"

#include "PlayKit/PanelView.h"

#include "Blueprint/UserWidget.h"
#include "Components/ComboBoxString.h"
#include "Components/ListView.h"
#include "Components/NativeWidgetHost.h"
#include "Components/Widget.h"
#include "Components/WidgetSwitcher.h"
#include "Containers/Ticker.h"
#include "CoreGlobals.h"
#include "Engine/World.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/ModuleHost.h"
#include "StandIn/Objects.h"
#include "StandIn/Reflection.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"
#include "StandIn/Ticker.h"
#include "StandIn/UMG.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>

namespace PlayKit
{
	namespace
	{
		/** The core ticker's period as the editor's frames advance it in a `tick` step. */
		const float TickPeriod = 0.2f;

		/** The size the panel is laid out at until a `layout` step says otherwise. */
		const FVector2D DefaultLayoutSize(480.0, 360.0);

		/** How far from exact a laid-out centre may be and still count as centred. */
		const double CentreTolerance = 0.5;

		FString ToFString(const std::string& Text)
		{
			return StandIn::FromUtf8(Text);
		}

		std::string ToStd(const FString& Text)
		{
			return StandIn::ToUtf8(Text);
		}

		/** Quotes a text for the transcript, with line breaks shown as \n. */
		std::string Quote(const std::string& Text)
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

		StandIn::FPropertyValue ConvertValue(const FValue& Value)
		{
			struct FVisitor
			{
				StandIn::FPropertyValue operator()(const FNullValue&) const
				{
					return StandIn::FPropertyValue::MakeNull();
				}
				StandIn::FPropertyValue operator()(const FRefValue& Ref) const
				{
					return StandIn::FPropertyValue::MakeRef(ToFString(Ref.Target));
				}
				StandIn::FPropertyValue operator()(const FTextValue& Text) const
				{
					return StandIn::FPropertyValue::MakeText(ToFString(Text.Text));
				}
				StandIn::FPropertyValue operator()(bool bValue) const
				{
					return StandIn::FPropertyValue::MakeBool(bValue);
				}
				StandIn::FPropertyValue operator()(int32_t Number) const
				{
					return StandIn::FPropertyValue::MakeNumber(Number);
				}
				StandIn::FPropertyValue operator()(double Number) const
				{
					return StandIn::FPropertyValue::MakeNumber(Number);
				}
				StandIn::FPropertyValue operator()(const FStructValue& Struct) const
				{
					StandIn::FPropertyValue Result = StandIn::FPropertyValue::MakeStruct({});
					for (const FFieldValue& Field : Struct.Fields)
					{
						Result.AddField(FName(*ToFString(Field.Name)), ConvertValue(Field.Value));
					}
					return Result;
				}
				StandIn::FPropertyValue operator()(const FListValue& List) const
				{
					StandIn::FPropertyValue Result = StandIn::FPropertyValue::MakeList({});
					for (const FValue& Item : List.Items)
					{
						Result.AddItem(ConvertValue(Item));
					}
					return Result;
				}
			};
			return std::visit(FVisitor(), Value.Data);
		}

		StandIn::FPropertyValue ConvertFields(const std::vector<FFieldValue>& Fields)
		{
			StandIn::FPropertyValue Result = StandIn::FPropertyValue::MakeStruct({});
			for (const FFieldValue& Field : Fields)
			{
				Result.AddField(FName(*ToFString(Field.Name)), ConvertValue(Field.Value));
			}
			return Result;
		}

		StandIn::FTypeDescription ConvertType(const std::string& Name, const std::string& Super, const std::vector<FPropertyDef>& Properties)
		{
			StandIn::FTypeDescription Type;
			Type.Name = FName(*ToFString(Name));
			Type.SuperName = ToFString(Super);
			for (const FPropertyDef& Property : Properties)
			{
				StandIn::FPropertyDescription Description;
				Description.Name = FName(*ToFString(Property.Name));
				Description.AuthoredName = ToFString(Property.AuthoredName);
				StandIn::ParsePropertyKind(ToFString(LexToString(Property.Kind)), Description.Kind);
				Description.ClassName = ToFString(Property.Class);
				Description.StructName = ToFString(Property.Struct);
				Description.ArrayDim = Property.Dim;
				Description.bBitfield = Property.bBitfield;
				Description.bDeprecated = Property.bDeprecated;
				Type.Properties.Add(Description);
			}
			return Type;
		}

		ESlateVisibility ConvertVisibility(EWidgetVisibility Visibility)
		{
			ESlateVisibility Result = ESlateVisibility::Visible;
			StandIn::ParseSlateVisibility(ToFString(LexToString(Visibility)), Result);
			return Result;
		}

		std::string DescribeVisibility(ESlateVisibility Visibility)
		{
			return ToStd(StandIn::SlateVisibilityToString(Visibility));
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
					return "pick: " + Pick.Object + " -> " + Quote(Pick.Option);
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

	/** Plays one scenario's session; see FSession. */
	class FSession::FImpl
	{
	public:
		FImpl(const FScenario& InScenario, const FPlayOptions& InOptions)
			: Scenario(InScenario), Options(InOptions), Out(*InOptions.Out), Errors(InOptions.Errors != nullptr ? *InOptions.Errors : *InOptions.Out)
		{
		}

		~FImpl()
		{
			Finish();
		}

		bool Begin()
		{
			if (!Options.bQuiet)
			{
				Out << "== " << Scenario.File << (Scenario.Name.empty() ? "" : " - " + Scenario.Name) << "\n";
			}
			bBegun = true;
			if (!MakeContent() || !LoadModule())
			{
				Result.bUnusable = true;
				Finish();
				return false;
			}
			return true;
		}

		void RunStep(const FStep& Step)
		{
			CurrentLine = Step.Line;
			if (!Options.bQuiet)
			{
				Out << "  " << Pad(Step.Line) << "  " << DescribeStep(Step) << "\n";
			}
			std::visit([this](const auto& Action)
			{
				Run(Action);
			}, Step.Action);
			FollowPanel();
		}

		const FPlayResult& Finish()
		{
			if (!bBegun)
			{
				return Result;
			}
			bBegun = false;
			if (!Result.bUnusable)
			{
				WriteAutomaticSnapshot("end");
			}
			TearDown();
			if (!Result.bUnusable && (!Options.bQuiet || Result.Failures > 0))
			{
				Out << "   " << Result.Checks << " checks, " << Result.Failures << " failed\n";
			}
			return Result;
		}

		const FPlayResult& GetResult() const
		{
			return Result;
		}

		bool IsModuleLoaded() const
		{
			return ModuleHost.IsLoaded();
		}

		bool IsPlaying() const
		{
			return PlayWorld.IsValid();
		}

		bool IsSimulating() const
		{
			return PlayWorld.IsValid() && bSimulating;
		}

		TSharedPtr<SWidget> GetPanel() const
		{
			return Panel.Pin();
		}

		UObject* GetScreenObject(const std::string& Screen) const
		{
			const auto Found = ScreenInstances.find(Screen);
			return Found != ScreenInstances.end() ? Found->second.Get() : nullptr;
		}

		private:
			static std::string Pad(int32 Line)
			{
				std::string Text = std::to_string(Line);
				return std::string(Text.size() < 4 ? 4 - Text.size() : 0, ' ') + Text;
			}

			/** Reports a failed expectation or a step that could not be carried out. */
			void Fail(const std::string& Message)
			{
				++Result.Failures;
				Errors << Scenario.File << ":" << CurrentLine << ": " << Message << "\n";
			}

			/** Reports a fault that makes the file unusable. */
			void Unusable(int32 Line, const std::string& Message)
			{
				Errors << Scenario.File << ":" << Line << ": error: " << Message << "\n";
			}

			bool MakeContent()
			{
				StandIn::ResetContent();
				StandIn::CreateEditorEngine();
				StandIn::ClearOpenEditorRequests();

				TArray<StandIn::FTypeDescription> Structs;
				for (const FStructDef& Struct : Scenario.Structs)
				{
					Structs.Add(ConvertType(Struct.Name, Struct.Super, Struct.Fields));
				}
				TArray<StandIn::FTypeDescription> Classes;
				for (const FClassDef& Class : Scenario.Classes)
				{
					Classes.Add(ConvertType(Class.Name, Class.Super, Class.Properties));
				}
				FString Error;
				if (!StandIn::DefineTypes(Structs, Classes, Error))
				{
					Unusable(Scenario.Structs.empty() ? (Scenario.Classes.empty() ? 1 : Scenario.Classes[0].Line) : Scenario.Structs[0].Line, ToStd(Error));
					return false;
				}

				for (const FObjectDef& Asset : Scenario.Assets)
				{
					StandIn::FAssetDefinition Definition;
					Definition.ObjectPath = ToFString(Asset.Id);
					Definition.Class = StandIn::FindClass(ToFString(Asset.Class));
					Definition.Values = ConvertFields(Asset.Values);
					for (const FValue& Material : Asset.Materials)
					{
						Definition.Materials.Add(ConvertValue(Material));
					}
					if (!Asset.RowStruct.empty())
					{
						Definition.RowStruct = StandIn::FindStruct(ToFString(Asset.RowStruct));
					}
					for (const FRowDef& Row : Asset.Rows)
					{
						Definition.Rows.Add(StandIn::FRowDefinition{FName(*ToFString(Row.Name)), ConvertFields(Row.Fields)});
					}
					if (!StandIn::AddAsset(Definition, Error))
					{
						Unusable(Asset.Line, "asset '" + Asset.Id + "': " + ToStd(Error));
						return false;
					}
				}

				// Objects first, values second: objects may refer to each other in any order.
				for (const FObjectDef& Object : Scenario.Objects)
				{
					if (StandIn::MakeObject(ToFString(Object.Id), StandIn::FindClass(ToFString(Object.Class)), Error) == nullptr)
					{
						Unusable(Object.Line, "object '" + Object.Id + "': " + ToStd(Error));
						return false;
					}
				}
				for (const FObjectDef& Object : Scenario.Objects)
				{
					UObject* Made = StandIn::FindObjectById(ToFString(Object.Id));
					if (!StandIn::SetPropertyValues(Made, ConvertFields(Object.Values), Error))
					{
						Unusable(Object.Line, "object '" + Object.Id + "': " + ToStd(Error));
						return false;
					}
					if (UComboBoxString* ComboBox = Cast<UComboBoxString>(Made))
					{
						for (const std::string& Option : Object.Options)
						{
							ComboBox->AddOption(ToFString(Option));
						}
						if (!Object.Selected.empty())
						{
							ComboBox->SetSelectedOption(ToFString(Object.Selected));
						}
					}
				}
				StandIn::ResetLoadCount();
				return true;
			}

			bool LoadModule()
			{
				std::string Error;
				if (!ModuleHost.Load(Options.ModuleLibrary, Error))
				{
					Unusable(0, Error);
					return false;
				}
				return true;
			}

			void TearDown()
			{
				ModuleHost.Unload();
				ScreenInstances.clear();
				if (PlayWorld.IsValid())
				{
					StandIn::DestroyPlayWorld(PlayWorld.Get());
				}
				PlayWorld.Reset();
				GPlayInEditorID = INDEX_NONE;
				Panel.Reset();
				StandIn::DestroyEditorEngine();
				FTSTicker::GetCoreTicker().Reset();
				StandIn::RunSlateFrame();
				StandIn::ResetContent();
			}

			/** Keeps the panel that a host showed most recently, for as long as it lives. */
			void FollowPanel()
			{
				for (const StandIn::FHostContent& Host : StandIn::GetNativeWidgetHostContents())
				{
					if (FPanelView::IsPanel(Host.Content))
					{
						Panel = Host.Content;
					}
				}
			}

			/** The panel's view, or null with a "no panel" failure. */
			std::unique_ptr<FPanelView> ReadPanel(const std::string& Key)
			{
				const TSharedPtr<SWidget> Pinned = Panel.Pin();
				if (!Pinned.IsValid())
				{
					Fail(Key + ": no panel");
					return nullptr;
				}
				std::unique_ptr<FPanelView> View = std::make_unique<FPanelView>(Pinned.ToSharedRef());
				if (!View->IsValid())
				{
					Fail(Key + ": the panel's widgets are not as the inspector builds them");
					return nullptr;
				}
				return View;
			}

			/** The live instance of a screen, or null with a failure. */
			const StandIn::FUserWidgetInstance* FindInstance(const std::string& Screen)
			{
				const auto Found = ScreenInstances.find(Screen);
				if (Found == ScreenInstances.end())
				{
					Fail("screen '" + Screen + "' has no instance");
					return nullptr;
				}
				return &Found->second;
			}

			/** A live widget of a screen's instance, or null with a failure. */
			UWidget* FindWidget(const std::string& Screen, const std::string& Widget)
			{
				const StandIn::FUserWidgetInstance* Instance = FindInstance(Screen);
				if (Instance == nullptr)
				{
					return nullptr;
				}
				UWidget* Found = Instance->FindWidget(FName(*ToFString(Widget)));
				if (Found == nullptr)
				{
					Fail("widget '" + Widget + "' of screen '" + Screen + "' is gone");
				}
				return Found;
			}

			void Run(const FStartStep& Start)
			{
				if (!PlayWorld.IsValid())
				{
					PlayWorld = StandIn::CreatePlayWorld();
				}
				StandIn::SetPlayWorld(PlayWorld.Get());
				GPlayInEditorID = 0;
				bSimulating = Start.bSimulate;
				StandIn::BroadcastPostPIEStarted(Start.bSimulate);
			}

			void Run(const FEndStep&)
			{
				if (!PlayWorld.IsValid())
				{
					Fail("end: no play session is running");
					return;
				}
				StandIn::BroadcastEndPIE(bSimulating);
				StandIn::DestroyPlayWorld(PlayWorld.Get());
				PlayWorld.Reset();
				ScreenInstances.clear();
				GPlayInEditorID = INDEX_NONE;
				StandIn::RunSlateFrame();
			}

			void Advance(float Seconds)
			{
				FTSTicker::GetCoreTicker().Tick(Seconds);
				StandIn::RunSlateFrame();
			}

			void Run(const FTickStep& Tick)
			{
				for (int32 Index = 0; Index < Tick.Count; ++Index)
				{
					Advance(TickPeriod);
				}
			}

			void Run(const FWaitStep& Wait)
			{
				Advance(static_cast<float>(Wait.Seconds));
			}

			/** Makes a screen's instance: its user widget, its tree and its property values. */
			bool MakeScreen(const FScreenDef& Screen, StandIn::FUserWidgetInstance& OutInstance)
			{
				StandIn::FUserWidgetDesc Description;
				Description.Class = StandIn::FindClass(ToFString(Screen.Class));
				Description.Name = FName(*ToFString(Screen.Id));
				for (const FWidgetDef& Widget : Screen.Tree)
				{
					Description.Tree.Add(ConvertWidget(Widget));
				}
				FString Error;
				bool bMade = false;
				if (Screen.Parent.empty())
				{
					bMade = StandIn::MakeUserWidget(PlayWorld.Get(), Description, OutInstance, Error);
				}
				else
				{
					const StandIn::FUserWidgetInstance* Parent = FindInstance(Screen.Parent);
					if (Parent == nullptr || Parent->Get() == nullptr)
					{
						Fail("add: the parent screen '" + Screen.Parent + "' has no live instance");
						return false;
					}
					bMade = StandIn::MakeNestedUserWidget(Parent->Get(), Description, OutInstance, Error);
				}
				if (bMade && !StandIn::SetPropertyValues(OutInstance.Get(), ConvertFields(Screen.Values), Error))
				{
					StandIn::DestroyUserWidget(OutInstance);
					bMade = false;
				}
				if (!bMade)
				{
					Fail("add: " + ToStd(Error));
				}
				return bMade;
			}

			StandIn::FWidgetDesc ConvertWidget(const FWidgetDef& Widget)
			{
				StandIn::FWidgetDesc Description;
				Description.Name = FName(*ToFString(Widget.Name));
				Description.Class = StandIn::FindClass(ToFString(Widget.Class));
				Description.Visibility = ConvertVisibility(Widget.Visibility);
				for (const FWidgetDef& Child : Widget.Children)
				{
					Description.Children.Add(ConvertWidget(Child));
				}
				for (const std::string& Item : Widget.Items)
				{
					if (UObject* Object = StandIn::FindObjectById(ToFString(Item)))
					{
						Description.Items.Add(Object);
					}
				}
				if (Description.Class != nullptr && Description.Class->IsChildOf(UWidgetSwitcher::StaticClass()))
				{
					Description.ActiveIndex = Widget.Active;
				}
				for (const std::string& Option : Widget.Options)
				{
					Description.Options.Add(ToFString(Option));
				}
				Description.SelectedOption = ToFString(Widget.Selected);
				return Description;
			}

			void Run(const FAddStep& Add)
			{
				if (!PlayWorld.IsValid())
				{
					Fail("add: no play session is running");
					return;
				}
				if (ScreenInstances.count(Add.Screen) > 0)
				{
					Fail("add: screen '" + Add.Screen + "' already has an instance");
					return;
				}
				const FScreenDef* Screen = Scenario.FindScreen(Add.Screen);
				StandIn::FUserWidgetInstance Instance;
				if (Screen == nullptr || !MakeScreen(*Screen, Instance))
				{
					return;
				}
				if (Screen->Parent.empty())
				{
					StandIn::AddToViewport(Instance.Get());
				}
				ScreenInstances.emplace(Add.Screen, Instance);
			}

			void Run(const FRemoveStep& Remove)
			{
				if (const StandIn::FUserWidgetInstance* Instance = FindInstance(Remove.Screen))
				{
					if (UUserWidget* UserWidget = Instance->Get())
					{
						StandIn::RemoveFromViewport(UserWidget);
					}
					StandIn::DestroyUserWidget(*Instance);
					ScreenInstances.erase(Remove.Screen);
				}
			}

			void Run(const FHideStep& Hide)
			{
				if (const StandIn::FUserWidgetInstance* Instance = FindInstance(Hide.Screen))
				{
					if (UUserWidget* UserWidget = Instance->Get())
					{
						StandIn::RemoveFromViewport(UserWidget);
					}
				}
			}

			void Run(const FDestroyStep& Destroy)
			{
				if (Destroy.Widget.empty())
				{
					const StandIn::FUserWidgetInstance* Instance = FindInstance(Destroy.Screen);
					if (Instance != nullptr && Instance->Get() != nullptr)
					{
						StandIn::DestroyWidget(Instance->Get());
					}
					else if (Instance != nullptr)
					{
						Fail("destroy: the user widget of screen '" + Destroy.Screen + "' is gone");
					}
					return;
				}
				if (UWidget* Widget = FindWidget(Destroy.Screen, Destroy.Widget))
				{
					StandIn::DestroyWidget(Widget);
				}
			}

			void Run(const FSelectStep& Select)
			{
				std::string Screen = Select.Screen;
				if (Screen.empty())
				{
					if (ScreenInstances.size() != 1)
					{
						Fail("select: " + std::to_string(ScreenInstances.size()) + " screens have an instance; name one");
						return;
					}
					Screen = ScreenInstances.begin()->first;
				}
				UListView* List = Cast<UListView>(FindWidget(Screen, "CatalogTiles"));
				if (List == nullptr)
				{
					if (ScreenInstances.count(Screen) > 0 && FindInstance(Screen)->FindWidget(FName(TEXT("CatalogTiles"))) != nullptr)
					{
						Fail("select: 'CatalogTiles' of screen '" + Screen + "' is not a list view");
					}
					return;
				}
				TArray<UObject*> Items;
				for (const std::string& Item : Select.Items)
				{
					Items.Add(StandIn::FindObjectById(ToFString(Item)));
				}
				StandIn::SetListSelection(List, Items);
			}

			void Run(const FSetStep& Set)
			{
				UObject* Object = nullptr;
				if (Set.bScreen)
				{
					const StandIn::FUserWidgetInstance* Instance = FindInstance(Set.Object);
					if (Instance == nullptr)
					{
						return;
					}
					Object = Instance->Get();
					if (Object == nullptr)
					{
						Fail("set: the user widget of screen '" + Set.Object + "' is gone");
						return;
					}
				}
				else
				{
					Object = StandIn::FindObjectById(ToFString(Set.Object));
				}
				FString Error;
				if (Object == nullptr || !StandIn::SetPropertyValue(Object, FName(*ToFString(Set.Property)), ConvertValue(Set.Value), Error))
				{
					Fail("set: " + (Object == nullptr ? "object '" + Set.Object + "' is gone" : ToStd(Error)));
				}
			}

			void Run(const FPickStep& Pick)
			{
				UComboBoxString* ComboBox = Cast<UComboBoxString>(StandIn::FindObjectById(ToFString(Pick.Object)));
				if (ComboBox == nullptr)
				{
					Fail("pick: '" + Pick.Object + "' is not a live combo box");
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

			void Run(const FVisibilityStep& Visibility)
			{
				if (UWidget* Widget = FindWidget(Visibility.Screen, Visibility.Widget))
				{
					Widget->SetVisibility(ConvertVisibility(Visibility.Visibility));
				}
			}

			void Run(const FUnloadStep& Unload)
			{
				FString Error;
				if (!StandIn::UnloadAsset(ToFString(Unload.Path), Error))
				{
					Fail("unload: " + ToStd(Error));
				}
			}

			void Run(const FDeleteStep& Delete)
			{
				FString Error;
				if (!StandIn::DeleteAsset(ToFString(Delete.Path), Error))
				{
					Fail("delete: " + ToStd(Error));
				}
			}

			void Run(const FPlayWorldStep& PlayWorldStep)
			{
				StandIn::SetPlayWorld(PlayWorldStep.bOn ? PlayWorld.Get() : nullptr);
			}

			void Run(const FEditorStep& Editor)
			{
				StandIn::SetEditorEnabled(Editor.bOn);
			}

			void Run(const FClickStep& Click)
			{
				const std::string Key = Click.bDouble ? "doubleclick" : "click";
				std::unique_ptr<FPanelView> View = ReadPanel(Key);
				if (View != nullptr && !View->Click(Click.Tile, Click.bDouble))
				{
					Fail(Key + ": tile " + std::to_string(Click.Tile) + " has no row to click");
				}
			}

			void Run(const FShutdownStep&)
			{
				ModuleHost.Unload();
			}

			void Run(const FPrintStep&)
			{
				if (!Options.bQuiet)
				{
					Out << DescribeState();
				}
			}

			void Run(const FLayoutStep& Layout)
			{
				LayoutSize = FVector2D(Layout.Width, Layout.Height);
			}

			void Run(const FSnapshotStep& Snapshot)
			{
				std::string Path;
				if (!ResolveSnapshotPath(Snapshot.File, Path))
				{
					Fail("snapshot: '" + Snapshot.File + "' must be a relative path that stays inside the snapshot folder");
					return;
				}
				WriteSnapshot(Path, "snapshot");
			}

			/** A picture's file name resolved against the snapshot folder; relative names that stay inside it only. */
			bool ResolveSnapshotPath(const std::string& File, std::string& OutPath) const
			{
				const std::filesystem::path Relative = std::filesystem::path(File).lexically_normal();
				if (File.empty() || Relative.is_absolute() || Relative.has_root_name() || Relative.empty() || *Relative.begin() == "..")
				{
					return false;
				}
				const std::filesystem::path Folder = Options.SnapshotDir.empty() ? std::filesystem::path(".") : std::filesystem::path(Options.SnapshotDir);
				OutPath = (Folder / Relative).string();
				return true;
			}

			/** Writes a picture of the panel as laid out now; a failure to write fails the step. */
			void WriteSnapshot(const std::string& Path, const std::string& Key)
			{
				std::unique_ptr<FPanelView> View = ReadPanel(Key);
				if (View == nullptr)
				{
					return;
				}
				std::error_code Ignored;
				const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
				if (!Parent.empty())
				{
					std::filesystem::create_directories(Parent, Ignored);
				}
				std::string Error;
				const std::string Title = Scenario.File + ", line " + std::to_string(CurrentLine);
				if (!View->SaveSnapshot(View->ComputeLayout(LayoutSize), Path, Title, Error))
				{
					Fail(Key + ": " + Error);
				}
				else if (!Options.bQuiet)
				{
					Out << "          picture    " << Path << "\n";
				}
			}

			/** With --snapshots: a picture after every expect step and at the end, named after the file and line. */
			void WriteAutomaticSnapshot(const std::string& Suffix)
			{
				if (!Options.bSnapshotEveryExpect || !Panel.IsValid())
				{
					return;
				}
				const std::string Stem = std::filesystem::path(Scenario.File).stem().string();
				std::string Path;
				if (ResolveSnapshotPath(Stem + "-" + Suffix + ".svg", Path))
				{
					WriteSnapshot(Path, "picture");
				}
			}

			void Run(const FExpectStep& Expect)
			{
				for (const FExpectation& Check : Expect.Checks)
				{
					CurrentLine = Check.Line > 0 ? Check.Line : CurrentLine;
					++Result.Checks;
					std::visit([this, &Check](const auto& Typed)
					{
						Verify(Check.Key, Typed);
					}, Check.Check);
				}
				WriteAutomaticSnapshot("line" + std::to_string(CurrentLine));
			}

			void Expect(const std::string& Key, bool bHolds, const std::string& Expected, const std::string& Found)
			{
				if (!bHolds)
				{
					Fail(Key + ": expected " + Expected + ", found " + Found);
				}
			}

			/** The host of a screen's instance that shows an inspector panel, if any. */
			bool ShowsPanel(const UNativeWidgetHost* Host) const
			{
				return Host != nullptr && FPanelView::IsPanel(Host->GetContent());
			}

			void Verify(const std::string& Key, const FTickerCheck& Check)
			{
				const bool bOn = StandIn::FTickerAccess::NumTickers(FTSTicker::GetCoreTicker()) > 0;
				Expect(Key, bOn == Check.bOn, Check.bOn ? "on" : "off", bOn ? "on" : "off");
			}

			std::string DescribeAttached()
			{
				std::string Screens;
				for (const auto& [Id, Instance] : ScreenInstances)
				{
					if (ShowsPanel(Cast<UNativeWidgetHost>(Instance.FindWidget(FName(TEXT("EditorAssetInspector"))))))
					{
						Screens += (Screens.empty() ? "" : ", ") + Id;
					}
				}
				int32 Shown = 0;
				for (const StandIn::FHostContent& Host : StandIn::GetNativeWidgetHostContents())
				{
					Shown += FPanelView::IsPanel(Host.Content) ? 1 : 0;
				}
				if (Shown == 0)
				{
					return "none";
				}
				return Screens.empty() ? "a host outside the screens" : Screens;
			}

			void Verify(const std::string& Key, const FAttachedCheck& Check)
			{
				const std::string Found = DescribeAttached();
				Expect(Key, Found == (Check.Screen.empty() ? "none" : Check.Screen), Check.Screen.empty() ? "none" : Check.Screen, Found);
			}

			void Verify(const std::string& Key, const FHostCheck& Check)
			{
				const UNativeWidgetHost* Host = Cast<UNativeWidgetHost>(FindWidget(Check.Screen, "EditorAssetInspector"));
				if (Host == nullptr)
				{
					return;
				}
				if (Check.Content.has_value())
				{
					const bool bInspector = ShowsPanel(Host);
					const bool bWantInspector = *Check.Content == EHostContent::Inspector;
					Expect(Key + " content", bInspector == bWantInspector, bWantInspector ? "inspector" : "empty", bInspector ? "inspector" : "empty");
				}
				if (Check.Visibility.has_value())
				{
					const std::string Found = DescribeVisibility(Host->GetVisibility());
					Expect(Key + " visibility", Found == LexToString(*Check.Visibility), LexToString(*Check.Visibility), Found);
				}
			}

			void VerifyActive(const std::string& Key, const std::string& Screen, const std::string& Widget, int32 Active)
			{
				UWidget* Found = FindWidget(Screen, Widget);
				if (Found == nullptr)
				{
					return;
				}
				const UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(Found);
				if (Switcher == nullptr)
				{
					Fail(Key + ": '" + Widget + "' is not a widget switcher");
					return;
				}
				Expect(Key, Switcher->GetActiveWidgetIndex() == Active, "child " + std::to_string(Active), "child " + std::to_string(Switcher->GetActiveWidgetIndex()));
			}

			void Verify(const std::string& Key, const FSwitcherCheck& Check)
			{
				VerifyActive(Key, Check.Screen, "EditorAssetInspectorSwitcher", Check.Active);
			}

			void Verify(const std::string& Key, const FWidgetCheck& Check)
			{
				if (Check.Visibility.has_value())
				{
					if (const UWidget* Widget = FindWidget(Check.Screen, Check.Widget))
					{
						const std::string Found = DescribeVisibility(Widget->GetVisibility());
						Expect(Key + " visibility", Found == LexToString(*Check.Visibility), LexToString(*Check.Visibility), Found);
					}
				}
				if (Check.Active.has_value())
				{
					VerifyActive(Key + " active", Check.Screen, Check.Widget, *Check.Active);
				}
			}

			void Verify(const std::string& Key, const FNoticeCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					Expect(Key, View->IsNoticeShown() == Check.bShown, Check.bShown ? "shown" : "collapsed", View->IsNoticeShown() ? "shown" : "collapsed");
				}
			}

			void Verify(const std::string& Key, const FHintCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					Expect(Key, View->IsHintShown() == Check.bShown, Check.bShown ? "shown" : "collapsed", View->IsHintShown() ? "shown" : "collapsed");
				}
			}

			void Verify(const std::string& Key, const FEmptyTextCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					Expect(Key, View->GetEmptyText() == Check.Text, Quote(Check.Text), Quote(View->GetEmptyText()));
				}
			}

			void Verify(const std::string& Key, const FTilesCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					const std::vector<std::string> Names = View->GetTileNames();
					Expect(Key, Names == Check.Names, JoinNames(Check.Names), JoinNames(Names));
				}
			}

			static std::string DescribeSelection(const std::vector<int32>& Selected)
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

			void Verify(const std::string& Key, const FSelectedTileCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					const std::vector<int32> Selected = View->GetSelectedTiles();
					const std::vector<int32> Wanted = Check.Tile.has_value() ? std::vector<int32>{*Check.Tile} : std::vector<int32>{};
					Expect(Key, Selected == Wanted, DescribeSelection(Wanted), DescribeSelection(Selected));
				}
			}

			void Verify(const std::string& Key, const FRowsCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					Expect(Key, View->GetRowCount() == Check.Count, std::to_string(Check.Count), std::to_string(View->GetRowCount()));
				}
			}

			void Verify(const std::string& Key, const FTooltipCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					std::string Tooltip;
					if (!View->GetTooltip(Check.Tile, Tooltip))
					{
						Fail(Key + ": tile " + std::to_string(Check.Tile) + " has no row");
						return;
					}
					Expect(Key, Tooltip == Check.Text, Quote(Check.Text), Quote(Tooltip));
				}
			}

			static std::string DescribeRequest(const StandIn::FOpenEditorRequest& Request)
			{
				std::string Text = ToStd(Request.AssetName);
				Text += Request.ToolkitMode == ::EToolkitMode::Standalone ? " (Standalone" : " (WorldCentric";
				Text += Request.bHasToolkitHost ? ", a host" : ", no host";
				Text += Request.bShowProgressWindow ? ", progress" : ", no progress";
				Text += Request.OpenedMethod == EAssetTypeActivationOpenedMethod::Edit ? ", Edit)" : ", View)";
				return Text;
			}

			static bool Matches(const FOpenedRequest& Wanted, const StandIn::FOpenEditorRequest& Request)
			{
				if (ToStd(Request.AssetName) != Wanted.Asset)
				{
					return false;
				}
				if (Wanted.Mode.has_value() && (*Wanted.Mode == PlayKit::EToolkitMode::Standalone) != (Request.ToolkitMode == ::EToolkitMode::Standalone))
				{
					return false;
				}
				if (Wanted.Host.has_value() && (*Wanted.Host == "none") == Request.bHasToolkitHost)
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

			void Verify(const std::string& Key, const FOpenedCheck& Check)
			{
				const TArray<StandIn::FOpenEditorRequest>& Requests = StandIn::GetOpenEditorRequests();
				bool bHolds = static_cast<size_t>(Requests.Num()) == Check.Requests.size();
				std::vector<std::string> Wanted;
				std::vector<std::string> Found;
				for (size_t Index = 0; Index < Check.Requests.size(); ++Index)
				{
					Wanted.push_back(Check.Requests[Index].Asset);
					bHolds = bHolds && Matches(Check.Requests[Index], Requests[static_cast<int32>(Index)]);
				}
				for (const StandIn::FOpenEditorRequest& Request : Requests)
				{
					Found.push_back(DescribeRequest(Request));
				}
				Expect(Key, bHolds, JoinNames(Wanted), JoinNames(Found));
			}

			void Verify(const std::string& Key, const FLoadsCheck& Check)
			{
				const int32 Loads = StandIn::GetLoadCount();
				Expect(Key, Loads == Check.Count, std::to_string(Check.Count), std::to_string(Loads));
			}

			void Verify(const std::string& Key, const FListRefreshesCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					Expect(Key, View->GetListRefreshCount() == Check.Count, std::to_string(Check.Count), std::to_string(View->GetListRefreshCount()));
				}
			}

			void Verify(const std::string& Key, const FLivePanelsCheck& Check)
			{
				const int32 Live = StandIn::GetLiveWidgetCount(FPanelView::GetPanelType());
				Expect(Key, Live == Check.Count, std::to_string(Check.Count), std::to_string(Live));
			}

			void Verify(const std::string& Key, const FLiveThumbnailsCheck& Check)
			{
				const int32 Live = StandIn::GetLiveThumbnailCount();
				Expect(Key, Live == Check.Count, std::to_string(Check.Count), std::to_string(Live));
			}

			void Verify(const std::string& Key, const FTilesPerRowCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					const int32 TilesPerRow = View->GetTilesPerRow(View->ComputeLayout(LayoutSize));
					Expect(Key, TilesPerRow == Check.Count, std::to_string(Check.Count), std::to_string(TilesPerRow));
				}
			}

			static std::string DescribePoint(const FVector2D& Point)
			{
				std::ostringstream Text;
				Text << "(" << Point.X << ", " << Point.Y << ")";
				return Text.str();
			}

			void Verify(const std::string& Key, const FHintCentredCheck&)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					const StandIn::FSlateLayout Layout = View->ComputeLayout(LayoutSize);
					const FVector2D Hint = View->GetHintRect(Layout).GetCenter();
					const FVector2D Content = View->GetContentRect(Layout).GetCenter();
					const bool bCentred = FMath::Abs(Hint.X - Content.X) <= CentreTolerance && FMath::Abs(Hint.Y - Content.Y) <= CentreTolerance;
					Expect(Key, bCentred, "the hint centred at " + DescribePoint(Content), "its centre at " + DescribePoint(Hint));
				}
			}

			void Verify(const std::string& Key, const FNoticeRoomCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					const double Height = View->GetNoticeHeight(View->ComputeLayout(LayoutSize));
					const bool bRoom = Height > 0.0;
					std::ostringstream Found;
					Found << (bRoom ? "room" : "no room") << " (height " << Height << ")";
					Expect(Key, bRoom == Check.bRoom, Check.bRoom ? "room" : "no room", Found.str());
				}
			}

			void Verify(const std::string& Key, const FNameCutCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					bool bCut = false;
					if (!View->IsNameCut(View->ComputeLayout(LayoutSize), Check.Tile, bCut))
					{
						Fail(Key + ": tile " + std::to_string(Check.Tile) + " has no row");
						return;
					}
					Expect(Key, bCut == Check.bCut, Check.bCut ? "cut" : "not cut", bCut ? "cut" : "not cut");
				}
			}

			void Verify(const std::string& Key, const FHitCheck& Check)
			{
				if (std::unique_ptr<FPanelView> View = ReadPanel(Key))
				{
					const int32 Tile = View->HitTile(View->ComputeLayout(LayoutSize), FVector2D(Check.X, Check.Y));
					const int32 Wanted = Check.Tile.has_value() ? *Check.Tile : INDEX_NONE;
					auto Describe = [](int32 Index)
					{
						return Index == INDEX_NONE ? std::string("no tile") : "tile " + std::to_string(Index);
					};
					Expect(Key + " at " + DescribePoint(FVector2D(Check.X, Check.Y)), Tile == Wanted, Describe(Wanted), Describe(Tile));
				}
			}

			/** The whole state, as the `print` step shows it. */
			std::string DescribeState()
			{
				std::ostringstream Text;
				const char* Indent = "          ";
				Text << Indent << "session    " << (PlayWorld.IsValid() ? (bSimulating ? "simulating" : "playing") : "none")
					<< ", module " << (ModuleHost.IsLoaded() ? "loaded" : "not loaded")
					<< ", ticker " << (StandIn::FTickerAccess::NumTickers(FTSTicker::GetCoreTicker()) > 0 ? "on" : "off") << "\n";
				Text << Indent << "attached   " << DescribeAttached() << "\n";
				const TSharedPtr<SWidget> Pinned = Panel.Pin();
				if (Pinned.IsValid())
				{
					const FPanelView View(Pinned.ToSharedRef());
					if (View.IsValid())
					{
						Text << Indent << "notice     " << (View.IsNoticeShown() ? "shown" : "collapsed") << "\n";
						Text << Indent << "hint       " << (View.IsHintShown() ? "shown" : "collapsed") << "\n";
						Text << Indent << "empty text " << Quote(View.GetEmptyText()) << "\n";
						Text << Indent << "tiles      " << JoinNames(View.GetTileNames()) << ", selected " << DescribeSelection(View.GetSelectedTiles())
							<< ", " << View.GetRowCount() << " rows\n";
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

			const FScenario& Scenario;
			const FPlayOptions& Options;
			std::ostream& Out;
			std::ostream& Errors;
			FPlayResult Result;
			int32 CurrentLine = 0;
			StandIn::FModuleHost ModuleHost;
			TWeakObjectPtr<UWorld> PlayWorld;
			bool bSimulating = false;
			bool bBegun = false;
			FVector2D LayoutSize = DefaultLayoutSize;
			std::map<std::string, StandIn::FUserWidgetInstance> ScreenInstances;
			TWeakPtr<SWidget> Panel;
	};

	FSession::FSession(const FScenario& Scenario, const FPlayOptions& Options)
		: Impl(std::make_unique<FImpl>(Scenario, Options))
	{
	}

	FSession::~FSession() = default;

	bool FSession::Begin()
	{
		return Impl->Begin();
	}

	void FSession::RunStep(const FStep& Step)
	{
		Impl->RunStep(Step);
	}

	FPlayResult FSession::Finish()
	{
		return Impl->Finish();
	}

	const FPlayResult& FSession::GetResult() const
	{
		return Impl->GetResult();
	}

	bool FSession::IsModuleLoaded() const
	{
		return Impl->IsModuleLoaded();
	}

	bool FSession::IsPlaying() const
	{
		return Impl->IsPlaying();
	}

	bool FSession::IsSimulating() const
	{
		return Impl->IsSimulating();
	}

	TSharedPtr<SWidget> FSession::GetPanel() const
	{
		return Impl->GetPanel();
	}

	UObject* FSession::GetScreenObject(const std::string& Screen) const
	{
		return Impl->GetScreenObject(Screen);
	}

	FPlayResult PlayScenario(const FScenario& Scenario, const FPlayOptions& Options)
	{
		FSession Session(Scenario, Options);
		if (!Session.Begin())
		{
			return Session.GetResult();
		}
		for (const FStep& Step : Scenario.Steps)
		{
			Session.RunStep(Step);
		}
		return Session.Finish();
	}
}
