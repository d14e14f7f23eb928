// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/FormatWords.h"
#include "StandIn/Reflection.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/**
 * A scenario as a plain model: the demo content that exists in the editor (structures, classes, assets,
 * objects, screens) and the steps played against it. The reader fills it only from a file that passed
 * every check, so every name in it refers to something that exists, spelled as where it is defined.
 */
namespace PlayKit
{
	/**
	 * Where a part of the model was read from, for messages: two models that differ only here are the same
	 * scenario, so it never makes them compare unequal.
	 */
	template<typename T>
	struct TSourceNote
	{
		T Value{};

		TSourceNote() = default;

		TSourceNote(T InValue)
			: Value(std::move(InValue))
		{
		}

		operator const T&() const
		{
			return Value;
		}

		bool operator==(const TSourceNote&) const
		{
			return true;
		}
	};

	/** The 1-based line a part of the model stands on; 0 for a part made without a file. */
	using FSourceLine = TSourceNote<int32_t>;

	/** The name a file was read under. */
	using FSourceFile = TSourceNote<std::string>;

	/** The kinds of reflected property a scenario can declare: the engine's own, as the content is made with them. */
	using EPropertyKind = StandIn::EPropertyKind;

	/** The word a scenario uses for a property kind ("object", "softclass", ...). */
	const char* GetKindWord(EPropertyKind Kind);

	/** The property kind for a scenario's word, if there is one. */
	std::optional<EPropertyKind> ParsePropertyKind(std::string_view Word);

	/** Every property kind, in the order the format lists them. */
	std::span<const EPropertyKind> GetPropertyKinds();

	/** True for the object-typed family: object, weak, lazy, soft, class and softclass. */
	using StandIn::IsObjectTyped;

	/** True for the kinds that take a `class`: the engine decides which kinds are declared with one. */
	using StandIn::TakesClass;

	/** True for kinds whose values are text: string, name and text. */
	bool IsTextKind(EPropertyKind Kind);

	/** A widget's visibility, as UMG names it. */
	enum class EWidgetVisibility : uint8_t
	{
		Visible,
		Collapsed,
		Hidden,
		HitTestInvisible,
		SelfHitTestInvisible,
	};

	/** The word a scenario uses for a visibility ("Visible", "Collapsed", ...). */
	const char* LexToString(EWidgetVisibility Visibility);

	/** A property of a scenario class, or a field of a scenario structure. */
	struct FPropertyDef
	{
		/** The property's (internal) name. */
		std::string Name;
		/** The name as its author typed it; the same as Name unless the file says otherwise. */
		std::string AuthoredName;
		EPropertyKind Kind = EPropertyKind::Object;
		/** Declared class of an object-typed property, element class of an array or set; "Object" by default, empty for other kinds. */
		std::string Class;
		/** The structure of a struct property; empty for other kinds. */
		std::string Struct;
		/** Number of elements of a fixed-size array; 1 for a plain property. */
		int32_t Dim = 1;
		/** A bool stored as one bit of a byte shared with neighbouring bitfield bools. */
		bool bBitfield = false;
		bool bDeprecated = false;
		FSourceLine Line;
		bool operator==(const FPropertyDef&) const = default;
	};

	/** A structure defined by the demo. */
	struct FStructDef
	{
		std::string Name;
		/** The super structure, whose fields come after this one's own; empty for none. */
		std::string Super;
		/** Own fields, in order. */
		std::vector<FPropertyDef> Fields;
		FSourceLine Line;
		bool operator==(const FStructDef&) const = default;
	};

	/** A class defined by the demo. */
	struct FClassDef
	{
		std::string Name;
		/** The super class: an engine class or another scenario class ("Object" by default). */
		std::string Super;
		/** Own properties, in order. */
		std::vector<FPropertyDef> Properties;
		FSourceLine Line;
		bool operator==(const FClassDef&) const = default;
	};

	/** What a reference points at. */
	enum class ERefTarget : uint8_t
	{
		/** An object of the scenario's objects, by id. */
		Object,
		/** An asset of the scenario's assets, by object path. */
		Asset,
		/** An object path that no asset has (only soft references may hold one). */
		MissingAsset,
	};

