// Copyright Tarnel Demo Editor contributors.
#pragma once

#include <cstdint>
#include <string>

namespace PlayKit
{
	/**
	 * The text of a scenario whose catalogue holds EntryCount entries, for measuring and checking how loading
	 * grows with a file. Entry I has its skeletal mesh asset (named by CatalogueMeshName), a row of an
	 * accessory slot's table holding that mesh hard, a catalogue entry object with slot and option, and an item
	 * in the catalogue screen's tile list. A panel object holds the table hard, so every mesh is in memory
	 * before the first step. The steps start a session, add the screen, select the last entry and expect its
	 * mesh as the only tile.
	 */
	std::string MakeCatalogueScenario(int32_t EntryCount);

	/** The name of entry Index's mesh asset (the part of its path after the last "."). */
	std::string CatalogueMeshName(int32_t Index);
}
