#include <optional>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/helper/Debuger.h"
#include "core/helper/ScriptMessage.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// What the checks of Debuger hold for a script's value: a flag is its value, a number must not
// be zero, nil (also a destroyed object) fails as a missing object and any other value is an
// object that exists.
bool Holds(const lua::Value& condition) {
  using Kind = lua::Value::Kind;
  switch (condition.GetKind()) {
    case Kind::Nil:
      return false;
    case Kind::Boolean:
      return condition.AsBool();
    case Kind::Integer:
      return condition.AsInteger() != 0;
    case Kind::Number:
      return condition.AsNumber() != 0.0;
    default:
      return true;
  }
}

}  // namespace

// Debuger.Assert(condition [, format, ...]): a failed check is an error for the calling script
// with the logged text.
void RegisterDebuger(lua::LuaState& state) {
  lua::ClassBinder<>(state, "Debuger")
      .Static("Assert", [](const lua::Value& condition, const std::optional<std::string>& format,
                           const std::vector<lua::Value>& args) {
        if (!format) {
          Debuger::Assert(Holds(condition));
        } else {
          Debuger::Assert(Holds(condition), "{0}", ScriptMessage{*format, args});
        }
      });
}

}  // namespace orvessa
