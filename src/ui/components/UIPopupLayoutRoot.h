#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// On a popup panel: alternative content groups, one active at a time. The popup's size is that
// of the first child of the first active group.
class UIPopupLayoutRoot : public engine::Behaviour {
  ENGINE_COMPONENT(UIPopupLayoutRoot)

 public:
  std::vector<engine::Ref<engine::ui::RectTransform>> groups;
};

}  // namespace orvessa
