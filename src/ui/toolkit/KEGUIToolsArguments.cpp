/*
 * Turns loosely typed script values into the engine objects the toolkit members need. The readers
 * test a value by its kind, by dynamic cast and, for transforms, by liveness; a mismatch goes to
 * one thrower that builds the message from the argument position and function name. ObjectOrNull
 * answers null instead of throwing.
 */
#include "ui/toolkit/KEGUIToolsArguments.h"

#include <stdexcept>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Value.h"
#include "platform/ui/RectTransform.h"

namespace orvessa::toolkit_detail {

namespace {

// Being noreturn, it lets TransformArgument end without a return value.
[[noreturn]] void Refuse(int position, const char* function, const std::string& detail) {
  throw std::invalid_argument("bad argument #" + std::to_string(position) + " to '" + function +
                              "' (" + detail + ")");
}

std::string TypeNameOf(const lua::Value& value) {
  if (value.GetKind() == lua::Value::Kind::Object) {
    const engine::Ref<engine::Object> object = value.AsObject();
    return object ? object->TypeName() : "nil";
  }
  return value.TypeName();
}

}  // namespace

engine::Transform& TransformArgument(engine::Object* value, int position, const char* function) {
  if (auto* transform = dynamic_cast<engine::Transform*>(value);
      transform && transform->IsAlive()) {
    return *transform;
  }
  // The cast above does not catch a rectangle transform, so it is tried separately and its
  // object's transform is handed out in its place.
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(value); rect && rect->IsAlive()) {
    return *rect->GetTransform();
  }
  Refuse(position, function,
         std::string("Transform expected, got ") +
             (value && value->IsAlive() ? value->TypeName() : "nil"));
}

engine::Transform* OptionalTransformArgument(engine::Object* value, int position,
                                             const char* function) {
  // With null and destroyed values filtered out first, only a living object of another kind can
  // still throw below.
  if (!value || !value->IsAlive()) return nullptr;
  return &TransformArgument(value, position, function);
}

std::vector<engine::SceneObject*> SceneObjectsArgument(const lua::LuaTable& array, int position,
                                                       const char* function) {
  if (array.IsEmpty()) Refuse(position, function, "table expected, got nil");
  std::vector<engine::SceneObject*> objects;
  const int64_t length = array.Length();
  // A negative length cast to size_t would ask for a huge reservation, so it counts as 0.
  objects.reserve(static_cast<size_t>(length > 0 ? length : 0));
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = array.Get(i);
    const engine::Ref<engine::Object> object =
        entry.GetKind() == lua::Value::Kind::Object ? entry.AsObject() : nullptr;
    auto* sceneObject = dynamic_cast<engine::SceneObject*>(object.Get());
    // A null object also casts to null, so nil and non-object entries are refused here; the first
    // bad entry ends the whole read.
    if (!sceneObject) {
      Refuse(position, function,
             "SceneObject expected in entry " + std::to_string(i) + ", got " + TypeNameOf(entry));
    }
    objects.push_back(sceneObject);
  }
  return objects;
}

engine::Object* ObjectOrNull(const lua::Value& value) {
  if (value.GetKind() != lua::Value::Kind::Object) return nullptr;
  return value.AsObject().Get();
}

}  // namespace orvessa::toolkit_detail
