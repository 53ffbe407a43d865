/*
 * Draws an interface image through a sprite renderer instead. OnWake finds the image and, if no
 * renderer was given, builds a mirror object beside it; OnTick refits the renderer and hides the
 * image when the sprite name departs from `_current`; OnDestroy empties the renderer. If the image
 * moves or is resized while its sprite name stays the same, the mirror does not follow.
 */
#include "ui/components/UIImageMeshBinder.h"

#include <memory>

#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

using engine::ui::RectTransform;

const engine::TypeInfo& UIImageMeshBinder::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIImageMeshBinder", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIImageMeshBinder>(); });
    info.AddField(engine::MakeField("_spriteRender", &UIImageMeshBinder::_spriteRender));
    return info;
  }();
  return type;
}

void UIImageMeshBinder::OnWake() {
  engine::SceneObject* self = GetSceneObject();
  _image = engine::Ref<engine::ui::Image>(self->GetComponent<engine::ui::Image>());
  // A renderer from the template gets none of the set-up below. Without an image OnTick has
  // nothing to do either, as the empty name equals the initial `_current`.
  if (!_image || _spriteRender) return;
  engine::SceneObject* mirror =
      engine::SceneObject::Create(self->GetName() + " (image mirror, sprite mesh)");
  auto* renderer = mirror->AddComponent<engine::SpriteRenderer>();
  engine::Transform* own = GetTransform();
  engine::Transform* place = mirror->GetTransform();
  place->SetParent(own->GetParent(), false);
  // Written after the parent is set, since local values are relative to it.
  place->SetLocalPosition(own->LocalPosition());
  place->SetLocalRotation(own->LocalRotation());
  mirror->SetLayer(self->GetLayer());
  renderer->SetSortingOrder(1);
  auto* rect = mirror->AddComponent<RectTransform>();
  if (const auto* ownRect = self->GetComponent<RectTransform>()) {
    rect->SetPivot(ownRect->GetPivot());
    rect->SetAnchorMax(ownRect->GetAnchorMax());
    rect->SetAnchorMin(ownRect->GetAnchorMin());
  }
  mirror->SetLayer(engine::LayerMask::NameToLayer("UI"));
  _spriteRender = engine::Ref<engine::SpriteRenderer>(renderer);
}

void UIImageMeshBinder::OnTick() {
  engine::ui::Image* image = _image.Get();
  engine::Sprite* sprite = image ? image->GetSprite().Get() : nullptr;
  // The conditional yields a temporary string, which the const reference keeps alive until the
  // method ends.
  const std::string& name = sprite ? sprite->GetName() : std::string();
  if (name == _current) return;
  engine::SpriteRenderer* renderer = _spriteRender.Get();
  // `_current` is left unchanged here, so the same sprite is tried again next frame.
  if (!renderer) return;
  if (!sprite) {
    renderer->SetSprite(engine::Ref<engine::Sprite>());
    _current = name;
    return;
  }
  const auto* ownRect = GetSceneObject()->GetComponent<RectTransform>();
  auto* rect = renderer->GetSceneObject()->GetComponent<RectTransform>();
  // If either rect is absent the fit is skipped, but the sprite is still shown with the renderer's
  // present placement.
  if (ownRect && rect) {
    const engine::Vector2 size = ownRect->GetRectSize();
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    const engine::Vector2 s(sprite->GetRect().width, sprite->GetRect().height);
    const float u = sprite->GetPixelsPerUnit();
    const engine::Vector2 q = sprite->GetPivot();
    const engine::Vector2 pivot = rect->GetPivot();
    engine::Transform* place = renderer->GetTransform();
    place->SetLocalRotation(engine::Quaternion::Identity());
    // A sprite s pixels wide measures s / u units. With u = 100, s = 50 and a rect 200 wide, the
    // scale is 100 x 200 / 50 = 400, and 0.5 units x 400 fill the 200.
    place->SetLocalScale(engine::Vector3(u * size.x / s.x, u * size.y / s.y, 1.0f));
    // The renderer places the sprite by the sprite's pivot, the rect by its own, so the gap
    // between the two fractions is made up here. A sprite pivot at 10 of 50, a rect pivot of 0.5
    // and a width of 200 give 200 x (0.2 - 0.5) = -60.
    rect->SetAnchoredPosition(
        engine::Vector2(size.x * (q.x / s.x - pivot.x), size.y * (q.y / s.y - pivot.y)));
  }
  // Reached only with a renderer at hand, so the image is not hidden with nothing to take its
  // place.
  image->SetEnabled(false);
  renderer->SetSprite(engine::Ref<engine::Sprite>(sprite));
  _current = name;
}

void UIImageMeshBinder::OnDestroy() {
  // The renderer can be gone before the binder, hence the test. Only its sprite is cleared; the
  // mirror object is not destroyed here.
  if (engine::SpriteRenderer* renderer = _spriteRender.Get()) {
    renderer->SetSprite(engine::Ref<engine::Sprite>());
  }
}

}  // namespace orvessa
