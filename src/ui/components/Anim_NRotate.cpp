/*
 * Adds a turn of the target's local angles to a play's sequence and can put the angles at either
 * end without playing. AddAnim first sets the starting angles, then joins a tween from there to
 * EndValue.
 */
#include "ui/components/Anim_NRotate.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "ui/components/PartTween.h"

namespace orvessa {

const engine::TypeInfo& Anim_NRotate::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NRotate", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NRotate>(); });
    info.AddField(engine::MakeField("StartValue", &Anim_NRotate::StartValue))
        .AddField(engine::MakeField("UseCurrentAsStart", &Anim_NRotate::UseCurrentAsStart))
        .AddField(engine::MakeField("EndValue", &Anim_NRotate::EndValue));
    return info;
  }();
  return type;
}

void Anim_NRotate::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                           float duration, engine::tween::Ease ease) {
  // Must run before the tween is built: when starting from the current angles, StartOf also cuts
  // duration down to what is left.
  target->SetLocalEulerAngles(
      StartOf(UseCurrentAsStart, StartValue, EndValue, target->LocalEulerAngles(), duration));
  JoinPartTween<engine::Vector3>(
      sequence, target, &engine::Transform::LocalEulerAngles,
      &engine::Transform::SetLocalEulerAngles, target, ease, [&](auto get, auto set) {
        // Fast takes the shorter way round: from 350 to 10 degrees it turns 20 forward, not 340
        // back.
        return engine::tween::Tweens::Rotate(get, set, EndValue, duration,
                                             engine::tween::RotateMode::Fast);
      });
}

void Anim_NRotate::ResetValue(bool isEnd) {
  if (engine::Transform* target = TargetForReset()) {
    // UseCurrentAsStart is not consulted: the start is StartValue even when plays begin elsewhere.
    target->SetLocalEulerAngles(isEnd ? EndValue : StartValue);
  }
}

}  // namespace orvessa
