#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

void RegisterWindowInteractHelper(lua::LuaState& state) {
  lua::ClassBinder<WindowInteractHelper>(state, "WindowInteractHelper")
      .Method("GetOpenUICount", &WindowInteractHelper::GetOpenUICount);
}

}  // namespace orvessa
