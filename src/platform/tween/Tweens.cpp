#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/time/FrameClock.h"
#include "platform/tween/SequenceCore.h"

namespace engine::tween {

namespace {

using detail::TweenCore;
using CorePtr = std::shared_ptr<TweenCore>;

struct Library {
  TweenSettings settings;
  float timeScale = 1.0f;
  std::vector<CorePtr> running;
  // Finished tweens waiting for reuse, by kind.
  std::unordered_map<std::type_index, std::vector<CorePtr>> pool;
  std::vector<CorePtr> released;  // scratch of the clean-up
  // TweenCore::Departures() when the running list was last cleaned up.
  uint64_t departuresCleaned = 0;
  // The player the step hook was installed on. The token lives inside the hook, so it expires
  // with that player's hooks: a later player built at the same address is not mistaken for it.
  Player* player = nullptr;
  std::weak_ptr<int> token;
};

Library& Lib() {
  static Library library;
  return library;
}

// Installs the step hook on the current player unless it already has it; a new player starts
// with no tweens.
void EnsureStepHook(void (*step)()) {
  Player* player = Player::Current();
  if (!player) return;
  Library& lib = Lib();
  if (lib.player == player && !lib.token.expired()) return;
  lib.running.clear();
  auto token = std::make_shared<int>(0);
  player->AddPhaseHook(FramePhase::Tweens, [token, step] { step(); });
  lib.player = player;
  lib.token = token;
}

bool BelongsToCurrentPlayer() {
  const Library& lib = Lib();
  return lib.player && lib.player == Player::Current() && !lib.token.expired();
}

// Active and not stepped by a sequence.
bool IsRunningAlone(const TweenCore& core) {
  return core.IsActive() && !core.nested;
}

// A fresh core of kind T: a recycled one when the pool has one.
template <class T>
std::shared_ptr<T> Acquire() {
  Library& lib = Lib();
  std::shared_ptr<T> core;
  auto found = lib.pool.find(std::type_index(typeid(T)));
  if (found != lib.pool.end() && !found->second.empty()) {
    core = std::static_pointer_cast<T>(std::move(found->second.back()));
    found->second.pop_back();
  } else {
    core = std::make_shared<T>();
  }
  core->Reset();
  return core;
}

// Hands finished cores to the pool, as far as recycling is on and the pool has room.
void Recycle(std::vector<CorePtr>& cores) {
  Library& lib = Lib();
  for (CorePtr& core : cores) {
    if (!lib.settings.recycleAllByDefault) continue;
    const bool sequence = core->IsSequence();
    const auto capacity =
        static_cast<size_t>(sequence ? lib.settings.sequenceCapacity : lib.settings.tweenCapacity);
    TweenCore& held = *core;
    auto& list = lib.pool[std::type_index(typeid(held))];
    if (list.size() < capacity) list.push_back(std::move(core));
  }
  cores.clear();
}

// Running top-level tweens whose target is `target`, gathered first: actions may change the
// running list.
std::vector<CorePtr> OfTarget(const Object* target) {
  std::vector<CorePtr> found;
  if (!target || !BelongsToCurrentPlayer()) return found;
  for (const CorePtr& core : Lib().running) {
    if (IsRunningAlone(*core) && core->target == target && !core->TargetIsGone()) {
      found.push_back(core);
    }
  }
  return found;
}

template <class Core, class Getter, class Setter>
std::shared_ptr<Core> MakeCore(Getter getter, Setter setter, float duration) {
  auto core = Acquire<Core>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->duration = std::max(0.0f, duration);
  return core;
}

}  // namespace

void Tweens::Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour,
                  int tweenCapacity, int sequenceCapacity) {
  TweenSettings& settings = Lib().settings;
  settings.recycleAllByDefault = recycleAllByDefault;
  settings.useSafeMode = useSafeMode;
  settings.logBehaviour = logBehaviour;
  settings.tweenCapacity = std::max(0, tweenCapacity);
  settings.sequenceCapacity = std::max(0, sequenceCapacity);
  const size_t capacity =
      static_cast<size_t>(settings.tweenCapacity) + static_cast<size_t>(settings.sequenceCapacity);
  Lib().running.reserve(capacity);
  Lib().released.reserve(capacity);
}

const TweenSettings& Tweens::Settings() {
  return Lib().settings;
}

std::shared_ptr<Tween> Tweens::Made(const CorePtr& core) {
  Run(core);
  auto tween = std::make_shared<Tween>(core);
  core->handle = tween;
  return tween;
}

std::shared_ptr<Tween> Tweens::HandleOf(const CorePtr& core) {
  if (std::shared_ptr<Tween> tween = core->handle.lock()) return tween;
  auto tween = std::make_shared<Tween>(core);
  core->handle = tween;
  return tween;
}

