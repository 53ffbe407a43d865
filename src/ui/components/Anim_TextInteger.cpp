/*
 * Counts an integer up or down on a label against two deadlines on the game clock. PlayAnim sets
 * both deadlines and shows the start value, OnTick tests the end first and then the next step, and
 * StopAnim clears the deadlines but leaves currentValue and the label as they are.
 */
#include "ui/components/Anim_TextInteger.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& Anim_TextInteger::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_TextInteger", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_TextInteger>(); });
    info.AddField(engine::MakeField("label", &Anim_TextInteger::label))
        .AddField(engine::MakeField("offset", &Anim_TextInteger::offset))
        .AddField(engine::MakeField("duration", &Anim_TextInteger::duration))
        .AddField(engine::MakeField("interval", &Anim_TextInteger::interval))
        .AddField(engine::MakeField("endTime", &Anim_TextInteger::endTime))
        .AddField(engine::MakeField("updateTime", &Anim_TextInteger::updateTime))
        .AddField(engine::MakeField("currentValue", &Anim_TextInteger::currentValue))
        .AddField(engine::MakeField("isPlaying", &Anim_TextInteger::isPlaying));
    info.AddMessage("StopAnim", &Anim_TextInteger::StopAnim);
    return info;
  }();
  return type;
}

void Anim_TextInteger::OnStart() {
  if (!label) label = GetComponent<engine::ui::Text>();
}

// A call during a play restarts it, since the value and both deadlines are overwritten.
void Anim_TextInteger::PlayAnim(int32_t startValue) {
  const float now = engine::Time::TimeSeconds();
  endTime = now + duration;
  currentValue = startValue;
  isPlaying = true;
  updateTime = now + interval;
  ShowValue();
}

void Anim_TextInteger::StopAnim() {
  isPlaying = false;
  endTime = 0.0f;
  updateTime = 0.0f;
}

void Anim_TextInteger::OnTick() {
  if (!isPlaying) return;
  const float now = engine::Time::TimeSeconds();
  // A step due together with the end is dropped: with the defaults, a start value of 10 and
  // punctual frames, the label stops at 1, not 0. A deadline of 0 counts as not set.
  if (endTime > 0.0f && now >= endTime) {
    StopAnim();
    return;
  }
  // At most one step per tick. With an interval of 1, a step due at 5.0 but seen at 5.2 puts the
  // next one at 6.4.
  if (updateTime > 0.0f && now >= updateTime) {
    // The lateness of this step is added to the next wait (kept as the counter has always
    // done it).
    updateTime = now + interval + (now - updateTime);
    // Wraps at the ends of the 32-bit range, as the scripts' integers of this width do.
    currentValue =
        static_cast<int32_t>(static_cast<uint32_t>(currentValue) + static_cast<uint32_t>(offset));
    ShowValue();
  }
}

void Anim_TextInteger::ShowValue() {
  if (engine::ui::Text* text = label.Get()) text->SetText(std::to_string(currentValue));
}

}  // namespace orvessa
