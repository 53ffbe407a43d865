/*
 * Gives Lua the style table component, with both of its lists converted to and from Lua tables.
 * Each setter replaces one whole list and leaves the other as it is, so a script adding a style
 * assigns both.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/SelfSpriteStyleDefine.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterSelfSpriteStyleDefine(lua::LuaState& state) {
  using Define = SelfSpriteStyleDefine;
  // The getters keep a reference to state, which must therefore outlive them.
  lua::ClassBinder<Define>(state, "SelfSpriteStyleDefine")
      .Static("New", lua::ComponentConstructor<Define>())
      .Property(
          "sytleNames",
          [&state](const Define& define) { return StringsTable(state, define.sytleNames); },
          [](Define& define, const lua::LuaTable& names) { define.sytleNames = StringsOf(names); })
      .Property(
          "sprites", [&state](const Define& define) { return TableOf(state, define.sprites); },
          [](Define& define, const lua::LuaTable& sprites) {
            define.sprites = RefsOf<engine::Sprite>(sprites, "SelfSpriteStyleDefine.sprites");
          });
}

}  // namespace orvessa
