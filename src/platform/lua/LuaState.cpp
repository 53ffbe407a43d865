/*
 * Owns one StateCore and runs chunks, global access and collections on it under its lock. Open
 * throws for a closed state before any stack work begins. Chunks are compiled by Load and run
 * through CallThroughDoor, while globals and full collections use RunProtected, since metamethods
 * and finalizers may raise.
 */
#include "platform/lua/LuaState.h"

#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/ProtectedCall.h"
#include "platform/lua/ValueStack.h"

namespace lua {

LuaState::LuaState() : core_(StateCore::Open()) {}

LuaState::~LuaState() {
  if (core_) core_->Close();
}

bool LuaState::Close() {
  if (!IsOpen()) return true;
  std::lock_guard<std::recursive_mutex> lock(core_->Mutex());
  // The mutex is recursive, so a script's own call can reach this point on the same thread. The
  // call depth, not the lock, is what stops the state from being closed under that call.
  if (core_->CallDepth() > 0) {
    engine::Debug::LogError("LuaState.Close refused: a call into this Lua state is running");
    return false;
  }
  core_->Close();
  return true;
}

bool LuaState::Reset() {
  // A refused close returns before core_ is replaced, so the running state stays in place.
  if (!Close()) return false;
  core_ = StateCore::Open();
  return true;
}

lua_State* LuaState::Open(const char* operation) const {
  if (!IsOpen()) throw LuaException(std::string(operation) + ": the Lua state is closed");
  return core_->L();
}

std::vector<Value> LuaState::Load(std::string_view bytes, const std::string& chunkName,
                                  const char* mode, const char* operation) {
  lua_State* L = Open(operation);
  std::lock_guard<std::recursive_mutex> lock(core_->Mutex());
  const int top = lua_gettop(L);
  const int handler = PushMessageHandler(L);
  const int status = luaL_loadbufferx(L, bytes.data(), bytes.size(), chunkName.c_str(), mode);
  if (status != LUA_OK) {
    // The error is taken off the stack into the exception before lua_settop discards what is left.
    LuaException error = PopError(L, status);
    lua_settop(L, top);
    throw error;
  }
  CallThroughDoor(L, handler, 0, LUA_MULTRET);
  std::vector<Value> results;
  try {
    for (int index = handler + 1; index <= lua_gettop(L); ++index) {
      results.push_back(ReadValue(L, index));
    }
  } catch (...) {
    lua_settop(L, top);
    throw;
  }
  lua_settop(L, top);
  return results;
}

std::vector<Value> LuaState::DoString(std::string_view chunk, const std::string& chunkName) {
  // Mode "t" makes luaL_loadbufferx reject precompiled chunks; the "bt" in DoBuffer accepts both
  // kinds.
  return Load(chunk, chunkName, "t", "LuaState.DoString");
}

std::vector<Value> LuaState::DoBuffer(std::string_view bytes, const std::string& chunkName) {
  return Load(bytes, chunkName, "bt", "LuaState.DoBuffer");
}

Value LuaState::GetGlobal(const std::string& name) {
  lua_State* L = Open("LuaState.GetGlobal");
  std::lock_guard<std::recursive_mutex> lock(core_->Mutex());
  Value result;
  RunProtected(L, [&](lua_State* S) {
    lua_getglobal(S, name.c_str());
    // The value is copied into a C++ variable outside the body, so it outlives the protected
    // call's stack.
    result = ReadValue(S, -1);
  });
  return result;
}

void LuaState::SetGlobal(const std::string& name, const Value& value) {
  lua_State* L = Open("LuaState.SetGlobal");
  std::lock_guard<std::recursive_mutex> lock(core_->Mutex());
  RunProtected(L, [&](lua_State* S) {
    PushValue(S, value);
    lua_setglobal(S, name.c_str());
  });
}

LuaTable LuaState::NewTable() {
  Open("LuaState.NewTable");
  return LuaTable::NewIn(*core_);
}

void LuaState::FullGC() {
  lua_State* L = Open("LuaState.FullGC");
  std::lock_guard<std::recursive_mutex> lock(core_->Mutex());
  RunProtected(L, [](lua_State* S) { lua_gc(S, LUA_GCCOLLECT, 0); });
}

double LuaState::MemoryKB() const {
  lua_State* L = Raw();
  if (!L) return 0.0;
  std::lock_guard<std::recursive_mutex> lock(core_->Mutex());
  // LUA_GCCOUNT gives whole kilobytes and LUA_GCCOUNTB the bytes left over: 120 and 512 make
  // 120.5.
  return lua_gc(L, LUA_GCCOUNT, 0) + lua_gc(L, LUA_GCCOUNTB, 0) / 1024.0;
}

}  // namespace lua
