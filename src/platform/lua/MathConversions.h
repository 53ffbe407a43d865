#pragma once

#include <lua.hpp>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace lua {

// Colours and vectors cross as plain tables. Reading accepts the named form or an array:
//   colour: {r = , g = , b = [, a = ]} or {r, g, b[, a]}   (alpha defaults to 1)
//   vector: {x = , y = , z = } or {x, y, z}
// Fields are read as a script reads them (metatables honoured), so the reads may raise and
// belong inside a protected call. False when the value is not such a table.
bool TryReadColor(lua_State* L, int index, engine::Color& out);
bool TryReadVector3(lua_State* L, int index, engine::Vector3& out);

// Push the named form.
void PushColor(lua_State* L, const engine::Color& color);
void PushVector3(lua_State* L, const engine::Vector3& vector);

}  // namespace lua
