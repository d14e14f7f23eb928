// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ResolutionModel.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/Scenario.h"
#include "ResolutionReading.h"
#include "SessionState.h"

#include "Components/ComboBoxString.h"
#include "Components/ListView.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/MaterialInterface.h"
#include "StandIn/Content.h"
#include "StandIn/Strings.h"

namespace PlayKit
{
	namespace
	{
		using namespace Reading;
		using Player::QuoteText;

		/** A skeletal mesh found in a row. */
		struct FFoundMesh
		{
			// Refers to an object in memory or to one known only from disk. Its path identifies it
			// when duplicates are looked for.
			FReference Mesh;
			/** The column (authored name) it was found in, with the structure fields that lead to it. */
			std::string Column;
		};

		/**
		 * Works out one rebuild: reads the demo's facts through the inspection API, decides with the rules of
		 * DemoRules.h (recording each rule applied) and notes each decision with its reason, once.
		 */
		class FResolver
		{
		public:
			// Only a reference is kept, so the result must outlive the resolver. Everything it
			// works out is written straight into that result.
			explicit FResolver(FResolution& InResult)
				: Result(InResult)
			{
			}

			/** How the selected item was found in the catalogue list, noted before everything else. */
			void SetSelectionNote(const std::string& Text)
			{
				// Takes effect only when called before Resolve, which writes the note first.
				SelectionNote = Text;
			}

