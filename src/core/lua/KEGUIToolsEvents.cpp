#include <algorithm>
#include <string>
#include <unordered_map>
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
#include "platform/lua/LuaException.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

namespace {

using toolkit_detail::EventListeners;

std::unordered_map<std::string, EventListeners>& Registry() {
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

void KEGUITools::EmitEvent(const std::string& name, const lua::Value& param) {
  Emit(name, {param});
}

void KEGUITools::EmitEvent3(const std::string& name, const lua::Value& param1,
                            const lua::Value& param2, const lua::Value& param3) {
  Emit(name, {param1, param2, param3});
}

void KEGUITools::EmitEvent4(const std::string& name, const lua::Value& param1,
                            const lua::Value& param2, const lua::Value& param3,
                            const lua::Value& param4) {
  Emit(name, {param1, param2, param3, param4});
}

void KEGUITools::EmitEvent5(const std::string& name, const lua::Value& param1,
                            const lua::Value& param2, const lua::Value& param3,
                            const lua::Value& param4, const lua::Value& param5) {
  Emit(name, {param1, param2, param3, param4, param5});
}

void KEGUITools::Emit(const std::string& name, std::vector<lua::Value> params) {
  // Internal listeners first. Names without listeners still go on to the scripts: with the
  // switch on they would otherwise never reach "Events.Emit".
  if (EnableInternlEvent) DeliverToListeners(name, params);

  lua::LuaState* state = toolkit_detail::OpenScriptState();
  if (!state) return;
  lua::Value events;
  try {
    events = state->GetGlobal("Events");
  } catch (const lua::LuaException& error) {
    lua::ReportError(error.Message(), error.Traceback());
    return;
  }
  // Early in start-up the scripts have not set up their event system yet.
  if (events.GetKind() != lua::Value::Kind::Table) return;
  const lua::LuaTable table = events.AsTable();
  const lua::Value emit = table.Get("Emit");
  if (emit.GetKind() != lua::Value::Kind::Function) {
    Log::Error("Not found func Events.Emit, for emit:{0}\n", name);
    return;
  }
  std::vector<lua::Value> args;
  args.reserve(params.size() + 2);
  args.emplace_back(table);
  args.emplace_back(name);
  for (lua::Value& param : params) args.push_back(std::move(param));
  emit.AsFunction().Call(args);
}

void KEGUITools::DeliverToListeners(const std::string& name,
                                    const std::vector<lua::Value>& params) {
  auto found = Registry().find(name);
  if (found == Registry().end()) return;
  // A listener may register or unregister others (or itself) while it runs: the round goes
  // over the list as it was, skipping those that left it before their turn.
  const EventListeners round = found->second;
  EventArgs args(params);
  const engine::MessageArg arg = engine::Ref<engine::Object>(&args);
  const std::string method = GetEventBase(name);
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
