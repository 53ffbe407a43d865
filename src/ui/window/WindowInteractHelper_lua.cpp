#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

void RegisterWindowInteractHelper(lua::LuaState& state) {
  lua::ClassBinder<WindowInteractHelper>(state, "WindowInteractHelper")
      .Static("New", lua::ComponentConstructor<WindowInteractHelper>())
      .Method("GetOpenUICount", &WindowInteractHelper::GetOpenUICount)
      .Method("PushOpenWindow", &WindowInteractHelper::PushOpenWindow)
      .Method("PopOpenWindow",
              [](WindowInteractHelper& stack, LuaUIController* controller) {
                return stack.PopOpenWindow(controller);
              })
      .Method("CloseOrDestroy", &WindowInteractHelper::CloseOrDestroy)
      .Method("PreloadUIWindow", &WindowInteractHelper::PreloadUIWindow)
      .Method("SetPreloadRoot", &WindowInteractHelper::SetPreloadRoot)
      .Method("GetPreloadRoot", &WindowInteractHelper::GetPreloadRoot);
}

}  // namespace orvessa
