#include "platform/lua/MathConversions.h"

#include <initializer_list>

namespace lua {

namespace {

// Reads table[key] (named) or table[position] into `out`; false when it is not a number,
// unless `optional` and it is nil.
bool ReadComponent(lua_State* L, int table, const char* key, lua_Integer position, float& out,
                   bool optional) {
  const int type = key ? lua_getfield(L, table, key) : lua_geti(L, table, position);
  bool ok = false;
  if (type == LUA_TNUMBER) {
    out = static_cast<float>(lua_tonumber(L, -1));
    ok = true;
  } else {
    ok = optional && type == LUA_TNIL;
  }
  lua_pop(L, 1);
  return ok;
}

// Fills `components` from the named keys when the first one is present, else by position.
// The components after `required` may be missing (they keep their value).
bool ReadComponents(lua_State* L, int index, std::initializer_list<const char*> names,
                    std::initializer_list<float*> components, size_t required) {
  if (lua_type(L, index) != LUA_TTABLE) return false;
  index = lua_absindex(L, index);
  if (!lua_checkstack(L, 2)) return false;
  const bool named = lua_getfield(L, index, *names.begin()) != LUA_TNIL;
  lua_pop(L, 1);
  size_t position = 0;
  auto name = names.begin();
  for (float* component : components) {
    const bool optional = position >= required;
    ++position;
    if (!ReadComponent(L, index, named ? *name : nullptr, static_cast<lua_Integer>(position),
                       *component, optional)) {
      return false;
    }
    ++name;
  }
  return true;
}

// A new table holding each component under its name.
void PushComponents(lua_State* L, std::initializer_list<const char*> names,
                    std::initializer_list<float> components) {
  lua_createtable(L, 0, static_cast<int>(components.size()));
  auto name = names.begin();
  for (const float component : components) {
    lua_pushnumber(L, component);
    lua_setfield(L, -2, *name++);
  }
}

}  // namespace

bool TryReadColor(lua_State* L, int index, engine::Color& out) {
  engine::Color color(0.0f, 0.0f, 0.0f, 1.0f);
  if (!ReadComponents(L, index, {"r", "g", "b", "a"}, {&color.r, &color.g, &color.b, &color.a},
                      3)) {
    return false;
  }
  out = color;
  return true;
}

bool TryReadVector3(lua_State* L, int index, engine::Vector3& out) {
  engine::Vector3 vector;
  if (!ReadComponents(L, index, {"x", "y", "z"}, {&vector.x, &vector.y, &vector.z}, 3)) {
    return false;
  }
  out = vector;
  return true;
}

void PushColor(lua_State* L, const engine::Color& color) {
  PushComponents(L, {"r", "g", "b", "a"}, {color.r, color.g, color.b, color.a});
}

void PushVector3(lua_State* L, const engine::Vector3& vector) {
  PushComponents(L, {"x", "y", "z"}, {vector.x, vector.y, vector.z});
}

}  // namespace lua
