/*
 * Carries a scene object from creation through activation, components, searches and messages to
 * its teardown. The object owns its components, one of which is the Transform that links it to
 * parent and children; whether it counts as active depends on that whole chain of parents. Its
 * scene is recorded in the object and, for roots, also in the scene manager's root list, and the
 * two must change together. Lifecycle callbacks and message handlers may destroy or move objects,
 * so loops that run them work from lists of weak handles gathered beforehand.
 */
#include "platform/engine/core/SceneObject.h"

#include <algorithm>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneManager.h"

namespace engine {

namespace {

// An inactive object hides its whole subtree. True from the visitor ends the walk at every level.
// Parents above the starting object are not checked, and the tree is walked live, so a visitor
// must not change it.
template <class Visit>
bool VisitActive(SceneObject& object, const Visit& visit) {
  if (!object.ActiveSelf()) return false;
  if (visit(object)) return true;
  Transform* transform = object.GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    if (VisitActive(*transform->GetChild(i)->GetSceneObject(), visit)) return true;
  }
  return false;
}

// Visits every object active in its hierarchy across the loaded scenes, in scene order,
// depth first; stops when the visitor returns true.
template <class Visit>
void VisitLoadedActive(const Visit& visit) {
  for (const Scene& scene : SceneManager::LoadedScenes()) {
    for (SceneObject* root : scene.GetRootObjects()) {
      if (VisitActive(*root, visit)) return;
    }
  }
}

}  // namespace

SceneObject::SceneObject(std::string name, Scene scene) : Object(std::move(name)), scene_(scene) {
  // Attached directly, since AddComponent refuses a Transform. transform_ is a plain pointer to a
  // component that components_ owns.
  auto transform = std::make_unique<Transform>();
  transform_ = static_cast<Transform*>(Attach(std::move(transform)));
}

SceneObject::~SceneObject() {
  // Cleared in the body, while the object's other members still exist for component destructors
  // that use their owner.
  components_.clear();
}

// The store owns the object and the caller only borrows it. With no valid active scene the object
// is in no root list, just like a detached one.
SceneObject* SceneObject::Create(std::string name) {
  ObjectStore* store = ObjectStore::Current();
  if (!store) return nullptr;
  Scene scene = SceneManager::GetActiveScene();
  auto* object = static_cast<SceneObject*>(
      store->Adopt(std::unique_ptr<Object>(new SceneObject(std::move(name), scene))));
  if (scene.IsValid()) SceneManager::AddRoot(scene, object);
  return object;
}

SceneObject* SceneObject::CreateDetached(std::string name) {
  ObjectStore* store = ObjectStore::Current();
  if (!store) return nullptr;
  return static_cast<SceneObject*>(
      store->Adopt(std::unique_ptr<Object>(new SceneObject(std::move(name), Scene{}))));
}

void SceneObject::SetLayer(int layer) {
  // A rejected value leaves the old layer in place: 31 is accepted, 32 is logged.
  if (layer < 0 || layer > 31) {
    Debug::LogError("A layer must be between 0 and 31, got " + std::to_string(layer) + " for '" +
                    GetName() + "'");
    return;
  }
  layer_ = layer;
}

// One inactive object anywhere from this one up to the root makes the result false.
bool SceneObject::ActiveInHierarchy() const {
  for (const Transform* node = transform_; node; node = node->GetParent()) {
    if (!node->GetSceneObject()->activeSelf_) return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes, to compare the effective state. Switching on a child under an
  // inactive parent sets only the flag and runs no callbacks.
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  const bool isActive = ActiveInHierarchy();
  if (!IsInScene() || wasActive == isActive) return;
  // The callbacks may destroy this object, so self is tested before any member is touched again.
  Ref<SceneObject> self(this);
  Transform* parent = transform_->GetParent();
  const Ref<Transform> parentRef(parent);
  if (isActive) {
    Lifecycle::ObjectActivated(*this);
  } else {
    Lifecycle::ObjectDeactivated(*this);
  }
  // The parent hears of it while the object is still its child (a callback may have moved or
  // destroyed it; those moves tell the parents themselves).
  if (self && transform_->GetParent() == parent) Lifecycle::ChildrenChanged(parentRef.Get());
}

// A snapshot without the destroyed components that are still in storage. It holds plain pointers,
// so code that runs callbacks over it must wrap them in handles first.
std::vector<Component*> SceneObject::Components() const {
  std::vector<Component*> list;
  list.reserve(components_.size());
  for (const auto& component : components_) {
    if (component->IsAlive()) list.push_back(component.get());
  }
  return list;
}

Component* SceneObject::AddComponent(const std::string& typeName) {
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type) {
    Debug::LogError("AddComponent: unknown component type '" + typeName + "' on '" + GetName() +
                    "'");
    return nullptr;
  }
  return AddComponent(*type);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
  if (type.IsAbstract()) {
    Debug::LogError("AddComponent: '" + type.Name() + "' is abstract and cannot be added to '" +
                    GetName() + "'");
    return nullptr;
  }
  // Also refuses types derived from Transform, since transform_ can follow only one.
  if (type.IsA(Transform::StaticType())) {
    Debug::LogError("AddComponent: '" + GetName() + "' already has a Transform");
    return nullptr;
  }
  if (!IsAlive()) return nullptr;
  Component* component = Attach(type.Create());
  // Runs after Attach, so callbacks already find the component on its owner.
  Lifecycle::ComponentAdded(*component);
  // A callback may destroy the new component at once; the caller then gets nullptr.
  return component->IsAlive() ? component : nullptr;
}

