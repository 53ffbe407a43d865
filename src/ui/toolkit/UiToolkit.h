#pragma once

#include "platform/lua/ClassBinder.h"

namespace lua {
class LuaState;
}

namespace orvessa {

// Adds the interface families of the static toolkit to the scripts' "KEGUITools" table, the
// one the core's families fill too, as the registrant "ui toolkit". The interface
// subsystem's registration adds it to the script bindings (ui/UiSubsystem.cpp).
void RegisterUiToolkit(lua::LuaState& state);

// The script members of one interface family each, defined in that family's
// KEGUITools<Family>_lua.cpp beside its class.
void BindKEGUIToolsObjects(lua::ClassBinder<>& binder);
void BindKEGUIToolsLookups(lua::ClassBinder<>& binder);
void BindKEGUIToolsWindows(lua::ClassBinder<>& binder);
void BindKEGUIToolsInterfaceEvents(lua::ClassBinder<>& binder);
void BindKEGUIToolsControls(lua::ClassBinder<>& binder);
void BindKEGUIToolsTexts(lua::ClassBinder<>& binder);
void BindKEGUIToolsLayout(lua::ClassBinder<>& binder);
void BindKEGUIToolsTemplates(lua::ClassBinder<>& binder);
void BindKEGUIToolsSprites(lua::ClassBinder<>& binder);
void BindKEGUIToolsScroll(lua::ClassBinder<>& binder);
void BindKEGUIToolsAnimators(lua::ClassBinder<>& binder);
void BindKEGUIToolsTweens(lua::ClassBinder<>& binder);
void BindKEGUIToolsPositions(lua::ClassBinder<>& binder);

}  // namespace orvessa
