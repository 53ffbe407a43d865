#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace orvessa {

// The screen edge an element keeps its distance from.
enum class LayoutMode : int32_t { Left = 0, Right = 1 };

// An interface element that the safe-area manager keeps clear of a notch: its anchored x
// position is the one it had at start plus the manager's offset for its side. Registered with
// the manager while enabled. Template field: "layoutMode" (Left unless both anchor x are 1).
class SelfSafeArea : public engine::Behaviour {
  ENGINE_COMPONENT(SelfSafeArea)

 public:
  LayoutMode layoutMode = LayoutMode::Left;
  // The anchored x position at start.
  float _left = 0.0f;
  // The element's rectangle, taken at start.
  engine::Ref<engine::ui::RectTransform> _rt;

  // Sets the anchored x to _left plus leftOffset for a Left element, or _left plus rightOffset
  // for a Right one; the anchored y stays. Any other mode, or no rectangle, changes nothing.
  void ApplySafeArea(float leftOffset, float rightOffset);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
};

}  // namespace orvessa
