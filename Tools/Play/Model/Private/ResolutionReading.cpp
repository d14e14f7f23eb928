// Copyright Tarnel Demo Editor contributors.
#include "ResolutionReading.h"

#include "PlayKit/Text.h"

#include "Engine/SkeletalMesh.h"
#include "Materials/MaterialInterface.h"
#include "StandIn/Content.h"
#include "StandIn/Strings.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

namespace PlayKit::Reading
{
	using Text::QuoteText;

	namespace
	{
		/** How many row names an account lists before it stops. */
		const int32 MaxListedRows = 8;

		const char* const ReadsEmpty = " read as \"\"";

		/** "Slot of entry0 = \"Boots\"": a read and the value it gave. */
		std::string DescribeValue(const FPropertyRead& Read, const std::string& Value)
		{
			return Read.Label + " = " + Value;
		}

		/** What a read found in place of a property of its family (Wanted, "a bool"; Family, "bool "): one of another kind, or none. */
		std::string DescribeNotFound(const FPropertyRead& Read, const char* Wanted, const char* Family)
		{
			// For a missing property Family is put before the label, as in "no bool X of Y". Text
			// reads pass an empty family, which gives "no X of Y".
			return Read.Outcome == EReadOutcome::OtherKind ? Read.Label + " is " + Read.OtherKind + ", not " + Wanted : "no " + std::string(Family) + Read.Label;
		}

		std::string DescribeTooLong(const FPropertyRead& Read)
		{
			return "a property name of " + std::to_string(Read.NameLength) + " characters is too long for a name:";
		}
	}

	std::string DescribeKind(const StandIn::FPropertyDescription& Property)
	{
		/** The words for each kind, in the order of EPropertyKind; a reference to objects names their class after them. */
		struct FKindWords
		{
			const char* Words;
			bool bNamesClass = false;
		};
		static const FKindWords KindWords[] = {
			{"an object reference", true},
			{"a weak reference", true},
			{"a lazy reference", true},
			{"a soft reference", true},
			{"a class reference"},
			{"a soft class reference"},
			{"a string"},
			{"a name"},
			{"a text (FText)"},
			{"a bool"},
			{"an int"},
			{"a float"},
			{"a structure"},
			{"an array"},
			{"a set"},
			{"a map"},
			{"an interface reference"},
		};
		// The kind is used as an index without a check, so a kind added to EPropertyKind needs an
		// entry at the same position in the table, or this reads the wrong words or past the end.
		const FKindWords& Kind = KindWords[static_cast<size_t>(Property.Kind)];
		if (!Kind.bNamesClass)
		{
			return Kind.Words;
		}
		return std::string(Kind.Words) + " (" + (Property.ClassName.IsEmpty() ? std::string("Object") : ToStd(Property.ClassName)) + ")";
	}

	// A null class counts as no match, so callers can pass the class of an unset reference. Base
	// itself counts as a child, as IsChildOf has it.
	bool IsClassChildOf(const UClass* Class, const UClass* Base)
	{
		return Class != nullptr && Class->IsChildOf(Base);
	}

