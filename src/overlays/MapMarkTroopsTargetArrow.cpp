/*
 * Switches one arrow object on by index and runs a clock that takes the mark away again. Enabling
 * resets the clock and turns the arrows off, so a caller has to enable the mark first and choose
 * the arrow afterwards. Each tick adds the frame's game time, and once the limit is reached the
 * mark and its arrows are hidden.
 */
#include "overlays/MapMarkTroopsTargetArrow.h"

#include <memory>

#include "overlays/MapMarkParts.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace map_mark_arrows {

constexpr float kDisplayTime = 3.0f;

}  // namespace map_mark_arrows

const engine::TypeInfo& MapMarkTroopsTargetArrow::StaticType() {
  static const engine::TypeInfo type = [] {
    using M = MapMarkTroopsTargetArrow;
    engine::TypeInfo info("MapMarkTroopsTargetArrow", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<M>(); });
    info.AddField(engine::MakeField("arrows", &M::arrows));
    return info;
  }();
  return type;
}

void MapMarkTroopsTargetArrow::OnEnable() {
  m_timer = 0.0f;
  // Written at each enabling, so a value set earlier by a script lasts only until the next one.
  m_displayTime = map_mark_arrows::kDisplayTime;
  HideArrows();
}

void MapMarkTroopsTargetArrow::OnTick() {
  m_timer += engine::Time::DeltaTime();
  if (m_timer >= m_displayTime) FadeOut();
}

void MapMarkTroopsTargetArrow::ShowEndPointArrow(int32_t subIndex) {
  if (subIndex < 0 || subIndex >= static_cast<int32_t>(arrows.size())) return;
  if (engine::Transform* arrow = arrows[static_cast<size_t>(subIndex)].Get()) {
    arrow->GetSceneObject()->SetActive(true);
  }
}

void MapMarkTroopsTargetArrow::FadeOut() {
  map_mark_parts::HideOwnMark(*this);
  HideArrows();
}

void MapMarkTroopsTargetArrow::HideArrows() {
  for (const engine::Ref<engine::Transform>& arrow : arrows) {
    if (arrow) arrow->GetSceneObject()->SetActive(false);
  }
}

}  // namespace orvessa
