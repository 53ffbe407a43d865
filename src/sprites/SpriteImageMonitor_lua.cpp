/*
 * Lets Lua scripts create the monitor component and fill it; a script calls Init with the
 * container, since without one the destruction step removes nothing.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/SpriteAtlasContainer.h"
#include "sprites/SpriteImageMonitor.h"
#include "sprites/SpriteSleeperImage.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterSpriteImageMonitor(lua::LuaState& state) {
  using Monitor = SpriteImageMonitor;
  lua::ClassBinder<Monitor>(state, "SpriteImageMonitor")
      .Static("New", lua::ComponentConstructor<Monitor>())
      .Method("Init", &Monitor::Init)
      .Method("Add", &Monitor::Add);
}

}  // namespace orvessa
