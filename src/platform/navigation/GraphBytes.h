#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <DetourNavMesh.h>

namespace navigation {

// The container of a navigation graph: the mesh parameters and the tiles Detour's builder
// made, each kept as its own bytes. docs/formats.md describes the layout.
struct GraphContainer {
  dtNavMeshParams params{};
  std::vector<std::vector<uint8_t>> tiles;
};

// "ONAV" read as a little-endian 32-bit number.
inline constexpr uint32_t kGraphMagic = 0x56414E4Fu;
inline constexpr uint32_t kGraphVersion = 1;

std::vector<uint8_t> WriteGraphBytes(const GraphContainer& graph);

// The container in bytes, or nothing with the reason in error: a wrong magic or version, a
// length that runs past the buffer, an empty tile, bytes left over after the last tile, or a
// tile whose content does not match its own header (TileDataCheck).
std::optional<GraphContainer> ReadGraphBytes(std::span<const uint8_t> bytes, std::string& error);

}  // namespace navigation
