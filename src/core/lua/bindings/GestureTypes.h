#pragma once

// How the gesture library's values cross to scripts: gestures and finger events as shared
// handles (so that a script receives the recognizer's or detector's own object), a screen
// ray-cast hit as a table, a gesture's fingers as an array. Included by every binding that
// passes these values.

#include <type_traits>
#include <vector>

#include <lua.hpp>

#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/Component.h"
#include "platform/gestures/FingerEvents.h"
#include "platform/gestures/Gesture.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"
#include "platform/lua/ValueStack.h"

// Gestures and finger events cross as handles sharing their ownership with the recognizer or
// detector that fills them; they show the state of their latest event.
template <>
struct lua::SharedClass<engine::gestures::TapGesture> : std::true_type {};
template <>
struct lua::SharedClass<engine::gestures::DragGesture> : std::true_type {};
template <>
struct lua::SharedClass<engine::gestures::PinchGesture> : std::true_type {};
template <>
struct lua::SharedClass<engine::gestures::SwipeGesture> : std::true_type {};
template <>
struct lua::SharedClass<engine::gestures::FingerDownEvent> : std::true_type {};
template <>
struct lua::SharedClass<engine::gestures::FingerUpEvent> : std::true_type {};
template <>
struct lua::SharedClass<engine::gestures::FingerHoverEvent> : std::true_type {};

namespace lua {

// A hit crosses as {collider, point, normal, distance}; nil when nothing was hit.
template <>
struct Stack<engine::gestures::ScreenRaycastHit> {
  static void Push(lua_State* L, const engine::gestures::ScreenRaycastHit& hit) {
    if (!hit.HasCollider()) {
      lua_pushnil(L);
      return;
    }
    lua_createtable(L, 0, 4);
    Stack<engine::Component*>::Push(L, hit.collider.Get());
    lua_setfield(L, -2, "collider");
    Stack<engine::Vector3>::Push(L, hit.point);
    lua_setfield(L, -2, "point");
    Stack<engine::Vector3>::Push(L, hit.normal);
    lua_setfield(L, -2, "normal");
    lua_pushnumber(L, hit.distance);
    lua_setfield(L, -2, "distance");
  }
};

// A gesture's fingers cross as an array of {index, position}.
template <>
struct Stack<std::vector<engine::gestures::GestureFinger>> {
  static void Push(lua_State* L, const std::vector<engine::gestures::GestureFinger>& fingers) {
    lua_createtable(L, static_cast<int>(fingers.size()), 0);
    lua_Integer slot = 0;
    for (const engine::gestures::GestureFinger& finger : fingers) {
      lua_createtable(L, 0, 2);
      lua_pushinteger(L, finger.index);
      lua_setfield(L, -2, "index");
      orvessa::script_tables::PushVector2(L, finger.position);
      lua_setfield(L, -2, "position");
      lua_rawseti(L, -2, ++slot);
    }
  }
};

// A gesture or finger event as a value held by the C++ side, for the arguments of a call into
// Lua: the handle of the recognizer's or detector's own object.
template <class T>
Value SharedValue(LuaState& state, T& object) {
  lua_State* L = state.Raw();
  if (!L) return {};
  luaL_checkstack(L, 1, "shared value");
  PushShared(L, std::static_pointer_cast<T>(object.shared_from_this()));
  Value value = ReadValue(L, -1);
  lua_pop(L, 1);
  return value;
}

}  // namespace lua
