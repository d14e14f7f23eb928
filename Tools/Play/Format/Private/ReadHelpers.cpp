// Copyright Tarnel Demo Editor contributors.

#include "ReadFault.h"
#include "ScenarioParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace PlayKit::ReadHelpers
{
	using Yaml::FEntry;
	using Yaml::FNode;

	namespace
	{
		// Reads YAML nodes into checked values and throws FReadFault at the first one that does
		// not fit. The readers test a node's type and, where it matters, whether it was written
		// without quotes, then convert its text; on failure, Describe words what was found and
		// InContext puts the place in front. Number parsing reports its outcome as a code, so that
		// text that is no number and a number outside the range get different messages.
		// IsObjectPath throws nothing itself and leaves a bad path to its caller.
		enum class ENumberParse : uint8_t
		{
			Ok,
			NotANumber,
			OutOfRange,
		};

		// Compares with the ASCII range directly, so the result does not depend on the locale and
		// a negative char is simply no digit.
		bool IsDigit(const char Character)
		{
			return Character >= '0' && Character <= '9';
		}

		/** A decimal integer with an optional sign: the only whole-number form a scenario uses. */
		ENumberParse ParseInteger(std::string_view Text, int64_t& OutValue)
		{
			// The sign is noted before it is cut off, because the digits are parsed as an unsigned
			// magnitude: "-5" becomes bNegative and 5.
			const bool bNegative = !Text.empty() && Text.front() == '-';
			if (!Text.empty() && (Text.front() == '+' || Text.front() == '-'))
			{
				Text.remove_prefix(1);
			}
			// Catches empty text and a lone sign.
			if (Text.empty())
			{
				return ENumberParse::NotANumber;
			}
			// from_chars stops at the first character it cannot use and would still report success
			// for "12ab", so every character is checked beforehand.
			for (const char Character : Text)
			{
				if (!IsDigit(Character))
				{
					return ENumberParse::NotANumber;
				}
			}
			uint64_t Magnitude = 0;
			const std::from_chars_result Result = std::from_chars(Text.data(), Text.data() + Text.size(), Magnitude);
			// The magnitude must fit int64_t before the cast and the negation below. The error
			// code is tested too, because from_chars leaves Magnitude at 0 when the digits
			// overflow even uint64_t.
			if (Result.ec == std::errc::result_out_of_range || Magnitude > static_cast<uint64_t>(INT64_MAX))
			{
				return ENumberParse::OutOfRange;
			}
			OutValue = bNegative ? -static_cast<int64_t>(Magnitude) : static_cast<int64_t>(Magnitude);
			return ENumberParse::Ok;
		}

		/** A decimal number with optional fraction and exponent; no infinities, no NaN, no hexadecimal. */
		ENumberParse ParseDecimal(std::string_view Text, double& OutValue)
		{
			std::size_t Index = 0;
			if (Index < Text.size() && (Text[Index] == '+' || Text[Index] == '-'))
			{
				++Index;
			}
			bool bHasDigits = false;
			while (Index < Text.size() && IsDigit(Text[Index]))
			{
				++Index;
				bHasDigits = true;
			}
			if (Index < Text.size() && Text[Index] == '.')
			{
				++Index;
				while (Index < Text.size() && IsDigit(Text[Index]))
				{
					++Index;
					bHasDigits = true;
				}
			}
			// Digits on either side of the point are enough: ".5" and "5." pass, while "." and
			// "inf" end here.
			if (!bHasDigits)
			{
				return ENumberParse::NotANumber;
			}
			if (Index < Text.size() && (Text[Index] == 'e' || Text[Index] == 'E'))
			{
				++Index;
				if (Index < Text.size() && (Text[Index] == '+' || Text[Index] == '-'))
				{
					++Index;
				}
				const std::size_t ExponentStart = Index;
				while (Index < Text.size() && IsDigit(Text[Index]))
				{
					++Index;
				}
				// An exponent needs at least one digit. Without this test "1e" would get through,
				// since from_chars reads the 1 and stops.
				if (Index == ExponentStart)
				{
					return ENumberParse::NotANumber;
				}
			}
			// Anything left over makes the whole text no number: "1.5x" stops at index 3 of 4, and
			// "0x10" at the x.
			if (Index != Text.size())
			{
				return ENumberParse::NotANumber;
			}
			// from_chars takes no leading '+'.
			const std::size_t Start = Text.front() == '+' ? 1 : 0;
			const std::from_chars_result Result = std::from_chars(Text.data() + Start, Text.data() + Text.size(), OutValue);
			if (Result.ec == std::errc::result_out_of_range || !std::isfinite(OutValue))
			{
				return ENumberParse::OutOfRange;
			}
			return Result.ec == std::errc() ? ENumberParse::Ok : ENumberParse::NotANumber;
		}

		// Quoting matters: a quoted "true" is text, and so is any spelling outside these six, such
		// as "yes".
		bool IsPlainBool(const FNode& Node)
		{
			if (!Node.IsScalar() || !Node.bPlain)
			{
				return false;
			}
			const std::string& Text = Node.Text;
			return Text == "true" || Text == "True" || Text == "TRUE" || Text == "false" || Text == "False" || Text == "FALSE";
		}

		std::string JoinKnown(const FForm& Record)
		{
			std::string Result;
			for (const FKeyForm& Key : Record.Keys)
			{
				if (!Result.empty())
				{
					Result += ", ";
				}
				Result += Key.Key;
			}
			return Result;
		}

		/** Characters the engine does not allow in object and package names, white space aside. */
		bool IsNameBreaker(const char Character)
		{
			switch (Character)
			{
			case '"':
			case '\'':
			case ',':
			case '.':
			case '/':
			case ':':
				return true;
			default:
				// The cast keeps bytes above 127, as in UTF-8 letters, from turning negative where
				// char is signed and being taken for control characters. Codes 0 to 32 count as
				// breakers.
				return static_cast<unsigned char>(Character) <= ' ';
			}
		}

		// The slash is missing from this set because IsObjectPath treats it as the separator
		// between folders.
		bool IsPackageBreaker(const char Character)
		{
			switch (Character)
			{
			case '\\':
			case ':':
			case '*':
			case '?':
			case '"':
			case '<':
			case '>':
			case '|':
			case '\'':
			case ',':
			case '.':
			case '&':
			case '!':
			case '~':
			case '@':
			case '#':
				return true;
			default:
				return static_cast<unsigned char>(Character) <= ' ';
			}
		}
	}

	std::string Describe(const FNode& Node)
	{
		switch (Node.Type)
		{
		case Yaml::ENodeType::Null:
			return "null";
		case Yaml::ENodeType::Sequence:
			return "a list";
		case Yaml::ENodeType::Map:
			return "a map";
		case Yaml::ENodeType::Scalar:
			break;
		}
		// A plain true is shown bare, whereas a quoted one is called quoted text below; that
		// difference tells the user why ReadBool refused it.
		if (IsPlainBool(Node))
		{
			return Node.Text;
		}
		return Node.bPlain ? Quote(Node.Text) : "the quoted text " + Quote(Node.Text);
	}

	std::string InContext(const std::string& Context, const std::string& Message)
	{
		return Context.empty() ? Message : Context + ": " + Message;
	}

	void Fail(const int32_t Line, const std::string& Context, const std::string& Message)
	{
		throw FReadFault{Line, InContext(Context, Message)};
	}

	void Fail(const FNode& Node, const std::string& Context, const std::string& Message)
	{
		throw FReadFault{Node.Line, InContext(Context, Message), Node.Column};
	}

	// Points at the key instead of its value, for faults that lie in the key itself.
	void FailAtKey(const FEntry& Entry, const std::string& Context, const std::string& Message)
	{
		throw FReadFault{Entry.KeyLine, InContext(Context, Message), Entry.KeyColumn};
	}

	// Stops at the first unknown key in file order. Missing keys are not noticed here;
	// RequireValue reports those when a value is asked for.
	void ExpectMap(const FNode& Node, const std::string& Context, const FForm& Record)
	{
		if (!Node.IsMap())
		{
			Fail(Node, Context, "expected a map with the keys " + JoinKnown(Record) + ", found " + Describe(Node));
		}
		for (const FEntry& Entry : Node.Entries)
		{
			bool bKnown = false;
			for (const FKeyForm& Key : Record.Keys)
			{
				bKnown = bKnown || Entry.Key == Key.Key;
			}
			if (!bKnown)
			{
				FailAtKey(Entry, Context, "unknown key " + Quote(Entry.Key) + " (known keys: " + JoinKnown(Record) + ")");
			}
		}
	}

	void ExpectMapOf(const FNode& Node, const std::string& Context, const std::string_view What)
	{
		if (!Node.IsMap())
		{
			Fail(Node, Context, "expected " + std::string(What) + ", found " + Describe(Node));
		}
	}

	void ExpectList(const FNode& Node, const std::string& Context, const std::string_view What)
	{
		if (!Node.IsSequence())
		{
			Fail(Node, Context, "expected " + std::string(What) + ", found " + Describe(Node));
		}
	}

	// The result points at the value inside the entry, not at a copy, so the tree must outlive it.
	const FNode* FindValue(const FNode& Map, const std::string_view Key)
	{
		const FEntry* const Entry = Map.Find(Key);
		return Entry != nullptr ? &Entry->Value : nullptr;
	}

	const FNode& RequireValue(const FNode& Map, const std::string_view Key, const std::string& Context)
	{
		const FNode* const Value = FindValue(Map, Key);
		if (Value == nullptr)
		{
			// Fail does not return, so the dereference below is reached only with a value. The
			// fault is placed at the map, as an absent key has no position.
			Fail(Map, Context, "missing key " + Quote(Key));
		}
		return *Value;
	}

	std::string ReadText(const FNode& Node, const std::string& Context, const std::string_view What)
	{
		// An unquoted 42 is accepted and comes back as the text "42"; a quoted "true" is accepted
		// too.
		if (!Node.IsScalar() || IsPlainBool(Node))
		{
			Fail(Node, Context, "expected " + std::string(What) + ", found " + Describe(Node));
		}
		return Node.Text;
	}

	std::string ReadName(const FNode& Node, const std::string& Context, const std::string_view What)
	{
		std::string Name = ReadText(Node, Context, What);
		// Only the line is handed on, so a fault in the name's content carries no column, unlike
		// one raised by ReadText.
		CheckName(Name, Node.Line, Context, What);
		return Name;
	}

	void CheckName(const std::string_view Name, const int32_t Line, const std::string& Context, const std::string_view What)
	{
		if (Name.empty())
		{
			Fail(Line, Context, std::string(What) + " is empty");
		}
		// A name of exactly Limits::MaxNameLength bytes still passes.
		if (Name.size() > static_cast<std::size_t>(Limits::MaxNameLength))
		{
			Fail(Line, Context, std::string(What) + " " + Quote(Name) + " is longer than " + std::to_string(Limits::MaxNameLength) + " characters");
		}
		for (const char Character : Name)
		{
			if (IsNameBreaker(Character))
			{
				// Blanks and control characters would be unreadable between quotes, so they are
				// named in words.
				const std::string Shown = static_cast<unsigned char>(Character) <= ' ' ? "white space" : "'" + std::string(1, Character) + "'";
				Fail(Line, Context, std::string(What) + " " + Quote(Name) + " holds " + Shown + ", which names cannot hold");
			}
		}
	}

	int32_t ReadInt(const FNode& Node, const std::string& Context, const std::string_view What, const int64_t Min, const int64_t Max)
	{
		int64_t Value = 0;
		// A quoted "5" is never parsed and counts as no number.
		const ENumberParse Parse = Node.IsScalar() && Node.bPlain ? ParseInteger(Node.Text, Value) : ENumberParse::NotANumber;
		if (Parse == ENumberParse::NotANumber)
		{
			Fail(Node, Context, "expected " + std::string(What) + " (a whole number), found " + Describe(Node));
		}
		// The parse result must be tested along with the bounds: on overflow Value is still 0,
		// which could lie within the range.
		if (Parse == ENumberParse::OutOfRange || Value < Min || Value > Max)
		{
			Fail(Node, Context, "expected " + std::string(What) + " from " + std::to_string(Min) + " to " + std::to_string(Max) + ", found " + Describe(Node));
		}
		// The narrowing keeps the value only if the caller's Min and Max lie within int32_t.
		return static_cast<int32_t>(Value);
	}

	double ReadNumber(const FNode& Node, const std::string& Context, const std::string_view What, const double Min, const double Max)
	{
		double Value = 0.0;
		const ENumberParse Parse = Node.IsScalar() && Node.bPlain ? ParseDecimal(Node.Text, Value) : ENumberParse::NotANumber;
		if (Parse == ENumberParse::NotANumber)
		{
			Fail(Node, Context, "expected " + std::string(What) + " (a number), found " + Describe(Node));
		}
		if (Parse == ENumberParse::OutOfRange || Value < Min || Value > Max)
		{
			// Ample room: %g prints six significant digits, so even "from -1.79769e+308 to
			// 1.79769e+308" takes 34 characters.
			char Range[96];
			std::snprintf(Range, sizeof(Range), "from %g to %g", Min, Max);
			Fail(Node, Context, "expected " + std::string(What) + " " + Range + ", found " + Describe(Node));
		}
		return Value;
	}

	bool ReadBool(const FNode& Node, const std::string& Context, const std::string_view What)
	{
		if (!IsPlainBool(Node))
		{
			Fail(Node, Context, "expected " + std::string(What) + " (true or false), found " + Describe(Node));
		}
		// IsPlainBool has admitted only six spellings, so the text is not empty and its first
		// letter decides.
		return Node.Text[0] == 't' || Node.Text[0] == 'T';
	}

	// The order of the words carries the meaning: ReadWord maps true to its table's first row and
	// false to the second. Matching is exact, so "On" does not pass for "on".
	bool ReadChoice(const FNode& Node, const std::string& Context, const std::string_view First, const std::string_view Second)
	{
		if (IsWord(Node, First))
		{
			return true;
		}
		if (IsWord(Node, Second))
		{
			return false;
		}
		Fail(Node, Context, "expected " + std::string(First) + " or " + std::string(Second) + ", found " + Describe(Node));
	}

	EWidgetVisibility ReadVisibilityWord(const FNode& Node, const std::string& Context)
	{
		// ReadText runs first, so a list, a map or null is refused before any word is looked up.
		const std::optional<EWidgetVisibility> Visibility = Words::Visibility.Find(ReadText(Node, Context, "a visibility"));
		if (!Visibility)
		{
			Fail(Node, Context, "unknown visibility " + Quote(Node.Text) + " (" + Words::Visibility.Join(", ") + ")");
		}
		return *Visibility;
	}

	bool IsWord(const FNode& Node, const std::string_view Word)
	{
		return Node.IsScalar() && Node.bPlain && Node.Text == Word;
	}

	std::string AlreadyUsed(const std::string_view What, const std::string_view Name, const FNameUse& First)
	{
		std::string Message = std::string(What) + " " + Quote(Name) + " is already used at line " + std::to_string(First.Line);
		if (First.Name != Name)
		{
			Message += " as " + Quote(First.Name) + " (names ignore letter case)";
		}
		return Message;
	}

	// For "/Game/UI/Menu.Menu" the package is "/Game/UI/Menu", the object is "Menu", and the
	// segments checked are "UI" and "Menu". "/Game//Menu.Menu" fails on its empty segment.
	bool IsObjectPath(const std::string_view Path, std::string* const OutName)
	{
		// Paths are names too, and compare ignoring case, as the engine's package and object names do.
		constexpr std::string_view Root = "/game/";
		// substr shortens the count for a path shorter than the root, so such a path merely
		// compares unequal.
		if (Fold(Path.substr(0, Root.size())) != Root)
		{
			return false;
		}
		const std::size_t Dot = Path.find('.');
		if (Dot == std::string_view::npos || Path.find('.', Dot + 1) != std::string_view::npos)
		{
			return false;
		}
		const std::string_view Package = Path.substr(0, Dot);
		const std::string_view Object = Path.substr(Dot + 1);
		// The root holds no dot, so Package contains all of it and rfind is sure to find a slash.
		const std::string_view PackageName = Package.substr(Package.rfind('/') + 1);
		if (Fold(PackageName) != Fold(Object))
		{
			return false;
		}
		// Every folder and the name: not empty, without the characters that packages cannot hold.
		std::size_t SegmentStart = Root.size();
		// Index runs one past the last character so that the final segment is closed by the same
		// branch as the others. For "/Game/." that happens at once, with an empty segment.
		for (std::size_t Index = Root.size(); Index <= Package.size(); ++Index)
		{
			if (Index == Package.size() || Package[Index] == '/')
			{
				if (Index == SegmentStart)
				{
					return false;
				}
				SegmentStart = Index + 1;
			}
			else if (IsPackageBreaker(Package[Index]))
			{
				return false;
			}
		}
		// Written only on success and in the path's own spelling; after a failure the caller's
		// string is unchanged.
		if (OutName != nullptr)
		{
			*OutName = std::string(Object);
		}
		return true;
	}

	std::string KindPhrase(const EPropertyKind Kind)
	{
		const std::string Word = GetKindWord(Kind);
		// These three letters cover the vowels that begin a word in the kind table: "an array",
		// "an int", "an object". front() needs a word that is not empty, which GetKindWord
		// provides even for an unknown kind.
		const bool bVowel = Word.front() == 'a' || Word.front() == 'i' || Word.front() == 'o';
		return (bVowel ? "an " : "a ") + Word + " property";
	}

	std::string LineText(const int32_t Line)
	{
		return "line " + std::to_string(Line);
	}
}
