#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/LuaUIController.h"

namespace orvessa {

void RegisterLuaUIController(lua::LuaState& state) {
  lua::ClassBinder<LuaUIController>(state, "LuaUIController")
      .Method("GetLua", [](const LuaUIController& controller) { return controller.GetLua(); });
}

}  // namespace orvessa
