// Copyright Tarnel Demo Editor contributors.
#include "EpisodePlayer.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/PanelView.h"
#include "PlayKit/ScenarioPlayer.h"
#include "PlayKit/ScenarioReader.h"
#include "PlayKit/ScenarioWriter.h"
#include "PlayKit/Text.h"

#include "AssetThumbnail.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/ComboBoxString.h"
#include "Components/ListView.h"
#include "Components/NativeWidgetHost.h"
#include "Components/Visual.h"
#include "Components/WidgetSwitcher.h"
#include "Containers/Ticker.h"
#include "Editor/EditorEngine.h"
#include "EditorSubsystem.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Objects.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"
#include "StandIn/Ticker.h"
#include "StandIn/UMG.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

#include <cstdlib>
#include <ostream>
#include <set>
#include <unordered_map>
#include <streambuf>

namespace RandomSessions
{
	namespace
	{
		/**
		 * Swallows the session's transcript and its reports of steps that could not be carried out (random steps
		 * often cannot), except while told to keep what it is given.
		 */
		class FQuietBuffer : public std::streambuf
		{
		public:
			bool bKeep = false;
			std::string Kept;

		protected:
			virtual int overflow(int Character) override
			{
				if (bKeep && Character != EOF)
				{
					Kept += static_cast<char>(Character);
				}
				return Character;
			}
		};

		std::string ToStd(const FString& Text)
		{
			return StandIn::ToUtf8(Text);
		}

		void AppendBytes(std::vector<uint8_t>& Image, const void* Data, size_t Size)
		{
			const uint8_t* Bytes = static_cast<const uint8_t*>(Data);
			Image.insert(Image.end(), Bytes, Bytes + Size);
		}

		void AppendText(std::vector<uint8_t>& Image, const FString& Text)
		{
			const int32 Length = Text.Len();
			AppendBytes(Image, &Length, sizeof(Length));
			AppendBytes(Image, *Text, static_cast<size_t>(Length) * sizeof(TCHAR));
		}

