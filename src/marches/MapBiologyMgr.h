#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/settings/ComponentSingleton.h"
#include "marches/BiologyAttr.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace lua {
class LuaTable;
}

namespace engine {
class SceneObject;
}

namespace orvessa {

class MapBiology;

// The scripts' one door to the map creatures whatever their kind, a component singleton whose
// members are all static. It dispatches by unit kind (the UnitType values as integers): marches
// and carts (0 and 2) and scouts (3) live in the march manager, monsters (1) in the world
// registry, arena marches (4) in the arena manager; dungeon marches are reached only through
// their scene objects. It finds creatures, their objects and positions, creates and removes
// marches and carts, hands move orders and partial updates to the creatures, answers the
// leader's standing position, keeps a fighting creature facing its target and switches the
// shadow mode of all creatures. The unit attribute table gives the drawn units and their sprite
// animators their move speed and turning rate per id. Main thread only.
class MapBiologyMgr : public ComponentSingleton<MapBiologyMgr> {
  ENGINE_COMPONENT(MapBiologyMgr)

 public:
  // ---- lookups ----

  // The creature of the id: a map creature of the world registry, else a march or cart, else a
  // scout, else an arena march; none otherwise. Dungeon marches are not searched.
  static std::shared_ptr<MapBiology> GetMapBiologyById(int64_t id);
  // The creature of the id and kind; none for kinds other than 0 to 4.
  static std::shared_ptr<MapBiology> GetMapBiology(int64_t id, int32_t unitType);
  // The creature's scene object: the march's root (0, 2), the monster's main object (1); for 4
  // the arena slot object of the id's low 32 bits, else the dungeon slot object of that index,
  // else the dungeon march object of the id. None for scouts and other kinds.
  static engine::SceneObject* GetMapBiologyObject(int64_t id, int32_t unitType);
  // The world position of the creature's full look when it is ready and has one; zero
  // otherwise.
  static engine::Vector3 GetMapBiologyObjectPosition(int64_t id);
  // The world position of GetMapBiologyObject's object; zero without one.
  static engine::Vector3 GetMapBiologyObjectPosition(int64_t id, int32_t unitType);
  // The integer map coordinates of a march or cart (0, 2) or monster (1) as (x, z, 0); zero for
  // other kinds and ids without a creature.
  static engine::Vector3 GetMapBiologyWorldPosition(int64_t id, int32_t unitType);
  // The creature's data speed; 0 without creature or data.
  static float GetSpeed(int64_t id);

  // ---- creation and removal (marches and carts only) ----

  // Creates a march or cart (kinds 0 and 2) from the two tables; nothing otherwise.
  static void CreateMapBiology(int32_t unitType, const lua::LuaTable& param,
                               const lua::LuaTable& scriptTab);
  // Removes the march or cart of an id above 0 (kinds 0 and 2); nothing otherwise.
  static void RemoveMapBiology(int64_t id, int32_t unitType, float delayTime, bool isAttack);
  // Clears the path of the creature of the kind and id, when there is one.
  static void ClearPath(int32_t utype, int64_t id);

  // ---- orders and updates ----

  // A move order from the scripts' table: "positions" (the map coordinates of the path) and
  // "nextPoint" ({x, y}; the creature's next point, zero without). The data's path is replaced
  // from the same table; a ready creature not already within MIN_MOVE_CHECK_DISTANCE of the
  // path's end walks it, the end arrow shown when asked (never for monsters).
  static void Move(int32_t unitType, int64_t id, const lua::LuaTable& luaTable,
                   bool isDisplayEndArrow, bool isDisplayPath);
  // A short walk along the table's world points at the battle speed (the arena's while an arena
  // battle runs; the creature's own data speed when that is 50 or less). The creature's map
  // coordinates follow each step; at a successful end its full look stands at its world
  // position, and an arena march turns toward its target. `isDisplayEndArrow` is not used.
  static void UnfoldFMove(int32_t unitType, int64_t id, const lua::LuaTable& luaTable,
                          bool isDisplayEndArrow);
  // A partial update of the creature "id" (above 0, with data), key by key in this order:
  // "speed" (above 0), "direction" (0 or above, turning with the walk animation), "action" (0
  // to 3, played), "status", "startTime", "positions" (the route line's points), "x" with "z"
  // (the current map position), "battleTarget".
  static void UpdateParam(int32_t unitType, const lua::LuaTable& param);
  // Does nothing: the drawn units take their soldiers from the creature's own data.
  static void UpdateBiologySoldierData(int32_t unitType, int64_t id, const lua::LuaTable& luaTable);

  // Keeps a fighting creature facing its target: with a target id above 0, a ready creature
  // `selfId` in a battle status and a ready target, the target's position, the creature first
  // turning toward it from `selfPosition` (walk animation off) unless the position is still
  // `battleTargetPosition` and the data faces that way exactly; zero otherwise, which ends the
  // facing.
  static engine::Vector3 TurnToByBattleTarget(int64_t battleTarget, int64_t selfId,
                                              const engine::Vector3& selfPosition,
                                              const engine::Vector3& battleTargetPosition);
  // The world position of the leader unit, the last match winning; zero without one. A monster
  // (1) leads with its units of view soldier 6, an arena march (4) and any march of the id with
  // its units on row 0 at `leaderIndex` (compared as given).
  static engine::Vector3 GetLeaderStandPosition(int64_t id, int32_t uType, int32_t leaderIndex);

  // The shadow mode of every world monster, then of every march, kept in bSimpleShadow for the
  // creatures built later.
  static void SwithShadowMode(bool bSimpleShadow);

  // Replaces the unit attribute table: one entry per integer key of the table, in its traversal
  // order, from "id", "unitType", "turnActionRate" and "moveSpeed" (0 when absent). Entries that
  // are not tables are skipped with a warning line.
  static void SetBiologyAttrs(const lua::LuaTable& luaTable);
  // The first entry of the table with the id, or none.
  static std::shared_ptr<BiologyAttr> GetGetBiologyAttr(int64_t id);
  // Tints the drawn units of the creature of GetMapBiologyById, when there is one.
  static void SetColor(int64_t id, const engine::Color& colour);

  // The last shadow mode set by the scripts; creatures take it when they are built.
  static inline bool bSimpleShadow = false;
  // The unit attributes, searched in list order.
  static inline std::vector<std::shared_ptr<BiologyAttr>> biologyAttrs;
};

}  // namespace orvessa
