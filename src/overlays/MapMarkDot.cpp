/*
 * Shows a dot for a limited time and sizes it by zoom. Enabling restarts the clock and sets a
 * fixed starting scale, OnTick counts up to the show time and calls FadeOut, and UpdateLod
 * replaces the starting scale with the curve's value.
 */
#include "overlays/MapMarkDot.h"

#include <memory>
#include <optional>

#include "overlays/MapMarkParts.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace map_mark_dot {

constexpr float kDisplayTime = 2.0f;
constexpr float kShownScale = 1.5f;

}  // namespace map_mark_dot

const engine::TypeInfo& MapMarkDot::StaticType() {
  static const engine::TypeInfo type("MapMarkDot", &LodScale::StaticType(),
                                     [] { return std::make_unique<MapMarkDot>(); });
  return type;
}

void MapMarkDot::OnEnable() {
  m_tran = GetTransform();
  m_timer = 0.0f;
  m_displayTime = map_mark_dot::kDisplayTime;
  // Written without asking the curve, so the dot stays at 1.5 until an UpdateLod obtains a value.
  GetTransform()->SetLocalScale(engine::Vector3::One() * map_mark_dot::kShownScale);
}

void MapMarkDot::OnTick() {
  m_timer += engine::Time::DeltaTime();
  if (m_timer >= m_displayTime) FadeOut();
}

void MapMarkDot::FadeOut() {
  map_mark_parts::HideOwnMark(*this);
}

void MapMarkDot::UpdateLod() {
  const std::optional<float> value =
      map_mark_parts::CurveAtSight(m_curve, _curveType, "MapMarkDot.UpdateLod");
  // An empty result leaves the present scale, which may still be the starting one.
  if (value) GetTransform()->SetLocalScale(engine::Vector3::One() * *value);
}

}  // namespace orvessa
