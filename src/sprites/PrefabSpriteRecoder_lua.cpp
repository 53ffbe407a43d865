/*
 * Exposes to scripts what the sprite carrier adds to its base: the container using it and the
 * started flag.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/PrefabSpriteRecoder.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterPrefabSpriteRecoder(lua::LuaState& state) {
  using Recoder = PrefabSpriteRecoder;
  // Inherits sprite and atlasTag.
  lua::ClassBinder<Recoder>(state, "PrefabSpriteRecoder")
      .Static("New", lua::ComponentConstructor<Recoder>())
      .Property(
          "owner", [](const Recoder& recoder) { return recoder.owner; },
          [](Recoder& recoder, UIImageRepalcePrefab* owner) {
            // The link lasts only until the carrier is next disabled, which clears it whether a
            // script or the container wrote it.
            recoder.owner = engine::Ref<UIImageRepalcePrefab>(owner);
          })
      .Property(
          "isInited", [](const Recoder& recoder) { return recoder.isInited; },
          [](Recoder& recoder, bool inited) { recoder.isInited = inited; });
}

}  // namespace orvessa
