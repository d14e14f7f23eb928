// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ResolutionModel.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/Scenario.h"
#include "ResolutionTrace.h"
#include "PlayKit/Text.h"

#include "UObject/Class.h"

namespace PlayKit
{
	using Text::MakeLabelLine;
	using Text::QuoteText;

	namespace
	{
		const char* TopicLabel(EResolutionTopic Topic)
		{
			switch (Topic)
			{
			case EResolutionTopic::Item:
				return "item";
			case EResolutionTopic::Character:
				return "character";
			case EResolutionTopic::Panel:
				return "panel";
			case EResolutionTopic::Table:
				return "table";
			case EResolutionTopic::Row:
				return "row";
			case EResolutionTopic::Meshes:
				return "meshes";
			case EResolutionTopic::Materials:
				return "materials";
			case EResolutionTopic::Skipped:
				return "skipped";
			case EResolutionTopic::Result:
				return "result";
			}
			return "note";
		}

		/** The panel's look in words: "[A, B], hint collapsed, empty text """. */
		std::string DescribeLook(const std::vector<std::string>& Tiles, bool bHintShown, const std::string& EmptyText)
		{
			return Text::JoinNames(Tiles) + ", hint " + std::string(Words::Shown.Of(bHintShown)) + ", empty text " + QuoteText(EmptyText);
		}
	}

	bool PanelAgrees(const FResolution& Resolution, const FPanelState& Panel)
	{
		return Resolution.GetAssetNames() == Panel.Tiles && Resolution.bHintShown == Panel.bHintShown && Resolution.EmptyText == Panel.EmptyText;
	}

	std::string DescribeResolution(const FResolution& Resolution, const std::string& Indent)
	{
		const EResolutionTopic Order[] = {EResolutionTopic::Item, EResolutionTopic::Character, EResolutionTopic::Panel, EResolutionTopic::Table,
			EResolutionTopic::Row, EResolutionTopic::Meshes, EResolutionTopic::Materials, EResolutionTopic::Skipped, EResolutionTopic::Result};
		std::string Text;
		for (const EResolutionTopic Topic : Order)
		{
			std::string Line;
			for (const FResolutionNote& Note : Resolution.Account)
			{
				if (Note.Topic == Topic)
				{
					Line += (Line.empty() ? "" : "; ") + Note.Text;
				}
			}
			if (Topic == EResolutionTopic::Item && Resolution.bScreenAlive)
			{
				Line = "slot " + QuoteText(Resolution.Slot) + ", option " + QuoteText(Resolution.Option) + (Line.empty() ? "" : ": " + Line);
			}
			if (Topic == EResolutionTopic::Character && Resolution.bScreenAlive)
			{
				Line = QuoteText(Resolution.Character) + (Line.empty() ? "" : ": " + Line);
			}
			if (Line.empty())
			{
				continue;
			}
			Text += MakeLabelLine(Indent, TopicLabel(Topic), Line);
		}
		return Text;
	}

	std::string DescribePanelComparison(const FResolution& Resolution, const FPanelState* Panel, const bool bPolled, const std::string& Indent)
	{
		if (!Resolution.bScreenAlive)
		{
			return "";
		}
		if (Panel == nullptr)
		{
			return MakeLabelLine(Indent, "on screen", "no panel attached (the attachment account says why)");
		}
		if (PanelAgrees(Resolution, *Panel))
		{
			return MakeLabelLine(Indent, "on screen", "the panel shows what the rules give");
		}
		const std::string Differs = "the panel shows " + DescribeLook(Panel->Tiles, Panel->bHintShown, Panel->EmptyText) + "; the rules give "
			+ DescribeLook(Resolution.GetAssetNames(), Resolution.bHintShown, Resolution.EmptyText);
		if (!bPolled)
		{
			// clang-format off
			return MakeLabelLine(Indent, "on screen", Differs + ": the panel was attached by the latest tick and shows the hint until its first poll;"
				" it follows the selection from the tick after the one that attached it (another `tick` step)");
			// clang-format on
		}
		return MakeLabelLine(Indent, "on screen", Differs + ": the panel rebuilds on a tick, and only when the slot, the option or the character changed since its last rebuild");
	}
}

