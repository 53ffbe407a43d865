#include "platform/lua/Lua.h"
#include "platform/lua/Constructors.h"
#include "ui/UiSubsystem.h"
#include "ui/window/LuaUIController.h"

namespace orvessa {

void RegisterLuaUIController(lua::LuaState& state) {
  lua::ClassBinder<LuaUIController>(state, "LuaUIController")
      .Static("New", lua::ComponentConstructor<LuaUIController>())
      .Method("GetLua", [](const LuaUIController& controller) { return controller.GetLua(); })
      .Method("SetLuaTable", &LuaUIController::SetLuaTable);
}

}  // namespace orvessa
