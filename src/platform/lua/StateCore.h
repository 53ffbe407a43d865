#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

#include <lua.hpp>

namespace lua {

// The part of one open lua_State that handles share with the LuaState that opened it.
// It outlives the lua_State: once the state is closed, L() is null and every handle still
// pointing here refuses its calls instead of touching freed memory. A LuaState that is reset
// opens a new core with a new generation; the old core stays closed for good.
class StateCore : public std::enable_shared_from_this<StateCore> {
 public:
  // A fresh state with the standard libraries; its generation is unique in the process.
  static std::shared_ptr<StateCore> Open();
  ~StateCore();
  StateCore(const StateCore&) = delete;
  StateCore& operator=(const StateCore&) = delete;

  // The core that `L` (the main state or one of its threads) belongs to.
  static StateCore& From(lua_State* L) {
    StateCore* core = nullptr;
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the space holds the pointer itself.
    std::memcpy(&core, lua_getextraspace(L), sizeof core);
    return *core;
  }

  lua_State* L() const { return state_; }
  bool IsOpen() const { return state_ != nullptr; }
  uint64_t Generation() const { return generation_; }
  // Held for the duration of one call into Lua (recursive: bindings call back into Lua).
  std::recursive_mutex& Mutex() { return mutex_; }

  // Calls into this state now running; a state is not closed under a running call.
  int CallDepth() const { return callDepth_; }
  void EnterCall() { ++callDepth_; }
  void LeaveCall() { --callDepth_; }

  // Pops the value on top of `L` into a new registry slot held for a handle (counted).
  int Ref(lua_State* L);
  // Releases a slot made by Ref; nothing once the state is closed (the slot went with it).
  void Unref(int slot);
  // Registry slots held for handles of this state.
  size_t LiveReferences() const { return liveReferences_; }

  // Closes the lua_State. Handles see the core as closed before any finalizer runs, so a
  // handle released by a finalizer during the close does not touch the state.
  void Close();

 private:
  StateCore(lua_State* state, uint64_t generation);

  lua_State* state_;
  uint64_t generation_;
  std::recursive_mutex mutex_;
  int callDepth_ = 0;
  size_t liveReferences_ = 0;
};

// Registry slots held for handles, over every open state of the process.
size_t LiveReferenceCount();

// Counts one call into the state for as long as it lives.
class CallScope {
 public:
  explicit CallScope(StateCore& core) : core_(core) { core_.EnterCall(); }
  ~CallScope() { core_.LeaveCall(); }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  StateCore& core_;
};

}  // namespace lua
