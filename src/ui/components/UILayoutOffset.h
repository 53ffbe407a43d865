#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/LayoutElement.h"

namespace orvessa {

// An offset that grows with a layout: `offsetPos`, scaled by the preferred width of
// `layoutMain` over the width it was designed at (`ogrinWidth`) when `layoutMain` is set.
class UILayoutOffset : public engine::Behaviour {
  ENGINE_COMPONENT(UILayoutOffset)

 public:
  // `offsetPos`, times preferred width / `ogrinWidth` with a layout element (an `ogrinWidth` of
  // 0 or less scales nothing rather than dividing by it).
  engine::Vector3 GetOffsetPos() const;

  engine::Vector3 offsetPos;
  float ogrinWidth = 100.0f;
  engine::Ref<engine::ui::LayoutElement> layoutMain;

 private:
  // Authoring: takes the offset from where the object now sits against its parent, and the
  // design width from the layout element.
  void SaveOffsetPos();
};

}  // namespace orvessa
