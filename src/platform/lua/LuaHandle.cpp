/*
 * Pushes a handle's value, with nil standing in for an empty handle, and words the log line for a
 * refused operation.
 */
#include "platform/lua/LuaHandle.h"

#include <string>

#include "platform/engine/app/Debug.h"

namespace lua {

void LuaHandle::Push(lua_State* L) const {
  if (reference_) {
    reference_->Push(L);
  } else {
    lua_pushnil(L);
  }
}

void LuaHandle::Refuse(const char* operation) const {
  if (!reference_) {
    engine::Debug::LogError(std::string(operation) + " refused: the handle is empty (nil)");
  } else {
    // Acquire gets here with a reference whose IsLive() was false.
    engine::Debug::LogError(std::string(operation) +
                            " refused: the handle's Lua state was closed or replaced");
  }
}

}  // namespace lua
