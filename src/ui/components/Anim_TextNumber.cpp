/*
 * Runs the number on a label to a new value in equal steps. PlayNumberAnim parses the start value
 * from the label's own text and works out the step once; OnTick then gathers frame time, takes a
 * step when enough has passed and rewrites the label.
 */
#include "ui/components/Anim_TextNumber.h"

#include <memory>
#include <string>

#include "core/helper/InvariantNumbers.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& Anim_TextNumber::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_TextNumber", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_TextNumber>(); });
    info.AddField(engine::MakeField("text", &Anim_TextNumber::text))
        .AddField(engine::MakeField("DecimalsCount", &Anim_TextNumber::DecimalsCount))
        .AddField(engine::MakeField("Duration", &Anim_TextNumber::Duration))
        .AddField(engine::MakeField("bPlay", &Anim_TextNumber::bPlay))
        .AddField(engine::MakeField("curNumber", &Anim_TextNumber::curNumber))
        .AddField(engine::MakeField("newNumber", &Anim_TextNumber::newNumber))
        .AddField(engine::MakeField("intervalNumber", &Anim_TextNumber::intervalNumber))
        .AddField(engine::MakeField("deltaTime", &Anim_TextNumber::deltaTime))
        .AddField(engine::MakeField("curTime", &Anim_TextNumber::curTime));
    return info;
  }();
  return type;
}

void Anim_TextNumber::PlayNumberAnim(float number) {
  engine::ui::Text* label = text.Get();
  if (!label) {
    Log::Error("Anim_TextNumber.PlayNumberAnim: no text label on {0}", GetName());
    return;
  }
  double shown = 0.0;
  // Parsing comes before any field is written, so after a failure a run already going on continues
  // unchanged.
  if (!TryParseDouble(label->GetText(), shown)) {
    throw FormatError("Anim_TextNumber.PlayNumberAnim: the label's text '" + label->GetText() +
                      "' is not a number");
  }
  newNumber = number;
  curNumber = shown;
  // From 0 to 90 in 1 second at 1/45 second a step, the step is about 2.
  intervalNumber =
      static_cast<float>((static_cast<double>(number) - curNumber) / static_cast<double>(Duration) *
                         static_cast<double>(deltaTime));
  curTime = 0.0f;
  bPlay = true;
}

void Anim_TextNumber::OnTick() {
  if (!bPlay) return;
  curTime += engine::Time::DeltaTime();
  if (curTime < deltaTime) return;
  // The time beyond deltaTime is dropped, not carried over. At 60 frames a second a step takes two
  // frames, so a 1 second run lasts about 1.5.
  curTime = 0.0f;
  curNumber += static_cast<double>(intervalNumber);
  const double target = static_cast<double>(newNumber);
  // The sign of the step tells which side is past the target. Landing exactly on it does not end
  // the run; the next step overshoots and is set back.
  if ((intervalNumber > 0.0f && curNumber > target) ||
      (intervalNumber < 0.0f && curNumber < target)) {
    curNumber = target;
    bPlay = false;
  }
  if (engine::ui::Text* label = text.Get()) {
    // A DecimalsCount of 2 builds "{0:f2}", which shows 3.14159 as 3.14.
    label->SetText(Format("{0:f" + std::to_string(DecimalsCount) + "}", curNumber));
  }
}

}  // namespace orvessa
