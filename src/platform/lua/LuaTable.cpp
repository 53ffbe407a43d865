/*
 * Creates, reads, writes and walks Lua tables from C++ through registry handles. Operations on an
 * existing table get their state from Acquire, which logs a refusal, then do their stack work in a
 * body run by RunReported. That body pushes the table first and copies results into captured C++
 * variables. Those variables start at nil, zero or the fallback, so a read that fails returns that
 * starting value.
 */
#include "platform/lua/LuaTable.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/ProtectedCall.h"
#include "platform/lua/Stack.h"
#include "platform/lua/StateCore.h"
#include "platform/lua/ValueStack.h"

namespace lua {

namespace {

// Runs `body` protected on the table's state; a failure is reported and gives false.
template <class Body>
bool RunReported(StateCore& core, Body&& body) {
  // The lock is recursive, so a metamethod that comes back into C++ and uses another handle of
  // this state can take it again on this thread.
  std::lock_guard<std::recursive_mutex> lock(core.Mutex());
  try {
    RunProtected(core.L(), body);
    return true;
  } catch (const LuaException& error) {
    ReportError(error.Message(), error.Traceback());
  } catch (const std::exception& error) {
    ReportError(error.what(), "");
  }
  return false;
}

}  // namespace

LuaTable LuaTable::New(LuaState& state) {
  return state.NewTable();
}

LuaTable LuaTable::NewBeside(const LuaHandle& handle) {
  if (!handle.IsValid()) return {};
  StateCore& core = handle.GetReference()->Core();
  std::lock_guard<std::recursive_mutex> lock(core.Mutex());
  // IsValid ran before the lock was taken, so the state is looked at again under the lock that
  // LuaState::Close also takes.
  if (!core.L()) return {};
  return NewIn(core);
}

LuaTable LuaTable::NewIn(StateCore& core) {
  // NewBeside already holds this lock when it calls here, which the recursive mutex allows.
  std::lock_guard<std::recursive_mutex> lock(core.Mutex());
  LuaTable table;
  RunProtected(core.L(), [&](lua_State* L) {
    // Even creating a table can raise a memory error, so this runs protected; the failure leaves
    // as an exception because no RunReported is involved.
    lua_newtable(L);
    table = LuaTable(Reference::FromTop(L));
  });
  return table;
}

Value LuaTable::GetAt(const Value& key, const char* operation) const {
  StateCore* core = Acquire(operation);
  if (!core) return Value();
  Value result;
  RunReported(*core, [&](lua_State* L) {
    Push(L);
    PushValue(L, key);
    // The table is at -2, below the key. lua_gettable replaces the key with the value found,
    // running __index if the key is absent.
    lua_gettable(L, -2);
    result = ReadValue(L, -1);
  });
  return result;
}

bool LuaTable::SetAt(const Value& key, const Value& value, const char* operation) const {
  StateCore* core = Acquire(operation);
  if (!core) return false;
  return RunReported(*core, [&](lua_State* L) {
    Push(L);
    PushValue(L, key);
    PushValue(L, value);
    // With table, key and value pushed, the table is at -3. On a plain table, storing nil removes
    // the key.
    lua_settable(L, -3);
  });
}

Value LuaTable::Get(const std::string& key) const {
  return GetAt(Value(key), "LuaTable.Get");
}

Value LuaTable::Get(int64_t index) const {
  return GetAt(Value(index), "LuaTable.Get");
}

bool LuaTable::Set(const std::string& key, const Value& value) const {
  return SetAt(Value(key), value, "LuaTable.Set");
}

bool LuaTable::Set(int64_t index, const Value& value) const {
  return SetAt(Value(index), value, "LuaTable.Set");
}

bool LuaTable::ContainsKey(const std::string& key) const {
  // The lookup is the same as in Get, so a key supplied through __index counts as present, and a
  // refused or failed read counts as absent.
  return !GetAt(Value(key), "LuaTable.ContainsKey").IsNil();
}

bool LuaTable::ContainsKey(int64_t index) const {
  return !GetAt(Value(index), "LuaTable.ContainsKey").IsNil();
}

int64_t LuaTable::Length() const {
  StateCore* core = Acquire("LuaTable.Length");
  if (!core) return 0;
  int64_t length = 0;
  RunReported(*core, [&](lua_State* L) {
    Push(L);
    lua_len(L, -1);
    int whole = 0;
    // __len may return anything, so the result is used only if it converts to a whole number: 3
    // and 3.0 give 3, while 2.5 leaves the length at 0.
    const lua_Integer value = lua_tointegerx(L, -1, &whole);
    if (whole) length = value;
  });
  return length;
}

void LuaTable::ForEach(const std::function<void(const Value&, const Value&)>& visit) const {
  StateCore* core = Acquire("LuaTable.ForEach");
  if (!core || !visit) return;
  std::vector<std::pair<Value, Value>> pairs;
  RunReported(*core, [&](lua_State* L) {
    Push(L);
    // A nil key asks lua_next for the first entry.
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
      pairs.emplace_back(ReadValue(L, -2), ReadValue(L, -1));
      // Only the value is popped; lua_next needs the current key on top to find the entry after
      // it.
      lua_pop(L, 1);
    }
  });
  // RunReported has released its lock and the protected body is over, so an exception from visit
  // does not pass through Lua frames.
  for (const auto& [key, value] : pairs) visit(key, value);
}

template <class T>
T LuaTable::TryGet(const std::string& key, const T& fallback) const {
  StateCore* core = Acquire("LuaTable.TryGet");
  if (!core) return fallback;
  T result = fallback;
  const char* foundType = nullptr;
  RunReported(*core, [&](lua_State* L) {
    Push(L);
    // A nil value leaves foundType null, so a missing key gives the fallback without a log line.
    if (lua_getfield(L, -1, key.c_str()) == LUA_TNIL) return;
    // Conversion goes into a separate value, so a read that fails halfway leaves the fallback in
    // result untouched.
    T value{};
    if (Stack<T>::TryRead(L, -1, value)) {
      result = std::move(value);
    } else {
      // Type names are static strings in Lua, so the pointer can still be used after the body has
      // ended.
      foundType = luaL_typename(L, -1);
    }
  });
  if (foundType) {
    engine::Debug::LogError("LuaTable.TryGet: the value under '" + key + "' is a " + foundType +
                            ", not a " + Stack<T>::kExpected + "; the default is used");
  }
  return result;
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here. A new T needs its own line and a Stack<T> with TryRead and kExpected.
template bool LuaTable::TryGet<bool>(const std::string&, const bool&) const;
template int LuaTable::TryGet<int>(const std::string&, const int&) const;
template int64_t LuaTable::TryGet<int64_t>(const std::string&, const int64_t&) const;
template double LuaTable::TryGet<double>(const std::string&, const double&) const;
template float LuaTable::TryGet<float>(const std::string&, const float&) const;
template std::string LuaTable::TryGet<std::string>(const std::string&, const std::string&) const;
template engine::Color LuaTable::TryGet<engine::Color>(const std::string&,
                                                       const engine::Color&) const;
template engine::Vector3 LuaTable::TryGet<engine::Vector3>(const std::string&,
                                                           const engine::Vector3&) const;
template Value LuaTable::TryGet<Value>(const std::string&, const Value&) const;

}  // namespace lua
