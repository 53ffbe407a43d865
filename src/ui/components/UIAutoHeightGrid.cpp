/*
 * Fits a grid's height to its children each time it is enabled or its children change. Both hooks
 * run the base layout's handling first and then FitHeight, which derives columns from the width,
 * rows from the columns, and writes only the height.
 */
#include "ui/components/UIAutoHeightGrid.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& UIAutoHeightGrid::StaticType() {
  static const engine::TypeInfo type("UIAutoHeightGrid", &engine::ui::GridLayoutGroup::StaticType(),
                                     [] { return std::make_unique<UIAutoHeightGrid>(); });
  return type;
}

void UIAutoHeightGrid::OnEnable() {
  engine::ui::GridLayoutGroup::OnEnable();
  FitHeight();
}

void UIAutoHeightGrid::OnChildrenChanged() {
  engine::ui::GridLayoutGroup::OnChildrenChanged();
  FitHeight();
}

void UIAutoHeightGrid::FitHeight() {
  using engine::ui::RectTransform;
  auto* rect = GetSceneObject()->GetComponent<RectTransform>();
  if (!rect) return;
  float w = rect->GetRectSize().x;
  if (w <= 0.0f) {
    engine::Transform* parent = GetTransform()->GetParent();
    auto* parentRect = parent ? parent->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
    if (!parentRect) return;
    w = parentRect->GetRectSize().x;
  }
  // With no usable width here or on the parent, the present height stays.
  if (w <= 0.0f) return;
  const engine::Vector2 cell = GetCellSize();
  // A cell without width fits any number of times: one column, as the floor of an endless
  // quotient cannot be taken.
  const int columns = cell.x > 0.0f ? std::max(static_cast<int>(std::floor(w / cell.x)), 1) : 1;
  const int children = GetTransform()->ChildCount();
  // Integer division rounded up: a width of 500 and cells 150 wide make 3 columns, so 7 children
  // need (7 + 2) / 3 = 3 rows, and no children need 0.
  const int rows = (children + columns - 1) / columns;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, cell.y * static_cast<float>(rows));
}

}  // namespace orvessa
