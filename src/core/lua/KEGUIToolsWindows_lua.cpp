/*
 * Publishes the window queries of KEGUITools to scripts. GetHierarchyUI goes through a lambda that
 * fixes its argument as a scene object; the others are bound by member pointer.
 */
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

void BindKEGUIToolsWindows(lua::ClassBinder<>& binder) {
  binder
      .Static("GetHierarchyUI",
              [](engine::SceneObject* object) { return KEGUITools::GetHierarchyUI(object); })
      .Static("GetWindowInteractHelper", &KEGUITools::GetWindowInteractHelper)
      .Static("GetOpenUICount", &KEGUITools::GetOpenUICount)
      .Static("GetTransWithUrl", &KEGUITools::GetTransWithUrl);
}

}  // namespace orvessa