	/** The value of a reference: an object id or an object path. */
	struct FRefValue
	{
		/** The id or the object path, spelled as where it is defined. */
		std::string Target;
		ERefTarget TargetKind = ERefTarget::Object;
		bool operator==(const FRefValue&) const = default;
	};

	/** A null reference. */
	struct FNullValue
	{
		bool operator==(const FNullValue&) const = default;
	};

	/** The value of a string, name or text property. */
	struct FTextValue
	{
		std::string Text;
		bool operator==(const FTextValue&) const = default;
	};

	struct FFieldValue;
	struct FValue;

	/** The value of a struct property: some of its fields, in the order the file gives them. */
	struct FStructValue
	{
		std::vector<FFieldValue> Fields;
		bool operator==(const FStructValue&) const = default;
	};

	/** The elements of an array or set, or of a fixed-size array (up to its size). */
	struct FListValue
	{
		std::vector<FValue> Items;
		bool operator==(const FListValue&) const = default;
	};

	/**
	 * A value, already checked against the property it is for: a reference or null for the object-typed
	 * family, text, a bool, an int32 for int, a double (in float range) for float, a struct, or a list.
	 */
	struct FValue
	{
		std::variant<FNullValue, FRefValue, FTextValue, bool, int32_t, double, FStructValue, FListValue> Data;
		FSourceLine Line;
		bool operator==(const FValue&) const = default;
	};

	/** A value for a named property or field. */
	struct FFieldValue
	{
		/** The property's or field's name, spelled as where it is defined. */
		std::string Name;
		FValue Value;
		bool operator==(const FFieldValue&) const = default;
	};

	/** A row of a data table. */
	struct FRowDef
	{
		std::string Name;
		/** Some of the row structure's fields, in the order the file gives them. */
		std::vector<FFieldValue> Fields;
		FSourceLine Line;
		bool operator==(const FRowDef&) const = default;
	};

	/** An asset on disk or an object in memory. */
	struct FObjectDef
	{
		/** The object path of an asset, the id of an object. */
		std::string Id;
		/** The object's name: the part of an asset's path after the last ".", an object's id. */
		std::string Name;
		std::string Class;
		/** Values of its reflected properties; unset ones hold their zero value. */
		std::vector<FFieldValue> Values;
		/** A skeletal mesh's material slots, in order: each a reference (hard) or null. */
		std::vector<FValue> Materials;
		/** A data table's row structure; empty for none. */
		std::string RowStruct;
		/** A data table's rows, in order. */
		std::vector<FRowDef> Rows;
		/** A combo box's options, and the selected one (empty for none). */
		std::vector<std::string> Options;
		std::string Selected;
		FSourceLine Line;
		bool operator==(const FObjectDef&) const = default;
	};

	/** A widget of a screen's widget tree. */
	struct FWidgetDef
	{
		std::string Name;
		std::string Class;
		EWidgetVisibility Visibility = EWidgetVisibility::Visible;
		/** A panel's children, in order. */
		std::vector<FWidgetDef> Children;
		/** A list view's items: object ids, in order. */
		std::vector<std::string> Items;
		/** A switcher's active child. */
		int32_t Active = 0;
		/** A combo box's options, and the selected one (empty for none). */
		std::vector<std::string> Options;
		std::string Selected;
		FSourceLine Line;
		bool operator==(const FWidgetDef&) const = default;
	};

	/** A user widget that the demo creates during a play session. */
	struct FScreenDef
	{
		std::string Id;
		/** UserWidget or a scenario class derived from it. */
		std::string Class;
		std::vector<FFieldValue> Values;
		/** The widgets under the root panel of its widget tree, in order. */
		std::vector<FWidgetDef> Tree;
		/** The screen in whose instance this one is made; empty for a screen added to the viewport. */
		std::string Parent;
		FSourceLine Line;
		bool operator==(const FScreenDef&) const = default;
	};

	/** What an inspector host shows. */
	enum class EHostContent : uint8_t
	{
		Inspector,
		Empty,
	};

