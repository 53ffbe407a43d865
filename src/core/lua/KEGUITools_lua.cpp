#include "core/CoreSubsystem.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterKEGUITools(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "KEGUITools");
  BindKEGUIToolsEvents(binder);
  BindKEGUIToolsPrint(binder);
  BindKEGUIToolsScriptTables(binder);
  BindKEGUIToolsResourcePaths(binder);
  BindKEGUIToolsProfiler(binder);
  BindKEGUIToolsTime(binder);
  BindKEGUIToolsIdentifiers(binder);
  BindKEGUIToolsProcess(binder);
  BindKEGUIToolsWeb(binder);
  BindKEGUIToolsCamera(binder);
}

}  // namespace orvessa
