#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/helper/Log.h"
#include "core/lua/EnumGameEvent.h"
#include "core/lua/GEventArgs.h"
#include "core/lua/GameEventMgr.h"
#include "core/lua/ObjectArrayValues.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using lua::LuaFunction;
using lua::LuaTable;
using lua::Value;

// The events by name, as the enumeration lists them.
constexpr std::pair<const char*, EnumGameEvent> kEvents[] = {
    {"MapTroopsFingerDown", EnumGameEvent::MapTroopsFingerDown},
    {"MapSelfBuidFingerDown", EnumGameEvent::MapSelfBuidFingerDown},
    {"MapTroopsStartDrag", EnumGameEvent::MapTroopsStartDrag},
    {"MapTroopsFingerUp", EnumGameEvent::MapTroopsFingerUp},
    {"MapPreviewPathCreateForGuide", EnumGameEvent::MapPreviewPathCreateForGuide},
    {"MapPreviewPathCreateForMainUIFormatin", EnumGameEvent::MapPreviewPathCreateForMainUIFormatin},
    {"StartEmptyLandForMainFormation", EnumGameEvent::StartEmptyLandForMainFormation},
    {"MapPreviewPathCreate", EnumGameEvent::MapPreviewPathCreate},
    {"MapPreviewMultiPathCreate", EnumGameEvent::MapPreviewMultiPathCreate},
    {"MapPreviewPathRemove", EnumGameEvent::MapPreviewPathRemove},
    {"MapPreviewMultiPathRemove", EnumGameEvent::MapPreviewMultiPathRemove},
    {"MapPreviewPathColor", EnumGameEvent::MapPreviewPathColor},
    {"MapPreviewPathsCreate", EnumGameEvent::MapPreviewPathsCreate},
    {"MapPreviewPathsRemove", EnumGameEvent::MapPreviewPathsRemove},
    {"SetMultiSelectTroops", EnumGameEvent::SetMultiSelectTroops},
    {"ClearMultiSelectTroops", EnumGameEvent::ClearMultiSelectTroops},
    {"MapCameraStartDrag", EnumGameEvent::MapCameraStartDrag},
    {"MapCameraEndDrag", EnumGameEvent::MapCameraEndDrag},
    {"MapCameraOnPinch", EnumGameEvent::MapCameraOnPinch},
    {"MapTroopsCreate", EnumGameEvent::MapTroopsCreate},
    {"MapTroopsRemove", EnumGameEvent::MapTroopsRemove},
    {"SkillCreate", EnumGameEvent::SkillCreate},
    {"SkillCreateDone", EnumGameEvent::SkillCreateDone},
    {"SkillDestroy", EnumGameEvent::SkillDestroy},
};

// An event number the enumeration holds; anything else is an error for the script.
EnumGameEvent EventOf(int32_t number) {
  for (const auto& [name, event] : kEvents) {
    if (static_cast<int32_t>(event) == number) return event;
  }
  throw std::out_of_range("EnumGameEvent has no value " + std::to_string(number));
}

// An argument crosses as a table {args = array}, args nil when the event carries none.
// `table` is the new table to fill.
LuaTable ArgsTable(LuaTable table, const std::optional<ObjectArray>& args) {
  if (!args) return table;
  LuaTable array = LuaTable::NewBeside(table);
  for (size_t i = 0; i < args->size(); ++i) {
    std::optional<Value> value = ToLuaValue((*args)[i]);
    if (!value) {
      Log::Error("GameEventMgr: argument {0} has a type scripts cannot take ({1}); nil is passed",
                 i + 1, std::string((*args)[i].type().name()));
    }
    array.Set(static_cast<int64_t>(i + 1), value.value_or(Value()));
  }
  table.Set("args", array);
  return table;
}

// The array a script passes: nothing for nil or an empty table.
std::optional<ObjectArray> OptionalArray(const LuaTable& array) {
  ObjectArray values = ObjectArrayOf(array);
  if (values.empty()) return std::nullopt;
  return values;
}

// The Lua functions the scripts added, with the callback each stands for, so that removing
// the same function finds its callback again.
struct ScriptCallback {
  EnumGameEvent event;
  LuaFunction function;
  GameEventMgr::EventCallback callback;
};

std::vector<ScriptCallback>& ScriptCallbacks() {
  static std::vector<ScriptCallback> callbacks;
  return callbacks;
}

