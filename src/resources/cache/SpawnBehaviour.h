#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Base of components on pooled objects: the pool calls OnSpawn when it hands the object out
// and OnUnSpawn when it takes it back, so a component can reset itself between uses.
class SpawnBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(SpawnBehaviour)

 public:
  virtual void OnSpawn() {}
  virtual void OnUnSpawn() {}
};

}  // namespace orvessa
