#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A developer probe of sorting orders: setting `nextOrder` gives every renderer on the object
// and its active children that sorting order in the next frame. Main thread only.
class TestDepthModifer : public engine::Behaviour {
  ENGINE_COMPONENT(TestDepthModifer)

 public:
  // Scene-set: the order asked for, and the order last given.
  int32_t nextOrder = 0;
  int32_t order = 0;

 protected:
  // When nextOrder differs from order: order takes it and the renderers get it; otherwise no
  // renderer is touched.
  void OnTick() override;
};

}  // namespace orvessa
