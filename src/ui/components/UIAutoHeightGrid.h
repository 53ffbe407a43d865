#pragma once

#include "platform/ui/GridLayoutGroup.h"

namespace orvessa {

// A grid layout that sets its own height from its cell height and the rows its children need:
// columns = max(⌊width ÷ cell width⌋, 1) with its own width, or its parent's when its own is 0
// or less; rows = ⌈children ÷ columns⌉. Spacing and padding are not counted. It fits itself
// when enabled and, in its late tick, whenever its number of children has changed.
class UIAutoHeightGrid : public engine::ui::GridLayoutGroup {
  ENGINE_COMPONENT(UIAutoHeightGrid)

 protected:
  void OnEnable() override;
  void OnLateTick() override;

 private:
  void FitHeight();

  int fittedChildren_ = -1;
};
}  // namespace orvessa
