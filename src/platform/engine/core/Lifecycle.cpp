/*
 * Carries components through wake, enable, disable and destroy as their objects are activated,
 * deactivated or torn down. Two flags on the component, woken_ and enabledState_, keep a step from
 * running twice when several paths reach it. Callbacks may destroy or switch off other components,
 * so the walks over components use handles copied beforehand and check each one again before using
 * it. When a player is current, it is told of an enable or disable before the component's own
 * callback runs.
 */
#include "platform/engine/core/Lifecycle.h"

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/ScratchList.h"

namespace engine {

namespace {

using ComponentList = ScratchList<Ref<Component>>;
using ChildList = ScratchList<Ref<SceneObject>>;

// The object's live components, in order, as handles: a callback may destroy any of them.
std::vector<Ref<Component>>& Snapshot(const SceneObject& object, ComponentList& scratch) {
  std::vector<Ref<Component>>& refs = scratch.List();
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    if (Component* component = object.ComponentAt(i)) refs.emplace_back(component);
  }
  return refs;
}

std::vector<Ref<SceneObject>>& ChildObjects(const SceneObject& object, ChildList& scratch) {
  std::vector<Ref<SceneObject>>& children = scratch.List();
  Transform* transform = object.GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    children.emplace_back(transform->GetChild(i)->GetSceneObject());
  }
  return children;
}

}  // namespace

void Lifecycle::Wake(Component& component) {
  if (component.woken_) return;
  // Set before the callback, so that an activation caused by OnWake itself does not wake the
  // component twice.
  component.woken_ = true;
  RunGuarded([&] { component.OnWake(); });
}

void Lifecycle::Enable(Component& component) {
  if (component.enabledState_ || !component.IsAlive()) return;
  // Set before the callback, so that an OnEnable which switches its own component off gets the
  // matching OnDisable.
  component.enabledState_ = true;
  if (Player* player = Player::Current()) player->ComponentEnabled(component);
  RunGuarded([&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
  if (!component.enabledState_) return;
  component.enabledState_ = false;
  if (Player* player = Player::Current()) player->ComponentDisabled(component);
  RunGuarded([&] { component.OnDisable(); });
}

void Lifecycle::ObjectActivated(SceneObject& object) {
  if (!object.IsInScene()) return;
  Ref<SceneObject> self(&object);
  ComponentList components;
  for (const Ref<Component>& ref : Snapshot(object, components)) {
    // A callback may deactivate or destroy the object; stop as soon as it is no longer live.
    if (!self || !object.ActiveInHierarchy()) return;
    Component* component = ref.Get();
    if (!component) continue;
    Wake(*component);
    // OnWake may have destroyed the component, cleared its own flag or deactivated the object; in
    // each case there is no OnEnable.
    if (ref && component->IsEnabledSelf() && object.ActiveInHierarchy()) Enable(*component);
  }
  // Collected only after the components' callbacks, so children attached by a wake are included. A
  // child whose own flag is off is skipped together with everything under it.
  ChildList children;
  for (const Ref<SceneObject>& child : ChildObjects(object, children)) {
    if (!self || !object.ActiveInHierarchy()) return;
    if (child && child->ActiveSelf()) ObjectActivated(*child);
  }
}

void Lifecycle::ObjectDeactivated(SceneObject& object) {
  Ref<SceneObject> self(&object);
  Player* player = Player::Current();
  ComponentList components;
  for (const Ref<Component>& ref : Snapshot(object, components)) {
    Component* component = ref.Get();
    if (!component) continue;
    // Done for components that are not enabled too: Disable returns early for those, yet they may
    // own routines.
    if (player) player->StopComponentWork(*component);
    Disable(*component);
  }
  // A disable callback may have destroyed the object, and its children can then no longer be read.
  if (!self) return;
  ChildList children;
  for (const Ref<SceneObject>& child : ChildObjects(object, children)) {
    if (child && child->ActiveSelf()) ObjectDeactivated(*child);
  }
}

void Lifecycle::ComponentAdded(Component& component) {
  SceneObject* object = component.GetSceneObject();
  if (!object || !object->IsInScene() || !object->ActiveInHierarchy()) return;
  Ref<Component> ref(&component);
  Wake(component);
  if (ref && component.IsEnabledSelf() && object->ActiveInHierarchy()) Enable(component);
}

void Lifecycle::EnabledChanged(Component& component) {
  SceneObject* object = component.GetSceneObject();
  if (!object || !object->IsInScene()) return;
  if (component.IsEnabledSelf()) {
    if (!object->ActiveInHierarchy()) return;
    Wake(component);
    Enable(component);
  } else {
    // No hierarchy check is needed, because Disable does nothing for a component that is not on.
    // Routines are not stopped on this path, unlike in ObjectDeactivated.
    Disable(component);
  }
}

void Lifecycle::ParentChanged(Transform& transform) {
  // Components that never woke (detached templates, copies being attached) get no callback
  // before their wake.
  ComponentList components;
  for (const Ref<Component>& ref : Snapshot(*transform.GetSceneObject(), components)) {
    if (ref && ref->HasWoken()) RunGuarded([&] { ref->OnParentChanged(); });
  }
  for (int i = 0; i < transform.ChildCount(); ++i) ParentChanged(*transform.GetChild(i));
}

void Lifecycle::ChildrenChanged(Transform* parent) {
  if (!parent) return;
  ComponentList components;
  for (const Ref<Component>& ref : Snapshot(*parent->GetSceneObject(), components)) {
    // A callback may switch off or destroy the others: each is asked only while it is on.
    if (ref && ref->IsActiveAndEnabled()) RunGuarded([&] { ref->OnChildrenChanged(); });
  }
}

// A component that never woke gets no OnDestroy, and one that is off gets no OnDisable.
// ComponentGone comes last, so that delayed calls scheduled from either callback are dropped as
// well.
void Lifecycle::ComponentTearingDown(Component& component) {
  if (Player* player = Player::Current()) player->StopComponentWork(component);
  Disable(component);
  if (component.woken_) RunGuarded([&] { component.OnDestroy(); });
  if (Player* player = Player::Current()) player->ComponentGone(component);
}

}  // namespace engine
