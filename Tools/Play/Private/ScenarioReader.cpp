// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/ScenarioReader.h"

#include "ReadFault.h"
#include "ScenarioParser.h"
#include "YamlTree.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <utility>

namespace PlayKit
{
	using namespace ReadHelpers;
	using Yaml::FEntry;
	using Yaml::FNode;

	// Builds the class lookups from the engine's table. Only nameable classes can be found by
	// their folded name, but SuperOf takes in the others too, so a chain of supers can pass
	// through them.
	FScenarioParser::FScenarioParser(const FReadOptions& InOptions)
		: Options(InOptions)
	{
		for (const FEngineClass& Class : GetEngineClasses())
		{
			if (Class.bNameable)
			{
				EngineClassNames.emplace(Fold(Class.Name), Class.Name);
			}
			// The test for null matters, since a std::string cannot be built from a null pointer.
			SuperOf.emplace(Class.Name, Class.Super != nullptr ? Class.Super : "");
		}
	}

	// Reads the sections in a fixed order, whatever their order in the file. The scenario is moved
	// out at the end, so a parser serves for one call.
	FScenario FScenarioParser::Parse(const FNode& Root)
	{
		ExpectMap(Root, "", {"name", "structs", "classes", "assets", "objects", "screens", "steps"});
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
		// Waits until both structs and classes are read, and runs even when neither section is
		// there.
		ResolveTypes();
		// A section that is absent is passed on as null.
		DeclareContent(FindValue(Root, "assets"), FindValue(Root, "objects"), FindValue(Root, "screens"));
		if (const FNode* const Steps = FindValue(Root, "steps"))
		{
			ReadSteps(*Steps);
		}
		return std::move(Scenario);
	}

	std::string FReadError::ToString() const
	{
		if (Line <= 0)
		{
			return File + ": error: " + Message;
		}
		return File + ":" + std::to_string(Line) + ": error: " + Message;
	}

	// Turns read faults and exhausted memory into an error in the result, so callers need not
	// catch either.
	FReadResult ReadScenarioText(const std::string_view Text, const std::string& DisplayName, const FReadOptions& Options)
	{
		FReadResult Result;
		Result.Error.File = DisplayName;
		try
		{
			if (static_cast<int64_t>(Text.size()) > Limits::MaxFileBytes)
			{
				throw FReadFault{1, "the file is larger than " + std::to_string(Limits::MaxFileBytes / (1024 * 1024)) + " MiB"};
			}
			const FNode Root = Yaml::Parse(Text);
			FScenarioParser Parser(Options);
			FScenario Scenario = Parser.Parse(Root);
			Scenario.File = DisplayName;
			// Assigned only once parsing has succeeded; a fault on the way leaves it untouched.
			Result.Scenario = std::move(Scenario);
		}
		catch (const FReadFault& Fault)
		{
			Result.Error.Line = Fault.Line;
			Result.Error.Message = Fault.Message;
		}
		catch (const std::bad_alloc&)
		{
			Result.Error.Line = 1;
			Result.Error.Message = "out of memory while reading the file";
		}
		return Result;
	}

	FReadResult ReadScenarioFile(const std::string& Path, const FReadOptions& Options)
	{
		FReadResult Failed;
		Failed.Error.File = Path;
		std::error_code Error;
		// With an error code this call reports failure as false instead of throwing, and opening
		// the file then decides.
		if (std::filesystem::is_directory(Path, Error))
		{
			Failed.Error.Message = "cannot read the file: it is a folder";
			return Failed;
		}
		std::ifstream Stream(Path, std::ios::binary);
		if (!Stream)
		{
			Failed.Error.Message = "cannot open the file";
			return Failed;
		}
		// Read one byte past the limit, so that a larger file is told apart without reading all of it.
		std::string Text(static_cast<std::size_t>(Limits::MaxFileBytes + 1), '\0');
		Stream.read(Text.data(), static_cast<std::streamsize>(Text.size()));
		// A file shorter than the buffer sets the fail and end flags in normal use, so only bad()
		// is tested.
		if (Stream.bad())
		{
			Failed.Error.Message = "cannot read the file";
			return Failed;
		}
		// Cuts the buffer to what was read: a 10-byte file leaves 10 bytes. One over the limit
		// keeps its extra byte, which ReadScenarioText then rejects.
		Text.resize(static_cast<std::size_t>(Stream.gcount()));
		return ReadScenarioText(Text, Path, Options);
	}
}
