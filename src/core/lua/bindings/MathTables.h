#pragma once

#include <lua.hpp>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/Stack.h"
#include "platform/lua/Value.h"

// The engine's value types that the binding layer does not carry itself cross as plain
// tables too, in the same two forms as its vectors (named fields or an array):
//   Vector2    {x = , y = }                 or {x, y}
//   Vector2Int {x = , y = }                 or {x, y}        (whole numbers)
//   Vector3Int {x = , y = , z = }           or {x, y, z}     (whole numbers)
//   Vector4    {x = , y = , z = , w = }     or {x, y, z, w}
//   Quaternion {x = , y = , z = , w = }     or {x, y, z, w}
//   Ray        {origin = Vector3, direction = Vector3}   (the direction is normalized)
//   Bounds     {center = Vector3, extents = Vector3}
//   Plane      {normal = Vector3, distance = }       (the normal is normalized)
//   Rect       {x = , y = , width = , height = }   or {x, y, width, height}
// Pushing writes the named form. Reads honour metatables and belong inside a protected call
// (bound functions are).
namespace orvessa::script_tables {

bool TryReadVector2(lua_State* L, int index, engine::Vector2& out);
bool TryReadVector2Int(lua_State* L, int index, engine::Vector2Int& out);
bool TryReadVector3Int(lua_State* L, int index, engine::Vector3Int& out);
bool TryReadVector4(lua_State* L, int index, engine::Vector4& out);
bool TryReadQuaternion(lua_State* L, int index, engine::Quaternion& out);
bool TryReadRay(lua_State* L, int index, engine::Ray& out);
bool TryReadBounds(lua_State* L, int index, engine::Bounds& out);
bool TryReadPlane(lua_State* L, int index, engine::Plane& out);
bool TryReadRect(lua_State* L, int index, engine::Rect& out);

void PushVector2(lua_State* L, const engine::Vector2& value);
// A vector as a script Vector3 (or Vector2, Vector2Int) held by the C++ side, for the arguments of
// a call into Lua.
lua::Value Vector3Value(lua::LuaState& state, const engine::Vector3& value);
lua::Value Vector2Value(lua::LuaState& state, const engine::Vector2& value);
lua::Value Vector2IntValue(lua::LuaState& state, const engine::Vector2Int& value);
void PushVector2Int(lua_State* L, const engine::Vector2Int& value);
void PushVector3Int(lua_State* L, const engine::Vector3Int& value);
void PushVector4(lua_State* L, const engine::Vector4& value);
void PushQuaternion(lua_State* L, const engine::Quaternion& value);
void PushRay(lua_State* L, const engine::Ray& value);
void PushBounds(lua_State* L, const engine::Bounds& value);
void PushPlane(lua_State* L, const engine::Plane& value);
void PushRect(lua_State* L, const engine::Rect& value);

// Stack<T> for one of these types, for bound functions that take or return it.
template <class T, bool (*TryReadT)(lua_State*, int, T&), void (*PushT)(lua_State*, const T&)>
struct TableStack : lua::detail::ReadThroughTry<T> {
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, T& out) { return TryReadT(L, i, out); }
  static void Push(lua_State* L, const T& value) { PushT(L, value); }
};

}  // namespace orvessa::script_tables

namespace lua {

template <>
struct Stack<engine::Vector2>
    : orvessa::script_tables::TableStack<engine::Vector2, orvessa::script_tables::TryReadVector2,
                                         orvessa::script_tables::PushVector2> {
  static constexpr const char* kExpected = "Vector2";
};

template <>
struct Stack<engine::Vector2Int>
    : orvessa::script_tables::TableStack<engine::Vector2Int,
                                         orvessa::script_tables::TryReadVector2Int,
                                         orvessa::script_tables::PushVector2Int> {
  static constexpr const char* kExpected = "Vector2Int";
};

template <>
struct Stack<engine::Vector3Int>
    : orvessa::script_tables::TableStack<engine::Vector3Int,
                                         orvessa::script_tables::TryReadVector3Int,
                                         orvessa::script_tables::PushVector3Int> {
  static constexpr const char* kExpected = "Vector3Int";
};

template <>
struct Stack<engine::Vector4>
    : orvessa::script_tables::TableStack<engine::Vector4, orvessa::script_tables::TryReadVector4,
                                         orvessa::script_tables::PushVector4> {
  static constexpr const char* kExpected = "Vector4";
};

template <>
struct Stack<engine::Quaternion>
    : orvessa::script_tables::TableStack<engine::Quaternion,
                                         orvessa::script_tables::TryReadQuaternion,
                                         orvessa::script_tables::PushQuaternion> {
  static constexpr const char* kExpected = "Quaternion";
};

template <>
struct Stack<engine::Plane>
    : orvessa::script_tables::TableStack<engine::Plane, orvessa::script_tables::TryReadPlane,
                                         orvessa::script_tables::PushPlane> {
  static constexpr const char* kExpected = "Plane";
};

template <>
struct Stack<engine::Ray>
    : orvessa::script_tables::TableStack<engine::Ray, orvessa::script_tables::TryReadRay,
                                         orvessa::script_tables::PushRay> {
  static constexpr const char* kExpected = "Ray";
};

template <>
struct Stack<engine::Bounds>
    : orvessa::script_tables::TableStack<engine::Bounds, orvessa::script_tables::TryReadBounds,
                                         orvessa::script_tables::PushBounds> {
  static constexpr const char* kExpected = "Bounds";
};

template <>
struct Stack<engine::Rect>
    : orvessa::script_tables::TableStack<engine::Rect, orvessa::script_tables::TryReadRect,
                                         orvessa::script_tables::PushRect> {
  static constexpr const char* kExpected = "Rect";
};

}  // namespace lua
