// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/ScenarioReader.h"

#include "ReadFault.h"
#include "ScenarioParser.h"
#include "YamlTree.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <utility>

namespace PlayKit
{
	using namespace ReadHelpers;
	using Yaml::FEntry;
	using Yaml::FNode;

	// Lists the root keys that Parse checks a file against. Nested definitions are passed as
	// function pointers such as &Struct and &Object, so this form names them without building them
	// here.
	const FForm& FileForms::Scenario()
	{
		// Built on the first call and kept for the rest of the run, so the returned reference
		// stays valid.
		static const FForm Form = Forms::Record(
			{
				{"name", Forms::Text("a name"), false, "optional text, shown in the transcript"},
				{"structs", Forms::MapOf(EFormKind::Name, Forms::Ref("struct", &Struct), "a map NAME: STRUCT"), false, "map NAME: STRUCT, structures defined by the demo (Blueprint structures)"},
				{"classes", Forms::MapOf(EFormKind::Name, Forms::Ref("class", &Class), "a map NAME: CLASS"), false, "map NAME: CLASS, classes defined by the demo (Blueprint classes)"},
				{"assets", Forms::MapOf(EFormKind::ObjectPath, Forms::Ref("object", &Object), "a map OBJECT_PATH: OBJECT"), false, "map OBJECT_PATH: OBJECT, content on disk, loadable by path, not in memory until loaded"},
				{"objects", Forms::MapOf(EFormKind::Name, Forms::Ref("object", &Object), "a map ID: OBJECT"), false, "map ID: OBJECT, demo objects that are in memory for the whole run"},
				{"screens", Forms::MapOf(EFormKind::Name, Forms::Ref("screen", &Screen), "a map ID: SCREEN"), false, "map ID: SCREEN, user widgets that the demo creates during a play session (see `add`)"},
				{"steps", Forms::List(Forms::Ref("step", &Step), "a list of steps", 1), true, "list of STEP, at least one (a file without steps cannot be used)"},
			},
			"a scenario");
		return Form;
	}

	// Fills the two lookup tables before anything is parsed. Each engine class is entered in
	// SuperOf, but only the nameable ones get an entry in EngineClassNames, whose key is the
	// folded name and whose value is the proper spelling.
	FScenarioParser::FScenarioParser()
	{
		for (const FEngineClass& Class : GetEngineClasses())
		{
			if (Class.bNameable)
			{
				EngineClassNames.emplace(Fold(Class.Name), Class.Name);
			}
			SuperOf.emplace(Class.Name, Class.Super != nullptr ? Class.Super : "");
		}
	}

	// The order of the calls matters: types are read and resolved first, then content is declared,
	// and steps come last because their readers look ids up in the declared objects and screens.
	// The keys may stand in another order in the file. A fault at any stage leaves by exception.
	// The result is moved out at the end, so a parser serves for one file.
	FScenario FScenarioParser::Parse(const FNode& Root)
	{
		ExpectMap(Root, "", FileForms::Scenario());
		if (const FNode* const Name = FindValue(Root, "name"))
		{
			Scenario.Name = ReadText(*Name, "name");
		}
		if (const FNode* const Structs = FindValue(Root, "structs"))
		{
			ReadStructs(*Structs);
		}
		if (const FNode* const Classes = FindValue(Root, "classes"))
		{
			ReadClasses(*Classes);
		}
		ResolveTypes();
		WarnOfUnreadableProperties();
		DeclareContent(FindValue(Root, "assets"), FindValue(Root, "objects"), FindValue(Root, "screens"));
		// Find gives the whole entry rather than its value alone, because the fault below needs
		// the line and column of the key.
		const FEntry* const Steps = Root.Find("steps");
		if (Steps != nullptr)
		{
			ReadSteps(Steps->Value);
		}
		// A file that plays nothing would pass without checking anything.
		if (Scenario.Steps.empty())
		{
			throw FReadFault{Steps != nullptr ? Steps->KeyLine : 1, Steps != nullptr ? "the scenario has no steps" : "the scenario has no steps: add a `steps` list",
				Steps != nullptr ? Steps->KeyColumn : 0};
		}
		// Scenario is a member, so without the move it would be copied.
		return std::move(Scenario);
	}

