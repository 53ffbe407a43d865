/*
 * Creates the script class KEGUITools for the registrant "core" and hands one binder to seven
 * binding functions in turn, so that their members land in the same class.
 */
#include "core/CoreSubsystem.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterKEGUITools(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "KEGUITools", lua::Registrant{"core"});
  BindKEGUIToolsEvents(binder);
  BindKEGUIToolsPrint(binder);
  BindKEGUIToolsScriptTables(binder);
  BindKEGUIToolsProfiler(binder);
  BindKEGUIToolsTime(binder);
  BindKEGUIToolsIdentifiers(binder);
  BindKEGUIToolsProcess(binder);
}

}  // namespace orvessa
