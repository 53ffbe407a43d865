/*
 * Keeps the line objects of each territory owner in a map from prop id to group, and snaps map
 * coordinates to the border grid. Showing, hiding and pausing walk all groups and act on the
 * objects present at that moment; the flag is not stored for lines added later. Clearing destroys
 * a group's objects first and then drops its entry.
 */
#include "overlays/BorderLinesMgr.h"

#include <memory>

#include "overlays/LodBorderLine.h"
#include "platform/engine/core/ObjectStore.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

namespace border_grid_detail {

// The largest snapped value, 715827 cells and a half, still fits 32 bits.
int32_t SnapToBorderGrid(int32_t coordinate, bool halfUnit) {
  // Integer division drops the remainder toward zero, so 7400 becomes 6000 and -7400 becomes
  // -6000. The half unit is added after that: 7500 and -4500.
  const int32_t snapped =
      coordinate / BorderLinesMgr::GridCoordUnit * BorderLinesMgr::GridCoordUnit;
  return halfUnit ? snapped + BorderLinesMgr::GridCoordUnit / 2 : snapped;
}

}  // namespace border_grid_detail

const engine::TypeInfo& BorderLinesMgr::StaticType() {
  static const engine::TypeInfo type("BorderLinesMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<BorderLinesMgr>(); });
  return type;
}

std::pair<int32_t, int32_t> BorderLinesMgr::GetFixGridPos(int32_t coordX, int32_t coordY,
                                                          int32_t range) {
  // Range 3 turns (7400, 3100) into (7500, 4500), and range 2 into (6000, 3000). A negative odd
  // range leaves a remainder of -1 and so adds no half unit.
  const bool halfUnit = range % 2 == 1;
  return {border_grid_detail::SnapToBorderGrid(coordX, halfUnit),
          border_grid_detail::SnapToBorderGrid(coordY, halfUnit)};
}

void BorderLinesMgr::ResetCheckDistance() {
  checkDis = DefualtCheckDistance;
}

// The pointer stays valid while other owners are added or cleared, since map nodes do not move. It
// dangles once this owner is cleared or ClearAll runs.
BorderLinesMgr::BorderGroup* BorderLinesMgr::GetBorderGroup(int64_t propId, bool create) {
  const auto found = _borderLinesDict.find(propId);
  if (found != _borderLinesDict.end()) return &found->second;
  if (!create) return nullptr;
  return &_borderLinesDict[propId];
}

// The references stay in the group, so the caller must drop the entry afterwards, as Clear and
// ClearAll do.
void BorderLinesMgr::DestroyGroup(const BorderGroup& group) {
  ResourceMgr* cache = ResourceMgr::Instance();
  for (const engine::Ref<engine::SceneObject>& line : group) {
    // Lines destroyed elsewhere are passed over; once the asset cache itself is gone, they are
    // destroyed directly so that none outlives its owner's group.
    if (!line) continue;
    if (cache) {
      cache->DestroyObj(line.Get());
    } else {
      engine::Destroy(line.Get());
    }
  }
}

void BorderLinesMgr::Clear(int64_t propId) {
  const auto found = _borderLinesDict.find(propId);
  if (found == _borderLinesDict.end()) return;
  // Must come before the erase, which ends the life of the group being read. An unknown owner has
  // already returned above.
  DestroyGroup(found->second);
  _borderLinesDict.erase(found);
}

void BorderLinesMgr::ClearAll() {
  for (const auto& entry : _borderLinesDict) DestroyGroup(entry.second);
  _borderLinesDict.clear();
}

void BorderLinesMgr::SetLineShow(bool show) {
  for (const auto& entry : _borderLinesDict) {
    for (const engine::Ref<engine::SceneObject>& line : entry.second) {
      if (line) line->SetActive(show);
    }
  }
}

void BorderLinesMgr::SetCanUpdate(bool canUpdate) {
  for (const auto& entry : _borderLinesDict) {
    for (const engine::Ref<engine::SceneObject>& line : entry.second) {
      if (!line) continue;
      // Objects without a LodBorderLine are passed over.
      if (LodBorderLine* lod = line->GetComponent<LodBorderLine>()) lod->SetCanUpdate(canUpdate);
    }
  }
}

}  // namespace orvessa
