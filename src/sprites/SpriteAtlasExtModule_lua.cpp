#include "platform/engine/core/Behaviour.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/SpriteAtlasExtModule.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterSpriteAtlasExtModule(lua::LuaState& state) {
  using Owned = lua::ScriptOwned<SpriteAtlasExtModule>;
  lua::ClassBinder<Owned>(state, "SpriteAtlasExtModule")
      .Static("New", lua::OwnedConstructor<SpriteAtlasExtModule>())
      // A routine does not cross by itself: the script names the behaviour that runs it, as
      // the engine host runs each module's set-up on its own component.
      .Method("Init", [](Owned& module,
                         engine::Behaviour& host) { host.StartRoutine(module.value.Init()); })
      .Property("InitProgress", [](const Owned& module) { return module.value.InitProgress(); });
}

}  // namespace orvessa