	// A warning does not stop the reading. Its column is still in bytes here; ReadScenarioText
	// converts it to characters once the parse has succeeded.
	void FScenarioParser::Warn(const FNode& Node, const std::string& Context, const std::string& Message)
	{
		Scenario.Warnings.Value.push_back(FScenarioWarning{Node.Line, Node.Column, InContext(Context, Message)});
	}

	// For callers that know only a line. Column 0 means "no column", and the later conversion
	// places the warning at the first non-blank character of that line.
	void FScenarioParser::Warn(const int32_t Line, const std::string& Context, const std::string& Message)
	{
		Scenario.Warnings.Value.push_back(FScenarioWarning{Line, 0, InContext(Context, Message)});
	}

	// Names must run parallel to the items of List, as each warning takes its position from the
	// item with the same index. For [Hat, Boots, hat] the third item is reported, with the line of
	// the first and its spelling "Hat".
	void FScenarioParser::WarnOfRepeats(const FNode& List, const std::vector<std::string>& Names, const std::string& Context)
	{
		std::unordered_map<std::string, FNameUse> FirstUses;
		for (std::size_t Index = 0; Index < Names.size() && Index < List.Items.size(); ++Index)
		{
			const FNode& Item = List.Items[Index];
			// try_emplace leaves an existing entry alone, so a third mention is also reported
			// against the first one and not against the second.
			const auto [Found, bNew] = FirstUses.try_emplace(Fold(Names[Index]), FNameUse{Names[Index], Item.Line});
			if (!bNew)
			{
				const FNameUse& First = Found->second;
				const std::string Spelling = First.Name == Names[Index] ? "" : " as " + Quote(First.Name) + ", letter case ignored";
				Warn(Item, Context, Quote(Names[Index]) + " is listed twice (first at " + LineText(First.Line) + Spelling + "); once is enough");
			}
		}
	}

	std::string FReadError::ToString() const
	{
		if (Line <= 0)
		{
			return File + ": error: " + Message;
		}
		return File + ":" + std::to_string(Line) + ":" + std::to_string(Column) + ": error: " + Message;
	}

	namespace
	{
		/**
		 * The column of a fault in characters: the parser counts bytes; a fault without a column points at
		 * where its line's text starts.
		 */
		int32_t CharacterColumn(const std::string_view Text, const int32_t Line, const int32_t ByteColumn)
		{
			// Finds the start of the line by skipping Line - 1 line breaks. A text with fewer
			// lines than that gives column 1.
			std::size_t Start = 0;
			for (int32_t Index = 1; Index < Line; ++Index)
			{
				const std::size_t Break = Text.find('\n', Start);
				if (Break == std::string_view::npos)
				{
					return 1;
				}
				Start = Break + 1;
			}
			// The parser does not count a byte-order mark.
			if (Line == 1 && Text.substr(0, 3) == "\xEF\xBB\xBF")
			{
				Start = 3;
			}
			// On a last line without a break, find returns npos, the largest value of its type, so
			// min picks the end of the text.
			const std::size_t End = std::min(Text.find('\n', Start), Text.size());
			const std::string_view LineText = Text.substr(Start, End - Start);
			std::size_t Bytes = 0;
			if (ByteColumn > 0)
			{
				// Byte columns count from 1, so ByteColumn - 1 bytes lie before the fault. The
				// clamp keeps a column beyond the line's end from reading past it.
				Bytes = std::min(static_cast<std::size_t>(ByteColumn - 1), LineText.size());
			}
			else
			{
				Bytes = LineText.find_first_not_of(" \t\r");
				Bytes = Bytes == std::string_view::npos ? 0 : Bytes;
			}
			// In "é: x" the x is byte 5. Four bytes precede it, one of them a continuation byte,
			// so the result is 1 + 3 = 4.
			int32_t Column = 1;
			for (std::size_t Index = 0; Index < Bytes; ++Index)
			{
				// Continuation bytes of UTF-8 are part of the character before them.
				Column += (static_cast<unsigned char>(LineText[Index]) & 0xC0) == 0x80 ? 0 : 1;
			}
			return Column;
		}
	}

