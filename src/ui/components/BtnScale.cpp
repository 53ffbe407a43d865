/*
 * Animates the scale of its own object in answer to pointer presses. The event mask names down and
 * up, and the two handlers pass their target scale to ScaleTo, which starts a tween of
 * kScaleSeconds on the object's transform. The target scales are public fields that StaticType
 * registers by name, and they are read at the moment of the event, so a change applies from the
 * next press or release.
 */
#include "ui/components/BtnScale.h"

#include <memory>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

namespace {

constexpr float kScaleSeconds = 0.1f;

}  // namespace

const engine::TypeInfo& BtnScale::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("BtnScale", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<BtnScale>(); });
    info.AddField(engine::MakeField("downvtr", &BtnScale::downvtr))
        .AddField(engine::MakeField("upvtr", &BtnScale::upvtr));
    return info;
  }();
  return type;
}

// Keep this mask in step with the handlers overridden below: an event without its bit here is not
// reported as handled.
unsigned BtnScale::HandledPointerEvents() const {
  return engine::ui::kPointerDown | engine::ui::kPointerUp;
}

void BtnScale::OnPointerDown(engine::ui::PointerEventData& /*data*/) {
  ScaleTo(downvtr);
}

void BtnScale::OnPointerUp(engine::ui::PointerEventData& /*data*/) {
  ScaleTo(upvtr);
}

void BtnScale::ScaleTo(engine::Vector3 scale) {
  engine::Transform* own = GetTransform();
  if (!own) return;
  // The tween outlives nothing it writes: once the object is gone it reads zero and writes
  // nowhere.
  const engine::Ref<engine::Transform> ref(own);
  engine::tween::Tweens::ToVector3(
      [ref] {
        engine::Transform* alive = ref.Get();
        return alive ? alive->LocalScale() : engine::Vector3{};
      },
      [ref](engine::Vector3 value) {
        if (engine::Transform* alive = ref.Get()) alive->SetLocalScale(value);
      },
      scale, kScaleSeconds)
      ->SetTarget(own);
}

}  // namespace orvessa
