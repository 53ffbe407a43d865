/*
 * Keeps Lua values reachable for C++ in registry slots. FromTop takes a slot, Push copies its
 * value back to a stack, and the destructor frees it. Push and the destructor check IsLive first,
 * because a slot number means nothing once its state is closed or replaced.
 */
#include "platform/lua/Reference.h"

#include <mutex>

#include "platform/lua/LuaException.h"

namespace lua {

Reference::Reference(std::shared_ptr<StateCore> core, int slot)
    : core_(std::move(core)), generation_(core_->Generation()), slot_(slot) {}

std::shared_ptr<Reference> Reference::FromTop(lua_State* L) {
  StateCore& core = StateCore::From(L);
  const int slot = core.Ref(L);
  return std::shared_ptr<Reference>(new Reference(core.shared_from_this(), slot));
}

Reference::~Reference() {
  // The mutex is recursive, so a thread already holding it can drop a handle.
  std::lock_guard<std::recursive_mutex> lock(core_->Mutex());
  if (IsLive()) core_->Unref(slot_);
}

void Reference::Push(lua_State* L) const {
  if (!IsLive()) throw LuaException("a handle of a closed Lua state was passed to Lua");
  // Slot 7 of one registry would name an unrelated value in another.
  if (&StateCore::From(L) != core_.get()) {
    throw LuaException("a handle of another Lua state was passed to Lua");
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, slot_);
}

bool Reference::SameValue(const Reference& other) const {
  if (this == &other) return true;
  if (core_ != other.core_ || !IsLive() || !other.IsLive()) return false;
  std::lock_guard<std::recursive_mutex> lock(core_->Mutex());
  lua_State* L = core_->L();
  if (!lua_checkstack(L, 2)) return false;
  lua_rawgeti(L, LUA_REGISTRYINDEX, slot_);
  lua_rawgeti(L, LUA_REGISTRYINDEX, other.slot_);
  // FromTop takes a new slot on each call, so different slots can hold one value; the raw
  // comparison runs no __eq.
  const bool same = lua_rawequal(L, -1, -2) != 0;
  lua_pop(L, 2);
  return same;
}

}  // namespace lua
