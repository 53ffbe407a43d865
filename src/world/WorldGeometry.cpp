// Map geometry of the world facade: the settings and the conversions between world positions
// and map coordinates.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa {

// File-local helpers, named apart so that a unity batch merging this source with others keeps
// them apart.
namespace world_geometry {
namespace {

// The conversions divide by every geometry setting, so none may be 0 or less.
template <class T>
bool Positive(T value, const char* name) {
  // A NaN fails this comparison too, so it is refused together with zero and negative values.
  if (value > T(0)) return true;
  engine::Debug::LogError(
      Format("World.{0}: {1} refused, the map geometry needs a value above 0.", name, value));
  return false;
}

// floor(v × 1000 / grid size) in single precision, kept in the 32-bit range.
int32_t RawCoord(float v, float gridSize) {
  // With a grid size of 2, v = 3.5 gives 3500 / 2 = 1750. Because of floor, v = -0.001 gives -0.5
  // and then -1, so positions just below zero do not fall into coordinate 0.
  const float raw = std::floor((v * 1000.0f) / gridSize);
  // Written as a negated test so that a NaN ends here as well; casting a NaN or an out-of-range
  // float to an integer is undefined.
  if (!(raw > -2147483648.0f)) return INT32_MIN;
  // The bound is 2^31, since INT32_MAX itself has no exact float value.
  if (raw >= 2147483648.0f) return INT32_MAX;
  return static_cast<int32_t>(raw);
}

// floor(v / size), clamped to first … last in floating point so that no cast overflows.
int32_t ClampedTile(float v, float size, int32_t last) {
  const float tile = std::floor(v / size);
  // Negative positions, NaN and tile 0 itself all leave here.
  if (!(tile > 0.0f)) return 0;
  // With size 10 and last 4, v = 73 is tile 7 and comes back as 4, while v = 23 stays tile 2.
  if (tile >= static_cast<float>(last)) return last;
  return static_cast<int32_t>(tile);
}

// Quotient and remainder by a block's coordinate extent; a block without extent (a tile smaller
// than a grid) has nothing to divide by: quotient 0, the value kept.
int32_t BlockOf(int32_t raw, int32_t extent) {
  // With an extent of 5000, raw 12345 lies in block 2, and InBlock gives 2345 as the place within
  // it.
  return extent > 0 ? raw / extent : 0;
}
int32_t InBlock(int32_t raw, int32_t extent) {
  // The remainder keeps the sign of raw, so -1 stays -1 and a position below zero remains
  // recognisable.
  return extent > 0 ? raw % extent : raw;
}

// The last tile index along an axis of the whole plane.
int32_t LastTileX() {
  // Tiles run through all server blocks: 10 tiles per block and a server count of 3 give 29.
  return World::TileCountX() * World::ServerCount() - 1;
}
int32_t LastTileZ() {
  return World::TileCountY() * World::ServerCount() - 1;
}

}  // namespace
}  // namespace world_geometry

void World::SetGridSize(float size) {
  // A refused value leaves the earlier setting in force; the setters below work the same way.
  if (world_geometry::Positive(size, "GridSize")) gridSize = size;
}

void World::SetTileCountX(int count) {
  if (world_geometry::Positive(count, "TileCountX")) tileCountX = count;
}

void World::SetTileCountY(int count) {
  if (world_geometry::Positive(count, "TileCountY")) tileCountY = count;
}

void World::SetTileSize(float size) {
  if (world_geometry::Positive(size, "TileSize")) tileSize = size;
}

void World::SetServerCount(int count) {
  if (world_geometry::Positive(count, "ServerCount")) serverCount = count;
}

void World::SetTileSizeB(float size) {
  if (world_geometry::Positive(size, "TileSizeB")) tileSizeB = size;
}

void World::SetTileSizeC(float size) {
  if (world_geometry::Positive(size, "TileSizeC")) tileSizeC = size;
}

void World::SetTileByGridSize(int grids) {
  if (world_geometry::Positive(grids, "TileByGridSize")) tileByGridSize = grids;
}

void World::SetBlockCoord(int coordUnits) {
  if (world_geometry::Positive(coordUnits, "BlockCoord")) blockCoord = coordUnits;
}

int32_t World::MaxCoordX() {
  // The cast drops a partial grid before multiplying: tile size 25 and grid size 2 give 12 grids
  // per tile, so 10 tiles make 120000. A tile smaller than a grid gives 0, the case BlockOf and
  // InBlock guard against.
  return tileCountX * static_cast<int32_t>(tileSize / gridSize) * 1000;
}

int32_t World::MaxCoordY() {
  return tileCountY * static_cast<int32_t>(tileSize / gridSize) * 1000;
}

engine::Vector2 World::MaxWorldPos() {
  // This covers one server's block; the server count does not enter.
  return {tileSize * static_cast<float>(tileCountX), tileSize * static_cast<float>(tileCountY)};
}

float World::HalfWorldSizeX() {
  return tileSize * static_cast<float>(tileCountX) * 0.5f;
}

