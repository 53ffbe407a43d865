/*
 * Exposes the multi-atlas component to scripts, converting its tag list to and from Lua tables on
 * each access.
 */
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/PrefabAtlasRecoderMulti.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterPrefabAtlasRecoderMulti(lua::LuaState& state) {
  using Recoder = PrefabAtlasRecoderMulti;
  lua::ClassBinder<Recoder>(state, "PrefabAtlasRecoderMulti")
      .Static("New", lua::ComponentConstructor<Recoder>())
      // A table of tags, or nil; assigning nil clears them.
      .Property(
          "atlasTags",
          [&state](const Recoder& recoder) {
            // The getter holds the Lua state by reference, so the state has to outlive this
            // binding.
            return sprites_detail::TagsToLua(state, recoder.atlasTags);
          },
          [](Recoder& recoder, const lua::LuaTable& tags) {
            // This replaces the public list only: references taken on the first tick stay as they
            // are, and are what destroying releases.
            recoder.atlasTags = sprites_detail::TagsFromLua(tags);
          })
      .Property(
          "prefabName", [](const Recoder& recoder) { return recoder.prefabName; },
          [](Recoder& recoder, const std::string& name) { recoder.prefabName = name; })
      .Method("Init", &Recoder::Init)
      .Method("FindRef", &Recoder::FindRef);
}

}  // namespace orvessa
