/*
 * Calls Lua functions from C++ and turns what they return into Values or a single flag. Both
 * calling paths take the state's lock, note the stack top, lay out handler, function and arguments
 * with PushCall, go through CallThroughDoor, and put the top back on success and failure alike.
 * InvokeWith lets exceptions out, while Call and CallForFlag hand them to ReportError and give
 * nullopt or false.
 */
#include "platform/lua/LuaFunction.h"

#include <exception>
#include <mutex>

#include "platform/lua/ErrorReporter.h"
#include "platform/lua/ProtectedCall.h"
#include "platform/lua/ValueStack.h"

namespace lua {

namespace {

// Pushes the handler, the function (of the live state `L`) and the arguments; returns the
// handler's index. Pushing may throw (an argument of another state); the caller restores
// the stack.
inline int PushCall(lua_State* L, int top, const Reference& function, const Value* args,
                    int count) {
  // The values that follow the handler are the function and its arguments, hence count + 1.
  const int handler = PushMessageHandlerAbove(L, top, count + 1);
  function.PushChecked(L);
  for (int i = 0; i < count; ++i) PushValue(L, args[i]);
  return handler;
}

}  // namespace

std::vector<Value> LuaFunction::InvokeWith(const std::vector<Value>& args) const {
  if (!reference_) throw LuaException("call on an empty LuaFunction (nil)");
  if (!reference_->IsLive()) {
    throw LuaException("call refused: the LuaFunction's Lua state was closed or replaced");
  }
  StateCore& core = reference_->Core();
  std::lock_guard<std::recursive_mutex> lock(core.Mutex());
  lua_State* L = core.L();
  const int top = lua_gettop(L);
  std::vector<Value> results;
  try {
    const int handler = PushCall(L, top, *reference_, args.data(), static_cast<int>(args.size()));
    CallThroughDoor(L, handler, static_cast<int>(args.size()), LUA_MULTRET);
    const int last = lua_gettop(L);
    // The results lie directly above the handler: with the handler at 5 and three results, last is
    // 8 and indices 6 to 8 are read.
    results.reserve(static_cast<size_t>(last - handler));
    for (int index = handler + 1; index <= last; ++index) results.push_back(ReadValue(L, index));
  } catch (...) {
    lua_settop(L, top);
    throw;
  }
  lua_settop(L, top);
  return results;
}

std::optional<std::vector<Value>> LuaFunction::Call(const std::vector<Value>& args) const {
  // Acquire logs the refusal itself, so an empty or dead handle yields nullopt here instead of
  // reaching the throwing checks in InvokeWith.
  if (!Acquire("LuaFunction.Call")) return std::nullopt;
  try {
    return InvokeWith(args);
  } catch (const LuaException& error) {
    // LuaException derives from std::exception, so it has to be caught first or its traceback
    // would be lost.
    ReportError(error.Message(), error.Traceback());
  } catch (const std::exception& error) {
    ReportError(error.what(), "");
  }
  return std::nullopt;
}

bool LuaFunction::Call2(const Value& first, const Value& second) const {
  const Value args[2] = {first, second};
  const int count = !second.IsNil() ? 2 : (!first.IsNil() ? 1 : 0);
  return CallForFlag("LuaFunction.Call2", args, count);
}

bool LuaFunction::CallForFlag(const char* operation, const Value* args, int count) const {
  StateCore* core = Acquire(operation);
  if (!core) return false;
  std::lock_guard<std::recursive_mutex> lock(core->Mutex());
  lua_State* L = core->L();
  const int top = lua_gettop(L);
  try {
    const int handler = PushCall(L, top, *reference_, args, count);
    // One result is kept: a call that returned none leaves nil there, which reads as false.
    CallThroughDoor(L, handler, count, 1);
    // The flag is read before the stack is cut back, because that drops the slot it sits in.
    const bool flag = ReadFlag(L, handler + 1);
    lua_settop(L, top);
    return flag;
  } catch (const LuaException& error) {
    lua_settop(L, top);
    ReportError(error.Message(), error.Traceback());
  } catch (const std::exception& error) {
    lua_settop(L, top);
    ReportError(error.what(), "");
  }
  return false;
}

}  // namespace lua
