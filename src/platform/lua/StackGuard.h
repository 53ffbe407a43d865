#pragma once

#include <cassert>
#include <exception>

#include <lua.hpp>

namespace lua {

// In debug builds, checks that the enclosing block leaves L's stack exactly `delta` slots
// higher than it found it (not checked while an exception unwinds the block).
class StackGuard {
 public:
#ifndef NDEBUG
  explicit StackGuard(lua_State* L, int delta = 0)
      : L_(L), expected_(lua_gettop(L) + delta), exceptions_(std::uncaught_exceptions()) {}
  ~StackGuard() {
    if (std::uncaught_exceptions() == exceptions_) assert(lua_gettop(L_) == expected_);
  }
#else
  explicit StackGuard(lua_State*, int = 0) {}
#endif
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;

#ifndef NDEBUG
 private:
  lua_State* L_;
  int expected_;
  int exceptions_;
#endif
};

}  // namespace lua
