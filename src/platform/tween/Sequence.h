#pragma once

#include <memory>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

// A tween made of tweens on one timeline. Append puts a tween after everything so far plus
// its own delay; Join puts it beside the last appended (or inserted) one, at that one's start
// plus its own delay; Insert puts it at a given second plus its own delay; AppendInterval
// adds empty time at the end. The sequence lasts until its last tween ends, and steps its
// tweens in its own time (their own time and loop-without-end settings do not count; their
// finite loops do). Its curve runs over the whole timeline and is Linear unless set.
//
// Completing the sequence (naturally or by a kill with completion) completes every tween not
// yet done, in timeline order, before its own completion action; killing it kills them. An
// empty sequence completes at its first step after its delay, and still runs its actions.
//
// Only fresh tweens can be put in (running, never stepped, in no sequence, not endless), and
// only into a sequence that has not started and is in no sequence itself; anything else is
// refused with a warning line. The last rule also keeps sequences from holding themselves.
class Sequence : public Tween {
 public:
  explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

  Sequence& Append(const std::shared_ptr<Tween>& tween);
  Sequence& Join(const std::shared_ptr<Tween>& tween);
  Sequence& Insert(float atSeconds, const std::shared_ptr<Tween>& tween);
  Sequence& AppendInterval(float seconds);

 private:
  enum class Place { Append, Join, Insert };

  detail::SequenceCore* LiveSequence() const;
  // Null (after a warning line) when the sequence cannot take `tween`.
  detail::TweenCore* Accept(const std::shared_ptr<Tween>& tween) const;
  void Put(const std::shared_ptr<Tween>& tween, Place place, double at);
};

}  // namespace engine::tween
