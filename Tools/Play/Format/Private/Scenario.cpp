// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/Scenario.h"

#include <array>
#include <cstddef>

namespace PlayKit
{
	namespace
	{
		// The scenario's words for the engine's property kinds, in the order the format lists them.
		struct FKindWord
		{
			EPropertyKind Kind;
			const char* Word;
		};

		// Both lookups and GetPropertyKinds walk this one table, so a new kind is added here
		// alone. The array size must equal the number of rows: a larger one would leave rows with
		// a null Word, which ParsePropertyKind would then compare against.
		constexpr std::array<FKindWord, 17> KindWords = {{
			{EPropertyKind::Object, "object"},
			{EPropertyKind::Weak, "weak"},
			{EPropertyKind::Lazy, "lazy"},
			{EPropertyKind::Soft, "soft"},
			{EPropertyKind::Class, "class"},
			{EPropertyKind::SoftClass, "softclass"},
			{EPropertyKind::String, "string"},
			{EPropertyKind::Name, "name"},
			{EPropertyKind::Text, "text"},
			{EPropertyKind::Bool, "bool"},
			{EPropertyKind::Int, "int"},
			{EPropertyKind::Float, "float"},
			{EPropertyKind::Struct, "struct"},
			{EPropertyKind::Array, "array"},
			{EPropertyKind::Set, "set"},
			{EPropertyKind::Map, "map"},
			{EPropertyKind::Interface, "interface"},
		}};

		// The engine's own hierarchy, reduced to the classes a scenario meets; PanelWidget and ContentWidget
		// stand between the panels and Widget as in UMG, so that "is a panel" is a class test.
		namespace Engine = EngineClassNames;
		// Each row names its super class, and null ends the chain at Object. A super must have a
		// row of its own, or GetSuperClass finds nothing for it and the walk ends early. Border,
		// for example, leads through ContentWidget, PanelWidget and Widget to Object.
		constexpr std::array<FEngineClass, 23> EngineClasses = {{
			{Engine::Object, nullptr, true},
			{Engine::SkeletalMesh, Engine::Object, true},
			{Engine::StaticMesh, Engine::Object, true},
			{Engine::Texture2D, Engine::Object, true},
			{Engine::MaterialInterface, Engine::Object, true},
			{Engine::Material, Engine::MaterialInterface, true},
			{Engine::MaterialInstanceConstant, Engine::MaterialInterface, true},
			{Engine::DataTable, Engine::Object, true},
			{Engine::CompositeDataTable, Engine::DataTable, true},
			{Engine::Widget, Engine::Object, true},
			{Engine::UserWidget, Engine::Widget, true},
			{Engine::NativeWidgetHost, Engine::Widget, true},
			{Engine::ListView, Engine::Widget, true},
			{Engine::TileView, Engine::ListView, true},
			{Engine::ComboBoxString, Engine::Widget, true},
			{Engine::TextBlock, Engine::Widget, true},
			{Engine::Image, Engine::Widget, true},
			{Engine::PanelWidget, Engine::Widget, false},
			{Engine::ContentWidget, Engine::PanelWidget, false},
			{Engine::WidgetSwitcher, Engine::PanelWidget, true},
			{Engine::Border, Engine::ContentWidget, true},
			{Engine::CanvasPanel, Engine::PanelWidget, true},
			{Engine::VerticalBox, Engine::PanelWidget, true},
		}};

		// Compares the exact spelling and returns the first match. The pointer leads into the
		// vector, so it becomes invalid when the vector reallocates or the element is removed.
		template<typename TDef>
		const TDef* FindByName(const std::vector<TDef>& Defs, std::string_view Name)
		{
			for (const TDef& Def : Defs)
			{
				if (Def.Name == Name)
				{
					return &Def;
				}
			}
			return nullptr;
		}

		// Works like FindByName for definitions that are keyed by Id.
		template<typename TDef>
		const TDef* FindById(const std::vector<TDef>& Defs, std::string_view Id)
		{
			for (const TDef& Def : Defs)
			{
				if (Def.Id == Id)
				{
					return &Def;
				}
			}
			return nullptr;
		}
	}

	const char* GetKindWord(const EPropertyKind Kind)
	{
		for (const FKindWord& Entry : KindWords)
		{
			if (Entry.Kind == Kind)
			{
				return Entry.Word;
			}
		}
		// Reached only for a kind without a row; the text is not empty, so callers may look at its
		// first character.
		return "?";
	}

	// Letter case counts here. An unknown word gives an empty optional, which leaves the message
	// to the caller.
	std::optional<EPropertyKind> ParsePropertyKind(const std::string_view Word)
	{
		for (const FKindWord& Entry : KindWords)
		{
			if (Word == Entry.Word)
			{
				return Entry.Kind;
			}
		}
		return std::nullopt;
	}

	std::span<const EPropertyKind> GetPropertyKinds()
	{
		// Filled once, on the first call, in the table's order. It is static because the returned
		// span only refers to the array, which must outlive the call.
		static const std::array<EPropertyKind, KindWords.size()> Kinds = []()
		{
			std::array<EPropertyKind, KindWords.size()> Result{};
			for (std::size_t Index = 0; Index < KindWords.size(); ++Index)
			{
				Result[Index] = KindWords[Index].Kind;
			}
			return Result;
		}();
		return Kinds;
	}

	bool IsTextKind(const EPropertyKind Kind)
	{
		return Kind == EPropertyKind::String || Kind == EPropertyKind::Name || Kind == EPropertyKind::Text;
	}

