#pragma once

#include <functional>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// A placeholder that shows the template at `subPrefabPath` under its own object. The base
// kind loads nothing; its kinds load by their own rules.
class PrefabContainer : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabContainer)

 public:
  using InitFinished = std::function<void(engine::SceneObject* instance)>;

  // Scene field: the template path a refresh loads.
  std::string subPrefabPath;

  // Called with each instance the container shows; none clears it.
  void SetInitFinishedCallback(InitFinished callback) { initFinished_ = std::move(callback); }
  // Destroys the current instance, the containers nested in it first, and forgets any load
  // under way. Kinds that keep state about the instance forget it first.
  virtual void ClearChildren();
  // Loads `subPrefabPath` by the rules of the container's kind; the base does nothing.
  virtual void RefreshChildren() {}
  // The instance shown now, or null.
  engine::SceneObject* GetCloneObject() const { return instance_.Get(); }

 protected:
  // A kind's own placement of an arrived instance (none when the load failed), before the
  // finished callback; the base does nothing.
  virtual void InitInstance(engine::SceneObject* /*instance*/) {}
  // Starts an instance of `subPrefabPath` from the asset cache (a free pooled copy at once,
  // else in a later frame); it is shown when it arrives unless the container moved on.
  void LoadSubPrefab();

 private:
  void Show(engine::SceneObject* instance);

  InitFinished initFinished_;
  engine::Ref<engine::SceneObject> instance_;
  unsigned loadSerial_ = 0;
};

// The container of a HUD template.
class HudContainer : public PrefabContainer {
  ENGINE_COMPONENT(HudContainer)

 public:
  void RefreshChildren() override { LoadSubPrefab(); }
};

// The container of a hero model.
class HeroShowContainer : public PrefabContainer {
  ENGINE_COMPONENT(HeroShowContainer)

 public:
  void RefreshChildren() override { IEInitPrefab(); }
  // Starts loading the hero model at `subPrefabPath`.
  void IEInitPrefab() { LoadSubPrefab(); }
};

}  // namespace orvessa
