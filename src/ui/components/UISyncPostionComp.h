#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// Follows a transform every frame (its world position, or with `isSyncRectDeltaSize` its
// rectangle's size), and selects among target rectangles by copying the chosen one's anchored
// position. The follow target is cleared whenever the component is disabled.
class UISyncPostionComp : public engine::Behaviour {
  ENGINE_COMPONENT(UISyncPostionComp)

 public:
  // Its own anchored position becomes `rtsrc`'s; the selection becomes the first entry of
  // `rectTargetList` equal to it (unchanged when none is).
  void ChangeTarget(engine::ui::RectTransform* rtsrc);
  // Below the length of `rectTargetList` (from 0): that entry is taken by ChangeTarget and the
  // index is recorded; any other index changes nothing.
  void SetSelection(int32_t index);
  int32_t GetSelection() const { return current; }

  engine::Ref<engine::Transform> syncTarget;
  bool isSyncRectDeltaSize = false;
  engine::Ref<engine::ui::RectTransform> rectMine;
  engine::Ref<engine::ui::RectTransform> rectTarget;
  engine::Vector2 oldSizeDetla{0.0F, 0.0F};
  int32_t current = -1;
  std::vector<engine::Ref<engine::ui::RectTransform>> rectTargetList;

 protected:
  void OnTick() override;
  void OnDisable() override;

 private:
  void Follow();
};

}  // namespace orvessa
