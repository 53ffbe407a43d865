#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/lua/LuaState.h"
#include "platform/lua/Value.h"

namespace lua {

// How far CallGlobalMethod got.
enum class GlobalMethodCall : uint8_t {
  // The global is not a table, or reading it failed (reported).
  NoTable,
  // The table's field is not a function, or reading it failed (reported).
  NoMethod,
  // The method was called; a script error in it was reported.
  Called,
};

// Calls `global:method(first, args...)` on the table held by the global `global`, as a script
// would: the global read through _G's metatable when it has one, the field through the table's,
// each read and the call inside the protected-call door, the method's results dropped. The
// values of `args` pass in order. Every failure (a read, a value that cannot be passed, a script
// error) is reported once through the error reporter with its traceback, never thrown.
//
// For scalar, string and handle arguments the C++ side allocates nothing: no handles are made
// for the table or the method, and no argument list is built.
GlobalMethodCall CallGlobalMethod(LuaState& state, const char* global, const char* method,
                                  std::string_view first, std::span<const Value* const> args);

}  // namespace lua
