#pragma once

#include "overlays/LodBase.h"

namespace orvessa {

// A zoom-scaled map element; `_currentScale` is its current zoom scale. Main thread only.
class LodElement : public LodBase {
  ENGINE_COMPONENT(LodElement)

 public:
  float _currentScale = 1.0f;
};

}  // namespace orvessa
