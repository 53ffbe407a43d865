#include "ui/components/UIRectAutoSize.h"

#include <memory>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/CanvasScaler.h"

namespace orvessa {

using engine::Vector2;
using engine::ui::Canvas;
using engine::ui::RectTransform;

const engine::TypeInfo& UIRectAutoSize::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIRectAutoSize", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIRectAutoSize>(); });
    info.AddField(engine::MakeField("olSize", &UIRectAutoSize::olSize))
        .AddField(engine::MakeField("offsetRefresh", &UIRectAutoSize::offsetRefresh))
        .AddField(engine::MakeField("needRefrsh", &UIRectAutoSize::needRefrsh));
    return info;
  }();
  return type;
}

void UIRectAutoSize::FindRoot() {
  const engine::Transform* parent = GetTransform()->GetParent();
  if (parent) root = parent->GetSceneObject()->GetComponentInParent<Canvas>();
}

void UIRectAutoSize::OnWake() {
  FindRoot();
}

void UIRectAutoSize::SetRefreshFlag() {
  needRefrsh = true;
}

void UIRectAutoSize::OnTick() {
  // Outside play (an editor preview) the rectangle keeps the size it was authored with.
  if (!engine::Application::IsPlaying()) return;
  if (!root) FindRoot();
  if (!self) self = GetSceneObject()->GetComponent<RectTransform>();
  if (!root) return;
  if (root->GetPixelRect().Size() != prevRect || needRefrsh) Refresh();
}

void UIRectAutoSize::Refresh() {
  if (!root) return;
  needRefrsh = false;
  prevRect = root->GetPixelRect().Size();
  self = GetSceneObject()->GetComponent<RectTransform>();
  const auto* rootRect = root->GetSceneObject()->GetComponent<RectTransform>();
  if (!rootRect || !self) return;
  const Vector2 rootRectSize = rootRect->GetRect().Size();
  // A root rectangle without height or a design size without area has no aspect to fit: the
  // rectangle keeps its size until a later refresh.
  if (rootRectSize.y <= 0.0f || olSize.x <= 0.0f || olSize.y <= 0.0f) return;
  rootSize = rootRectSize / root->GetTransform()->LocalScale().x;
  const float aspect = rootRectSize.x / rootRectSize.y;
  const float designAspect = olSize.x / olSize.y;
  if (aspect > designAspect) {
    usedScale = aspect * olSize.y / olSize.x;
  } else {
    // The scaler's rectangle gives the height; without a scaler, the root rectangle's.
    const auto* scaler = root->GetSceneObject()->GetComponentInParent<engine::ui::CanvasScaler>();
    const auto* scalerRect =
        scaler ? scaler->GetSceneObject()->GetComponent<RectTransform>() : rootRect;
    usedScale = (scalerRect ? scalerRect->GetRect().height : rootRectSize.y) / olSize.y;
  }
  size = olSize * usedScale;
  self->SetSizeDelta(size);
  self->SetAnchoredPosition(offsetRefresh);
}

}  // namespace orvessa
