#include "core/lua/KHook.h"

#include <any>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helper/Log.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace {

template <class T>
bool TryConvert(const std::any& argument, lua::Value& out) {
  const T* held = std::any_cast<T>(&argument);
  if (!held) return false;
  out = lua::Value(*held);
  return true;
}

// The argument as a Lua value: nil, Lua values and handles, flags, numbers, texts and engine
// objects convert; a type Lua cannot hold is nil after one error line. `position` counts
// from 1.
lua::Value ToLuaValue(const std::any& argument, const std::string& name, size_t position) {
  lua::Value value;
  if (!argument.has_value() || TryConvert<lua::Value>(argument, value) ||
      TryConvert<std::nullptr_t>(argument, value) || TryConvert<bool>(argument, value) ||
      TryConvert<int>(argument, value) || TryConvert<unsigned>(argument, value) ||
      TryConvert<int64_t>(argument, value) || TryConvert<uint64_t>(argument, value) ||
      TryConvert<long long>(argument, value) || TryConvert<float>(argument, value) ||
      TryConvert<double>(argument, value) || TryConvert<std::string>(argument, value) ||
      TryConvert<const char*>(argument, value) || TryConvert<lua::LuaTable>(argument, value) ||
      TryConvert<lua::LuaFunction>(argument, value) ||
      TryConvert<engine::Object*>(argument, value) ||
      TryConvert<engine::SceneObject*>(argument, value) ||
      TryConvert<engine::Component*>(argument, value) ||
      TryConvert<engine::Ref<engine::Object>>(argument, value)) {
    return value;
  }
  Log::Error(
      "KHook.DoHook: argument {0} of the hook {1} has a type that scripts cannot take "
      "({2}); nil is passed",
      position, name, std::string(argument.type().name()));
  return {};
}

// A Lua hook's first result read as a flag, as the call layer reads flags.
bool FlagOf(const std::optional<std::vector<lua::Value>>& results) {
  if (!results || results->empty()) return false;
  const lua::Value& first = results->front();
  return first.GetKind() == lua::Value::Kind::Boolean ? first.AsBool() : !first.IsNil();
}

}  // namespace

bool KHook::Hook::operator==(const Hook& other) const {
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
  auto found = Hooks().find(name);
  if (found == Hooks().end()) return false;
  bool result = false;
  // Converted once, at the first Lua hook, for every Lua hook of this call.
  std::optional<std::vector<lua::Value>> luaArgs;
  found->second.ForEach([&](const Hook& hook) {
    if (hook.script.IsEmpty()) {
      result = hook.function(args);
      return;
    }
    if (!luaArgs) {
      luaArgs.emplace();
      luaArgs->reserve(args.size());
      for (size_t i = 0; i < args.size(); ++i) luaArgs->push_back(ToLuaValue(args[i], name, i + 1));
    }
    result = FlagOf(hook.script.Call(*luaArgs));
  });
  return result;
}

}  // namespace orvessa
