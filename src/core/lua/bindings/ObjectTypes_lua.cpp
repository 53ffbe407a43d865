// Script bindings of the engine's object model: Object, SceneObject, Component, Behaviour
// and Transform. Names follow the engine's own: a Get/Set pair is a property named without
// the prefix (GetName/SetName -> Name); everything else keeps its name.

#include <cstdint>
#include <optional>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/lua/Lua.h"

namespace orvessa {

using engine::Component;
using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// The members taking a reference act on an object the script holds, while the two statics take a
// pointer, so that they can be handed none and test for it themselves.
void RegisterObject(lua::LuaState& state) {
  lua::ClassBinder<engine::Object>(state, "Object")
      .Property(
          "Name", [](const engine::Object& o) { return o.GetName(); },
          [](engine::Object& o, const std::string& name) { o.SetName(name); })
      .Method("GetInstanceID", &engine::Object::GetInstanceID)
      // nil and destroyed objects are none: nothing to destroy.
      .Static("Destroy",
              [](engine::Object* object, std::optional<float> delaySeconds) {
                // A delay left out becomes 0: Destroy(o) passes 0.0f and Destroy(o, 2.5) passes
                // 2.5f. The test for none comes first, so the engine is not called without an
                // object.
                if (object) engine::Destroy(object, delaySeconds.value_or(0.0f));
              })
      .Static("DestroyImmediate", [](engine::Object* object) {
        // The same guard as for Destroy, but there is no delay to pass.
        if (object) engine::DestroyImmediate(object);
      });
}

// Components are asked for and added by the name of their type, as a string, because a script has
// no C++ type to give. ActiveSelf and ActiveInHierarchy have getters alone; a script changes the
// active state through the SetActive method.
void RegisterSceneObject(lua::LuaState& state) {
  lua::ClassBinder<SceneObject>(state, "SceneObject")
      .Static("New",
              [](const std::optional<std::string>& name) {
                // The default name stands in for nil only. An empty string is a given value and is
                // passed on as it is.
                return SceneObject::Create(name.value_or("New Object"));
              })
      .Static("Find", [](const std::string& nameOrPath) { return SceneObject::Find(nameOrPath); })
      .Static("FindWithTag", [](const std::string& tag) { return SceneObject::FindWithTag(tag); })
      .Property("Transform", [](const SceneObject& o) { return o.GetTransform(); })
      .Property(
          "Tag", [](const SceneObject& o) { return o.GetTag(); },
          [](SceneObject& o, const std::string& tag) { o.SetTag(tag); })
      .Property("Layer", &SceneObject::GetLayer, &SceneObject::SetLayer)
      .Property("ActiveSelf", &SceneObject::ActiveSelf)
      .Property("ActiveInHierarchy", &SceneObject::ActiveInHierarchy)
      .Method("SetActive", &SceneObject::SetActive)
      .Method("CompareTag", &SceneObject::CompareTag)
      .Method("GetComponent", [](const SceneObject& o,
                                 const std::string& typeName) { return o.GetComponent(typeName); })
      .Method("AddComponent",
              [](SceneObject& o, const std::string& typeName) { return o.AddComponent(typeName); });
}

// Offers part of what SceneObject does, starting from one of its components. Tag can only be read
// here; a script that wants to change it goes through the SceneObject property, whose Tag has a
// setter.
void RegisterComponent(lua::LuaState& state) {
  lua::ClassBinder<Component>(state, "Component")
      .Property("SceneObject", [](const Component& c) { return c.GetSceneObject(); })
      .Property("Transform", [](const Component& c) { return c.GetTransform(); })
      .Property("Tag", [](const Component& c) { return c.GetTag(); })
      .Method("CompareTag", &Component::CompareTag)
      .Method("GetComponent", [](const Component& c, const std::string& typeName) {
        // Takes the type's name as a string, like the method of the same name on SceneObject.
        return c.GetComponent(typeName);
      });
}

// Enabled is both read and written through the engine's own pair. A routine is named by a plain
// integer, so the script needs no object of its own to stop one.
void RegisterBehaviour(lua::LuaState& state) {
  lua::ClassBinder<engine::Behaviour>(state, "Behaviour")
      .Property("Enabled", &engine::Behaviour::IsEnabled, &engine::Behaviour::SetEnabled)
      // Stops a routine of this behaviour by the handle a timer gave the script.
      .Method("StopRoutine", [](engine::Behaviour& behaviour, int64_t handle) {
        // Lua integers are signed 64-bit while the handle holds an unsigned value. The cast keeps
        // all the bits, so -1 becomes 18446744073709551615 and a handle with its top bit set still
        // comes through whole.
        behaviour.StopRoutine(engine::RoutineHandle{static_cast<uint64_t>(handle)});
      });
}

namespace {

// Space as the scripts pass it: 0 world, 1 self (the default).
engine::Space SpaceOf(const std::optional<int>& space) {
  // Nil becomes 1 and so self. Only an exact 0 selects world: any other number, 7 as well as 1,
  // falls to self instead of raising an error.
  return space.value_or(1) == 0 ? engine::Space::World : engine::Space::Self;
}

// Adds the members for position, rotation, scale and directions to a binder the caller owns, so
// they join the same Transform class as those of BindHierarchy. LossyScale, Forward, Right and Up
// are bound without setters. Translate and Rotate send their optional space through SpaceOf, so
// t:Translate(v) moves in self space and t:Translate(v, 0) in world space. Rotate takes its three
// angles as one vector.
void BindPlacement(lua::ClassBinder<Transform>& binder) {
  binder
      .Property(
          "Position", [](const Transform& t) { return t.Position(); },
          [](Transform& t, const Vector3& v) { t.SetPosition(v); })
      .Property(
          "LocalPosition", [](const Transform& t) { return t.LocalPosition(); },
          [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); })
      .Property(
          "Rotation", [](const Transform& t) { return t.Rotation(); },
          [](Transform& t, const Quaternion& q) { t.SetRotation(q); })
      .Property(
          "LocalRotation", [](const Transform& t) { return t.LocalRotation(); },
          [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); })
      .Property(
          "EulerAngles", [](const Transform& t) { return t.EulerAngles(); },
          [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); })
      .Property(
          "LocalEulerAngles", [](const Transform& t) { return t.LocalEulerAngles(); },
          [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); })
      .Property(
          "LocalScale", [](const Transform& t) { return t.LocalScale(); },
          [](Transform& t, const Vector3& v) { t.SetLocalScale(v); })
      .Property("LossyScale", [](const Transform& t) { return t.LossyScale(); })
      .Property("Forward", [](const Transform& t) { return t.Forward(); })
      .Property("Right", [](const Transform& t) { return t.Right(); })
      .Property("Up", [](const Transform& t) { return t.Up(); })
      .Method("Translate", [](Transform& t, const Vector3& v,
                              std::optional<int> space) { t.Translate(v, SpaceOf(space)); })
      .Method("Rotate", [](Transform& t, const Vector3& eulers,
                           std::optional<int> space) { t.Rotate(eulers, SpaceOf(space)); })
      .Method("LookAt",
              [](Transform& t, const Vector3& target, std::optional<Vector3> up) {
                // Without an up vector the call uses Vector3::Up(); a given one is passed
                // unchanged.
                t.LookAt(target, up.value_or(Vector3::Up()));
              })
      .Method("TransformPoint", &Transform::TransformPoint)
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Method("TransformDirection", &Transform::TransformDirection)
      .Method("InverseTransformDirection", &Transform::InverseTransformDirection);
}

