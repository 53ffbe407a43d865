/*
 * Lets Lua create the repeating player and set its animation and interval.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/TimeUpAnimPlayer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterTimeUpAnimPlayer(lua::LuaState& state) {
  lua::ClassBinder<TimeUpAnimPlayer> binder(state, "TimeUpAnimPlayer");
  BindField(binder, "anim", &TimeUpAnimPlayer::anim);
  // Setting 0 does not end a running repeat; the choice between once and repeating is made at
  // enable.
  BindField(binder, "inervalTime", &TimeUpAnimPlayer::inervalTime);
  binder.Static("New", lua::ComponentConstructor<TimeUpAnimPlayer>());
}

}  // namespace orvessa