namespace PlayKit::Trace
{
	namespace
	{
		using namespace Reading;
		using Text::QuoteText;

		const std::string ReadsEmpty = " read as \"\"";

		std::string DescribeRead(const FTextRead& Read)
		{
			switch (Read.Outcome)
			{
			case EReadOutcome::NoObject:
				return Read.Label + ": no object," + ReadsEmpty;
			case EReadOutcome::NameTooLong:
				return "a property name of " + std::to_string(Read.NameLength) + " characters is too long for a name:" + ReadsEmpty;
			case EReadOutcome::NoneName:
				return Read.Label + " is the name None:" + ReadsEmpty;
			case EReadOutcome::OtherKind:
				return Read.Label + " is " + Read.OtherKind + ", not a string or name:" + ReadsEmpty;
			case EReadOutcome::Missing:
				return "no " + Read.Label + ":" + ReadsEmpty;
			case EReadOutcome::Read:
				break;
			}
			return Read.Label + " = " + QuoteText(ToStd(Read.Text));
		}

		std::string DescribeRead(const FObjectRead& Read)
		{
			switch (Read.Outcome)
			{
			case EReadOutcome::NoObject:
				return Read.Label + ": no object to read";
			case EReadOutcome::NameTooLong:
				return "a property name of " + std::to_string(Read.NameLength) + " characters is too long for a name: nothing is read";
			case EReadOutcome::OtherKind:
				return Read.Label + " is " + Read.OtherKind + ", not an object reference";
			case EReadOutcome::Missing:
			case EReadOutcome::NoneName:
				return "no object property " + Read.Label;
			case EReadOutcome::Read:
				break;
			}
			if (Read.Object != nullptr)
			{
				return Read.Label + " = " + DescribeObject(Read.Object);
			}
			if (!Read.Path.IsEmpty())
			{
				return Read.Label + " is " + Read.Kind + " to " + ToStd(Read.Path) + ", not in memory: read as null (not loaded)";
			}
			return Read.Label + " is null";
		}

		std::string DescribeRead(const FPackAssetRead& Read)
		{
			if (!Read.FoundClass.empty())
			{
				return Read.What + " " + Read.Path + " is a " + Read.FoundClass + ", not a " + Read.WantedClass;
			}
			if (!Read.Reference.IsSet())
			{
				return "no " + Read.What + " at " + Read.Path + " (the pack's fixed path)";
			}
			return Read.What + " " + Read.Path + (Read.Reference.Object != nullptr ? " (in memory)" : " (not in memory: the module loads it)");
		}

		std::string DescribeLookup(const FRowLookup& Lookup)
		{
			if (Lookup.bNoRowStructure)
			{
				return Lookup.TableLabel + " has no row structure: no rows";
			}
			if (Lookup.Found.has_value())
			{
				return "row " + QuoteText(*Lookup.Found) + " of " + Lookup.TableLabel;
			}
			const std::string Why = Lookup.bTextTooLong ? " (the text is too long for a row name)" : "";
			return "no row " + QuoteText(ToStd(Lookup.Text)) + " in " + Lookup.TableLabel + Why + "; its rows: " + Lookup.Rows;
		}

		std::string DescribeList(const FListFacts& List)
		{
			const std::string ListName = DemoContract::CatalogList;
			if (!List.bList)
			{
				return "the screen has no list view " + ListName;
			}
			if (!List.Selected.has_value())
			{
				return "nothing selected in " + ListName + " (its items: " + (List.Items.empty() ? std::string("none") : Text::JoinNames(List.Items)) + ")";
			}
			return *List.Selected + " selected in " + ListName + (List.NumSelected > 1 ? " (the first of " + std::to_string(List.NumSelected) + ")" : "");
		}

		std::string DescribeMissingColumn(const std::string& Column, const std::string& Columns)
		{
			return "the row has no column " + QuoteText(Column) + " (authored names: " + Columns + ")";
		}