	/** The toolkit mode of an asset-editor request. */
	enum class EToolkitMode : uint8_t
	{
		Standalone,
		WorldCentric,
	};

	/** How an asset-editor request asked the asset to be opened. */
	enum class EOpenedMethod : uint8_t
	{
		Edit,
		View,
	};

	/** `ticker`: the module has (or has not) a ticker on the core ticker. */
	struct FTickerCheck
	{
		bool bOn = false;
		bool operator==(const FTickerCheck&) const = default;
	};

	/** `attached`: that screen's host shows an inspector panel; no screen: no host shows one. */
	struct FAttachedCheck
	{
		/** Empty for `none`. */
		std::string Screen;
		bool operator==(const FAttachedCheck&) const = default;
	};

	/** `host`: what the host of a screen's instance shows, and its visibility. */
	struct FHostCheck
	{
		std::string Screen;
		std::optional<EHostContent> Content;
		std::optional<EWidgetVisibility> Visibility;
		bool operator==(const FHostCheck&) const = default;
	};

	/** `switcher`: the active child of a screen's inspector switcher. */
	struct FSwitcherCheck
	{
		std::string Screen;
		int32_t Active = 0;
		bool operator==(const FSwitcherCheck&) const = default;
	};

	/** `widget`: the visibility of a widget of a screen, and (a switcher) its active child. */
	struct FWidgetCheck
	{
		std::string Screen;
		std::string Widget;
		std::optional<EWidgetVisibility> Visibility;
		std::optional<int32_t> Active;
		bool operator==(const FWidgetCheck&) const = default;
	};

	/** `notice`: the panel's bracelet notice is shown or collapsed. */
	struct FNoticeCheck
	{
		bool bShown = false;
		bool operator==(const FNoticeCheck&) const = default;
	};

	/** `hint`: the panel's usage hint is shown or collapsed. */
	struct FHintCheck
	{
		bool bShown = false;
		bool operator==(const FHintCheck&) const = default;
	};

	/** `empty_text`: the panel's empty-state text. */
	struct FEmptyTextCheck
	{
		std::string Text;
		bool operator==(const FEmptyTextCheck&) const = default;
	};

	/** `tiles`: the names of the assets the panel's tiles stand for, in order. */
	struct FTilesCheck
	{
		std::vector<std::string> Names;
		bool operator==(const FTilesCheck&) const = default;
	};

	/** `selected_tile`: the one selected tile, or none. */
	struct FSelectedTileCheck
	{
		std::optional<int32_t> Tile;
		bool operator==(const FSelectedTileCheck&) const = default;
	};

	/** `rows`: the number of row widgets of the panel's tile view. */
	struct FRowsCheck
	{
		int32_t Count = 0;
		bool operator==(const FRowsCheck&) const = default;
	};

	/** `tooltip`: the tooltip of a tile's row. */
	struct FTooltipCheck
	{
		int32_t Tile = 0;
		std::string Text;
		bool operator==(const FTooltipCheck&) const = default;
	};

	/** One asset-editor request; the arguments not given are not checked. */
	struct FOpenedRequest
	{
		/** The asset's name. */
		std::string Asset;
		std::optional<EToolkitMode> Mode;
		/** The toolkit host; "none" for no host. */
		std::optional<std::string> Host;
		std::optional<bool> bProgress;
		std::optional<EOpenedMethod> Method;
		FSourceLine Line;
		bool operator==(const FOpenedRequest&) const = default;
	};

	/** `opened`: the asset-editor requests since the start, in order. */
	struct FOpenedCheck
	{
		std::vector<FOpenedRequest> Requests;
		bool operator==(const FOpenedCheck&) const = default;
	};

	/** `loads`: assets loaded from disk since the first step. */
	struct FLoadsCheck
	{
		int32_t Count = 0;
		bool operator==(const FLoadsCheck&) const = default;
	};

	/** `list_refreshes`: refresh requests of the panel's tile view since the panel was made. */
	struct FListRefreshesCheck
	{
		int32_t Count = 0;
		bool operator==(const FListRefreshesCheck&) const = default;
	};

