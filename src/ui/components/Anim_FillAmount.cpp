/*
 * Runs an image fill by hand, frame by frame. BeginFillAmount picks the image, sets it to the
 * start value and resets the clock; OnTick then advances the clock and writes the interpolated
 * fill until the duration is reached. The two share `time` and `timeDuration`, and a fill counts
 * as done when the first is no longer below the second.
 */
#include "ui/components/Anim_FillAmount.h"

#include <algorithm>
#include <memory>

#include "core/settings/TweenHelper.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& Anim_FillAmount::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_FillAmount", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_FillAmount>(); });
    info.AddField(engine::MakeField("StartValue", &Anim_FillAmount::StartValue))
        .AddField(engine::MakeField("EndValue", &Anim_FillAmount::EndValue))
        .AddField(engine::MakeField("completeRemove", &Anim_FillAmount::completeRemove))
        .AddField(engine::MakeField("targetImage", &Anim_FillAmount::targetImage));
    info.AddMessage("BeginFillAmount", &Anim_FillAmount::BeginFillAmount);
    return info;
  }();
  return type;
}

void Anim_FillAmount::BeginFillAmount() {
  if (engine::SceneObject* shown = completeRemove.Get()) shown->SetActive(true);
  if (engine::Transform* target = Target()) {
    // A set target decides the image even when it has none: targetImage is then empty and the fill
    // runs without drawing.
    targetImage = target->GetComponent<engine::ui::Image>();
  }
  if (engine::ui::Image* image = targetImage.Get()) image->SetFillAmount(StartValue);
  time = 0.0f;
  // Copied, so a later change of Duration does not affect the fill that is running.
  timeDuration = Duration;
}

void Anim_FillAmount::OnTick() {
  // Replaces the base's tick: no timed start here.
  if (TweenHelper::IsPaused) return;
  // Also true before the first BeginFillAmount, when both values are 0, so completeRemove is
  // hidden from the first unpaused tick.
  if (time >= timeDuration) {
    if (engine::SceneObject* shown = completeRemove.Get()) shown->SetActive(false);
    return;
  }
  time += engine::Time::DeltaTime();
  if (engine::ui::Image* image = targetImage.Get()) {
    // The clamp makes the last step land on EndValue: at 2.01 of 2 seconds progress is 1, not
    // 1.005.
    const float progress = std::clamp(time / timeDuration, 0.0f, 1.0f);
    // From 0.2 to 1 over 2 seconds, time 0.5 gives progress 0.25 and a fill of 0.4.
    image->SetFillAmount(StartValue + (EndValue - StartValue) * progress);
  }
}

}  // namespace orvessa
