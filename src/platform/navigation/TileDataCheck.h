#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace navigation {

// Whether the bytes of one tile are a whole Detour tile: its header's magic and version, a
// length equal to the size its counts give, and every polygon, vertex, detail, tree and
// off-mesh index inside its own arrays. Detour trusts the tile it is given and reads through
// these indices, so a damaged tile must be refused before it reaches the mesh. Empty error
// when the tile is whole.
std::string CheckTileData(std::span<const uint8_t> tile);

}  // namespace navigation