	/** `live_panels`: inspector panels alive. */
	struct FLivePanelsCheck
	{
		int32_t Count = 0;
		bool operator==(const FLivePanelsCheck&) const = default;
	};

	/** `live_thumbnails`: asset thumbnails alive. */
	struct FLiveThumbnailsCheck
	{
		int32_t Count = 0;
		bool operator==(const FLiveThumbnailsCheck&) const = default;
	};

	/** `tiles_per_row` (layout): tiles in each full row of the tile view. */
	struct FTilesPerRowCheck
	{
		int32_t Count = 0;
		bool operator==(const FTilesPerRowCheck&) const = default;
	};

	/** `hint_centred` (layout): the hint's box is centred over the panel's content area. */
	struct FHintCentredCheck
	{
		bool operator==(const FHintCentredCheck&) const = default;
	};

	/** `notice_room` (layout): the notice takes (or takes no) height above the empty-state text. */
	struct FNoticeRoomCheck
	{
		bool bRoom = false;
		bool operator==(const FNoticeRoomCheck&) const = default;
	};

	/** `name_cut` (layout): the name line of a tile is (or is not) cut with an ellipsis. */
	struct FNameCutCheck
	{
		int32_t Tile = 0;
		bool bCut = false;
		bool operator==(const FNameCutCheck&) const = default;
	};

	/** `hit` (layout): what a click at a point of the panel reaches. */
	struct FHitCheck
	{
		double X = 0.0;
		double Y = 0.0;
		/** Empty for `none`. */
		std::optional<int32_t> Tile;
		bool operator==(const FHitCheck&) const = default;
	};

	/** What one key of an `expect` step checks; the reader makes the alternative of its key's row. */
	using FCheck = std::variant<FTickerCheck, FAttachedCheck, FHostCheck, FSwitcherCheck, FWidgetCheck, FNoticeCheck, FHintCheck,
		FEmptyTextCheck, FTilesCheck, FSelectedTileCheck, FRowsCheck, FTooltipCheck, FOpenedCheck, FLoadsCheck, FListRefreshesCheck,
		FLivePanelsCheck, FLiveThumbnailsCheck, FTilesPerRowCheck, FHintCentredCheck, FNoticeRoomCheck, FNameCutCheck, FHitCheck>;

	/** One key of an `expect` step. */
	struct FExpectation
	{
		FCheck Check;
		FSourceLine Line;
		bool operator==(const FExpectation&) const = default;
	};

	/** `start`, `start: simulate`. */
	struct FStartStep
	{
		bool bSimulate = false;
		bool operator==(const FStartStep&) const = default;
	};

	/** `end`. */
	struct FEndStep
	{
		bool operator==(const FEndStep&) const = default;
	};

	/** `tick`, `tick: N`. */
	struct FTickStep
	{
		int32_t Count = 1;
		bool operator==(const FTickStep&) const = default;
	};

	/** `wait: SECONDS`. */
	struct FWaitStep
	{
		double Seconds = 0.0;
		bool operator==(const FWaitStep&) const = default;
	};

	/** `add: SCREEN`. */
	struct FAddStep
	{
		std::string Screen;
		bool operator==(const FAddStep&) const = default;
	};

	/** `remove: SCREEN`. */
	struct FRemoveStep
	{
		std::string Screen;
		bool operator==(const FRemoveStep&) const = default;
	};

	/** `hide: SCREEN`. */
	struct FHideStep
	{
		std::string Screen;
		bool operator==(const FHideStep&) const = default;
	};

	/** `destroy: {screen, widget}`; without a widget only the screen's user widget object is destroyed. */
	struct FDestroyStep
	{
		std::string Screen;
		/** Empty: the user widget itself. */
		std::string Widget;
		bool operator==(const FDestroyStep&) const = default;
	};

	/** `select`: the selection of a screen's catalogue list, in selection order. */
	struct FSelectStep
	{
		/** Empty: the one screen that has an instance when the step runs. */
		std::string Screen;
		/** Object ids. */
		std::vector<std::string> Items;
		bool operator==(const FSelectStep&) const = default;
	};