// Runs no lifecycle callbacks. The returned pointer stays good as the list grows, because the list
// holds pointers and not the components themselves.
Component* SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
  return components_.back().get();
}

void SceneObject::RemoveComponentStorage(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const auto& owned) { return owned.get() == component; });
  if (it == components_.end()) return;
  // Taken out of the list first and destroyed on return, so the component's destructor sees a list
  // that no longer holds it.
  std::unique_ptr<Component> doomed = std::move(*it);
  components_.erase(it);
}

Component* SceneObject::GetComponent(const std::string& typeName) const {
  const TypeInfo* type = TypeRegistry::Find(typeName);
  return type ? GetComponent(*type) : nullptr;
}

// A base type also matches its derived types; the component attached first wins.
Component* SceneObject::GetComponent(const TypeInfo& type) const {
  for (const auto& component : components_) {
    if (component->IsAlive() && component->GetType().IsA(type)) return component.get();
  }
  return nullptr;
}

// Searches depth first: for A with children B and C, where B has child D, the order is A, B, D, C.
// The active check repeats on each call and so skips inactive subtrees.
Component* SceneObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (Component* own = GetComponent(type)) return own;
  for (int i = 0; i < transform_->ChildCount(); ++i) {
    if (Component* found = transform_->GetChild(i)->GetSceneObject()->GetComponentInChildren(
            type, includeInactive))
      return found;
  }
  return nullptr;
}

Component* SceneObject::GetComponentInParent(const TypeInfo& type, bool includeInactive) const {
  for (const Transform* node = transform_; node; node = node->GetParent()) {
    SceneObject* object = node->GetSceneObject();
    // Goes on upward instead of stopping, because an inactive object can have an active parent
    // whose component still counts.
    if (!includeInactive && !object->ActiveInHierarchy()) continue;
    if (Component* found = object->GetComponent(type)) return found;
  }
  return nullptr;
}

namespace {

// Calls the method on every component of the object that registered it; true when one did.
// Components are held by handle first: a receiver may destroy the components after it.
bool DeliverMessage(const SceneObject& object, const std::string& method, const MessageArg& arg) {
  std::vector<Ref<Component>> receivers;
  for (Component* component : object.Components()) receivers.emplace_back(component);
  bool received = false;
  for (const Ref<Component>& ref : receivers) {
    Component* component = ref.Get();
    if (!component) continue;
    if (const MessageHandler* handler = component->GetType().FindMessage(method)) {
      // Set before the handler runs, so a handler that fails still counts as a receiver.
      received = true;
      RunGuarded([&] { (*handler)(*component, arg); });
    }
  }
  return received;
}

}  // namespace

void SceneObject::SendMessage(const std::string& method, const MessageArg& arg,
                              bool requireReceiver) {
  // An inactive or detached object gets nothing, and no missing receiver is logged either.
  if (!IsInScene() || !ActiveInHierarchy()) return;
  if (!DeliverMessage(*this, method, arg) && requireReceiver) {
    Debug::LogError("SendMessage " + method + " has no receiver on '" + GetName() + "'");
  }
}

