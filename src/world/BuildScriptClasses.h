#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/lua/ArgumentError.h"
#include "platform/lua/SharedObject.h"
#include "world/BuildEntity.h"
#include "world/BuildsGroup.h"
#include "world/ProceduralScriptClasses.h"

// The city buildings cross to the scripts as shared objects: a building as a member of the
// streamed-object family (it is taken back as any class of the tree it derives from), its
// city's group as a plain shared object. A group's list crosses as an array of buildings and
// its map as a table by building id, both ways.
namespace orvessa::build_script_detail {

using Buildings = std::vector<std::shared_ptr<BuildEntity>>;
using BuildingsById = std::map<int64_t, std::shared_ptr<BuildEntity>>;

// The array at `i` as buildings; false when it is no table or holds anything else.
inline bool ReadBuildings(lua_State* L, int i, Buildings* out) {
  if (!lua_istable(L, i)) return false;
  const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, i));
  for (lua_Integer position = 1; position <= count; ++position) {
    lua_rawgeti(L, i, position);
    std::shared_ptr<BuildEntity> entity = ProceduralFamilyStack<BuildEntity>::Cast(L, -1);
    lua_pop(L, 1);
    if (!entity) return false;
    if (out) out->push_back(std::move(entity));
  }
  return true;
}

// The table at `i` as buildings by whole-number id; false for any other key or value.
inline bool ReadBuildingsById(lua_State* L, int i, BuildingsById* out) {
  if (!lua_istable(L, i)) return false;
  const int table = lua_absindex(L, i);
  lua_pushnil(L);
  while (lua_next(L, table) != 0) {
    std::shared_ptr<BuildEntity> entity = ProceduralFamilyStack<BuildEntity>::Cast(L, -1);
    if (!entity || !lua_isinteger(L, -2)) {
      lua_pop(L, 2);
      return false;
    }
    if (out) (*out)[static_cast<int64_t>(lua_tointeger(L, -2))] = std::move(entity);
    lua_pop(L, 1);
  }
  return true;
}

}  // namespace orvessa::build_script_detail

template <>
struct lua::SharedClass<orvessa::BuildEntity> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::BuildEntity>>
    : orvessa::ProceduralFamilyStack<orvessa::BuildEntity> {};

template <>
struct lua::Stack<orvessa::build_script_detail::Buildings>
    : orvessa::ProceduralFamilyListStack<orvessa::BuildEntity> {
  static bool Accepts(lua_State* L, int i) {
    return orvessa::build_script_detail::ReadBuildings(L, i, nullptr);
  }
  static orvessa::build_script_detail::Buildings Read(lua_State* L, int i, const char* function) {
    orvessa::build_script_detail::Buildings buildings;
    if (!orvessa::build_script_detail::ReadBuildings(L, i, &buildings)) {
      lua::RaiseTypeError(L, i, "array of BuildEntity", function);
    }
    return buildings;
  }
};

template <>
struct lua::Stack<orvessa::build_script_detail::BuildingsById> {
  static void Push(lua_State* L, const orvessa::build_script_detail::BuildingsById& entries) {
    luaL_checkstack(L, 3, "buildings");
    lua_createtable(L, 0, static_cast<int>(entries.size()));
    for (const auto& [id, entity] : entries) {
      lua_pushinteger(L, static_cast<lua_Integer>(id));
      orvessa::ProceduralFamilyStack<orvessa::BuildEntity>::Push(L, entity);
      lua_rawset(L, -3);
    }
  }
  static bool Accepts(lua_State* L, int i) {
    return orvessa::build_script_detail::ReadBuildingsById(L, i, nullptr);
  }
  static orvessa::build_script_detail::BuildingsById Read(lua_State* L, int i,
                                                          const char* function) {
    orvessa::build_script_detail::BuildingsById entries;
    if (!orvessa::build_script_detail::ReadBuildingsById(L, i, &entries)) {
      lua::RaiseTypeError(L, i, "table of BuildEntity by id", function);
    }
    return entries;
  }
};

template <>
struct lua::SharedClass<orvessa::BuildsGroup> : std::true_type {};
