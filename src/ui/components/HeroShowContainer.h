#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "ui/components/PrefabContainer.h"

namespace orvessa {

// The container of a hero model in a hero window: loads at once when it wakes with a path and
// no model, asynchronously on a refresh, and places the model at its start pose in the
// container's layer.
class HeroShowContainer : public PrefabContainer {
  ENGINE_COMPONENT(HeroShowContainer)

 public:
  // Scene fields.
  bool resetPosition = true;
  engine::Vector3 initPosition;
  engine::Quaternion initQuaternion = engine::Quaternion::Identity();
  bool useAsync = false;

  ORVESSA_PROPERTY bool UseAsync() const override { return useAsync; }
  // Loads asynchronously when nothing was placed since the last clear.
  void RefreshChildren() override;
  // Every child of the container, with its descendants, takes the container's layer.
  void RestoePrefabProperty() override;
  // Requests "Prefabs/<subPrefabPath>.prefab" asynchronously, without the index and without
  // clearing first.
  void IEInitPrefab();

 protected:
  void OnWake() override;
  // With resetPosition the model takes initQuaternion and initPosition; then the layer.
  void InitInstance(engine::SceneObject* instance) override;
};

}  // namespace orvessa
