// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/ResolutionModel.h"

#include "PlayKit/DemoContract.h"
#include "PlayKit/Scenario.h"

#include "Blueprint/UserWidget.h"
#include "Components/ComboBoxString.h"
#include "Components/ListView.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/MaterialInterface.h"
#include "StandIn/Content.h"
#include "StandIn/Inspect.h"
#include "StandIn/Reflection.h"
#include "StandIn/Strings.h"
#include "UObject/Package.h"

#include <cwctype>
#include <optional>

namespace PlayKit
{
	namespace
	{
		using StandIn::EPropertyKind;
		using StandIn::FInspectedValue;

		/** How many row names an account lists before it stops. */
		const int32 MaxListedRows = 8;

		std::string ToStd(const FString& Text)
		{
			return StandIn::ToUtf8(Text);
		}

		FString ToF(const char* Text)
		{
			return StandIn::FromUtf8(Text);
		}

		/** A demo text in quotes, its line breaks shown as \\n so that an account line stays one line. */
		std::string Quote(const std::string& Text)
		{
			std::string Result = "\"";
			for (const char Character : Text)
			{
				Result += Character == '\n' ? std::string("\\n") : std::string(1, Character);
			}
			return Result + "\"";
		}

		bool SameText(const FString& A, const char* B)
		{
			return A.Equals(ToF(B), ESearchCase::IgnoreCase);
		}

		/** The name of the object a reference or a tile shows: the part of a path after its last "." (or "/"). */
		std::string NameFromPath(const FString& Path)
		{
			const int32 Dot = Path.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
			const int32 Slash = Path.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
			return ToStd(Path.RightChop(FMath::Max(Dot, Slash) + 1));
		}

		template<size_t Count>
		std::string JoinWords(const char* const (&Words)[Count], const char* Separator)
		{
			std::string Text;
			for (size_t Index = 0; Index < Count; ++Index)
			{
				Text += (Index > 0 ? Separator : "") + std::string(Words[Index]);
			}
			return Text;
		}

		bool IsObjectKind(EPropertyKind Kind)
		{
			return Kind == EPropertyKind::Object || Kind == EPropertyKind::Weak || Kind == EPropertyKind::Lazy || Kind == EPropertyKind::Soft
				|| Kind == EPropertyKind::Class || Kind == EPropertyKind::SoftClass;
		}

		/** What the demo's author declared, in words: "a soft reference to SkeletalMesh", "a name", ... */
		std::string DescribeKind(const StandIn::FPropertyDescription& Property)
		{
			const std::string Class = Property.ClassName.IsEmpty() ? std::string("Object") : ToStd(Property.ClassName);
			switch (Property.Kind)
			{
			case EPropertyKind::Object:
				return "an object reference (" + Class + ")";
			case EPropertyKind::Weak:
				return "a weak reference (" + Class + ")";
			case EPropertyKind::Lazy:
				return "a lazy reference (" + Class + ")";
			case EPropertyKind::Soft:
				return "a soft reference (" + Class + ")";
			case EPropertyKind::Class:
				return "a class reference";
			case EPropertyKind::SoftClass:
				return "a soft class reference";
			case EPropertyKind::String:
				return "a string";
			case EPropertyKind::Name:
				return "a name";
			case EPropertyKind::Text:
				return "a text (FText)";
			case EPropertyKind::Bool:
				return "a bool";
			case EPropertyKind::Int:
				return "an int";
			case EPropertyKind::Float:
				return "a float";
			case EPropertyKind::Struct:
				return "a structure";
			case EPropertyKind::Array:
				return "an array";
			case EPropertyKind::Set:
				return "a set";
			case EPropertyKind::Map:
				return "a map";
			case EPropertyKind::Interface:
				return "an interface reference";
			}
			return "a property";
		}

		UClass* GetDeclaredClass(const StandIn::FPropertyDescription& Property)
		{
			if (Property.ClassName.IsEmpty())
			{
				return UObject::StaticClass();
			}
			return StandIn::FindClass(Property.ClassName);
		}

		bool IsClassChildOf(const UClass* Class, const UClass* Base)
		{
			return Class != nullptr && Class->IsChildOf(Base);
		}

		/** The name for a demo text; none when the text is too long to be a name (nothing then matches it). */
		std::optional<FName> MakeDemoName(const FString& Text)
		{
			if (Text.Len() >= NAME_SIZE)
			{
				return std::nullopt;
			}
			return FName(*Text);
		}

		std::string DescribeObject(const UObject* Object)
		{
			if (Object == nullptr)
			{
				return "null";
			}
			return ToStd(Object->GetName());
		}