std::vector<ScriptCallback>::iterator FindCallback(EnumGameEvent event,
                                                   const LuaFunction& function) {
  std::vector<ScriptCallback>& callbacks = ScriptCallbacks();
  return std::find_if(callbacks.begin(), callbacks.end(), [&](const ScriptCallback& entry) {
    return entry.event == event &&
           entry.function.GetReference()->SameValue(*function.GetReference());
  });
}

bool AddScriptCallback(EnumGameEvent event, const LuaFunction& function) {
  if (function.IsEmpty()) return GameEventMgr::Add(event, {});  // refused with its log line
  if (FindCallback(event, function) != ScriptCallbacks().end()) return false;
  GameEventMgr::EventCallback callback([function](const GEventArgs& args) {
    function.Call({ArgsTable(LuaTable::NewBeside(function), args.args)});
  });
  if (!GameEventMgr::Add(event, callback)) return false;
  ScriptCallbacks().push_back({event, function, callback});
  return true;
}

bool RemoveScriptCallback(EnumGameEvent event, const LuaFunction& function) {
  if (function.IsEmpty()) return false;
  auto found = FindCallback(event, function);
  if (found == ScriptCallbacks().end()) return false;
  const GameEventMgr::EventCallback callback = found->callback;
  ScriptCallbacks().erase(found);
  return GameEventMgr::Remove(event, callback);
}

void ForgetScriptCallbacks(std::optional<EnumGameEvent> event) {
  std::erase_if(ScriptCallbacks(),
                [&](const ScriptCallback& entry) { return !event || entry.event == *event; });
}

// GEventArgs.New([array]) and GameEventMgr.SequenceEventArgs.New(array) make argument tables;
// GEventArgs.Empty is the shared "no argument" slot (nil while nothing sets it; a script may
// set an argument table or nil).
void BindArguments(lua::LuaState& state) {
  lua::ClassBinder<>(state, "GEventArgs")
      .Static("New",
              [&state](const LuaTable& array) {
                std::optional<ObjectArray> values;
                if (!array.IsEmpty()) values = ObjectArrayOf(array);
                return ArgsTable(state.NewTable(), values);
              })
      .StaticField(
          "Empty",
          [&state]() -> Value {
            if (!GEventArgs::Empty) return {};
            return ArgsTable(state.NewTable(), GEventArgs::Empty->args);
          },
          [](const LuaTable& argument) {
            if (argument.IsEmpty()) {
              GEventArgs::Empty = nullptr;
              return;
            }
            const Value args = argument.Get("args");
            GEventArgs::Empty = std::make_shared<GEventArgs>(args.GetKind() == Value::Kind::Table
                                                                 ? OptionalArray(args.AsTable())
                                                                 : std::nullopt);
          });
  lua::ClassBinder<>(state, "GameEventMgr.SequenceEventArgs")
      .Static("New", [&state](const LuaTable& array) {
        return ArgsTable(state.NewTable(), OptionalArray(array));
      });
}

}  // namespace

// The engine's internal event bus. Events are EnumGameEvent numbers; a script's callback
// receives the argument table. Arrays from the scripts reach engine-side callbacks as object
// arrays of Lua values.
void RegisterGameEventMgr(lua::LuaState& state) {
  lua::BindEnum(state, "EnumGameEvent", kEvents);
  lua::ClassBinder<>(state, "GameEventMgr")
      .Static("Add",
              [](int32_t event, const LuaFunction& function) {
                return AddScriptCallback(EventOf(event), function);
              })
      .Static("Remove",
              [](int32_t event, const LuaFunction& function) {
                return RemoveScriptCallback(EventOf(event), function);
              })
      .Static("RemoveAll",
              [](int32_t event) {
                GameEventMgr::RemoveAll(EventOf(event));
                ForgetScriptCallbacks(EventOf(event));
              })
      .Static("Clear",
              [] {
                GameEventMgr::Clear();
                ForgetScriptCallbacks(std::nullopt);
              })
      // An array, or an argument table ({args = array}) dispatched as it is.
      .Static("Call",
              [](int32_t event, const LuaTable& args) {
                if (!args.IsEmpty() && args.ContainsKey("args")) {
                  return GameEventMgr::Call(EventOf(event),
                                            GEventArgs(OptionalArray(args.Get("args").AsTable())));
                }
                return GameEventMgr::Call(EventOf(event), ObjectArrayOf(args));
              })
      .Static("GetEventArgs", [&state](const LuaTable& array) {
        return ArgsTable(state.NewTable(), GameEventMgr::GetEventArgs(ObjectArrayOf(array)).args);
      });
  BindArguments(state);
}

}  // namespace orvessa
