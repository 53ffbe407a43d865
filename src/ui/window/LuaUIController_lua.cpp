#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/LuaUIController.h"

namespace orvessa {

void RegisterLuaUIController(lua::LuaState& state) {
  lua::ClassBinder<LuaUIController>(state, "LuaUIController")
      .Static("New", lua::ComponentConstructor<LuaUIController>())
      .Method("GetLua", [](const LuaUIController& controller) { return controller.GetLua(); })
      .Method("SetLuaTable", &LuaUIController::SetLuaTable)
      .Method("SetWindowScript", &LuaUIController::SetWindowScript)
      .Property("LastOnOpenArgs",
                [](const LuaUIController& controller) { return controller.LastOnOpenArgs(); })
      .Method("ClearLuaTableCache", &LuaUIController::ClearLuaTableCache)
      // The arguments come as an array; nil opens without any.
      .Method("ReloadLua", [](LuaUIController& controller, const lua::LuaTable& args) {
        std::vector<lua::Value> values;
        if (!args.IsEmpty()) {
          for (int64_t i = 1, n = args.Length(); i <= n; ++i) values.push_back(args.Get(i));
        }
        controller.ReloadLua(std::move(values));
      });
}

}  // namespace orvessa
