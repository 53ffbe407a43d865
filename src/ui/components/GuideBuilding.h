#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {
class Transform;
}  // namespace engine

namespace orvessa {

// The world-side guide: moves the main camera to look at a building and puts a marker effect
// over it; it also shows the cloud-unlock and hero-unlock guide objects. One registered
// component at a time (the last started).
class GuideBuilding : public engine::Behaviour {
  ENGINE_COMPONENT(GuideBuilding)

 public:
  // The registered component; none before one started or after it was destroyed.
  static GuideBuilding* instance;
  static GuideBuilding* GetInstance() { return instance; }

  // The marker effect (may be absent) and the objects of the two unlock guides.
  engine::Ref<engine::SceneObject> effect;
  engine::Ref<engine::SceneObject> unlockCloud;
  engine::Ref<engine::SceneObject> unlockHero;

  // With a focus, moves the camera (at its height) to where its view axis meets the focus and
  // places the marker once it arrived; without one the marker is placed at once.
  void StartGuide(engine::Transform* building, engine::Transform* focus, float effectScale,
                  float heightOffset);
  void GuideUnlockCloud();
  // Shows the hero-unlock object and puts it and all below it on the "GUIDE" layer.
  void GuideUnlockHero();
  // Hides the marker and both unlock objects.
  void StopGuide();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void PlaceEffect(engine::Transform* building, float effectScale, float heightOffset);
};

}  // namespace orvessa
