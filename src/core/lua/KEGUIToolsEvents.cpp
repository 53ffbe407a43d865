#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/helper/Log.h"
#include "core/lua/EventArgs.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsState.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/MessageArg.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/ErrorReporter.h"
#include "platform/lua/GlobalMethodCall.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

namespace {

using toolkit_detail::EventListeners;

toolkit_detail::EventRegistry& Registry() {
  return toolkit_detail::State().events.listeners;
}

void DropDestroyed(EventListeners& listeners) {
  std::erase_if(listeners, [](const engine::Ref<engine::Component>& ref) { return !ref; });
}

bool Contains(const EventListeners& listeners, const engine::Component* component) {
  return std::any_of(listeners.begin(), listeners.end(),
                     [component](const auto& ref) { return ref.Get() == component; });
}

}  // namespace

void KEGUITools::EmitEvent(std::string_view name, const lua::Value& param) {
  const std::array<const lua::Value*, 1> params = {&param};
  Emit(name, params);
}

void KEGUITools::EmitEvent3(std::string_view name, const lua::Value& param1,
                            const lua::Value& param2, const lua::Value& param3) {
  const std::array<const lua::Value*, 3> params = {&param1, &param2, &param3};
  Emit(name, params);
}

void KEGUITools::EmitEvent4(std::string_view name, const lua::Value& param1,
                            const lua::Value& param2, const lua::Value& param3,
                            const lua::Value& param4) {
  const std::array<const lua::Value*, 4> params = {&param1, &param2, &param3, &param4};
  Emit(name, params);
}

void KEGUITools::EmitEvent5(std::string_view name, const lua::Value& param1,
                            const lua::Value& param2, const lua::Value& param3,
                            const lua::Value& param4, const lua::Value& param5) {
  const std::array<const lua::Value*, 5> params = {&param1, &param2, &param3, &param4, &param5};
  Emit(name, params);
}

// The parameters are only pointed at and the call is made on the raw Lua stack, so an event with
// scalar, string or table parameters allocates nothing here once the scripts are warm.
void KEGUITools::Emit(std::string_view name, std::span<const lua::Value* const> params) {
  // Internal listeners first. Names without listeners still go on to the scripts: with the
  // switch on they would otherwise never reach "Events.Emit".
  if (EnableInternlEvent) DeliverToListeners(name, params);

  lua::LuaState* state = toolkit_detail::OpenScriptState();
  if (!state) return;
  // Early in start-up the scripts have not set up their event system yet: no "Events" table
  // stops quietly.
  const lua::GlobalMethodCall reached =
      lua::CallGlobalMethod(*state, "Events", "Emit", name, params);
  if (reached == lua::GlobalMethodCall::NoMethod) {
    Log::Error("Not found func Events.Emit, for emit:{0}\n", name);
  }
}

void KEGUITools::DeliverToListeners(std::string_view name,
                                    std::span<const lua::Value* const> params) {
  auto found = Registry().find(name);
  if (found == Registry().end()) return;
  // A listener may register or unregister others (or itself) while it runs: the round goes
  // over the list as it was, skipping those that left it before their turn.
  const EventListeners round = found->second;
  std::vector<lua::Value> list;
  list.reserve(params.size());
  for (const lua::Value* param : params) list.push_back(*param);
  EventArgs args(std::move(list));
  const engine::MessageArg arg = engine::Ref<engine::Object>(&args);
  const std::string method = GetEventBase(std::string(name));
  for (const engine::Ref<engine::Component>& listener : round) {
    engine::Component* component = listener.Get();
    if (!component) continue;
    // Looked up again each turn: the registry may have changed during the previous one.
    auto current = Registry().find(name);
    if (current == Registry().end() || !Contains(current->second, component)) continue;
    if (engine::SceneObject* object = component->GetSceneObject()) {
      object->SendMessage(method, arg);
    }
  }
}

void KEGUITools::RegisterOnEvent(const std::string& name, engine::Component* component) {
  if (!component || !component->IsAlive()) {
    Log::Error("RegisterOnEvent: no component given for event {0}", name);
    return;
  }
  EventListeners& listeners = Registry()[name];
  DropDestroyed(listeners);
  if (!Contains(listeners, component)) listeners.emplace_back(component);
}

void KEGUITools::UnRegisterOnEvent(engine::Component* component) {
  for (auto& [eventName, listeners] : Registry()) {
    std::erase_if(listeners, [component](const engine::Ref<engine::Component>& ref) {
      return !ref || ref.Get() == component;
    });
  }
}

std::string KEGUITools::GetEventBase(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

bool KEGUITools::IsInitedEvents() {
  lua::LuaState* state = toolkit_detail::OpenScriptState();
  if (!state) return false;
  try {
    const lua::Value events = state->GetGlobal("Events");
    if (events.GetKind() != lua::Value::Kind::Table) return false;
    return events.AsTable().Get("Emit").GetKind() == lua::Value::Kind::Function;
  } catch (const lua::LuaException& error) {
    lua::ReportError(error.Message(), error.Traceback());
    return false;
  }
}

}  // namespace orvessa
