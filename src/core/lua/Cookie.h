#pragma once

#include <string>

#include "platform/lua/LuaFunction.h"
#include "platform/lua/Value.h"

namespace orvessa {

// The scripts' cookie store: a process-wide table of named values, each key with an optional
// getter and setter (Lua functions) and change listeners. Nothing is persisted. Only the
// scripts call it (Cookie_lua.cpp); the errors below are C++ exceptions that reach the calling
// script as Lua errors with their message. Getters, setters and listeners are called through
// the Lua call layer, so an error inside one is reported there and the store goes on.
// Main thread only.
class Cookie {
 public:
  Cookie() = delete;

  // Registers the key's getter (stored value -> value) and setter ((key, value)); nil stands
  // for none. Throws std::runtime_error "Duplicated getter of : <key>" when the key already
  // has a getter, else "Duplicated setter of : <key>" when it already has a setter.
  static void Define(const std::string& key, const lua::LuaFunction& getter,
                     const lua::LuaFunction& setter);

  // Calls the key's setter with (key, value), or DefaultSetter without one; then every
  // listener of the key in the order they were added, once each. The list is read again
  // before each call: a listener added meanwhile is called too, one removed before its turn
  // is not, and no listener is skipped because another one left the list.
  static void Set(const std::string& key, const lua::Value& value);

  // The key's getter applied to the stored value (nil when none is stored), or the stored
  // value itself without a getter.
  static lua::Value Get(const std::string& key);
  // Get(key) when a value is stored under the key (a stored nil included); otherwise the
  // function's first result, which is not stored (nil for no function).
  static lua::Value Get(const std::string& key, const lua::LuaFunction& fallback);

  // Appends a listener (called without arguments after each Set of the key). Throws
  // std::invalid_argument "CookieSetListener cannot be null!" for nil and std::runtime_error
  // "Duplicated set listner" for a listener already there.
  static void AddSetListener(const std::string& key, const lua::LuaFunction& listener);
  // Removes the listener; std::runtime_error "Not exist listener" when it is not the key's.
  static void RemoveSetListner(const std::string& key, const lua::LuaFunction& listener);

  // Stores the value under the key, nil included: the key keeps a (nil) value from then on.
  static void DefaultSetter(const std::string& key, const lua::Value& value);
  // The value unchanged.
  static lua::Value DefaultGetter(const lua::Value& value) { return value; }

  // Forgets every value, getter, setter and listener, for a Lua state that goes away (its
  // functions and tables cannot be used with the next one) and for tests.
  static void Clear();
};

}  // namespace orvessa
