#pragma once

#include "platform/ui/GridLayoutGroup.h"

namespace orvessa {

// A grid layout that sets its own height from its cell height and the rows its children need:
// columns = max(⌊width ÷ cell width⌋, 1) with its own width, or its parent's when its own is 0
// or less; rows = ⌈children ÷ columns⌉ (every child counts, inactive ones too). Spacing and
// padding are not counted. It fits itself when enabled and as soon as a child is added,
// removed, activated or deactivated, after the layout group's own handling.
class UIAutoHeightGrid : public engine::ui::GridLayoutGroup {
  ENGINE_COMPONENT(UIAutoHeightGrid)

 protected:
  void OnEnable() override;
  void OnChildrenChanged() override;

 private:
  void FitHeight();
};
}  // namespace orvessa
