/*
 * Drives a Lua function as a coroutine, resuming it once per Step. The first step creates the
 * thread, anchors it and pushes the function with its arguments; later steps resume it with none.
 * A yield becomes an engine wait, while a return, an error or a dead state ends the routine for
 * good.
 */
#include "platform/lua/LuaRoutine.h"

#include <exception>
#include <mutex>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/ValueStack.h"

namespace lua {

LuaRoutineStepper::LuaRoutineStepper(LuaFunction body, std::vector<Value> args)
    : body_(std::move(body)), args_(std::move(args)) {}

std::optional<engine::Yield> LuaRoutineStepper::Step() {
  if (ended_) return std::nullopt;
  if (!body_.IsValid()) {
    engine::Debug::LogError(body_.IsEmpty()
                                ? "Lua routine refused: its function is empty (nil)"
                                : "Lua routine refused: its Lua state was closed or replaced");
    ended_ = true;
    thread_.reset();
    return std::nullopt;
  }
  StateCore& core = body_.GetReference()->Core();
  std::lock_guard<std::recursive_mutex> lock(core.Mutex());
  try {
    std::optional<engine::Yield> wait = Resume(core);
    if (wait) return wait;
  } catch (const LuaException& error) {
    ReportError(error.Message(), error.Traceback());
  } catch (const std::exception& error) {
    ReportError(error.what(), "");
  }
  // Reached after a normal return as well as a reported error. The raw pointer is cleared together
  // with the reference that kept the thread alive.
  ended_ = true;
  thread_.reset();
  coroutine_ = nullptr;
  return std::nullopt;
}

std::optional<engine::Yield> LuaRoutineStepper::Resume(StateCore& core) {
  lua_State* L = core.L();
  int nargs = 0;
  if (!thread_) {
    if (!lua_checkstack(L, 1)) throw LuaException("Lua stack overflow");
    coroutine_ = lua_newthread(L);
    // The collector does not see coroutine_, a plain C++ pointer; this reference is what keeps the
    // thread alive between steps.
    thread_ = Reference::FromTop(L);
    if (!lua_checkstack(coroutine_, static_cast<int>(args_.size()) + 1)) {
      throw LuaException("Lua stack overflow");
    }
    body_.Push(coroutine_);
    for (const Value& arg : args_) PushValue(coroutine_, arg);
    nargs = static_cast<int>(args_.size());
    args_.clear();
  }
  CallScope scope(core);
  const int status = lua_resume(coroutine_, L, nargs);
  if (status == LUA_YIELD) {
    engine::Yield wait = WaitFor(coroutine_);
    // Drops the yielded values once the wait is read, so the next resume, with nargs 0, starts
    // from an empty stack.
    lua_settop(coroutine_, 0);
    return wait;
  }
  if (status == LUA_OK) return std::nullopt;
  // The coroutine's stack is left as it was at the error, so its traceback is still there.
  size_t length = 0;
  const char* text = lua_tolstring(coroutine_, -1, &length);
  std::string message =
      text ? std::string(text, length)
           : std::string("(error object is a ") + luaL_typename(coroutine_, -1) + " value)";
  // The traceback text is pushed on L, not on the failed coroutine, and popped once copied.
  luaL_traceback(L, coroutine_, nullptr, 0);
  std::string traceback = lua_tostring(L, -1);
  lua_pop(L, 1);
  throw LuaException(message, traceback);
}

engine::Yield LuaRoutineStepper::WaitFor(lua_State* thread) {
  // A yield of 0.5 waits half a second. The type must be a number, so the string "1" waits for the
  // next frame, as does yielding nothing.
  if (lua_gettop(thread) >= 1 && lua_type(thread, 1) == LUA_TNUMBER) {
    return engine::Yield::Seconds(static_cast<float>(lua_tonumber(thread, 1)));
  }
  return engine::Yield::NextFrame();
}

}  // namespace lua
