#include "device/window/SelfSafeArea.h"

#include <memory>

#include "device/window/SelfSafeAreaMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& SelfSafeArea::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfSafeArea", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfSafeArea>(); });
    info.AddField(
        MakeEnumField("layoutMode", &SelfSafeArea::layoutMode, LayoutMode::Right, "layout mode"));
    return info;
  }();
  return type;
}

void SelfSafeArea::ApplySafeArea(float leftOffset, float rightOffset) {
  engine::ui::RectTransform* rect = _rt.Get();
  if (!rect) return;
  float offset = 0.0f;
  if (layoutMode == LayoutMode::Left) {
    offset = leftOffset;
  } else if (layoutMode == LayoutMode::Right) {
    offset = rightOffset;
  } else {
    return;
  }
  const engine::Vector2 position = rect->GetAnchoredPosition();
  rect->SetAnchoredPosition({_left + offset, position.y});
}

void SelfSafeArea::OnEnable() {
  if (SelfSafeAreaMgr* manager = SelfSafeAreaMgr::Instance()) manager->Regsiter(this);
}

void SelfSafeArea::OnDisable() {
  if (SelfSafeAreaMgr* manager = SelfSafeAreaMgr::Instance()) manager->UnRegsiter(this);
}

void SelfSafeArea::OnStart() {
  engine::SceneObject* object = GetSceneObject();
  _rt = engine::Ref<engine::ui::RectTransform>(
      object ? object->GetComponent<engine::ui::RectTransform>() : nullptr);
  if (!_rt) {
    engine::Debug::LogWarning("SelfSafeArea: '" + GetName() +
                              "' has no RectTransform; it stays where it is");
    return;
  }
  const engine::Vector2 anchorMin = _rt->GetAnchorMin();
  const engine::Vector2 anchorMax = _rt->GetAnchorMax();
  // Exactly 1 on both sides, as set: an element stretched to the right edge is a left one.
  if (anchorMin.x == 1.0f && anchorMax.x == 1.0f) layoutMode = LayoutMode::Right;
  _left = _rt->GetAnchoredPosition().x;
  if (SelfSafeAreaMgr* manager = SelfSafeAreaMgr::Instance()) manager->UpdateComp(this);
}

}  // namespace orvessa
