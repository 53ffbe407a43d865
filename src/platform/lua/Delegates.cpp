/*
 * Turns Lua functions into engine event listeners and routines, and reports delegate results of
 * the wrong kind.
 */
#include "platform/lua/Delegates.h"

#include <memory>

#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaRoutine.h"

namespace lua {

namespace detail {

void ReportResultKind(const char* expected, const Value& got) {
  // With `expected` as "number", a nil result reads "a Lua delegate returned nothing, number
  // expected".
  ReportError(std::string("a Lua delegate returned ") +
                  (got.IsNil() ? "nothing" : std::string("a ") + got.TypeName()) + ", " + expected +
                  " expected",
              "");
}

}  // namespace detail

int AddListener(engine::Event<>& event, const LuaFunction& function) {
  return event.AddListener(ToAction(function));
}

engine::Routine ToRoutine(const LuaFunction& function, std::vector<Value> args) {
  return engine::Routine::FromStepper(
      std::make_unique<LuaRoutineStepper>(function, std::move(args)));
}

}  // namespace lua
