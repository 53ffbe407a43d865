#pragma once

#include <cstdint>
#include <memory>

#include <lua.hpp>

#include "platform/lua/StateCore.h"

namespace lua {

// One registry slot holding a Lua value for the C++ side, shared by every copy of a handle
// through a shared_ptr: the slot is released when the last copy goes. It remembers its state
// and that state's generation, so a slot of a closed or replaced state is never touched.
class Reference {
 public:
  // Pops the value on top of `L` into a new slot of L's state.
  static std::shared_ptr<Reference> FromTop(lua_State* L);

  ~Reference();
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  StateCore& Core() const { return *core_; }
  uint64_t Generation() const { return generation_; }
  // The state is still open and is the one the slot was made in.
  bool IsLive() const { return core_->IsOpen() && core_->Generation() == generation_; }

  // Pushes the value on `L`. Throws LuaException when the slot is not live or `L` belongs to
  // another state (handles of one state are only used with that state).
  void Push(lua_State* L) const;

  // Push for callers that already know the slot is live and `L` is of its state.
  void PushChecked(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, slot_); }

  // Both slots hold the same Lua value (raw equality).
  bool SameValue(const Reference& other) const;

 private:
  Reference(std::shared_ptr<StateCore> core, int slot);

  std::shared_ptr<StateCore> core_;
  uint64_t generation_;
  int slot_;
};

}  // namespace lua
