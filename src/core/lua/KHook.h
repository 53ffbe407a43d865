#pragma once

#include <map>
#include <string>

#include "core/lua/CallbackList.h"
#include "core/lua/Delegate.h"
#include "core/lua/ObjectArray.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

// A registry of named hook functions that code calls by name with an argument array. A hook
// is a C++ delegate or a Lua function; both kinds share one list per name, called in the order
// they were added. Main thread only.
class KHook {
 public:
  KHook() = delete;

  using HookDelegate = Delegate<bool(const ObjectArray&)>;

  // Appends the function to the name's list, creating the entry. An empty function (nil) is
  // refused with a log line.
  static void AddHook(const std::string& name, const HookDelegate& function);
  static void AddHook(const std::string& name, const lua::LuaFunction& function);
  // Removes the first equal function from the name's list (nothing when it is not there); a
  // Lua function is equal to the registration of the same Lua function.
  // Throws std::out_of_range for a name that was never registered.
  static void RemoveHook(const std::string& name, const HookDelegate& function);
  static void RemoveHook(const std::string& name, const lua::LuaFunction& function);
  // False when no function is registered under the name. Otherwise calls the functions in the
  // order they were added, each with the same arguments, and returns the last one's result.
  // A hook may add or remove hooks meanwhile: the functions registered when the call began
  // are called, less any removed since. A Lua hook receives the arguments as Lua values:
  // an empty std::any, lua::Value, bool, int, unsigned, int64_t, uint64_t, long long, float,
  // double, std::string, const char*, Lua tables and functions, and engine objects (Object*,
  // SceneObject*, Component*, Ref<Object>) convert; any other type is nil after a log line.
  // Its first result is read as a flag; a script error is reported and reads as false.
  static bool DoHook(const std::string& name, const ObjectArray& args);

 private:
  // One registration: a C++ delegate, or a Lua function with the delegate that calls it.
  struct Hook {
    HookDelegate function;
    lua::LuaFunction script;
    bool operator==(const Hook& other) const;
  };

  static void Add(const std::string& name, const Hook& hook);
  static void Remove(const std::string& name, const Hook& hook);
  static std::map<std::string, CallbackList<Hook>>& Hooks();
};

}  // namespace orvessa
