/*
 * Lets Lua scripts create the scene's sprite feed, read and replace its three asset lists, and
 * trigger a refresh. The lists cross the border as tables, converted by TableOf on reading and
 * RefsOf on writing. Replacing a list does not reach the sprite manager by itself; a script calls
 * RefreshData afterwards.
 */
#include <string>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/SpriteResourceHelper.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterSpriteResourceHelper(lua::LuaState& state) {
  using Helper = SpriteResourceHelper;
  lua::ClassBinder<Helper>(state, "SpriteResourceHelper")
      .Static("New", lua::ComponentConstructor<Helper>())
      .StaticField("UIBaseCameraTag", [] { return std::string(Helper::UIBaseCameraTag); })
      .Property(
          "_textures", [&state](const Helper& helper) { return TableOf(state, helper._textures); },
          [](Helper& helper, const lua::LuaTable& textures) {
            // The assignment replaces the whole list, not single elements. RefreshData does not
            // read the textures.
            helper._textures =
                RefsOf<engine::Texture2D>(textures, "SpriteResourceHelper._textures");
          })
      .Property(
          "_spritesList",
          [&state](const Helper& helper) { return TableOf(state, helper._spritesList); },
          [](Helper& helper, const lua::LuaTable& sprites) {
            // Sprites dropped from the list stay in the manager until its loose map is cleared,
            // which RefreshData does first.
            helper._spritesList =
                RefsOf<engine::Sprite>(sprites, "SpriteResourceHelper._spritesList");
          })
      .Property(
          "_spriteAtlasList",
          [&state](const Helper& helper) { return TableOf(state, helper._spriteAtlasList); },
          [](Helper& helper, const lua::LuaTable& atlases) {
            // Atlases are loaded by their names at the next RefreshData, not here.
            helper._spriteAtlasList =
                RefsOf<engine::SpriteAtlas>(atlases, "SpriteResourceHelper._spriteAtlasList");
          })
      .Method("RefreshData", &Helper::RefreshData)
      .Method("ClearAll", &Helper::ClearAll)
      .Method("AddSprite", &Helper::AddSprite)
      .Method("GetTextures",
              [&state](const Helper& helper) { return TableOf(state, helper.GetTextures()); });
}

}  // namespace orvessa
