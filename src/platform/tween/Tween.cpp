/*
 * Implements the handle through which callers configure, control and read a tween whose state
 * lives in a shared core. Calls go through Live, which compares the generation noted at
 * construction with the core's present one, so a stale handle cannot touch a core that has been
 * reused. Setters return the handle even when they change nothing, which keeps call chains
 * working. Stepping and applying values happen in the cores, not here.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Object.h"

namespace engine::tween {

namespace {

// The member of a live core, or `none` for a handle that names no tween.
template <class R, class M>
R ReadOr(const detail::TweenCore* core, R none, M detail::TweenCore::*member) {
  // R is deduced from `none`, so the fallback's type also decides what the member is cast to.
  return core ? static_cast<R>(core->*member) : none;
}

}  // namespace

// generation_ is read from core_ because the parameter has been moved from by then; core_ must
// stay declared before generation_.
Tween::Tween(std::shared_ptr<detail::TweenCore> core)
    : core_(std::move(core)), generation_(core_ ? core_->generation : 0) {}

// A handle made at generation 3 goes dead once its core carries another number, even though its
// shared pointer still keeps the core in memory.
detail::TweenCore* Tween::Live() const {
  return core_ && core_->generation == generation_ ? core_.get() : nullptr;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (auto* core = Live()) core->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  auto* core = Live();
  if (!core) return *this;
  // An enum cast from a script's number can hold anything, so it is checked before it is stored; a
  // bad one keeps the earlier curve.
  if (!IsEase(static_cast<int32_t>(ease))) {
    Debug::LogWarning("Tween: no ease numbered " + std::to_string(static_cast<int32_t>(ease)));
    return *this;
  }
  core->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
  auto* core = Live();
  if (!core) return *this;
  if (loops < -1) {
    Debug::LogWarning("Tween: a loop count of " + std::to_string(loops) +
                      " means nothing (-1 loops without end)");
    return *this;
  }
  // Sequence::Accept refuses endless tweens on entry; this stops one from becoming endless
  // afterwards, when its sequence has already measured its length.
  if (core->nested && loops < 0) {
    Debug::LogWarning("Tween: a tween in a sequence cannot loop without end");
    return *this;
  }
  // Assumes Restart is the lowest loop type and Incremental the highest.
  const int type = static_cast<int>(loopType);
  if (type < static_cast<int>(LoopType::Restart) ||
      type > static_cast<int>(LoopType::Incremental)) {
    Debug::LogWarning("Tween: no loop type numbered " + std::to_string(type));
    return *this;
  }
  core->loops = loops == 0 ? 1 : loops;
  core->loopType = loopType;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Written so that NaN, which fails the comparison, becomes 0 along with negative delays.
  if (auto* core = Live()) core->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  auto* core = Live();
  if (!core) return *this;
  core->target = target;
  // Replaced together with the pointer, so it never belongs to an earlier target.
  core->targetLife = target ? target->Life() : nullptr;
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  if (auto* core = Live()) core->onComplete = std::move(action);
  return *this;
}

Tween& Tween::OnUpdate(Action action) {
  if (auto* core = Live()) core->onUpdate = std::move(action);
  return *this;
}

Tween& Tween::OnKill(Action action) {
  if (auto* core = Live()) core->onKill = std::move(action);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (auto* core = Live()) core->id = std::move(id);
  return *this;
}

const std::string& Tween::GetId() const {
  // Gives dead handles a string that outlives the call, since the result is a reference. For a
  // live tween it refers to the core's own id, so a later SetId shows through it.
  static const std::string kNone;
  const auto* core = Live();
  return core ? core->id : kNone;
}

void Tween::Kill(bool complete) {
  // Held: the tween's own actions may drop the last other reference.
  const std::shared_ptr<detail::TweenCore> held = core_;
  if (Live()) held->Kill(complete);
}

void Tween::Pause() {
  if (auto* core = Live()) core->paused = true;
}

void Tween::Play() {
  if (auto* core = Live()) core->paused = false;
}

bool Tween::IsActive() const {
  const auto* core = Live();
  return core && core->IsActive();
}

// The delay is not looked at here, only activity and the pause flag.
bool Tween::IsPlaying() const {
  const auto* core = Live();
  return core && core->IsActive() && !core->paused;
}

// False also for a handle whose core has been reused, so it does not prove that the tween was cut
// short.
bool Tween::IsComplete() const {
  return ReadOr(Live(), false, &detail::TweenCore::completed);
}

bool Tween::IsNested() const {
  return ReadOr(Live(), false, &detail::TweenCore::nested);
}

bool Tween::IgnoresTimeScale() const {
  return ReadOr(Live(), false, &detail::TweenCore::ignoreTimeScale);
}

Ease Tween::GetEase() const {
  return ReadOr(Live(), Ease::Unset, &detail::TweenCore::ease);
}

int Tween::Loops() const {
  return ReadOr(Live(), 0, &detail::TweenCore::loops);
}

LoopType Tween::GetLoopType() const {
  return ReadOr(Live(), LoopType::Restart, &detail::TweenCore::loopType);
}

float Tween::Delay() const {
  return ReadOr(Live(), 0.0f, &detail::TweenCore::delay);
}

// For a sequence this grows as tweens and intervals are added.
float Tween::Duration() const {
  return ReadOr(Live(), 0.0f, &detail::TweenCore::duration);
}

double Tween::Elapsed() const {
  return ReadOr(Live(), 0.0, &detail::TweenCore::position);
}

}  // namespace engine::tween
