/*
 * Moves the engine's small value types between C++ and Lua tables. Flat types share one component
 * reader, or the whole-number reader, and an array of field names selects what is read or written;
 * rays, bounds and planes hold nested 3D vectors and are handled field by field. The readers
 * gather into locals and assign to the caller's object only after everything has passed, so a
 * false result leaves it untouched. The pushers leave one new table on the stack, and the
 * functions that return a lua::Value push such a table, capture it and pop it again.
 */
#include "core/lua/bindings/MathTables.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/lua/bindings/IntegerFields.h"
#include "platform/lua/MathConversions.h"
#include "platform/lua/ValueStack.h"

namespace orvessa::script_tables {

namespace {

// Reads N numbers from the named fields when the first name is present, else from positions
// 1..N. False when the value is no table or a component is not a number.
template <size_t N>
bool ReadNumbers(lua_State* L, int index, const std::array<const char*, N>& names,
                 std::array<float, N>& out) {
  // The type test comes before any field access, since indexing a nil or a number would raise a
  // Lua error where the caller expects false.
  if (lua_type(L, index) != LUA_TTABLE || !lua_checkstack(L, 2)) return false;
  // The pushes below would shift a relative index: -1 would soon name the value just pushed and
  // not the table.
  index = lua_absindex(L, index);
  // The first name alone picks the form for the whole table. {5, 7} has no x, so positions 1 and 2
  // give 5 and 7; {x = 5, 7} counts as named and fails because y is missing.
  const bool named = lua_getfield(L, index, names[0]) != LUA_TNIL;
  lua_pop(L, 1);
  for (size_t i = 0; i < N; ++i) {
    const int type = named ? lua_getfield(L, index, names[i])
                           : lua_geti(L, index, static_cast<lua_Integer>(i) + 1);
    // Tests the actual type because lua_tonumber would also convert strings; "3" is refused here.
    const bool number = type == LUA_TNUMBER;
    if (number) out[i] = static_cast<float>(lua_tonumber(L, -1));
    // Popped before the early return, so both success and failure leave the stack as it was.
    lua_pop(L, 1);
    if (!number) return false;
  }
  return true;
}

// Reads the 3D vector in field `name` of the table at `index`.
bool ReadVectorField(lua_State* L, int index, const char* name, engine::Vector3& out) {
  // Fails quietly when the outer value is no table, which spares the callers that test. The
  // reserved slots cover the field and the reads made inside it.
  if (lua_type(L, index) != LUA_TTABLE || !lua_checkstack(L, 4)) return false;
  lua_getfield(L, index, name);
  const bool ok = lua::TryReadVector3(L, -1, out);
  lua_pop(L, 1);
  return ok;
}

// The table being filled must be on top of the stack. The vector goes above it, which puts the
// table at -2, and lua_setfield pops the vector so the next field can follow.
void PushVectorField(lua_State* L, const char* name, const engine::Vector3& value) {
  lua::PushVector3(L, value);
  lua_setfield(L, -2, name);
}

// The order of names in these arrays is the order of components and of array positions, and the
// first name also decides between the two table forms.
constexpr std::array<const char*, 2> kXY = {"x", "y"};
constexpr std::array<const char*, 3> kXYZ = {"x", "y", "z"};
constexpr std::array<const char*, 4> kXYZW = {"x", "y", "z", "w"};
constexpr std::array<const char*, 4> kRect = {"x", "y", "width", "height"};

}  // namespace

bool TryReadVector2(lua_State* L, int index, engine::Vector2& out) {
  std::array<float, 2> v{};
  if (!ReadNumbers(L, index, kXY, v)) return false;
  out = {v[0], v[1]};
  return true;
}

// Goes through the integer reader because a float cannot hold every 32-bit whole number: 16777217
// would come back as 16777216.
bool TryReadVector2Int(lua_State* L, int index, engine::Vector2Int& out) {
  std::array<int32_t, 2> v{};
  if (!ReadIntegerFields(L, index, kXY, v)) return false;
  out = {v[0], v[1]};
  return true;
}

bool TryReadVector3Int(lua_State* L, int index, engine::Vector3Int& out) {
  std::array<int32_t, 3> v{};
  if (!ReadIntegerFields(L, index, kXYZ, v)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

void PushVector2Int(lua_State* L, const engine::Vector2Int& value) {
  PushNamedFields(L, kXY, std::array<int32_t, 2>{value.x, value.y});
}

void PushVector3Int(lua_State* L, const engine::Vector3Int& value) {
  PushNamedFields(L, kXYZ, std::array<int32_t, 3>{value.x, value.y, value.z});
}

bool TryReadVector4(lua_State* L, int index, engine::Vector4& out) {
  std::array<float, 4> v{};
  if (!ReadNumbers(L, index, kXYZW, v)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool TryReadQuaternion(lua_State* L, int index, engine::Quaternion& out) {
  std::array<float, 4> v{};
  if (!ReadNumbers(L, index, kXYZW, v)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool TryReadRay(lua_State* L, int index, engine::Ray& out) {
  index = lua_absindex(L, index);
  engine::Vector3 origin;
  engine::Vector3 direction;
  if (!ReadVectorField(L, index, "origin", origin) ||
      !ReadVectorField(L, index, "direction", direction)) {
    return false;
  }
  // Built through the constructor, which normalizes: a direction of {0, 0, 2} in the table becomes
  // {0, 0, 1}.
  out = engine::Ray(origin, direction);
  return true;
}

bool TryReadBounds(lua_State* L, int index, engine::Bounds& out) {
  index = lua_absindex(L, index);
  // The members are filled directly because the table holds extents, while the two-argument
  // constructor takes a size.
  engine::Bounds bounds;
  if (!ReadVectorField(L, index, "center", bounds.center) ||
      !ReadVectorField(L, index, "extents", bounds.extents)) {
    return false;
  }
  out = bounds;
  return true;
}

bool TryReadRect(lua_State* L, int index, engine::Rect& out) {
  std::array<float, 4> v{};
  if (!ReadNumbers(L, index, kRect, v)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

void PushVector2(lua_State* L, const engine::Vector2& value) {
  PushNamedFields(L, kXY, std::array<float, 2>{value.x, value.y});
}

void PushVector4(lua_State* L, const engine::Vector4& value) {
  PushNamedFields(L, kXYZW, std::array<float, 4>{value.x, value.y, value.z, value.w});
}

void PushQuaternion(lua_State* L, const engine::Quaternion& value) {
  PushNamedFields(L, kXYZW, std::array<float, 4>{value.x, value.y, value.z, value.w});
}

void PushRect(lua_State* L, const engine::Rect& value) {
  PushNamedFields(L, kRect, std::array<float, 4>{value.x, value.y, value.width, value.height});
}

bool TryReadPlane(lua_State* L, int index, engine::Plane& out) {
  index = lua_absindex(L, index);
  engine::Vector3 normal;
  if (!ReadVectorField(L, index, "normal", normal) || !lua_checkstack(L, 2)) return false;
  lua_getfield(L, index, "distance");
  // lua_tonumberx returns 0 both for a real 0 and for a value that is no number; this flag tells a
  // plane through the origin from a missing distance.
  int isNumber = 0;
  const lua_Number distance = lua_tonumberx(L, -1, &isNumber);
  lua_pop(L, 1);
  if (!isNumber) return false;
  out = engine::Plane(normal, static_cast<float>(distance));
  return true;
}

void PushPlane(lua_State* L, const engine::Plane& value) {
  lua_createtable(L, 0, 2);
  PushVectorField(L, "normal", value.normal);
  lua_pushnumber(L, value.distance);
  lua_setfield(L, -2, "distance");
}

void PushRay(lua_State* L, const engine::Ray& value) {
  lua_createtable(L, 0, 2);
  PushVectorField(L, "origin", value.origin);
  PushVectorField(L, "direction", value.direction);
}

void PushBounds(lua_State* L, const engine::Bounds& value) {
  lua_createtable(L, 0, 2);
  PushVectorField(L, "center", value.center);
  PushVectorField(L, "extents", value.extents);
}

lua::Value Vector3Value(lua::LuaState& state, const engine::Vector3& value) {
  lua_State* L = state.Raw();
  // With no Lua state behind the object there is nothing to push to, so the result is an empty
  // Value.
  if (!L) return {};
  luaL_checkstack(L, 1, "vector");
  lua::Stack<engine::Vector3>::Push(L, value);
  // Captured while the table is still on the stack; the pop after it restores the caller's stack
  // height.
  lua::Value result = lua::ReadValue(L, -1);
  lua_pop(L, 1);
  return result;
}

lua::Value Vector2Value(lua::LuaState& state, const engine::Vector2& value) {
  lua_State* L = state.Raw();
  if (!L) return {};
  luaL_checkstack(L, 1, "vector");
  PushVector2(L, value);
  lua::Value result = lua::ReadValue(L, -1);
  lua_pop(L, 1);
  return result;
}

lua::Value Vector2IntValue(lua::LuaState& state, const engine::Vector2Int& value) {
  lua_State* L = state.Raw();
  if (!L) return {};
  luaL_checkstack(L, 1, "vector");
  PushVector2Int(L, value);
  lua::Value result = lua::ReadValue(L, -1);
  lua_pop(L, 1);
  return result;
}

}  // namespace orvessa::script_tables
