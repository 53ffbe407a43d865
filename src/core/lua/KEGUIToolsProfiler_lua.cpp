/*
 * Registers the profiler members on the binder; ProfilerMax has a getter and no setter, and the
 * script's table of UI names goes through StringsOf to become the string vector
 * AddProfilerUIFilter takes.
 */
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindKEGUIToolsProfiler(lua::ClassBinder<>& binder) {
  binder.StaticField("ProfilerMax", [] { return KEGUITools::ProfilerMax; })
      .Static("StartProfiler", &KEGUITools::StartProfiler)
      .Static("UpdateProfiler", &KEGUITools::UpdateProfiler)
      .Static("EndProfiler", &KEGUITools::EndProfiler)
      .Static("AddProfilerUIFilter",
              [](const lua::LuaTable& names) { KEGUITools::AddProfilerUIFilter(StringsOf(names)); })
      .Static("CheckProfilerUI", &KEGUITools::CheckProfilerUI);
}

}  // namespace orvessa
