#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"

namespace engine {
class Camera;
}  // namespace engine

namespace orvessa {

// A developer drawing sample on a camera. After that camera has rendered it draws, with a
// material of the engine's plain colour shader made on first use, one screen-filling quad that
// inverts the colours of the screen. It can also draw a line grid (OnPostRender2), which
// nothing calls. Main thread only.
class ExampleClass : public engine::Behaviour {
  ENGINE_COMPONENT(ExampleClass)

 public:
  // The name the plain colour shader is found by.
  static constexpr const char* ColoredShaderName = "Hidden/Internal-Colored";

  // Scene-set fields.
  engine::Ref<engine::Material> _mat;
  bool showMain = true;
  bool showSub = false;
  int32_t gridSizeX = 0;
  int32_t gridSizeY = 0;
  int32_t gridSizeZ = 0;
  float smallStep = 0.0f;
  float largeStep = 0.0f;
  float startX = 0.0f;
  float startY = 0.0f;
  float startZ = 0.0f;
  engine::Color mainColor{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Color subColor{0.0f, 0.5f, 0.0f, 1.0f};

  // Makes `_mat`, when missing, as a line material: source alpha over one minus source alpha,
  // no culling, no depth writes.
  void CreateLineMaterial();
  // The line grid: the sub grid (when showSub, in subColor, every smallStep) and then the main
  // grid (when showMain, in mainColor, every largeStep), from (startX, startY, startZ) over
  // gridSizeX × gridSizeY × gridSizeZ. A shown grid whose step is 0 or less would never end:
  // then nothing is drawn and a warning is written, once.
  void OnPostRender2();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // After the camera on this object has rendered: the inverting quad.
  void OnPostRender();
  // A hidden, never saved material of the plain colour shader with the blend, cull and depth
  // settings; none when the shader is not found.
  static engine::Material* MakeColoredMaterial(int srcBlend, int dstBlend, bool depthTestAlways);
  void DrawGrid(float step, const engine::Color& color) const;

  int postRenderListener_ = 0;
  bool warnedStep_ = false;
};

}  // namespace orvessa
