// The march registry's relays from streaming and the zoom-level manager to every march, and the
// sight tests of marches against the camera's test rectangle.
#include <memory>
#include <vector>

#include "camera/CameraManager.h"
#include "marches/MapBiology.h"
#include "marches/ScoutItem.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "world/World.h"

namespace orvessa {

namespace troops_sight {

// The sight margin of a test when the caller gives none.
constexpr float kDefaultSightBorder = 6.0f;

float BorderOrDefault(float border) {
  return border == 0.0f ? kDefaultSightBorder : border;
}

}  // namespace troops_sight

bool TroopsMgr::RectTest(float x, float z, float border) {
  // The rig the manager was made with, else the one of the scene now (the manager may be made
  // before the rig).
  const TroopsMgr* manager = Instance();
  const CameraManager* camera =
      manager && manager->cammgr ? manager->cammgr.Get() : CameraManager::Instance();
  return camera && camera->CheckPointInRect(x, z, border);
}

bool TroopsMgr::IsOwnData(const MapBiologyData* data) {
  return data && data->pid == GetPID();
}

void TroopsMgr::RefreshTile() {
  for (const std::shared_ptr<TroopsItem>& march : Children()) {
    const bool inSight = CheckPointInRect(march.get());
    // A march waiting for its paced destruction that comes back into view stays.
    if (inSight && !march->IsInSight()) CheckRrecover(march->_id);
    march->ChangeInSight(inSight);
  }
  if (!m_onRefreshTileToLua.IsEmpty()) m_onRefreshTileToLua.Call({});
}

bool TroopsMgr::CheckPointInRect(const TroopsItem* troops) const {
  if (!troops) return false;
  if (IsOwnData(troops->mapBiologyData.get())) return true;
  return RectTest(troops->_worldPosition.x, troops->_worldPosition.z, troops->_sightBorderSize);
}

void TroopsMgr::SetOnRefreshTileToLua(const lua::LuaFunction& callback) {
  if (TroopsMgr* manager = Instance()) manager->m_onRefreshTileToLua = callback;
}

void TroopsMgr::OnLodChanged(int oldLv, int newLv) {
  if (TroopsItemLod2* symbols = TroopsItemLod2::Instance()) symbols->OnLodChanged(oldLv, newLv);
  if (TroopsGuidePath* guide = troopsGuidePath.Get()) guide->OnLodChanged(oldLv, newLv);
  for (const std::shared_ptr<TroopsItem>& march : Children()) {
    march->Refresh(oldLv, newLv);
  }
  for (const std::shared_ptr<ScoutItem>& scout : Scouts()) {
    scout->Refresh(oldLv, newLv);
  }
}

void TroopsMgr::OnSightDistanceChanged(float previousDistance, float currentDistance) {
  if (previousDistance == currentDistance) return;
  for (const std::shared_ptr<TroopsItem>& march : Children()) {
    march->OnSightDistanceChanged(currentDistance);
  }
}

bool TroopsMgr::CheckTroopsInSight(float wpx, float wpy, float sightBorderSize) {
  return RectTest(wpx, wpy, troops_sight::BorderOrDefault(sightBorderSize));
}

bool TroopsMgr::CheckTroopsInSightById(int64_t id, int32_t coordx, int32_t coordy,
                                       float sightBorderSize) {
  engine::Vector3 point = GetTroopsWorldPosition(id);
  if (point == engine::Vector3()) point = World::Coord2Pos(coordx, coordy, 0);
  return RectTest(point.x, point.z, sightBorderSize);
}

}  // namespace orvessa
