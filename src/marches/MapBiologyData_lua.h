#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "marches/CreatureScriptTables.h"
#include "marches/MapBiologyData.h"
#include "platform/lua/Lua.h"

// Creature data records are objects the scripts hold.
template <>
struct lua::SharedClass<orvessa::MapBiologyData> : std::true_type {};

namespace orvessa {

// A public field of a data record as a read and write property of the same name.
template <class Data, class Owner, class Field>
void AddDataField(lua::SharedClassBinder<Data>& binder, const std::string& name,
                  Field Owner::*member) {
  static_assert(std::is_base_of_v<Owner, Data>);
  binder.Property(
      name, [member](const Data& data) { return data.*member; },
      [member](Data& data, Field value) { data.*member = std::move(value); });
}

// MapBiologyData's members on the class of Data (MapBiologyData itself or a record derived from
// it): shared classes have no bases, so each such class carries them.
template <class Data>
void AddMapBiologyDataMembers(lua::SharedClassBinder<Data>& binder, lua::LuaState& state) {
  AddDataField(binder, "id", &MapBiologyData::id);
  AddDataField(binder, "speed", &MapBiologyData::speed);
  AddDataField(binder, "direction", &MapBiologyData::direction);
  AddDataField(binder, "wantDirection", &MapBiologyData::wantDirection);
  AddDataField(binder, "startTime", &MapBiologyData::startTime);
  AddDataField(binder, "status", &MapBiologyData::status);
  AddDataField(binder, "pid", &MapBiologyData::pid);
  AddDataField(binder, "head", &MapBiologyData::head);
  AddDataField(binder, "headFrame", &MapBiologyData::headFrame);
  AddDataField(binder, "headBattle", &MapBiologyData::headBattle);
  AddDataField(binder, "headFrameBattle", &MapBiologyData::headFrameBattle);
  AddDataField(binder, "relation", &MapBiologyData::relation);
  AddDataField(binder, "battleTarget", &MapBiologyData::battleTarget);
  // A copy of the points at each read; assigning an array installs a new path, nil none.
  binder.Property(
      "luaPath",
      [&state](const Data& data) { return creature_script_tables::PathTable(state, data.luaPath); },
      [](Data& data, const lua::LuaTable& points) {
        data.luaPath = creature_script_tables::PathOf(points);
      });
  binder
      .Method("UpdataLuaPath",
              [](Data& data, const lua::LuaTable& table) { data.UpdataLuaPath(table); })
      .Method("ClearLuaPath", [](Data& data) { data.ClearLuaPath(); })
      .Method("UpdataPathStartTime",
              [](Data& data, int64_t startTime) { data.UpdataPathStartTime(startTime); })
      .Method("UpdataSpeed", [](Data& data, float speed) { data.UpdataSpeed(speed); })
      .Method("ToString", [](const Data& data) { return data.ToString(); });
}

}  // namespace orvessa
