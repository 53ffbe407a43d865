/*
 * Binds DarkEffect to Lua, with lambdas reading and writing its fields directly.
 */
#include <string>

#include "overlays/DarkEffect.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The setters only store. A new prefabName or playParticle counts from the next effect made, not
// for the one shown, and an object put into effectObject keeps DoDrakOn(true) from making one.
void RegisterDarkEffect(lua::LuaState& state) {
  lua::ClassBinder<DarkEffect>(state, "DarkEffect")
      .Static("New", lua::ComponentConstructor<DarkEffect>())
      .Property(
          "prefabName", [](const DarkEffect& effect) { return effect.prefabName; },
          [](DarkEffect& effect, const std::string& name) { effect.prefabName = name; })
      .Property(
          "playParticle", [](const DarkEffect& effect) { return effect.playParticle; },
          [](DarkEffect& effect, bool play) { effect.playParticle = play; })
      .Property(
          "effectObject", [](const DarkEffect& effect) { return effect.effectObject.Get(); },
          [](DarkEffect& effect, engine::SceneObject* object) { effect.effectObject = object; });
}

}  // namespace orvessa
