/*
 * Fits an image's sprite into the box its rectangle had at the start, keeping the sprite's aspect,
 * or applies a custom rectangle when an owner above asks for it. `InitStart` records the start
 * position and size once, and `Refresh` works from that record, not from the current rectangle, so
 * repeated refreshes do not add up. `RefreshPivot` stands apart and only resets pivot and
 * position.
 */
#include "ui/components/UISheetFixer.h"

#include <algorithm>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/StateKinds.h"
#include "ui/components/UISheetFixerOwner.h"

namespace orvessa {

namespace {

// How many levels above the image an owner is looked for.
constexpr int kSheetOwnerLevels = 3;

UISheetFixerOwner* SheetOwnerAbove(const engine::Transform* transform) {
  const engine::Transform* level = transform ? transform->GetParent() : nullptr;
  // Looks at the parent, its parent and the one above that; the nearest owner wins, and the
  // image's own object is not examined.
  for (int i = 0; i < kSheetOwnerLevels && level; ++i, level = level->GetParent()) {
    if (auto* owner = level->GetSceneObject()->GetComponent<UISheetFixerOwner>()) return owner;
  }
  return nullptr;
}

}  // namespace

const engine::TypeInfo& UISheetFixer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UISheetFixer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UISheetFixer>(); });
    info.AddField(engine::MakeField("holdScale", &UISheetFixer::holdScale))
        .AddField(engine::MakeField("startPos", &UISheetFixer::startPos))
        .AddField(engine::MakeField("startSize", &UISheetFixer::startSize))
        .AddField(engine::MakeField("inited", &UISheetFixer::inited))
        .AddField(engine::MakeField("custom", &UISheetFixer::custom));
    return info;
  }();
  return type;
}

void UISheetFixer::OnStart() {
  InitStart();
}

void UISheetFixer::InitStart() {
  if (inited) return;
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
    startPos = rect->GetAnchoredPosition();
    startSize = rect->GetSizeDelta();
  }
  if (engine::Transform* transform = GetTransform()) {
    const engine::Vector3 scale = transform->LocalScale();
    // The scale is folded into the recorded size: 200 × 100 at scale 0.5 is kept as 100 × 50 at
    // scale 1. The rectangle's own size delta is not touched here.
    if (scale != engine::Vector3(1.0f, 1.0f, 1.0f)) {
      startSize.x *= scale.x;
      startSize.y *= scale.y;
      transform->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
      state_kinds::Warn("UISheetFixer Need local Scale is one. " + GetName() + "\n");
    }
  }
  inited = true;
}

void UISheetFixer::ResetStart() {
  // The rectangle as it is now becomes the new start, so after a `Refresh` that is the fitted one.
  inited = false;
  InitStart();
}

void UISheetFixer::Refresh() {
  auto* image = GetComponent<engine::ui::Image>();
  if (!image) return;
  // Must come before `SetNativeSize`, which overwrites the size to be recorded; it also covers a
  // refresh made before `OnStart`.
  InitStart();
  image->SetNativeSize();
  const engine::Sprite* sprite = image->GetSprite().Get();
  auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!sprite || !rect) return;
  const UISheetFixerOwner* owner = SheetOwnerAbove(GetTransform());
  // An all-zero `custom` counts as not set. Otherwise x and y are the position, z and w the size,
  // and `holdScale` keeps its earlier value.
  if (owner && owner->IsUseCustomPos() && custom != engine::Vector4()) {
    rect->SetAnchoredPosition(engine::Vector2(custom.x, custom.y));
    rect->SetSizeDelta(engine::Vector2(custom.z, custom.w));
    return;
  }
  const float width = sprite->GetRect().width;
  const float height = sprite->GetRect().height;
  // A sprite without area has no aspect to keep: the native size stays.
  if (width <= 0.0f || height <= 0.0f) return;
  // The smaller ratio makes both sides fit: a 400 × 100 sprite in a 200 × 100 box gets min(0.5, 1)
  // = 0.5 and becomes 200 × 50. Smaller sprites are enlarged in the same way.
  holdScale = std::min(startSize.x / width, startSize.y / height);
  const engine::Vector2 size = holdScale == 1.0f
                                   ? engine::Vector2(width, height)
                                   : engine::Vector2(width * holdScale, height * holdScale);
  rect->SetSizeDelta(size);
  const float pivotX = sprite->GetPivot().x;
  // Shifts the image so that the sprite's pivot lands on the start x. At width 200, with rectangle
  // pivot 0.5 and sprite pivot 100 of 400 pixels, the shift is 200 × (0.5 - 0.25) = 50. The height
  // is not corrected.
  rect->SetAnchoredPosition(startPos +
                            engine::Vector2(size.x * (rect->GetPivot().x - pivotX / width), 0.0f));
}

void UISheetFixer::RefreshPivot() {
  auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  // Bottom centre. `Refresh` does not set the pivot itself, but its horizontal shift depends on
  // it.
  rect->SetPivot(engine::Vector2(0.5f, 0.0f));
  rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

}  // namespace orvessa
