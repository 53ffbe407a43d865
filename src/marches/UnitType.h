#pragma once

#include <cstdint>

namespace orvessa {

// The kinds of moving map creatures: what a creature's data was declared for and which registry
// holds it (marches, carts and scouts the march manager; monsters the world registry; arena and
// dungeon marches their scene managers).
enum class UnitType : int32_t {
  None = -1,
  Troop = 0,
  Monster = 1,
  Transport = 2,
  Scout = 3,
  Arena = 4,
  Dungeon = 5,
  Guide = 6,
};

// The kind's name ("Monster"); a value without a name reads as its number.
const char* UnitTypeName(UnitType type);

// The kinds the arena and dungeon scenes hold (Arena, Dungeon, Guide): drawn whole at every
// zoom level, so without far-zoom symbols, and kept by their scene managers, not by the march
// manager, though they may share ids with the world's marches.
bool IsSceneMarchType(UnitType type);

}  // namespace orvessa
