#pragma once

#include <functional>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A page switch on a scroll view: it reports each new page through its single callback.
class UIScrollPageSwitch : public engine::Behaviour {
  ENGINE_COMPONENT(UIScrollPageSwitch)

 public:
  // Called with the new page index (from 0, wrapped into the page count); none calls nothing.
  std::function<void(int)> onPageChange;
};

}  // namespace orvessa
