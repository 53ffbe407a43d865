#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A developer probe: reports the render queues of the renderers under its object, so a look
// that draws in the wrong order can be traced to its material. Main thread only.
class TestRendQueue : public engine::Behaviour {
  ENGINE_COMPONENT(TestRendQueue)

 public:
  // For every renderer on the object and its active children, one information line
  // "--<name>:<material's queue> q2:<shared material's queue> qs:<shader's queue>". Reading
  // the material gives the renderer a material of its own, as drawing would. A renderer
  // without a material is skipped.
  void PrintQueueInfo();
};

}  // namespace orvessa
