#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "marches/MapBiologyMemberBindings.h"
#include "marches/TroopsData_lua.h"
#include "marches/WorldMonster.h"
#include "platform/lua/Lua.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa::world_monster_binding {

// Every member a monster kind shares, as the scripts see it on that kind's objects (`M`): the
// element's and the creature's members, then the table set-up, the creature data (a property
// with get and set), the unit list reset and the shared fields.
template <class M>
void BindWorldMonsterMembers(lua::SharedClassBinder<M>& binder, lua::LuaState& state) {
  procedural_bindings::BindProceduralElememtMembers(binder);
  map_biology_binding::BindMapBiologyMembers(binder, state);
  binder
      .Method("SetMonsterData",
              [](M& self, int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab) {
                self.SetMonsterData(id, param, scriptTab);
              })
      .Method("SetTroopsData",
              [](M& self, const std::shared_ptr<TroopsData>& data) { self.SetTroopsData(data); })
      .Method("InitFormationUnitNull", [](M& self) { self.InitFormationUnitNull(); })
      .Property(
          "troopsData", [](const M& self) { return self.troopsData(); },
          [](M& self, const std::shared_ptr<TroopsData>& data) { self.SetTroopsData(data); })
      .Property(
          "headID", [](const M& self) { return self.headID; },
          [](M& self, int32_t value) { self.headID = value; })
      .Property(
          "monsterType", [](const M& self) { return self.monsterType; },
          [](M& self, int32_t value) { self.monsterType = value; })
      .Property(
          "targetID", [](const M& self) { return self.targetID; },
          [](M& self, int64_t value) { self.targetID = value; })
      .Property(
          "targetType", [](const M& self) { return self.targetType; },
          [](M& self, const std::string& value) { self.targetType = value; })
      .Property(
          "oldLod", [](const M& self) { return self.oldLod; },
          [](M& self, int32_t value) { self.oldLod = value; });
}

}  // namespace orvessa::world_monster_binding
