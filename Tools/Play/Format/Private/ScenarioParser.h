// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/FormatForms.h"
#include "PlayKit/Scenario.h"
#include "PlayKit/ScenarioReader.h"
#include "PlayKit/Text.h"
#include "YamlTree.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace PlayKit
{
	/** Reading of scalars and maps, with messages that say where and what; every failure throws FReadFault. */
	namespace ReadHelpers
	{
		using Text::DidYouMean;
		using Text::Fold;
		using Text::Quote;

		/** What a node is, for messages: null, a list, a map, or its text. */
		std::string Describe(const Yaml::FNode& Node);

		/** "CONTEXT: MESSAGE", or MESSAGE alone without a context. */
		std::string InContext(const std::string& Context, const std::string& Message);

		/** Fails at a line, where no node is at hand: the message points at the line's first character. */
		[[noreturn]] void Fail(int32_t Line, const std::string& Context, const std::string& Message);

		/** Fails at a node, or at the key of a map entry. */
		[[noreturn]] void Fail(const Yaml::FNode& Node, const std::string& Context, const std::string& Message);
		[[noreturn]] void FailAtKey(const Yaml::FEntry& Entry, const std::string& Context, const std::string& Message);

		/** The node must be a map whose keys are all among the record's. */
		void ExpectMap(const Yaml::FNode& Node, const std::string& Context, const FForm& Record);

		/** A form made once, on first use: the forms that readers check maps against. */
		template<FForm (*Make)()>
		const FForm& Once()
		{
			static const FForm Form = Make();
			return Form;
		}

		/** The node must be a map (of free keys), or a list. */
		void ExpectMapOf(const Yaml::FNode& Node, const std::string& Context, std::string_view What);
		void ExpectList(const Yaml::FNode& Node, const std::string& Context, std::string_view What);

		/** The value of a key of a map, or null when the key is absent. */
		const Yaml::FNode* FindValue(const Yaml::FNode& Map, std::string_view Key);

		/** The value of a key that must be there. */
		const Yaml::FNode& RequireValue(const Yaml::FNode& Map, std::string_view Key, const std::string& Context);

		/** Any scalar but null and a plain true or false. */
		std::string ReadText(const Yaml::FNode& Node, const std::string& Context, std::string_view What = "text");

		/** A name of the engine's kind: text without white space or the characters " ' , . / : */
		std::string ReadName(const Yaml::FNode& Node, const std::string& Context, std::string_view What);
		void CheckName(std::string_view Name, int32_t Line, const std::string& Context, std::string_view What);

		/** A plain whole number in [Min, Max]. */
		int32_t ReadInt(const Yaml::FNode& Node, const std::string& Context, std::string_view What, int64_t Min, int64_t Max);

		/** A plain finite number in [Min, Max]. */
		double ReadNumber(const Yaml::FNode& Node, const std::string& Context, std::string_view What, double Min, double Max);

		/** A plain true or false. */
		bool ReadBool(const Yaml::FNode& Node, const std::string& Context, std::string_view What);

		/** One of two plain words: true for the first. */
		bool ReadChoice(const Yaml::FNode& Node, const std::string& Context, std::string_view First, std::string_view Second);

		/** One of the words of a table of two: the value it stands for. */
		template<typename TValue>
		TValue ReadWord(const Yaml::FNode& Node, const std::string& Context, const TWordTable<TValue, 2>& Table)
		{
			return ReadChoice(Node, Context, Table.Words[0].Word, Table.Words[1].Word) ? Table.Words[0].Value : Table.Words[1].Value;
		}

		/** A widget's visibility, by its word. */
		EWidgetVisibility ReadVisibilityWord(const Yaml::FNode& Node, const std::string& Context);

		/** Whether the node is the plain word (for `none`, `simulate`, ...). */
		bool IsWord(const Yaml::FNode& Node, std::string_view Word);

		/** "a string property", "an object property". */
		std::string KindPhrase(EPropertyKind Kind);

		/** "line N". */
		std::string LineText(int32_t Line);

		/** Where a name was first used, to tell of a second use. */
		struct FNameUse
		{
			std::string Name;
			int32_t Line = 0;
		};

		/** "WHAT 'NAME' is already used at line N", noting a different spelling (names ignore letter case). */
		std::string AlreadyUsed(std::string_view What, std::string_view Name, const FNameUse& First);

		/** An object path of the engine's form /Game/Folder/Name.Name; its object name in OutName. */
		bool IsObjectPath(std::string_view Path, std::string* OutName = nullptr);
	}

	/** Turns a YAML tree into a checked FScenario, or throws FReadFault at the first fault. */
	class FScenarioParser
	{
	public:
		FScenarioParser();

		/** The scenario, with its warnings' columns in bytes, as the parser counts them (0: the line's start). */
		FScenario Parse(const Yaml::FNode& Root);

		/** Keeps a warning about a node ("CONTEXT: MESSAGE"), or about a line where no node is at hand. */
		void Warn(const Yaml::FNode& Node, const std::string& Context, const std::string& Message);
		void Warn(int32_t Line, const std::string& Context, const std::string& Message);

		/** Warns of each item of a list that repeats an earlier one (letter case ignored); Names are the items as read. */
		void WarnOfRepeats(const Yaml::FNode& List, const std::vector<std::string>& Names, const std::string& Context);

	private:
		FScenario Scenario;

		/** Folded name -> index, for the case-insensitive lookups the engine's names make. */
		using FIndex = std::unordered_map<std::string, std::size_t>;

		FIndex StructIndex;
		FIndex ClassIndex;
		/** Per scenario class (and structure): folded property (field) name -> index of its own properties. */
		std::vector<FIndex> ClassPropertyIndex;
		std::vector<FIndex> StructFieldIndex;
		/** Lines of the `super` keys, per class and structure (0 when there is none). */
		std::vector<int32_t> ClassSuperLines;
		std::vector<int32_t> StructSuperLines;
		/** Folded engine class names that a scenario may use -> spelling. */
		std::unordered_map<std::string, std::string> EngineClassNames;
		/** Every class, scenario and engine -> its super class ("" for Object). */
		std::unordered_map<std::string, std::string> SuperOf;

		FIndex AssetIndex;
		FIndex ObjectIndex;
		FIndex ScreenIndex;
		/** Folded names of assets and ids of objects -> spelling, for tiles and asset-editor requests. */
		std::unordered_map<std::string, std::string> ObjectNames;
		/** Per screen: folded widget name -> the widget. */
		std::vector<std::unordered_map<std::string, const FWidgetDef*>> ScreenWidgets;

		// Types

		/** How a family of types (structures or classes) is written, for reading and for messages. */
		struct FTypeWords
		{
			/** The top-level key, and what it holds ("a map NAME: STRUCT"). */
			std::string_view Section;
			std::string_view Shape;
			/** "structure", "super structure"; the key of the members, and one member ("fields", "field"). */
			std::string_view Noun;
			std::string_view SuperWhat;
			std::string_view MembersKey;
			std::string_view Member;
			/** What a type may be written as when it may also be the bare list of its members; empty: a map only. */
			std::string_view ListOrMap;
			/** The type written as a map: its keys. */
			const FForm* Record;
		};

		/** A family of types: where the reader keeps them, and how they are written. */
		template<typename TDef>
		struct FTypeFamily
		{
			std::vector<TDef>& Defs;
			std::vector<FPropertyDef> TDef::*Members;
			FIndex& Index;
			std::vector<FIndex>& MemberIndex;
			std::vector<int32_t>& SuperLines;
			FTypeWords Words;
		};

		FTypeFamily<FStructDef> StructFamily();
		FTypeFamily<FClassDef> ClassFamily();
		template<typename TDef>
		void ReadTypes(const Yaml::FNode& Node, const FTypeFamily<TDef>& Family);
		void ReadStructs(const Yaml::FNode& Node);
		void ReadClasses(const Yaml::FNode& Node);
		FPropertyDef ReadPropertyDef(const Yaml::FNode& Node, const std::string& Context, std::string_view What);
		void ClaimTypeName(const std::string& Name, int32_t Line, const std::string& Context);
		void ResolveTypes();
		/** Warns of the properties the plugin reads by name but cannot read as they are declared. */
		void WarnOfUnreadableProperties();
		void ResolvePropertyTypes(std::vector<FPropertyDef>& Properties, const std::string& Context);
		void CheckStructNesting();
		int64_t CountValues(const std::vector<FPropertyDef>& Properties, std::unordered_map<std::string, int64_t>& StructCounts) const;
		std::string ResolveClassName(const std::string& Name, int32_t Line, const std::string& Context) const;
		std::string ResolveClass(const Yaml::FNode& Node, const std::string& Context) const;
		bool IsChildOf(const std::string& Class, std::string_view Base) const;
		/** A property of a class (a field of a structure) or of one of its supers, by folded name; null when there is none. */
		template<typename TDef>
		static const FPropertyDef* FindMember(const std::vector<TDef>& Defs, std::vector<FPropertyDef> TDef::*Members, const FIndex& Index,
			const std::vector<FIndex>& MemberIndex, const std::string& Type, std::string_view Name);
		const FPropertyDef* FindProperty(const std::string& Class, std::string_view Name) const;
		const FPropertyDef* FindField(const std::string& Struct, std::string_view Name) const;

		// Content
		void DeclareContent(const Yaml::FNode* Assets, const Yaml::FNode* Objects, const Yaml::FNode* Screens);
		void ReadObjectBody(FObjectDef& Def, const Yaml::FNode& Node, const std::string& Context);
		void ReadScreenBody(FScreenDef& Def, const Yaml::FNode& Node, const std::string& Context);
		FWidgetDef ReadWidget(const Yaml::FNode& Node, const std::string& Context, std::unordered_map<std::string, ReadHelpers::FNameUse>& Names);
		void IndexWidgets();
		void CheckScreenParents();
		std::vector<FFieldValue> ReadPropertyValues(const Yaml::FNode& Node, const std::string& Class, const std::string& Context);
		FStructValue ReadStructValue(const Yaml::FNode& Node, const std::string& Struct, const std::string& Context);
		FValue ReadValue(const Yaml::FNode& Node, const FPropertyDef& Property, const std::string& Context);
		FValue ReadElement(const Yaml::FNode& Node, const FPropertyDef& Property, const std::string& Context);
		FValue ReadReference(const Yaml::FNode& Node, const std::string& Context, const std::string& RequiredClass, bool bAllowNull);
		FValue ReadSoftReference(const Yaml::FNode& Node, const std::string& Context);
		std::string ClassOfTarget(const FRefValue& Ref) const;
		std::vector<std::string> ReadOptions(const Yaml::FNode& Node, const std::string& Context);
		std::string ReadSelected(const Yaml::FNode& Node, const std::vector<std::string>& Options, const std::string& Context);

		// Lookups of what steps and expectations name
		std::string ResolveObjectId(const Yaml::FNode& Node, const std::string& Context) const;
		std::string ResolveScreen(const Yaml::FNode& Node, const std::string& Context) const;
		std::string ResolveAssetPath(const Yaml::FNode& Node, const std::string& Context) const;
		std::string ResolveObjectName(const Yaml::FNode& Node, const std::string& Context) const;
		/** The object path of the asset of that name (letter case ignored), or empty when no asset has it. */
		std::string FindAssetPathByName(std::string_view Name) const;
		const FWidgetDef& ResolveWidget(const std::string& Screen, const Yaml::FNode& Node, const std::string& Context) const;
		const FWidgetDef& RequireWidget(const std::string& Screen, std::string_view Name, std::string_view Class, int32_t Line, const std::string& Context) const;

		// Steps and expectations: one row per keyword, each with its reader and writer (StepRows.cpp, CheckRows.cpp)
	public:
		struct FStepFormat;
		struct FCheckFormat;

	private:
		void ReadSteps(const Yaml::FNode& Node);
		FStep ReadStep(const Yaml::FNode& Node);
		FExpectStep ReadExpectations(const Yaml::FNode& Node, const std::string& Context);
		FExpectation ReadExpectation(const Yaml::FEntry& Entry, const std::string& Context);
	};
}
