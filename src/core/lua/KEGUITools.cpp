#include "core/lua/KEGUITools.h"

#include "core/lua/KEGUIToolsInternal.h"
#include "platform/lua/LuaState.h"

namespace orvessa {

namespace toolkit_detail {

lua::LuaState*& ScriptState() {
  static lua::LuaState* state = nullptr;
  return state;
}

lua::LuaState* OpenScriptState() {
  lua::LuaState* state = ScriptState();
  return state && state->IsOpen() ? state : nullptr;
}

}  // namespace toolkit_detail

void KEGUITools::SetLuaState(lua::LuaState* state) {
  toolkit_detail::ScriptState() = state;
}

lua::LuaState* KEGUITools::GetLuaState() {
  return toolkit_detail::ScriptState();
}

void KEGUITools::ResetStatics() {
  EnableInternlEvent = false;
  IntMinValue = std::numeric_limits<int32_t>::min();
  IntMaxValue = std::numeric_limits<int32_t>::max();
  toolkit_detail::ResetEvents();
  toolkit_detail::ResetProfiler();
  toolkit_detail::ResetClocks();
}

}  // namespace orvessa