			// The steps depend on each other. ResolveItem sets the slot and option and
			// ResolveCharacter sets the character, and CollectAssets needs all three to choose a
			// table and a row. Meant for one call per resolver, since notes, rules and assets are
			// appended and not cleared.
			void Resolve(UObject* Screen, UObject* SelectedItem)
			{
				// Without a screen nothing is read and the hint is explicitly off, so an empty
				// slot is not mistaken here for "nothing selected".
				Result.bScreenAlive = Screen != nullptr;
				if (Screen == nullptr)
				{
					Note(EResolutionTopic::Result, "no catalogue screen: the panel keeps what it shows");
					Result.bHintShown = false;
					return;
				}
				if (!SelectionNote.empty())
				{
					Note(EResolutionTopic::Item, SelectionNote);
				}
				ResolveItem(Screen, SelectedItem);
				CharacterText = ResolveCharacter(Screen);
				Result.Character = ToStd(CharacterText);
				CollectAssets(Screen);
				// The rule is recorded once at the end, however many texts came from name
				// properties.
				if (bReadName)
				{
					Apply(EDemoRule::NameTypedText);
				}

				// The hint and the empty-state text exclude each other. No slot gives the hint; a
				// slot with no assets gives the text. A slot with an empty option, for instance,
				// ends with 0 tiles, no hint and the empty-state text.
				Result.bHintShown = Result.Slot.empty();
				Result.EmptyText = !Result.Slot.empty() && Result.Assets.empty() ? DemoContract::EmptyStateText : "";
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

		private:
			void Note(EResolutionTopic Topic, const std::string& Text)
			{
				Result.Account.push_back({Topic, Text});
			}

			void Apply(EDemoRule Rule)
			{
				// Count is used as "no rule", so a caller can pass a conditional choice without a
				// branch of its own.
				if (Rule != EDemoRule::Count)
				{
					Result.Rules.push_back(Rule);
				}
			}

			// Unwraps a decision and records its rule in one go, so a decision taken through here
			// cannot go unrecorded.
			template<typename TValue>
			TValue Decided(const TDecision<TValue>& Decision)
			{
				Apply(Decision.Rule);
				return Decision.Value;
			}

			/** A text property read: a string, else a name; empty otherwise. */
			FString ReadText(UObject* Object, const FString& PropertyName, EResolutionTopic Topic)
			{
				const std::string Label = Where(ToStd(PropertyName), Object);
				if (Object == nullptr)
				{
					Note(Topic, Label + ": no object, read as \"\"");
					return FString();
				}
				// The length is checked before a name is made from the text. Part of the property
				// name can come from demo data, as with the equipped slot, so it can be of any
				// length.
				const std::optional<FName> Name = MakeDemoName(PropertyName);
				if (!Name.has_value())
				{
					Note(Topic, "a property name of " + std::to_string(PropertyName.Len()) + " characters is too long for a name: read as \"\"");
					return FString();
				}
				const TArray<FInspectedValue> Values = StandIn::InspectObject(Object);
				const FInspectedValue* Other = nullptr;
				// A string property is preferred, and a name property is looked for only when
				// there is none. Other is used below to tell a property of the wrong kind from one
				// that does not exist.
				const FInspectedValue* Found = FindProperty(Values, *Name, EReadAs::Text, EPropertyKind::String, &Other);
				if (Found == nullptr)
				{
					Found = FindProperty(Values, *Name, EReadAs::Text, EPropertyKind::Name, &Other);
				}
				// The name None is the unset value of a name property. Passing on its text "None"
				// would make it look like a real slot or option, so it reads as empty, like an
				// unset string.
				if (Found != nullptr && Found->Property.Kind == EPropertyKind::Name && FName(*Found->Text).IsNone())
				{
					Note(Topic, Label + " is the name None: read as \"\"");
					return FString();
				}
				if (Found != nullptr)
				{
					// Set only when a name's value is really used. A None returned above does not
					// count.
					bReadName = bReadName || Found->Property.Kind == EPropertyKind::Name;
					Note(Topic, Label + " = " + QuoteText(ToStd(Found->Text)));
					return Found->Text;
				}
				Note(Topic, Other != nullptr ? Label + " is " + DescribeKind(Other->Property) + ", not a string or name: read as \"\"" : "no " + Label + ": read as \"\"");
				return FString();
			}

			/** A bool property read; none when the object has no bool of that name. */
			std::optional<bool> ReadSwitch(UObject* Object, const char* PropertyName)
			{
				// Object is used without a null test. The caller passes the screen, which Resolve
				// has already checked.
				const std::string Label = Where(PropertyName, Object);
				const TArray<FInspectedValue> Values = StandIn::InspectObject(Object);
				const FInspectedValue* Other = nullptr;
				const FInspectedValue* Found = FindProperty(Values, FName(PropertyName), EReadAs::Bool, EPropertyKind::Bool, &Other);
				if (Found != nullptr)
				{
					return Found->bBool;
				}
				// Absent is kept apart from false: ChoosePanel goes on to the next switch only
				// when this one does not exist.
				Note(EResolutionTopic::Panel, Other != nullptr ? Label + " is " + DescribeKind(Other->Property) + ", not a bool" : "no bool " + Label);
				return std::nullopt;
			}

			/** An object property read: what it holds in memory; a read never loads. */
			UObject* ReadObject(UObject* Object, const FString& PropertyName, EResolutionTopic Topic)
			{
				const std::string Label = Where(ToStd(PropertyName), Object);
				if (Object == nullptr)
				{
					Note(Topic, Label + ": no object to read");
					return nullptr;
				}
				const std::optional<FName> Name = MakeDemoName(PropertyName);
				if (!Name.has_value())
				{
					Note(Topic, "a property name of " + std::to_string(PropertyName.Len()) + " characters is too long for a name: nothing is read");
					return nullptr;
				}
				const TArray<FInspectedValue> Values = StandIn::InspectObject(Object);
				const FInspectedValue* Other = nullptr;
				// Only a property of the object kind will do. One of another kind is described in
				// the note and read as nothing.
				const FInspectedValue* Found = FindProperty(Values, *Name, EReadAs::Object, EPropertyKind::Object, &Other);
				if (Found == nullptr)
				{
					Note(Topic, Other != nullptr ? Label + " is " + DescribeKind(Other->Property) + ", not an object reference" : "no object property " + Label);
					return nullptr;
				}
				// Three cases get their own note: an object in memory, a path whose object is not
				// in memory, and no reference at all. The caller gets null for the last two, so
				// the account is where they can be told apart.
				if (Found->Object != nullptr)
				{
					Note(Topic, Label + " = " + DescribeObject(Found->Object));
				}
				else if (!Found->Path.IsEmpty())
				{
					Note(Topic, Label + " is " + DescribeKind(Found->Property) + " to " + ToStd(Found->Path) + ", not in memory: read as null (not loaded)");
				}
				else
				{
					Note(Topic, Label + " is null");
				}
				return Found->Object;
			}

			// A non-empty doll slot takes over completely: whatever its equipped value holds, the
			// catalogue selection is not consulted. SlotText and OptionText stay empty unless
			// SetItem is reached.
			void ResolveItem(UObject* Screen, UObject* SelectedItem)
			{
				const FString DollSlot = ReadText(Screen, ToF(DemoContract::SelectedDollSlot), EResolutionTopic::Item);
				if (!DollSlot.IsEmpty())
				{
					// The property name is built from the fixed prefix and the doll slot, so each
					// slot has a property of its own on the screen.
					const FString Equipped = ReadText(Screen, ToF(DemoContract::EquippedPrefix) + DollSlot, EResolutionTopic::Item);
					const std::optional<FSlotAndOption> Item = Decided(DecideDollSlotValue(Equipped));
					// Without a separator there is no pair to use. Returning with the slot still
					// empty makes CollectAssets apply NoSlot and Resolve show the hint.
					if (!Item.has_value())
					{
						Note(EResolutionTopic::Item, "no \"|\" in the equipped value: no slot, no option (the catalogue selection is not looked at)");
						return;
					}
					Note(EResolutionTopic::Item, "doll slot " + QuoteText(ToStd(DollSlot)) + " takes over from the catalogue selection");
					SetItem(Item->Slot, Item->Option);
					return;
				}
				if (SelectedItem == nullptr)
				{
					Apply(EDemoRule::NothingSelected);
					Note(EResolutionTopic::Item, "no catalogue item selected: no slot, no option");
					return;
				}
				Apply(EDemoRule::CatalogueSelection);
				// The slot is read in a statement of its own because C++ does not fix the order in
				// which arguments are evaluated. Reading both inside the call could swap the slot
				// and option notes.
				const FString Slot = ReadText(SelectedItem, ToF(DemoContract::EntrySlot), EResolutionTopic::Item);
				SetItem(Slot, ReadText(SelectedItem, ToF(DemoContract::EntryOption), EResolutionTopic::Item));
			}

			// Keeps both forms in step: the FString copies are for later lookups and the
			// std::string copies are for the report.
			void SetItem(const FString& Slot, const FString& Option)
			{
				SlotText = Slot;
				OptionText = Option;
				Result.Slot = ToStd(Slot);
				Result.Option = ToStd(Option);
			}

			/** The character the demo shows, with how it was found. */
			FString ResolveCharacter(UObject* Screen)
			{
				UObject* Master = ReadObject(Screen, ToF(DemoContract::MasterCharacter), EResolutionTopic::Character);
				if (Master == nullptr)
				{
					// With no master character neither the picker nor the text can be read, so the
					// character is empty and no character rule is recorded.
					return FString();
				}
				UObject* Picker = ReadObject(Master, ToF(DemoContract::CharacterPicker), EResolutionTopic::Character);
				// The cast gives null for a null picker and for one of another class, and both go
				// on to the text property below.
				if (const UComboBoxString* ComboBox = Cast<UComboBoxString>(Picker))
				{
					Apply(EDemoRule::CharacterFromPicker);
					Note(EResolutionTopic::Character, "its selected option is " + QuoteText(ToStd(ComboBox->GetSelectedOption())));
					// A combo box settles the matter even when its selected option is empty; the
					// text property is not tried after it.
					return ComboBox->GetSelectedOption();
				}
				if (Picker != nullptr)
				{
					// Only the wrong class needs a note here, since ReadObject has already said
					// why a picker is null.
					Note(EResolutionTopic::Character, DescribeObject(Picker) + " is a " + ToStd(Picker->GetClass()->GetName()) + ", not a ComboBoxString");
				}
				Apply(EDemoRule::CharacterFromText);
				return ReadText(Master, ToF(DemoContract::CurrentCharacter), EResolutionTopic::Character);
			}

			// The order of the tests decides which rule is reported. An empty slot comes first and
			// an empty option second, so the underlayer slot with an empty option also stops at
			// EmptyOption and no shirt is looked up.
			void CollectAssets(UObject* Screen)
			{
				if (SlotText.IsEmpty())
				{
					Apply(EDemoRule::NoSlot);
					return;
				}
				if (OptionText.IsEmpty())
				{
					Apply(EDemoRule::EmptyOption);
					Note(EResolutionTopic::Row, "the option is empty: nothing to look up");
					return;
				}
				// The underlayer goes its own way: its table and material come from fixed pack
				// paths, so CollectShirt needs nothing from the screen.
				if (SameText(SlotText, DemoContract::UnderlayerSlot))
				{
					CollectShirt();
					return;
				}
				CollectEquipment(Screen);
			}

			/** The panel object's switches, read and decided; true for the accessories panel. */
			bool ChoosePanel(UObject* Screen)
			{
				// Reads only the switches that can still matter, because ReadSwitch writes a note
				// for each one that is absent. Reading them all up front would fill the account
				// with switches that had no say.
				const std::string Slot = QuoteText(ToStd(SlotText));
				const bool bAccessory = IsAccessorySlot(SlotText);
				const std::optional<bool> UseAccessories = ReadSwitch(Screen, DemoContract::UseAccessories);
				// The second switch matters only when the first is absent or false and the slot is
				// an accessory slot. In the other cases the choice is already settled.
				const bool bReadsCombined = !UseAccessories.value_or(false) && bAccessory;
				const std::optional<bool> Combined = bReadsCombined ? ReadSwitch(Screen, DemoContract::UsesCombinedSources) : std::nullopt;
				// The third switch is read only when the second does not exist. If the second
				// exists and is false, Combined has a value, SetDemo stays unset, and false is the
				// answer.
				const std::optional<bool> SetDemo = bReadsCombined && !Combined.has_value() ? ReadSwitch(Screen, DemoContract::IsSetDemo) : std::nullopt;
				const TDecision<bool> Choice = DecideAccessoriesPanel(UseAccessories, bAccessory, Combined, SetDemo);
				// The rule is applied by hand instead of through Decided, because the switch below
				// still needs Choice.Rule to choose its wording.
				Apply(Choice.Rule);
				const char* Chosen = Choice.Value ? DemoContract::AccessoriesPanel : DemoContract::EquipmentPanel;
				switch (Choice.Rule)
				{
				case EDemoRule::PanelUseAccessories:
					Note(EResolutionTopic::Panel, std::string(DemoContract::UseAccessories) + " of " + DescribeObject(Screen) + " = true: every slot is served by " + Chosen);
					break;
				case EDemoRule::PanelEquipmentSlot:
					Note(EResolutionTopic::Panel, Slot + " is not an accessory slot (" + JoinWords(DemoContract::AccessorySlots, ", ") + "): " + Chosen);
					break;
				case EDemoRule::PanelAccessoryCombined:
				// Both rules differ only in the switch that decided, so they share one message and
				// pick the switch's name here.
				case EDemoRule::PanelAccessorySetDemo:
				{
					const char* Switch = Choice.Rule == EDemoRule::PanelAccessoryCombined ? DemoContract::UsesCombinedSources : DemoContract::IsSetDemo;
					Note(EResolutionTopic::Panel, Slot + " is an accessory slot; " + Where(Switch, Screen) + " = " + (Choice.Value ? "true" : "false") + ", so " + Chosen);
					// Explains a switch that is present but was passed over, which could otherwise
					// puzzle someone who set it and saw no effect.
					if (Choice.Rule == EDemoRule::PanelAccessoryCombined && HasBool(Screen, DemoContract::IsSetDemo))
					{
						Note(EResolutionTopic::Panel, std::string(DemoContract::IsSetDemo) + " is not read: it counts only when the screen has no bool " + DemoContract::UsesCombinedSources);
					}
					break;
				}
				default:
					Note(EResolutionTopic::Panel, Slot + " is an accessory slot, and neither switch is there: " + Chosen);
					break;
				}
				return Choice.Value;
			}

			// Follows a chain from the screen to the chosen panel, its table, the option's row and
			// the meshes in it. A broken link ends the search with a note and no assets, which
			// Resolve then turns into the empty-state text.
			void CollectEquipment(UObject* Screen)
			{
				const bool bAccessoriesPanel = ChoosePanel(Screen);
				const char* PanelProperty = bAccessoriesPanel ? DemoContract::AccessoriesPanel : DemoContract::EquipmentPanel;
				UObject* Panel = ReadObject(Screen, ToF(PanelProperty), EResolutionTopic::Panel);
				if (Panel == nullptr)
				{
					return;
				}
				const FTableChoice Choice = Decided(DecideTable(SlotText, OptionText));
				// A column is named only when the choice falls on the defaults table. Otherwise
				// Column stays unset and the whole row is searched.
				if (Choice.Column.has_value())
				{
					Note(EResolutionTopic::Table, std::string("option ") + DemoContract::DefaultEquipmentOption + ": the defaults table");
				}
				UObject* TableObject = ReadObject(Panel, Choice.TableProperty, EResolutionTopic::Table);
				const UDataTable* Table = Cast<UDataTable>(TableObject);
				if (Table == nullptr)
				{
					// A null table was already noted by ReadObject, so only an object of the wrong
					// class is explained here.
					if (TableObject != nullptr)
					{
						Note(EResolutionTopic::Table, DescribeObject(TableObject) + " is a " + ToStd(TableObject->GetClass()->GetName()) + ", not a data table");
					}
					// Runs for a null table as well as for one of the wrong class, since either
					// can mean that the other panel was the one intended.
					NoteOtherPanel(Screen, bAccessoriesPanel ? DemoContract::EquipmentPanel : DemoContract::AccessoriesPanel, Choice.TableProperty);
					return;
				}
				std::optional<FName> Column;
				if (Choice.Column.has_value())
				{
					// The column can be named after the slot, which is demo data, so its length is
					// checked before it becomes a name.
					Column = MakeDemoName(*Choice.Column);
					if (!Column.has_value())
					{
						Note(EResolutionTopic::Table, "the slot is too long for a column name: nothing is gathered");
						return;
					}
					// Used for the wording only. Which column to read was already settled by
					// DecideTable.
					const bool bCloaks = SameText(SlotText, DemoContract::CloaksSlot);
					// clang-format off
					Note(EResolutionTopic::Table, "only the column " + QuoteText(ToStd(*Choice.Column))
						+ (bCloaks ? std::string(" (the slot ") + DemoContract::CloaksSlot + " uses " + DemoContract::CloakColumn + ")" : std::string(" (named after the slot)")));
					// clang-format on
				}
				// Rows has to stay alive as long as Row is used, since Row points to a row and
				// does not own it.
				const StandIn::FInspectedTable Rows = StandIn::InspectTable(Table);
				const StandIn::FInspectedRow* Row = FindRow(Rows, OptionText, DescribeTable(Table));
				if (Row == nullptr)
				{
					return;
				}
				std::vector<FFoundMesh> Meshes;
				// No return here. The search below then matches no field and comes back empty, and
				// AddMeshesAndMaterials adds its usual note that no mesh was found.
				if (Column.has_value() && !HasColumn(Row->Fields, *Column))
				{
					Apply(EDemoRule::MissingColumn);
					Note(EResolutionTopic::Skipped, "the row has no column " + QuoteText(ToStd(*Choice.Column)) + " (authored names: " + ListColumns(Row->Fields) + ")");
				}
				// A default FName is None, which GatherMeshes takes as "all columns".
				GatherMeshes(Row->Fields, Column.value_or(FName()), false, "", Meshes);
				AddMeshesAndMaterials(Meshes);
			}

			/** When the panel that was not chosen holds the table, says so: the usual cause is a switch or a slot name. */
			void NoteOtherPanel(UObject* Screen, const char* OtherPanelProperty, const FString& TableProperty)
			{
				// The other panel is looked up with PeekObject rather than ReadObject, so that
				// this side look leaves no notes of its own. The account says something only when
				// a table is really found there.
				UObject* OtherPanel = PeekObject(Screen, OtherPanelProperty);
				const UDataTable* OtherTable = Cast<UDataTable>(PeekObject(OtherPanel, StandIn::ToUtf8(TableProperty).c_str()));
				if (OtherTable != nullptr)
				{
					// clang-format off
					Note(EResolutionTopic::Table, "(the other panel, " + Where(OtherPanelProperty, Screen) + " = " + DescribeObject(OtherPanel) + ", has "
						+ ToStd(TableProperty) + " = " + DescribeObject(OtherTable) + ", but it is not the one chosen)");
					// clang-format on
				}
			}

			/** The row named by a text (letter case ignored), noting the rows there are when there is none. */
			const StandIn::FInspectedRow* FindRow(const StandIn::FInspectedTable& Table, const FString& RowText, const std::string& TableLabel)
			{
				// A table without a row structure is reported apart from one that merely lacks
				// this row, since listing its rows would not help.
				if (Table.RowStruct == nullptr)
				{
					Note(EResolutionTopic::Row, TableLabel + " has no row structure: no rows");
					return nullptr;
				}
				if (const StandIn::FInspectedRow* Row = FindInspectedRow(Table, RowText))
				{
					Note(EResolutionTopic::Row, "row " + QuoteText(StandIn::ToUtf8(Row->Name)) + " of " + TableLabel);
					return Row;
				}
				// An over-long text can never match, so the note adds that reason before it lists
				// the rows.
				const std::string Why = MakeDemoName(RowText).has_value() ? "" : " (the text is too long for a row name)";
				Note(EResolutionTopic::Row, "no row " + QuoteText(ToStd(RowText)) + " in " + TableLabel + Why + "; its rows: " + ListRows(Table));
				return nullptr;
			}

			/** Notes why a field that is not gathered is passed over, when the reason is worth a word. */
			void NoteSkippedField(const FInspectedValue& Field, const std::string& Column, const TDecision<bool>& Decision, const FReference& Reference)
			{
				const StandIn::FPropertyDescription& Property = Field.Property;
				// The cases that explain a skip break and reach Apply at the end. Those that
				// return leave neither a note nor a rule, which keeps ordinary fields such as
				// numbers out of the account.
				switch (Decision.Rule)
				{
				case EDemoRule::SkipContainer:
				{
					// For a map the note leaves the item count out; other containers show it.
					const std::string Count = Property.Kind == EPropertyKind::Map ? "" : " of " + std::to_string(Field.NumItems);
					Note(EResolutionTopic::Skipped, Column + " (" + GetKindWord(Property.Kind) + Count + ": containers are never looked into)");
					break;
				}
				case EDemoRule::SkipClassReference:
					Note(EResolutionTopic::Skipped, Column + " is " + DescribeKind(Property) + ": class references are never read");
					break;
				case EDemoRule::SkipNotDeclaredMesh:
					// An object that is no skeletal mesh would not be expected among the tiles, so
					// it is passed over in silence. Only a real mesh held by a more loosely
					// declared property needs explaining.
					if (!IsClassChildOf(Reference.GetClass(), USkeletalMesh::StaticClass()))
					{
						return;
					}
					// clang-format off
					Note(EResolutionTopic::Skipped, Column + " holds " + Reference.GetName() + " but is declared as " + DescribeKind(Property)
						+ ": only properties declared as SkeletalMesh count");
					// clang-format on
					break;
				default:
					return;
				}
				Apply(Decision.Rule);
			}

			/** Why a mesh field gives no mesh; false when it gives one. */
			bool NoteUnusableMesh(const FInspectedValue& Field, const std::string& Column, const FReference& Reference)
			{
				// An unset reference has to be handled first, as its class cannot be judged. An
				// empty path then means a null field. A path that is set means that the asset does
				// not exist, or that it exists but this kind of property does not load it.
				if (!Reference.IsSet())
				{
					if (Field.Path.IsEmpty())
					{
						Apply(EDemoRule::SkipNull);
						Note(EResolutionTopic::Skipped, Column + " is null");
					}
					else
					{
						Apply(EDemoRule::SkipNotLoadable);
						const std::string Why = !StandIn::IsAssetOnDisk(Field.Path) ? ": no asset at " + ToStd(Field.Path) + ", nothing loads"
																					: ": " + ToStd(Field.Path) + " is not in memory (" + DescribeKind(Field.Property) + " does not load)";
						Note(EResolutionTopic::Skipped, Column + Why);
					}
					return true;
				}
				// The property's declared class has passed by now, but what it refers to may still
				// be something else, so the referenced object's own class is tested too.
				if (!IsClassChildOf(Reference.GetClass(), USkeletalMesh::StaticClass()))
				{
					Apply(EDemoRule::SkipNotAMesh);
					// clang-format off
					Note(EResolutionTopic::Skipped, Column + " holds " + Reference.GetName() + ", a "
						+ (Reference.GetClass() != nullptr ? ToStd(Reference.GetClass()->GetName()) : std::string("?")) + ", not a skeletal mesh"
						+ (Reference.Object == nullptr ? " (loaded all the same)" : ""));
					// clang-format on
					return true;
				}
				return false;
			}

			/** The skeletal meshes of a row (or structure value), depth first, in property order. */
			void GatherMeshes(const TArray<FInspectedValue>& Fields, const FName& OnlyColumn, bool bFromDisk, const std::string& Prefix, std::vector<FFoundMesh>& Meshes)
			{
				// Meshes is shared through the recursion, so the duplicate test below covers the
				// whole row and not just one structure. An earlier field wins over a later one.
				for (const FInspectedValue& Field : Fields)
				{
					const StandIn::FPropertyDescription& Property = Field.Property;
					const std::string Column = Prefix + ToStd(Property.AuthoredName);
					// Compared as names, so letter case does not matter. A None filter lets every
					// field through.
					if (!OnlyColumn.IsNone() && !(FName(*Property.AuthoredName) == OnlyColumn))
					{
						continue;
					}
					if (Property.Kind == EPropertyKind::Struct)
					{
						// The filter is dropped inside a structure, because the chosen column
						// covers all its fields. The prefix grows on the way down, so field "Mesh"
						// of column "Shirt" is reported as "Shirt.Mesh".
						GatherMeshes(Field.Fields, FName(), bFromDisk, Column + ".", Meshes);
						continue;
					}
					const bool bDeclaredMesh = IsClassChildOf(GetDeclaredClass(Property), USkeletalMesh::StaticClass());
					const TDecision<bool> Decision = DecideMeshField(Property.Kind, bDeclaredMesh);
					// Only object kinds have something to follow; other fields get an unset
					// reference. It is worked out before the decision is tested, because
					// NoteSkippedField needs the held object's class.
					const FReference Reference = IsObjectKind(Property.Kind) ? Follow(Field, bFromDisk) : FReference();
					if (!Decision.Value)
					{
						NoteSkippedField(Field, Column, Decision, Reference);
						continue;
					}
					const std::string Element = Property.ArrayDim > 1 ? " (element 0 of " + std::to_string(Property.ArrayDim) + ")" : "";
					// Noted before element 0 is judged, so the unread elements are reported even
					// when element 0 gives no mesh.
					if (Property.ArrayDim > 1)
					{
						Apply(EDemoRule::SkipFixedArrayTail);
						// A size of 4 gives "elements 1 to 3", while a size of 2 gives "element
						// 1", as a range from 1 to 1 would read oddly.
						const std::string Tail = Property.ArrayDim > 2 ? "elements 1 to " + std::to_string(Property.ArrayDim - 1) : std::string("element 1");
						Note(EResolutionTopic::Skipped, Column + " " + Tail + " (only element 0 of a fixed-size array is read)");
					}
					if (NoteUnusableMesh(Field, Column + Element, Reference))
					{
						continue;
					}
					bool bDuplicate = false;
					for (const FFoundMesh& Found : Meshes)
					{
						// Paths are compared rather than object pointers, because a mesh known
						// only from disk has no object to compare.
						bDuplicate = bDuplicate || Found.Mesh.GetPath() == Reference.GetPath();
					}
					if (bDuplicate)
					{
						Apply(EDemoRule::SkipDuplicate);
						Note(EResolutionTopic::Skipped, Column + Element + ": " + Reference.GetName() + " again (listed once)");
						continue;
					}
					Apply(Decision.Rule);
					std::string Text = Reference.GetName() + " (" + Column + Element;
					if (Reference.Object == nullptr)
					{
						// Only a soft reference has a rule for being loaded. For the other kinds
						// Count is passed, which Apply ignores.
						Apply(Property.Kind == EPropertyKind::Soft ? EDemoRule::SoftMeshLoads : EDemoRule::Count);
						Text += Property.Kind == EPropertyKind::Soft ? ", soft, not loaded: the module loads " + Reference.GetPath() : ", loads with its table";
					}
					else if (Property.Kind == EPropertyKind::Soft)
					{
						Text += ", soft, loaded";
					}
					Note(EResolutionTopic::Meshes, Text + ")");
					Meshes.push_back({Reference, Column});
				}
			}

			void AddAsset(const FReference& Reference)
			{
				Result.Assets.push_back(FResolvedAsset{Reference.GetName(), Reference.GetPath(), Reference.Object});
			}

			// Looks through all assets listed so far, meshes and materials alike, and compares by
			// path for the same reason as GatherMeshes.
			bool IsListed(const std::string& Path) const
			{
				for (const FResolvedAsset& Asset : Result.Assets)
				{
					if (Asset.Path == Path)
					{
						return true;
					}
				}
				return false;
			}

			// Adds a mesh's materials in slot order and needs the meshes to be listed already. A
			// material used by two slots, or by two meshes, is added the first time and noted as a
			// repeat after that.
			void AddMaterialsOf(const FFoundMesh& Found)
			{
				const std::vector<FReference> Materials = GetMaterials(Found.Mesh);
				std::string Empty;
				for (size_t Index = 0; Index < Materials.size(); ++Index)
				{
					const FReference& Material = Materials[Index];
					if (!Material.IsSet())
					{
						// Empty slots are gathered into one note instead of one each: with slots 0
						// and 2 unset, the text becomes "0, 2".
						Empty += (Empty.empty() ? "" : ", ") + std::to_string(Index);
						continue;
					}
					if (IsListed(Material.GetPath()))
					{
						Apply(EDemoRule::SkipDuplicate);
						Note(EResolutionTopic::Skipped, Material.GetName() + " of " + Found.Mesh.GetName() + " again (listed once)");
						continue;
					}
					Apply(EDemoRule::MaterialCounts);
					Note(EResolutionTopic::Materials, Material.GetName() + " (" + Found.Mesh.GetName() + " slot " + std::to_string(Index) + ")");
					AddAsset(Material);
				}
				if (!Empty.empty())
				{
					Note(EResolutionTopic::Skipped, Found.Mesh.GetName() + " material slot " + Empty + " empty");
				}
			}

			void AddMeshesAndMaterials(const std::vector<FFoundMesh>& Meshes)
			{
				if (Meshes.empty())
				{
					Note(EResolutionTopic::Meshes, "no skeletal mesh found");
					return;
				}
				for (const FFoundMesh& Found : Meshes)
				{
					AddAsset(Found.Mesh);
				}
				// A second pass on purpose: all meshes come before the first material. Joining the
				// loops would mix them and change the tile order that PanelAgrees compares.
				for (const FFoundMesh& Found : Meshes)
				{
					AddMaterialsOf(Found);
				}
			}

			/** A pack asset by its fixed path, as a load with a class would give it; unset when there is none of that class. */
			FReference FindPackAssetNoted(const FString& Path, const UClass* Class, const std::string& What, EResolutionTopic Topic)
			{
				const std::string PathText = ToStd(Path);
				const FReference Reference = FindPackAsset(Path);
				if (!Reference.IsSet())
				{
					Note(Topic, "no " + What + " at " + PathText + " (the pack's fixed path)");
					return Reference;
				}
				// An asset of the wrong class is handed back as an unset reference, so callers
				// need to test IsSet and nothing else.
				if (!IsClassChildOf(Reference.GetClass(), Class))
				{
					Note(Topic, What + " " + PathText + " is a " + ToStd(Reference.GetClass()->GetName()) + ", not a " + ToStd(Class->GetName()));
					return FReference();
				}
				Note(Topic, What + " " + PathText + (Reference.Object != nullptr ? " (in memory)" : " (not in memory: the module loads it)"));
				return Reference;
			}

			/** The character's row: its own, or for the engine's mannequins the "_UE5" row. */
			const StandIn::FInspectedRow* FindCharacterRow(const StandIn::FInspectedTable& Rows, const std::string& TableName)
			{
				// Passed to the decision so that it can ask about rows without knowing the table.
				// It is used again below to see whether a retry row exists.
				const auto HasRow = [&Rows](const FString& Name)
				{
					return FindInspectedRow(Rows, Name) != nullptr;
				};
				const TDecision<std::optional<FString>> Row = DecideCharacterRow(CharacterText, HasRow);
				// Recorded here rather than through Decided, because the switch below needs the
				// rule to explain the outcome.
				Apply(Row.Rule);
				const std::string Character = ToStd(CharacterText);
				const FString Retry = CharacterText + ToF(DemoContract::MannequinRowSuffix);
				switch (Row.Rule)
				{
				case EDemoRule::UnderlayerMannequinRetryRow:
					Note(EResolutionTopic::Row, "no row " + QuoteText(Character) + ", so the mannequin's " + QuoteText(ToStd(Retry)) + " is tried");
					break;
				case EDemoRule::UnderlayerNoRow:
					// Called for its note alone, which lists the rows the table does have; the
					// returned row is not used.
					FindRow(Rows, CharacterText, TableName);
					// A mannequin had a second chance, so the note says that this failed as well.
					// Any other character gets a note only when a row with the suffix exists, to
					// explain why it was not used.
					if (IsMannequin())
					{
						Note(EResolutionTopic::Row, "nor the mannequin's " + QuoteText(ToStd(Retry)));
					}
					else if (HasRow(Retry))
					{
						// clang-format off
						Note(EResolutionTopic::Row, "the row " + QuoteText(ToStd(Retry)) + " is not tried: the \"" + DemoContract::MannequinRowSuffix
							+ "\" retry is only for " + JoinWords(DemoContract::MannequinNames, " and "));
						// clang-format on
					}
					return nullptr;
				default:
					break;
				}
				// Row.Value is dereferenced, so any rule other than UnderlayerNoRow has to come
				// with a row name.
				return FindRow(Rows, *Row.Value, TableName);
			}

			// Compares with SameText, as the slot tests do, so the names are matched by one rule
			// throughout.
			bool IsMannequin() const
			{
				for (const char* Mannequin : DemoContract::MannequinNames)
				{
					if (SameText(CharacterText, Mannequin))
					{
						return true;
					}
				}
				return false;
			}

			// Gives at most two assets: the first mesh in the character's shirt column and one
			// material chosen by the variant number. The mesh's own materials are not added,
			// unlike in AddMeshesAndMaterials.
			void CollectShirt()
			{
				const TDecision<std::optional<int32>> Variant = DecideShirtVariant(OptionText);
				const std::string VariantText = Variant.Value.has_value() ? std::to_string(*Variant.Value) : "none";
				Note(EResolutionTopic::Table, std::string("slot ") + DemoContract::UnderlayerSlot + ": option " + QuoteText(ToStd(OptionText)) + " reads as variant " + VariantText);
				// The table is looked for before the variant is judged, so the account mentions it
				// even when the option turns out to be unusable. If both fail, only the table is
				// reported and the variant's rule is not recorded.
				const FReference Table = FindPackAssetNoted(ToF(DemoContract::CharacterTablePath), UDataTable::StaticClass(), "character table", EResolutionTopic::Table);
				if (!Table.IsSet())
				{
					return;
				}
				if (!Variant.Value.has_value())
				{
					Apply(Variant.Rule);
					Note(EResolutionTopic::Row, "the option's leading number is not one of 1 to 4: no shirt");
					return;
				}
				// A table in memory is inspected as it is now. Otherwise the rows read from disk
				// are used.
				const StandIn::FInspectedTable Rows = Table.Object != nullptr ? StandIn::InspectTable(Cast<UDataTable>(Table.Object)) : Table.OnDisk.Table;
				const StandIn::FInspectedRow* Row = FindCharacterRow(Rows, Table.GetName());
				if (Row == nullptr)
				{
					return;
				}
				const FName ShirtColumn(DemoContract::DemoShirtColumn);
				// The shirt comes from this one column. Without it the search ends here and does
				// not turn to the other columns.
				if (!HasColumn(Row->Fields, ShirtColumn))
				{
					Apply(EDemoRule::MissingColumn);
					Note(EResolutionTopic::Meshes, std::string("the row has no column ") + QuoteText(DemoContract::DemoShirtColumn) + " (authored names: " + ListColumns(Row->Fields) + ")");
					return;
				}
				std::vector<FFoundMesh> Meshes;
				Note(EResolutionTopic::Table, std::string("only the column ") + QuoteText(DemoContract::DemoShirtColumn) + ", first mesh");
				// The third argument is true when the table itself came from disk, so that the
				// references in its rows are followed in the same way.
				GatherMeshes(Row->Fields, ShirtColumn, Table.Object == nullptr, "", Meshes);
				if (Meshes.empty())
				{
					Note(EResolutionTopic::Meshes, std::string("no skeletal mesh in ") + DemoContract::DemoShirtColumn);
					return;
				}
				// Starts at 1, since mesh 0 is the one used. The others are noted as skipped, so
				// they do not just vanish from the account.
				for (size_t Index = 1; Index < Meshes.size(); ++Index)
				{
					Note(EResolutionTopic::Skipped, Meshes[Index].Mesh.GetName() + " (only the first shirt mesh counts)");
				}
				Apply(EDemoRule::UnderlayerFirstMesh);
				// The mesh is added before the material is looked up, so it comes first and stays
				// listed when no material is found.
				AddAsset(Meshes[0].Mesh);

				// The variant number completes the material's name: variant 3 gives the prefix
				// followed by 3. The object path names the asset twice, as package and as object,
				// in the form Folder/Name.Name.
				const FString MaterialName = ToF(DemoContract::ShirtMaterialPrefix) + FString::Printf(TEXT("%d"), *Variant.Value);
				const FString MaterialPath = ToF(DemoContract::ShirtMaterialsFolder) + TEXT("/") + MaterialName + TEXT(".") + MaterialName;
				const FReference Material = FindPackAssetNoted(MaterialPath, UMaterialInterface::StaticClass(), "shirt material", EResolutionTopic::Materials);
				Apply(Material.IsSet() ? EDemoRule::UnderlayerMaterial : EDemoRule::UnderlayerNoMaterial);
				if (Material.IsSet())
				{
					AddAsset(Material);
				}
			}

			// Owned by the caller and filled in as the resolver runs.
			FResolution& Result;
			std::string SelectionNote;
			// Slot, option and character are kept as FString for comparing and for building
			// property and row names. The result holds std::string copies for the report. An empty
			// SlotText means that no item was settled on.
			FString SlotText;
			FString OptionText;
			FString CharacterText;
			/** Whether a text was read from a name property. */
			bool bReadName = false;
		};
	}

