// The ProceduralMonsterBoss in its script form: every member of a map element, of a creature and of
// a world monster (the class's overrides answer), then its own.
#include <cstdint>
#include <memory>
#include <string>

#include "marches/Map3DBossControl.h"
#include "marches/MarchesSubsystem.h"
#include "marches/WorldMonsterBindings.h"
#include "marches/WorldMonsters_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// One made with New belongs to no registry; the world registry makes the real ones.
void RegisterProceduralMonsterBoss(lua::LuaState& state) {
  using M = ProceduralMonsterBoss;
  procedural_family::JoinProceduralFamily<M>();
  lua::SharedClassBinder<M> binder(state, "ProceduralMonsterBoss");
  world_monster_binding::BindWorldMonsterMembers(binder, state);
  binder.Static("New", [] { return std::make_shared<M>(); });
  // PlayAnimByStatus with the status alone is the boss's reaction; with a second argument it
  // stays the creature's unit animation.
  binder
      .Method("Attack", [](M& self, int64_t targetID,
                           const std::string& targetType) { self.Attack(targetID, targetType); })
      .Method("PlayAnim", [](M& self, int32_t animAction) { self.PlayAnim(animAction); })
      .Method("PlayAnimByStatus", [](M& self, int32_t status) { self.PlayAnimByStatus(status); })
      .Property(
          "mSize", [](const M& self) { return self.mSize; },
          [](M& self, float value) { self.mSize = value; })
      .Property(
          "modeAnimator", [](const M& self) { return self.modeAnimator.Get(); },
          [](M& self, engine::Animator* animator) {
            self.modeAnimator = engine::Ref<engine::Animator>(animator);
          })
      .Property(
          "map3DBossControl", [](const M& self) { return self.map3DBossControl.Get(); },
          [](M& self, Map3DBossControl* control) {
            self.map3DBossControl = engine::Ref<Map3DBossControl>(control);
          })
      .Property(
          "curveId", [](const M& self) { return self.curveId; },
          [](M& self, int32_t value) { self.curveId = value; });
}

}  // namespace orvessa
