#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleMarchRegistry.h"
#include "core/settings/ComponentSingleton.h"
#include "marches/ArenaTroopsItem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class MapBiology;

// The arena manager of the battle presentation, a component singleton on the arena scene's
// root. Here: its scene flags, the arena marches it makes from the scripts' tables and keeps by
// id and slot under its march root, the slots' selection markers, the last pointer hit a
// dragged march follows, and the turns of marches toward their target slots. The
// arena's input handling, slot objects, swaps and battles come with the arena scene. Main
// thread only.
class ArenaMgr : public ComponentSingleton<ArenaMgr> {
  ENGINE_COMPONENT(ArenaMgr)

 public:
  // The arena scene is shown; an arena battle is running.
  static inline bool B_INARENA = false;
  static inline bool B_INARENA_BATTLING = false;

  // Makes an arena march from the scripts' table (see docs/scripting.md), starts its
  // generation and registers it by id and slot. An id already present logs
  // "~Error:Create same id arena troops!id = " with the id; nothing is made then.
  std::shared_ptr<ArenaTroopsItem> AddArenaTroops(const lua::LuaTable& data,
                                                  const lua::LuaTable& scriptTab,
                                                  const lua::LuaFunction& callback);
  // The arena march of the id; none for ids of 0 or below and unknown ids.
  std::shared_ptr<ArenaTroopsItem> GetTroops(int64_t id) const;
  // The root object of the arena march on the slot (the last added when several share it).
  engine::SceneObject* GetTroopsObjByIdx(int32_t idx) const;
  // For every slot holding the march: the selection marker back at rest when `isReset`, else
  // at the position.
  void UpdateSelectedPlotPosition(int64_t id, const engine::Vector3& position, bool isReset);

  // At the end of a move: an arena march turns toward the arena march on its target slot
  // (walk animation on), takes that heading as its data's direction, and the scripts hear
  // "CSToLua.ArenaMoveEndTrunTo" with its slot, its id and the heading. Nothing for another
  // creature, an empty target slot or a target 0.1 units away or nearer.
  static void SetArenaTrunToTarget(MapBiology* mapBiology);
  // The march on the slot takes the target slot; when a march stands there it turns toward it
  // (walk animation on), takes the heading as its data's direction and the callback gets the
  // heading. Nothing without a march on the slot.
  static void UpdateTarget(int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback);
  // The slot index of the arena march with the id; 0 when there is none or no arena.
  static int32_t GetIdxByTroopId(int64_t troopId);

  // The parent of the arena marches' roots: the manager's own transform unless set.
  engine::Ref<engine::Transform> TroopsRoot;
  // The last pointer hit on the ground while a march is dragged; the dragged march stands on
  // its point.
  engine::RaycastHit m_hit;

 protected:
  void OnWake() override;

 private:
  friend struct BattleMgrTestAccess;
  // The tests' view of the slots, in the order they were first used.
  const std::vector<BattlePlotSlot>& Slots() const { return registry_.Slots(); }
  BattleMarchRegistry<ArenaTroopsItem> registry_;
};

}  // namespace orvessa
