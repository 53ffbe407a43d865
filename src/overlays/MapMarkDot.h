#pragma once

#include <memory>

#include "overlays/LodScale.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"

namespace orvessa {

// A dot mark: it starts at scale 1.5, keeps its size by the zoom curve of the base's curve type
// on zoom changes and hides its own mark type after its show time (2 s of game time from each
// enabling). Main thread only.
class MapMarkDot : public LodScale {
  ENGINE_COMPONENT(MapMarkDot)

 public:
  engine::Ref<engine::Transform> m_tran;
  float m_timer = 0.0f;
  float m_displayTime = 2.0f;
  // The zoom curve, fetched on first use.
  std::shared_ptr<engine::AnimationCurve> m_curve;

  // Seconds shown from now on; an enabling puts the default back.
  void SetShowTime(float seconds) { m_displayTime = seconds; }
  // Hides its own mark type through the mark manager, then deactivates itself.
  void FadeOut();
  // The uniform local scale becomes the curve's value at the sight distance.
  void UpdateLod() override;

 protected:
  void OnEnable() override;
  void OnTick() override;
};

}  // namespace orvessa
