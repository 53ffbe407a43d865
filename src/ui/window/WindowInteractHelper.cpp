#include "ui/window/WindowInteractHelper.h"

#include <algorithm>
#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UIModule.h"

namespace orvessa {

const engine::TypeInfo& WindowInteractHelper::StaticType() {
  static const engine::TypeInfo type("WindowInteractHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<WindowInteractHelper>(); });
  return type;
}

bool WindowInteractHelper::PushOpenWindow(LuaUIController* controller) {
  if (!controller) return false;
  openWindows_.emplace_back(controller);
  return true;
}

bool WindowInteractHelper::PopOpenWindow(const LuaUIController* controller) {
  if (!controller) return false;
  const auto entry = std::find_if(
      openWindows_.begin(), openWindows_.end(),
      [controller](const engine::Ref<LuaUIController>& open) { return open.Get() == controller; });
  if (entry == openWindows_.end()) return false;
  openWindows_.erase(entry);
  return true;
}

void WindowInteractHelper::CloseOrDestroy(const std::string& name) {
  UIModule::Instance()->CloseWindow(name);
}

void WindowInteractHelper::PreloadUIWindow(const std::string& name) {
  engine::Debug::LogWarning(
      Format("WindowInteractHelper.PreloadUIWindow: no window manager to load {0} with; the "
             "window is not preloaded",
             name));
}

}  // namespace orvessa