	// Keeps the order in which assets were added, because PanelAgrees compares this list with the
	// panel's tiles position by position.
	std::vector<std::string> FResolution::GetAssetNames() const
	{
		std::vector<std::string> Names;
		for (const FResolvedAsset& Asset : Assets)
		{
			Names.push_back(Asset.Name);
		}
		return Names;
	}

	UObject* GetCatalogueSelection(UObject* Screen)
	{
		const UListView* List = FindCatalogList(Screen);
		return List != nullptr ? List->GetSelectedItem<UObject>() : nullptr;
	}

	// For a caller that already knows the selected item. The account then does not say how the
	// item was found in the list; ResolveScreen adds that.
	FResolution ResolveSelection(UObject* Screen, UObject* SelectedItem)
	{
		FResolution Result;
		// The temporary resolver writes through its reference to Result, so the result is complete
		// when this statement ends.
		FResolver(Result).Resolve(Screen, SelectedItem);
		return Result;
	}

	// Looks the selection up itself, so that it can also explain it. The list is fetched here
	// rather than through GetCatalogueSelection, which returns null both for a missing list and
	// for an empty selection.
	FResolution ResolveScreen(UObject* Screen)
	{
		const std::string ListName = DemoContract::CatalogList;
		const UListView* List = FindCatalogList(Screen);
		UObject* Selected = List != nullptr ? List->GetSelectedItem<UObject>() : nullptr;
		FResolution Result;
		FResolver Resolver(Result);
		// With a null screen no note is needed, since Resolve returns before it would use one.
		if (Screen != nullptr && List == nullptr)
		{
			Resolver.SetSelectionNote("the screen has no list view " + ListName);
		}
		else if (List != nullptr && Selected == nullptr)
		{
			std::vector<std::string> Items;
			for (const UObject* Item : List->GetListItems())
			{
				Items.push_back(DescribeObject(Item));
			}
			// Listing the items shows whether the list was empty or merely had nothing selected.
			Resolver.SetSelectionNote("nothing selected in " + ListName + " (its items: " + (Items.empty() ? std::string("none") : Player::JoinNames(Items)) + ")");
		}
		else if (List != nullptr)
		{
			// clang-format off
			Resolver.SetSelectionNote(DescribeObject(Selected) + " selected in " + ListName
				+ (List->GetNumItemsSelected() > 1 ? " (the first of " + std::to_string(List->GetNumItemsSelected()) + ")" : ""));
			// clang-format on
		}
		// Has to come after the selection note is set. A null Selected is fine here: ResolveItem
		// turns it into the NothingSelected rule unless a doll slot takes over.
		Resolver.Resolve(Screen, Selected);
		return Result;
	}
}
