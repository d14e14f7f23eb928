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
		/** The label of each topic's line, in the order of EResolutionTopic: the order the account tells them in. */
		const char* const TopicLabels[] = {"item", "character", "panel", "table", "row", "meshes", "materials", "skipped", "result"};

		/** The panel's look in words: "[A, B], hint collapsed, empty text """. */
		std::string DescribeLook(const std::vector<std::string>& Tiles, bool bHintShown, const std::string& EmptyText)
		{
			return Text::JoinNames(Tiles) + ", hint " + std::string(Words::Shown.Of(bHintShown)) + ", empty text " + QuoteText(EmptyText);
		}
	}

	// Tiles are compared by name and in order, so the same names in another order do not agree.
	// The hint flag and the empty text must match too.
	bool PanelAgrees(const FResolution& Resolution, const FPanelState& Panel)
	{
		return Resolution.GetAssetNames() == Panel.Tiles && Resolution.bHintShown == Panel.bHintShown && Resolution.EmptyText == Panel.EmptyText;
	}

	// Regroups the account by topic: the outer loop runs over the labels and the inner one picks
	// that topic's notes, so notes written far apart share a line and keep their relative order.
	// Two notes "a" and "b" of one topic become "a; b".
	std::string DescribeResolution(const FResolution& Resolution, const std::string& Indent)
	{
		std::string Text;
		for (size_t Index = 0; Index < std::size(TopicLabels); ++Index)
		{
			// The index doubles as the enum value, so a topic added to EResolutionTopic needs its
			// label at the same position in TopicLabels, or the topics after it get the wrong
			// label.
			const EResolutionTopic Topic = static_cast<EResolutionTopic>(Index);
			std::string Line;
			for (const FResolutionNote& Note : Resolution.Account)
			{
				if (Note.Topic == Topic)
				{
					Line += (Line.empty() ? "" : "; ") + Note.Text;
				}
			}
			// With a live screen the slot and option lead the line even when the topic has no
			// note, so it passes the empty check below. Without a screen nothing was resolved, and
			// the prefix would print empty values as if they had been read.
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
			Text += MakeLabelLine(Indent, TopicLabels[Index], Line);
		}
		return Text;
	}

	// The order of the checks matters: a dead screen gives no line at all, a null panel has to be
	// caught before PanelAgrees dereferences it, and bPolled is consulted once a difference is
	// known, to choose the explanation that follows the two looks.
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

		std::string DescribeList(const FListFacts& List)
		{
			const std::string ListName = DemoContract::CatalogList;
			if (!List.bList)
			{
				return "the screen has no list view " + ListName;
			}
			// A list with no selection names its items instead, so the reader sees what could have
			// been selected. With a selection, a count of 3 adds "(the first of 3)" and a count of
			// 1 adds nothing.
			if (!List.Selected.has_value())
			{
				return "nothing selected in " + ListName + " (its items: " + (List.Items.empty() ? std::string("none") : Text::JoinNames(List.Items)) + ")";
			}
			return *List.Selected + " selected in " + ListName + (List.NumSelected > 1 ? " (the first of " + std::to_string(List.NumSelected) + ")" : "");
		}

		/** Writes the account of a trace: the facts read, and the words of each decision, in the order the resolver took them. */
		class FAccountWriter
		{
		public:
			FAccountWriter(const FResolutionTrace& InTrace, const FResolution& InResult)
				: Trace(InTrace), Result(InResult)
			{
			}

			// DescribeResolution keeps the order of notes within a topic, so the order of the
			// calls here is the order of the words on each line. Notes is a member and is moved
			// out on return, so a writer serves for one call; WriteAccount uses a temporary.
			std::vector<FResolutionNote> Write()
			{
				if (!Result.bScreenAlive)
				{
					Note({EResolutionTopic::Result, "no catalogue screen: the panel keeps what it shows"});
					return std::move(Notes);
				}
				const FItemTrace& Item = Trace.Item;
				if (Item.List.has_value())
				{
					Note({EResolutionTopic::Item, DescribeList(*Item.List)});
				}
				Note({EResolutionTopic::Item, DescribeRead(Item.DollSlot)});
				Note(ItemRules.Tell(Item.Item, Item));
				const FCharacterTrace& Character = Trace.Character;
				Note({EResolutionTopic::Character, DescribeRead(Character.Master)});
				// The picker is read from the master character, so it is unset when the master was
				// null, and the line about the master already tells that.
				if (Character.Picker.has_value())
				{
					Note({EResolutionTopic::Character, DescribeRead(*Character.Picker)});
				}
				Note(CharacterRules.Tell(Character.Character, Character));
				Note(CollectRules.Tell(Trace.Collect, Trace.CollectFacts));
				if (Trace.Equipment.has_value())
				{
					WriteEquipment(*Trace.Equipment);
				}
				if (Trace.Shirt.has_value())
				{
					WriteShirt(*Trace.Shirt);
				}
				Note(ResultRules.Tell(Trace.Result, Result));
				return std::move(Notes);
			}

		private:
			void Note(const FResolutionNote& Written)
			{
				// A decision may have nothing to tell. Dropping its empty text here lets the
				// callers pass on what Tell returns without a check, and keeps stray "; "
				// separators out of the lines.
				if (!Written.Text.empty())
				{
					Notes.push_back(Written);
				}
			}

			// Mirrors the early returns of CollectEquipment: an optional left unset marks the step
			// where the resolver stopped, and the account stops there too. Table is unset without
			// a panel object, and Row is unset when no data table was reached or the column name
			// was too long.
			void WriteEquipment(const FEquipmentTrace& Equipment)
			{
				Note(PanelRules.Tell(Equipment.Panel.Choice, Equipment.Panel));
				Note({EResolutionTopic::Panel, DescribeRead(Equipment.Panel.Panel)});
				if (!Equipment.Table.has_value())
				{
					return;
				}
				const FTableTrace& Table = *Equipment.Table;
				Note(TableRules.Tell(Table.Choice, Table));
				if (!Table.Row.has_value())
				{
					return;
				}
				Note({EResolutionTopic::Row, DescribeLookup(*Table.Row)});
				if (!Table.Row->Found.has_value())
				{
					return;
				}
				if (Table.ColumnCheck.has_value())
				{
					Note(ColumnRules.Tell(Table.ColumnCheck->Has, *Table.ColumnCheck));
				}
				WriteWalk(Table.Walk);
				if (Table.Walk.Meshes.empty())
				{
					Note({EResolutionTopic::Meshes, "no skeletal mesh found"});
				}
				for (const std::vector<FMaterialSlot>& Slots : Table.Materials)
				{
					WriteMaterials(Slots);
				}
			}

			void WriteWalk(const FMeshWalk& Walk)
			{
				for (const FFieldTrace& Field : Walk.Fields)
				{
					// Tail and Gives were decided only for a field whose Read decision was true.
					// For other fields they are still as constructed, and Note drops them if they
					// yield no text.
					Note(FieldRules.Tell(Field.Read, Field));
					Note(ArrayTailRules.Tell(Field.Tail, Field));
					Note(HeldMeshRules.Tell(Field.Gives, Field));
				}
			}

			void WriteMaterials(const std::vector<FMaterialSlot>& Slots)
			{
				std::string Empty;
				for (const FMaterialSlot& Slot : Slots)
				{
					Note(MaterialRules.Tell(Slot.Counts, Slot));
					if (!Slot.Material.IsSet())
					{
						Empty += (Empty.empty() ? "" : ", ") + std::to_string(Slot.Index);
					}
				}
				// The unset slots are gathered into one note: slots 1 and 3 of a mesh give
				// "material slot 1, 3 empty". A non-empty string also proves that Slots has a
				// first element, which front() needs.
				if (!Empty.empty())
				{
					Note({EResolutionTopic::Skipped, Slots.front().Mesh + " material slot " + Empty + " empty"});
				}
			}

			void WriteShirt(const FShirtTrace& Shirt)
			{
				const std::string Variant = Shirt.Variant.Value.has_value() ? std::to_string(*Shirt.Variant.Value) : "none";
				Note({EResolutionTopic::Table, std::string("slot ") + DemoContract::UnderlayerSlot + ": option " + QuoteText(Result.Option) + " reads as variant " + Variant});
				Note({EResolutionTopic::Table, DescribeRead(Shirt.CharacterTable)});
				if (!Shirt.CharacterTable.Reference.IsSet())
				{
					return;
				}
				Note(VariantRules.Tell(Shirt.Variant, Trace.CollectFacts.Option));
				if (!Shirt.Row.has_value())
				{
					return;
				}
				Note(CharacterRowRules.Tell(Shirt.RowChoice, Shirt));
				if (Shirt.ColumnCheck.has_value())
				{
					Note(ColumnRules.Tell(Shirt.ColumnCheck->Has, *Shirt.ColumnCheck));
				}
				// Walk is unset when the row was not found or the column check failed. The notes
				// above cover those cases, and what follows would dereference an empty optional.
				if (!Shirt.Walk.has_value())
				{
					return;
				}
				Note({EResolutionTopic::Table, std::string("only the column ") + QuoteText(DemoContract::DemoShirtColumn) + ", first mesh"});
				WriteWalk(*Shirt.Walk);
				Note(ShirtMeshRules.Tell(Shirt.FirstMesh, *Shirt.Walk));
				if (Shirt.Material.has_value())
				{
					Note(ShirtMaterialRules.Tell(Shirt.MaterialFound, *Shirt.Material));
				}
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
