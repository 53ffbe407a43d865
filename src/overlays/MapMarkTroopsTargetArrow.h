#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

// The target arrows over a map object a march is dragged onto, one per colour index (0 green,
// 1 blue, 2 red): the shown mark activates the arrow of its index and hides itself after its
// show time (3 s of game time from each enabling). Scene field "arrows". Main thread only.
class MapMarkTroopsTargetArrow : public engine::Behaviour {
  ENGINE_COMPONENT(MapMarkTroopsTargetArrow)

 public:
  float m_timer = 0.0f;
  float m_displayTime = 3.0f;
  std::vector<engine::Ref<engine::Transform>> arrows;

  // Activates the arrow of the index; an index outside the arrows shows none.
  void ShowEndPointArrow(int32_t subIndex);
  // Hides its own mark type through the mark manager, then deactivates itself and every arrow.
  void FadeOut();

 protected:
  void OnEnable() override;
  void OnTick() override;

 private:
  void HideArrows();
};

}  // namespace orvessa
