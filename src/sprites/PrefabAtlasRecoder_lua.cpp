/*
 * Exposes the single-sprite carrier to scripts, with its sprite and tag as plain writable
 * properties.
 */
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/PrefabAtlasRecoder.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterPrefabAtlasRecoder(lua::LuaState& state) {
  using Recoder = PrefabAtlasRecoder;
  lua::ClassBinder<Recoder>(state, "PrefabAtlasRecoder")
      .Static("New", lua::ComponentConstructor<Recoder>())
      .Property(
          "sprite", [](const Recoder& recoder) { return recoder.sprite; },
          [](Recoder& recoder, engine::Sprite* sprite) {
            // The component reads its sprite once, on the first tick, so a sprite assigned later
            // changes neither atlasTag nor the atlas reference.
            recoder.sprite = engine::Ref<engine::Sprite>(sprite);
          })
      .Property(
          "atlasTag", [](const Recoder& recoder) { return recoder.atlasTag; },
          [](Recoder& recoder, const std::string& tag) { recoder.atlasTag = tag; });
}

}  // namespace orvessa
