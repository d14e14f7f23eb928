// Copyright Tarnel Demo Editor contributors.

// The types of a scenario: its structures and classes, their properties, and the checks that they form sound types.

#include "ReadFault.h"
#include "ScenarioParser.h"
#include "PlayKit/DemoContract.h"

#include <algorithm>
#include <unordered_set>

namespace PlayKit
{
	using namespace ReadHelpers;
	using Yaml::FEntry;
	using Yaml::FNode;

	namespace
	{
		/** A structure or class written as a map: its super and its members. */
		FForm TypeRecord(const std::string_view MembersKey, const std::string& What)
		{
			// Both keys are optional (the false in each entry), so a type written as a map may
			// leave out its super, its members, or both. StructRecord and FileForms::Class differ
			// only in the member key and the noun they pass in.
			return Forms::Record({{"super", Forms::Name("a super " + What), false, ""}, {std::string(MembersKey), Forms::List(Forms::Ref("property", &FileForms::Property), "a list of " + std::string(MembersKey)), false, ""}},
				"a " + What);
		}

		// Kept apart from FileForms::Struct because it is needed twice: as the map half of that
		// form, and in StructFamily as the record a structure is checked against once it is known
		// to be a map.
		FForm StructRecord()
		{
			return TypeRecord("fields", "structure");
		}

		std::string AllKinds()
		{
			// Joined in the order GetPropertyKinds gives, so the message for an unknown kind lists
			// a new kind as soon as it is in that list.
			std::string Result;
			for (const EPropertyKind Kind : GetPropertyKinds())
			{
				Result += (Result.empty() ? "" : ", ");
				Result += GetKindWord(Kind);
			}
			return Result;
		}
	}

	// Built on the first call and kept for the life of the program, so the reference stays valid
	// for callers that hold on to it. Class and Property do the same.
	const FForm& FileForms::Struct()
	{
		static const FForm Form = Forms::OneOf({Forms::List(Forms::Ref("property", &Property), "a list of fields"), StructRecord()}, "a list of fields, or a map with super and fields");
		return Form;
	}

	const FForm& FileForms::Class()
	{
		static const FForm Form = TypeRecord("properties", "class");
		return Form;
	}

	const FForm& FileForms::Property()
	{
		static const FForm Form = []()
		{
			// The accepted words come from GetPropertyKinds, but the description of "kind" further
			// down is written out by hand, so a new kind has to be added there as well.
			FForm Kinds;
			Kinds.Kind = EFormKind::Words;
			Kinds.What = "a kind";
			for (const EPropertyKind Kind : GetPropertyKinds())
			{
				Kinds.Words.emplace_back(GetKindWord(Kind));
			}
			return Forms::Record(
				{
					{"name", Forms::Name("a property name"), true, "the property's name"},
					{"authored", Forms::Text("an authored name"), false, "the name as its author typed it; default: `name`"},
					{"kind", Kinds, true, "`object`, `weak`, `lazy`, `soft`, `class`, `softclass` (the object-typed family); `string`, `name`, `text`, `bool`, `int`, `float`, `struct`, `array`, `set`, `map`, `interface`"},
					{"class", Forms::Name("a class"), false, "declared class of an object-typed property, or element class of an `array`/`set`; default `Object`"},
					{"struct", Forms::Name("a structure"), false, "the structure of a `struct` property"},
					{"dim", Forms::Integer("dim", 1, Limits::MaxDim), false, "fixed-size array of that many elements; default 1"},
					{"bitfield", Forms::Bool("bitfield"), false, "`bool` only: stored as one bit of a byte shared with neighbouring bitfield booleans; default false"},
					{"deprecated", Forms::Bool("deprecated"), false, "default false"},
				},
				"a property");
		}();
		return Form;
	}

	// Structures, classes and engine classes share one set of names, compared folded, so a
	// structure cannot take a class's name either. ReadTypes adds a type to its index only after
	// reading it, so this finds types that came earlier, whether in the same section or in the one
	// read before. Fail does not return, so coming back from here means that the name is free.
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

