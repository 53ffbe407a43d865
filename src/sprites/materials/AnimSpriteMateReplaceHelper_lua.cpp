/*
 * Binds the sprite row count component to Lua: a constructor plus the getter and setter, forwarded
 * directly. ResetStatics is not bound, so scripts cannot empty the block cache.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/SpritesSubsystem.h"
#include "sprites/materials/AnimSpriteMateReplaceHelper.h"

namespace orvessa {

void RegisterAnimSpriteMateReplaceHelper(lua::LuaState& state) {
  using Helper = AnimSpriteMateReplaceHelper;
  lua::ClassBinder<Helper>(state, "AnimSpriteMateReplaceHelper")
      .Static("New", lua::ComponentConstructor<Helper>())
      .Method("GetSpriteCount", &Helper::GetSpriteCount)
      .Method("SetSpriteCount", &Helper::SetSpriteCount);
}

}  // namespace orvessa
