#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Jitters its object once each time it is enabled: a random offset of up to half of
// `offsetMax` either way on each axis is added to where the object stands. An interface
// element moves its anchored position (x and y only), any other object its local position.
// The draws come from the engine's one generator, so a seeded run places alike every time.
class RandomOffsetHelper : public engine::Behaviour {
  ENGINE_COMPONENT(RandomOffsetHelper)

 public:
  // Template setting: the full jitter range per axis; zero leaves the object where it is.
  engine::Vector3 offsetMax;

 protected:
  void OnEnable() override;
};

}  // namespace orvessa
