#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/MessageArg.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/TypeRegistry.h"

namespace engine {

class SceneObject;
class Transform;
class Player;

// A part of a scene object. The frame loop calls its callbacks while the object is active in
// its hierarchy (and, for a Behaviour, while it is enabled): wake once, enable, start once
// before the first tick, tick, late tick, fixed step, disable, destroy.
class Component : public Object {
 public:
  static const TypeInfo& StaticType();
  virtual const TypeInfo& GetType() const { return StaticType(); }
  const char* TypeName() const override { return "Component"; }

  SceneObject* GetSceneObject() const { return owner_; }
  Transform* GetTransform() const;

  // A component shares its scene object's name.
  const std::string& GetName() const override;
  void SetName(std::string name) override;
  const std::string& GetTag() const;
  bool CompareTag(const std::string& tag) const;

  // Behaviours can be switched off; plain components are always on.
  virtual bool IsEnabledSelf() const { return true; }
  // Enabled and on an object that is active in its hierarchy (and in a scene).
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  Component* GetComponent(const std::string& typeName) const;

  void SendMessage(const std::string& method, const MessageArg& arg = {},
                   bool requireReceiver = true) const;

  bool HasWoken() const { return woken_; }
  bool HasStarted() const { return started_; }

 protected:
  friend class SceneObject;
  friend class Lifecycle;
  friend class Player;
  friend class TriggerContacts;
  friend class SerializationSteps;

  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnTick() {}
  virtual void OnLateTick() {}
  virtual void OnFixedStep() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  virtual void OnParentChanged() {}
  // A direct child of the object was added, removed (re-parented or destroyed), activated or
  // deactivated in its hierarchy. Only components that are active and enabled hear it; one
  // switched on later finds the children as they are then.
  virtual void OnChildrenChanged() {}
  virtual void OnTriggerEnter(Component* /*other*/) {}
  virtual void OnTriggerStay(Component* /*other*/) {}
  virtual void OnTriggerExit(Component* /*other*/) {}
  // The two serialization steps: before-store runs just before the component's fields are
  // written out (storing a template, copying an object), after-load once all its fields have
  // been read and their references resolved (a template or scene loaded, an instantiated
  // copy), before the copy is attached and wakes. Neither runs for a component added by code.
  virtual void OnBeforeStore() {}
  virtual void OnAfterLoad() {}

  void OnTeardown() override;
  void DeleteSelf() override;

 private:
  SceneObject* owner_ = nullptr;
  bool woken_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  int tickSlot_ = -1;  // index in the player's tick list, -1 when not ticking
};

}  // namespace engine
