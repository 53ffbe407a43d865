#pragma once

namespace engine {

class Component;
class SceneObject;
class Transform;

// The rules that move components through wake, enable, disable and destroy as objects are
// activated, deactivated, re-parented and destroyed. Shared by SceneObject, Transform,
// Behaviour and the player so the order lives in one place.
class Lifecycle {
 public:
  // The object (and those of its descendants active in the hierarchy) just became active in
  // its hierarchy: wake what has not woken, enable what is enabled.
  static void ObjectActivated(SceneObject& object);
  // The object just stopped being active in its hierarchy: disable its components and its
  // active descendants', stop their routines and delayed calls.
  static void ObjectDeactivated(SceneObject& object);

  // A component was added to a live object.
  static void ComponentAdded(Component& component);
  // A behaviour's own enabled flag changed.
  static void EnabledChanged(Component& component);
  // Tells every component in the transform's subtree that a parent changed.
  static void ParentChanged(Transform& transform);
  // Tells the active and enabled components of the object that one of its direct children
  // came, went, or became active or inactive in its hierarchy. Nothing for none.
  static void ChildrenChanged(Transform* parent);
  // Disable (when enabled) then destroy callback (when woken).
  static void ComponentTearingDown(Component& component);

 private:
  static void Wake(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);
};

}  // namespace engine
