/*
 * Holds one ambient light colour for the whole process, starting at the new-scene default, which
 * Reset restores.
 */
#include "platform/engine/render/RenderSettings.h"

namespace engine {

namespace {

const Color kNewSceneAmbient(0.2f, 0.2f, 0.2f, 1.0f);

// Returned by reference so that the setter and Reset write the stored colour itself.
Color& Ambient() {
  static Color ambient = kNewSceneAmbient;
  return ambient;
}

}  // namespace

Color RenderSettings::AmbientLight() {
  return Ambient();
}

void RenderSettings::SetAmbientLight(const Color& color) {
  Ambient() = color;
}

void RenderSettings::Reset() {
  Ambient() = kNewSceneAmbient;
}

}  // namespace engine
