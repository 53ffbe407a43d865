/*
 * Checks a tile in stages, each making the reads of the next one possible: the header is copied
 * out, its counts are bounded, the array offsets computed from them are compared with the real
 * length, and only then are elements read by index. The first failed test returns its message, so
 * the order of the stages must be kept.
 */
#include "platform/navigation/TileDataCheck.h"

#include <cstring>

#include <DetourCommon.h>
#include <DetourNavMesh.h>

namespace navigation {

namespace {

// One element of an array in the tile, copied out: the bytes need not be aligned.
template <typename T>
T At(std::span<const uint8_t> tile, size_t offset, size_t index) {
  T value;
  std::memcpy(&value, tile.data() + offset + index * sizeof(T), sizeof(T));
  return value;
}

// Rounds up to a multiple of 4, as Detour pads its tile arrays: 5 gives (5 + 3) & ~3 = 8, and 8
// stays 8.
size_t Aligned(size_t size) {
  return (size + 3) & ~size_t{3};
}

}  // namespace

std::string CheckTileData(std::span<const uint8_t> tile) {
  if (tile.size() < sizeof(dtMeshHeader)) {
    return "shorter than a tile header";
  }
  dtMeshHeader header;
  std::memcpy(&header, tile.data(), sizeof header);
  if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
    return "not a Detour tile of this version";
  }
  const int counts[] = {header.vertCount,       header.polyCount,       header.maxLinkCount,
                        header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                        header.bvNodeCount,     header.offMeshConCount, header.offMeshBase};
  // Must come before the offsets: a negative count would convert to a huge size_t in the products
  // below.
  for (int count : counts) {
    if (count < 0 || count > (1 << 24)) {
      return "a count in the tile header is out of range";
    }
  }
  const size_t vertsAt = Aligned(sizeof(dtMeshHeader));
  const size_t polysAt = vertsAt + Aligned(sizeof(float) * 3 * header.vertCount);
  const size_t linksAt = polysAt + Aligned(sizeof(dtPoly) * header.polyCount);
  const size_t detailMeshesAt = linksAt + Aligned(sizeof(dtLink) * header.maxLinkCount);
  const size_t detailVertsAt =
      detailMeshesAt + Aligned(sizeof(dtPolyDetail) * header.detailMeshCount);
  const size_t detailTrisAt = detailVertsAt + Aligned(sizeof(float) * 3 * header.detailVertCount);
  const size_t bvAt = detailTrisAt + Aligned(4 * static_cast<size_t>(header.detailTriCount));
  const size_t offMeshAt = bvAt + Aligned(sizeof(dtBVNode) * header.bvNodeCount);
  const size_t end = offMeshAt + Aligned(sizeof(dtOffMeshConnection) * header.offMeshConCount);
  // Equality puts each array wholly inside the tile, which lets At read without a bounds check of
  // its own.
  if (end != tile.size()) {
    return "its length does not match the counts in its header";
  }
  // Off-mesh polygons follow the ground ones and have no detail mesh: with 10 polygons and 2
  // connections, both the base and the detail count must be 8.
  if (header.offMeshBase > header.polyCount ||
      header.polyCount - header.offMeshBase != header.offMeshConCount ||
      header.detailMeshCount != header.offMeshBase) {
    return "its polygon and off-mesh counts disagree";
  }
  const auto polyCount = static_cast<unsigned>(header.polyCount);
  for (int p = 0; p < header.polyCount; ++p) {
    const auto poly = At<dtPoly>(tile, polysAt, static_cast<size_t>(p));
    // Bounds the loop below, since verts and neis hold DT_VERTS_PER_POLYGON elements each.
    if (poly.vertCount > DT_VERTS_PER_POLYGON) {
      return "polygon " + std::to_string(p) + " has too many vertices";
    }
    for (int v = 0; v < poly.vertCount; ++v) {
      // An internal neighbour is stored as its index plus 1, with 0 for none, so a value equal to
      // polyCount is still valid. DT_EXT_LINK marks a side on the tile border, which names no
      // polygon here.
      const unsigned short neighbour = poly.neis[v];
      if (poly.verts[v] >= header.vertCount ||
          ((neighbour & DT_EXT_LINK) == 0 && neighbour > polyCount)) {
        return "polygon " + std::to_string(p) + " refers outside the tile";
      }
    }
    if (p < header.detailMeshCount) {
      const auto detail = At<dtPolyDetail>(tile, detailMeshesAt, static_cast<size_t>(p));
      if (static_cast<size_t>(detail.vertBase) + detail.vertCount >
              static_cast<size_t>(header.detailVertCount) ||
          static_cast<size_t>(detail.triBase) + detail.triCount >
              static_cast<size_t>(header.detailTriCount)) {
        return "the detail of polygon " + std::to_string(p) + " refers outside the tile";
      }
      for (unsigned t = 0; t < detail.triCount; ++t) {
        const size_t triAt = detailTrisAt + 4 * (static_cast<size_t>(detail.triBase) + t);
        for (int k = 0; k < 3; ++k) {
          // Indices count the polygon's own vertices first and its detail vertices after: with 4
          // and 2, the values 0 to 5 pass.
          if (tile[triAt + k] >= poly.vertCount + detail.vertCount) {
            return "a detail triangle of polygon " + std::to_string(p) + " refers outside it";
          }
        }
      }
    }
  }
  for (int n = 0; n < header.bvNodeCount; ++n) {
    // With 10 nodes, node 7 may jump by at most 3, landing just past the last node. The widening
    // keeps the negation of the lowest int from overflowing.
    const auto node = At<dtBVNode>(tile, bvAt, static_cast<size_t>(n));
    // A leaf names a polygon; an inner node a negative jump that must stay in the tree.
    if ((node.i >= 0 && node.i >= header.polyCount) ||
        (node.i < 0 && -static_cast<long long>(node.i) > header.bvNodeCount - n)) {
      return "tree node " + std::to_string(n) + " refers outside the tile";
    }
  }
  for (int c = 0; c < header.offMeshConCount; ++c) {
    const auto connection = At<dtOffMeshConnection>(tile, offMeshAt, static_cast<size_t>(c));
    if (connection.poly >= polyCount) {
      return "off-mesh connection " + std::to_string(c) + " refers outside the tile";
    }
  }
  return {};
}

}  // namespace navigation
