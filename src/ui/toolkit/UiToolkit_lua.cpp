#include "ui/toolkit/UiToolkit.h"

#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterUiToolkit(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "KEGUITools", lua::Registrant{"ui toolkit"});
  BindKEGUIToolsWindows(binder);
  BindKEGUIToolsTexts(binder);
  BindKEGUIToolsObjects(binder);
  BindKEGUIToolsLookups(binder);
  BindKEGUIToolsInterfaceEvents(binder);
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