		/** What a value holds outside its own bytes: the texts of its strings, at any depth of nested structures. */
		void AppendHeldTexts(std::vector<uint8_t>& Image, const UStruct* Struct, const void* Data)
		{
			for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::IncludeSuper); It; ++It)
			{
				const FProperty* Property = *It;
				for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
				{
					const void* Value = Property->ContainerPtrToValuePtr<void>(Data, Index);
					if (const FStrProperty* StringProperty = CastField<FStrProperty>(Property))
					{
						AppendText(Image, StringProperty->GetPropertyValue(Value));
					}
					else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
					{
						AppendHeldTexts(Image, StructProperty->Struct, Value);
					}
				}
			}
		}

		/**
		 * An object as the module could change it: its memory (native part and reflected properties), the texts its
		 * strings hold, a table's rows, a mesh's material slots, a combo box's options and a list's items and selection.
		 * The first part is exactly the object's memory, so that an offset in it names a property.
		 */
		std::vector<uint8_t> TakeImage(const UObject* Object)
		{
			std::vector<uint8_t> Image;
			const TArray<uint8> Memory = StandIn::ReadObjectMemory(Object);
			Image.reserve(static_cast<size_t>(Memory.Num()) + 256);
			AppendBytes(Image, Memory.GetData(), static_cast<size_t>(Memory.Num()));
			AppendHeldTexts(Image, Object->GetClass(), Object);
			if (const UDataTable* Table = Cast<UDataTable>(Object))
			{
				const UScriptStruct* RowStruct = Table->GetRowStruct();
				for (const TPair<FName, uint8*>& Row : Table->GetRowMap())
				{
					AppendText(Image, Row.Key.ToString());
					if (RowStruct != nullptr && Row.Value != nullptr)
					{
						AppendBytes(Image, Row.Value, static_cast<size_t>(RowStruct->GetStructureSize()));
						AppendHeldTexts(Image, RowStruct, Row.Value);
					}
				}
			}
			if (const USkeletalMesh* Mesh = Cast<USkeletalMesh>(Object))
			{
				for (const FSkeletalMaterial& Material : Mesh->GetMaterials())
				{
					const UMaterialInterface* Interface = Material.MaterialInterface;
					AppendBytes(Image, &Interface, sizeof(Interface));
				}
			}
			if (const UComboBoxString* ComboBox = Cast<UComboBoxString>(Object))
			{
				for (int32 Index = 0; Index < ComboBox->GetOptionCount(); ++Index)
				{
					AppendText(Image, ComboBox->GetOptionAtIndex(Index));
				}
				AppendText(Image, ComboBox->GetSelectedOption());
			}
			if (const UListView* List = Cast<UListView>(Object))
			{
				TArray<UObject*> Selected;
				List->GetSelectedItems(Selected);
				AppendBytes(Image, Selected.GetData(), static_cast<size_t>(Selected.Num()) * sizeof(UObject*));
				const TArray<UObject*> Items = List->GetListItems();
				AppendBytes(Image, Items.GetData(), static_cast<size_t>(Items.Num()) * sizeof(UObject*));
			}
			return Image;
		}

		/**
		 * Whether an object belongs to the demo, as far as the module must leave it alone. The module legitimately
		 * changes the host's content and visibility and the switcher's active child; the editor engine and its
		 * subsystems are the editor's, not the demo's; classes and structures keep the engine's count of their
		 * instances, which changes whenever anything is made or loaded.
		 */
		bool IsDemoObject(const UObject* Object)
		{
			return !Object->IsA(UField::StaticClass())
				&& !Object->IsA(UNativeWidgetHost::StaticClass())
				&& !Object->IsA(UWidgetSwitcher::StaticClass())
				&& !Object->IsA(UEditorEngine::StaticClass())
				&& !Object->IsA(UEditorSubsystem::StaticClass());
		}

		/** The demo's objects as they were when last captured. */
		class FDemoImages
		{
		public:
			/** Takes the image of every demo object alive now. */
			void Capture()
			{
				Images.clear();
				for (UObject* Object : StandIn::GetLiveObjects())
				{
					if (IsDemoObject(Object))
					{
						Images.push_back({FWeakObjectPtr(Object), Object, TakeImage(Object)});
					}
				}
			}

			/**
			 * Takes the images anew and tells what changed since the last capture in an object that lived then and
			 * lives now; empty when nothing did. When the play world ended, its user interface is not compared: the
			 * editor destroys its widgets, and those that survive (the children of a destroyed panel) move out of it.
			 */
			std::string CaptureAndCompare(bool bWorldEnded)
			{
				std::unordered_map<const UObject*, size_t> Before;
				for (size_t Index = 0; Index < Images.size(); ++Index)
				{
					if (Images[Index].Object.Get() == Images[Index].Address)
					{
						Before.emplace(Images[Index].Address, Index);
					}
				}
				std::string Change;
				std::vector<FImage> Now;
				for (UObject* Object : StandIn::GetLiveObjects())
				{
					if (!IsDemoObject(Object))
					{
						continue;
					}
					Now.push_back({FWeakObjectPtr(Object), Object, TakeImage(Object)});
					const std::unordered_map<const UObject*, size_t>::const_iterator Found = Before.find(Object);
					const bool bCompared = !bWorldEnded || (!Object->IsA(UVisual::StaticClass()) && !Object->IsA(UWidgetTree::StaticClass()));
					if (Change.empty() && bCompared && Found != Before.end() && Images[Found->second].Bytes != Now.back().Bytes)
					{
						Change = Describe(Object, Images[Found->second].Bytes, Now.back().Bytes);
					}
				}
				Images = std::move(Now);
				return Change;
			}

		private:
			struct FImage
			{
				/** Tells whether the object still lives; the address alone may be taken by a new one. */
				FWeakObjectPtr Object;
				const UObject* Address = nullptr;
				std::vector<uint8_t> Bytes;
			};

			static std::string Describe(const UObject* Object, const std::vector<uint8_t>& Before, const std::vector<uint8_t>& After)
			{
				size_t Offset = 0;
				while (Offset < Before.size() && Offset < After.size() && Before[Offset] == After[Offset])
				{
					++Offset;
				}
				std::string Where = "outside its memory (a string's text, a table row, a material slot, an option or a list item)";
				const size_t MemorySize = static_cast<size_t>(Object->GetClass()->GetPropertiesSize());
				if (Offset < MemorySize)
				{
					Where = "in its native part, at byte " + std::to_string(Offset);
					for (TFieldIterator<FProperty> It(Object->GetClass(), EFieldIteratorFlags::IncludeSuper); It; ++It)
					{
						const size_t Start = static_cast<size_t>(It->GetOffset_ForInternal());
						if (Offset >= Start && Offset < Start + static_cast<size_t>(It->GetSize()))
						{
							Where = "in its property '" + ToStd(It->GetName()) + "'";
						}
					}
				}
				return "the module's step changed the demo's " + ToStd(Object->GetClass()->GetName()) + " '" + ToStd(Object->GetPathName()) + "' " + Where;
			}

			std::vector<FImage> Images;
		};

	}

	/** What the checks of the invariants read after a step. */
	struct FStepFacts
	{
		const PlayKit::FSession& Session;
		/** The widgets that lived before the session began. */
		const TMap<FName, int32>& BaselineWidgets;
		/** The first way the panel disagreed with the resolution model in the step, if it did. */
		const std::optional<std::string>& Disagreement;
		/** Names made from overlong texts before the first step. */
		int32 OverlongNamesBefore = 0;
		/** How the demo's objects changed in a step in which only the module acted; empty when they did not, or in other steps. */
		const std::string& DemoChange;
	};

	namespace
	{

		/** Whether only the module (and the editor acting for it) can have acted in a step. */
		bool IsModuleStep(const PlayKit::FStep& Step)
		{
			return std::holds_alternative<PlayKit::FStartStep>(Step.Action)
				|| std::holds_alternative<PlayKit::FEndStep>(Step.Action)
				|| std::holds_alternative<PlayKit::FTickStep>(Step.Action)
				|| std::holds_alternative<PlayKit::FWaitStep>(Step.Action)
				|| std::holds_alternative<PlayKit::FClickStep>(Step.Action) || std::holds_alternative<PlayKit::FDoubleClickStep>(Step.Action)
				|| std::holds_alternative<PlayKit::FShutdownStep>(Step.Action)
				|| std::holds_alternative<PlayKit::FLoadStep>(Step.Action);
		}

		/** The tiles of the panel's tile view. */
		const TArray<PlayKit::FPanelTile>* FindTiles(const TSharedPtr<SWidget>& Panel)
		{
			if (!Panel.IsValid())
			{
				return nullptr;
			}
			const TArray<TSharedRef<STileView<PlayKit::FPanelTile>>> Views = StandIn::FindWidgets<STileView<PlayKit::FPanelTile>>(Panel.ToSharedRef());
			return Views.Num() == 1 ? Views[0]->GetItemsSource() : nullptr;
		}

		std::string DescribeCounts(const TMap<FName, int32>& Counts)
		{
			std::string Text;
			for (const TPair<FName, int32>& Count : Counts)
			{
				Text += (Text.empty() ? "" : ", ") + ToStd(Count.Key.ToString()) + " " + std::to_string(Count.Value);
			}
			return Text.empty() ? "none" : Text;
		}

		/** The widget types that have more live widgets than in Baseline. */
		TMap<FName, int32> CountsAbove(const TMap<FName, int32>& Baseline)
		{
			TMap<FName, int32> Extra;
			for (const TPair<FName, int32>& Count : StandIn::GetLiveWidgetCounts())
			{
				const int32* Before = Baseline.Find(Count.Key);
				if (Count.Value > (Before != nullptr ? *Before : 0))
				{
					Extra.Add(Count.Key, Count.Value);
				}
			}
			return Extra;
		}

		/** What the panel shows after a step. */
		class FCoverageCounter
		{
		public:
			void Count(const PlayKit::FSession& Session, const PlayKit::FScenario& Scenario, const int32 LoadsBefore, FEpisodeCoverage& Coverage)
			{
				++Coverage.Steps;
				const TSharedPtr<SWidget> Panel = Session.GetPanel();
				const bool bSamePanel = Panel.IsValid() && LastPanel.Pin() == Panel;
				LastPanel = Panel;
				if (!Panel.IsValid())
				{
					return;
				}
				++Coverage.StepsWithPanel;
				const PlayKit::FPanelView View(Panel.ToSharedRef());
				if (!View.IsValid())
				{
					return;
				}
				const size_t Tiles = View.GetTileNames().size();
				Coverage.StepsWithTiles += Tiles > 0 ? 1 : 0;
				Coverage.Tiles += static_cast<int64_t>(Tiles);
				Coverage.StepsWithNotice += View.IsNoticeShown() ? 1 : 0;

				const int32 Refreshes = View.GetListRefreshCount();
				const bool bRebuilt = Refreshes > (bSamePanel ? LastRefreshes : 0);
				LastRefreshes = Refreshes;
				if (!bRebuilt)
				{
					return;
				}
				++Coverage.Rebuilds;
				Coverage.RebuildsWithTiles += Tiles > 0 ? 1 : 0;
				Coverage.RebuildsWithEmptyText += Tiles == 0 && !View.GetEmptyText().empty() ? 1 : 0;
				Coverage.RebuildsWithHint += View.IsHintShown() ? 1 : 0;
				Coverage.RebuildsThatLoaded += StandIn::GetLoadCount() > LoadsBefore ? 1 : 0;
			}

		private:
			TWeakPtr<SWidget> LastPanel;
			int32 LastRefreshes = 0;
		};

		std::optional<std::string> CheckTicker(const FStepFacts&)
		{
			// The model's oracle decides when the module has a ticker and reports one it does not give; one at most.
			const int32 Tickers = StandIn::FTickerAccess::NumTickers(FTSTicker::GetCoreTicker());
			if (Tickers > 1)
			{
				return std::to_string(Tickers) + " tickers registered, expected one at most";
			}
			return std::nullopt;
		}

		std::optional<std::string> CheckOnePanel(const FStepFacts&)
		{
			const int32 HostsShowing = PlayKit::FPanelView::FindShownPanels().Num();
			const int32 LivePanels = StandIn::GetLiveWidgetCount(PlayKit::FPanelView::GetPanelType());
			if (HostsShowing > 1 || LivePanels > 1)
			{
				return std::to_string(HostsShowing) + " hosts show a panel, " + std::to_string(LivePanels) + " panels live";
			}
			return std::nullopt;
		}

		std::optional<std::string> CheckOutsideSession(const FStepFacts& Facts)
		{
			const int32 Thumbnails = StandIn::GetLiveThumbnailCount();
			const int32 Pools = StandIn::GetLiveThumbnailPoolCount();
			if (Facts.Session.IsTickerExpectedByModel())
			{
				return std::nullopt;
			}
			const TMap<FName, int32> Extra = CountsAbove(Facts.BaselineWidgets);
			if (Extra.Num() > 0 || Thumbnails > 0 || Pools > 0)
			{
				return "outside a play session these live: widgets " + DescribeCounts(Extra) + "; " + std::to_string(Thumbnails) + " thumbnails, " + std::to_string(Pools) + " thumbnail pools";
			}
			return std::nullopt;
		}

		std::optional<std::string> CheckThumbnails(const FStepFacts& Facts)
		{
			const int32 Thumbnails = StandIn::GetLiveThumbnailCount();
			const int32 Pools = StandIn::GetLiveThumbnailPoolCount();
			const int32 LivePanels = StandIn::GetLiveWidgetCount(PlayKit::FPanelView::GetPanelType());
			const TArray<PlayKit::FPanelTile>* Tiles = FindTiles(Facts.Session.GetPanel());
			const int32 TileCount = Tiles != nullptr ? Tiles->Num() : 0;
			if (Thumbnails != TileCount || Pools != LivePanels)
			{
				return std::to_string(Thumbnails) + " thumbnails and " + std::to_string(Pools) + " pools live, the panel has " + std::to_string(TileCount) + " tiles (" + std::to_string(LivePanels) + " live panels)";
			}
			return std::nullopt;
		}

		std::optional<std::string> CheckTiles(const FStepFacts& Facts)
		{
			const TSharedPtr<SWidget> Panel = Facts.Session.GetPanel();
			const TArray<PlayKit::FPanelTile>* Tiles = FindTiles(Panel);
			if (Panel.IsValid() && Tiles == nullptr)
			{
				return "the panel has no tile view with a tile list";
			}
			if (Tiles == nullptr)
			{
				return std::nullopt;
			}
			std::set<std::string> Paths;
			for (const PlayKit::FPanelTile& Tile : *Tiles)
			{
				if (!Tile.IsValid() || !Tile->GetAssetData().IsValid())
				{
					return "a tile stands for no asset";
				}
				const std::string Path = ToStd(Tile->GetAssetData().GetObjectPathString());
				if (!Paths.insert(PlayKit::Text::Fold(Path)).second)
				{
					return "two tiles stand for " + Path;
				}
			}
			return std::nullopt;
		}

		std::optional<std::string> CheckDemoObjects(const FStepFacts& Facts)
		{
			return Facts.DemoChange.empty() ? std::nullopt : std::optional<std::string>(Facts.DemoChange);
		}

		std::optional<std::string> CheckLongNames(const FStepFacts& Facts)
		{
			const int32 Overlong = StandIn::GetOverlongNameCount() - Facts.OverlongNamesBefore;
			if (Overlong != 0)
			{
				return "a name was made from a text longer than a name can hold (" + std::to_string(Overlong) + " since the first step)";
			}
			return std::nullopt;
		}

		std::optional<std::string> CheckModel(const FStepFacts& Facts)
		{
			if (Facts.Disagreement.has_value())
			{
				return "the module does not do what the model's rules give: " + *Facts.Disagreement;
			}
			return std::nullopt;
		}
	}

	namespace
	{
		const FInvariant Invariants[] = {
			{EInvariant::WrittenModel, "written-model", "the scenario file written for the steps reads back as the same model, so that what is played is what a saved file replays", nullptr},
			{EInvariant::Model, "model", "the module does what the model's oracle gives after every event and every advance of the core ticker: its ticker, which screen's host shows the panel, the host and the switcher as it attaches and detaches, the notice, and the panel's tiles in order, its hint and its empty-state text", CheckModel},
			{EInvariant::Ticker, "ticker", "at most one ticker is registered (when the module has one is the model's to say)", CheckTicker},
			{EInvariant::OnePanel, "one-panel", "at most one host shows an inspector panel, and at most one panel lives", CheckOnePanel},
			{EInvariant::OutsideSession, "outside-session", "outside a play session in which the model gives the module a ticker, no panel, row, thumbnail or other widget of the module lives, nor once the session is torn down", CheckOutsideSession},
			{EInvariant::Thumbnails, "thumbnails", "the live thumbnails are exactly those of the panel's tiles", CheckThumbnails},
			{EInvariant::Tiles, "tiles", "the panel has a tile view, and every tile stands for a distinct asset", CheckTiles},
			{EInvariant::DemoObjects, "demo-objects", "after every step in which only the module acted (ticks, waits, clicks, session starts and ends, shutdown and loading), the demo's objects are byte for byte as before it", CheckDemoObjects},
			{EInvariant::LongNames, "long-names", "no step makes a name from a text too long for one (the engine would cut or refuse it)", CheckLongNames},
		};
	}

	std::span<const FInvariant> GetInvariants()
	{
		return Invariants;
	}

	const char* GetInvariantName(const EInvariant Invariant)
	{
		for (const FInvariant& Row : Invariants)
		{
			if (Row.Invariant == Invariant)
			{
				return Row.Name;
			}
		}
		return "";
	}

	namespace
	{
		/** The first invariant the checks find broken after a step, in the table's order. */
		std::optional<FInvariantFailure> FindBrokenInvariant(const FStepFacts& Facts)
		{
			for (const FInvariant& Row : Invariants)
			{
				if (Row.Check == nullptr)
				{
					continue;
				}
				if (std::optional<std::string> Message = Row.Check(Facts))
				{
					return FInvariantFailure{0, Row.Name, std::move(*Message)};
				}
			}
			return std::nullopt;
		}
	}

	std::string DescribeInvariants(const std::string& Indent)
	{
		std::string Text;
		for (const FInvariant& Row : Invariants)
		{
			Text += Indent + "- `" + Row.Name + "`: " + Row.Holds + "\n";
		}
		return Text;
	}

	namespace
	{
		/**
		 * How a written scenario reads back as another model: the first step that differs, written as the episode
		 * made it and as it was read back; the content when every step is the same.
		 */
		FInvariantFailure DescribeReadBack(const PlayKit::FScenario& Made, const PlayKit::FScenario& Read)
		{
			const std::string What = "the written scenario reads back as another model: ";
			const size_t Common = std::min(Made.Steps.size(), Read.Steps.size());
			for (size_t Position = 0; Position < Common; ++Position)
			{
				if (Made.Steps[Position] != Read.Steps[Position])
				{
					return FInvariantFailure{static_cast<int32_t>(Position), GetInvariantName(EInvariant::WrittenModel),
						What + "step written as `" + PlayKit::WriteStepText(Made.Steps[Position]) + "`, read back as `" + PlayKit::WriteStepText(Read.Steps[Position]) + "`"};
				}
			}
			if (Made.Steps.size() != Read.Steps.size())
			{
				return FInvariantFailure{static_cast<int32_t>(Common), GetInvariantName(EInvariant::WrittenModel),
					What + std::to_string(Made.Steps.size()) + " steps written, " + std::to_string(Read.Steps.size()) + " read back"};
			}
			PlayKit::FScenario MadeContent = Made;
			PlayKit::FScenario ReadContent = Read;
			MadeContent.Steps.clear();
			ReadContent.Steps.clear();
			return FInvariantFailure{0, GetInvariantName(EInvariant::WrittenModel),
				What + "the content, written as\n" + PlayKit::WriteScenarioText(MadeContent) + "read back as\n" + PlayKit::WriteScenarioText(ReadContent)};
		}
	}

	namespace
	{
		template<size_t... Indices>
		std::vector<std::string> GetStepKindNames(std::index_sequence<Indices...>)
		{
			return {PlayKit::GetStepKeyword(PlayKit::FStep{std::variant_alternative_t<Indices, decltype(PlayKit::FStep::Action)>{}, 0})...};
		}

		const std::vector<std::string>& GetStepKindNames()
		{
			constexpr size_t Kinds = std::variant_size_v<decltype(PlayKit::FStep::Action)>;
			static_assert(Kinds <= static_cast<size_t>(MaxStepKinds));
			static const std::vector<std::string> Names = GetStepKindNames(std::make_index_sequence<Kinds>());
			return Names;
		}
	}

	std::string GetStepKindName(const int32_t Index)
	{
		return GetStepKindNames()[static_cast<size_t>(Index)];
	}

	int32_t GetStepKindCount()
	{
		return static_cast<int32_t>(GetStepKindNames().size());
	}

	FEpisodePlayer::FEpisodePlayer(const FEpisode& InEpisode, const std::string& InModuleLibrary)
		: Episode(InEpisode), ModuleLibrary(InModuleLibrary)
	{
	}

	int32_t FEpisodePlayer::LocateRejection(const std::vector<int32_t>& StepIndices, const int32_t ErrorLine) const
	{
		// A rejected file names a line, each step standing on one.
		const int32_t Position = ErrorLine > 0 ? ErrorLine - GetStepLine(Episode, 0) : -1;
		return Position >= 0 && Position < static_cast<int32_t>(StepIndices.size()) ? Position : 0;
	}

	std::optional<FInvariantFailure> FEpisodePlayer::Play(const std::vector<int32_t>& StepIndices, const std::function<void(int32_t)>& OnStep, FEpisodeCoverage& OutCoverage) const
	{
		OutCoverage = FEpisodeCoverage();
		// What is played is the written file as read back, as tarnel-play reads a saved failure.
		const PlayKit::FReadResult Read = PlayKit::ReadScenarioText(WriteScenario(Episode, StepIndices), "episode.yaml");
		if (!Read.IsValid())
		{
			return FInvariantFailure{LocateRejection(StepIndices, Read.Error.Line), GetInvariantName(EInvariant::WrittenModel), "the reader rejects the written scenario: " + Read.Error.ToString()};
		}
		const PlayKit::FScenario& Scenario = *Read.Scenario;
		const PlayKit::FScenario Made = MakeScenario(Episode, StepIndices);
		if (Made != Scenario)
		{
			return DescribeReadBack(Made, Scenario);
		}
		FQuietBuffer QuietBuffer;
		std::ostream QuietStream(&QuietBuffer);
		PlayKit::FPlayOptions Options;
		Options.ModuleLibrary = ModuleLibrary;
		Options.Out = &QuietStream;
		Options.Errors = &QuietStream;
		Options.bQuiet = true;
		Options.bCheckModel = true;

		const TMap<FName, int32> BaselineWidgets = StandIn::GetLiveWidgetCounts();
		std::optional<FInvariantFailure> Failure;
		{
			PlayKit::FSession Session(Scenario, Options);
			QuietBuffer.bKeep = true;
			if (!Session.Begin())
			{
				return FInvariantFailure{0, "unusable", "the session could not begin: " + QuietBuffer.Kept};
			}
			QuietBuffer.bKeep = false;
			// The images are taken only before and after the steps in which only the module acts.
			FDemoImages Images;
			bool bImagesCurrent = false;
			FCoverageCounter Counter;
			const int32 OverlongNames = StandIn::GetOverlongNameCount();
			int32_t ModelFailures = 0;

			for (size_t Position = 0; Position < StepIndices.size() && !Failure.has_value(); ++Position)
			{
				OnStep(static_cast<int32_t>(Position));
				const PlayKit::FStep& Step = Scenario.Steps[Position];
				const int32 LoadsBefore = StandIn::GetLoadCount();
				const int32_t FailuresBefore = Session.GetResult().Failures;
				const bool bModuleStep = IsModuleStep(Step);
				const bool bWorldEnds = std::holds_alternative<PlayKit::FEndStep>(Step.Action) && Session.IsPlaying();
				if (bModuleStep && !bImagesCurrent)
				{
					Images.Capture();
				}

				Session.RunStep(Step);
				// The model's disagreements count among the session's failures; they are not steps that could not be carried out.
				std::optional<std::string> Disagreement = Session.TakeModelDisagreement();
				int32_t Disagreements = 0;
				for (std::optional<std::string> Later = Disagreement; Later.has_value(); Later = Session.TakeModelDisagreement())
				{
					++Disagreements;
				}
				ModelFailures += Disagreements;
				OutCoverage.NotCarriedOutByKind[Step.Action.index()] += Session.GetResult().Failures - FailuresBefore - Disagreements;

				const std::string DemoChange = bModuleStep ? Images.CaptureAndCompare(bWorldEnds) : std::string();
				Failure = FindBrokenInvariant(FStepFacts{Session, BaselineWidgets, Disagreement, OverlongNames, DemoChange});
				bImagesCurrent = bModuleStep;
				if (Failure.has_value())
				{
					Failure->Position = static_cast<int32_t>(Position);
				}
				Counter.Count(Session, Scenario, LoadsBefore, OutCoverage);
				const bool bAdvance = std::holds_alternative<PlayKit::FTickStep>(Step.Action) || std::holds_alternative<PlayKit::FWaitStep>(Step.Action);
				OutCoverage.AdvancesWithPanel += bAdvance && Session.GetPanel().IsValid() ? 1 : 0;
			}
			OutCoverage.Opened = StandIn::GetOpenEditorRequests().Num();
			// Which rules decided, as the model applied them.
			if (const PlayKit::FRuleCounts* Rules = Session.GetModelRuleCounts())
			{
				OutCoverage.Rules.Add(*Rules);
			}
			OutCoverage.StepsNotCarriedOut = Session.Finish().Failures - ModelFailures;
		}
		if (Failure.has_value())
		{
			return Failure;
		}

		// Everything of the session is gone once it is torn down.
		const TMap<FName, int32> Extra = CountsAbove(BaselineWidgets);
		if (Extra.Num() > 0 || StandIn::GetLiveThumbnailCount() > 0 || StandIn::GetLiveThumbnailPoolCount() > 0)
		{
			return FInvariantFailure{static_cast<int32_t>(StepIndices.size()), GetInvariantName(EInvariant::OutsideSession), "after the session was torn down these live: widgets " + DescribeCounts(Extra) + "; " + std::to_string(StandIn::GetLiveThumbnailCount()) + " thumbnails"};
		}
		return std::nullopt;
	}
}
