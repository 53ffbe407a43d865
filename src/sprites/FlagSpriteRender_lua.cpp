/*
 * Lets scripts create the marker component and read or write its `ignore` flag.
 * ApplyMapObjectDrawColor reads the flag at each call, so a change counts from the next one.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/FlagSpriteRender.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterFlagSpriteRender(lua::LuaState& state) {
  lua::ClassBinder<FlagSpriteRender>(state, "FlagSpriteRender")
      .Static("New", lua::ComponentConstructor<FlagSpriteRender>())
      .Property(
          "ignore", [](const FlagSpriteRender& flag) { return flag.ignore; },
          [](FlagSpriteRender& flag, bool ignore) { flag.ignore = ignore; });
}

}  // namespace orvessa
