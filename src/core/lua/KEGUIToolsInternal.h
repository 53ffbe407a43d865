#pragma once

namespace lua {
class LuaState;
}

// Shared between the source files of KEGUITools, one per family: each family keeps its own
// process state and knows how to put it back.
namespace orvessa::toolkit_detail {

// The state set by KEGUITools::SetLuaState.
lua::LuaState*& ScriptState();
// The state when it is set and open, else null.
lua::LuaState* OpenScriptState();

void ResetEvents();
void ResetProfiler();
void ResetClocks();

}  // namespace orvessa::toolkit_detail
