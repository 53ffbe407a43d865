#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// Selection among target rectangles: the selected entry of `rectTargetList` becomes the
// transform the component follows (`syncTarget`).
class UISyncPostionComp : public engine::Behaviour {
  ENGINE_COMPONENT(UISyncPostionComp)

 public:
  // Below the length of `rectTargetList` (from 0): that entry becomes the target and the
  // index is recorded; any other index changes nothing.
  void SetSelection(int32_t index);
  int32_t GetSelection() const { return current; }

  engine::Ref<engine::Transform> syncTarget;
  std::vector<engine::Ref<engine::ui::RectTransform>> rectTargetList;
  int32_t current = 0;
};

}  // namespace orvessa
