// The march manager's answers to the creatures' movers: the own player's id and the sight test
// after each step.
#include <memory>
#include <optional>
#include <string>

#include "marches/MapBiology.h"
#include "marches/MapBiologyMgr.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "world/World.h"

namespace orvessa {

std::optional<std::string> TroopsMgr::GetPID() {
  const TroopsMgr* manager = Instance();
  return manager ? manager->PID : std::nullopt;
}

void TroopsMgr::DoMoveCheckTroopsInSight(int64_t id, int32_t uType, float wpx, float wpy,
                                         float sightBorderSize) {
  const std::shared_ptr<MapBiology> creature = MapBiologyMgr::GetMapBiology(id, uType);
  // The own player's creatures stay shown wherever they walk.
  if (!creature || !creature->mapBiologyData || IsOwnData(creature->mapBiologyData.get())) return;
  const bool inSight = CheckTroopsInSight(wpx, wpy, sightBorderSize);
  if (inSight != creature->IsInSight()) creature->ChangeInSight(inSight);
}

}  // namespace orvessa