std::shared_ptr<Tween> Tweens::To(const Get<float>& getter, Set<float> setter, float end,
                                  float duration) {
  auto core = MakeCore<detail::ValueCore<float>>(getter, std::move(setter), duration);
  core->end = end;
  return Made(core);
}

std::shared_ptr<Tween> Tweens::ToVector2(const Get<Vector2>& getter, Set<Vector2> setter,
                                         Vector2 end, float duration) {
  auto core = MakeCore<detail::ValueCore<Vector2>>(getter, std::move(setter), duration);
  core->end = end;
  return Made(core);
}

std::shared_ptr<Tween> Tweens::ToVector3(const Get<Vector3>& getter, Set<Vector3> setter,
                                         Vector3 end, float duration) {
  auto core = MakeCore<detail::ValueCore<Vector3>>(getter, std::move(setter), duration);
  core->end = end;
  return Made(core);
}

std::shared_ptr<Tween> Tweens::ToColor(const Get<Color>& getter, Set<Color> setter, Color end,
                                       float duration) {
  auto core = MakeCore<detail::ValueCore<Color>>(getter, std::move(setter), duration);
  core->end = end;
  return Made(core);
}

std::shared_ptr<Tween> Tweens::ToAlpha(const Get<Color>& getter, Set<Color> setter, float endAlpha,
                                       float duration) {
  auto core = MakeCore<detail::AlphaCore>(getter, std::move(setter), duration);
  core->end = endAlpha;
  return Made(core);
}

std::shared_ptr<Tween> Tweens::Rotate(const Get<Vector3>& getter, Set<Vector3> setter,
                                      Vector3 endAngles, float duration, RotateMode mode) {
  auto core = MakeCore<detail::RotationCore>(getter, std::move(setter), duration);
  core->end = endAngles;
  core->mode = mode;
  return Made(core);
}

std::shared_ptr<Tween> Tweens::Path(const Get<Vector3>& getter, Set<Vector3> setter,
                                    std::vector<Vector3> points, float duration, PathType type,
                                    PathMode mode, int resolution, bool closed) {
  auto core = MakeCore<detail::PathCore>(getter, std::move(setter), duration);
  core->points = std::move(points);
  core->type = type;
  core->mode = mode;
  core->resolution = resolution;
  core->closed = closed;
  return Made(core);
}

std::shared_ptr<Tween> Tweens::Shake(const Get<Vector3>& getter, Set<Vector3> setter,
                                     float duration, Vector3 strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut) {
  auto core = MakeCore<detail::ShakeCore>(getter, std::move(setter), duration);
  core->strength = strength;
  core->vibrato = vibrato;
  core->randomness = randomness;
  core->snapping = snapping;
  core->fadeOut = fadeOut;
  return Made(core);
}

std::shared_ptr<Tween> Tweens::Jump(const Get<Vector3>& getter, Set<Vector3> setter, Vector3 end,
                                    float power, int jumps, float duration, bool snapping) {
  auto core = MakeCore<detail::JumpCore>(getter, std::move(setter), duration);
  core->end = end;
  core->power = power;
  core->jumps = jumps;
  core->snapping = snapping;
  return Made(core);
}

std::shared_ptr<Tween> Tweens::Text(const Get<std::string>& getter, Set<std::string> setter,
                                    std::string end, float duration, bool richText) {
  auto core = MakeCore<detail::TextCore>(getter, std::move(setter), duration);
  core->end = std::move(end);
  core->richText = richText;
  return Made(core);
}

std::shared_ptr<engine::tween::Sequence> Tweens::Sequence() {
  auto core = Acquire<detail::SequenceCore>();
  Run(core);
  auto sequence = std::make_shared<engine::tween::Sequence>(core);
  core->handle = sequence;
  return sequence;
}

void Tweens::SetTimeScale(float scale) {
  if (!(scale >= 0.0f)) {
    Debug::LogWarning("Tweens: a time scale below 0 means nothing");
    return;
  }
  Lib().timeScale = scale;
}

float Tweens::TimeScale() {
  return Lib().timeScale;
}

void Tweens::Run(const CorePtr& core) {
  EnsureStepHook(&Tweens::StepAll);
  if (BelongsToCurrentPlayer()) Lib().running.push_back(core);
}

size_t Tweens::ActiveCount() {
  if (!BelongsToCurrentPlayer()) return 0;
  const auto& running = Lib().running;
  return static_cast<size_t>(std::count_if(
      running.begin(), running.end(), [](const CorePtr& core) { return IsRunningAlone(*core); }));
}

