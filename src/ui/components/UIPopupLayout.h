#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "ui/components/UIFollowObject.h"

namespace orvessa {

// A pop-up placed beside the element it is bound to.
class UIPopupLayout : public engine::Behaviour {
  ENGINE_COMPONENT(UIPopupLayout)

 public:
  // Scene fields: the followed element and the pop-up's distance from it.
  engine::Ref<UIFollowObject> _followNode;
  int32_t _offsetX = 0;
  int32_t _offsetY = 0;

  // Places the pop-up at the followed element's position moved by the offsets; nothing
  // without an element.
  void Refresh();
};

}  // namespace orvessa
