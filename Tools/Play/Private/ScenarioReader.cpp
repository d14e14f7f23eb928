// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/ScenarioReader.h"

#include "ReadFault.h"
#include "ScenarioParser.h"
#include "YamlTree.h"

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <new>
#include <unordered_set>
#include <utility>

namespace PlayKit
{
	using namespace ReadHelpers;
	using Yaml::FEntry;
	using Yaml::FNode;

	namespace
	{
		constexpr std::string_view SkeletalMeshClass = "SkeletalMesh";
		constexpr std::string_view MaterialInterfaceClass = "MaterialInterface";
		constexpr std::string_view DataTableClass = "DataTable";
		constexpr std::string_view ComboBoxClass = "ComboBoxString";
		constexpr std::string_view WidgetClass = "Widget";
		constexpr std::string_view UserWidgetClass = "UserWidget";
		constexpr std::string_view PanelClass = "PanelWidget";
		constexpr std::string_view ContentWidgetClass = "ContentWidget";
		constexpr std::string_view ListViewClass = "ListView";
		constexpr std::string_view SwitcherClass = "WidgetSwitcher";

		std::string AllKinds()
		{
			std::string Result;
			for (int32_t Index = 0; Index <= static_cast<int32_t>(EPropertyKind::Interface); ++Index)
			{
				Result += (Index == 0 ? "" : ", ");
				Result += LexToString(static_cast<EPropertyKind>(Index));
			}
			return Result;
		}

		/** When a name is the authored name of a property, a hint that values are keyed by the internal name. */
		std::string AuthoredHint(const std::vector<const FPropertyDef*>& Properties, const std::string_view Name)
		{
			for (const FPropertyDef* const Property : Properties)
			{
				if (Fold(Property->AuthoredName) == Fold(Name))
				{
					return " (" + Quote(Name) + " is the authored name of " + Quote(Property->Name) + ", which values are keyed by)";
				}
			}
			return "";
		}

		/** "a string property", "an object property". */
		std::string KindPhrase(const EPropertyKind Kind)
		{
			const std::string Word = LexToString(Kind);
			const bool bVowel = Word.front() == 'a' || Word.front() == 'i' || Word.front() == 'o';
			return (bVowel ? "an " : "a ") + Word + " property";
		}

		std::string Line(const int32_t Line)
		{
			return "line " + std::to_string(Line);
		}
	}

