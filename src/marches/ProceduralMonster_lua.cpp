// The ProceduralMonster in its script form: every member of a map element, of a creature and of a
// world monster (the class's overrides answer), then its own.
#include <cstdint>
#include <memory>

#include "marches/MarchesSubsystem.h"
#include "marches/UnitMonsterBindings.h"
#include "marches/WorldMonsterBindings.h"
#include "marches/WorldMonsters_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// One made with New belongs to no registry; the world registry makes the real ones.
void RegisterProceduralMonster(lua::LuaState& state) {
  using M = ProceduralMonster;
  procedural_family::JoinProceduralFamily<M>();
  lua::SharedClassBinder<M> binder(state, "ProceduralMonster");
  world_monster_binding::BindWorldMonsterMembers(binder, state);
  binder.Static("New", [] { return std::make_shared<M>(); });
  binder.StaticField(
      "currentLodGrade", [] { return M::currentLodGrade; },
      [](int32_t grade) { M::currentLodGrade = grade; });
  unit_monster_binding::BindUnitMonsterMembers(binder, state);
  binder.Property(
      "guideMonsterId", [](const M& self) { return self.guideMonsterId; },
      [](M& self, int32_t value) { self.guideMonsterId = value; });
}

}  // namespace orvessa
