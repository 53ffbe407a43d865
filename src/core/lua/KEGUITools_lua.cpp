#include "core/CoreSubsystem.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterKEGUITools(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "KEGUITools");
  BindKEGUIToolsEvents(binder);
  BindKEGUIToolsPrint(binder);
  BindKEGUIToolsLookups(binder);
  BindKEGUIToolsProfiler(binder);
  BindKEGUIToolsTime(binder);
  BindKEGUIToolsIdentifiers(binder);
  BindKEGUIToolsProcess(binder);
  BindKEGUIToolsWindows(binder);
  BindKEGUIToolsTexts(binder);
  BindKEGUIToolsObjects(binder);
  BindKEGUIToolsControls(binder);
  BindKEGUIToolsLayout(binder);
  BindKEGUIToolsTemplates(binder);
  BindKEGUIToolsSprites(binder);
  BindKEGUIToolsScroll(binder);
  BindKEGUIToolsAnimators(binder);
  BindKEGUIToolsTweens(binder);
  BindKEGUIToolsPositions(binder);
}

}  // namespace orvessa
