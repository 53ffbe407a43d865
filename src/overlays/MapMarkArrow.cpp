/*
 * Times the arrow's showing and sizes it by zoom. Enabling restarts the clock, each tick adds the
 * frame's game time, and FadeOut hides the mark once the show time is reached. UpdateLod works
 * apart from the clock and sets the scale from the curve.
 */
#include "overlays/MapMarkArrow.h"

#include <memory>
#include <optional>

#include "overlays/MapMarkParts.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace map_mark_arrow {

// Overwrites the member's initial value at each enabling, so this constant decides the default
// show time.
constexpr float kDisplayTime = 3.0f;

}  // namespace map_mark_arrow

const engine::TypeInfo& MapMarkArrow::StaticType() {
  static const engine::TypeInfo type("MapMarkArrow", &LodScale::StaticType(),
                                     [] { return std::make_unique<MapMarkArrow>(); });
  return type;
}

void MapMarkArrow::OnEnable() {
  m_tran = GetTransform();
  m_tempVec3 = engine::Vector3::Zero();
  m_timer = 0.0f;
  // Call SetShowTime after enabling; a time set before is lost here.
  m_displayTime = map_mark_arrow::kDisplayTime;
}

void MapMarkArrow::OnTick() {
  m_timer += engine::Time::DeltaTime();
  // At 0.5 s a frame, the sixth tick reaches 3.0 and hides the arrow.
  if (m_timer >= m_displayTime) FadeOut();
}

void MapMarkArrow::SetUpDownParam(int32_t minY, int32_t maxY, float upDowmSpeed) {
  m_minY = static_cast<float>(minY);
  m_maxY = static_cast<float>(maxY);
  m_upDowmSpeed = upDowmSpeed;
}

void MapMarkArrow::FadeOut() {
  map_mark_parts::HideOwnMark(*this);
}

void MapMarkArrow::UpdateLod() {
  const std::optional<float> value =
      map_mark_parts::CurveAtSight(m_curve, _curveType, "MapMarkArrow.UpdateLod");
  if (value) GetTransform()->SetLocalScale(engine::Vector3::One() * *value);
}

}  // namespace orvessa