	// Ties together everything ReadTypes needs to fill in structures: the definitions, the member
	// list inside each one, the indexes, the super lines and the words for messages. ReadTypes
	// writes through this into the parser's own containers, so the bundle can be a temporary.
	FScenarioParser::FTypeFamily<FStructDef> FScenarioParser::StructFamily()
	{
		return {Scenario.Structs, &FStructDef::Fields, StructIndex, StructFieldIndex, StructSuperLines,
			{"structs", "a map NAME: STRUCT", "structure", "super structure", "fields", "field", "a list of fields, or a map with super and fields", &Once<&StructRecord>()}};
	}

	FScenarioParser::FTypeFamily<FClassDef> FScenarioParser::ClassFamily()
	{
		return {Scenario.Classes, &FClassDef::Properties, ClassIndex, ClassPropertyIndex, ClassSuperLines,
			{"classes", "a map NAME: CLASS", "class", "super class", "properties", "property", "", &FileForms::Class()}};
	}

	// Reads one section, structures or classes alike, and leaves the names of supers, classes and
	// structures as the file spells them. They cannot be looked up yet, because a type may name
	// one that is defined further down; ResolveTypes does that once the sections are read.
	template<typename TDef>
	void FScenarioParser::ReadTypes(const FNode& Node, const FTypeFamily<TDef>& Family)
	{
		const FTypeWords& Words = Family.Words;
		ExpectMapOf(Node, std::string(Words.Section), Words.Shape);
		for (const FEntry& Entry : Node.Entries)
		{
			CheckName(Entry.Key, Entry.KeyLine, std::string(Words.Section), std::string(Words.Noun) + " name");
			const std::string Context = std::string(Words.Noun) + " " + Quote(Entry.Key);
			ClaimTypeName(Entry.Key, Entry.KeyLine, Context);

			TDef Def;
			Def.Name = Entry.Key;
			Def.Line = Entry.KeyLine;
			std::vector<FPropertyDef>& Members = Def.*Family.Members;
			// Stays 0 when no super is written. The super's own line is kept apart from the
			// definition so that ResolveTypes can point at it when the super turns out to be
			// unknown.
			int32_t SuperLine = 0;
			const FNode* MembersNode = &Entry.Value;
			// A structure may be written as the bare list of its fields.
			if (Entry.Value.IsMap() || Words.ListOrMap.empty())
			{
				// Reached for any map, and also for a value of another shape when the family has
				// no list form, so that the map check is what reports the wrong shape.
				ExpectMap(Entry.Value, Context, *Words.Record);
				if (const FNode* const Super = FindValue(Entry.Value, "super"))
				{
					Def.Super = ReadName(*Super, Context, Words.SuperWhat);
					SuperLine = Super->Line;
				}
				// Null when the map has no member key; the type is then defined with no members,
				// which is allowed.
				MembersNode = FindValue(Entry.Value, Words.MembersKey);
			}
			else if (!Entry.Value.IsSequence())
			{
				Fail(Entry.Value, Context, "expected " + std::string(Words.ListOrMap) + ", found " + Describe(Entry.Value));
			}

			// Folded member name to position in Members. It covers this type's own members only; a
			// clash with a member of a super can be seen only after supers are resolved, and
			// ResolveTypes looks for it.
			FIndex MemberIndex;
			if (MembersNode != nullptr)
			{
				ExpectList(*MembersNode, Context, "a list of " + std::string(Words.MembersKey));
				for (const FNode& Item : MembersNode->Items)
				{
					FPropertyDef Property = ReadPropertyDef(Item, Context, Words.Member);
					// Members.size() is the position the property is about to take, so the index
					// and the list agree only while each successful insert is followed by exactly
					// one push_back. On a duplicate nothing is inserted and Found points at the
					// earlier member, whose name and line go into the message.
					const auto [Found, bInserted] = MemberIndex.try_emplace(Fold(Property.Name), Members.size());
					if (!bInserted)
					{
						Fail(Property.Line, Context, AlreadyUsed("the " + std::string(Words.Member) + " name", Property.Name, {Members[Found->second].Name, Members[Found->second].Line}));
					}
					Members.push_back(std::move(Property));
				}
			}
			// The index stores the position the definition will have, so this must run before Defs
			// grows and before Def is moved from. Defs, MemberIndex and SuperLines run in
			// parallel: entry N of each belongs to the same type, and FindMember and ResolveTypes
			// rely on that.
			Family.Index.emplace(Fold(Def.Name), Family.Defs.size());
			Family.MemberIndex.push_back(std::move(MemberIndex));
			Family.SuperLines.push_back(SuperLine);
			Family.Defs.push_back(std::move(Def));
		}
	}

