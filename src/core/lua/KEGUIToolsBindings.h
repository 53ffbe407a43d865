#pragma once

#include "platform/lua/ClassBinder.h"

namespace orvessa {

// The script members of KEGUITools, one function per family of the toolkit, each defined in
// that family's KEGUITools<Family>_lua.cpp. RegisterKEGUITools adds them all to one class.
void BindKEGUIToolsEvents(lua::ClassBinder<>& binder);
void BindKEGUIToolsPrint(lua::ClassBinder<>& binder);
void BindKEGUIToolsScriptTables(lua::ClassBinder<>& binder);
void BindKEGUIToolsProfiler(lua::ClassBinder<>& binder);
void BindKEGUIToolsTime(lua::ClassBinder<>& binder);
void BindKEGUIToolsIdentifiers(lua::ClassBinder<>& binder);
void BindKEGUIToolsProcess(lua::ClassBinder<>& binder);

}  // namespace orvessa
