#pragma once

#include <cstdint>
#include <memory>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class MapBiology;

// The scripts' one door to the map creatures whatever their kind, a component singleton whose
// members are all static. Here: finding a creature by id and what the movers ask of it (its
// speed, its object's position, the battle-target facing); the rest of the facade comes with
// it later. Main thread only.
class MapBiologyMgr : public ComponentSingleton<MapBiologyMgr> {
  ENGINE_COMPONENT(MapBiologyMgr)

 public:
  // The creature of the id: a map creature of the world registry, else none (the marches,
  // scouts and arena marches register later).
  static std::shared_ptr<MapBiology> GetMapBiologyById(int64_t id);
  // The world position of the creature's full look when it is ready; zero otherwise.
  static engine::Vector3 GetMapBiologyObjectPosition(int64_t id);
  // The creature's data speed; 0 without creature or data.
  static float GetSpeed(int64_t id);
  // Keeps a fighting creature facing its target: the target's position (turning first when
  // needed), or zero when the facing is over.
  static engine::Vector3 TurnToByBattleTarget(int64_t battleTarget, int64_t selfId,
                                              const engine::Vector3& selfPosition,
                                              const engine::Vector3& battleTargetPosition);
};

}  // namespace orvessa
