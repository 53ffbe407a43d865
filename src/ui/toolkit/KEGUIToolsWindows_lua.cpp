#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "ui/toolkit/KEGUIToolsWindows.h"
#include "ui/toolkit/UiToolkit.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

void BindKEGUIToolsWindows(lua::ClassBinder<>& binder) {
  binder
      .Static("GetHierarchyUI",
              [](engine::SceneObject* object) { return KEGUIToolsWindows::GetHierarchyUI(object); })
      .Static("GetWindowInteractHelper", &KEGUIToolsWindows::GetWindowInteractHelper)
      .Static("GetOpenUICount", &KEGUIToolsWindows::GetOpenUICount)
      .Static("GetTransWithUrl", &KEGUIToolsWindows::GetTransWithUrl);
}

}  // namespace orvessa
