/*
 * Animates the queue selection mark by moving its height up and down and turning it on each tick.
 * OnEnable resets the running state, OnTick advances the tracked height and writes it to the
 * transform, and Hide stops that motion before the object is deactivated. Bounds and speeds
 * survive a new activation, whereas the timer, direction and display time start afresh.
 */
#include "overlays/MapMarkQueueSelect.h"

#include <memory>
#include <optional>

#include "overlays/MapMarkParts.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace map_mark_queue {

constexpr float kDisplayTime = 2.0f;
constexpr float kShownScale = 3.0f;
// The queue mark stands twice as large as the zoom curve says.
constexpr float kZoomFactor = 2.0f;
constexpr int32_t kGoingDown = 0;
constexpr int32_t kGoingUp = 1;

}  // namespace map_mark_queue

const engine::TypeInfo& MapMarkQueueSelect::StaticType() {
  static const engine::TypeInfo type("MapMarkQueueSelect", &LodScale::StaticType(),
                                     [] { return std::make_unique<MapMarkQueueSelect>(); });
  return type;
}

void MapMarkQueueSelect::OnEnable() {
  m_tran = GetTransform();
  m_direFlag = map_mark_queue::kGoingDown;
  // The height starts at 0, below the default lower bound, while going down. The first tick
  // therefore clamps it to 3 and turns it upward; at 4 units a second it then needs half a second
  // to reach 5.
  m_tempVec3 = engine::Vector3::Zero();
  m_timer = 0.0f;
  m_displayTime = map_mark_queue::kDisplayTime;
  m_bIsFadeOut = false;
  GetTransform()->SetLocalScale(engine::Vector3::One() * map_mark_queue::kShownScale);
}

void MapMarkQueueSelect::OnTick() {
  const float step = engine::Time::DeltaTime();
  m_timer += step;
  if (m_bIsFadeOut) return;
  engine::Transform* own = GetTransform();
  // Only the height is owned here: x and z are read back on each tick, so a sideways move made
  // elsewhere is kept.
  const engine::Vector3 at = own->LocalPosition();
  if (m_direFlag == map_mark_queue::kGoingUp) {
    m_tempVec3.y += step * m_upDowmSpeed;
    if (m_tempVec3.y >= m_maxY) {
      // Clamping to the bound before turning keeps a long frame from carrying the mark past it.
      m_tempVec3.y = m_maxY;
      m_direFlag = map_mark_queue::kGoingDown;
    }
  } else {
    m_tempVec3.y -= step * m_upDowmSpeed;
    if (m_tempVec3.y <= m_minY) {
      m_tempVec3.y = m_minY;
      m_direFlag = map_mark_queue::kGoingUp;
    }
  }
  own->SetLocalPosition(engine::Vector3(at.x, m_tempVec3.y, at.z));
  own->Rotate(engine::Vector3::Up(), step * m_rotateSpeed, engine::Space::Self);
}

void MapMarkQueueSelect::SetUpDownParam(int32_t minY, int32_t maxY, float upDowmSpeed) {
  // The tracked height is not adjusted here. With the mark at 5 and new bounds 0 to 2, a rising
  // mark snaps to 2 on the next tick, while a sinking one glides down to 0.
  m_minY = static_cast<float>(minY);
  m_maxY = static_cast<float>(maxY);
  m_upDowmSpeed = upDowmSpeed;
}

void MapMarkQueueSelect::Hide() {
  m_bIsFadeOut = true;
  map_mark_parts::HideOwnMark(*this);
}

void MapMarkQueueSelect::UpdateLod() {
  const std::optional<float> value =
      map_mark_parts::CurveAtSight(m_curve, _curveType, "MapMarkQueueSelect.UpdateLod");
  // Without a curve value the scale stays as it was, such as the 3 set on enabling; a value of 1.5
  // also gives 3.
  if (value) {
    GetTransform()->SetLocalScale(engine::Vector3::One() * (map_mark_queue::kZoomFactor * *value));
  }
}

}  // namespace orvessa