		bool IsAsset(const UObject* Object)
		{
			return Object != nullptr && Object->GetPackage() != nullptr && Object->GetPackage() != GetTransientPackage();
		}

		/** A table as the account names it: its name and, for an asset, its path. */
		std::string DescribeTable(const UObject* Table)
		{
			return IsAsset(Table) ? ToStd(Table->GetPathName()) : DescribeObject(Table);
		}

		/** What a property family the module reads a value through. */
		enum class EReadAs : uint8_t
		{
			Object,
			Text,
			Bool,
		};

		/** An object reference as the model follows it: in memory now, or loaded by the module on its way. */
		struct FReference
		{
			/** In memory now. */
			UObject* Object = nullptr;
			/** The path the module would load; empty when nothing would load. */
			FString LoadPath;
			/** The definition on disk of what would load. */
			StandIn::FInspectedAsset OnDisk;

			bool IsSet() const
			{
				return Object != nullptr || !LoadPath.IsEmpty();
			}

			UClass* GetClass() const
			{
				return Object != nullptr ? Object->GetClass() : OnDisk.Class;
			}

			std::string GetName() const
			{
				return Object != nullptr ? ToStd(Object->GetName()) : NameFromPath(LoadPath);
			}

			std::string GetPath() const
			{
				return Object != nullptr ? ToStd(Object->GetPathName()) : ToStd(LoadPath);
			}
		};

		/** A skeletal mesh found in a row. */
		struct FFoundMesh
		{
			FReference Mesh;
			/** The column (authored name) it was found in, with the structure fields that lead to it. */
			std::string Column;
		};

		/** The screen's catalogue list, or null. */
		const UListView* FindCatalogList(UObject* Screen)
		{
			const UUserWidget* UserWidget = Cast<UUserWidget>(Screen);
			return UserWidget != nullptr ? Cast<UListView>(UserWidget->GetWidgetFromName(FName(*ToF(DemoContract::CatalogList)))) : nullptr;
		}

		class FResolver
		{
		public:
			explicit FResolver(FResolution& InResult)
				: Result(InResult)
			{
			}

			/** How the selected item was found in the catalogue list, noted before everything else. */
			void SetSelectionNote(const std::string& Text)
			{
				SelectionNote = Text;
			}

			void Resolve(UObject* Screen, UObject* SelectedItem)
			{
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
				Result.Character = ToStd(ResolveCharacter(Screen, true));
				CollectAssets(Screen);

				Result.bHintShown = Result.Slot.empty();
				Result.EmptyText = !Result.Slot.empty() && Result.Assets.empty() ? DemoContract::EmptyStateText : "";
				std::string Summary = std::to_string(Result.Assets.size()) + (Result.Assets.size() == 1 ? " tile" : " tiles");
				if (Result.bHintShown)
				{
					Summary += ", the hint (no slot)";
				}
				else if (!Result.EmptyText.empty())
				{
					Summary += ", the empty-state text " + Quote(Result.EmptyText);
				}
				Note(EResolutionTopic::Result, Summary);
			}

		private:
			void Note(EResolutionTopic Topic, const std::string& Text)
			{
				Result.Account.push_back({Topic, Text});
			}

			/**
			 * The value the module reads for a property name: the first property of that name among those of
			 * the wanted family (own properties first, then each super's). Null when there is none; then
			 * OutOther names a property of that name of another kind, if any.
			 */
			static const FInspectedValue* FindProperty(const TArray<FInspectedValue>& Values, const FName& Name, EReadAs ReadAs,
				EPropertyKind TextKind, const FInspectedValue** OutOther)
			{
				if (Name.IsNone())
				{
					return nullptr;
				}
				for (const FInspectedValue& Value : Values)
				{
					if (!(Value.Property.Name == Name))
					{
						continue;
					}
					const EPropertyKind Kind = Value.Property.Kind;
					const bool bFits = (ReadAs == EReadAs::Object && IsObjectKind(Kind)) || (ReadAs == EReadAs::Text && Kind == TextKind)
						|| (ReadAs == EReadAs::Bool && Kind == EPropertyKind::Bool);
					if (bFits)
					{
						return &Value;
					}
					if (OutOther != nullptr && *OutOther == nullptr)
					{
						*OutOther = &Value;
					}
				}
				return nullptr;
			}

