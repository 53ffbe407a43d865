#pragma once

#include <cstdint>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// What the arena and the dungeon manager show the scripts alike: `New(obj)` and `Instance` and
// `UpdateTarget` on the class table; `GetTroops`, `GetTroopsObjByIdx` and
// `UpdateSelectedPlotPosition` on the instance with ':'; `TroopsRoot`, and `m_hit` read and
// written as its hit point.
template <class M>
void BindBattleSceneMgrMembers(lua::ClassBinder<M>& binder) {
  binder.Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Static("UpdateTarget",
              [](int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback) {
                M::UpdateTarget(idx, targetIdx, callback);
              })
      .Method("GetTroops", [](const M& self, int64_t id) { return self.GetTroops(id); })
      .Method("GetTroopsObjByIdx",
              [](const M& self, int32_t idx) { return self.GetTroopsObjByIdx(idx); })
      .Method("UpdateSelectedPlotPosition",
              [](M& self, int64_t id, const engine::Vector3& position, bool isReset) {
                self.UpdateSelectedPlotPosition(id, position, isReset);
              })
      .Property(
          "TroopsRoot", [](const M& self) { return self.TroopsRoot.Get(); },
          [](M& self, engine::Transform* root) {
            self.TroopsRoot = engine::Ref<engine::Transform>(root);
          })
      .Property(
          "m_hit", [](const M& self) { return self.m_hit.point; },
          [](M& self, const engine::Vector3& point) {
            self.m_hit = engine::RaycastHit();
            self.m_hit.point = point;
          });
}

}  // namespace orvessa