	// Turns read faults and memory exhaustion into Result.Error; other exceptions pass through to
	// the caller.
	FReadResult ReadScenarioText(const std::string_view Text, const std::string& DisplayName)
	{
		FReadResult Result;
		Result.Error.File = DisplayName;
		try
		{
			if (static_cast<int64_t>(Text.size()) > Limits::MaxFileBytes)
			{
				throw FReadFault{0, "the file is larger than " + std::to_string(Limits::MaxFileBytes / (1024 * 1024)) + " MiB"};
			}
			const FNode Root = Yaml::Parse(Text);
			FScenarioParser Parser;
			FScenario Scenario = Parser.Parse(Root);
			Scenario.File = DisplayName;
			// The parser has no need of the text once the tree exists, so the conversion to
			// characters is done here, where Text is at hand.
			for (FScenarioWarning& Warning : Scenario.Warnings.Value)
			{
				Warning.Column = CharacterColumn(Text, Warning.Line, Warning.Column);
			}
			// Assigned last, so a read that fails part way leaves no half-filled scenario in the
			// result.
			Result.Scenario = std::move(Scenario);
		}
		catch (const FReadFault& Fault)
		{
			Result.Error.Line = Fault.Line;
			Result.Error.Column = Fault.Line > 0 ? CharacterColumn(Text, Fault.Line, Fault.Column) : 0;
			Result.Error.Message = Fault.Message;
		}
		catch (const std::bad_alloc&)
		{
			Result.Error.Message = "out of memory while reading the file";
		}
		return Result;
	}

	namespace
	{
		/** "WHAT: REASON" in the system's own words (strerror), or WHAT alone when the system gave none. */
		std::string WithReason(const std::string& What, const int Error)
		{
			return Error != 0 ? What + ": " + std::strerror(Error) : What;
		}
	}

	FReadResult ReadScenarioFile(const std::string& Path)
	{
		FReadResult Failed;
		Failed.Error.File = Path;
		std::error_code Error;
		// The overload with an error code does not throw. For a missing path it returns false, and
		// the open below then reports the reason.
		if (std::filesystem::is_directory(Path, Error))
		{
			Failed.Error.Message = "cannot read the file: it is a folder";
			return Failed;
		}
		// Cleared so that a value left by an earlier call is not reported as the reason of this
		// failure.
		errno = 0;
		std::ifstream Stream(Path, std::ios::binary);
		if (!Stream)
		{
			Failed.Error.Message = WithReason("cannot open the file", errno);
			return Failed;
		}
		// Read one byte past the limit, so that a larger file is told apart without reading all of it.
		std::string Text(static_cast<std::size_t>(Limits::MaxFileBytes + 1), '\0');
		Stream.read(Text.data(), static_cast<std::streamsize>(Text.size()));
		// A file shorter than the buffer sets the end and fail bits, which is the normal case
		// here. Only the bad bit means that reading itself went wrong.
		if (Stream.bad())
		{
			Failed.Error.Message = WithReason("cannot read the file", errno);
			return Failed;
		}
		// Cuts the buffer to the bytes really read. A file over the limit still has MaxFileBytes +
		// 1 of them, which ReadScenarioText refuses.
		Text.resize(static_cast<std::size_t>(Stream.gcount()));
		return ReadScenarioText(Text, Path);
	}
}
