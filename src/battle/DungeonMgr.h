#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleMarchRegistry.h"
#include "core/settings/ComponentSingleton.h"
#include "marches/DungeonTroopsItem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class MapBiology;

// The dungeon manager of the battle presentation, a component singleton on a dungeon scene's
// root. Here: its scene and guide flags, the dungeon marches it makes from the scripts' tables
// and keeps by id and slot under its march root, the slots' selection markers, the last
// pointer hit a dragged march follows, the tutorial drag's target point, the marches'
// end-point distances, and the turns of marches toward their target slots. The
// dungeon's input handling, slot objects, swaps, time freeze and battles come with the dungeon
// scenes. Main thread only.
class DungeonMgr : public ComponentSingleton<DungeonMgr> {
  ENGINE_COMPONENT(DungeonMgr)

 public:
  // While true (a guide step of a dungeon is running), the scene input dispatcher ignores taps,
  // finger downs and finger ups.
  static inline bool B_FINGEREVENT_FORBIDDEN_INGUIDE = false;
  // While true (a dungeon guide runs), a drag over the city buildings leaves the camera free,
  // and the tutorial's drag target can be moved.
  static inline bool B_INGUIDE = false;
  // A dungeon is shown; a dungeon battle is running.
  static inline bool B_INDUNGEON = false;
  static inline bool B_INDUNGEON_BTTALING = false;

  // Makes a dungeon march from the scripts' table (see docs/scripting.md), starts its
  // generation and registers it by id and slot. An id already present logs
  // "~Error:Create same id dungeon troops!id = " with the id; nothing is made then.
  std::shared_ptr<DungeonTroopsItem> AddDungeonTroops(const lua::LuaTable& data,
                                                      const lua::LuaTable& scriptTab,
                                                      const lua::LuaFunction& callback);
  // The dungeon march of the id; none for ids of 0 or below and unknown ids.
  std::shared_ptr<DungeonTroopsItem> GetTroops(int64_t id) const;
  // The root object of the dungeon march on the slot (the last added when several share it),
  // or of the id.
  engine::SceneObject* GetTroopsObjByIdx(int32_t idx) const;
  engine::SceneObject* GetTroopsObjById(int64_t id) const;
  // For every slot holding the march: the selection marker back at rest when `isReset`, else
  // at the position.
  void UpdateSelectedPlotPosition(int64_t id, const engine::Vector3& position, bool isReset);
  // While the guide runs, every ready dungeon march's tutorial target becomes the end point;
  // otherwise nothing. The id is not used.
  void SetTroopsDragEndPointInGuide(int64_t id, const engine::Vector3& endPoint);

  // The drop's stance switch (see ArenaMgr::SwitchTroopsStance); the scripts hear
  // "EVT.Dungeon.SwitchTroopsStance". The add buttons, touches and the rest of the dungeon's
  // slot handling come with the dungeon scene.
  void SwitchTroopsStance(int64_t id, int32_t oldIdx, int32_t newIdx);
  // The scene's placement slots, in creation order.
  ORVESSA_PROPERTY const std::vector<std::shared_ptr<PlotItem>>& plots() const {
    return registry_.Plots();
  }

  // At the end of a move: a dungeon march turns toward the dungeon march on its target slot
  // (walk animation on) and takes that heading as its data's direction. Nothing for another
  // creature, an empty target slot or a target 0.1 units away or nearer.
  static void SetDungeonTrunToTarget(MapBiology* mapBiology);
  // The march on the slot takes the target slot; when a march stands there it turns toward it
  // (walk animation on), takes the heading as its data's direction and the callback gets the
  // heading. Nothing without a march on the slot.
  static void UpdateTarget(int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback);
  // How near a guide path's end counts as arrived for the dungeon march of the id: 6 without
  // such a march (or without a dungeon).
  static float GetEndPointCheckDistance(int64_t id);
  // Writes that distance of the dungeon march of the id; nothing without one.
  static void SetEndPointCheckDistance(int64_t id, float distance);

  // The parent of the dungeon marches' roots: the manager's own transform unless set.
  engine::Ref<engine::Transform> TroopsRoot;
  // The last pointer hit on the full-map collider while a march is dragged; the dragged march
  // stands on its point.
  engine::RaycastHit m_hit;

 protected:
  void OnWake() override;

 private:
  friend struct BattleMgrTestAccess;
  BattleMarchRegistry<DungeonTroopsItem> registry_;
};

}  // namespace orvessa