		/** Writes the notes of a trace, stage by stage, in the order the resolver took its decisions. */
		class FAccountWriter
		{
		public:
			FAccountWriter(const FResolutionTrace& InTrace, const FResolution& InResult)
				: Trace(InTrace), Result(InResult)
			{
			}

			std::vector<FResolutionNote> Write()
			{
				if (!Trace.bScreen)
				{
					Note(EResolutionTopic::Result, "no catalogue screen: the panel keeps what it shows");
					return std::move(Notes);
				}
				WriteItem(Trace.Item);
				WriteCharacter(Trace.Character);
				if (Trace.Collect == EDemoRule::EmptyOption)
				{
					Note(EResolutionTopic::Row, "the option is empty: nothing to look up");
				}
				if (Trace.Equipment.has_value())
				{
					WriteEquipment(*Trace.Equipment);
				}
				if (Trace.Shirt.has_value())
				{
					WriteShirt(*Trace.Shirt);
				}
				WriteResult();
				return std::move(Notes);
			}

		private:
			void Note(EResolutionTopic Topic, const std::string& Text)
			{
				Notes.push_back({Topic, Text});
			}

			void WriteItem(const FItemTrace& Item)
			{
				if (Item.List.has_value())
				{
					Note(EResolutionTopic::Item, DescribeList(*Item.List));
				}
				Note(EResolutionTopic::Item, DescribeRead(Item.DollSlot));
				if (Item.Equipped.has_value())
				{
					Note(EResolutionTopic::Item, DescribeRead(*Item.Equipped));
					// clang-format off
					Note(EResolutionTopic::Item, Item.Item.Value.has_value()
						? "doll slot " + QuoteText(ToStd(Item.DollSlot.Text)) + " takes over from the catalogue selection"
						: "no \"|\" in the equipped value: no slot, no option (the catalogue selection is not looked at)");
					// clang-format on
				}
				else if (Item.Item.Rule == EDemoRule::NothingSelected)
				{
					Note(EResolutionTopic::Item, "no catalogue item selected: no slot, no option");
				}
				for (const std::optional<FTextRead>* Entry : {&Item.EntrySlot, &Item.EntryOption})
				{
					if (Entry->has_value())
					{
						Note(EResolutionTopic::Item, DescribeRead(**Entry));
					}
				}
			}

			void WriteCharacter(const FCharacterTrace& Character)
			{
				Note(EResolutionTopic::Character, DescribeRead(Character.Master));
				if (Character.Picker.has_value())
				{
					Note(EResolutionTopic::Character, DescribeRead(*Character.Picker));
				}
				if (Character.Character.Rule == EDemoRule::CharacterFromPicker)
				{
					Note(EResolutionTopic::Character, "its selected option is " + QuoteText(ToStd(Character.Character.Value)));
				}
				else if (!Character.PickerClass.empty())
				{
					Note(EResolutionTopic::Character, DescribeObject(Character.Picker->Object) + " is a " + Character.PickerClass + ", not a ComboBoxString");
				}
				if (Character.Current.has_value())
				{
					Note(EResolutionTopic::Character, DescribeRead(*Character.Current));
				}
			}

			void WriteSwitch(const std::optional<FSwitchRead>& Switch)
			{
				if (!Switch.has_value() || Switch->Outcome == EReadOutcome::Read)
				{
					return;
				}
				Note(EResolutionTopic::Panel, Switch->Outcome == EReadOutcome::OtherKind ? Switch->Label + " is " + Switch->OtherKind + ", not a bool" : "no bool " + Switch->Label);
			}

