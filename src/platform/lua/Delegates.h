#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/event/Event.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/Value.h"

namespace lua {

// Lua functions as C++ delegates. A delegate holds the function's handle and calls it
// through LuaFunction::Call, so it never throws: a script error is reported through the
// error reporter and the delegate returns a neutral value (0, false, empty). An empty
// handle (nil) makes an empty std::function.

namespace detail {

void ReportResultKind(const char* expected, const Value& got);

// The first result of a delegate call as R. Flags read as in Call1; numbers and strings must
// be of their kind (otherwise reported, and R{} comes back).
template <class R>
R DelegateResult(const std::vector<Value>& results) {
  const Value first = results.empty() ? Value() : results.front();
  if constexpr (std::is_same_v<R, Value>) {
    return first;
  } else if constexpr (std::is_same_v<R, bool>) {
    return first.GetKind() == Value::Kind::Boolean ? first.AsBool() : !first.IsNil();
  } else if constexpr (std::is_integral_v<R> || std::is_floating_point_v<R>) {
    if (!first.IsNumber()) {
      ReportResultKind("number", first);
      return R{};
    }
    if constexpr (std::is_integral_v<R>) {
      return static_cast<R>(first.AsInteger());
    } else {
      return static_cast<R>(first.AsNumber());
    }
  } else if constexpr (std::is_same_v<R, std::string>) {
    if (first.GetKind() != Value::Kind::String) {
      ReportResultKind("string", first);
      return std::string();
    }
    return first.AsString();
  } else {
    static_assert(sizeof(R) == 0, "unsupported delegate result type");
  }
}

}  // namespace detail

// Any std::function signature whose arguments convert to Value and whose result is void,
// bool, a number type, std::string or Value.
template <class Signature>
struct DelegateMaker;

template <class R, class... Args>
struct DelegateMaker<R(Args...)> {
  static std::function<R(Args...)> Make(const LuaFunction& function) {
    if (function.IsEmpty()) return {};
    return [function](Args... args) -> R {
      std::optional<std::vector<Value>> results = function.Call({Value(args)...});
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return results ? detail::DelegateResult<R>(*results) : R{};
      }
    };
  }
};

template <class Signature>
std::function<Signature> ToDelegate(const LuaFunction& function) {
  return DelegateMaker<Signature>::Make(function);
}

// The delegate kinds the system converts Lua functions to.
using Action = std::function<void()>;
using StringAction = std::function<void(const std::string&)>;
using DoubleAction = std::function<void(double)>;
using DoubleFunction = std::function<double(double, double)>;

inline Action ToAction(const LuaFunction& f) {
  return ToDelegate<void()>(f);
}
inline StringAction ToStringAction(const LuaFunction& f) {
  return ToDelegate<void(const std::string&)>(f);
}
inline DoubleAction ToDoubleAction(const LuaFunction& f) {
  return ToDelegate<void(double)>(f);
}
inline DoubleFunction ToDoubleFunction(const LuaFunction& f) {
  return ToDelegate<double(double, double)>(f);
}

// The engine's event action: adds the function as a run-time listener; returns the listener
// id (0 and nothing added for an empty handle).
int AddListener(engine::Event<>& event, const LuaFunction& function);

// The enumerator: the function run as a routine, in its own coroutine (started with `args`
// on the first step). What the coroutine yields is the routine's wait:
//   coroutine.yield() or coroutine.yield(nil)   -> the next frame
//   coroutine.yield(seconds)  (a number)        -> that many scaled seconds
//   anything else                               -> the next frame
// The routine ends when the function returns. A script error is reported through the error
// reporter and ends the routine (nothing is thrown to whoever steps it). A handle of a
// closed state ends the routine at its next step, after one log line.
engine::Routine ToRoutine(const LuaFunction& function, std::vector<Value> args = {});

}  // namespace lua
