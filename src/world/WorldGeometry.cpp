// Map geometry of the world facade: the settings and the conversions between world positions
// and map coordinates.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The conversions divide by every geometry setting, so none may be 0 or less.
template <class T>
bool Positive(T value, const char* name) {
  if (value > T(0)) return true;
  engine::Debug::LogError(
      Format("World.{0}: {1} refused, the map geometry needs a value above 0.", name, value));
  return false;
}

// floor(v × 1000 / grid size) in single precision, kept in the 32-bit range.
int32_t RawCoord(float v, float gridSize) {
  const float raw = std::floor((v * 1000.0f) / gridSize);
  if (!(raw > -2147483648.0f)) return INT32_MIN;
  if (raw >= 2147483648.0f) return INT32_MAX;
  return static_cast<int32_t>(raw);
}

// floor(tiles) clamped to the tiles of the whole plane along one axis.
int32_t ClampTile(float tiles, int32_t tilesPerBlock) {
  const int32_t last = tilesPerBlock * World::ServerCount() - 1;
  const float floored = std::floor(tiles);
  if (!(floored > 0.0f)) return 0;
  if (floored >= static_cast<float>(last)) return last;
  return static_cast<int32_t>(floored);
}

}  // namespace

void World::SetGridSize(float size) {
  if (Positive(size, "GridSize")) gridSize = size;
}

void World::SetTileCountX(int count) {
  if (Positive(count, "TileCountX")) tileCountX = count;
}

void World::SetTileCountY(int count) {
  if (Positive(count, "TileCountY")) tileCountY = count;
}

void World::SetTileSize(float size) {
  if (Positive(size, "TileSize")) tileSize = size;
}

void World::SetServerCount(int count) {
  if (Positive(count, "ServerCount")) serverCount = count;
}

int32_t World::MaxCoordX() {
  return tileCountX * static_cast<int32_t>(tileSize / gridSize) * 1000;
}

int32_t World::MaxCoordY() {
  return tileCountY * static_cast<int32_t>(tileSize / gridSize) * 1000;
}

engine::Vector3 World::Coord2Pos(int32_t coordX, int32_t coordY, int32_t svrIdx) {
  const int32_t bx = svrIdx / serverCount;
  const int32_t bz = svrIdx % serverCount;
  if (bx > 0 || bz > 0) {
    const float x =
        gridSize * (static_cast<float>(static_cast<int64_t>(bx) * MaxCoordX() + coordX) / 1000.0f);
    const float z =
        gridSize * (static_cast<float>(static_cast<int64_t>(bz) * MaxCoordY() + coordY) / 1000.0f);
    return {x, 0.0f, z};
  }
  return {static_cast<float>(coordX) / 1000.0f * gridSize, 0.0f,
          static_cast<float>(coordY) / 1000.0f * gridSize};
}

MapCoord World::Pos2Coord(const engine::Vector3& position) {
  const MapCoord raw = Pos2CoordAbsolute(position);
  // A tile smaller than a grid leaves a block no extent: nothing to reduce by.
  const int32_t maxX = MaxCoordX();
  const int32_t maxY = MaxCoordY();
  return {maxX > 0 ? raw.x % maxX : raw.x, maxY > 0 ? raw.y % maxY : raw.y};
}

MapCoord World::Pos2CoordAbsolute(const engine::Vector3& position) {
  return {RawCoord(position.x, gridSize), RawCoord(position.z, gridSize)};
}

TileXZ World::Pos2TileXZ(float x, float z) {
  return {ClampTile(x / tileSize, tileCountX), ClampTile(z / tileSize, tileCountY)};
}

int32_t World::TileKey(int32_t tx, int32_t tz) {
  const int32_t lastX = tileCountX * serverCount - 1;
  const int32_t lastZ = tileCountY * serverCount - 1;
  return std::clamp(tx, 0, lastX) * 1000 + std::clamp(tz, 0, lastZ);
}

}  // namespace orvessa
