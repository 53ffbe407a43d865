// The march manager's answers to the creatures' movers: the own player's id, the sight test
// after each step and a march's stored world position.
#include <memory>
#include <optional>
#include <string>

#include "camera/CameraManager.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyMgr.h"
#include "marches/TroopsMgr.h"

namespace orvessa {

namespace troops_mgr_creatures {

// The sight margin of a mover's test when the caller gives none.
constexpr float kDefaultMoveSightBorder = 6.0f;
// The creature kind the world registry holds.
constexpr int32_t kMonsterUnitType = static_cast<int32_t>(UnitType::Monster);

}  // namespace troops_mgr_creatures

std::optional<std::string> TroopsMgr::GetPID() {
  const TroopsMgr* manager = Instance();
  return manager ? manager->PID : std::nullopt;
}

void TroopsMgr::DoMoveCheckTroopsInSight(int64_t id, int32_t uType, float wpx, float wpy,
                                         float sightBorderSize) {
  // Marches, carts and scouts are looked up here too once the march registry holds them.
  const std::shared_ptr<MapBiology> creature = uType == troops_mgr_creatures::kMonsterUnitType
                                                   ? MapBiologyMgr::GetMapBiologyById(id)
                                                   : nullptr;
  if (!creature || !creature->mapBiologyData) return;
  // The own player's creatures stay shown wherever they walk.
  if (creature->mapBiologyData->pid == GetPID()) return;
  const float border =
      sightBorderSize == 0.0f ? troops_mgr_creatures::kDefaultMoveSightBorder : sightBorderSize;
  const CameraManager* camera = CameraManager::Instance();
  const bool inSight = camera && camera->CheckPointInRect(wpx, wpy, border);
  if (inSight != creature->IsInSight()) creature->ChangeInSight(inSight);
}

engine::Vector3 TroopsMgr::GetTroopsWorldPositionBase(int64_t /*id*/) {
  // No march is registered yet: the march registry answers here once marches exist.
  return {};
}

}  // namespace orvessa
