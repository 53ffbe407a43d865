// The ProceduralMonsterModel in its script form: every member of a map element, of a creature and
// of a world monster (the class's overrides answer), then its own.
#include <cstdint>
#include <memory>

#include "marches/MarchesSubsystem.h"
#include "marches/WorldMonsterBindings.h"
#include "marches/WorldMonsters_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// One made with New belongs to no registry; the world registry makes the real ones.
void RegisterProceduralMonsterModel(lua::LuaState& state) {
  using M = ProceduralMonsterModel;
  procedural_family::JoinProceduralFamily<M>();
  lua::SharedClassBinder<M> binder(state, "ProceduralMonsterModel");
  world_monster_binding::BindWorldMonsterMembers(binder, state);
  binder.Static("New", [] { return std::make_shared<M>(); });
  // ---- (helper "model") ----------------------------------------------------------------
  // ---- end (helper "model") ------------------------------------------------------------
}

}  // namespace orvessa