void SceneObject::BroadcastMessage(const std::string& method, const MessageArg& arg,
                                   bool requireReceiver) {
  if (!IsInScene() || !ActiveInHierarchy()) return;
  // Gathered before any delivery, parents before children, because handlers may change the tree.
  // Objects added during the broadcast are not reached.
  std::vector<Ref<SceneObject>> objects;
  VisitActive(*this, [&objects](SceneObject& object) {
    objects.emplace_back(&object);
    return false;
  });
  bool received = false;
  for (const Ref<SceneObject>& object : objects) {
    // Checked again, since an earlier handler may have destroyed or switched off this object. The
    // |= calls DeliverMessage even after one receiver was found, where || would skip it.
    if (object && object->ActiveInHierarchy()) received |= DeliverMessage(*object, method, arg);
  }
  if (!received && requireReceiver) {
    Debug::LogError("BroadcastMessage " + method + " has no receiver on '" + GetName() + "'");
  }
}

SceneObject* SceneObject::Find(const std::string& nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  // Skips a leading slash, so "/Hull/Door" finds the slash at 5 and splits into root "Hull" and
  // rest "Door".
  const auto slash = nameOrPath.find('/', nameOrPath[0] == '/' ? 1 : 0);
  // A bare "Door" matches at any depth, while "/Door" matches only root objects.
  if (slash == std::string::npos && nameOrPath[0] != '/') {
    SceneObject* found = nullptr;
    VisitLoadedActive([&](SceneObject& object) {
      if (object.GetName() != nameOrPath) return false;
      found = &object;
      return true;
    });
    return found;
  }
  // A path: the first name is a root object, the rest is found below it.
  const size_t start = nameOrPath[0] == '/' ? 1 : 0;
  const std::string rootName =
      nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
  const std::string rest = slash == std::string::npos ? "" : nameOrPath.substr(slash + 1);
  for (const Scene& scene : SceneManager::LoadedScenes()) {
    for (SceneObject* root : scene.GetRootObjects()) {
      if (root->GetName() != rootName) continue;
      SceneObject* candidate = rest.empty() ? root
                                            : (root->transform_->Find(rest)
                                                   ? root->transform_->Find(rest)->GetSceneObject()
                                                   : nullptr);
      // An inactive match does not end the search; another root of the same name may still lead to
      // an active one.
      if (candidate && candidate->ActiveInHierarchy()) return candidate;
    }
  }
  return nullptr;
}

SceneObject* SceneObject::FindWithTag(const std::string& tag) {
  SceneObject* found = nullptr;
  VisitLoadedActive([&](SceneObject& object) {
    if (object.GetTag() != tag) return false;
    found = &object;
    return true;
  });
  return found;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(const std::string& tag) {
  std::vector<SceneObject*> found;
  VisitLoadedActive([&](SceneObject& object) {
    if (object.GetTag() == tag) found.push_back(&object);
    // False keeps the walk going, so every match is collected.
    return false;
  });
  return found;
}

// Sets only the recorded scene of this object and all its descendants; the caller must update the
// root lists.
void SceneObject::SetSceneRecursive(Scene scene) {
  scene_ = scene;
  for (Transform* child : transform_->children_) child->GetSceneObject()->SetSceneRecursive(scene);
}

void SceneObject::OnTeardown() {
  Ref<SceneObject> self(this);
  // Deactivated first, while all components and children are still there to hear it.
  if (IsInScene() && ActiveInHierarchy()) {
    Lifecycle::ObjectDeactivated(*this);
  }
  // Own components first (the Transform last), then the children, so that a component's
  // destroy callback still sees its children.
  std::vector<Ref<Component>> own;
  for (Component* component : Components()) {
    if (component != transform_) own.emplace_back(component);
  }
  ObjectStore* store = ObjectStore::Current();
  // Last attached goes first. A callback may destroy other components in the list, so each handle
  // is tested.
  for (auto it = own.rbegin(); it != own.rend(); ++it) {
    if (*it && store) store->DestroyImmediate(it->Get());
  }
  // Gathered only now, since component callbacks may have changed the children. Each child's
  // teardown also erases it from children_, which rules out looping over that list directly.
  std::vector<Ref<SceneObject>> children;
  for (Transform* child : transform_->children_) children.emplace_back(child->GetSceneObject());
  for (const Ref<SceneObject>& child : children) {
    if (child && store) store->DestroyImmediate(child.Get());
  }
  // Leave the parent or the scene's root list; the parent hears that it lost a child.
  if (Transform* parent = transform_->parent_) {
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), transform_), siblings.end());
    // Cleared before the parent is told, so callbacks find both sides of the link already gone.
    transform_->parent_ = nullptr;
    Lifecycle::ChildrenChanged(parent);
  } else if (scene_.IsValid()) {
    // Only objects without a parent are in a root list, so this is needed just in this branch.
    SceneManager::RemoveRoot(scene_, this);
  }
}

}  // namespace engine