			/** "Slot of entryGloves": a property of an object, as the account names it. */
			static std::string Where(const std::string& Property, const UObject* Object)
			{
				std::string Name;
				for (const char Character : Property)
				{
					Name += Character == '\n' ? std::string("\\n") : std::string(1, Character);
				}
				return Name + " of " + DescribeObject(Object);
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
				const std::optional<FName> Name = MakeDemoName(PropertyName);
				if (!Name.has_value())
				{
					Note(Topic, "a property name of " + std::to_string(PropertyName.Len()) + " characters is too long for a name: read as \"\"");
					return FString();
				}
				const TArray<FInspectedValue> Values = StandIn::InspectObject(Object);
				const FInspectedValue* Other = nullptr;
				const FInspectedValue* Found = FindProperty(Values, *Name, EReadAs::Text, EPropertyKind::String, &Other);
				if (Found == nullptr)
				{
					Found = FindProperty(Values, *Name, EReadAs::Text, EPropertyKind::Name, &Other);
				}
				if (Found != nullptr && Found->Property.Kind == EPropertyKind::Name && FName(*Found->Text).IsNone())
				{
					Note(Topic, Label + " is the name None: read as \"\"");
					return FString();
				}
				if (Found != nullptr)
				{
					Note(Topic, Label + " = " + Quote(ToStd(Found->Text)));
					return Found->Text;
				}
				if (Other != nullptr)
				{
					Note(Topic, Label + " is " + DescribeKind(Other->Property) + ", not a string or name: read as \"\"");
				}
				else
				{
					Note(Topic, "no " + Label + ": read as \"\"");
				}
				return FString();
			}

