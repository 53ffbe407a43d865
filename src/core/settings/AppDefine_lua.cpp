/*
 * Exposes the AppDefine switches, counters and functions, and the AppLogMask bits, to Lua as two
 * class tables. The counters cross the border as copies: CountersTable builds new tables from
 * them, and SetCounters checks a whole array before it writes any of it back. A script that
 * changes a field of a table it has read must therefore assign an array again for the change to
 * count.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/settings/AppDefine.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using script_values::BindVariable;

// The profiling counters as an array of {lastSecond = , current = } tables, slot 0 first.
lua::LuaTable CountersTable(lua::LuaState& state) {
  lua::LuaTable slots = lua::LuaTable::New(state);
  for (int i = 0; i < AppDefine::PrefileSlots; ++i) {
    lua::LuaTable slot = lua::LuaTable::New(state);
    slot.Set("lastSecond", lua::Value(AppDefine::PrefileCounters[i].lastSecond));
    slot.Set("current", lua::Value(AppDefine::PrefileCounters[i].current));
    // Lua arrays start at 1, so slot 0 is entry 1 and slot 2 is entry 3.
    slots.Set(i + 1, lua::Value(slot));
  }
  return slots;
}

// Takes an array of PrefileSlots such tables; anything else changes nothing and is an error.
void SetCounters(const lua::LuaTable& slots) {
  if (slots.IsEmpty() || slots.Length() != AppDefine::PrefileSlots) {
    throw std::invalid_argument("AppDefine.PrefileCounters takes an array of 3 counters");
  }
  // Filled first and copied to the live counters only after every entry has passed, so an error
  // halfway leaves them as they were.
  AppDefine::PrefileCounter counters[AppDefine::PrefileSlots] = {};
  for (int i = 0; i < AppDefine::PrefileSlots; ++i) {
    const lua::Value slot = slots.Get(i + 1);
    if (slot.GetKind() != lua::Value::Kind::Table) {
      // The number in the message is the slot, counted from 0: a bad third entry is reported as
      // counter 2.
      throw std::invalid_argument("AppDefine.PrefileCounters: counter " + std::to_string(i) +
                                  " is no table");
    }
    // The 0 is the fallback for a field the table does not supply, so an empty table clears its
    // slot.
    counters[i].lastSecond = slot.AsTable().TryGet<int32_t>("lastSecond", 0);
    counters[i].current = slot.AsTable().TryGet<int32_t>("current", 0);
  }
  for (int i = 0; i < AppDefine::PrefileSlots; ++i) AppDefine::PrefileCounters[i] = counters[i];
}

}  // namespace

void RegisterAppDefine(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "AppDefine");
  BindVariable(binder, "UILog", AppDefine::UILog);
  BindVariable(binder, "ErrorPanel", AppDefine::ErrorPanel);
  BindVariable(binder, "ProfilerLog", AppDefine::ProfilerLog);
  BindVariable(binder, "AtlasLog", AppDefine::AtlasLog);
  BindVariable(binder, "LogRes", AppDefine::LogRes);
  BindVariable(binder, "LogDev", AppDefine::LogDev);
  BindVariable(binder, "LogToFile", AppDefine::LogToFile);
  BindVariable(binder, "LogToFileFull", AppDefine::LogToFileFull);
  BindVariable(binder, "FireBaseLogOpen", AppDefine::FireBaseLogOpen);
  BindVariable(binder, "AtlasMode", AppDefine::AtlasMode);
  BindVariable(binder, "UseUIRes", AppDefine::UseUIRes);
  BindVariable(binder, "LogRecordNet", AppDefine::LogRecordNet);
  BindVariable(binder, "DebugTick", AppDefine::DebugTick);
  BindVariable(binder, "DataSplitReturn", AppDefine::DataSplitReturn);
  BindVariable(binder, "DataSplitVertical", AppDefine::DataSplitVertical);
  BindVariable(binder, "PrefileSecond", AppDefine::PrefileSecond);
  // PrefileSlots gets a getter and no setter, as it is a compile-time constant. The
  // PrefileCounters getter holds the Lua state by reference, so the state must outlive the
  // binding. LogHas goes through a lambda that picks the integer overload; it is true when one bit
  // matches, so with LogDev at 24 (8 + 16) a mask of 9 (8 + 1) passes.
  binder.StaticField("PrefileSlots", [] { return AppDefine::PrefileSlots; })
      .StaticField(
          "PrefileCounters", [&state] { return CountersTable(state); }, &SetCounters)
      .Static("SetLogToFile", &AppDefine::SetLogToFile)
      // The mask as a number or an AppLogMask value (the same numbers).
      .Static("LogHas", [](int32_t mask) { return AppDefine::LogHas(mask); })
      .Static("LogHasLuaImport", &AppDefine::LogHasLuaImport)
      .Static("LogHasResLoad", &AppDefine::LogHasResLoad)
      .Static("LogHasLaunch", &AppDefine::LogHasLaunch)
      .Static("PrefileUpdateRefresh", &AppDefine::PrefileUpdateRefresh)
      .Static("PrefileUpdateGetCount", &AppDefine::PrefileUpdateGetCount);
}

// The bits of AppDefine.LogDev, as their own table.
void RegisterAppLogMask(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "AppLogMask");
  // These numbers repeat those of the AppLogMask enum by hand, so a change there has to be made
  // here too.
  for (const auto& [name, bit] : {std::pair<const char*, int32_t>{"LuaImport", 1},
                                  {"LoadRes", 8},
                                  {"Launch", 16},
                                  {"ProfileCheck", 32},
                                  {"VideoPlay", 64}}) {
    // The getter outlives the loop, so it keeps its own copy of the bit.
    binder.StaticField(name, [value = bit] { return value; });
  }
}

}  // namespace orvessa