	void FScenarioParser::ReadStructs(const FNode& Node)
	{
		ReadTypes(Node, StructFamily());
	}

	void FScenarioParser::ReadClasses(const FNode& Node)
	{
		ReadTypes(Node, ClassFamily());
	}

	// Reads one property or field and checks the rules that concern it alone. Whether its class or
	// structure exists is left to ResolvePropertyTypes. The kind is read before class, struct, dim
	// and bitfield because each of those is judged against it.
	FPropertyDef FScenarioParser::ReadPropertyDef(const FNode& Node, const std::string& Context, const std::string_view What)
	{
		// Looks for the name before the node has been checked, only to let a fault in the map say
		// which property it is in. Hence the guards: the node may not be a map, and the name may
		// be missing or not a scalar.
		const FNode* const NameNode = Node.IsMap() ? FindValue(Node, "name") : nullptr;
		const std::string Named = NameNode != nullptr && NameNode->IsScalar() ? " " + Quote(NameNode->Text) : "";
		ExpectMap(Node, Context + ": " + std::string(What) + Named, FileForms::Property());
		FPropertyDef Property;
		Property.Line = Node.Line;
		Property.Name = ReadName(RequireValue(Node, "name", Context + ": " + std::string(What)), Context, "a " + std::string(What) + " name");
		const std::string PropertyContext = Context + ": " + std::string(What) + " " + Quote(Property.Name);

		// The authored name defaults to the plain one. When given, it is read as text and held to
		// a length, not put through ReadName.
		Property.AuthoredName = Property.Name;
		if (const FNode* const Authored = FindValue(Node, "authored"))
		{
			Property.AuthoredName = ReadText(*Authored, PropertyContext, "an authored name");
			if (Property.AuthoredName.empty() || Property.AuthoredName.size() > static_cast<std::size_t>(Limits::MaxNameLength))
			{
				Fail(*Authored, PropertyContext, "an authored name has 1 to " + std::to_string(Limits::MaxNameLength) + " characters");
			}
		}

		const FNode& KindNode = RequireValue(Node, "kind", PropertyContext);
		const std::optional<EPropertyKind> Kind = ParsePropertyKind(ReadText(KindNode, PropertyContext, "a kind"));
		if (!Kind)
		{
			Fail(KindNode, PropertyContext, "unknown kind " + Quote(KindNode.Text) + " (kinds: " + AllKinds() + ")");
		}
		Property.Kind = *Kind;
		// Decides both ways: a class on a kind that takes none is a fault, and a kind that takes
		// one but has none written gets Object. After this, Class is set exactly when the kind
		// takes a class, which is why ResolvePropertyTypes can go by whether it is empty.
		const bool bHasClass = TakesClass(Property.Kind);

		if (const FNode* const Class = FindValue(Node, "class"))
		{
			if (!bHasClass)
			{
				Fail(*Class, PropertyContext, "'class' is only for object-typed, array and set properties, not for " + KindPhrase(Property.Kind));
			}
			Property.Class = ReadName(*Class, PropertyContext, "a class");
		}
		else if (bHasClass)
		{
			Property.Class = EngineClassNames::Object;
		}

		if (const FNode* const Struct = FindValue(Node, "struct"))
		{
			if (Property.Kind != EPropertyKind::Struct)
			{
				Fail(*Struct, PropertyContext, "'struct' is only for struct properties, not for " + KindPhrase(Property.Kind));
			}
			Property.Struct = ReadName(*Struct, PropertyContext, "a structure");
		}
		else if (Property.Kind == EPropertyKind::Struct)
		{
			// Unlike a class, a structure has no default. Every property of kind struct therefore
			// leaves here with a structure name, and the nesting and counting walks look it up
			// without checking for an empty one.
			Fail(Node, PropertyContext, "a struct property needs 'struct', the structure it holds");
		}

		if (const FNode* const Dim = FindValue(Node, "dim"))
		{
			Property.Dim = ReadInt(*Dim, PropertyContext, "dim", 1, Limits::MaxDim);
			const bool bContainer = Property.Kind == EPropertyKind::Array || Property.Kind == EPropertyKind::Set || Property.Kind == EPropertyKind::Map;
			// Only a dim above 1 clashes with a container; an array with "dim: 1" written out is
			// accepted, as that is what leaving it out means.
			if (Property.Dim > 1 && bContainer)
			{
				Fail(*Dim, PropertyContext, "an array, set or map property cannot be a fixed-size array");
			}
		}

		if (const FNode* const Bitfield = FindValue(Node, "bitfield"))
		{
			Property.bBitfield = ReadBool(*Bitfield, PropertyContext, "bitfield");
			// An explicit false is accepted on any kind. The second check below uses Dim, so dim
			// has to be read before bitfield.
			if (Property.bBitfield && Property.Kind != EPropertyKind::Bool)
			{
				Fail(*Bitfield, PropertyContext, "only a bool can be a bitfield");
			}
			if (Property.bBitfield && Property.Dim > 1)
			{
				Fail(*Bitfield, PropertyContext, "a bitfield bool cannot be a fixed-size array");
			}
		}

		if (const FNode* const Deprecated = FindValue(Node, "deprecated"))
		{
			Property.bDeprecated = ReadBool(*Deprecated, PropertyContext, "deprecated");
		}
		return Property;
	}

