/*
 * Hands a UI element over between two parents around an animation. AnimBegin shows the element and
 * puts it under the first parent; AnimEnd hides it, puts it under the second and returns it to a
 * fixed place. Both leave it at unit scale and finish by resetting the same image, even when there
 * is no element to move.
 */
#include "ui/components/AnimMoveCoor.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"

namespace orvessa {

namespace {

// Opaque white on the image of `go`, when it has one.
void ResetMoveImage(engine::SceneObject* go) {
  if (!go) return;
  if (auto* image = go->GetComponent<engine::ui::Image>()) image->SetColor(engine::Color::White());
}

}  // namespace

const engine::TypeInfo& AnimMoveCoor::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("AnimMoveCoor", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<AnimMoveCoor>(); });
    info.AddField(engine::MakeField("target", &AnimMoveCoor::target))
        .AddField(engine::MakeField("target1", &AnimMoveCoor::target1))
        .AddField(engine::MakeField("target2", &AnimMoveCoor::target2))
        .AddField(engine::MakeField("go", &AnimMoveCoor::go));
    // Registered by name as well, so these strings must stay in step with whatever calls the two
    // methods by message.
    info.AddMessage("AnimBegin", &AnimMoveCoor::AnimBegin)
        .AddMessage("AnimEnd", &AnimMoveCoor::AnimEnd);
    return info;
  }();
  return type;
}

void AnimMoveCoor::AnimBegin() {
  if (engine::ui::RectTransform* moved = target.Get()) {
    moved->GetSceneObject()->SetActive(true);
    if (engine::ui::RectTransform* during = target1.Get())
      moved->GetTransform()->SetParent(during->GetTransform(), true);
    // Has to follow SetParent: keeping the world placement under a scaled parent can change the
    // local scale, and this brings it back to 1.
    moved->GetTransform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  }
  ResetMoveImage(go.Get());
}

void AnimMoveCoor::AnimEnd() {
  if (engine::ui::RectTransform* moved = target.Get()) {
    moved->GetSceneObject()->SetActive(false);
    if (engine::ui::RectTransform* after = target2.Get())
      moved->GetTransform()->SetParent(after->GetTransform(), true);
    // An anchored position is relative to the parent, so it is set after the move to `target2`;
    // set earlier, it would be recalculated by the reparenting.
    moved->SetAnchoredPosition(engine::Vector2(30.0f, -30.0f));
    moved->GetTransform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  }
  ResetMoveImage(go.Get());
}

}  // namespace orvessa
