/*
 * Lets Lua scripts make the sprite start-up module and run it. Init hands the module together with
 * its routine to StartMemberRoutine, so a script starts the steps with one call.
 */
#include <memory>

#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Lua.h"
#include "sprites/SpriteAtlasExtModule.h"
#include "sprites/SpritesSubsystem.h"

// The trait must be specialised before the binder below first uses it.
template <>
struct lua::SharedClass<orvessa::SpriteAtlasExtModule> : std::true_type {};

namespace orvessa {

void RegisterSpriteAtlasExtModule(lua::LuaState& state) {
  lua::SharedClassBinder<SpriteAtlasExtModule>(state, "SpriteAtlasExtModule")
      .Static("New", [] { return std::make_shared<SpriteAtlasExtModule>(); })
      .Method(
          "Init",
          [](SpriteAtlasExtModule& module) { return StartMemberRoutine(module, module.Init()); })
      .Method("Disable", &SpriteAtlasExtModule::Disable)
      .Property("InitProgress", &SpriteAtlasExtModule::InitProgress);
}

}  // namespace orvessa