			void WritePanel(const FPanelTrace& Panel)
			{
				WriteSwitch(Panel.UseAccessories);
				WriteSwitch(Panel.Combined);
				WriteSwitch(Panel.SetDemo);
				const std::string Slot = QuoteText(Result.Slot);
				const char* Chosen = Panel.Choice.Value ? DemoContract::AccessoriesPanel : DemoContract::EquipmentPanel;
				switch (Panel.Choice.Rule)
				{
				case EDemoRule::PanelUseAccessories:
					Note(EResolutionTopic::Panel, Panel.UseAccessories.Label + " = true: every slot is served by " + Chosen);
					break;
				case EDemoRule::PanelEquipmentSlot:
					Note(EResolutionTopic::Panel, Slot + " is not an accessory slot (" + JoinWords(DemoContract::AccessorySlots, ", ") + "): " + Chosen);
					break;
				case EDemoRule::PanelAccessoryCombined:
				case EDemoRule::PanelAccessorySetDemo:
				{
					const FSwitchRead& Switch = Panel.Choice.Rule == EDemoRule::PanelAccessoryCombined ? *Panel.Combined : *Panel.SetDemo;
					Note(EResolutionTopic::Panel, Slot + " is an accessory slot; " + Switch.Label + " = " + (Panel.Choice.Value ? "true" : "false") + ", so " + Chosen);
					break;
				}
				default:
					Note(EResolutionTopic::Panel, Slot + " is an accessory slot, and neither switch is there: " + Chosen);
					break;
				}
				if (Panel.bHasSetDemo)
				{
					Note(EResolutionTopic::Panel, std::string(DemoContract::IsSetDemo) + " is not read: it counts only when the screen has no bool " + DemoContract::UsesCombinedSources);
				}
				Note(EResolutionTopic::Panel, DescribeRead(Panel.Panel));
			}

			void WriteEquipment(const FEquipmentTrace& Equipment)
			{
				WritePanel(Equipment.Panel);
				if (!Equipment.Table.has_value())
				{
					return;
				}
				const FTableTrace& Table = *Equipment.Table;
				const FTableChoice& Choice = Table.Choice.Value;
				if (Choice.Column.has_value())
				{
					Note(EResolutionTopic::Table, std::string("option ") + DemoContract::DefaultEquipmentOption + ": the defaults table");
				}
				Note(EResolutionTopic::Table, DescribeRead(Table.Table));
				if (!Table.NotATable.empty())
				{
					Note(EResolutionTopic::Table, DescribeObject(Table.Table.Object) + " is a " + Table.NotATable + ", not a data table");
				}
				if (!Table.OtherPanel.empty())
				{
					// clang-format off
					Note(EResolutionTopic::Table, "(the other panel, " + Table.OtherPanelLabel + " = " + Table.OtherPanel + ", has " + ToStd(Choice.TableProperty) + " = "
						+ Table.OtherTable + ", but it is not the one chosen)");
					// clang-format on
				}
				if (Table.bColumnTooLong)
				{
					Note(EResolutionTopic::Table, "the slot is too long for a column name: nothing is gathered");
				}
				if (!Table.Row.has_value())
				{
					return;
				}
				if (Choice.Column.has_value())
				{
					const bool bCloaks = Table.Choice.Rule == EDemoRule::DefaultsTableCloakColumn;
					// clang-format off
					Note(EResolutionTopic::Table, "only the column " + QuoteText(ToStd(*Choice.Column))
						+ (bCloaks ? std::string(" (the slot ") + DemoContract::CloaksSlot + " uses " + DemoContract::CloakColumn + ")" : std::string(" (named after the slot)")));
					// clang-format on
				}
				Note(EResolutionTopic::Row, DescribeLookup(*Table.Row));
				if (!Table.Row->Found.has_value())
				{
					return;
				}
				if (Table.bMissingColumn)
				{
					Note(EResolutionTopic::Skipped, DescribeMissingColumn(ToStd(*Choice.Column), Table.Columns));
				}
				WriteWalk(Table.Walk);
				if (Table.Walk.Meshes.empty())
				{
					Note(EResolutionTopic::Meshes, "no skeletal mesh found");
				}
				for (const FMeshMaterials& Mesh : Table.Materials)
				{
					WriteMaterials(Mesh);
				}
			}