// Adds the parent and child members to the caller's binder. Assigning Parent uses the engine's
// one-argument SetParent, while the SetParent method lets the script choose what happens to the
// world position. With a ChildCount of 3 the valid arguments of GetChild are 0, 1 and 2, so a
// script loops to ChildCount - 1. IsChildOf answers false for a nil ancestor without asking the
// engine.
void BindHierarchy(lua::ClassBinder<Transform>& binder) {
  binder
      .Property(
          "Parent", [](const Transform& t) { return t.GetParent(); },
          [](Transform& t, Transform* parent) { t.SetParent(parent); })
      .Property("ChildCount", &Transform::ChildCount)
      .Method("SetParent",
              [](Transform& t, Transform* parent, std::optional<bool> worldPositionStays) {
                // Only a missing flag turns into true; an explicit false is kept and passed on,
                // which is why the argument is optional and not a plain bool.
                t.SetParent(parent, worldPositionStays.value_or(true));
              })
      // Zero-based, as the engine counts children.
      .Method("GetChild", &Transform::GetChild)
      .Method("Find", &Transform::Find)
      .Method("IsChildOf", [](const Transform& t,
                              Transform* ancestor) { return ancestor && t.IsChildOf(ancestor); })
      .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
      .Method("DetachChildren", &Transform::DetachChildren);
}

}  // namespace

// The members are split over two helpers only to group them; both fill the one class made here.
void RegisterTransform(lua::LuaState& state) {
  // The binder needs a name here, as the helpers take it by non-const reference, which a temporary
  // could not bind to.
  lua::ClassBinder<Transform> binder(state, "Transform");
  BindPlacement(binder);
  BindHierarchy(binder);
}

}  // namespace orvessa
