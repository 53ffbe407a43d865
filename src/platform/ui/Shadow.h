#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace engine::ui {

// A drop shadow under the graphic on the same object, as data: its colour, its offset (x, y in
// canvas units) and whether the graphic's alpha multiplies its own. Headless nothing is drawn.
// Scene fields: "effectColor" ((0, 0, 0, 0.5) when left out), "effectDistance" ((1, -1)),
// "useGraphicAlpha" (true).
class Shadow : public Behaviour {
  ENGINE_COMPONENT(Shadow)

 public:
  const Color& GetEffectColor() const { return effectColor_; }
  void SetEffectColor(Color color) { effectColor_ = color; }
  const Vector2& GetEffectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }
  bool GetUseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool use) { useGraphicAlpha_ = use; }

 private:
  Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance_{1.0f, -1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine::ui