			/** Why a field the walk passed over gives nothing, when the reason is worth a word. */
			void WritePassedOver(const FFieldTrace& Field)
			{
				switch (Field.Read.Rule)
				{
				case EDemoRule::SkipContainer:
				{
					const std::string Count = Field.Kind == EPropertyKind::Map ? "" : " of " + std::to_string(Field.NumItems);
					Note(EResolutionTopic::Skipped, Field.Column + " (" + GetKindWord(Field.Kind) + Count + ": containers are never looked into)");
					break;
				}
				case EDemoRule::SkipClassReference:
					Note(EResolutionTopic::Skipped, Field.Column + " is " + Field.Declared + ": class references are never read");
					break;
				case EDemoRule::SkipNotDeclaredMesh:
					if (Field.bHoldsMesh)
					{
						// clang-format off
						Note(EResolutionTopic::Skipped, Field.Column + " holds " + Field.Reference.GetName() + " but is declared as " + Field.Declared
							+ ": only properties declared as SkeletalMesh count");
						// clang-format on
					}
					break;
				default:
					break;
				}
			}

			/** What a field read for a mesh gives: a mesh, or why none. */
			void WriteRead(const FFieldTrace& Field)
			{
				const std::string Element = Field.ArrayDim > 1 ? " (element 0 of " + std::to_string(Field.ArrayDim) + ")" : "";
				if (Field.ArrayDim > 1)
				{
					const std::string Tail = Field.ArrayDim > 2 ? "elements 1 to " + std::to_string(Field.ArrayDim - 1) : std::string("element 1");
					Note(EResolutionTopic::Skipped, Field.Column + " " + Tail + " (only element 0 of a fixed-size array is read)");
				}
				const std::string Column = Field.Column + Element;
				const FReference& Reference = Field.Reference;
				const std::string Path = ToStd(Field.Path);
				switch (Field.Gives.Rule)
				{
				case EDemoRule::SkipNull:
					Note(EResolutionTopic::Skipped, Column + " is null");
					return;
				case EDemoRule::SkipNotLoadable:
					// clang-format off
					Note(EResolutionTopic::Skipped, Column + (Field.bAssetOnDisk ? ": " + Path + " is not in memory (" + Field.Declared + " does not load)"
																				 : ": no asset at " + Path + ", nothing loads"));
					// clang-format on
					return;
				case EDemoRule::SkipNotAMesh:
					// clang-format off
					Note(EResolutionTopic::Skipped, Column + " holds " + Reference.GetName() + ", a "
						+ (Reference.GetClass() != nullptr ? ToStd(Reference.GetClass()->GetName()) : std::string("?")) + ", not a skeletal mesh"
						+ (Reference.Object == nullptr ? " (loaded all the same)" : ""));
					// clang-format on
					return;
				case EDemoRule::SkipDuplicate:
					Note(EResolutionTopic::Skipped, Column + ": " + Reference.GetName() + " again (listed once)");
					return;
				default:
					break;
				}
				std::string How;
				if (Reference.Object == nullptr)
				{
					How = Field.Kind == EPropertyKind::Soft ? ", soft, not loaded: the module loads " + Reference.GetPath() : ", loads with its table";
				}
				else if (Field.Kind == EPropertyKind::Soft)
				{
					How = ", soft, loaded";
				}
				Note(EResolutionTopic::Meshes, Reference.GetName() + " (" + Column + How + ")");
			}

			void WriteWalk(const FMeshWalk& Walk)
			{
				for (const FFieldTrace& Field : Walk.Fields)
				{
					if (Field.Read.Value)
					{
						WriteRead(Field);
					}
					else
					{
						WritePassedOver(Field);
					}
				}
			}

			void WriteMaterials(const FMeshMaterials& Mesh)
			{
				std::string Empty;
				for (size_t Index = 0; Index < Mesh.Slots.size(); ++Index)
				{
					const FMaterialSlot& Slot = Mesh.Slots[Index];
					const std::string Material = Slot.Material.GetName();
					switch (Slot.Rule)
					{
					case EDemoRule::SkipDuplicate:
						Note(EResolutionTopic::Skipped, Material + " of " + Mesh.Mesh + " again (listed once)");
						break;
					case EDemoRule::MaterialCounts:
						Note(EResolutionTopic::Materials, Material + " (" + Mesh.Mesh + " slot " + std::to_string(Index) + ")");
						break;
					default:
						Empty += (Empty.empty() ? "" : ", ") + std::to_string(Index);
						break;
					}
				}
				if (!Empty.empty())
				{
					Note(EResolutionTopic::Skipped, Mesh.Mesh + " material slot " + Empty + " empty");
				}
			}

