#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// An offset that grows with a layout: `offsetPos`, scaled by the preferred width of
// `layoutMain` over the width it was designed at (`ogrinWidth`) when `layoutMain` is set.
class UILayoutOffset : public engine::Behaviour {
  ENGINE_COMPONENT(UILayoutOffset)

 public:
  // `offsetPos`, times preferred width / `ogrinWidth` with a layout (an `ogrinWidth` of 0 or
  // less scales nothing).
  engine::Vector3 GetOffsetPos() const;

  engine::Vector3 offsetPos;
  engine::Ref<engine::ui::RectTransform> layoutMain;
  float ogrinWidth = 0.0f;
};

}  // namespace orvessa