	FScenarioParser::FScenarioParser(const FReadOptions& InOptions)
		: Options(InOptions)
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
		ResolveTypes();
		DeclareContent(FindValue(Root, "assets"), FindValue(Root, "objects"), FindValue(Root, "screens"));
		if (const FNode* const Steps = FindValue(Root, "steps"))
		{
			ReadSteps(*Steps);
		}
		return std::move(Scenario);
	}

	// ---------------------------------------------------------------------------------------------------------------
	// Types

	void FScenarioParser::ClaimTypeName(const std::string& Name, const int32_t DefLine, const std::string& Context)
	{
		const std::string Folded = Fold(Name);
		for (const FEngineClass& Class : GetEngineClasses())
		{
			if (Fold(Class.Name) == Folded)
			{
				Fail(DefLine, Context, "the engine already has a class named " + Quote(Class.Name));
			}
		}
		if (const auto Found = StructIndex.find(Folded); Found != StructIndex.end())
		{
			const FStructDef& First = Scenario.Structs[Found->second];
			Fail(DefLine, "", AlreadyUsed("the name", Name, {First.Name, First.Line}) + " by a structure");
		}
		if (const auto Found = ClassIndex.find(Folded); Found != ClassIndex.end())
		{
			const FClassDef& First = Scenario.Classes[Found->second];
			Fail(DefLine, "", AlreadyUsed("the name", Name, {First.Name, First.Line}) + " by a class");
		}
	}

	void FScenarioParser::ReadStructs(const FNode& Node)
	{
		ExpectMapOf(Node, "structs", "a map NAME: STRUCT");
		for (const FEntry& Entry : Node.Entries)
		{
			CheckName(Entry.Key, Entry.KeyLine, "structs", "structure name");
			const std::string Context = "structure " + Quote(Entry.Key);
			ClaimTypeName(Entry.Key, Entry.KeyLine, Context);

			FStructDef Def;
			Def.Name = Entry.Key;
			Def.Line = Entry.KeyLine;
			int32_t SuperLine = 0;
			const FNode* Fields = &Entry.Value;
			if (Entry.Value.IsMap())
			{
				ExpectMap(Entry.Value, Context, {"super", "fields"});
				if (const FNode* const Super = FindValue(Entry.Value, "super"))
				{
					Def.Super = ReadName(*Super, Context, "super structure");
					SuperLine = Super->Line;
				}
				Fields = FindValue(Entry.Value, "fields");
			}
			else if (!Entry.Value.IsSequence())
			{
				Fail(Entry.Value.Line, Context, "expected a list of fields, or a map with super and fields, found " + Describe(Entry.Value));
			}

			FIndex FieldIndex;
			if (Fields != nullptr)
			{
				ExpectList(*Fields, Context, "a list of fields");
				for (const FNode& Field : Fields->Items)
				{
					FPropertyDef Property = ReadPropertyDef(Field, Context, "field");
					const auto [Found, bInserted] = FieldIndex.try_emplace(Fold(Property.Name), Def.Fields.size());
					if (!bInserted)
					{
						Fail(Property.Line, Context, AlreadyUsed("the field name", Property.Name, {Def.Fields[Found->second].Name, Def.Fields[Found->second].Line}));
					}
					Def.Fields.push_back(std::move(Property));
				}
			}
			StructIndex.emplace(Fold(Def.Name), Scenario.Structs.size());
			StructFieldIndex.push_back(std::move(FieldIndex));
			StructSuperLines.push_back(SuperLine);
			Scenario.Structs.push_back(std::move(Def));
		}
	}

	void FScenarioParser::ReadClasses(const FNode& Node)
	{
		ExpectMapOf(Node, "classes", "a map NAME: CLASS");
		for (const FEntry& Entry : Node.Entries)
		{
			CheckName(Entry.Key, Entry.KeyLine, "classes", "class name");
			const std::string Context = "class " + Quote(Entry.Key);
			ClaimTypeName(Entry.Key, Entry.KeyLine, Context);
			ExpectMap(Entry.Value, Context, {"super", "properties"});

			FClassDef Def;
			Def.Name = Entry.Key;
			Def.Line = Entry.KeyLine;
			int32_t SuperLine = 0;
			if (const FNode* const Super = FindValue(Entry.Value, "super"))
			{
				Def.Super = ReadName(*Super, Context, "super class");
				SuperLine = Super->Line;
			}

			FIndex PropertyIndex;
			if (const FNode* const Properties = FindValue(Entry.Value, "properties"))
			{
				ExpectList(*Properties, Context, "a list of properties");
				for (const FNode& Item : Properties->Items)
				{
					FPropertyDef Property = ReadPropertyDef(Item, Context, "property");
					const auto [Found, bInserted] = PropertyIndex.try_emplace(Fold(Property.Name), Def.Properties.size());
					if (!bInserted)
					{
						Fail(Property.Line, Context, AlreadyUsed("the property name", Property.Name, {Def.Properties[Found->second].Name, Def.Properties[Found->second].Line}));
					}
					Def.Properties.push_back(std::move(Property));
				}
			}
			ClassIndex.emplace(Fold(Def.Name), Scenario.Classes.size());
			ClassPropertyIndex.push_back(std::move(PropertyIndex));
			ClassSuperLines.push_back(SuperLine);
			Scenario.Classes.push_back(std::move(Def));
		}
	}

	FPropertyDef FScenarioParser::ReadPropertyDef(const FNode& Node, const std::string& Context, const std::string_view What)
	{
		const FNode* const NameNode = Node.IsMap() ? FindValue(Node, "name") : nullptr;
		const std::string Named = NameNode != nullptr && NameNode->IsScalar() ? " " + Quote(NameNode->Text) : "";
		ExpectMap(Node, Context + ": " + std::string(What) + Named, {"name", "authored", "kind", "class", "struct", "dim", "bitfield", "deprecated"});
		FPropertyDef Property;
		Property.Line = Node.Line;
		Property.Name = ReadName(RequireValue(Node, "name", Context + ": " + std::string(What)), Context, "a " + std::string(What) + " name");
		const std::string PropertyContext = Context + ": " + std::string(What) + " " + Quote(Property.Name);

		Property.AuthoredName = Property.Name;
		if (const FNode* const Authored = FindValue(Node, "authored"))
		{
			Property.AuthoredName = ReadText(*Authored, PropertyContext, "an authored name");
			if (Property.AuthoredName.empty() || Property.AuthoredName.size() > static_cast<std::size_t>(Limits::MaxNameLength))
			{
				Fail(Authored->Line, PropertyContext, "an authored name has 1 to " + std::to_string(Limits::MaxNameLength) + " characters");
			}
		}

		const FNode& KindNode = RequireValue(Node, "kind", PropertyContext);
		const std::optional<EPropertyKind> Kind = ParsePropertyKind(ReadText(KindNode, PropertyContext, "a kind"));
		if (!Kind)
		{
			Fail(KindNode.Line, PropertyContext, "unknown kind " + Quote(KindNode.Text) + " (kinds: " + AllKinds() + ")");
		}
		Property.Kind = *Kind;
		const bool bHasClass = IsObjectTyped(Property.Kind) || Property.Kind == EPropertyKind::Array || Property.Kind == EPropertyKind::Set;

		if (const FNode* const Class = FindValue(Node, "class"))
		{
			if (!bHasClass)
			{
				Fail(Class->Line, PropertyContext, "'class' is only for object-typed, array and set properties, not for " + KindPhrase(Property.Kind));
			}
			Property.Class = ReadName(*Class, PropertyContext, "a class");
		}
		else if (bHasClass)
		{
			Property.Class = "Object";
		}

		if (const FNode* const Struct = FindValue(Node, "struct"))
		{
			if (Property.Kind != EPropertyKind::Struct)
			{
				Fail(Struct->Line, PropertyContext, "'struct' is only for struct properties, not for " + KindPhrase(Property.Kind));
			}
			Property.Struct = ReadName(*Struct, PropertyContext, "a structure");
		}
		else if (Property.Kind == EPropertyKind::Struct)
		{
			Fail(Node.Line, PropertyContext, "a struct property needs 'struct', the structure it holds");
		}

		if (const FNode* const Dim = FindValue(Node, "dim"))
		{
			Property.Dim = ReadInt(*Dim, PropertyContext, "dim", 1, Limits::MaxDim);
			const bool bContainer = Property.Kind == EPropertyKind::Array || Property.Kind == EPropertyKind::Set || Property.Kind == EPropertyKind::Map;
			if (Property.Dim > 1 && bContainer)
			{
				Fail(Dim->Line, PropertyContext, "an array, set or map property cannot be a fixed-size array");
			}
		}

		if (const FNode* const Bitfield = FindValue(Node, "bitfield"))
		{
			Property.bBitfield = ReadBool(*Bitfield, PropertyContext, "bitfield");
			if (Property.bBitfield && Property.Kind != EPropertyKind::Bool)
			{
				Fail(Bitfield->Line, PropertyContext, "only a bool can be a bitfield");
			}
			if (Property.bBitfield && Property.Dim > 1)
			{
				Fail(Bitfield->Line, PropertyContext, "a bitfield bool cannot be a fixed-size array");
			}
		}

		if (const FNode* const Deprecated = FindValue(Node, "deprecated"))
		{
			Property.bDeprecated = ReadBool(*Deprecated, PropertyContext, "deprecated");
		}
		return Property;
	}

	std::string FScenarioParser::ResolveClassName(const std::string& Name, const int32_t NameLine, const std::string& Context) const
	{
		const std::string Folded = Fold(Name);
		if (const auto Found = ClassIndex.find(Folded); Found != ClassIndex.end())
		{
			return Scenario.Classes[Found->second].Name;
		}
		if (const auto Found = EngineClassNames.find(Folded); Found != EngineClassNames.end())
		{
			return Found->second;
		}
		Fail(NameLine, Context, "unknown class " + Quote(Name));
	}

	std::string FScenarioParser::ResolveClass(const FNode& Node, const std::string& Context) const
	{
		return ResolveClassName(ReadText(Node, Context, "a class name"), Node.Line, Context);
	}

	bool FScenarioParser::IsChildOf(const std::string& Class, const std::string_view Base) const
	{
		// Super chains are checked for cycles before anything asks.
		std::string Current = Class;
		while (!Current.empty())
		{
			if (Current == Base)
			{
				return true;
			}
			const auto Found = SuperOf.find(Current);
			Current = Found != SuperOf.end() ? Found->second : "";
		}
		return false;
	}

	const FPropertyDef* FScenarioParser::FindProperty(const std::string& Class, const std::string_view Name) const
	{
		const std::string Folded = Fold(Name);
		std::string Current = Class;
		while (!Current.empty())
		{
			const auto Found = ClassIndex.find(Fold(Current));
			if (Found == ClassIndex.end())
			{
				return nullptr;
			}
			const FIndex& Properties = ClassPropertyIndex[Found->second];
			if (const auto Property = Properties.find(Folded); Property != Properties.end())
			{
				return &Scenario.Classes[Found->second].Properties[Property->second];
			}
			Current = Scenario.Classes[Found->second].Super;
		}
		return nullptr;
	}

	const FPropertyDef* FScenarioParser::FindField(const std::string& Struct, const std::string_view Name) const
	{
		const std::string Folded = Fold(Name);
		std::string Current = Struct;
		while (!Current.empty())
		{
			const auto Found = StructIndex.find(Fold(Current));
			if (Found == StructIndex.end())
			{
				return nullptr;
			}
			const FIndex& Fields = StructFieldIndex[Found->second];
			if (const auto Field = Fields.find(Folded); Field != Fields.end())
			{
				return &Scenario.Structs[Found->second].Fields[Field->second];
			}
			Current = Scenario.Structs[Found->second].Super;
		}
		return nullptr;
	}

	void FScenarioParser::ResolveTypes()
	{
		// Supers first, spelled as defined, then their chains: no cycles, no absurd depth.
		for (std::size_t Index = 0; Index < Scenario.Structs.size(); ++Index)
		{
			FStructDef& Def = Scenario.Structs[Index];
			if (!Def.Super.empty())
			{
				const auto Found = StructIndex.find(Fold(Def.Super));
				if (Found == StructIndex.end())
				{
					Fail(StructSuperLines[Index], "structure " + Quote(Def.Name), "unknown super structure " + Quote(Def.Super));
				}
				Def.Super = Scenario.Structs[Found->second].Name;
			}
		}
		for (std::size_t Index = 0; Index < Scenario.Classes.size(); ++Index)
		{
			FClassDef& Def = Scenario.Classes[Index];
			const std::string Context = "class " + Quote(Def.Name);
			if (Def.Super.empty())
			{
				Def.Super = "Object";
			}
			else
			{
				const std::string Folded = Fold(Def.Super);
				if (!ClassIndex.contains(Folded) && !EngineClassNames.contains(Folded))
				{
					Fail(ClassSuperLines[Index], Context, "unknown super class " + Quote(Def.Super));
				}
				Def.Super = ResolveClassName(Def.Super, ClassSuperLines[Index], Context);
			}
		}

		const auto CheckChain = [](const std::string& Name, const int32_t DefLine, const std::string& Kind, const std::string& Plural, const auto& SuperOfDef)
		{
			std::string Chain = Name;
			std::unordered_set<std::string> Seen = {Name};
			std::string Current = SuperOfDef(Name);
			for (int32_t Depth = 1; !Current.empty(); ++Depth)
			{
				Chain += " -> " + Current;
				if (!Seen.insert(Current).second)
				{
					Fail(DefLine, Kind + " " + Quote(Name), "its super " + Plural + " form a cycle (" + Chain + ")");
				}
				if (Depth > Limits::MaxTypeDepth)
				{
					Fail(DefLine, Kind + " " + Quote(Name), "its super " + Plural + " nest deeper than " + std::to_string(Limits::MaxTypeDepth) + " levels");
				}
				Current = SuperOfDef(Current);
			}
		};
		for (const FStructDef& Def : Scenario.Structs)
		{
			CheckChain(Def.Name, Def.Line, "structure", "structures", [this](const std::string& Name)
			{
				return Scenario.Structs[StructIndex.at(Fold(Name))].Super;
			});
		}
		for (const FClassDef& Def : Scenario.Classes)
		{
			CheckChain(Def.Name, Def.Line, "class", "classes", [this](const std::string& Name)
			{
				const auto Found = ClassIndex.find(Fold(Name));
				return Found != ClassIndex.end() ? Scenario.Classes[Found->second].Super : std::string();
			});
		}
		for (const FClassDef& Def : Scenario.Classes)
		{
			SuperOf.emplace(Def.Name, Def.Super);
		}

		// Property types, and no property that one of its supers already has.
		for (FStructDef& Def : Scenario.Structs)
		{
			ResolvePropertyTypes(Def.Fields, "structure " + Quote(Def.Name) + ": field");
			for (const FPropertyDef& Field : Def.Fields)
			{
				if (!Def.Super.empty())
				{
					if (const FPropertyDef* const Inherited = FindField(Def.Super, Field.Name))
					{
						Fail(Field.Line, "structure " + Quote(Def.Name), "field " + Quote(Field.Name) + " is already defined by its super structure (at " + Line(Inherited->Line) + ")");
					}
				}
			}
		}
		for (FClassDef& Def : Scenario.Classes)
		{
			ResolvePropertyTypes(Def.Properties, "class " + Quote(Def.Name) + ": property");
			for (const FPropertyDef& Property : Def.Properties)
			{
				if (const FPropertyDef* const Inherited = FindProperty(Def.Super, Property.Name))
				{
					Fail(Property.Line, "class " + Quote(Def.Name), "property " + Quote(Property.Name) + " is already defined by its super class (at " + Line(Inherited->Line) + ")");
				}
			}
		}

		CheckStructNesting();

		std::unordered_map<std::string, int64_t> StructCounts;
		for (const FStructDef& Def : Scenario.Structs)
		{
			int64_t Count = 0;
			for (const FStructDef* Current = &Def; Current != nullptr;)
			{
				Count += CountValues(Current->Fields, StructCounts);
				Current = Current->Super.empty() ? nullptr : &Scenario.Structs[StructIndex.at(Fold(Current->Super))];
			}
			if (Count > Limits::MaxInstanceValues)
			{
				Fail(Def.Line, "structure " + Quote(Def.Name), "too large: more than " + std::to_string(Limits::MaxInstanceValues) + " values, fixed-size arrays and nested structures counted out");
			}
			StructCounts[Def.Name] = Count;
		}
		for (const FClassDef& Def : Scenario.Classes)
		{
			int64_t Count = 0;
			std::string Current = Def.Name;
			while (ClassIndex.contains(Fold(Current)))
			{
				const FClassDef& Class = Scenario.Classes[ClassIndex.at(Fold(Current))];
				Count += CountValues(Class.Properties, StructCounts);
				Current = Class.Super;
			}
			if (Count > Limits::MaxInstanceValues)
			{
				Fail(Def.Line, "class " + Quote(Def.Name), "too large: more than " + std::to_string(Limits::MaxInstanceValues) + " values, fixed-size arrays and nested structures counted out");
			}
		}
	}

	void FScenarioParser::ResolvePropertyTypes(std::vector<FPropertyDef>& Properties, const std::string& Context)
	{
		for (FPropertyDef& Property : Properties)
		{
			const std::string PropertyContext = Context + " " + Quote(Property.Name);
			if (!Property.Class.empty())
			{
				Property.Class = ResolveClassName(Property.Class, Property.Line, PropertyContext);
			}
			if (!Property.Struct.empty())
			{
				const auto Found = StructIndex.find(Fold(Property.Struct));
				if (Found == StructIndex.end())
				{
					Fail(Property.Line, PropertyContext, "unknown structure " + Quote(Property.Struct));
				}
				Property.Struct = Scenario.Structs[Found->second].Name;
			}
		}
	}

	void FScenarioParser::CheckStructNesting()
	{
		// Depth of each structure: 1 + the deepest structure among its fields and its super's. A structure met
		// again while it is being measured contains itself; the depth limit keeps the walk short.
		enum class EMark : uint8_t
		{
			None,
			Open,
			Done,
		};
		std::vector<EMark> Marks(Scenario.Structs.size(), EMark::None);
		std::vector<int32_t> Depths(Scenario.Structs.size(), 0);
		std::vector<std::string> Path;

		const auto Measure = [&](const auto& Self, const std::size_t Index) -> int32_t
		{
			const FStructDef& Def = Scenario.Structs[Index];
			if (Marks[Index] == EMark::Done)
			{
				return Depths[Index];
			}
			if (Marks[Index] == EMark::Open)
			{
				std::string Chain;
				for (const std::string& Name : Path)
				{
					Chain += Name + " -> ";
				}
				Fail(Def.Line, "structure " + Quote(Def.Name), "it contains itself (" + Chain + Def.Name + ")");
			}
			if (static_cast<int32_t>(Path.size()) >= Limits::MaxTypeDepth)
			{
				const FStructDef& Outer = Scenario.Structs[StructIndex.at(Fold(Path.front()))];
				Fail(Outer.Line, "structure " + Quote(Outer.Name), "structures nest deeper than " + std::to_string(Limits::MaxTypeDepth) + " levels in it");
			}
			Marks[Index] = EMark::Open;
			Path.push_back(Def.Name);
			int32_t Depth = 1;
			if (!Def.Super.empty())
			{
				Depth = std::max(Depth, Self(Self, StructIndex.at(Fold(Def.Super))));
			}
			for (const FPropertyDef& Field : Def.Fields)
			{
				if (Field.Kind == EPropertyKind::Struct)
				{
					Depth = std::max(Depth, 1 + Self(Self, StructIndex.at(Fold(Field.Struct))));
				}
			}
			Path.pop_back();
			Marks[Index] = EMark::Done;
			Depths[Index] = Depth;
			return Depth;
		};
		for (std::size_t Index = 0; Index < Scenario.Structs.size(); ++Index)
		{
			Measure(Measure, Index);
		}
	}

	int64_t FScenarioParser::CountValues(const std::vector<FPropertyDef>& Properties, std::unordered_map<std::string, int64_t>& StructCounts) const
	{
		// Structures are counted in file order, so a nested one may not be counted yet: count it now.
		int64_t Count = 0;
		for (const FPropertyDef& Property : Properties)
		{
			int64_t Each = 1;
			if (Property.Kind == EPropertyKind::Struct)
			{
				if (!StructCounts.contains(Property.Struct))
				{
					int64_t Nested = 0;
					for (const FStructDef* Current = &Scenario.Structs[StructIndex.at(Fold(Property.Struct))]; Current != nullptr;)
					{
						Nested += CountValues(Current->Fields, StructCounts);
						Current = Current->Super.empty() ? nullptr : &Scenario.Structs[StructIndex.at(Fold(Current->Super))];
					}
					StructCounts[Property.Struct] = std::min<int64_t>(Nested, Limits::MaxInstanceValues + 1);
				}
				Each = StructCounts.at(Property.Struct);
			}
			Count += Each * Property.Dim;
			// Saturate: the caller only needs to know that the limit is passed.
			Count = std::min<int64_t>(Count, Limits::MaxInstanceValues + 1);
		}
		return Count;
	}

	// ---------------------------------------------------------------------------------------------------------------
	// Content

	void FScenarioParser::DeclareContent(const FNode* const Assets, const FNode* const Objects, const FNode* const Screens)
	{
		// Every id, path and class first, so that values may refer to what the file defines further down.
		const std::initializer_list<std::string_view> ObjectKeys = {"class", "values", "materials", "row", "rows", "options", "selected"};
		if (Assets != nullptr)
		{
			ExpectMapOf(*Assets, "assets", "a map OBJECT_PATH: OBJECT");
			for (const FEntry& Entry : Assets->Entries)
			{
				FObjectDef Def;
				if (!IsObjectPath(Entry.Key, &Def.Name))
				{
					Fail(Entry.KeyLine, "assets", Quote(Entry.Key) + " is not an object path of the form /Game/Folder/Name.Name");
				}
				const std::string Context = "asset " + Quote(Entry.Key);
				const auto [Found, bInserted] = AssetIndex.try_emplace(Fold(Entry.Key), Scenario.Assets.size());
				if (!bInserted)
				{
					Fail(Entry.KeyLine, "assets", AlreadyUsed("the path", Entry.Key, {Scenario.Assets[Found->second].Id, Scenario.Assets[Found->second].Line}));
				}
				ExpectMap(Entry.Value, Context, ObjectKeys);
				Def.Id = Entry.Key;
				Def.Class = ResolveClass(RequireValue(Entry.Value, "class", Context), Context);
				Def.Line = Entry.KeyLine;
				ObjectNames.try_emplace(Fold(Def.Name), Def.Name);
				Scenario.Assets.push_back(std::move(Def));
			}
		}
		if (Objects != nullptr)
		{
			ExpectMapOf(*Objects, "objects", "a map ID: OBJECT");
			for (const FEntry& Entry : Objects->Entries)
			{
				CheckName(Entry.Key, Entry.KeyLine, "objects", "an object id");
				const std::string Context = "object " + Quote(Entry.Key);
				const auto [Found, bInserted] = ObjectIndex.try_emplace(Fold(Entry.Key), Scenario.Objects.size());
				if (!bInserted)
				{
					Fail(Entry.KeyLine, "objects", AlreadyUsed("the id", Entry.Key, {Scenario.Objects[Found->second].Id, Scenario.Objects[Found->second].Line}));
				}
				ExpectMap(Entry.Value, Context, ObjectKeys);
				FObjectDef Def;
				Def.Id = Entry.Key;
				Def.Name = Entry.Key;
				Def.Class = ResolveClass(RequireValue(Entry.Value, "class", Context), Context);
				Def.Line = Entry.KeyLine;
				ObjectNames.try_emplace(Fold(Def.Name), Def.Name);
				Scenario.Objects.push_back(std::move(Def));
			}
		}
		if (Screens != nullptr)
		{
			ExpectMapOf(*Screens, "screens", "a map ID: SCREEN");
			for (const FEntry& Entry : Screens->Entries)
			{
				CheckName(Entry.Key, Entry.KeyLine, "screens", "a screen id");
				const std::string Context = "screen " + Quote(Entry.Key);
				const auto [Found, bInserted] = ScreenIndex.try_emplace(Fold(Entry.Key), Scenario.Screens.size());
				if (!bInserted)
				{
					Fail(Entry.KeyLine, "screens", AlreadyUsed("the id", Entry.Key, {Scenario.Screens[Found->second].Id, Scenario.Screens[Found->second].Line}));
				}
				if (const auto Object = ObjectIndex.find(Fold(Entry.Key)); Object != ObjectIndex.end())
				{
					Fail(Entry.KeyLine, "screens", AlreadyUsed("the id", Entry.Key, {Scenario.Objects[Object->second].Id, Scenario.Objects[Object->second].Line}) + " by an object");
				}
				ExpectMap(Entry.Value, Context, {"class", "values", "tree", "parent"});
				FScreenDef Def;
				Def.Id = Entry.Key;
				const FNode& ClassNode = RequireValue(Entry.Value, "class", Context);
				Def.Class = ResolveClass(ClassNode, Context);
				if (!IsChildOf(Def.Class, UserWidgetClass))
				{
					Fail(ClassNode.Line, Context, "class " + Quote(Def.Class) + " is not a UserWidget");
				}
				Def.Line = Entry.KeyLine;
				Scenario.Screens.push_back(std::move(Def));
			}
		}

		if (Assets != nullptr)
		{
			for (std::size_t Index = 0; Index < Scenario.Assets.size(); ++Index)
			{
				ReadObjectBody(Scenario.Assets[Index], Assets->Entries[Index].Value, "asset " + Quote(Scenario.Assets[Index].Id));
			}
		}
		if (Objects != nullptr)
		{
			for (std::size_t Index = 0; Index < Scenario.Objects.size(); ++Index)
			{
				ReadObjectBody(Scenario.Objects[Index], Objects->Entries[Index].Value, "object " + Quote(Scenario.Objects[Index].Id));
			}
		}
		if (Screens != nullptr)
		{
			for (std::size_t Index = 0; Index < Scenario.Screens.size(); ++Index)
			{
				ReadScreenBody(Scenario.Screens[Index], Screens->Entries[Index].Value, "screen " + Quote(Scenario.Screens[Index].Id));
			}
		}
		CheckScreenParents();
		IndexWidgets();
	}

	void FScenarioParser::ReadObjectBody(FObjectDef& Def, const FNode& Node, const std::string& Context)
	{
		if (const FNode* const Values = FindValue(Node, "values"))
		{
			Def.Values = ReadPropertyValues(*Values, Def.Class, Context);
		}

		if (const FEntry* const Materials = Node.Find("materials"))
		{
			if (!IsChildOf(Def.Class, SkeletalMeshClass))
			{
				Fail(Materials->KeyLine, Context, "materials are only for skeletal meshes, and " + Quote(Def.Class) + " is not a SkeletalMesh");
			}
			ExpectList(Materials->Value, Context, "a list of material slots");
			for (std::size_t Slot = 0; Slot < Materials->Value.Items.size(); ++Slot)
			{
				const std::string SlotContext = Context + ": material slot " + std::to_string(Slot);
				Def.Materials.push_back(ReadReference(Materials->Value.Items[Slot], SlotContext, std::string(MaterialInterfaceClass), true));
			}
		}

		const FEntry* const Row = Node.Find("row");
		const FEntry* const Rows = Node.Find("rows");
		for (const FEntry* const Entry : {Row, Rows})
		{
			if (Entry != nullptr && !IsChildOf(Def.Class, DataTableClass))
			{
				Fail(Entry->KeyLine, Context, "'" + Entry->Key + "' is only for data tables, and " + Quote(Def.Class) + " is not a DataTable");
			}
		}
		if (Row != nullptr)
		{
			const std::string Struct = ReadName(Row->Value, Context, "a row structure");
			const auto Found = StructIndex.find(Fold(Struct));
			if (Found == StructIndex.end())
			{
				Fail(Row->Value.Line, Context, "unknown structure " + Quote(Struct));
			}
			Def.RowStruct = Scenario.Structs[Found->second].Name;
		}
		if (Rows != nullptr)
		{
			if (Row == nullptr)
			{
				Fail(Rows->KeyLine, Context, "rows need a row structure: add 'row'");
			}
			ExpectMapOf(Rows->Value, Context, "a map ROW_NAME: {FIELD: VALUE}");
			std::unordered_map<std::string, FNameUse> RowNames;
			for (const FEntry& Entry : Rows->Value.Entries)
			{
				CheckName(Entry.Key, Entry.KeyLine, Context, "a row name");
				const std::string RowContext = Context + ": row " + Quote(Entry.Key);
				const auto [Found, bInserted] = RowNames.try_emplace(Fold(Entry.Key), FNameUse{Entry.Key, Entry.KeyLine});
				if (!bInserted)
				{
					Fail(Entry.KeyLine, Context, AlreadyUsed("the row name", Entry.Key, Found->second));
				}
				FRowDef RowDef;
				RowDef.Name = Entry.Key;
				RowDef.Line = Entry.KeyLine;
				RowDef.Fields = ReadStructValue(Entry.Value, Def.RowStruct, RowContext).Fields;
				Def.Rows.push_back(std::move(RowDef));
			}
		}

		const FEntry* const OptionsEntry = Node.Find("options");
		const FEntry* const Selected = Node.Find("selected");
		for (const FEntry* const Entry : {OptionsEntry, Selected})
		{
			if (Entry != nullptr && !IsChildOf(Def.Class, ComboBoxClass))
			{
				Fail(Entry->KeyLine, Context, "'" + Entry->Key + "' is only for combo boxes, and " + Quote(Def.Class) + " is not a ComboBoxString");
			}
		}
		if (OptionsEntry != nullptr)
		{
			Def.Options = ReadOptions(OptionsEntry->Value, Context);
		}
		if (Selected != nullptr)
		{
			Def.Selected = ReadSelected(Selected->Value, Def.Options, Context);
		}
	}

	std::vector<std::string> FScenarioParser::ReadOptions(const FNode& Node, const std::string& Context)
	{
		ExpectList(Node, Context, "a list of options");
		std::vector<std::string> Result;
		for (const FNode& Item : Node.Items)
		{
			Result.push_back(ReadText(Item, Context + ": options", "an option"));
		}
		return Result;
	}

	std::string FScenarioParser::ReadSelected(const FNode& Node, const std::vector<std::string>& Options, const std::string& Context)
	{
		// A combo box finds its option as the engine compares strings: ignoring case.
		const std::string Selected = ReadText(Node, Context + ": selected", "an option");
		if (Selected.empty())
		{
			return Selected;
		}
		for (const std::string& Option : Options)
		{
			if (Fold(Option) == Fold(Selected))
			{
				return Option;
			}
		}
		std::string Known;
		for (std::size_t Index = 0; Index < Options.size() && Index < 10; ++Index)
		{
			Known += (Index == 0 ? "" : ", ") + Quote(Options[Index]);
		}
		Known += Options.size() > 10 ? ", ..." : "";
		Fail(Node.Line, Context, "option " + Quote(Selected) + " is not one of its options" + (Options.empty() ? std::string(" (it has none)") : " (" + Known + ")"));
	}

	void FScenarioParser::ReadScreenBody(FScreenDef& Def, const FNode& Node, const std::string& Context)
	{
		if (const FNode* const Values = FindValue(Node, "values"))
		{
			Def.Values = ReadPropertyValues(*Values, Def.Class, Context);
		}
		if (const FNode* const Tree = FindValue(Node, "tree"))
		{
			ExpectList(*Tree, Context, "a list of widgets");
			std::unordered_map<std::string, FNameUse> Names;
			for (const FNode& Item : Tree->Items)
			{
				Def.Tree.push_back(ReadWidget(Item, Context, Names));
			}
		}
		if (const FNode* const Parent = FindValue(Node, "parent"))
		{
			Def.Parent = ResolveScreen(*Parent, Context + ": parent");
			if (Def.Parent == Def.Id)
			{
				Fail(Parent->Line, Context, "a screen cannot be its own parent");
			}
		}
	}

	FWidgetDef FScenarioParser::ReadWidget(const FNode& Node, const std::string& Context, std::unordered_map<std::string, FNameUse>& Names)
	{
		const FNode* const NameNode = Node.IsMap() ? FindValue(Node, "name") : nullptr;
		const std::string Named = NameNode != nullptr && NameNode->IsScalar() ? " " + Quote(NameNode->Text) : "";
		ExpectMap(Node, Context + ": widget" + Named, {"name", "class", "visibility", "children", "items", "active", "options", "selected"});
		FWidgetDef Widget;
		Widget.Line = Node.Line;
		Widget.Name = ReadName(RequireValue(Node, "name", Context + ": widget"), Context, "a widget name");
		const std::string WidgetContext = Context + ": widget " + Quote(Widget.Name);
		const auto [Found, bInserted] = Names.try_emplace(Fold(Widget.Name), FNameUse{Widget.Name, Node.Line});
		if (!bInserted)
		{
			Fail(Node.Line, Context, AlreadyUsed("the widget name", Widget.Name, Found->second) + " in its tree");
		}
		const FNode& ClassNode = RequireValue(Node, "class", WidgetContext);
		Widget.Class = ResolveClass(ClassNode, WidgetContext);
		if (!IsChildOf(Widget.Class, WidgetClass))
		{
			Fail(ClassNode.Line, WidgetContext, "class " + Quote(Widget.Class) + " is not a Widget");
		}

		const auto RequireClass = [this, &Widget, &WidgetContext](const FEntry* const Entry, const std::string_view Base, const std::string_view What)
		{
			if (Entry != nullptr && !IsChildOf(Widget.Class, Base))
			{
				Fail(Entry->KeyLine, WidgetContext, "'" + Entry->Key + "' is only for " + std::string(What) + ", and " + Quote(Widget.Class) + " is not one");
			}
		};

		if (const FNode* const Visibility = FindValue(Node, "visibility"))
		{
			const std::optional<EWidgetVisibility> Parsed = ParseWidgetVisibility(ReadText(*Visibility, WidgetContext, "a visibility"));
			if (!Parsed)
			{
				Fail(Visibility->Line, WidgetContext, "unknown visibility " + Quote(Visibility->Text) + " (Visible, Collapsed, Hidden, HitTestInvisible, SelfHitTestInvisible)");
			}
			Widget.Visibility = *Parsed;
		}

		if (const FEntry* const Children = Node.Find("children"))
		{
			RequireClass(Children, PanelClass, "panels");
			ExpectList(Children->Value, WidgetContext, "a list of widgets");
			if (IsChildOf(Widget.Class, ContentWidgetClass) && Children->Value.Items.size() > 1)
			{
				Fail(Children->Value.Items[1].Line, WidgetContext, "a " + Widget.Class + " holds one child at most");
			}
			for (const FNode& Child : Children->Value.Items)
			{
				Widget.Children.push_back(ReadWidget(Child, Context, Names));
			}
		}

		if (const FEntry* const Items = Node.Find("items"))
		{
			RequireClass(Items, ListViewClass, "list views");
			ExpectList(Items->Value, WidgetContext, "a list of object ids");
			for (const FNode& Item : Items->Value.Items)
			{
				Widget.Items.push_back(ResolveObjectId(Item, WidgetContext + ": items"));
			}
		}

		if (const FEntry* const Active = Node.Find("active"))
		{
			RequireClass(Active, SwitcherClass, "widget switchers");
			const int64_t Last = std::max<int64_t>(0, static_cast<int64_t>(Widget.Children.size()) - 1);
			Widget.Active = ReadInt(Active->Value, WidgetContext, "the active child", 0, Last);
		}

		const FEntry* const OptionsEntry = Node.Find("options");
		const FEntry* const Selected = Node.Find("selected");
		RequireClass(OptionsEntry, ComboBoxClass, "combo boxes");
		RequireClass(Selected, ComboBoxClass, "combo boxes");
		if (OptionsEntry != nullptr)
		{
			Widget.Options = ReadOptions(OptionsEntry->Value, WidgetContext);
		}
		if (Selected != nullptr)
		{
			Widget.Selected = ReadSelected(Selected->Value, Widget.Options, WidgetContext);
		}
		return Widget;
	}

	void FScenarioParser::CheckScreenParents()
	{
		for (const FScreenDef& Screen : Scenario.Screens)
		{
			std::string Chain = Screen.Id;
			std::string Current = Screen.Parent;
			for (std::size_t Step = 0; !Current.empty(); ++Step)
			{
				Chain += " -> " + Current;
				if (Current == Screen.Id || Step > Scenario.Screens.size())
				{
					Fail(Screen.Line, "screen " + Quote(Screen.Id), "its parents form a cycle (" + Chain + ")");
				}
				Current = Scenario.Screens[ScreenIndex.at(Fold(Current))].Parent;
			}
		}
	}

	void FScenarioParser::IndexWidgets()
	{
		ScreenWidgets.resize(Scenario.Screens.size());
		for (std::size_t Index = 0; Index < Scenario.Screens.size(); ++Index)
		{
			std::vector<const FWidgetDef*> Pending;
			for (const FWidgetDef& Widget : Scenario.Screens[Index].Tree)
			{
				Pending.push_back(&Widget);
			}
			while (!Pending.empty())
			{
				const FWidgetDef* const Widget = Pending.back();
				Pending.pop_back();
				ScreenWidgets[Index].emplace(Fold(Widget->Name), Widget);
				for (const FWidgetDef& Child : Widget->Children)
				{
					Pending.push_back(&Child);
				}
			}
		}
	}

	std::vector<FFieldValue> FScenarioParser::ReadPropertyValues(const FNode& Node, const std::string& Class, const std::string& Context)
	{
		ExpectMapOf(Node, Context + ": values", "a map PROPERTY: VALUE");
		std::vector<FFieldValue> Result;
		std::unordered_map<std::string, FNameUse> Given;
		for (const FEntry& Entry : Node.Entries)
		{
			const FPropertyDef* const Property = FindProperty(Class, Entry.Key);
			if (Property == nullptr)
			{
				Fail(Entry.KeyLine, Context, "class " + Quote(Class) + " has no property " + Quote(Entry.Key) + AuthoredHint(Scenario.GetProperties(Class), Entry.Key));
			}
			const auto [Found, bInserted] = Given.try_emplace(Property->Name, FNameUse{Entry.Key, Entry.KeyLine});
			if (!bInserted)
			{
				Fail(Entry.KeyLine, Context, "property " + Quote(Property->Name) + " is given twice: " + AlreadyUsed("the key", Entry.Key, Found->second));
			}
			Result.push_back(FFieldValue{Property->Name, ReadValue(Entry.Value, *Property, Context + ": property " + Quote(Property->Name))});
		}
		return Result;
	}

	FStructValue FScenarioParser::ReadStructValue(const FNode& Node, const std::string& Struct, const std::string& Context)
	{
		ExpectMapOf(Node, Context, "a map FIELD: VALUE");
		FStructValue Result;
		std::unordered_map<std::string, FNameUse> Given;
		for (const FEntry& Entry : Node.Entries)
		{
			const FPropertyDef* const Field = FindField(Struct, Entry.Key);
			if (Field == nullptr)
			{
				Fail(Entry.KeyLine, Context, "structure " + Quote(Struct) + " has no field " + Quote(Entry.Key) + AuthoredHint(Scenario.GetFields(Struct), Entry.Key));
			}
			const auto [Found, bInserted] = Given.try_emplace(Field->Name, FNameUse{Entry.Key, Entry.KeyLine});
			if (!bInserted)
			{
				Fail(Entry.KeyLine, Context, "field " + Quote(Field->Name) + " is given twice: " + AlreadyUsed("the key", Entry.Key, Found->second));
			}
			Result.Fields.push_back(FFieldValue{Field->Name, ReadValue(Entry.Value, *Field, Context + ": field " + Quote(Field->Name))});
		}
		return Result;
	}

	FValue FScenarioParser::ReadValue(const FNode& Node, const FPropertyDef& Property, const std::string& Context)
	{
		if (Property.Dim == 1)
		{
			return ReadElement(Node, Property, Context);
		}
		const std::string Expected = "a list of up to " + std::to_string(Property.Dim) + " values (the property's dim)";
		ExpectList(Node, Context, Expected);
		if (Node.Items.size() > static_cast<std::size_t>(Property.Dim))
		{
			Fail(Node.Items[Property.Dim].Line, Context, "expected " + Expected + ", found " + std::to_string(Node.Items.size()));
		}
		FListValue List;
		for (const FNode& Item : Node.Items)
		{
			List.Items.push_back(ReadElement(Item, Property, Context));
		}
		return FValue{std::move(List), Node.Line};
	}

	FValue FScenarioParser::ReadElement(const FNode& Node, const FPropertyDef& Property, const std::string& Context)
	{
		switch (Property.Kind)
		{
		case EPropertyKind::Object:
		case EPropertyKind::Weak:
		case EPropertyKind::Lazy:
			return ReadReference(Node, Context, Property.Class, true);
		case EPropertyKind::Class:
			return ReadReference(Node, Context, "", true);
		case EPropertyKind::Soft:
		case EPropertyKind::SoftClass:
			return ReadSoftReference(Node, Context);
		case EPropertyKind::String:
		case EPropertyKind::Text:
			return FValue{FTextValue{ReadText(Node, Context)}, Node.Line};
		case EPropertyKind::Name:
		{
			std::string Text = ReadText(Node, Context, "a name");
			if (Text.size() > static_cast<std::size_t>(Limits::MaxNameLength))
			{
				Fail(Node.Line, Context, "a name has at most " + std::to_string(Limits::MaxNameLength) + " characters");
			}
			return FValue{FTextValue{std::move(Text)}, Node.Line};
		}
		case EPropertyKind::Bool:
			return FValue{ReadBool(Node, Context, "a bool"), Node.Line};
		case EPropertyKind::Int:
			return FValue{ReadInt(Node, Context, "an int", INT32_MIN, INT32_MAX), Node.Line};
		case EPropertyKind::Float:
			return FValue{ReadNumber(Node, Context, "a float", -FLT_MAX, FLT_MAX), Node.Line};
		case EPropertyKind::Struct:
			return FValue{ReadStructValue(Node, Property.Struct, Context), Node.Line};
		case EPropertyKind::Array:
		case EPropertyKind::Set:
		{
			ExpectList(Node, Context, "a list of references");
			FListValue List;
			std::unordered_map<std::string, int32_t> Seen;
			for (const FNode& Item : Node.Items)
			{
				FValue Element = ReadReference(Item, Context, Property.Class, false);
				const std::string& Target = std::get<FRefValue>(Element.Data).Target;
				const auto [Found, bInserted] = Seen.try_emplace(Target, Item.Line);
				if (Property.Kind == EPropertyKind::Set && !bInserted)
				{
					Fail(Item.Line, Context, "a set holds each element once, and " + Quote(Target) + " is already in it (at " + Line(Found->second) + ")");
				}
				List.Items.push_back(std::move(Element));
			}
			return FValue{std::move(List), Node.Line};
		}
		case EPropertyKind::Map:
		case EPropertyKind::Interface:
			break;
		}
		Fail(Node.Line, Context, KindPhrase(Property.Kind) + " takes no value");
	}

	std::string FScenarioParser::ClassOfTarget(const FRefValue& Ref) const
	{
		switch (Ref.TargetKind)
		{
		case ERefTarget::Object:
			return Scenario.Objects[ObjectIndex.at(Fold(Ref.Target))].Class;
		case ERefTarget::Asset:
			return Scenario.Assets[AssetIndex.at(Fold(Ref.Target))].Class;
		case ERefTarget::MissingAsset:
			break;
		}
		return "";
	}

	FValue FScenarioParser::ReadReference(const FNode& Node, const std::string& Context, const std::string& RequiredClass, const bool bAllowNull)
	{
		const std::string_view Expected = bAllowNull ? "a reference (an object id or an object path) or null" : "a reference (an object id or an object path)";
		if (Node.IsNull() && bAllowNull)
		{
			return FValue{FNullValue{}, Node.Line};
		}
		const std::string Text = ReadText(Node, Context, Expected);
		FRefValue Ref;
		if (!Text.empty() && Text.front() == '/')
		{
			Ref.Target = ResolveAssetPath(Node, Context);
			Ref.TargetKind = ERefTarget::Asset;
		}
		else
		{
			Ref.Target = ResolveObjectId(Node, Context);
			Ref.TargetKind = ERefTarget::Object;
		}
		if (!RequiredClass.empty())
		{
			const std::string Class = ClassOfTarget(Ref);
			if (!IsChildOf(Class, RequiredClass))
			{
				Fail(Node.Line, Context, Quote(Ref.Target) + " is a " + Class + ", not a " + RequiredClass);
			}
		}
		return FValue{std::move(Ref), Node.Line};
	}

	FValue FScenarioParser::ReadSoftReference(const FNode& Node, const std::string& Context)
	{
		if (Node.IsNull())
		{
			return FValue{FNullValue{}, Node.Line};
		}
		const std::string Path = ReadText(Node, Context, "an object path or null");
		if (!IsObjectPath(Path))
		{
			Fail(Node.Line, Context, "a soft reference takes an object path of the form /Game/Folder/Name.Name or null, not " + Quote(Path));
		}
		FRefValue Ref;
		if (const auto Found = AssetIndex.find(Fold(Path)); Found != AssetIndex.end())
		{
			Ref.Target = Scenario.Assets[Found->second].Id;
			Ref.TargetKind = ERefTarget::Asset;
		}
		else
		{
			Ref.Target = Path;
			Ref.TargetKind = ERefTarget::MissingAsset;
		}
		return FValue{std::move(Ref), Node.Line};
	}

	std::string FScenarioParser::ResolveObjectId(const FNode& Node, const std::string& Context) const
	{
		const std::string Id = ReadText(Node, Context, "an object id");
		if (const auto Found = ObjectIndex.find(Fold(Id)); Found != ObjectIndex.end())
		{
			return Scenario.Objects[Found->second].Id;
		}
		if (ScreenIndex.contains(Fold(Id)))
		{
			Fail(Node.Line, Context, Quote(Id) + " is a screen, not an object");
		}
		Fail(Node.Line, Context, "no object has the id " + Quote(Id));
	}

	std::string FScenarioParser::ResolveScreen(const FNode& Node, const std::string& Context) const
	{
		const std::string Id = ReadText(Node, Context, "a screen id");
		if (const auto Found = ScreenIndex.find(Fold(Id)); Found != ScreenIndex.end())
		{
			return Scenario.Screens[Found->second].Id;
		}
		Fail(Node.Line, Context, "no screen has the id " + Quote(Id));
	}

	std::string FScenarioParser::ResolveAssetPath(const FNode& Node, const std::string& Context) const
	{
		const std::string Path = ReadText(Node, Context, "an object path");
		if (!IsObjectPath(Path))
		{
			Fail(Node.Line, Context, Quote(Path) + " is not an object path of the form /Game/Folder/Name.Name");
		}
		if (const auto Found = AssetIndex.find(Fold(Path)); Found != AssetIndex.end())
		{
			return Scenario.Assets[Found->second].Id;
		}
		Fail(Node.Line, Context, "no asset has the path " + Quote(Path));
	}

	std::string FScenarioParser::ResolveObjectName(const FNode& Node, const std::string& Context) const
	{
		const std::string Name = ReadText(Node, Context, "an asset name");
		if (const auto Found = ObjectNames.find(Fold(Name)); Found != ObjectNames.end())
		{
			return Found->second;
		}
		Fail(Node.Line, Context, "no asset or object is named " + Quote(Name));
	}

	const FWidgetDef& FScenarioParser::ResolveWidget(const std::string& Screen, const FNode& Node, const std::string& Context) const
	{
		const std::string Name = ReadText(Node, Context, "a widget name");
		const std::unordered_map<std::string, const FWidgetDef*>& Widgets = ScreenWidgets[ScreenIndex.at(Fold(Screen))];
		if (const auto Found = Widgets.find(Fold(Name)); Found != Widgets.end())
		{
			return *Found->second;
		}
		Fail(Node.Line, Context, "screen " + Quote(Screen) + " has no widget " + Quote(Name));
	}

	const FWidgetDef& FScenarioParser::RequireWidget(const std::string& Screen, const std::string_view Name, const std::string_view Class, const int32_t RefLine, const std::string& Context) const
	{
		const std::unordered_map<std::string, const FWidgetDef*>& Widgets = ScreenWidgets[ScreenIndex.at(Fold(Screen))];
		const auto Found = Widgets.find(Fold(Name));
		if (Found == Widgets.end())
		{
			Fail(RefLine, Context, "screen " + Quote(Screen) + " has no widget " + Quote(Name));
		}
		if (!IsChildOf(Found->second->Class, Class))
		{
			Fail(RefLine, Context, "widget " + Quote(Name) + " of screen " + Quote(Screen) + " is a " + Found->second->Class + ", not a " + std::string(Class));
		}
		return *Found->second;
	}

	// ---------------------------------------------------------------------------------------------------------------
	// Entry points

	std::string FReadError::ToString() const
	{
		if (Line <= 0)
		{
			return File + ": error: " + Message;
		}
		return File + ":" + std::to_string(Line) + ": error: " + Message;
	}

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
		if (Stream.bad())
		{
			Failed.Error.Message = "cannot read the file";
			return Failed;
		}
		Text.resize(static_cast<std::size_t>(Stream.gcount()));
		return ReadScenarioText(Text, Path, Options);
	}
}
