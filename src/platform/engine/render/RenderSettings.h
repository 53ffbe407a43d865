#pragma once

#include "platform/engine/math/Color.h"

namespace engine {

// The lighting settings of the loaded scene that are not a component: the ambient colour
// (a dark grey unless set, as a new scene starts). Main thread only.
class RenderSettings {
 public:
  RenderSettings() = delete;

  static Color AmbientLight();
  static void SetAmbientLight(const Color& color);
  // Back to the colour a new scene starts with.
  static void Reset();
};

}  // namespace engine
