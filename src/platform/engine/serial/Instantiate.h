#pragma once

#include <type_traits>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class SceneObject;
class Transform;

// Copies of object trees. The copy has the original's active states, tags, layers,
// placements, components with their field values (through the type registry), children and
// template event listeners. References between objects of the copied tree lead to their
// counterparts in the copy; references to anything outside it (other scene objects, assets)
// stay as they are. Only the copy's root is renamed, "<name>(Clone)".
//
// The copy is built detached and attached last: to the active scene as a root, or under
// `parent`. Wake and enable then run for its active objects, with every reference set. An
// original that is a loaded template (outside every scene) instantiates the same way.
// nullptr, after one log line, when the original is none or cannot be copied.

// Under `parent`, the copy keeps the original's local position, rotation and scale; with
// `worldPositionStays` it keeps the original's world placement instead. Without a parent it
// takes the original's world placement as a root.
SceneObject* Instantiate(SceneObject* original, Transform* parent = nullptr,
                         bool worldPositionStays = false);
// The copy at a world position and rotation (scale stays the original's local scale).
SceneObject* Instantiate(SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

// Copies the component's whole object and returns the copy's counterpart of `component`.
Component* InstantiateComponent(Component* component, Transform* parent = nullptr,
                                bool worldPositionStays = false);
Component* InstantiateComponent(Component* component, const Vector3& position,
                                const Quaternion& rotation, Transform* parent = nullptr);

template <class T>
T* InstantiateComponent(T* component, Transform* parent = nullptr,
                        bool worldPositionStays = false) {
  static_assert(std::is_base_of_v<Component, T>, "only components are copied this way");
  return static_cast<T*>(
      InstantiateComponent(static_cast<Component*>(component), parent, worldPositionStays));
}
template <class T>
T* InstantiateComponent(T* component, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr) {
  static_assert(std::is_base_of_v<Component, T>, "only components are copied this way");
  return static_cast<T*>(
      InstantiateComponent(static_cast<Component*>(component), position, rotation, parent));
}

// A detached copy (no callbacks run, no "(Clone)" added), for callers that attach it
// themselves; nullptr after one log line.
SceneObject* CloneDetached(const SceneObject& original);

}  // namespace engine
