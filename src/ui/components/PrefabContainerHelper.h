#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A marker on template-container objects; its preview step does nothing in the running game.
class PrefabContainerHelper : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabContainerHelper)

 public:
  void PreviewAllPrefabs() {}
};

}  // namespace orvessa
