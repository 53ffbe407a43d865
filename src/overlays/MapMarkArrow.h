#pragma once

#include <cstdint>
#include <memory>

#include "overlays/LodScale.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The arrow at the end of a march path: it keeps its size by the zoom curve of the base's curve
// type and hides its own mark type after its show time (3 s of game time from each enabling).
// The bob and spin settings are kept for the scripts; the arrow neither bobs nor spins. Main
// thread only.
class MapMarkArrow : public LodScale {
  ENGINE_COMPONENT(MapMarkArrow)

 public:
  engine::Ref<engine::Transform> m_tran;
  float m_upDowmSpeed = 2.0f;
  float m_minY = 1.5f;
  float m_maxY = 2.5f;
  float m_rotateSpeed = 50.0f;
  engine::Vector3 m_tempVec3;
  float m_timer = 0.0f;
  float m_displayTime = 3.0f;
  // The zoom curve, fetched on first use.
  std::shared_ptr<engine::AnimationCurve> m_curve;

  void SetUpDownParam(int32_t minY, int32_t maxY, float upDowmSpeed);
  void SetRotateParam(float rotateSpeed) { m_rotateSpeed = rotateSpeed; }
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