	// An FName has room for fewer than NAME_SIZE characters, so the length is tested before one is
	// made; the longest text accepted has NAME_SIZE - 1. An empty text passes and gives the name
	// None, which callers have to handle themselves.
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
		return Object != nullptr ? ToStd(Object->GetName()) : std::string("null");
	}

	std::string DescribeTable(const UObject* Table)
	{
		// An object in the transient package has no asset path worth showing, so its bare name is
		// used; null ends up as "null" through DescribeObject.
		const bool bAsset = Table != nullptr && Table->GetPackage() != nullptr && Table->GetPackage() != GetTransientPackage();
		return bAsset ? ToStd(Table->GetPathName()) : DescribeObject(Table);
	}

	namespace
	{
		/**
		 * The value a read by name reaches: the first property of that name of the wanted kind (any object-typed
		 * kind for Object), else of AlsoKind, own properties first, then each super's. None, with Read's outcome
		 * set, when there is no object, the name cannot be one or there is no such property; Read's label is set.
		 */
		std::optional<FInspectedValue> FindForRead(UObject* Object, const FString& PropertyName, const EPropertyKind Kind, const EPropertyKind AlsoKind, FPropertyRead& Read)
		{
			// "Slot of entryGloves", a line break in the name written as \n.
			for (const char Character : ToStd(PropertyName))
			{
				Read.Label += Character == '\n' ? std::string("\\n") : std::string(1, Character);
			}
			Read.Label += " of " + DescribeObject(Object);
			const std::optional<FName> Name = MakeDemoName(PropertyName);
			// A null object wins over an overlong name when both apply. The label is already
			// complete at this point, so a failed read can still be described.
			if (Object == nullptr || !Name.has_value())
			{
				Read.Outcome = Object == nullptr ? EReadOutcome::NoObject : EReadOutcome::NameTooLong;
				Read.NameLength = PropertyName.Len();
				return std::nullopt;
			}
			const TArray<FInspectedValue> Values = StandIn::InspectObject(Object);
			const FInspectedValue* Other = nullptr;
			// One full pass per kind, so the preferred kind wins wherever it stands. For a text
			// read with a name property first and a string property of the same name after it, the
			// first pass skips the name and returns the string.
			for (const EPropertyKind Wanted : {Kind, AlsoKind})
			{
				for (const FInspectedValue& Value : Values)
				{
					// A name of None matches nothing, so reading an empty property name ends as
					// Missing.
					if (Name->IsNone() || !(Value.Property.Name == *Name))
					{
						continue;
					}
					if (Value.Property.Kind == Wanted || (Wanted == EPropertyKind::Object && StandIn::IsObjectTyped(Value.Property.Kind)))
					{
						Read.Outcome = EReadOutcome::Read;
						return Value;
					}
					// Remembers the first property that has the name but not the wanted kind. It
					// may still be returned by the second pass; if not, it makes the difference
					// between OtherKind and Missing.
					Other = Other != nullptr ? Other : &Value;
				}
			}
			Read.Outcome = Other != nullptr ? EReadOutcome::OtherKind : EReadOutcome::Missing;
			Read.OtherKind = Other != nullptr ? DescribeKind(Other->Property) : "";
			return std::nullopt;
		}
	}

	FTextRead ReadText(UObject* Object, const FString& PropertyName)
	{
		FTextRead Read;
		const std::optional<FInspectedValue> Found = FindForRead(Object, PropertyName, EPropertyKind::String, EPropertyKind::Name, Read);
		const bool bFromName = Found.has_value() && Found->Property.Kind == EPropertyKind::Name;
		// A name property holding None is treated as having no text. The outcome is changed so
		// that the account can say why, and Text stays empty.
		if (bFromName && FName(*Found->Text).IsNone())
		{
			Read.Outcome = EReadOutcome::NoneName;
		}
		else if (Found.has_value())
		{
			Read.Text = Found->Text;
			Read.bFromName = bFromName;
		}
		return Read;
	}

	FObjectRead ReadObject(UObject* Object, const FString& PropertyName)
	{
		FObjectRead Read;
		if (const std::optional<FInspectedValue> Found = FindForRead(Object, PropertyName, EPropertyKind::Object, EPropertyKind::Object, Read))
		{
			Read.Object = Found->Object;
			// The path is kept only when the object is null: that combination means a reference to
			// something not in memory, and DescribeRead words it differently from a plain null.
			Read.Path = Found->Object == nullptr ? Found->Path : FString();
			Read.Kind = DescribeKind(Found->Property);
		}
		return Read;
	}

	FSwitchRead ReadSwitch(UObject* Object, const char* PropertyName)
	{
		FSwitchRead Read;
		// Value stays unset when there is no such bool, which keeps a missing switch distinct from
		// one that is false.
		if (const std::optional<FInspectedValue> Found = FindForRead(Object, StandIn::FromUtf8(PropertyName), EPropertyKind::Bool, EPropertyKind::Bool, Read))
		{
			Read.Value = Found->bBool;
		}
		return Read;
	}

	bool FReference::IsSet() const
	{
		// Set means reachable: in memory, or on disk with a load path. LoadPath is filled only
		// after the asset was found on disk, so OnDisk is meaningful whenever it is not empty.
		return Object != nullptr || !LoadPath.IsEmpty();
	}

	UClass* FReference::GetClass() const
	{
		return Object != nullptr ? Object->GetClass() : OnDisk.Class;
	}

	std::string FReference::GetName() const
	{
		if (Object != nullptr)
		{
			return ToStd(Object->GetName());
		}
		// What a tile shows for an object that would load: the part of its path after the last "." (or "/").
		const int32 Dot = LoadPath.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		const int32 Slash = LoadPath.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		// Both searches give -1 when nothing is found, so a path without either character is
		// returned whole. For "/Game/A/B.B" the dot is at 9 and the slash at 7, so the name starts
		// at 10: "B".
		return ToStd(LoadPath.RightChop(FMath::Max(Dot, Slash) + 1));
	}

	std::string FReference::GetPath() const
	{
		return Object != nullptr ? ToStd(Object->GetPathName()) : ToStd(LoadPath);
	}

	// Tells what a reference leads to without loading anything. A live object is taken as it is;
	// otherwise the path counts if the reference is soft, or if its owner was itself read from
	// disk and would bring the target along when loaded. Other paths give an unset reference.
	FReference Follow(const FInspectedValue& Value, const bool bFromDisk)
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

	// Row names are compared as FName, so case does not matter. The result points into Table and
	// is valid only as long as the table is.
	const StandIn::FInspectedRow* FindInspectedRow(const StandIn::FInspectedTable& Table, const FString& RowText)
	{
		const std::optional<FName> RowName = MakeDemoName(RowText);
		if (Table.RowStruct == nullptr || !RowName.has_value() || RowName->IsNone())
		{
			return nullptr;
		}
		for (const StandIn::FInspectedRow& Row : Table.Rows)
		{
			if (Row.Name == *RowName)
			{
				return &Row;
			}
		}
		return nullptr;
	}

	// Gives the row through OutRow and the facts for the account through the return value. OutRow
	// is null whenever Found is unset, and it points into Table, so the caller must keep the table
	// alive.
	FRowLookup LookUpRow(const StandIn::FInspectedTable& Table, const FString& RowText, const std::string& TableLabel, const StandIn::FInspectedRow*& OutRow)
	{
		FRowLookup Lookup;
		Lookup.TableLabel = TableLabel;
		Lookup.Text = RowText;
		Lookup.bNoRowStructure = Table.RowStruct == nullptr;
		OutRow = FindInspectedRow(Table, RowText);
		if (OutRow != nullptr)
		{
			Lookup.Found = StandIn::ToUtf8(OutRow->Name);
		}
		else if (!Lookup.bNoRowStructure)
		{
			Lookup.bTextTooLong = !MakeDemoName(RowText).has_value();
			// The first row names, "..." after the first few; "none" for none.
			for (int32 Index = 0; Index < Table.Rows.Num() && Index < MaxListedRows; ++Index)
			{
				Lookup.Rows += (Index > 0 ? ", " : "") + StandIn::ToUtf8(Table.Rows[Index].Name);
			}
			// With 9 rows the text is eight names and ", ..."; with exactly 8 it is the eight
			// names alone.
			Lookup.Rows += Table.Rows.Num() > MaxListedRows ? ", ..." : Lookup.Rows.empty() ? "none"
																							: "";
		}
		return Lookup;
	}

	FPackAssetRead ReadPackAsset(const FString& Path, const UClass* Class, const std::string& What)
	{
		FPackAssetRead Read;
		Read.What = What;
		Read.Path = ToStd(Path);
		// In memory, or on disk for the module to load; unset when neither.
		Read.Reference.Object = StandIn::FindAssetInMemory(Path);
		if (Read.Reference.Object == nullptr && StandIn::InspectAssetOnDisk(Path, Read.Reference.OnDisk))
		{
			Read.Reference.LoadPath = Path;
		}
		// An asset of the wrong class is reported through FoundClass and its reference is cleared,
		// so callers that test IsSet treat it like a missing one. The class names have to be
		// copied before the clearing.
		if (Read.Reference.IsSet() && !IsClassChildOf(Read.Reference.GetClass(), Class))
		{
			Read.FoundClass = ToStd(Read.Reference.GetClass()->GetName());
			Read.WantedClass = ToStd(Class->GetName());
			Read.Reference = FReference();
		}
		return Read;
	}

	// Returns one entry per material slot, with an unset reference for an empty one. Entries must
	// not be dropped, because AddMaterialsOf takes the slot number from the position.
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
			// A slot whose target is not a material becomes an unset entry, so the entries after
			// it keep their positions.
			Materials.push_back(IsClassChildOf(Material.GetClass(), UMaterialInterface::StaticClass()) ? Material : FReference());
		}
		return Materials;
	}

	std::string DescribeRead(const FTextRead& Read)
	{
		switch (Read.Outcome)
		{
		case EReadOutcome::NoObject:
			return Read.Label + ": no object," + std::string(ReadsEmpty);
		case EReadOutcome::NameTooLong:
			// DescribeTooLong ends with a colon and ReadsEmpty starts with a space, so the two
			// join without a separator.
			return DescribeTooLong(Read) + ReadsEmpty;
		case EReadOutcome::NoneName:
			return Read.Label + " is the name None:" + std::string(ReadsEmpty);
		case EReadOutcome::OtherKind:
		case EReadOutcome::Missing:
			return DescribeNotFound(Read, "a string or name", "") + ":" + ReadsEmpty;
		case EReadOutcome::Read:
			break;
		}
		return DescribeValue(Read, QuoteText(ToStd(Read.Text)));
	}

	std::string DescribeRead(const FObjectRead& Read)
	{
		switch (Read.Outcome)
		{
		case EReadOutcome::NoObject:
			return Read.Label + ": no object to read";
		case EReadOutcome::NameTooLong:
			return DescribeTooLong(Read) + " nothing is read";
		case EReadOutcome::OtherKind:
		case EReadOutcome::Missing:
		case EReadOutcome::NoneName:
			return DescribeNotFound(Read, "an object reference", "object property ");
		case EReadOutcome::Read:
			break;
		}
		if (Read.Object != nullptr)
		{
			return DescribeValue(Read, DescribeObject(Read.Object));
		}
		if (!Read.Path.IsEmpty())
		{
			return Read.Label + " is " + Read.Kind + " to " + ToStd(Read.Path) + ", not in memory: read as null (not loaded)";
		}
		return Read.Label + " is null";
	}

	std::string DescribeRead(const FSwitchRead& Read)
	{
		// An unset value covers each way the read can fail. With no object the label already ends
		// in "of null", so the words still show the cause.
		return Read.Value.has_value() ? DescribeValue(Read, *Read.Value ? "true" : "false") : DescribeNotFound(Read, "a bool", "bool ");
	}

	std::string DescribeRead(const FPackAssetRead& Read)
	{
		// The wrong class is tested first because ReadPackAsset cleared the reference in that
		// case, and the next test would report the asset as absent.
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
		// This goes first because LookUpRow lists no rows for a table without a row structure, and
		// the last line would end in an empty list.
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
}