	// Returns the name as it was defined, not as it was written, so that later code can compare
	// class names as plain strings. The scenario's classes are tried first, then the engine's;
	// ClaimTypeName keeps the two from sharing a name. The function ends in Fail, which does not
	// return.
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

	// A class counts as a child of itself. The comparison and the SuperOf lookup are exact, not
	// folded, so both names must already have the spelling ResolveClassName gives. A class without
	// an entry in SuperOf ends the walk with false.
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

	// Looks in the type itself, then up its supers, and returns the nearest match. The walk ends
	// with null when a type has no super or is not in Index; for classes that is the step from the
	// scenario's classes into the engine's. It has no guard against cycles, so ResolveTypes checks
	// the chains before its first use. The pointer leads into the definition's own vector and is
	// good only while that is unchanged.
	template<typename TDef>
	const FPropertyDef* FScenarioParser::FindMember(const std::vector<TDef>& Defs, std::vector<FPropertyDef> TDef::*Members, const FIndex& Index,
		const std::vector<FIndex>& MemberIndex, const std::string& Type, const std::string_view Name)
	{
		const std::string Folded = Fold(Name);
		std::string Current = Type;
		while (!Current.empty())
		{
			const auto Found = Index.find(Fold(Current));
			if (Found == Index.end())
			{
				return nullptr;
			}
			const FIndex& Own = MemberIndex[Found->second];
			if (const auto Member = Own.find(Folded); Member != Own.end())
			{
				return &(Defs[Found->second].*Members)[Member->second];
			}
			Current = Defs[Found->second].Super;
		}
		return nullptr;
	}

	const FPropertyDef* FScenarioParser::FindProperty(const std::string& Class, const std::string_view Name) const
	{
		return FindMember(Scenario.Classes, &FClassDef::Properties, ClassIndex, ClassPropertyIndex, Class, Name);
	}

	const FPropertyDef* FScenarioParser::FindField(const std::string& Struct, const std::string_view Name) const
	{
		return FindMember(Scenario.Structs, &FStructDef::Fields, StructIndex, StructFieldIndex, Struct, Name);
	}

	namespace
	{
		/** Whether a property of that kind is one the plugin reads a property of Kind as. */
		bool IsReadAs(const EPropertyKind Declared, const DemoContract::EReadKind Kind)
		{
			switch (Kind)
			{
			case DemoContract::EReadKind::Object:
				return IsObjectTyped(Declared);
			case DemoContract::EReadKind::Text:
				return Declared == EPropertyKind::String || Declared == EPropertyKind::Name;
			case DemoContract::EReadKind::Bool:
				return Declared == EPropertyKind::Bool;
			}
			// No default label in the switch, so a compiler that warns about unhandled enumerators
			// can point at a kind added later; this return covers values outside the enumerators.
			return false;
		}

