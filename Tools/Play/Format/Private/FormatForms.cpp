// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/FormatForms.h"

#include <climits>
#include <utility>

namespace PlayKit::Forms
{
	namespace
	{
		// Builds the descriptions of what a scenario file may hold, as form values that readers
		// such as ExpectMap check nodes against. Of sets the kind and the wording for messages,
		// and the builders then fill the fields that their kind needs. Nested forms are taken by
		// value and moved in, so a description is assembled from the inside out; Ref instead keeps
		// a function that leads to the definition.
		FForm Of(const EFormKind Kind, std::string What)
		{
			FForm Form;
			Form.Kind = Kind;
			Form.What = std::move(What);
			return Form;
		}
	}

	FForm Text(std::string What)
	{
		return Of(EFormKind::Text, std::move(What));
	}

	FForm Name(std::string What)
	{
		return Of(EFormKind::Name, std::move(What));
	}

	FForm ObjectPath(std::string What)
	{
		return Of(EFormKind::ObjectPath, std::move(What));
	}

	FForm RelativePath(std::string What)
	{
		return Of(EFormKind::RelativePath, std::move(What));
	}

	FForm Integer(std::string What, const int64_t Min, const int64_t Max)
	{
		FForm Form = Of(EFormKind::Integer, std::move(What));
		// Integer and Number share these bounds, which are doubles; a 32-bit bound such as
		// 2147483647 converts exactly.
		Form.Min = static_cast<double>(Min);
		Form.Max = static_cast<double>(Max);
		return Form;
	}

	FForm Number(std::string What, const double Min, const double Max)
	{
		FForm Form = Of(EFormKind::Number, std::move(What));
		Form.Min = Min;
		Form.Max = Max;
		return Form;
	}

	FForm Bool(std::string What)
	{
		return Of(EFormKind::Bool, std::move(What));
	}

	FForm True()
	{
		return Of(EFormKind::True, "true");
	}

	FForm Null()
	{
		return Of(EFormKind::Null, "null");
	}

	FForm Open(std::string What)
	{
		return Of(EFormKind::Open, std::move(What));
	}

	FForm List(FForm Item, std::string What, const int32_t MinItems)
	{
		FForm Form = Of(EFormKind::List, std::move(What));
		// OneOf keeps its alternatives in Items as well, so Kind decides how the list is to be
		// read.
		Form.Items.push_back(std::move(Item));
		Form.MinItems = MinItems;
		return Form;
	}

	FForm Record(std::vector<FKeyForm> Keys, std::string What)
	{
		FForm Form = Of(EFormKind::Record, std::move(What));
		Form.Keys = std::move(Keys);
		return Form;
	}

	FForm MapOf(const EFormKind KeyForm, FForm Value, std::string What)
	{
		FForm Form = Of(EFormKind::MapOf, std::move(What));
		Form.KeyForm = KeyForm;
		Form.Items.push_back(std::move(Value));
		return Form;
	}

	FForm OneOf(std::vector<FForm> Alternatives, std::string What)
	{
		FForm Form = Of(EFormKind::OneOf, std::move(What));
		Form.Items = std::move(Alternatives);
		return Form;
	}

	FForm Ref(const std::string_view Name, const FForm& (*Definition)())
	{
		FForm Form;
		Form.Defined = Name;
		// Only the pointer is kept and nothing is called here, so a definition can refer to itself
		// without endless construction.
		Form.Definition = Definition;
		return Form;
	}

	FForm Word(const std::string_view Word)
	{
		FForm Form = Of(EFormKind::Words, std::string(Word));
		Form.Words.emplace_back(Word);
		return Form;
	}

	FForm ScreenId()
	{
		return Name("a screen id");
	}

	FForm WidgetName()
	{
		return Name("a widget name");
	}

	FForm TileIndex()
	{
		return Integer("a tile index", 0, INT32_MAX);
	}

	FForm Visibility()
	{
		return Words(Words::Visibility, "a visibility");
	}

	FForm OnOff()
	{
		return Words(Words::OnOff, "on or off");
	}

	// Keeps the record's key order. The views copy no characters, so the text behind the keys must
	// outlive the result.
	std::vector<std::string_view> KeysOf(const FForm& Record)
	{
		std::vector<std::string_view> Keys;
		for (const FKeyForm& Key : Record.Keys)
		{
			Keys.push_back(Key.Key);
		}
		return Keys;
	}
}
