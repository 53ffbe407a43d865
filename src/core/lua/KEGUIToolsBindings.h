#pragma once

#include "platform/lua/ClassBinder.h"

namespace orvessa {

// The script members of KEGUITools, one function per family of the toolkit, each defined in
// that family's KEGUITools<Family>_lua.cpp. RegisterKEGUITools adds them all to one class.
void BindKEGUIToolsEvents(lua::ClassBinder<>& binder);
void BindKEGUIToolsPrint(lua::ClassBinder<>& binder);
void BindKEGUIToolsLookups(lua::ClassBinder<>& binder);
void BindKEGUIToolsProfiler(lua::ClassBinder<>& binder);
void BindKEGUIToolsTime(lua::ClassBinder<>& binder);
void BindKEGUIToolsIdentifiers(lua::ClassBinder<>& binder);
void BindKEGUIToolsProcess(lua::ClassBinder<>& binder);
void BindKEGUIToolsWindows(lua::ClassBinder<>& binder);
void BindKEGUIToolsTexts(lua::ClassBinder<>& binder);
void BindKEGUIToolsObjects(lua::ClassBinder<>& binder);
void BindKEGUIToolsControls(lua::ClassBinder<>& binder);
void BindKEGUIToolsLayout(lua::ClassBinder<>& binder);
void BindKEGUIToolsTemplates(lua::ClassBinder<>& binder);
void BindKEGUIToolsSprites(lua::ClassBinder<>& binder);
void BindKEGUIToolsScroll(lua::ClassBinder<>& binder);
void BindKEGUIToolsAnimators(lua::ClassBinder<>& binder);
void BindKEGUIToolsTweens(lua::ClassBinder<>& binder);
void BindKEGUIToolsPositions(lua::ClassBinder<>& binder);

}  // namespace orvessa