	/** `set`: a property of an object, or of a screen's instance, changes. */
	struct FSetStep
	{
		/** An object id, or a screen id when bScreen. */
		std::string Object;
		bool bScreen = false;
		std::string Property;
		FValue Value;
		bool operator==(const FSetStep&) const = default;
	};

	/** `pick`: a combo box object's selected option changes (empty for none). */
	struct FPickStep
	{
		std::string Object;
		std::string Option;
		bool operator==(const FPickStep&) const = default;
	};

	/** `visibility`: a widget's visibility changes. */
	struct FVisibilityStep
	{
		std::string Screen;
		std::string Widget;
		EWidgetVisibility Visibility = EWidgetVisibility::Visible;
		bool operator==(const FVisibilityStep&) const = default;
	};

	/** `unload: PATH`: the asset leaves memory but stays on disk. */
	struct FUnloadStep
	{
		std::string Path;
		bool operator==(const FUnloadStep&) const = default;
	};

	/** `delete: PATH`: the asset leaves memory and disk. */
	struct FDeleteStep
	{
		std::string Path;
		bool operator==(const FDeleteStep&) const = default;
	};

	/** `play_world: on/off`: the editor's play world reference is set again / cleared. */
	struct FPlayWorldStep
	{
		bool bOn = false;
		bool operator==(const FPlayWorldStep&) const = default;
	};

	/** `editor: on/off`: the editor engine reference is set again / null. */
	struct FEditorStep
	{
		bool bOn = false;
		bool operator==(const FEditorStep&) const = default;
	};

	/** `click: N`: a click on a tile's row of the panel. */
	struct FClickStep
	{
		int32_t Tile = 0;
		bool operator==(const FClickStep&) const = default;
	};

	/** `doubleclick: N`: a double-click on a tile's row of the panel. */
	struct FDoubleClickStep
	{
		int32_t Tile = 0;
		bool operator==(const FDoubleClickStep&) const = default;
	};

	/** `shutdown`: the module is shut down and destroyed. */
	struct FShutdownStep
	{
		bool operator==(const FShutdownStep&) const = default;
	};

	/** `load`: after `shutdown`, the module is loaded again as the editor's module manager loads it. */
	struct FLoadStep
	{
		bool operator==(const FLoadStep&) const = default;
	};

	/** `print`: the whole state is printed. */
	struct FPrintStep
	{
		bool operator==(const FPrintStep&) const = default;
	};

	/** `explain`: how the panel's slot, option, character and asset list are worked out is printed. */
	struct FExplainStep
	{
		bool operator==(const FExplainStep&) const = default;
	};

	/** `expect`: the keys given are checked, and only those. */
	struct FExpectStep
	{
		std::vector<FExpectation> Checks;
		bool operator==(const FExpectStep&) const = default;
	};

	/** `layout` (layout): the size the panel is laid out at from now on. */
	struct FLayoutStep
	{
		int32_t Width = 0;
		int32_t Height = 0;
		bool operator==(const FLayoutStep&) const = default;
	};

	/** `snapshot` (layout): an SVG picture of the panel, to a relative file. */
	struct FSnapshotStep
	{
		std::string File;
		bool operator==(const FSnapshotStep&) const = default;
	};

	/** What one step does; the reader makes the alternative of its keyword's row. */
	using FStepAction = std::variant<FStartStep, FEndStep, FTickStep, FWaitStep, FAddStep, FRemoveStep, FHideStep, FDestroyStep,
		FSelectStep, FSetStep, FPickStep, FVisibilityStep, FUnloadStep, FDeleteStep, FPlayWorldStep, FEditorStep, FClickStep,
		FDoubleClickStep, FShutdownStep, FLoadStep, FPrintStep, FExplainStep, FExpectStep, FLayoutStep, FSnapshotStep>;

	/** One step, with the line it stands on. */
	struct FStep
	{
		FStepAction Action;
		FSourceLine Line;
		bool operator==(const FStep&) const = default;
	};

