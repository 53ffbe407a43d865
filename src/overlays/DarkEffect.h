#pragma once

#include <string>

#include "overlays/DarkCtrl.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The night component that shows an effect at night: the effect template
// "Prefabs/Effects/<prefabName>.prefab", made through the asset cache and put under the
// component's object at its place (its particle system played when `playParticle` is set), and
// given back to the cache by day.
class DarkEffect : public DarkCtrl {
  ENGINE_COMPONENT(DarkEffect)

 public:
  // Scene data: the effect's short name, and whether its root's particle system is played.
  std::string prefabName;
  bool playParticle = false;
  // The effect shown now; none by day.
  engine::Ref<engine::SceneObject> effectObject;

 protected:
  void DoDrakOn(bool toDark) override;
};

}  // namespace orvessa
