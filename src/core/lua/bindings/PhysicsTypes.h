#pragma once

// How ray-cast hits cross to scripts: a hit as a table {point, normal, distance, collider,
// transform}; a list of hits as an array of them, in order. Scripts may hand a list back (a
// gesture handler called from a script): each entry's point, normal, distance and collider are
// read, missing values read as zero or none.

#include <vector>

#include <lua.hpp>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/lua/Stack.h"

namespace lua {

template <>
struct Stack<engine::RaycastHit> {
  static void Push(lua_State* L, const engine::RaycastHit& hit) {
    lua_createtable(L, 0, 5);
    Stack<engine::Vector3>::Push(L, hit.point);
    lua_setfield(L, -2, "point");
    Stack<engine::Vector3>::Push(L, hit.normal);
    lua_setfield(L, -2, "normal");
    lua_pushnumber(L, hit.distance);
    lua_setfield(L, -2, "distance");
    Stack<engine::Collider*>::Push(L, hit.collider);
    lua_setfield(L, -2, "collider");
    Stack<engine::Transform*>::Push(L, hit.collider ? hit.collider->GetTransform() : nullptr);
    lua_setfield(L, -2, "transform");
  }
};

template <>
struct Stack<std::vector<engine::RaycastHit>>
    : detail::ReadThroughTry<std::vector<engine::RaycastHit>> {
  static constexpr const char* kExpected = "table";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, std::vector<engine::RaycastHit>& out) {
    if (!Accepts(L, i)) return false;
    const int table = lua_absindex(L, i);
    luaL_checkstack(L, 3, "hit list");
    out.clear();
    const lua_Integer length = static_cast<lua_Integer>(lua_rawlen(L, table));
    for (lua_Integer n = 1; n <= length; ++n) {
      engine::RaycastHit hit;
      if (lua_rawgeti(L, table, n) == LUA_TTABLE) {
        const int entry = lua_absindex(L, -1);
        lua_getfield(L, entry, "point");
        Stack<engine::Vector3>::TryRead(L, -1, hit.point);
        lua_pop(L, 1);
        lua_getfield(L, entry, "normal");
        Stack<engine::Vector3>::TryRead(L, -1, hit.normal);
        lua_pop(L, 1);
        lua_getfield(L, entry, "distance");
        hit.distance = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        lua_getfield(L, entry, "collider");
        Stack<engine::Collider*>::TryRead(L, -1, hit.collider);
        lua_pop(L, 1);
      }
      lua_pop(L, 1);
      out.push_back(hit);
    }
    return true;
  }
  static void Push(lua_State* L, const std::vector<engine::RaycastHit>& hits) {
    lua_createtable(L, static_cast<int>(hits.size()), 0);
    lua_Integer position = 0;
    for (const engine::RaycastHit& hit : hits) {
      Stack<engine::RaycastHit>::Push(L, hit);
      lua_rawseti(L, -2, ++position);
    }
  }
};

}  // namespace lua
