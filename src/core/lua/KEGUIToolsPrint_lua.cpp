/*
 * Registers the logging and diagnostic members of KEGUITools; the GetHierarchy lambda takes a
 * plain SceneObject pointer, which converts to the pointer to const that the member expects.
 */
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindKEGUIToolsPrint(lua::ClassBinder<>& binder) {
  binder.Static("LuaLog", &KEGUITools::LuaLog)
      .Static("LuaWarning", &KEGUITools::LuaWarning)
      .Static("LuaLogError", &KEGUITools::LuaLogError)
      .Static("GetHierarchy",
              [](engine::SceneObject* object) { return KEGUITools::GetHierarchy(object); })
      .Static("Tick", &KEGUITools::Tick)
      .Static("ShowPanelInfo", &KEGUITools::ShowPanelInfo);
}

}  // namespace orvessa
