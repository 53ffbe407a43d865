#include "core/lua/KHook.h"

#include <stdexcept>

#include "core/helper/Log.h"

namespace orvessa {

std::map<std::string, CallbackList<KHook::HookDelegate>>& KHook::Hooks() {
  static std::map<std::string, CallbackList<HookDelegate>> hooks;
  return hooks;
}

void KHook::AddHook(const std::string& name, const HookDelegate& function) {
  if (!function) {
    Log::Error("KHook.AddHook: an empty function for the hook {0} was refused", name);
    return;
  }
  Hooks()[name].Append(function);
}

void KHook::RemoveHook(const std::string& name, const HookDelegate& function) {
  auto found = Hooks().find(name);
  if (found == Hooks().end()) {
    throw std::out_of_range("KHook.RemoveHook: no hook is registered under the name '" + name +
                            "'");
  }
  found->second.RemoveFirst(function);
}

bool KHook::DoHook(const std::string& name, const ObjectArray& args) {
  auto found = Hooks().find(name);
  if (found == Hooks().end()) return false;
  bool result = false;
  found->second.ForEach([&](const HookDelegate& function) { result = function(args); });
  return result;
}

}  // namespace orvessa
