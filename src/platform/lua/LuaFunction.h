#pragma once

#include <optional>
#include <vector>

#include "platform/lua/LuaHandle.h"
#include "platform/lua/Value.h"

namespace lua {

// A handle to a Lua function held by the C++ side. Every call takes the state's lock and
// goes through the protected-call door.
//
// Call, Call1 and Call2 never throw: a script error (or a value that cannot be passed) is
// reported once through the error reporter and the call yields null or false. A handle whose
// state was closed or replaced refuses with one log line. Invoke is the throwing form used
// inside the binding layer.
class LuaFunction : public LuaHandle {
 public:
  using LuaHandle::LuaHandle;

  // Calls with `args` in order (a nil element passes nil) and returns every result.
  // Throws LuaException on a script error or a refused handle.
  std::vector<Value> InvokeWith(const std::vector<Value>& args) const;
  template <class... Args>
  std::vector<Value> Invoke(const Args&... args) const {
    return InvokeWith(std::vector<Value>{Value(args)...});
  }

  // All results, or nullopt on any error (reported).
  std::optional<std::vector<Value>> Call(const std::vector<Value>& args = {}) const;

  // The first result read as a flag; the results are dropped and the stack left as it was.
  //   no result -> false, boolean -> its value, nil / light userdata / thread -> false,
  //   number, string, table, function, full userdata -> true.
  // Trailing nil arguments are not passed: Call1(nil) passes nothing; Call2 passes both when
  // the second is not nil (the first may then be nil), only the first when the second is
  // nil, nothing when both are. Any error is reported and the result is false.
  bool Call1(const Value& argument = Value()) const {
    return CallForFlag("LuaFunction.Call1", &argument, argument.IsNil() ? 0 : 1);
  }
  bool Call2(const Value& first, const Value& second) const;

 private:
  bool CallForFlag(const char* operation, const Value* args, int count) const;
};

}  // namespace lua