		/** "an object-typed property", "a string or name property", "a bool property". */
		std::string DescribeReadKind(const DemoContract::EReadKind Kind)
		{
			switch (Kind)
			{
			case DemoContract::EReadKind::Object:
				return "an object-typed property (object, weak, lazy, soft, class or softclass)";
			case DemoContract::EReadKind::Text:
				return "a string or name property";
			case DemoContract::EReadKind::Bool:
				return "a bool property";
			}
			return "";
		}

		/** The property the plugin reads that a name stands for; null when it reads none of that name. */
		const DemoContract::FReadProperty* FindReadProperty(const std::string_view Name)
		{
			const std::string Folded = Fold(Name);
			// The first entry that matches wins, so when a name fits two entries their order in
			// ReadProperties decides.
			for (const DemoContract::FReadProperty& Read : DemoContract::ReadProperties)
			{
				const std::string Wanted = Fold(Read.Name);
				// A prefix needs at least one character after it, while a suffix may be the whole
				// name: with "ab" wanted, "abc" matches as a prefix and "ab" does not, but both
				// "ab" and "cab" match as a suffix.
				const bool bMatches = Read.Match == DemoContract::ENameMatch::Whole ? Folded == Wanted
					: Read.Match == DemoContract::ENameMatch::Prefix                ? Folded.starts_with(Wanted) && Folded.size() > Wanted.size()
																					: Folded.ends_with(Wanted);
				if (bMatches)
				{
					return &Read;
				}
			}
			return nullptr;
		}
	}

	// A mismatch is a warning, not a fault, because the scenario is still well formed: the
	// property exists and merely goes unread. Names that the plugin does not look for are passed
	// over. It checks only the properties a class declares itself, so an inherited one is reported
	// once, at the class that has it.
	void FScenarioParser::WarnOfUnreadableProperties()
	{
		for (const FClassDef& Class : Scenario.Classes)
		{
			for (const FPropertyDef& Property : Class.Properties)
			{
				const DemoContract::FReadProperty* const Read = FindReadProperty(Property.Name);
				if (Read != nullptr && !IsReadAs(Property.Kind, Read->Kind))
				{
					Warn(Property.Line, "class " + Quote(Class.Name),
						"property " + Quote(Property.Name) + " is " + KindPhrase(Property.Kind) + ", and the plugin reads " + Property.Name + " only as "
							+ DescribeReadKind(Read->Kind) + ": it passes it over, as if there were none");
				}
			}
		}
	}

