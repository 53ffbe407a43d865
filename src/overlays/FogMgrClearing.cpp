/*
 * Keeps a count for each cell of the units and member cities that hold it clear, and redraws cells
 * as those counts come and go. Unit calls turn a fog index into a cell, adjust the counts over a
 * square around it and redraw only the cells whose state changed. City batches adjust counts over
 * many squares first, then paint the touched cells and refresh the blocks once. Both share
 * tmpOccupyItems, which has an entry only for counts of 1 or more, and tmpOccupyBits, which
 * mirrors whether an entry exists. A unit's square must be lowered with the same centre and depth
 * it was raised with.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>

#include "core/helper/TextFormat.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

// Member cities clear the cells within this many cells of their own on each axis.
constexpr int32_t kMemberCityReach = 2;

int32_t CellOfCoord(int32_t coord, int32_t cellSize) {
  return cellSize == 0 ? 0 : coord / cellSize;
}

void MovementNote(const char* what, int64_t id, int32_t fidx, int32_t depth) {
  if (FogMgr::FogDebug <= 0) return;
  engine::Debug::LogWarning(
      Format("-- FogMgr.{0} id:{1} fogIdx:{2} depth:{3}\n", what, id, fidx, depth));
}

}  // namespace

// Add and remove act on any live manager, as the update does: counts are per cell, so dropping
// an add or a remove made before the fog was ready would leave the unit's later update and
// remove unpaired, and cells clear (or fogged) for good.
void FogMgr::MoveableAdd(int64_t id, int32_t fidx, int32_t depth) {
  FogMgr* fog = Instance();
  if (!fog) return;
  MovementNote("MoveableAdd", id, fidx, depth);
  const engine::Vector2Int centre = FromFogIndex(fidx);
  // The old index of 0 means there is no earlier square to lower, and cells open without an
  // effect.
  fog->MoveOccupyItems(centre.x, centre.y, depth, 0, false);
}

// One depth serves both squares, so it has to be the depth the unit was last counted with, or the
// old square is not lowered cell for cell.
void FogMgr::MoveableUpdate(int64_t id, int32_t fidx, int32_t depth, int32_t fidxOld) {
  FogMgr* fog = Instance();
  if (!fog) return;
  MovementNote("MoveableUpdate", id, fidx, depth);
  const engine::Vector2Int centre = FromFogIndex(fidx);
  fog->MoveOccupyItems(centre.x, centre.y, depth, fidxOld, true);
}

// Expects the cell the unit was last counted at, not the one it may be heading for.
void FogMgr::MoveableRemove(int64_t id, int32_t fidxOld, int32_t depth) {
  FogMgr* fog = Instance();
  if (!fog) return;
  MovementNote("MoveableRemove", id, fidxOld, depth);
  const engine::Vector2Int centre = FromFogIndex(fidxOld);
  fog->RemoveOccupyItems(centre.x, centre.y, depth);
}

// Visits a square of 2 * depth + 1 cells a side, cut at the grid's edges, so visit only gets
// indices of real cells. On a grid of 20 a side, centre (1, 5) with depth 2 covers x 0 to 3 and y
// 3 to 7, which is 20 cells. A negative depth visits nothing.
void FogMgr::ForEachSquareCell(int32_t x, int32_t y, int32_t depth,
                               const std::function<void(int32_t)>& visit) {
  // In 64 bits: a script's depth may be as large as an int goes.
  const int64_t last = int64_t{CellCount()} - 1;
  const int64_t minX = std::max<int64_t>(int64_t{x} - depth, 0);
  const int64_t maxX = std::min<int64_t>(int64_t{x} + depth, last);
  const int64_t minY = std::max<int64_t>(int64_t{y} - depth, 0);
  const int64_t maxY = std::min<int64_t>(int64_t{y} + depth, last);
  for (int64_t cy = minY; cy <= maxY; ++cy) {
    for (int64_t cx = minX; cx <= maxX; ++cx) {
      visit(ToFogIndex(static_cast<int32_t>(cx), static_cast<int32_t>(cy)));
    }
  }
}

void FogMgr::RaiseTempCount(int32_t idx) {
  // A missing entry starts at 0, so the first holder makes it 1 and sets the bit. Later holders
  // leave the bit as it is.
  if (++tmpOccupyItems[idx] == 1) tmpOccupyBits.Set(idx, true);
}

void FogMgr::EraseTempCount(std::unordered_map<int32_t, int32_t>::iterator entry) {
  // The bit goes first because the erase invalidates the entry that holds the index.
  tmpOccupyBits.Set(entry->first, false);
  tmpOccupyItems.erase(entry);
}

void FogMgr::ClearTempCounts() {
  tmpOccupyItems.clear();
  tmpOccupyBits.Resize(FogIndexMax());
}

void FogMgr::RaiseCount(int32_t idx) {
  RaiseTempCount(idx);
}

// Two holders become one and the cell stays clear; the last one takes the entry and its bit away.
// Nothing is drawn here, as MoveOccupyItems compares states at the end.
void FogMgr::LowerCount(int32_t idx) {
  const auto entry = tmpOccupyItems.find(idx);
  if (entry == tmpOccupyItems.end()) return;
  if (entry->second <= 1) {
    EraseTempCount(entry);
  } else {
    --entry->second;
  }
}

// Notes the state of both squares, lowers the old, raises the new, then compares. A unit of depth
// 1 going from (5, 5) to (6, 5) gives up column 4 and gains column 7. Columns 5 and 6 may drop to
// no count and return to 1, but that is never drawn.
void FogMgr::MoveOccupyItems(int32_t x, int32_t y, int32_t depth, int32_t oldIdx, bool showEffect) {
  moveingTemp.clear();
  ForEachSquareCell(x, y, depth, [this](int32_t idx) { moveingTemp[idx] = IsInFog(idx, true); });
  if (oldIdx != 0) {
    const engine::Vector2Int old = FromFogIndex(oldIdx);
    ForEachSquareCell(old.x, old.y, depth, [this](int32_t idx) {
      // Must precede LowerCount to note the state before the move. Cells in both squares keep the
      // state noted first.
      moveingTemp.try_emplace(idx, IsInFog(idx, true));
      LowerCount(idx);
    });
  }
  ForEachSquareCell(x, y, depth, [this](int32_t idx) { RaiseCount(idx); });
  // Only cells whose state flipped are drawn again, so a move over open land draws nothing.
  for (const auto& entry : moveingTemp) {
    const int32_t idx = entry.first;
    const bool fogged = IsInFog(idx, true);
    if (fogged == entry.second) continue;
    const engine::Vector2Int cell = FromFogIndex(idx);
    if (fogged) {
      RevertFogCell(idx, cell.x, cell.y, showEffect);
    } else {
      OpenFogCell(idx, cell.x, cell.y, showEffect);
    }
    fogCellDirtied.insert(idx);
  }
}

void FogMgr::RemoveOccupyItems(int32_t x, int32_t y, int32_t depth) {
  ForEachSquareCell(x, y, depth, [this](int32_t idx) {
    const auto entry = tmpOccupyItems.find(idx);
    if (entry == tmpOccupyItems.end()) return;
    if (entry->second > 1) {
      --entry->second;
      return;
    }
    EraseTempCount(entry);
    // Losing the last count does not always bring fog back, since the cell may be clear for
    // another reason, such as being unlocked.
    if (!IsInFog(idx, true)) return;
    const engine::Vector2Int cell = FromFogIndex(idx);
    RevertFogCell(idx, cell.x, cell.y, false);
    fogCellDirtied.insert(idx);
  });
}

void FogMgr::ReleaseMemberCity(int32_t cellX, int32_t cellY, bool ready,
                               std::unordered_set<int32_t>& noted) {
  ForEachSquareCell(cellX, cellY, kMemberCityReach, [this, ready, &noted](int32_t idx) {
    // Noted whatever happens to the count, so the batch repaints this cell at its end.
    noted.insert(idx);
    const auto entry = tmpOccupyItems.find(idx);
    if (entry != tmpOccupyItems.end()) {
      if (entry->second >= 2) {
        --entry->second;
        return;
      }
      EraseTempCount(entry);
      if (!ready) RemovePendingCell(idx);
      return;
    }
    // A release without a count is reported, and the cell still ends with a count of 1.
    const engine::Vector2Int cell = FromFogIndex(idx);
    engine::Debug::LogWarning(Format("-- Delete faild, not found.{0},{1}\n", cell.x, cell.y));
    RaiseTempCount(idx);
    if (!ready) AddPendingCell(idx);
  });
}

void FogMgr::OccupyMemberCity(int32_t cellX, int32_t cellY, std::unordered_set<int32_t>& noted) {
  ForEachSquareCell(cellX, cellY, kMemberCityReach, [this, &noted](int32_t idx) {
    noted.insert(idx);
    const auto entry = tmpOccupyItems.find(idx);
    if (entry != tmpOccupyItems.end()) {
      // The bit is already set for an existing entry, so raising the number is enough.
      ++entry->second;
      return;
    }
    RaiseTempCount(idx);
    AddPendingCell(idx);
  });
}

// Each entry carries the new x and z in fields 2 and 3 and the old ones in 4 and 5, as map
// coordinates. With cells of 100, a new place of (1250, 830) is cell (12, 8) and clears x 10 to 14
// and y 6 to 10.
void FogMgr::UpdateMemeberCityBatch(const lua::LuaTable& param) {
  FogMgr* fog = Instance();
  if (!fog || !param.IsValid()) return;
  const int32_t sizeX = FogCellSizeXByMeter();
  const int32_t sizeY = FogCellSizeYByMeter();
  // Taken once: a cell joining the pending list creates it, which would make the fog count as
  // ready half-way through the batch.
  const bool ready = IsReady();
  // Squares of nearby cities overlap, and the set has each shared cell painted once.
  std::unordered_set<int32_t> noted;
  const int64_t length = param.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::LuaTable entry = param.Get(i).AsTable();
    if (!entry.IsValid()) {
      engine::Debug::LogWarning(
          Format("FogMgr.UpdateMemeberCityBatch: entry {0} is no table; skipped", i));
      continue;
    }
    const auto field = [&entry](int64_t k) {
      return static_cast<int32_t>(entry.Get(k).AsInteger());
    };
    const int32_t newX = field(2);
    const int32_t newZ = field(3);
    const int32_t oldX = field(4);
    const int32_t oldZ = field(5);
    if (newX == 0 && newZ == 0 && oldX == 0 && oldZ == 0) continue;
    if (oldX != 0 && oldZ != 0) {
      fog->ReleaseMemberCity(CellOfCoord(oldX, sizeX), CellOfCoord(oldZ, sizeY), ready, noted);
      // An old place without a new one is a removal, so there is nothing to occupy.
      if (newX == 0 || newZ == 0) continue;
    }
    fog->OccupyMemberCity(CellOfCoord(newX, sizeX), CellOfCoord(newZ, sizeY), noted);
  }
  if (noted.empty()) return;
  for (const int32_t idx : noted) {
    // Every touched cell is painted from its final state, because the batch does not track which
    // ones flipped.
    const bool open = fog->fogUnlockData.Test(idx) || fog->IsTempClear(idx);
    fog->SetMaskPixel(idx, open ? FogColorOff : FogColorOn);
  }
  // Runs after all counts have settled, and listeners are told last, so they find the mask and
  // blocks up to date.
  fog->UpdateFogBlockList();
  fog->onStateChanged.Invoke();
}

}  // namespace orvessa
