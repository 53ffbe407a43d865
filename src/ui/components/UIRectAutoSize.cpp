#include "ui/components/UIRectAutoSize.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& UIRectAutoSize::StaticType() {
  static const engine::TypeInfo type("UIRectAutoSize", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<UIRectAutoSize>(); });
  return type;
}

void UIRectAutoSize::OnTick() {
  if (!refresh_) return;
  refresh_ = false;
  FitToRootCanvas();
}

void UIRectAutoSize::FitToRootCanvas() {
  auto* rect = GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  auto* canvas = GetSceneObject()->GetComponentInParent<engine::ui::Canvas>();
  if (!rect || !canvas) return;
  engine::ui::Canvas* root = canvas->GetRootCanvas();
  auto* rootRect =
      root ? root->GetSceneObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rootRect || rootRect == rect) return;
  // The size delta is what the rectangle adds to the part of its parent its anchors span.
  const engine::Vector2 wanted = rootRect->GetRect().Size();
  engine::Transform* parent = GetSceneObject()->GetTransform()->GetParent();
  auto* parentRect =
      parent ? parent->GetSceneObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  const engine::Vector2 parentSize = parentRect ? parentRect->GetRect().Size() : engine::Vector2{};
  const engine::Vector2 spanned =
      engine::Vector2::Scale(parentSize, rect->GetAnchorMax() - rect->GetAnchorMin());
  rect->SetSizeDelta(wanted - spanned);
}

}  // namespace orvessa
