#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "core/net/KActionRecords.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/FunctionHandle.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using Records = KActionRecords;

// A script's wait listener: called with (type, sub-type, count, next).
struct ScriptWaitListener {
  lua::LuaState* state;
  lua::LuaFunction function;
  void operator()(const std::string& type, const std::string& subType, int32_t count,
                  std::function<void()> next) const {
    function.Call({lua::Value(type), lua::Value(subType), lua::Value(count),
                   lua::MakeLuaFunction(*state, "next", std::move(next))});
  }
};

// The listeners made for scripts, one per Lua function, so that the same function is the same
// listener under every key: UnBind finds it wherever it is bound, and adding it twice to one
// key keeps it once. Held weakly: the records own the listeners (and through them the Lua
// functions).
std::vector<std::weak_ptr<const Records::WaitCallbackDelegate>>& ScriptListeners() {
  static std::vector<std::weak_ptr<const Records::WaitCallbackDelegate>> listeners;
  return listeners;
}

Records::WaitListener FindListener(const lua::LuaFunction& function) {
  for (const auto& kept : ScriptListeners()) {
    Records::WaitListener listener = kept.lock();
    if (!listener) continue;
    const auto* script = listener->target<ScriptWaitListener>();
    if (script && lua::Value(script->function) == lua::Value(function)) return listener;
  }
  return nullptr;
}

Records::WaitListener ListenerOf(lua::LuaState& state, const lua::LuaFunction& function) {
  if (function.IsEmpty()) return nullptr;  // refused by AddListener with its error line
  if (Records::WaitListener kept = FindListener(function)) return kept;
  auto listener =
      std::make_shared<const Records::WaitCallbackDelegate>(ScriptWaitListener{&state, function});
  std::erase_if(ScriptListeners(), [](const auto& kept) { return kept.expired(); });
  ScriptListeners().push_back(listener);
  return listener;
}

}  // namespace

// Scripts register wait listeners: a function called with (type, sub-type, count, next) that
// holds the trigger until it calls next. Action types cross as their names. Mark, AddCount,
// Event and WaitCallback return the trigger routine's handle (an integer, 0 for none).
void RegisterKActionRecords(lua::LuaState& state) {
  using lua::LuaFunction;
  using Text = const std::string&;
  lua::ClassBinder<Records>(state, "KActionRecords")
      .StaticField("Instance", [] { return Records::Instance(); })
      .StaticField("PrefsKey", [] { return std::string(Records::PrefsKey); })
      .StaticField("ObjectName", [] { return std::string(Records::ObjectName); })
      .StaticField("SaveEveryFrames", [] { return Records::SaveEveryFrames; })
      .StaticField("Prefs", [] { return Records::Prefs(); })
      .Static(
          "AddListener",
          [&state](Text type, Text subType, const LuaFunction& function) {
            Records::AddListener(type, subType, ListenerOf(state, function));
          },
          [&state](Text type, const LuaFunction& function) {
            Records::AddListener(type, ListenerOf(state, function));
          })
      .Static("UnBind",
              [](Text type, Text subType, const LuaFunction& function) {
                if (Records::WaitListener listener = FindListener(function)) {
                  Records::UnBind(type, subType, listener);
                }
              })
      .Static(
          "Mark", [](Text type) { return HandleId(Records::Mark(type)); },
          [](Text type, Text subType) { return HandleId(Records::Mark(type, subType)); })
      .Static(
          "AddCount",
          [](Text type, Text subType, int32_t amount) {
            return HandleId(Records::AddCount(type, subType, amount));
          },
          [](Text type, int32_t amount) { return HandleId(Records::AddCount(type, amount)); })
      .Static(
          "Event",
          [](Text type, Text subType, int32_t extra) {
            return HandleId(Records::Event(type, subType, extra));
          },
          [](Text type, int32_t extra) { return HandleId(Records::Event(type, extra)); })
      .Static(
          "GetCount", [](Text type) { return Records::GetCount(type); },
          [](Text type, Text subType) { return Records::GetCount(type, subType); })
      .Static(
          "GetDelegateCount", [](Text type) { return Records::GetDelegateCount(type); },
          [](Text type, Text subType) { return Records::GetDelegateCount(type, subType); })
      .Static("Reset", &Records::Reset)
      .Static("WaitCallback",
              [&state](Text type, Text subType, int32_t count, const LuaFunction& function) {
                return HandleId(
                    Records::WaitCallback(type, subType, count, ListenerOf(state, function)));
              })
      .Static("ActionKey", &Records::ActionKey)
      .Method("Init", &Records::Init)
      .Method("Save", &Records::Save)
      .Property("IsDirty", &Records::IsDirty);
}

}  // namespace orvessa
