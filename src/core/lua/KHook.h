#pragma once

#include <map>
#include <string>

#include "core/lua/CallbackList.h"
#include "core/lua/Delegate.h"
#include "core/lua/ObjectArray.h"

namespace orvessa {

// A registry of named hook functions that code calls by name with an argument array.
// Main thread only.
class KHook {
 public:
  KHook() = delete;

  using HookDelegate = Delegate<bool(const ObjectArray&)>;

  // Appends the function to the name's list, creating the entry. An empty function is
  // refused with a log line.
  static void AddHook(const std::string& name, const HookDelegate& function);
  // Removes the first equal function from the name's list (nothing when it is not there).
  // Throws std::out_of_range for a name that was never registered.
  static void RemoveHook(const std::string& name, const HookDelegate& function);
  // False when no function is registered under the name. Otherwise calls the functions in the
  // order they were added, each with the same arguments, and returns the last one's result.
  // A hook may add or remove hooks meanwhile: the functions registered when the call began
  // are called, less any removed since.
  static bool DoHook(const std::string& name, const ObjectArray& args);

 private:
  static std::map<std::string, CallbackList<HookDelegate>>& Hooks();
};

}  // namespace orvessa
