/*
 * Looks for the fogged cell nearest to the hot city, leaving out groups the caller already
 * expects. FindUnlockFogGroup turns a script's coordinates into cells, DoFindUnlockFogGroup picks
 * the start and stores the result, and FindFogNeaset walks the grid. The find stays in
 * lastFindFogCoord, which ClickLastFogGroup uses later.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/helper/TextFormat.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Debug.h"
#include "world/ProceduralCity.h"
#include "world/World.h"

namespace orvessa {

engine::Vector2Int FogMgr::FindUnlockFogGroup(const lua::LuaTable& lt) {
  // Not ready gives a zero coordinate and leaves the last find alone; passing this test also means
  // Instance() below is not null.
  if (!IsReady()) return {};
  std::unordered_set<engine::Vector2Int> expected;
  if (lt.IsValid()) {
    lt.ForEach([&expected](const lua::Value& /*key*/, const lua::Value& value) {
      const lua::LuaTable entry = value.AsTable();
      if (!entry.IsValid()) {
        engine::Debug::LogWarning(
            Format("FogMgr.FindUnlockFogGroup: skipped an entry that is a {0}, not a table of "
                   "map coordinates x, y",
                   value.TypeName()));
        return;
      }
      // Each coordinate rules out its whole group, not just the one cell it lies in.
      const PickSquare square = PickSquareOf(static_cast<int32_t>(entry.Get(1).AsInteger()),
                                             static_cast<int32_t>(entry.Get(2).AsInteger()));
      for (int32_t y = square.startY; y <= square.endY; ++y) {
        for (int32_t x = square.startX; x <= square.endX; ++x) expected.insert({x, y});
      }
    });
  }
  return Instance()->DoFindUnlockFogGroup(expected);
}

engine::Vector2Int FogMgr::DoFindUnlockFogGroup(
    const std::unordered_set<engine::Vector2Int>& expected) {
  // Cleared first, so a search without a city or without a result does not leave an older find
  // behind.
  lastFindFogCoord = Zero;
  const std::shared_ptr<ProceduralCity> city = World::GetHotCity();
  if (!city) return lastFindFogCoord;
  const auto [startX, startY] = Pos2FogCell(city->_worldPosition);
  const auto [found, x, y] = FindFogNeaset(startX, startY, expected);
  if (found) {
    const int32_t sizeX = FogCellSizeXByMeter();
    const int32_t sizeY = FogCellSizeYByMeter();
    // The middle of the cell, in map coordinates: x = 4 with a cell size of 6 gives 24 + 3 = 27.
    lastFindFogCoord = {x * sizeX + sizeX / 2, y * sizeY + sizeY / 2};
  }
  return lastFindFogCoord;
}

// Searches outwards ring by ring through side neighbours and stops after the first ring with a
// find. A start off the grid finds nothing.
std::tuple<bool, int32_t, int32_t> FogMgr::FindFogNeaset(
    int32_t x0, int32_t y0, const std::unordered_set<engine::Vector2Int>& expected) {
  const int32_t count = CellCount();
  std::vector<bool> visited(static_cast<size_t>(FogIndexMax()), false);
  std::vector<engine::Vector2Int> frontier;
  std::vector<engine::Vector2Int> layer;
  bool found = false;
  engine::Vector2Int nearest;
  int64_t best = std::numeric_limits<int64_t>::max();

  // A fogged cell outside the expected ones that is nearer than the best so far is the new
  // find and is not expanded; every other cell is, one ring of cells further each layer.
  const auto visit = [&](int32_t vx, int32_t vy) {
    // The bounds test has to come before the index, since an x past the edge would otherwise name
    // a cell in the next row.
    if (vx < 0 || vy < 0 || vx >= count || vy >= count) return;
    const int32_t idx = ToFogIndex(vx, vy);
    if (visited[static_cast<size_t>(idx)]) return;
    // Marked on the first visit, so a cell is queued at most once and the walk ends.
    visited[static_cast<size_t>(idx)] = true;
    const engine::Vector2Int cell(vx, vy);
    if (!expected.contains(cell) && IsInFog(idx, true)) {
      const int64_t dx = int64_t{x0} - vx;
      const int64_t dy = int64_t{y0} - vy;
      if (dx * dx + dy * dy < best) {
        best = dx * dx + dy * dy;
        nearest = cell;
        found = true;
        return;
      }
    }
    frontier.push_back(cell);
  };

  visit(x0, y0);
  while (!found && !frontier.empty()) {
    // The ring being read is kept apart from the one being filled, because visit appends to
    // frontier and could invalidate its iterators.
    layer.swap(frontier);
    frontier.clear();
    // The ring is finished even after a find, since its cells differ in straight distance: two
    // steps away, (2, 0) has square 4 but (1, 1) has 2 and wins.
    for (auto it = layer.rbegin(); it != layer.rend(); ++it) {
      const engine::Vector2Int cell = *it;
      visit(cell.x - 1, cell.y);
      visit(cell.x + 1, cell.y);
      visit(cell.x, cell.y - 1);
      visit(cell.x, cell.y + 1);
    }
  }
  if (!found) return {false, 0, 0};
  return {true, nearest.x, nearest.y};
}

}  // namespace orvessa
