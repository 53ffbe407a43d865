#include "lua/LuaHandle.h"

#include <string>

#include "engine/app/Debug.h"

namespace lua {

void LuaHandle::Push(lua_State* L) const {
  if (reference_) {
    reference_->Push(L);
  } else {
    lua_pushnil(L);
  }
}

StateCore* LuaHandle::Acquire(const char* operation) const {
  if (!reference_) {
    engine::Debug::LogError(std::string(operation) + " refused: the handle is empty (nil)");
    return nullptr;
  }
  if (!reference_->IsLive()) {
    engine::Debug::LogError(std::string(operation) +
                            " refused: the handle's Lua state was closed or replaced");
    return nullptr;
  }
  return &reference_->Core();
}

}  // namespace lua