	/** The names of the engine classes, as a scenario writes them. */
	namespace EngineClassNames
	{
		inline constexpr const char* Object = "Object";
		inline constexpr const char* SkeletalMesh = "SkeletalMesh";
		inline constexpr const char* StaticMesh = "StaticMesh";
		inline constexpr const char* Texture2D = "Texture2D";
		inline constexpr const char* MaterialInterface = "MaterialInterface";
		inline constexpr const char* Material = "Material";
		inline constexpr const char* MaterialInstanceConstant = "MaterialInstanceConstant";
		inline constexpr const char* DataTable = "DataTable";
		inline constexpr const char* CompositeDataTable = "CompositeDataTable";
		inline constexpr const char* Widget = "Widget";
		inline constexpr const char* UserWidget = "UserWidget";
		inline constexpr const char* NativeWidgetHost = "NativeWidgetHost";
		inline constexpr const char* ListView = "ListView";
		inline constexpr const char* TileView = "TileView";
		inline constexpr const char* ComboBoxString = "ComboBoxString";
		inline constexpr const char* TextBlock = "TextBlock";
		inline constexpr const char* Image = "Image";
		inline constexpr const char* PanelWidget = "PanelWidget";
		inline constexpr const char* ContentWidget = "ContentWidget";
		inline constexpr const char* WidgetSwitcher = "WidgetSwitcher";
		inline constexpr const char* Border = "Border";
		inline constexpr const char* CanvasPanel = "CanvasPanel";
		inline constexpr const char* VerticalBox = "VerticalBox";
	}

	/** A class the engine provides, with its super class. */
	struct FEngineClass
	{
		const char* Name;
		/** Null for Object. */
		const char* Super;
		/** False for the engine's intermediate classes that a scenario cannot name (PanelWidget, ContentWidget). */
		bool bNameable;
	};

	/** The engine classes, supers before their subclasses. */
	std::span<const FEngineClass> GetEngineClasses();

	/** The engine class of that name (exact spelling), or null. */
	const FEngineClass* FindEngineClass(std::string_view Name);

	/**
	 * Something in a file that the reader accepts but warns of, as it checks or does nothing, or cannot be
	 * read by the plugin as the file declares it: a warning fails nothing.
	 */
	struct FScenarioWarning
	{
		/** 1-based line and column (in characters) of what is warned of. */
		int32_t Line = 0;
		int32_t Column = 0;
		std::string Message;
		bool operator==(const FScenarioWarning&) const = default;
	};

	/** A whole scenario file. */
	struct FScenario
	{
		/** The name the file was read under, as messages show it. */
		FSourceFile File;
		/** The optional name shown in the transcript. */
		std::string Name;
		std::vector<FStructDef> Structs;
		std::vector<FClassDef> Classes;
		/** Content on disk; Id is the object path. */
		std::vector<FObjectDef> Assets;
		/** Objects in memory for the whole run; Id is the object's id. */
		std::vector<FObjectDef> Objects;
		std::vector<FScreenDef> Screens;
		std::vector<FStep> Steps;
		/** What the reader warns of, in the order found; it never makes two models differ. */
		TSourceNote<std::vector<FScenarioWarning>> Warnings;

		/** Lookups by exact name, as the model spells it; null when there is none. */
		const FStructDef* FindStruct(std::string_view Name) const;
		const FClassDef* FindClass(std::string_view Name) const;
		const FObjectDef* FindAsset(std::string_view Path) const;
		const FObjectDef* FindObject(std::string_view Id) const;
		const FScreenDef* FindScreen(std::string_view Id) const;

		/** The super class of a scenario or engine class; empty for Object and for unknown classes. */
		std::string GetSuperClass(std::string_view Class) const;

		/** True when Class is Base or derives from it, through scenario and engine classes. */
		bool IsChildOf(std::string_view Class, std::string_view Base) const;

		/** Every property of a class: its own first, then those of each super class in turn. */
		std::vector<const FPropertyDef*> GetProperties(std::string_view Class) const;

		/** Every field of a structure: its own first, then those of each super structure in turn. */
		std::vector<const FPropertyDef*> GetFields(std::string_view Struct) const;
		bool operator==(const FScenario&) const = default;
	};
}
