#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/lua/LuaHandle.h"
#include "platform/lua/Value.h"

namespace lua {

class LuaState;
class StateCore;

// A handle to a Lua table held by the C++ side. Reads and writes honour metatables (__index,
// __newindex, __len), as a script's own `t.key` and `#t` do; ForEach walks the raw contents.
// No operation throws: an error raised by a metamethod is reported through the error
// reporter and the operation gives nil / false / the default. A handle whose state was
// closed or replaced refuses with one log line.
class LuaTable : public LuaHandle {
 public:
  using LuaHandle::LuaHandle;

  // A new empty table in `state`.
  static LuaTable New(LuaState& state);
  // A new empty table in the state `handle` lives in (which may be another than the one a
  // caller remembers); empty when the handle is empty or its state is gone. Throws
  // LuaException when the table cannot be made.
  static LuaTable NewBeside(const LuaHandle& handle);
  // A new empty table in the open state of `core`. Throws LuaException when it cannot be made.
  static LuaTable NewIn(StateCore& core);

  Value Get(const std::string& key) const;
  Value Get(int64_t index) const;
  // False when refused or when a metamethod failed.
  bool Set(const std::string& key, const Value& value) const;
  bool Set(int64_t index, const Value& value) const;

  // The value under `key` converted to T when it is not nil, else `fallback`. A value of
  // another kind also gives `fallback`, after one log line naming the key. T is one of bool,
  // int, int64_t, double, float, std::string, engine::Color (a table {r, g, b[, a]} or an
  // array of 3 or 4 numbers; alpha defaults to 1), engine::Vector3 ({x, y, z} or an array
  // of 3 numbers) and Value. Whole-number types accept floats that hold a whole number.
  template <class T>
  T TryGet(const std::string& key, const T& fallback) const;

  // Whether the value under the key is not nil.
  bool ContainsKey(const std::string& key) const;
  bool ContainsKey(int64_t index) const;
  // The # operator's result (with __len); 0 when refused or not a whole number.
  int64_t Length() const;

  // Calls `visit` with every key and value, in Lua's traversal order. The pairs are read
  // first, so `visit` may change the table (and may throw: the exception leaves ForEach).
  void ForEach(const std::function<void(const Value& key, const Value& value)>& visit) const;

 private:
  Value GetAt(const Value& key, const char* operation) const;
  bool SetAt(const Value& key, const Value& value, const char* operation) const;
};

}  // namespace lua
