#pragma once

#include <optional>
#include <string>

#include "ui/window/UIController.h"
#include "ui/window/UIModule.h"

// The window manager's forms for engine-side code that names a window by its controller kind:
// kinds are named "KUI" followed by the window's name, so the window's name is the kind's name
// without its first three characters. Callbacks receive the controller as that kind (none
// when the window could not be loaded or carries another kind).
namespace orvessa::typed_windows {

// "KUIShop" -> "Shop"; a kind name of three characters or fewer gives the empty name, which
// names no window.
inline std::string WindowNameOf(const engine::TypeInfo& kind) {
  const std::string& name = kind.Name();
  return name.size() > 3 ? name.substr(3) : std::string();
}

template <class T>
std::string WindowName() {
  return WindowNameOf(T::StaticType());
}

template <class T, class Callback>
void CallUI(Callback callback, const std::optional<UIModule::Args>& args = std::nullopt) {
  UIModule::Instance()->CallUI(
      WindowName<T>(),
      [callback](UIController* controller, const UIModule::Args& given) {
        callback(dynamic_cast<T*>(controller), given);
      },
      args);
}

template <class T>
void CloseWindow() {
  UIModule::Instance()->CloseWindow(WindowName<T>());
}

template <class T>
void ToggleWindow(const std::optional<UIModule::Args>& args = std::nullopt) {
  UIModule::Instance()->ToggleWindow(WindowName<T>(), args);
}

template <class T>
bool IsOpen() {
  return UIModule::Instance()->IsOpen(WindowName<T>());
}

}  // namespace orvessa::typed_windows
