/*
 * Gives Lua the class and its constructor only; the hiding runs from OnEnable and needs no script
 * call.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/HideSelfInPlay.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterHideSelfInPlay(lua::LuaState& state) {
  lua::ClassBinder<HideSelfInPlay>(state, "HideSelfInPlay")
      .Static("New", lua::ComponentConstructor<HideSelfInPlay>());
}

}  // namespace orvessa