	namespace Words
	{
		// In the tables of two, the first row is what ReadWord returns when ReadChoice answers
		// true. Visibility has five rows and is read by ReadVisibilityWord instead.
		const TWordTable<bool, 2> OnOff = {{{{true, "on"}, {false, "off"}}}};
		const TWordTable<bool, 2> Shown = {{{{true, "shown"}, {false, "collapsed"}}}};
		const TWordTable<EHostContent, 2> HostContent = {{{{EHostContent::Inspector, "inspector"}, {EHostContent::Empty, "empty"}}}};
		const TWordTable<EToolkitMode, 2> ToolkitMode = {{{{EToolkitMode::Standalone, "Standalone"}, {EToolkitMode::WorldCentric, "WorldCentric"}}}};
		const TWordTable<EOpenedMethod, 2> OpenedMethod = {{{{EOpenedMethod::Edit, "Edit"}, {EOpenedMethod::View, "View"}}}};
		const TWordTable<EWidgetVisibility, 5> Visibility = {{{
			{EWidgetVisibility::Visible, "Visible"},
			{EWidgetVisibility::Collapsed, "Collapsed"},
			{EWidgetVisibility::Hidden, "Hidden"},
			{EWidgetVisibility::HitTestInvisible, "HitTestInvisible"},
			{EWidgetVisibility::SelfHitTestInvisible, "SelfHitTestInvisible"},
		}}};
		const std::string_view None = "none";
		const std::string_view Simulate = "simulate";
	}

	const char* LexToString(const EWidgetVisibility Visibility)
	{
		// Handing out data() as a C string relies on the words being string literals, which end in
		// a null character.
		return Words::Visibility.Of(Visibility).data();
	}

	std::span<const FEngineClass> GetEngineClasses()
	{
		return EngineClasses;
	}

	const FEngineClass* FindEngineClass(const std::string_view Name)
	{
		for (const FEngineClass& Class : EngineClasses)
		{
			if (Name == Class.Name)
			{
				return &Class;
			}
		}
		return nullptr;
	}

	const FStructDef* FScenario::FindStruct(const std::string_view Name) const
	{
		return FindByName(Structs, Name);
	}

	const FClassDef* FScenario::FindClass(const std::string_view Name) const
	{
		return FindByName(Classes, Name);
	}

	// Assets are found by comparing the path with their Id.
	const FObjectDef* FScenario::FindAsset(const std::string_view Path) const
	{
		return FindById(Assets, Path);
	}

	const FObjectDef* FScenario::FindObject(const std::string_view Id) const
	{
		return FindById(Objects, Id);
	}

	const FScreenDef* FScenario::FindScreen(const std::string_view Id) const
	{
		return FindById(Screens, Id);
	}

	// Scenario classes are looked up first, so one that shares its name with an engine class would
	// win. The empty string stands both for a class without a super and for an unknown class.
	std::string FScenario::GetSuperClass(const std::string_view Class) const
	{
		if (const FClassDef* const Def = FindClass(Class))
		{
			return Def->Super;
		}
		if (const FEngineClass* const Engine = FindEngineClass(Class))
		{
			return Engine->Super != nullptr ? Engine->Super : "";
		}
		return "";
	}

	bool FScenario::IsChildOf(const std::string_view Class, const std::string_view Base) const
	{
		// Bounded by the number of classes, so that a hand-made model with a cycle cannot hang the caller.
		std::string Current(Class);
		// The test comes before the step up, so a class counts as a child of itself. Border
		// against Widget passes ContentWidget and PanelWidget and succeeds at Step 3. An unknown
		// class is compared once and then ends the loop with an empty name.
		for (std::size_t Step = 0; !Current.empty() && Step <= Classes.size() + EngineClasses.size(); ++Step)
		{
			if (Current == Base)
			{
				return true;
			}
			Current = GetSuperClass(Current);
		}
		return false;
	}

	// Lists the class's own properties first, then those of each super in turn, without removing
	// repeated names. Engine classes add nothing, since FindClass searches only the scenario's
	// classes and so ends the walk there. The pointers refer into Classes and hold only while it
	// is unchanged.
	std::vector<const FPropertyDef*> FScenario::GetProperties(const std::string_view Class) const
	{
		std::vector<const FPropertyDef*> Result;
		const FClassDef* Def = FindClass(Class);
		// A chain without a cycle visits each class at most once, so the bound cuts nothing off.
		// If A and B name each other as super, the walk stops after two steps.
		for (std::size_t Step = 0; Def != nullptr && Step < Classes.size(); ++Step)
		{
			for (const FPropertyDef& Property : Def->Properties)
			{
				Result.push_back(&Property);
			}
			Def = FindClass(Def->Super);
		}
		return Result;
	}

	// The structure counterpart of GetProperties, with the same order, the same bound against
	// cycles and pointers into Structs.
	std::vector<const FPropertyDef*> FScenario::GetFields(const std::string_view Struct) const
	{
		std::vector<const FPropertyDef*> Result;
		const FStructDef* Def = FindStruct(Struct);
		for (std::size_t Step = 0; Def != nullptr && Step < Structs.size(); ++Step)
		{
			for (const FPropertyDef& Field : Def->Fields)
			{
				Result.push_back(&Field);
			}
			// An empty Super ends the walk directly, without a search for a structure of that
			// name.
			Def = Def->Super.empty() ? nullptr : FindStruct(Def->Super);
		}
		return Result;
	}
}
