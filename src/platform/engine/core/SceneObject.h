#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/HideFlags.h"
#include "platform/engine/core/MessageArg.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"

namespace engine {

class Transform;

// A named node of a scene: tag, layer, its own active flag, a Transform and ordered
// components. An object that belongs to no scene (a loaded template) receives no callbacks;
// instantiating it makes a live copy.
class SceneObject : public Object {
 public:
  // A new empty object, a root of the active scene.
  static SceneObject* Create(std::string name = "New Object");
  // An object outside every scene (template assets are built this way).
  static SceneObject* CreateDetached(std::string name);

  ~SceneObject() override;
  const char* TypeName() const override { return "SceneObject"; }

  Transform* GetTransform() const { return transform_; }
  Scene GetScene() const { return scene_; }
  bool IsInScene() const { return scene_.IsValid(); }

  const std::string& GetTag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int GetLayer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  HideFlags GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

  // Components, in the order they were added (the Transform first).
  std::vector<Component*> Components() const;
  size_t ComponentCount() const { return components_.size(); }
  // The component in that slot (0 to ComponentCount() - 1), without building a list; nullptr
  // for a slot whose component is being destroyed or out of range.
  Component* ComponentAt(size_t index) const {
    if (index >= components_.size() || !components_[index]->IsAlive()) return nullptr;
    return components_[index].get();
  }

  template <class T>
  T* AddComponent();
  // Adds a component by registered type name; unknown or abstract names are refused with a
  // log line and nullptr comes back.
  Component* AddComponent(const std::string& typeName);
  Component* AddComponent(const TypeInfo& type);

  template <class T>
  T* GetComponent() const;
  Component* GetComponent(const std::string& typeName) const;
  Component* GetComponent(const TypeInfo& type) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetOrAddComponent();

  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
  // This object, then each parent up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  Component* GetComponentInParent(const TypeInfo& type, bool includeInactive = false) const;

  // Calls the method registered under `method` on every component of this object that has
  // one. Objects inactive in their hierarchy receive nothing. Without any receiver an error
  // is logged unless `requireReceiver` is false.
  void SendMessage(const std::string& method, const MessageArg& arg = {},
                   bool requireReceiver = true);
  // The same on this object and every descendant.
  void BroadcastMessage(const std::string& method, const MessageArg& arg = {},
                        bool requireReceiver = true);

  // Lookup across the loaded scenes. A name containing '/' is a path from a root object.
  static SceneObject* Find(const std::string& nameOrPath);
  static SceneObject* FindWithTag(const std::string& tag);
  static std::vector<SceneObject*> FindAllWithTag(const std::string& tag);

 protected:
  void OnTeardown() override;

 private:
  friend class Transform;
  friend class Component;
  friend class Lifecycle;
  friend class SceneManager;

  SceneObject(std::string name, Scene scene);
  template <class T>
  static T* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  Component* Attach(std::unique_ptr<Component> component);
  void RemoveComponentStorage(Component* component);
  // Sets the scene of this object and its descendants (on re-parenting and scene moves).
  void SetSceneRecursive(Scene scene);

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  HideFlags hideFlags_ = HideFlags::None;
  Scene scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::AddComponent() {
  return static_cast<T*>(AddComponent(T::StaticType()));
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (T* match = Cast<T>(component.get()); match && match->IsAlive()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (T* match = Cast<T>(component.get()); match && match->IsAlive()) found.push_back(match);
  }
  return found;
}

template <class T>
T* SceneObject::GetOrAddComponent() {
  if (T* existing = GetComponent<T>()) return existing;
  return AddComponent<T>();
}

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine

#include "platform/engine/core/Transform.h"

namespace engine {

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (int i = 0; i < transform_->ChildCount(); ++i) {
    if (T* found =
            transform_->GetChild(i)->GetSceneObject()->GetComponentInChildren<T>(includeInactive))
      return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !ActiveInHierarchy()) return found;
  for (T* own : GetComponents<T>()) found.push_back(own);
  for (int i = 0; i < transform_->ChildCount(); ++i) {
    auto more =
        transform_->GetChild(i)->GetSceneObject()->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* node = transform_; node; node = node->GetParent()) {
    SceneObject* object = node->GetSceneObject();
    if (!includeInactive && !object->ActiveInHierarchy()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
