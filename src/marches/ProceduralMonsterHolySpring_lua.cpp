// The ProceduralMonsterHolySpring in its script form: every member of a map element, of a creature
// and of a world monster (the class's overrides answer), then its own.
#include <cstdint>
#include <memory>

#include "marches/MarchesSubsystem.h"
#include "marches/UnitMonsterBindings.h"
#include "marches/WorldMonsterBindings.h"
#include "marches/WorldMonsters_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// One made with New belongs to no registry; the world registry makes the real ones.
void RegisterProceduralMonsterHolySpring(lua::LuaState& state) {
  using M = ProceduralMonsterHolySpring;
  procedural_family::JoinProceduralFamily<M>();
  lua::SharedClassBinder<M> binder(state, "ProceduralMonsterHolySpring");
  world_monster_binding::BindWorldMonsterMembers(binder, state);
  binder.Static("New", [] { return std::make_shared<M>(); });
  unit_monster_binding::BindUnitMonsterMembers(binder, state);
}

}  // namespace orvessa
