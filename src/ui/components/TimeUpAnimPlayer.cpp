/*
 * Plays an animation once or in a repeating routine, chosen at enable by the interval. The
 * routine's handle tells whether a repeat is running.
 */
#include "ui/components/TimeUpAnimPlayer.h"

#include <memory>
#include <utility>

#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& TimeUpAnimPlayer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TimeUpAnimPlayer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TimeUpAnimPlayer>(); });
    info.AddField(engine::MakeField("anim", &TimeUpAnimPlayer::anim));
    info.AddField(engine::MakeField("inervalTime", &TimeUpAnimPlayer::inervalTime));
    return info;
  }();
  return type;
}

void TimeUpAnimPlayer::OnEnable() {
  if (inervalTime != 0.0f) {
    // The handle check keeps a second repeat from starting beside the first.
    if (!timeCo_) timeCo_ = StartRoutine(RepeatPlay());
  } else {
    PlayOnce();
  }
}

void TimeUpAnimPlayer::OnDisable() {
  if (timeCo_) StopRoutine(timeCo_);
  // Cleared so that the next enable passes the check there and starts again.
  timeCo_ = {};
}

void TimeUpAnimPlayer::PlayOnce() {
  if (engine::Animation* player = anim.Get()) player->Play();
}

engine::Routine TimeUpAnimPlayer::RepeatPlay() {
  while (true) {
    PlayOnce();
    // Read anew on each round, so a changed interval counts from the next wait.
    engine::Yield interval = engine::Yield::Seconds(inervalTime);
    co_yield std::move(interval);
    engine::Yield frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
}

}  // namespace orvessa