std::vector<std::shared_ptr<Tween>> Tweens::TweensById(const std::string& id) {
  std::vector<std::shared_ptr<Tween>> found;
  if (id.empty() || !BelongsToCurrentPlayer()) return found;
  for (const CorePtr& core : Lib().running) {
    if (IsRunningAlone(*core) && core->id == id) found.push_back(HandleOf(core));
  }
  return found;
}

int Tweens::Kill(const std::string& id, bool complete) {
  // Gathered first: a completion action may make new tweens, even under the same id.
  const auto matching = TweensById(id);
  int killed = 0;
  for (const auto& tween : matching) {
    // An earlier completion action may have killed or renamed it meanwhile.
    if (!tween->IsActive() || tween->GetId() != id) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

int Tweens::Kill(const Object* target, bool complete) {
  int killed = 0;
  for (const CorePtr& core : OfTarget(target)) {
    if (!core->IsActive()) continue;
    core->Kill(complete);
    ++killed;
  }
  return killed;
}

int Tweens::Pause(const Object* target) {
  int changed = 0;
  for (const CorePtr& core : OfTarget(target)) {
    if (core->paused) continue;
    core->paused = true;
    ++changed;
  }
  return changed;
}

int Tweens::Play(const Object* target) {
  int changed = 0;
  for (const CorePtr& core : OfTarget(target)) {
    if (!core->paused) continue;
    core->paused = false;
    ++changed;
  }
  return changed;
}

bool Tweens::IsTweening(const Object* target) {
  const auto found = OfTarget(target);
  return std::any_of(found.begin(), found.end(), [](const CorePtr& core) { return !core->paused; });
}

int Tweens::Validate() {
  if (!BelongsToCurrentPlayer()) return 0;
  std::vector<CorePtr> gone;
  for (const CorePtr& core : Lib().running) {
    if (IsRunningAlone(*core) && core->TargetIsGone()) gone.push_back(core);
  }
  for (const CorePtr& core : gone) core->Kill(false);
  return static_cast<int>(gone.size());
}

void Tweens::KillAll(bool complete) {
  // A copy: a completion action may make new tweens.
  const auto running = Lib().running;
  for (const CorePtr& core : running) {
    if (!core->nested) core->Kill(complete);
  }
}

void Tweens::StepAll() {
  const FrameClock* frames = FrameClock::Current();
  if (!frames) return;
  Library& lib = Lib();
  const double scaled = frames->DeltaTime() * lib.timeScale;
  const double unscaled = frames->UnscaledDeltaTime() * lib.timeScale;
  const bool safeMode = lib.settings.useSafeMode;
  // Only the tweens that existed when the phase began step now; tweens made meanwhile are
  // added at the end of the list, which is read by index because it may grow. Nothing leaves
  // the list before the clean-up below, so each core stays alive while its actions run.
  const size_t count = lib.running.size();
  constexpr size_t kAhead = 8;
  // A step reads a tween's timing at its start and its kind's setter and values past the
  // actions and id: every cache line of the core is fetched, not only the first.
  constexpr std::ptrdiff_t kCacheLine = 64;
  constexpr std::ptrdiff_t kCoreLines = 5;
  for (size_t i = 0; i < count; ++i) {
    // The tweens live apart on the heap: the next ones are fetched while this one steps.
    if (i + kAhead < count) {
      const auto* ahead = reinterpret_cast<const char*>(lib.running[i + kAhead].get());
      for (std::ptrdiff_t line = 0; line < kCoreLines; ++line)
        __builtin_prefetch(ahead + kCacheLine * line);
    }
    TweenCore* core = lib.running[i].get();
    if (!IsRunningAlone(*core)) continue;
    const double seconds = core->ignoreTimeScale ? unscaled : scaled;
    if (!safeMode) {
      core->Advance(seconds);
      continue;
    }
    try {
      core->Advance(seconds);
    } catch (const std::exception& error) {
      Debug::LogWarning(std::string("Tween killed by an error in its update: ") + error.what());
      try {
        core->Kill(false);
      } catch (const std::exception& again) {
        Debug::LogWarning(std::string("Tween: error in its kill action: ") + again.what());
      }
    }
  }
  // Clean-up: finished tweens leave the list (and are recycled); tweens put into a sequence
  // leave it too, their sequence holds them. A frame in which none left skips the pass.
  if (lib.departuresCleaned == TweenCore::Departures()) return;
  lib.departuresCleaned = TweenCore::Departures();
  auto& running = lib.running;
  auto& released = lib.released;
  size_t kept = 0;
  for (size_t i = 0; i < running.size(); ++i) {
    CorePtr& core = running[i];
    if (IsRunningAlone(*core)) {
      if (kept != i) running[kept] = std::move(core);
      ++kept;
    } else if (!core->nested) {
      core->Release(released);
      released.push_back(std::move(core));
    }
  }
  running.resize(kept);
  Recycle(released);
}

}  // namespace engine::tween