float World::HalfWorldSizeY() {
  return tileSize * static_cast<float>(tileCountY) * 0.5f;
}

engine::Vector3 World::Coord2Pos(int32_t coordX, int32_t coordY, int32_t svrIdx) {
  const int32_t bx = svrIdx / serverCount;
  const int32_t bz = svrIdx % serverCount;
  if (bx > 0 || bz > 0) {
    // The block offset is added in 64 bits, because block number times extent may exceed the
    // 32-bit range before the division by 1000.
    const float x =
        gridSize * (static_cast<float>(static_cast<int64_t>(bx) * MaxCoordX() + coordX) / 1000.0f);
    const float z =
        gridSize * (static_cast<float>(static_cast<int64_t>(bz) * MaxCoordY() + coordY) / 1000.0f);
    return {x, 0.0f, z};
  }
  // Coordinates count thousandths of a grid: with a grid size of 2, coordX 1750 gives 3.5.
  return {static_cast<float>(coordX) / 1000.0f * gridSize, 0.0f,
          static_cast<float>(coordY) / 1000.0f * gridSize};
}

MapCoord World::Pos2Coord(const engine::Vector3& position) {
  return Pos2Coord(position.x, position.z);
}

MapCoord World::Pos2Coord(float x, float z) {
  const ServerMapCoord coord = Pos2Coord3(x, z);
  return {coord.x, coord.y};
}

ServerMapCoord World::Pos2Coord3(const engine::Vector3& position) {
  return Pos2Coord3(position.x, position.z);
}

ServerMapCoord World::Pos2Coord3(float x, float z) {
  const int32_t rawX = world_geometry::RawCoord(x, gridSize);
  const int32_t rawZ = world_geometry::RawCoord(z, gridSize);
  const int32_t maxX = MaxCoordX();
  const int32_t maxY = MaxCoordY();
  // Stays -1 when either axis is below zero, as such a position belongs to no server block.
  int32_t svrIdx = -1;
  if (rawX >= 0 && rawZ >= 0) {
    const int64_t index = static_cast<int64_t>(world_geometry::BlockOf(rawX, maxX)) +
                          static_cast<int64_t>(world_geometry::BlockOf(rawZ, maxY)) * serverCount;
    // The index is summed in 64 bits and capped here, so that a far position cannot wrap to a
    // negative index.
    svrIdx = static_cast<int32_t>(std::min<int64_t>(index, INT32_MAX));
  }
  return {world_geometry::InBlock(rawX, maxX), world_geometry::InBlock(rawZ, maxY), svrIdx};
}

MapCoord World::Pos2CoordAbsolute(const engine::Vector3& position) {
  // Unlike Pos2Coord, the result is not reduced to a single server block.
  return {world_geometry::RawCoord(position.x, gridSize),
          world_geometry::RawCoord(position.z, gridSize)};
}

TileXZ World::Pos2TileXZ(float x, float z) {
  // A position off the plane yields the nearest border tile, so callers get an index within the
  // plane.
  return {world_geometry::ClampedTile(x, tileSize, world_geometry::LastTileX()),
          world_geometry::ClampedTile(z, tileSize, world_geometry::LastTileZ())};
}

int32_t World::TileKey(int32_t tx, int32_t tz) {
  // Each index is clamped below kTileKeyRoom so that tz cannot spill into the part of the key that
  // holds tx. Tile (2, 5) becomes 2 * kTileKeyRoom + 5.
  return std::clamp(tx, 0, kTileKeyRoom - 1) * kTileKeyRoom + std::clamp(tz, 0, kTileKeyRoom - 1);
}

void World::ParseTileKey(int32_t key, int32_t& tx, int32_t& tz) {
  // Undoes TileKey; an index that was clamped there comes back as the clamped one.
  tx = key / kTileKeyRoom;
  tz = key % kTileKeyRoom;
}

engine::Vector3 World::GetTileCenterPos(const engine::Vector3& position) {
  const TileXZ tile = Pos2TileXZ(position.x, position.z);
  // With a tile size of 10, x = 23 lies in tile 2 and gives 25. The height is set to 0, and a
  // position off the plane gets the centre of a border tile.
  return {(static_cast<float>(tile.x) + 0.5f) * tileSize, 0.0f,
          (static_cast<float>(tile.z) + 0.5f) * tileSize};
}

engine::Vector3 World::GetCellCenterPos(const engine::Vector3& position, float cellWidth) {
  if (!(cellWidth > 0.0f)) {
    engine::Debug::LogError(Format(
        "World.GetCellCenterPos: a cell width of {0} refused, it must be above 0.", cellWidth));
    return position;
  }
  // Cells are not clamped to the map: with a width of 4, x = -1 falls in cell -1 and gives -2. The
  // height of the position is kept.
  return {(std::floor(position.x / cellWidth) + 0.5f) * cellWidth, position.y,
          (std::floor(position.z / cellWidth) + 0.5f) * cellWidth};
}

}  // namespace orvessa
