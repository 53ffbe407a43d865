#pragma once

#include <cstdint>
#include <memory>

#include "overlays/LodScale.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The queue selection mark: it starts at scale 3, bobs between m_minY and m_maxY at
// m_upDowmSpeed units a second and spins about the up axis at m_rotateSpeed degrees a second
// until it is hidden (it has no show limit); on zoom changes its scale becomes twice the zoom
// curve's value. Main thread only.
class MapMarkQueueSelect : public LodScale {
  ENGINE_COMPONENT(MapMarkQueueSelect)

 public:
  engine::Ref<engine::Transform> m_tran;
  // 0 going down, 1 going up.
  int32_t m_direFlag = 0;
  float m_upDowmSpeed = 4.0f;
  float m_minY = 3.0f;
  float m_maxY = 5.0f;
  float m_rotateSpeed = 50.0f;
  // The tracked height, in y.
  engine::Vector3 m_tempVec3;
  float m_timer = 0.0f;
  float m_displayTime = 2.0f;
  bool m_bIsFadeOut = false;
  // The zoom curve, fetched on first use.
  std::shared_ptr<engine::AnimationCurve> m_curve;

  void SetUpDownParam(int32_t minY, int32_t maxY, float upDowmSpeed);
  void SetRotateParam(float rotateSpeed) { m_rotateSpeed = rotateSpeed; }
  void SetShowTime(float seconds) { m_displayTime = seconds; }
  // Stops the bob, hides its own mark type through the mark manager and deactivates itself.
  void Hide();
  // The uniform local scale becomes twice the curve's value at the sight distance.
  void UpdateLod() override;

 protected:
  void OnEnable() override;
  void OnTick() override;
};

}  // namespace orvessa
