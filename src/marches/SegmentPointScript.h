#pragma once

#include "core/lua/bindings/MathTables.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace script_detail {

// A point of a point-on-segment test as the scripts give it: a Vector3 table, or a Vector2
// table (one without z), which the test takes in the plane (x, y). Only the bindings read it;
// the scripts never see it as a value of its own.
struct SegmentPoint {
  bool hasZ = false;
  engine::Vector3 point;
};

}  // namespace script_detail

using script_detail::SegmentPoint;

}  // namespace orvessa

namespace lua {

template <>
struct Stack<orvessa::SegmentPoint> : detail::ReadThroughTry<orvessa::SegmentPoint> {
  static constexpr const char* kExpected = "Vector3";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, orvessa::SegmentPoint& out) {
    engine::Vector3 point;
    if (TryReadVector3(L, i, point)) {
      out = {true, point};
      return true;
    }
    engine::Vector2 flat;
    if (!orvessa::script_tables::TryReadVector2(L, i, flat)) return false;
    out = {false, engine::Vector3(flat.x, flat.y, 0.0f)};
    return true;
  }
};

}  // namespace lua
