#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <lua.hpp>

#include "platform/lua/LuaTable.h"
#include "platform/lua/StateCore.h"
#include "platform/lua/Value.h"

namespace lua {

// One Lua state with the standard libraries. Every call into it goes through the protected
// call door (ProtectedCall.h) under the state's lock; a failed call throws LuaException with
// the message and traceback. Close() retires the state (an environment reset); Reset()
// retires it and opens a fresh one with a new generation. Handles of a retired state refuse
// their calls from then on. Main thread only.
class LuaState {
 public:
  LuaState();
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  // False, after a log line, when a call into this state is running (a state is never closed
  // under its own call); true once the state is closed.
  bool Close();
  // Close() and a fresh state; false (and nothing changes) when Close() refuses.
  bool Reset();
  bool IsOpen() const { return core_ && core_->IsOpen(); }
  // Unique per opened state in the process; 0 once closed.
  uint64_t Generation() const { return IsOpen() ? core_->Generation() : 0; }

  // The raw state (null once closed) and its lock, for code that uses the C API directly.
  lua_State* Raw() const { return core_ ? core_->L() : nullptr; }
  std::recursive_mutex& Lock() { return core_->Mutex(); }
  const std::shared_ptr<StateCore>& Core() const { return core_; }

  // Compiles and runs a text chunk; returns its results. `chunkName` is what error messages
  // and tracebacks show: "=name" shows as "name", "@file" as "file", anything else as
  // [string "..."]. Throws LuaException on a syntax or run-time error.
  std::vector<Value> DoString(std::string_view chunk, const std::string& chunkName = "=chunk");
  // The same for a chunk that is text or precompiled (string.dump or luac output).
  std::vector<Value> DoBuffer(std::string_view bytes, const std::string& chunkName);

  // Global variables, through _G's metatable when it has one. Throw LuaException when a
  // metamethod fails or the state is closed.
  Value GetGlobal(const std::string& name);
  void SetGlobal(const std::string& name, const Value& value);

  LuaTable NewTable();

  // A full collection (finalizers run). Throws LuaException when a finalizer fails.
  void FullGC();
  // Memory in use by the state, in kilobytes (fractional).
  double MemoryKB() const;
  // Registry slots held by handles of this state.
  size_t LiveReferenceCount() const { return IsOpen() ? core_->LiveReferences() : 0; }

 private:
  lua_State* Open(const char* operation) const;
  std::vector<Value> Load(std::string_view bytes, const std::string& chunkName, const char* mode,
                          const char* operation);

  std::shared_ptr<StateCore> core_;
};

}  // namespace lua
