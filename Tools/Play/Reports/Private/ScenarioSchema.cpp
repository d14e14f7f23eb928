// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/ScenarioSchema.h"

#include "PlayKit/FormatForms.h"
#include "PlayKit/ScenarioLimits.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace PlayKit
{
	namespace
	{
		/** A JSON value: a literal (number, true, null), a string, an array or an object whose members keep their order. */
		struct FJson
		{
			enum class EType : uint8_t
			{
				Literal,
				String,
				Array,
				Object,
			};

			// A default-made value is an empty object, written as "{}". As a schema that accepts
			// any value, which is what an open form needs.
			EType Type = EType::Object;
			// Holds the unquoted content of a string or the exact output of a literal. Items is
			// used by arrays alone and Members by objects alone.
			std::string Text;
			std::vector<FJson> Items;
			std::vector<std::pair<std::string, FJson>> Members;

			static FJson String(const std::string_view Text)
			{
				FJson Json;
				Json.Type = EType::String;
				Json.Text = std::string(Text);
				return Json;
			}

			// The text goes to the output as it stands, without quotes or escaping, so the caller
			// must pass a complete JSON token.
			static FJson Literal(std::string Text)
			{
				FJson Json;
				Json.Type = EType::Literal;
				Json.Text = std::move(Text);
				return Json;
			}

			static FJson Number(const double Value)
			{
				char Text[32];
				// Whole numbers print without a fraction or an exponent, so 1023.0 becomes "1023".
				// The bound stays below 2^53 (about 9.007e15), up to which a double holds every
				// integer exactly, and keeps the cast to int64_t in range. Other values get 17
				// significant digits, enough to read the same double back.
				if (std::floor(Value) == Value && std::fabs(Value) < 9.0e15)
				{
					std::snprintf(Text, sizeof(Text), "%" PRId64, static_cast<int64_t>(Value));
				}
				else
				{
					std::snprintf(Text, sizeof(Text), "%.17g", Value);
				}
				return Literal(Text);
			}

			static FJson Array(std::vector<FJson> Items)
			{
				FJson Json;
				Json.Type = EType::Array;
				Json.Items = std::move(Items);
				return Json;
			}

			static FJson Strings(const std::vector<std::string>& Texts)
			{
				std::vector<FJson> Items;
				for (const std::string& Text : Texts)
				{
					Items.push_back(String(Text));
				}
				return Array(std::move(Items));
			}

			// Appends without looking for the key, so setting a key twice writes it twice; a
			// caller that replaces a member must erase the old one first. Returns the object
			// itself so that calls can be chained.
			FJson& Set(std::string Key, FJson Value)
			{
				Members.emplace_back(std::move(Key), std::move(Value));
				return *this;
			}
		};

		void AppendString(std::string& Out, const std::string_view Text)
		{
			Out += '"';
			for (const char Character : Text)
			{
				switch (Character)
				{
				case '"':
					Out += "\\\"";
					break;
				case '\\':
					Out += "\\\\";
					break;
				case '\n':
					Out += "\\n";
					break;
				case '\t':
					Out += "\\t";
					break;
				default:
					if (static_cast<unsigned char>(Character) < 0x20)
					{
						char Escaped[8];
						std::snprintf(Escaped, sizeof(Escaped), "\\u%04x", static_cast<unsigned>(Character));
						Out += Escaped;
					}
					else
					{
						Out += Character;
					}
				}
			}
			Out += '"';
		}

		void Append(std::string& Out, const FJson& Json, const std::string& Indent);

		/** The items or members of an array or object, one a line, a tab deeper than its brackets. */
		template<typename TAppendEach>
		void AppendBlock(std::string& Out, const std::string& Indent, const char* const Brackets, const std::size_t Count, const TAppendEach& AppendEach)
		{
			// Brackets holds the opening and the closing character, so an empty block is the whole
			// string, "[]" or "{}", on one line.
			if (Count == 0)
			{
				Out += Brackets;
				return;
			}
			const std::string Inner = Indent + "\t";
			// The opening bracket gets no indent, because it follows a key or an indent already
			// written; only the inner lines and the closing bracket are indented here.
			Out += Brackets[0];
			Out += "\n";
			for (std::size_t Index = 0; Index < Count; ++Index)
			{
				Out += Inner;
				AppendEach(Index, Inner);
				// JSON allows no comma after the last element, so that one gets the line break
				// alone.
				Out += Index + 1 < Count ? ",\n" : "\n";
			}
			Out += Indent + Brackets[1];
		}

		/** Written with a tab per level, one member or item a line. */
		void Append(std::string& Out, const FJson& Json, const std::string& Indent)
		{
			switch (Json.Type)
			{
			case FJson::EType::Literal:
				Out += Json.Text;
				return;
			case FJson::EType::String:
				AppendString(Out, Json.Text);
				return;
			case FJson::EType::Array:
				AppendBlock(Out, Indent, "[]", Json.Items.size(), [&Out, &Json](const std::size_t Index, const std::string& Inner)
					{
						Append(Out, Json.Items[Index], Inner);
					});
				return;
			case FJson::EType::Object:
				AppendBlock(Out, Indent, "{}", Json.Members.size(), [&Out, &Json](const std::size_t Index, const std::string& Inner)
					{
						AppendString(Out, Json.Members[Index].first);
						Out += ": ";
						Append(Out, Json.Members[Index].second, Inner);
					});
				return;
			}
		}

		/** A scalar a scenario reads as text: anything but null, true and false (a plain number reads as its text). */
		FJson TextTypes()
		{
			return FJson::Array({FJson::String("string"), FJson::String("number")});
		}

		/** The engine's names: no white space or control characters, none of " ' , . / : */
		FJson NameSchema()
		{
			FJson Schema;
			// The doubled backslashes leave the escapes as text for the regular expression;
			// AppendString doubles them again in the output, and a JSON reader undoes that. The
			// plus also rejects an empty name.
			Schema.Set("pattern", FJson::String("^[^\\u0000-\\u0020\"',./:]+$"));
			Schema.Set("maxLength", FJson::Number(Limits::MaxNameLength));
			return Schema;
		}

		FJson ObjectPathSchema()
		{
			FJson Schema;
			Schema.Set("type", FJson::String("string"));
			// The letter classes accept the root in any letter case. At least one part must follow
			// it, then one dot and a last name: "/Game/UI/Main.Main" matches, "/Game/UI/Main" does
			// not.
			Schema.Set("pattern", FJson::String("^/[Gg][Aa][Mm][Ee](/[^/.]+)+\\.[^/.]+$"));
			return Schema;
		}

		/** Turns forms into schemas, writing each named form once into the definitions. */
		class FSchemaWriter
		{
		public:
			// Filled as a side effect of Write, in the order in which named forms are first met.
			FJson Definitions;

			FJson Write(const FForm& Form)
			{
				if (Form.Definition != nullptr)
				{
					const std::string Name(Form.Defined);
					// Only the first meeting with a name writes its definition; later ones,
					// including those from inside the definition itself, give just the reference.
					if (Written.insert(Name).second)
					{
						// Marked before it is written: a form may refer to itself.
						const std::size_t Slot = Definitions.Members.size();
						// Holds the place with an empty object, so a definition comes before those
						// it leads to. The place is kept as an index because the nested Write may
						// add definitions and move the vector's elements.
						Definitions.Set(Name, FJson());
						FJson Definition = Write(Form.Definition());
						Definitions.Members[Slot].second = std::move(Definition);
					}
					return FJson().Set("$ref", FJson::String("#/definitions/" + Name));
				}
				FJson Schema = WriteShape(Form);
				if (!Form.What.empty())
				{
					Schema.Set("description", FJson::String(Form.What));
				}
				return Schema;
			}

		private:
			std::set<std::string> Written;

			FJson WriteShape(const FForm& Form)
			{
				FJson Schema;
				switch (Form.Kind)
				{
				case EFormKind::Text:
					Schema.Set("type", TextTypes());
					break;
				case EFormKind::Name:
				{
					Schema = NameSchema();
					// The type goes in front so that it reads first. NameSchema leaves it out
					// because it also describes map keys, which are strings in any case. The
					// pattern and the length bind strings only, so a plain number passes unchecked
					// by them.
					Schema.Members.insert(Schema.Members.begin(), {"type", TextTypes()});
					break;
				}
				case EFormKind::ObjectPath:
					Schema = ObjectPathSchema();
					break;
				case EFormKind::RelativePath:
					Schema.Set("type", TextTypes());
					// Rejects an empty path and one that starts with a slash.
					Schema.Set("pattern", FJson::String("^[^/]"));
					break;
				case EFormKind::Integer:
				case EFormKind::Number:
					Schema.Set("type", FJson::String(Form.Kind == EFormKind::Integer ? "integer" : "number"));
					Schema.Set("minimum", FJson::Number(Form.Min));
					Schema.Set("maximum", FJson::Number(Form.Max));
					break;
				case EFormKind::Bool:
					Schema.Set("type", FJson::String("boolean"));
					break;
				case EFormKind::True:
					// A boolean type would also let false through.
					Schema.Set("const", FJson::Literal("true"));
					break;
				case EFormKind::Null:
					Schema.Set("type", FJson::String("null"));
					break;
				case EFormKind::Words:
					Schema.Set("enum", FJson::Strings(Form.Words));
					if (!Form.WordDescriptions.empty())
					{
						std::vector<std::string> Descriptions(Form.WordDescriptions.begin(), Form.WordDescriptions.end());
						// Matched to the enum's words by position, so both lists must keep the
						// same order. These two keywords are extensions that editors read for
						// their hints, not part of the JSON Schema standard.
						Schema.Set("enumDescriptions", FJson::Strings(Descriptions));
						Schema.Set("markdownEnumDescriptions", FJson::Strings(Descriptions));
					}
					break;
				case EFormKind::List:
					Schema.Set("type", FJson::String("array"));
					// A list form must carry its element's form as the first item; front() on an
					// empty vector is undefined.
					Schema.Set("items", Write(Form.Items.front()));
					if (Form.MinItems > 0)
					{
						Schema.Set("minItems", FJson::Number(Form.MinItems));
					}
					break;
				case EFormKind::Record:
					WriteRecord(Form, Schema);
					break;
				case EFormKind::MapOf:
					Schema.Set("type", FJson::String("object"));
					// With any other key form, the keys are left unrestricted.
					if (Form.KeyForm == EFormKind::Name)
					{
						Schema.Set("propertyNames", NameSchema());
					}
					else if (Form.KeyForm == EFormKind::ObjectPath)
					{
						Schema.Set("propertyNames", ObjectPathSchema());
					}
					// No properties are named beside it, so this schema applies to the value of
					// each key.
					Schema.Set("additionalProperties", Write(Form.Items.front()));
					break;
				case EFormKind::OneOf:
				{
					std::vector<FJson> Alternatives;
					for (const FForm& Alternative : Form.Items)
					{
						Alternatives.push_back(Write(Alternative));
					}
					// Alternatives may overlap, and "oneOf" would reject a value that fits two of
					// them: 5 fits both a text form, which admits numbers, and an integer form
					// whose range includes it.
					Schema.Set("anyOf", FJson::Array(std::move(Alternatives)));
					break;
				}
				case EFormKind::Open:
					break;
				}
				return Schema;
			}

			void WriteRecord(const FForm& Form, FJson& Schema)
			{
				Schema.Set("type", FJson::String("object"));
				FJson Properties;
				std::vector<std::string> Required;
				for (const FKeyForm& Key : Form.Keys)
				{
					FJson Property = Write(Key.Form);
					if (!Key.Description.empty())
					{
						// The meaning of the key says more than the form of its value.
						std::erase_if(Property.Members, [](const std::pair<std::string, FJson>& Member)
							{
								return Member.first == "description";
							});
						Property.Set("description", FJson::String(Key.Description));
						Property.Set("markdownDescription", FJson::String(Key.Description));
					}
					Properties.Set(Key.Key, std::move(Property));
					if (Key.bRequired)
					{
						Required.push_back(Key.Key);
					}
				}
				Schema.Set("properties", std::move(Properties));
				if (!Required.empty())
				{
					Schema.Set("required", FJson::Strings(Required));
				}
				if (Form.bOneKey)
				{
					// Both bounds together demand exactly one key: an empty object fails the
					// first, one with two keys the second.
					Schema.Set("minProperties", FJson::Number(1));
					Schema.Set("maxProperties", FJson::Number(1));
				}
				// Makes a misspelt or unknown key an error rather than letting it pass unnoticed.
				Schema.Set("additionalProperties", FJson::Literal("false"));
			}
		};
	}

	std::string WriteScenarioSchema()
	{
		FSchemaWriter Writer;
		// Must run before the definitions are copied below, since this call is what collects them.
		const FJson Body = Writer.Write(FileForms::Scenario());

		FJson Schema;
		Schema.Set("$schema", FJson::String("http://json-schema.org/draft-07/schema#"));
		Schema.Set("title", FJson::String("tarnel-play scenario"));
		Schema.Set("description",
			FJson::String("A scenario of tarnel-play: the demo content that exists in the editor, then the steps of an editor session with "
						  "expectations along the way (Scenarios/FORMAT.md). Written by `tarnel-play --schema`."));
		// The form's members go straight into the root object, so they constrain the document
		// itself. Its description is dropped because the root already has one, and Set would not
		// replace it.
		for (const std::pair<std::string, FJson>& Member : Body.Members)
		{
			if (Member.first != "description")
			{
				Schema.Members.push_back(Member);
			}
		}
		Schema.Set("definitions", Writer.Definitions);

		std::string Out;
		Append(Out, Schema, "");
		Out += "\n";
		return Out;
	}
}
