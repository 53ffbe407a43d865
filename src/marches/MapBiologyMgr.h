#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/ComponentSingleton.h"
#include "marches/BiologyAttr.h"
#include "platform/engine/math/Vector3.h"

namespace lua {
class LuaTable;
}

namespace orvessa {

class MapBiology;

// The scripts' one door to the map creatures whatever their kind, a component singleton whose
// members are all static. Here: finding a creature of the world registry by id and what the
// movers ask of it (its speed, its object's position, the battle-target facing). The lookups by
// kind and of the marches, scouts and arena marches, the creation, removal, move orders and
// updates of creatures and the leader's position come with the rest of the facade. The unit
// attribute table gives the drawn units and their sprite animators their move speed and turning
// rate per id. Main thread only.
class MapBiologyMgr : public ComponentSingleton<MapBiologyMgr> {
  ENGINE_COMPONENT(MapBiologyMgr)

 public:
  // The creature of the id: a map creature of the world registry, else none (the marches,
  // scouts and arena marches register later).
  static std::shared_ptr<MapBiology> GetMapBiologyById(int64_t id);
  // The world position of the creature's full look when it is ready and has one; zero
  // otherwise.
  static engine::Vector3 GetMapBiologyObjectPosition(int64_t id);
  // The creature's data speed; 0 without creature or data.
  static float GetSpeed(int64_t id);
  // Keeps a fighting creature facing its target: with a target id above 0, a ready creature
  // `selfId` in a battle status and a ready target, the target's position, the creature first
  // turning toward it from `selfPosition` (walk animation off) unless the position is still
  // `battleTargetPosition` and the data faces that way exactly; zero otherwise, which ends the
  // facing.
  static engine::Vector3 TurnToByBattleTarget(int64_t battleTarget, int64_t selfId,
                                              const engine::Vector3& selfPosition,
                                              const engine::Vector3& battleTargetPosition);

  // The shadow mode of every world monster, then of every march, kept in bSimpleShadow for the
  // creatures built later.
  static void SwithShadowMode(bool bSimpleShadow);

  // Replaces the unit attribute table: one entry per integer key of the table, in its traversal
  // order, from "id", "unitType", "turnActionRate" and "moveSpeed" (0 when absent). Entries that
  // are not tables are skipped with a warning line.
  static void SetBiologyAttrs(const lua::LuaTable& luaTable);
  // The first entry of the table with the id, or none.
  static std::shared_ptr<BiologyAttr> GetGetBiologyAttr(int64_t id);

  // The last shadow mode set by the scripts; creatures take it when they are built.
  static inline bool bSimpleShadow = false;
  // The unit attributes, searched in list order.
  static inline std::vector<std::shared_ptr<BiologyAttr>> biologyAttrs;
};

}  // namespace orvessa
