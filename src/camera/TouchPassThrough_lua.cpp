/*
 * Gives Lua scripts a constructor for TouchPassThrough and nothing else, since enabling and
 * disabling do its whole work.
 */
#include "camera/CameraSubsystem.h"
#include "camera/TouchPassThrough.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTouchPassThrough(lua::LuaState& state) {
  lua::ClassBinder<TouchPassThrough>(state, "TouchPassThrough")
      .Static("New", lua::ComponentConstructor<TouchPassThrough>());
}

}  // namespace orvessa
