// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "PlayKit/DemoRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class UObject;

/**
 * A model of how the inspector works out what to show: which item the catalogue screen points at (a doll
 * slot's equipped value or the selected catalogue entry), which character the demo shows, which panel,
 * table, row and columns serve the item, and which meshes and materials that gives. It is written from the
 * rules the demo's authors are told, reads the demo's state through the stand-in's inspection API, and
 * records every decision with its reason, in the demo's own names.
 *
 * The model changes nothing and loads nothing. Where the module would load an asset (a soft mesh
 * reference, the pack's character table, a shirt material), the model reads the asset's definition on disk
 * and says so; its asset list is the one the module shows after that load.
 */
namespace PlayKit
{
	/** What a note of the account is about; the printer gives each topic a line of its own. */
	enum class EResolutionTopic : uint8_t
	{
		/** Where slot and option come from: a doll slot or the catalogue selection. */
		Item,
		Character,
		/** The panel object and the switches that chose it. */
		Panel,
		/** The table property, the table and the column filter. */
		Table,
		Row,
		Meshes,
		Materials,
		/** What the walk passed over, and why. */
		Skipped,
		/** What the panel shows: tiles, hint, empty-state text. */
		Result,
	};

	/** One decision, with its reason. */
	struct FResolutionNote
	{
		EResolutionTopic Topic = EResolutionTopic::Item;
		std::string Text;
	};

	/** An asset of the list, as a tile stands for it. */
	struct FResolvedAsset
	{
		/** The object's name, as the tile shows it. */
		std::string Name;
		/** Its object path (or the path name of an object that is not an asset). */
		std::string Path;
		/** The object while it is in memory; null when the module would load it. */
		UObject* Object = nullptr;
	};

	/** What the model worked out for one screen and selection. */
	struct FResolution
	{
		/** False when there is no catalogue screen: the panel then keeps whatever it shows. */
		bool bScreenAlive = false;
		std::string Slot;
		std::string Option;
		std::string Character;
		/** The asset list a rebuild would show, in order. */
		std::vector<FResolvedAsset> Assets;
		/** Whether a rebuild shows the hint, and the empty-state text it sets ("" for none). */
		bool bHintShown = true;
		std::string EmptyText;
		/** Every decision, in the order it was taken. */
		std::vector<FResolutionNote> Account;
		/** The rules that decided, in the order they were applied. */
		std::vector<EDemoRule> Rules;

		std::vector<std::string> GetAssetNames() const;
	};

	/**
	 * The first selected item of the screen's catalogue list, as the module's poll takes it; null when the
	 * screen is null, has no catalogue list or nothing is selected.
	 */
	UObject* GetCatalogueSelection(UObject* Screen);

	/**
	 * A text property of an object as the module reads it by name: a string property, else a name property, a
	 * name that holds None read as empty; none when the object has neither.
	 */
	std::optional<std::string> ReadTextProperty(UObject* Object, const std::string& PropertyName);

	/**
	 * Works out what a rebuild of the panel shows for the catalogue screen (the user widget whose host
	 * shows the panel) and the selected catalogue item (null for none).
	 */
	FResolution ResolveSelection(UObject* Screen, UObject* SelectedItem);

	/** What the panel shows, as a person reads it. */
	struct FPanelState
	{
		std::vector<std::string> Tiles;
		bool bHintShown = false;
		std::string EmptyText;
		/** Set by polls, not by rebuilds: PanelAgrees leaves it out. */
		bool bNoticeShown = false;
	};

	/** Whether the panel shows what the resolution gives (tiles in order, hint, empty-state text). */
	bool PanelAgrees(const FResolution& Resolution, const FPanelState& Panel);

	/**
	 * As ResolveSelection, with the item the module's poll would take from the screen's catalogue list; the
	 * account also says what the list holds and which of its items is selected.
	 */
	FResolution ResolveScreen(UObject* Screen);

	/**
	 * As ResolveScreen, but only as far as the slot, the option and the character (and the rules that gave them):
	 * no assets are collected and no account is written.
	 */
	FResolution ResolveScreenItem(UObject* Screen);

	/**
	 * The account, compactly: one line per topic, each line starting with Indent and a label, the notes of
	 * the topic joined in order.
	 */
	std::string DescribeResolution(const FResolution& Resolution, const std::string& Indent);

	/**
	 * One line (with Indent and a label) on how the panel stands to the resolution: no panel (Panel null),
	 * the same, or what differs and why it can: a panel attached by the latest advance shows the hint until
	 * it first polls, on the next tick (bPolled false); a polled panel rebuilds only when the slot, the
	 * option or the character changed since its last rebuild.
	 */
	std::string DescribePanelComparison(const FResolution& Resolution, const FPanelState* Panel, bool bPolled, const std::string& Indent);
}