	// The steps build on each other. Supers are resolved to defined names, then their chains are
	// checked, and only then is it safe to walk them in FindField and FindProperty. Property types
	// are resolved before CheckStructNesting, which looks structures up with at(), and nesting is
	// checked before counting, since CountValues would never finish on a structure that contains
	// itself.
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
				// Taking over the defined spelling matters for the cycle check, which compares
				// names exactly. A structure that names itself as its super gets through here and
				// is caught there.
				Def.Super = Scenario.Structs[Found->second].Name;
			}
		}
		for (std::size_t Index = 0; Index < Scenario.Classes.size(); ++Index)
		{
			FClassDef& Def = Scenario.Classes[Index];
			const std::string Context = "class " + Quote(Def.Name);
			if (Def.Super.empty())
			{
				// With this default every class has a super, so a chain of classes that has no
				// cycle leaves the scenario's classes at an engine class.
				Def.Super = EngineClassNames::Object;
			}
			else
			{
				const std::string Folded = Fold(Def.Super);
				// Checked here although ResolveClassName would fail too, so that the message
				// speaks of an unknown super class and not just of an unknown class.
				if (!ClassIndex.contains(Folded) && !EngineClassNames.contains(Folded))
				{
					Fail(ClassSuperLines[Index], Context, "unknown super class " + Quote(Def.Super));
				}
				Def.Super = ResolveClassName(Def.Super, ClassSuperLines[Index], Context);
			}
		}

		// Follows the supers of one type, noting each name in Seen. With A under B and B under A,
		// the walk from A meets B, then A again, and reports "A -> B -> A". A type that merely
		// leads into a cycle fails as well, because the repeated name need not be the one it
		// started from.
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
				// Depth is 1 at the first super, so a type may have exactly MaxTypeDepth supers
				// above it and fails at the next. For a class, the engine class that ends the
				// chain counts as one of them.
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
					// An engine class is not in ClassIndex and gives an empty super, which ends
					// the walk; the engine's own hierarchy is neither checked nor counted towards
					// the depth.
					return Found != ClassIndex.end() ? Scenario.Classes[Found->second].Super : std::string();
				});
		}
		for (const FClassDef& Def : Scenario.Classes)
		{
			// Adds the scenario's classes to the map IsChildOf walks. It has to wait until here,
			// when supers are spelled as defined and known to be free of cycles.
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
					// The search starts at the super, not at the type itself, or every field would
					// find itself. Names are compared folded and the whole chain above is covered,
					// so a clash with a super's super is found too.
					if (const FPropertyDef* const Inherited = FindField(Def.Super, Field.Name))
					{
						Fail(Field.Line, "structure " + Quote(Def.Name), "field " + Quote(Field.Name) + " is already defined by its super structure (at " + LineText(Inherited->Line) + ")");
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
					Fail(Property.Line, "class " + Quote(Def.Name), "property " + Quote(Property.Name) + " is already defined by its super class (at " + LineText(Inherited->Line) + ")");
				}
			}
		}

		// Must come before the counts below, which follow nested structures without any check of
		// their own.
		CheckStructNesting();

		std::unordered_map<std::string, int64_t> StructCounts;
		for (const FStructDef& Def : Scenario.Structs)
		{
			int64_t Count = 0;
			// A structure holds its supers' fields as well as its own, so the count adds up the
			// whole chain. Each CountValues result is at most one above the limit and the chain is
			// bounded by MaxTypeDepth, which keeps the sum small.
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
			// Stops at the first class the scenario does not define, so whatever an engine class
			// holds is not part of the count.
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

	// Replaces the written class and structure names with their defined spelling, in place. An
	// empty name means that the kind takes none and is left alone. StructCounts is keyed by these
	// names without folding, so counting depends on this having run.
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
			// None is not yet visited, Open is on the current path, and Done has its depth stored.
			// Meeting an Open structure means that it contains itself; meeting a Done one is just
			// a structure used in two places.
			None,
			Open,
			Done,
		};
		std::vector<EMark> Marks(Scenario.Structs.size(), EMark::None);
		std::vector<int32_t> Depths(Scenario.Structs.size(), 0);
		std::vector<std::string> Path;

		// Takes itself as an argument because a lambda cannot name itself while its type is still
		// being deduced.
		const auto Measure = [&](const auto& Self, const std::size_t Index) -> int32_t
		{
			const FStructDef& Def = Scenario.Structs[Index];
			if (Marks[Index] == EMark::Done)
			{
				return Depths[Index];
			}
			if (Marks[Index] == EMark::Open)
			{
				// Path starts where the walk began, so the chain shows the way to the repeated
				// structure as well as the loop: starting at A, with B holding C and C holding B,
				// it reads "A -> B -> C -> B".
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
				// A super adds no level of its own, since its fields lie directly in this
				// structure, while a struct field does. If B has only an int and A has a field of
				// type B, B is 1 and A is 2; a structure with super A and no fields is also 2.
				// Going through the super also catches a super with a field of the type derived
				// from it.
				Depth = std::max(Depth, Self(Self, StructIndex.at(Fold(Def.Super))));
			}
			for (const FPropertyDef& Field : Def.Fields)
			{
				if (Field.Kind == EPropertyKind::Struct)
				{
					Depth = std::max(Depth, 1 + Self(Self, StructIndex.at(Fold(Field.Struct))));
				}
			}
			// Undone in the reverse order of entry, so that Path holds just the structures that
			// are still Open.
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

	// Adds up the values these properties take in one instance, without those of any super;
	// callers walk the chain themselves. A container or any other kind that is not a struct counts
	// as 1 per element of its fixed-size array. With an int and a struct of 3 values at dim 4, the
	// count is 1 + 3 * 4 = 13.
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
					// Stored so that a structure used in many places is walked once. The cap of
					// one above the limit still reads as too large, and keeps the product with Dim
					// below from growing through level upon level of nesting.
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
}
