// Placeholder bodies of the march registry (helper "registry" replaces this file).
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"

namespace orvessa {

std::shared_ptr<TroopsItem> TroopsMgr::GetTroops(int64_t) const {
  return nullptr;
}
void TroopsMgr::RemoveFromDict(int64_t) {}
bool TroopsMgr::DelayShiftDestroy(int64_t) {
  return false;
}
bool TroopsMgr::CheckPointInRect(const TroopsItem*) const {
  return false;
}
engine::Vector3 TroopsMgr::GetTroopsWorldPosition(int64_t) {
  return {};
}
engine::Vector3 TroopsMgr::GetWorldPositionByGridPosition(const engine::Vector2&) {
  return {};
}

}  // namespace orvessa