			/** A bool property read; OutFound says whether there was one. */
			bool ReadBool(UObject* Object, const char* PropertyName, EResolutionTopic Topic, bool& bOutFound)
			{
				const std::string Label = Where(PropertyName, Object);
				const TArray<FInspectedValue> Values = StandIn::InspectObject(Object);
				const FInspectedValue* Other = nullptr;
				const FInspectedValue* Found = FindProperty(Values, FName(*ToF(PropertyName)), EReadAs::Bool, EPropertyKind::Bool, &Other);
				bOutFound = Found != nullptr;
				if (Found != nullptr)
				{
					Note(Topic, Label + " = " + (Found->bBool ? "true" : "false"));
					return Found->bBool;
				}
				Note(Topic, Other != nullptr ? Label + " is " + DescribeKind(Other->Property) + ", not a bool" : "no bool " + Label);
				return false;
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
				const FInspectedValue* Found = FindProperty(Values, *Name, EReadAs::Object, EPropertyKind::Object, &Other);
				if (Found == nullptr)
				{
					Note(Topic, Other != nullptr ? Label + " is " + DescribeKind(Other->Property) + ", not an object reference" : "no object property " + Label);
					return nullptr;
				}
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

			void ResolveItem(UObject* Screen, UObject* SelectedItem)
			{
				const FString DollSlot = ReadText(Screen, ToF(DemoContract::SelectedDollSlot), EResolutionTopic::Item);
				FString Slot;
				FString Option;
				if (!DollSlot.IsEmpty())
				{
					const FString Equipped = ReadText(Screen, ToF(DemoContract::EquippedPrefix) + DollSlot, EResolutionTopic::Item);
					const int32 Bar = Equipped.Find(TEXT("|"), ESearchCase::CaseSensitive);
					if (Bar == INDEX_NONE)
					{
						Note(EResolutionTopic::Item, "no \"|\" in the equipped value: no slot, no option (the catalogue selection is not looked at)");
					}
					else
					{
						Slot = Equipped.Left(Bar);
						Option = Equipped.RightChop(Bar + 1);
						Note(EResolutionTopic::Item, "doll slot " + Quote(ToStd(DollSlot)) + " takes over from the catalogue selection");
					}
				}
				else if (SelectedItem == nullptr)
				{
					Note(EResolutionTopic::Item, "no catalogue item selected: no slot, no option");
				}
				else
				{
					Slot = ReadText(SelectedItem, ToF(DemoContract::EntrySlot), EResolutionTopic::Item);
					Option = ReadText(SelectedItem, ToF(DemoContract::EntryOption), EResolutionTopic::Item);
				}
				Result.Slot = ToStd(Slot);
				Result.Option = ToStd(Option);
				SlotText = Slot;
				OptionText = Option;
			}

			/** The character the demo shows; bNote records how it was found. */
			FString ResolveCharacter(UObject* Screen, bool bNote)
			{
				const size_t NotesBefore = Result.Account.size();
				UObject* Master = ReadObject(Screen, ToF(DemoContract::MasterCharacter), EResolutionTopic::Character);
				FString Character;
				if (Master != nullptr)
				{
					UObject* Picker = ReadObject(Master, ToF(DemoContract::CharacterPicker), EResolutionTopic::Character);
					if (const UComboBoxString* ComboBox = Cast<UComboBoxString>(Picker))
					{
						Character = ComboBox->GetSelectedOption();
						Note(EResolutionTopic::Character, "its selected option is " + Quote(ToStd(Character)));
					}
					else
					{
						if (Picker != nullptr)
						{
							Note(EResolutionTopic::Character, DescribeObject(Picker) + " is a " + ToStd(Picker->GetClass()->GetName()) + ", not a ComboBoxString");
						}
						Character = ReadText(Master, ToF(DemoContract::CurrentCharacter), EResolutionTopic::Character);
					}
				}
				if (!bNote)
				{
					Result.Account.resize(NotesBefore);
				}
				return Character;
			}

			void CollectAssets(UObject* Screen)
			{
				if (SlotText.IsEmpty() || OptionText.IsEmpty())
				{
					if (!SlotText.IsEmpty())
					{
						Note(EResolutionTopic::Row, "the option is empty: nothing to look up");
					}
					return;
				}
				if (SameText(SlotText, DemoContract::UnderlayerSlot))
				{
					CollectShirt(Screen);
					return;
				}
				CollectEquipment(Screen);
			}

			bool IsAccessorySlot() const
			{
				for (const char* Accessory : DemoContract::AccessorySlots)
				{
					if (SameText(SlotText, Accessory))
					{
						return true;
					}
				}
				return false;
			}

			void CollectEquipment(UObject* Screen)
			{
				const std::string Slot = Quote(ToStd(SlotText));
				const bool bAccessory = IsAccessorySlot();
				bool bFound = false;
				bool bAccessoriesPanel = ReadBool(Screen, DemoContract::UseAccessories, EResolutionTopic::Panel, bFound);
				if (bAccessoriesPanel)
				{
					Note(EResolutionTopic::Panel, "every slot is served by " + std::string(DemoContract::AccessoriesPanel));
				}
				else if (!bAccessory)
				{
					Note(EResolutionTopic::Panel, Slot + " is not an accessory slot (" + JoinWords(DemoContract::AccessorySlots, ", ") + "): " + DemoContract::EquipmentPanel);
				}
				else
				{
					Note(EResolutionTopic::Panel, Slot + " is an accessory slot");
					bool bCombined = false;
					bAccessoriesPanel = ReadBool(Screen, DemoContract::UsesCombinedSources, EResolutionTopic::Panel, bCombined);
					if (!bCombined)
					{
						bool bSetDemo = false;
						bAccessoriesPanel = ReadBool(Screen, DemoContract::IsSetDemo, EResolutionTopic::Panel, bSetDemo);
					}
					else
					{
						const TArray<FInspectedValue> Values = StandIn::InspectObject(Screen);
						if (FindProperty(Values, FName(*ToF(DemoContract::IsSetDemo)), EReadAs::Bool, EPropertyKind::Bool, nullptr) != nullptr)
						{
							Note(EResolutionTopic::Panel, std::string(DemoContract::IsSetDemo) + " is not read: it counts only when the screen has no bool " + DemoContract::UsesCombinedSources);
						}
					}
					Note(EResolutionTopic::Panel, std::string("so ") + (bAccessoriesPanel ? DemoContract::AccessoriesPanel : DemoContract::EquipmentPanel));
				}
				const char* PanelProperty = bAccessoriesPanel ? DemoContract::AccessoriesPanel : DemoContract::EquipmentPanel;
				UObject* Panel = ReadObject(Screen, ToF(PanelProperty), EResolutionTopic::Panel);
				if (Panel == nullptr)
				{
					return;
				}

				const bool bDefault = SameText(OptionText, DemoContract::DefaultEquipmentOption);
				const FString TableProperty = bDefault ? ToF(DemoContract::DefaultsTable) : SlotText + ToF(DemoContract::SlotTableSuffix);
				if (bDefault)
				{
					Note(EResolutionTopic::Table, std::string("option ") + DemoContract::DefaultEquipmentOption + ": the defaults table");
				}
				UObject* TableObject = ReadObject(Panel, TableProperty, EResolutionTopic::Table);
				const UDataTable* Table = Cast<UDataTable>(TableObject);
				if (Table == nullptr)
				{
					if (TableObject != nullptr)
					{
						Note(EResolutionTopic::Table, DescribeObject(TableObject) + " is a " + ToStd(TableObject->GetClass()->GetName()) + ", not a data table");
					}
					NoteOtherPanel(Screen, bAccessoriesPanel ? DemoContract::EquipmentPanel : DemoContract::AccessoriesPanel, TableProperty);
					return;
				}

				std::optional<FName> Column;
				std::string ColumnText;
				if (bDefault)
				{
					const bool bCloaks = SameText(SlotText, DemoContract::CloaksSlot);
					const FString ColumnName = bCloaks ? ToF(DemoContract::CloakColumn) : SlotText;
					Column = MakeDemoName(ColumnName);
					if (!Column.has_value())
					{
						Note(EResolutionTopic::Table, "the slot is too long for a column name: nothing is gathered");
						return;
					}
					ColumnText = ToStd(ColumnName);
					Note(EResolutionTopic::Table, "only the column " + Quote(ColumnText) + (bCloaks ? std::string(" (the slot ") + DemoContract::CloaksSlot + " uses " + DemoContract::CloakColumn + ")" : std::string(" (named after the slot)")));
				}
				const StandIn::FInspectedTable Rows = StandIn::InspectTable(Table);
				const StandIn::FInspectedRow* Row = FindRow(Rows, OptionText, DescribeTable(Table));
				if (Row == nullptr)
				{
					return;
				}
				std::vector<FFoundMesh> Meshes;
				GatherMeshes(Row->Fields, Column.has_value() ? *Column : FName(), false, "", Meshes);
				if (Column.has_value() && !HasColumn(Row->Fields, *Column))
				{
					Note(EResolutionTopic::Skipped, "the row has no column " + Quote(ColumnText) + " (authored names: " + ListColumns(Row->Fields) + ")");
				}
				AddMeshesAndMaterials(Meshes);
			}

			/** When the panel that was not chosen holds the table, says so: the usual cause is a switch or a slot name. */
			void NoteOtherPanel(UObject* Screen, const char* OtherPanelProperty, const FString& TableProperty)
			{
				const size_t NotesBefore = Result.Account.size();
				UObject* OtherPanel = ReadObject(Screen, ToF(OtherPanelProperty), EResolutionTopic::Table);
				const UDataTable* OtherTable = Cast<UDataTable>(ReadObject(OtherPanel, TableProperty, EResolutionTopic::Table));
				Result.Account.resize(NotesBefore);
				if (OtherTable != nullptr)
				{
					Note(EResolutionTopic::Table, "(the other panel, " + Where(OtherPanelProperty, Screen) + " = " + DescribeObject(OtherPanel) + ", has " + ToStd(TableProperty) + " = " + DescribeObject(OtherTable) + ", but it is not the one chosen)");
				}
			}

			static bool HasColumn(const TArray<FInspectedValue>& Fields, const FName& Column)
			{
				for (const FInspectedValue& Field : Fields)
				{
					if (FName(*Field.Property.AuthoredName) == Column)
					{
						return true;
					}
				}
				return false;
			}

			static std::string ListColumns(const TArray<FInspectedValue>& Fields)
			{
				std::string Text;
				for (const FInspectedValue& Field : Fields)
				{
					Text += (Text.empty() ? "" : ", ") + ToStd(Field.Property.AuthoredName);
				}
				return Text;
			}

			/** The row named by a text (letter case ignored), noting the rows there are when there is none. */
			const StandIn::FInspectedRow* FindRow(const StandIn::FInspectedTable& Table, const FString& RowText, const std::string& TableLabel)
			{
				if (Table.RowStruct == nullptr)
				{
					Note(EResolutionTopic::Row, TableLabel + " has no row structure: no rows");
					return nullptr;
				}
				const std::optional<FName> RowName = MakeDemoName(RowText);
				if (RowName.has_value() && !RowName->IsNone())
				{
					for (const StandIn::FInspectedRow& Row : Table.Rows)
					{
						if (Row.Name == *RowName)
						{
							Note(EResolutionTopic::Row, "row " + Quote(StandIn::ToUtf8(Row.Name)) + " of " + TableLabel);
							return &Row;
						}
					}
				}
				std::string Names;
				for (int32 Index = 0; Index < Table.Rows.Num() && Index < MaxListedRows; ++Index)
				{
					Names += (Index > 0 ? ", " : "") + StandIn::ToUtf8(Table.Rows[Index].Name);
				}
				if (Table.Rows.Num() > MaxListedRows)
				{
					Names += ", ...";
				}
				const std::string Why = RowName.has_value() ? "" : " (the text is too long for a row name)";
				Note(EResolutionTopic::Row, "no row " + Quote(ToStd(RowText)) + " in " + TableLabel + Why + "; its rows: " + (Names.empty() ? "none" : Names));
				return nullptr;
			}

			/**
			 * The object a reference value leads the module to. bFromDisk: the value belongs to an asset that is
			 * not in memory, whose load brings in what its hard references name.
			 */
			FReference Follow(const FInspectedValue& Value, bool bFromDisk)
			{
				FReference Reference;
				Reference.Object = Value.Object;
				if (Reference.Object != nullptr || Value.Path.IsEmpty())
				{
					return Reference;
				}
				const bool bLoads = Value.Property.Kind == EPropertyKind::Soft || (bFromDisk && Value.bLoadsWithAsset);
				if (bLoads && StandIn::InspectAssetOnDisk(Value.Path, Reference.OnDisk))
				{
					Reference.LoadPath = Value.Path;
				}
				return Reference;
			}

			/** The skeletal meshes of a row (or structure value), depth first, in property order. */
			void GatherMeshes(const TArray<FInspectedValue>& Fields, const FName& OnlyColumn, bool bFromDisk, const std::string& Prefix,
				std::vector<FFoundMesh>& Meshes)
			{
				for (const FInspectedValue& Field : Fields)
				{
					const StandIn::FPropertyDescription& Property = Field.Property;
					const std::string Column = Prefix + ToStd(Property.AuthoredName);
					if (!OnlyColumn.IsNone() && !(FName(*Property.AuthoredName) == OnlyColumn))
					{
						continue;
					}
					if (Property.Kind == EPropertyKind::Struct)
					{
						GatherMeshes(Field.Fields, FName(), bFromDisk, Column + ".", Meshes);
						continue;
					}
					if (Property.Kind == EPropertyKind::Array || Property.Kind == EPropertyKind::Set || Property.Kind == EPropertyKind::Map)
					{
						const std::string Count = Property.Kind == EPropertyKind::Map ? "" : " of " + std::to_string(Field.NumItems);
						Note(EResolutionTopic::Skipped, Column + " (" + GetKindWord(Property.Kind) + Count + ": containers are never looked into)");
						continue;
					}
					if (!IsObjectKind(Property.Kind))
					{
						continue;
					}
					const FReference Reference = Follow(Field, bFromDisk);
					const bool bDeclaredMesh = Property.Kind != EPropertyKind::Class && Property.Kind != EPropertyKind::SoftClass
						&& IsClassChildOf(GetDeclaredClass(Property), USkeletalMesh::StaticClass());
					if (!bDeclaredMesh)
					{
						if (IsClassChildOf(Reference.GetClass(), USkeletalMesh::StaticClass()))
						{
							// clang-format off
							Note(EResolutionTopic::Skipped, Column + " holds " + Reference.GetName() + " but is declared as " + DescribeKind(Property)
								+ ": only properties declared as SkeletalMesh count");
							// clang-format on
						}
						continue;
					}
					const std::string Element = Property.ArrayDim > 1 ? " (element 0 of " + std::to_string(Property.ArrayDim) + ")" : "";
					if (!Reference.IsSet())
					{
						if (Field.Path.IsEmpty())
						{
							Note(EResolutionTopic::Skipped, Column + Element + " is null");
						}
						else if (!StandIn::IsAssetOnDisk(Field.Path))
						{
							Note(EResolutionTopic::Skipped, Column + Element + ": no asset at " + ToStd(Field.Path) + ", nothing loads");
						}
						else
						{
							Note(EResolutionTopic::Skipped, Column + Element + ": " + ToStd(Field.Path) + " is not in memory (" + DescribeKind(Property) + " does not load)");
						}
						continue;
					}
					if (!IsClassChildOf(Reference.GetClass(), USkeletalMesh::StaticClass()))
					{
						// clang-format off
						Note(EResolutionTopic::Skipped, Column + Element + " holds " + Reference.GetName() + ", a "
							+ (Reference.GetClass() != nullptr ? ToStd(Reference.GetClass()->GetName()) : std::string("?")) + ", not a skeletal mesh"
							+ (Reference.Object == nullptr ? " (loaded all the same)" : ""));
						// clang-format on
						continue;
					}
					bool bDuplicate = false;
					for (const FFoundMesh& Found : Meshes)
					{
						bDuplicate = bDuplicate || Found.Mesh.GetPath() == Reference.GetPath();
					}
					if (bDuplicate)
					{
						Note(EResolutionTopic::Skipped, Column + Element + ": " + Reference.GetName() + " again (listed once)");
						continue;
					}
					std::string Text = Reference.GetName() + " (" + Column + Element;
					if (Reference.Object == nullptr)
					{
						Text += Property.Kind == EPropertyKind::Soft ? ", soft, not loaded: the module loads " + Reference.GetPath()
																	 : ", loads with its table";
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
				FResolvedAsset Asset;
				Asset.Name = Reference.GetName();
				Asset.Path = Reference.GetPath();
				Asset.Object = Reference.Object;
				Result.Assets.push_back(Asset);
			}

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

			/** The material slots of a mesh, in memory or as its definition on disk says. */
			std::vector<FReference> GetMaterials(const FReference& Mesh)
			{
				std::vector<FReference> Materials;
				if (const USkeletalMesh* Live = Cast<USkeletalMesh>(Mesh.Object))
				{
					for (const FSkeletalMaterial& Slot : Live->GetMaterials())
					{
						FReference Material;
						Material.Object = Slot.MaterialInterface;
						Materials.push_back(Material);
					}
					return Materials;
				}
				for (const FInspectedValue& Slot : Mesh.OnDisk.Materials)
				{
					FReference Material = Follow(Slot, true);
					if (!IsClassChildOf(Material.GetClass(), UMaterialInterface::StaticClass()))
					{
						Material = FReference();
					}
					Materials.push_back(Material);
				}
				return Materials;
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
				for (const FFoundMesh& Found : Meshes)
				{
					const std::vector<FReference> Materials = GetMaterials(Found.Mesh);
					std::string Empty;
					for (size_t Index = 0; Index < Materials.size(); ++Index)
					{
						const FReference& Material = Materials[Index];
						if (!Material.IsSet())
						{
							Empty += (Empty.empty() ? "" : ", ") + std::to_string(Index);
							continue;
						}
						if (IsListed(Material.GetPath()))
						{
							Note(EResolutionTopic::Skipped, Material.GetName() + " of " + Found.Mesh.GetName() + " again (listed once)");
							continue;
						}
						Note(EResolutionTopic::Materials, Material.GetName() + " (" + Found.Mesh.GetName() + " slot " + std::to_string(Index) + ")");
						AddAsset(Material);
					}
					if (!Empty.empty())
					{
						Note(EResolutionTopic::Skipped, Found.Mesh.GetName() + " material slot " + Empty + " empty");
					}
				}
			}

			/** The leading integer of a text as the C runtime reads it, saturated to a range that covers 1 to 4. */
			static int64 ReadLeadingInteger(const FString& Text)
			{
				int32 Index = 0;
				while (Index < Text.Len() && std::iswspace(static_cast<wint_t>(Text[Index])))
				{
					++Index;
				}
				bool bNegative = false;
				if (Index < Text.Len() && (Text[Index] == TEXT('+') || Text[Index] == TEXT('-')))
				{
					bNegative = Text[Index] == TEXT('-');
					++Index;
				}
				int64 Value = 0;
				for (; Index < Text.Len() && Text[Index] >= TEXT('0') && Text[Index] <= TEXT('9'); ++Index)
				{
					Value = FMath::Min<int64>(Value * 10 + (Text[Index] - TEXT('0')), 1000000);
				}
				return bNegative ? -Value : Value;
			}

			/** A pack asset by its fixed path, as a load with a class would give it. */
			FReference FindPackAsset(const FString& Path, const UClass* Class, const std::string& What, EResolutionTopic Topic)
			{
				FReference Reference;
				const std::string PathText = ToStd(Path);
				if (UObject* InMemory = StandIn::FindAssetInMemory(Path))
				{
					Reference.Object = InMemory;
				}
				else if (StandIn::InspectAssetOnDisk(Path, Reference.OnDisk))
				{
					Reference.LoadPath = Path;
				}
				else
				{
					Note(Topic, "no " + What + " at " + PathText + " (the pack's fixed path)");
					return Reference;
				}
				if (!IsClassChildOf(Reference.GetClass(), Class))
				{
					Note(Topic, What + " " + PathText + " is a " + ToStd(Reference.GetClass()->GetName()) + ", not a " + ToStd(Class->GetName()));
					return FReference();
				}
				Note(Topic, What + " " + PathText + (Reference.Object != nullptr ? " (in memory)" : " (not in memory: the module loads it)"));
				return Reference;
			}

			void CollectShirt(UObject* Screen)
			{
				const int64 Variant = ReadLeadingInteger(OptionText);
				Note(EResolutionTopic::Table, std::string("slot ") + DemoContract::UnderlayerSlot + ": option " + Quote(ToStd(OptionText)) + " reads as variant " + std::to_string(Variant));
				const FReference Table = FindPackAsset(ToF(DemoContract::CharacterTablePath), UDataTable::StaticClass(), "character table", EResolutionTopic::Table);
				if (!Table.IsSet())
				{
					return;
				}
				if (Variant < DemoContract::FirstShirtVariant || Variant > DemoContract::LastShirtVariant)
				{
					Note(EResolutionTopic::Row, "variant " + std::to_string(Variant) + " is not one of 1 to 4: no shirt");
					return;
				}
				const FString Character = ResolveCharacter(Screen, false);
				const StandIn::FInspectedTable Rows = Table.Object != nullptr ? StandIn::InspectTable(Cast<UDataTable>(Table.Object)) : Table.OnDisk.Table;
				const std::string TableName = Table.GetName();
				const StandIn::FInspectedRow* Row = FindCharacterRow(Rows, Character, TableName);
				if (Row == nullptr)
				{
					return;
				}
				std::vector<FFoundMesh> Meshes;
				Note(EResolutionTopic::Table, std::string("only the column ") + Quote(DemoContract::DemoShirtColumn) + ", first mesh");
				GatherMeshes(Row->Fields, FName(*ToF(DemoContract::DemoShirtColumn)), Table.Object == nullptr, "", Meshes);
				if (Meshes.empty())
				{
					Note(EResolutionTopic::Meshes, std::string("no skeletal mesh in ") + DemoContract::DemoShirtColumn);
					return;
				}
				for (size_t Index = 1; Index < Meshes.size(); ++Index)
				{
					Note(EResolutionTopic::Skipped, Meshes[Index].Mesh.GetName() + " (only the first shirt mesh counts)");
				}
				AddAsset(Meshes[0].Mesh);

				const FString MaterialName = ToF(DemoContract::ShirtMaterialPrefix) + FString::Printf(TEXT("%d"), static_cast<int32>(Variant));
				const FString MaterialPath = ToF(DemoContract::ShirtMaterialsFolder) + TEXT("/") + MaterialName + TEXT(".") + MaterialName;
				const FReference Material = FindPackAsset(MaterialPath, UMaterialInterface::StaticClass(), "shirt material", EResolutionTopic::Materials);
				if (Material.IsSet())
				{
					AddAsset(Material);
				}
			}

			/** The character's row, with the "_UE5" retry for the engine's mannequins. */
			const StandIn::FInspectedRow* FindCharacterRow(const StandIn::FInspectedTable& Rows, const FString& Character, const std::string& TableName)
			{
				const size_t NotesBefore = Result.Account.size();
				if (const StandIn::FInspectedRow* Row = FindRow(Rows, Character, TableName))
				{
					return Row;
				}
				bool bMannequin = false;
				for (const char* Mannequin : DemoContract::MannequinNames)
				{
					bMannequin = bMannequin || SameText(Character, Mannequin);
				}
				if (!bMannequin)
				{
					const std::optional<FName> Retry = MakeDemoName(Character + ToF(DemoContract::MannequinRowSuffix));
					for (const StandIn::FInspectedRow& Row : Rows.Rows)
					{
						if (Retry.has_value() && Row.Name == *Retry)
						{
							Note(EResolutionTopic::Row, "the row " + Quote(StandIn::ToUtf8(Row.Name)) + " is not tried: the \"" + DemoContract::MannequinRowSuffix + "\" retry is only for " + JoinWords(DemoContract::MannequinNames, " and "));
						}
					}
					return nullptr;
				}
				Result.Account.resize(NotesBefore);
				Note(EResolutionTopic::Row, "no row " + Quote(ToStd(Character)) + ", so the mannequin's " + Quote(ToStd(Character) + DemoContract::MannequinRowSuffix) + " is tried");
				return FindRow(Rows, Character + ToF(DemoContract::MannequinRowSuffix), TableName);
			}

			FResolution& Result;
			std::string SelectionNote;
			FString SlotText;
			FString OptionText;
		};
	}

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

	FResolution ResolveSelection(UObject* Screen, UObject* SelectedItem)
	{
		FResolution Result;
		FResolver(Result).Resolve(Screen, SelectedItem);
		return Result;
	}

	FResolution ResolveScreen(UObject* Screen)
	{
		const std::string ListName = DemoContract::CatalogList;
		const UListView* List = FindCatalogList(Screen);
		UObject* Selected = List != nullptr ? List->GetSelectedItem<UObject>() : nullptr;
		FResolution Result;
		FResolver Resolver(Result);
		if (Screen != nullptr && List == nullptr)
		{
			Resolver.SetSelectionNote("the screen has no list view " + ListName);
		}
		else if (List != nullptr && Selected == nullptr)
		{
			std::string Items;
			for (const UObject* Item : List->GetListItems())
			{
				Items += (Items.empty() ? "" : ", ") + DescribeObject(Item);
			}
			Resolver.SetSelectionNote("nothing selected in " + ListName + " (its items: " + (Items.empty() ? "none" : Items) + ")");
		}
		else if (List != nullptr)
		{
			Resolver.SetSelectionNote(DescribeObject(Selected) + " selected in " + ListName
				+ (List->GetNumItemsSelected() > 1 ? " (the first of " + std::to_string(List->GetNumItemsSelected()) + ")" : ""));
		}
		Resolver.Resolve(Screen, Selected);
		return Result;
	}
}
