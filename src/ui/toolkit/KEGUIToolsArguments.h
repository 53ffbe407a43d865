#pragma once

#include <string>
#include <vector>

#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa::toolkit_detail {

// Readers of the toolkit's typed script arguments. A value of the wrong kind is refused with
// Lua's own argument error, "bad argument #<n> to '<function>' (<kind> expected, got <type>)",
// raised to the calling script as std::invalid_argument.

// A transform, or a rectangle transform standing for its object's transform.
engine::Transform& TransformArgument(engine::Object* value, int position, const char* function);
// A transform where the call has its own answer for none: null for nil or a destroyed object,
// a transform (or rectangle transform) as in TransformArgument, any other kind the argument
// error.
engine::Transform* OptionalTransformArgument(engine::Object* value, int position,
                                             const char* function);
// The engine object a value of any kind holds: null for nil, a destroyed object and every value
// that is not an engine object (the members that take any value answer those without a
// complaint of their own).
engine::Object* ObjectOrNull(const lua::Value& value);

// An array whose every entry is a scene object.
std::vector<engine::SceneObject*> SceneObjectsArgument(const lua::LuaTable& array, int position,
                                                       const char* function);

}  // namespace orvessa::toolkit_detail
