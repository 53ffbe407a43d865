/*
 * Keeps the toolkit's one process-wide state, built on the first call of State. The Lua state in
 * it is a borrowed pointer that is never deleted here. OpenScriptState gives null for a missing
 * and for a closed state alike, while ToolkitLuaState returns the pointer untested.
 */
#include "core/lua/KEGUITools.h"

#include "core/lua/KEGUIToolsState.h"
#include "platform/lua/LuaState.h"

namespace orvessa {

namespace toolkit_detail {

ToolkitState& State() {
  static ToolkitState state;
  return state;
}

lua::LuaState* OpenScriptState() {
  lua::LuaState* state = State().script;
  return state && state->IsOpen() ? state : nullptr;
}

}  // namespace toolkit_detail

void SetToolkitLuaState(lua::LuaState* state) {
  toolkit_detail::State().script = state;
}

lua::LuaState* ToolkitLuaState() {
  return toolkit_detail::State().script;
}

void KEGUITools::ResetStatics() {
  toolkit_detail::ToolkitState& state = toolkit_detail::State();
  // Saved first, because the assignment below clears this pointer along with the rest.
  lua::LuaState* const script = state.script;
  state = {};
  state.script = script;
  EnableInternlEvent = false;
  IntMinValue = std::numeric_limits<int32_t>::min();
  IntMaxValue = std::numeric_limits<int32_t>::max();
}

}  // namespace orvessa
