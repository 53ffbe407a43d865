/*
 * Keeps lists of hook functions by name and runs them on request. Both AddHook forms wrap their
 * function in a Hook with one half filled, and the rest of the code tells the kinds apart by
 * whether the script half is empty. DoHook walks a name's list, passes C++ delegates the arguments
 * as they are and Lua functions a converted copy, and returns the last result.
 */
#include "core/lua/KHook.h"

#include <any>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helper/Log.h"
#include "core/lua/ObjectArrayValues.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace {

// The argument as a Lua value; a type Lua cannot hold is nil after one error line.
// `position` counts from 1.
lua::Value HookArgument(const std::any& argument, const std::string& name, size_t position) {
  if (std::optional<lua::Value> value = ToLuaValue(argument)) return *value;
  Log::Error(
      "KHook.DoHook: argument {0} of the hook {1} has a type that scripts cannot take "
      "({2}); nil is passed",
      position, name, std::string(argument.type().name()));
  return {};
}

// A Lua hook's first result read as a flag, as the call layer reads flags.
bool FlagOf(const std::optional<std::vector<lua::Value>>& results) {
  // Lua's truth rule applies: only false, nil or no result at all count as false, so a hook that
  // returns 0 or an empty string reads as true.
  if (!results || results->empty()) return false;
  const lua::Value& first = results->front();
  return first.GetKind() == lua::Value::Kind::Boolean ? first.AsBool() : !first.IsNil();
}

}  // namespace

bool KHook::Hook::operator==(const Hook& other) const {
  // A delegate and a Lua function are never equal: with just one script half empty, this test
  // fails and so does the one below.
  if (script.IsEmpty() && other.script.IsEmpty()) return function == other.function;
  // The same Lua function, whichever handles refer to it.
  return !script.IsEmpty() && !other.script.IsEmpty() &&
         script.GetReference()->SameValue(*other.script.GetReference());
}

std::map<std::string, CallbackList<KHook::Hook>>& KHook::Hooks() {
  static std::map<std::string, CallbackList<Hook>> hooks;
  return hooks;
}

void KHook::AddHook(const std::string& name, const HookDelegate& function) {
  // An empty delegate must not enter the list, because DoHook takes a hook without a script for a
  // delegate and calls it unchecked.
  if (!function) {
    Log::Error("KHook.AddHook: an empty function for the hook {0} was refused", name);
    return;
  }
  Add(name, Hook{function, {}});
}

void KHook::AddHook(const std::string& name, const lua::LuaFunction& function) {
  if (function.IsEmpty()) {
    Log::Error("KHook.AddHook: an empty function for the hook {0} was refused", name);
    return;
  }
  Add(name, Hook{{}, function});
}

void KHook::RemoveHook(const std::string& name, const HookDelegate& function) {
  Remove(name, Hook{function, {}});
}

void KHook::RemoveHook(const std::string& name, const lua::LuaFunction& function) {
  Remove(name, Hook{{}, function});
}

void KHook::Add(const std::string& name, const Hook& hook) {
  // The first hook of a name creates its entry, and removing hooks does not erase it. A second
  // removal of the same hook therefore finds the name and does nothing instead of throwing.
  Hooks()[name].Append(hook);
}

void KHook::Remove(const std::string& name, const Hook& hook) {
  auto found = Hooks().find(name);
  if (found == Hooks().end()) {
    throw std::out_of_range("KHook.RemoveHook: no hook is registered under the name '" + name +
                            "'");
  }
  found->second.RemoveFirst(hook);
}

bool KHook::DoHook(const std::string& name, const ObjectArray& args) {
  // The iterator stays good while hooks run, since adding other names to a std::map does not
  // invalidate it.
  auto found = Hooks().find(name);
  if (found == Hooks().end()) return false;
  bool result = false;
  // Converted once, at the first Lua hook, for every Lua hook of this call.
  std::optional<std::vector<lua::Value>> luaArgs;
  found->second.ForEach([&](const Hook& hook) {
    if (hook.script.IsEmpty()) {
      // Each hook overwrites the result, so a true followed by a false gives false; the results
      // are not combined.
      result = hook.function(args);
      return;
    }
    // Names with only C++ hooks skip the conversion altogether. With several Lua hooks, an
    // argument that cannot be converted is logged once per DoHook call, not once per hook.
    if (!luaArgs) {
      luaArgs.emplace();
      luaArgs->reserve(args.size());
      for (size_t i = 0; i < args.size(); ++i)
        luaArgs->push_back(HookArgument(args[i], name, i + 1));
    }
    result = FlagOf(hook.script.Call(*luaArgs));
  });
  return result;
}

}  // namespace orvessa
