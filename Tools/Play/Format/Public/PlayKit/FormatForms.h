// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/FormatWords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/**
 * The forms of the format's values: what a key or a step takes, written once beside the reader that reads it.
 * The reader takes the keys of its maps from here, and the schema an editor reads is written from the same forms,
 * so that neither can know a key the other does not.
 */
namespace PlayKit
{
	/** What a value of the format is. */
	enum class EFormKind : uint8_t
	{
		/** Any scalar but null, true and false. */
		Text,
		/** Text of the engine's names: no white space, none of " ' , . / : */
		Name,
		/** An object path /Game/Folder/Name.Name. */
		ObjectPath,
		/** A relative file path. */
		RelativePath,
		/** A whole number from Min to Max. */
		Integer,
		/** A finite number from Min to Max. */
		Number,
		/** true or false. */
		Bool,
		/** true alone. */
		True,
		/** null. */
		Null,
		/** One of the words. */
		Words,
		/** A list of Items[0]. */
		List,
		/** A map with the keys of Keys. */
		Record,
		/** A map of free keys (of the form KeyForm, when it is given), each value Items[0]. */
		MapOf,
		/** Any of Items. */
		OneOf,
		/** A value whose form depends on the demo's content (a property's value: its kind decides). */
		Open,
	};

	struct FKeyForm;

	/** The form of one value. */
	struct FForm
	{
		EFormKind Kind = EFormKind::Open;
		/** What the value is, in the words the reader's messages use ("a screen id"). */
		std::string What;
		/** Integer and Number. */
		double Min = 0.0;
		double Max = 0.0;
		/** Words, and what each means where the format says (a step written as its plain word). */
		std::vector<std::string> Words;
		std::vector<std::string_view> WordDescriptions;
		/** List, MapOf: the form of each item; OneOf: the alternatives. */
		std::vector<FForm> Items;
		/** Record: its keys, in the order the format lists them. */
		std::vector<FKeyForm> Keys;
		/** MapOf: the form of its keys (Name, ObjectPath), Open for any text. */
		EFormKind KeyForm = EFormKind::Open;
		/** A form that has a name of its own (a widget, a property): written once and referred to by the name. */
		std::string_view Defined;
		/** The named form, for a reference to it; it may refer to itself (a widget's children). */
		const FForm& (*Definition)() = nullptr;
		/** At least this many items (List). */
		int32_t MinItems = 0;
		/** Record: exactly one of its keys (a step written as a map). */
		bool bOneKey = false;
	};

	/** A key of a map, its form, and what it means. */
	struct FKeyForm
	{
		std::string Key;
		FForm Form;
		bool bRequired = false;
		/** The meaning the format gives the key; empty where the value's form says it all. */
		std::string_view Description;
	};

	/** Makers of forms, for the tables of the readers. */
	namespace Forms
	{
		FForm Text(std::string What);
		FForm Name(std::string What);
		FForm ObjectPath(std::string What);
		FForm RelativePath(std::string What);
		FForm Integer(std::string What, int64_t Min, int64_t Max);
		FForm Number(std::string What, double Min, double Max);
		FForm Bool(std::string What);
		FForm True();
		FForm Null();
		FForm Open(std::string What);
		FForm List(FForm Item, std::string What, int32_t MinItems = 0);
		FForm Record(std::vector<FKeyForm> Keys, std::string What = "");
		FForm MapOf(EFormKind KeyForm, FForm Value, std::string What);
		FForm OneOf(std::vector<FForm> Alternatives, std::string What);
		/** A reference to a named form. */
		FForm Ref(std::string_view Name, const FForm& (*Definition)());
		/** A single word of the format (`none`, `simulate`). */
		FForm Word(std::string_view Word);

		/** The words of a table. */
		template<typename TValue, std::size_t Count>
		FForm Words(const TWordTable<TValue, Count>& Table, std::string What)
		{
			FForm Form;
			Form.Kind = EFormKind::Words;
			Form.What = std::move(What);
			for (const TWord<TValue>& Word : Table.Words)
			{
				Form.Words.emplace_back(Word.Word);
			}
			return Form;
		}

		/** The forms that steps and expectations share: a screen id, a widget name, a tile index, a visibility, on or off. */
		FForm ScreenId();
		FForm WidgetName();
		FForm TileIndex();
		FForm Visibility();
		FForm OnOff();

		/** The keys of a record, in order: "screen, widget". */
		std::vector<std::string_view> KeysOf(const FForm& Record);
	}

	/** The forms of the file's parts, each with a name of its own in the schema (ScenarioReader.cpp, TypeReader.cpp, ContentReader.cpp). */
	namespace FileForms
	{
		/** The whole file: its top-level sections. */
		const FForm& Scenario();
		/** A structure: the bare list of its fields, or a map with `super` and `fields`. */
		const FForm& Struct();
		/** A class: `super` and `properties`. */
		const FForm& Class();
		/** A property of a class, or a field of a structure. */
		const FForm& Property();
		/** An asset or an object. */
		const FForm& Object();
		/** A screen. */
		const FForm& Screen();
		/** A widget of a screen's tree. */
		const FForm& Widget();
		/** A step (StepRows.cpp). */
		const FForm& Step();
		/** The keys of an expect step (CheckRows.cpp). */
		const FForm& Expectations();
	}
}