			void WriteCharacterRow(const FShirtTrace& Shirt)
			{
				const std::string Retry = QuoteText(ToStd(Shirt.RetryRow));
				if (Shirt.RowChoice.Rule == EDemoRule::UnderlayerMannequinRetryRow)
				{
					Note(EResolutionTopic::Row, "no row " + QuoteText(Result.Character) + ", so the mannequin's " + Retry + " is tried");
				}
				Note(EResolutionTopic::Row, DescribeLookup(*Shirt.Row));
				if (Shirt.RowChoice.Rule != EDemoRule::UnderlayerNoRow)
				{
					return;
				}
				if (Shirt.bMannequin)
				{
					Note(EResolutionTopic::Row, "nor the mannequin's " + Retry);
				}
				else if (Shirt.bRetryRowExists)
				{
					// clang-format off
					Note(EResolutionTopic::Row, "the row " + Retry + " is not tried: the \"" + DemoContract::MannequinRowSuffix
						+ "\" retry is only for " + JoinWords(DemoContract::MannequinNames, " and "));
					// clang-format on
				}
			}

			void WriteShirt(const FShirtTrace& Shirt)
			{
				const std::string Variant = Shirt.Variant.Value.has_value() ? std::to_string(*Shirt.Variant.Value) : "none";
				Note(EResolutionTopic::Table, std::string("slot ") + DemoContract::UnderlayerSlot + ": option " + QuoteText(Result.Option) + " reads as variant " + Variant);
				Note(EResolutionTopic::Table, DescribeRead(Shirt.CharacterTable));
				if (!Shirt.CharacterTable.Reference.IsSet())
				{
					return;
				}
				if (!Shirt.Variant.Value.has_value())
				{
					Note(EResolutionTopic::Row, "the option's leading number is not one of 1 to 4: no shirt");
					return;
				}
				WriteCharacterRow(Shirt);
				if (Shirt.bMissingColumn)
				{
					Note(EResolutionTopic::Meshes, DescribeMissingColumn(DemoContract::DemoShirtColumn, Shirt.Columns));
				}
				if (!Shirt.Walk.has_value())
				{
					return;
				}
				Note(EResolutionTopic::Table, std::string("only the column ") + QuoteText(DemoContract::DemoShirtColumn) + ", first mesh");
				WriteWalk(*Shirt.Walk);
				const std::vector<FFoundMesh>& Meshes = Shirt.Walk->Meshes;
				if (Meshes.empty())
				{
					Note(EResolutionTopic::Meshes, std::string("no skeletal mesh in ") + DemoContract::DemoShirtColumn);
				}
				for (size_t Index = 1; Index < Meshes.size(); ++Index)
				{
					Note(EResolutionTopic::Skipped, Meshes[Index].Mesh.GetName() + " (only the first shirt mesh counts)");
				}
				if (Shirt.Material.has_value())
				{
					Note(EResolutionTopic::Materials, DescribeRead(*Shirt.Material));
				}
			}

			void WriteResult()
			{
				std::string Summary = std::to_string(Result.Assets.size()) + (Result.Assets.size() == 1 ? " tile" : " tiles");
				if (Result.bHintShown)
				{
					Summary += ", the hint (no slot)";
				}
				else if (!Result.EmptyText.empty())
				{
					Summary += ", the empty-state text " + QuoteText(Result.EmptyText);
				}
				Note(EResolutionTopic::Result, Summary);
			}

			const FResolutionTrace& Trace;
			const FResolution& Result;
			std::vector<FResolutionNote> Notes;
		};
	}

	std::vector<FResolutionNote> WriteAccount(const FResolutionTrace& Trace, const FResolution& Result)
	{
		return FAccountWriter(Trace, Result).Write();
	}
}
