/*
 * Gives Lua the class SpriteAnimHelper: its settings as bound fields, its frames as a table
 * property, and its playback calls as methods. Scripts normally load frames through `OnPlay`, or
 * assign `m_sprites` and call `Play`.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/SpriteAnimHelper.h"
#include "ui/components/StateLists.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterSpriteAnimHelper(lua::LuaState& state) {
  using Helper = SpriteAnimHelper;
  lua::ClassBinder<Helper> binder(state, "SpriteAnimHelper");
  binder.Static("New", lua::ComponentConstructor<Helper>());
  BindField(binder, "m_resName", &Helper::m_resName);
  BindField(binder, "m_playing", &Helper::m_playing);
  BindField(binder, "m_isImageMode", &Helper::m_isImageMode);
  BindField(binder, "m_sprender", &Helper::m_sprender);
  BindField(binder, "m_image", &Helper::m_image);
  BindField(binder, "m_interval", &Helper::m_interval);
  BindField(binder, "m_playOnStart", &Helper::m_playOnStart);
  // The getter below holds `state` by reference, so the state must outlive the registered class.
  binder
      // The frames in order (a copy each read); a sprite that was not found is a nil hole.
      .Property(
          "m_sprites",
          [&state](const Helper& c) { return state_lists::RefsTable(state, c.m_sprites); },
          [](Helper& c, const lua::LuaTable& list) {
            // The loaded name is left alone: a later `OnPlay` with that name plays these sprites,
            // if there are some, instead of loading its own.
            c.m_sprites = state_lists::RefsOf<engine::Sprite>(list, "SpriteAnimHelper.m_sprites");
          })
      .Method("OnPlay", &Helper::OnPlay)
      .Method("Play", &Helper::Play)
      .Method("Pause", &Helper::Pause)
      .Method("Over", &Helper::Over)
      .Method("Destroy", &Helper::Destroy);
}

}  // namespace orvessa
