/*
 * Exposes the cookie store to scripts as a set of static functions that forward to Cookie.
 */
#include <string>

#include "core/CoreSubsystem.h"
#include "core/lua/Cookie.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCookie(lua::LuaState& state) {
  using lua::LuaFunction;
  using lua::Value;
  // Get goes through two lambdas, one per argument count, since the name alone would not say which
  // overload is meant.
  lua::ClassBinder<>(state, "Cookie")
      .Static("Define", &Cookie::Define)
      .Static("Set", &Cookie::Set)
      .Static(
          "Get", [](const std::string& key) { return Cookie::Get(key); },
          [](const std::string& key, const LuaFunction& fallback) {
            return Cookie::Get(key, fallback);
          })
      .Static("AddSetListener", &Cookie::AddSetListener)
      .Static("RemoveSetListner", &Cookie::RemoveSetListner)
      .Static("DefaultSetter", &Cookie::DefaultSetter)
      .Static("DefaultGetter", &Cookie::DefaultGetter)
      .Static("Clear", &Cookie::Clear);
}

}  // namespace orvessa
