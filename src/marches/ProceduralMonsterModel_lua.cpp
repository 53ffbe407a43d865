// The ProceduralMonsterModel in its script form: every member of a map element, of a creature and
// of a world monster (the class's overrides answer), then its own.
#include <cstdint>
#include <memory>
#include <string>

#include "marches/MarchesSubsystem.h"
#include "marches/WorldMonsterBindings.h"
#include "marches/WorldMonsters_lua.h"
#include "overlays/GameModelShadowHelper.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// One made with New belongs to no registry; the world registry makes the real ones.
void RegisterProceduralMonsterModel(lua::LuaState& state) {
  using M = ProceduralMonsterModel;
  procedural_family::JoinProceduralFamily<M>();
  lua::SharedClassBinder<M> binder(state, "ProceduralMonsterModel");
  world_monster_binding::BindWorldMonsterMembers(binder, state);
  binder.Static("New", [] { return std::make_shared<M>(); });
  // PlayAnimByStatus(status) is the model's own; with a second (force) argument it is the
  // creature's form.
  binder.Method("PlayAnim", [](M& self, int32_t action) { self.PlayAnim(action); })
      .Method(
          "PlayAnimByStatus", [](M& self, int32_t status) { self.PlayAnimByStatus(status); },
          [](M& self, int32_t status, bool force) { self.PlayAnimByStatus(status, force); })
      .Method("Attack", [](M& self, int64_t targetID,
                           const std::string& targetType) { self.Attack(targetID, targetType); })
      .Property(
          "mSize", [](const M& self) { return self.mSize; },
          [](M& self, float value) { self.mSize = value; })
      .Property(
          "curveId", [](const M& self) { return self.curveId; },
          [](M& self, int32_t value) { self.curveId = value; })
      .Property(
          "modeAnimator", [](const M& self) { return self.modeAnimator.Get(); },
          [](M& self, engine::Animator* animator) {
            self.modeAnimator = engine::Ref<engine::Animator>(animator);
          })
      .Property(
          "gameModelShadowHelper", [](const M& self) { return self.gameModelShadowHelper.Get(); },
          [](M& self, GameModelShadowHelper* shadow) {
            self.gameModelShadowHelper = engine::Ref<GameModelShadowHelper>(shadow);
          });
}

}  // namespace orvessa
