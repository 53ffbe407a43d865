#pragma once

#include <functional>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A text with hyperlinks: a click on a link calls its single callback.
class HyperlinkText : public engine::Behaviour {
  ENGINE_COMPONENT(HyperlinkText)

 public:
  // Called without arguments when a link is clicked; none calls nothing.
  std::function<void()> onClickHyperLink;
};

}  // namespace orvessa
