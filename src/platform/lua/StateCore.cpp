#include "platform/lua/StateCore.h"

#include <atomic>
#include <cstring>
#include <string>

#include "platform/lua/LuaException.h"

namespace lua {

namespace {

std::atomic<uint64_t> nextGeneration{1};
std::atomic<size_t> liveReferencesAllStates{0};

// An error raised where no protected call is running. With the C++ build of Lua, throwing
// from here unwinds out of the API function that raised, back to the C++ caller, which
// reports it; the default would end the process.
int Panic(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  throw LuaException(std::string("unprotected error in call to Lua API (") +
                     (message ? message : "error object is not a string") + ")");
}

}  // namespace

StateCore::StateCore(lua_State* state, uint64_t generation)
    : state_(state), generation_(generation) {}

std::shared_ptr<StateCore> StateCore::Open() {
  lua_State* L = luaL_newstate();
  if (!L) throw LuaException("not enough memory to open a Lua state");
  std::shared_ptr<StateCore> core(new StateCore(L, nextGeneration++));
  StateCore* raw = core.get();
  // Threads copy the main thread's extra space when they are made, so From works on them too.
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the pointer itself is what the space holds.
  std::memcpy(lua_getextraspace(L), &raw, sizeof raw);
  lua_atpanic(L, Panic);
  luaL_openlibs(L);
  return core;
}

StateCore::~StateCore() {
  Close();
}

int StateCore::Ref(lua_State* L) {
  const int slot = luaL_ref(L, LUA_REGISTRYINDEX);
  if (slot != LUA_REFNIL && slot != LUA_NOREF) {
    ++liveReferences_;
    ++liveReferencesAllStates;
  }
  return slot;
}

void StateCore::Unref(int slot) {
  if (!state_ || slot == LUA_REFNIL || slot == LUA_NOREF) return;
  luaL_unref(state_, LUA_REGISTRYINDEX, slot);
  --liveReferences_;
  --liveReferencesAllStates;
}

void StateCore::Close() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  lua_State* L = state_;
  if (!L) return;
  state_ = nullptr;
  liveReferencesAllStates -= liveReferences_;
  liveReferences_ = 0;
  lua_close(L);
}

size_t LiveReferenceCount() {
  return liveReferencesAllStates.load();
}

}  // namespace lua
