#include "ui/components/Anim_NRotate.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

const engine::TypeInfo& Anim_NRotate::StaticType() {
  static const engine::TypeInfo type("Anim_NRotate", &Anim_NBase::StaticType(),
                                     [] { return std::make_unique<Anim_NRotate>(); });
  return type;
}

void Anim_NRotate::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                           float duration, engine::tween::Ease ease) {
  engine::Vector3 start = StartValue;
  if (UseCurrentAsStart) {
    start = target->LocalEulerAngles();
    duration = RemainingDuration(duration, StartValue.x, EndValue.x, start.x);
  }
  target->SetLocalEulerAngles(start);
  const engine::Ref<engine::Transform> ref(target);
  auto tween = engine::tween::Tweens::Rotate(
      [ref] { return ref ? ref->LocalEulerAngles() : engine::Vector3{}; },
      [ref](engine::Vector3 angles) {
        if (ref) ref->SetLocalEulerAngles(angles);
      },
      EndValue, duration, engine::tween::RotateMode::Fast);
  tween->SetEase(ease).SetTarget(target);
  sequence.Join(tween);
}

void Anim_NRotate::ResetValue(bool isEnd) {
  engine::Transform* target = Target();
  if (!target) {
    engine::Debug::LogWarning(Format("Missing Target in ResetValue.\n"));
    return;
  }
  target->SetLocalEulerAngles(isEnd ? EndValue : StartValue);
}

}  // namespace orvessa
