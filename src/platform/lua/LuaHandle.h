#pragma once

#include <cstdint>
#include <memory>

#include <lua.hpp>

#include "platform/lua/Reference.h"

namespace lua {

// What LuaFunction and LuaTable share: a registry slot plus its owning state and that
// state's generation. Copies share one slot; the slot is released when the last copy goes.
// A default handle is empty (it stands for nil).
class LuaHandle {
 public:
  LuaHandle() = default;
  explicit LuaHandle(std::shared_ptr<Reference> reference) : reference_(std::move(reference)) {}

  bool IsEmpty() const { return !reference_; }
  // Not empty and its state is still open (and not replaced).
  bool IsValid() const { return reference_ && reference_->IsLive(); }
  // The generation of the state the handle was made in; 0 for an empty handle.
  uint64_t Generation() const { return reference_ ? reference_->Generation() : 0; }
  const std::shared_ptr<Reference>& GetReference() const { return reference_; }

  // Pushes the value (nil for an empty handle). Throws LuaException for a handle of a closed
  // state or of another state than L's.
  void Push(lua_State* L) const;

 protected:
  // The state to call into, or null after one error line saying why `operation` is refused
  // (an empty handle, or a state that was closed or replaced).
  StateCore* Acquire(const char* operation) const {
    if (reference_ && reference_->IsLive()) return &reference_->Core();
    Refuse(operation);
    return nullptr;
  }
  // Logs why `operation` is refused.
  void Refuse(const char* operation) const;

  std::shared_ptr<Reference> reference_;
};

}  // namespace lua
