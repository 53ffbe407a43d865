#include "platform/tween/Tweens.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/time/FrameClock.h"

namespace engine::tween {

namespace {

struct Library {
  TweenSettings settings;
  std::vector<std::shared_ptr<Tween>> running;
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

// Active and not stepped by a sequence.
bool IsRunningAlone(const std::shared_ptr<Tween>& tween) {
  return tween->IsActive() && !tween->IsNested();
}

bool BelongsToCurrentPlayer() {
  const Library& lib = Lib();
  return lib.player && lib.player == Player::Current() && !lib.token.expired();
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
  Lib().running.reserve(static_cast<size_t>(settings.tweenCapacity));
}

const TweenSettings& Tweens::Settings() {
  return Lib().settings;
}

std::shared_ptr<Tween> Tweens::To(const Tween::Getter& getter, Tween::Setter setter, float endValue,
                                  float duration) {
  const float start = getter ? getter() : 0.0f;
  auto tween = std::make_shared<Tween>(start, endValue, duration, std::move(setter));
  Run(tween);
  return tween;
}

std::shared_ptr<engine::tween::Sequence> Tweens::Sequence() {
  auto sequence = std::make_shared<engine::tween::Sequence>();
  Run(sequence);
  return sequence;
}

void Tweens::Run(const std::shared_ptr<Tween>& tween) {
  EnsureStepHook(&Tweens::StepAll);
  if (BelongsToCurrentPlayer()) Lib().running.push_back(tween);
}

size_t Tweens::ActiveCount() {
  if (!BelongsToCurrentPlayer()) return 0;
  const auto& running = Lib().running;
  return static_cast<size_t>(std::count_if(running.begin(), running.end(), IsRunningAlone));
}

std::vector<std::shared_ptr<Tween>> Tweens::TweensById(const std::string& id) {
  std::vector<std::shared_ptr<Tween>> found;
  if (id.empty() || !BelongsToCurrentPlayer()) return found;
  for (const auto& tween : Lib().running) {
    if (IsRunningAlone(tween) && tween->GetId() == id) found.push_back(tween);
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

void Tweens::KillAll(bool complete) {
  // A copy: a completion action may make new tweens.
  const auto running = Lib().running;
  for (const auto& tween : running) {
    if (!tween->IsNested()) tween->Kill(complete);
  }
}

void Tweens::StepAll() {
  const FrameClock* frames = FrameClock::Current();
  if (!frames) return;
  const double scaled = frames->DeltaTime();
  const double unscaled = frames->UnscaledDeltaTime();
  // Only the tweens that existed when the phase began step now; the copy also keeps each one
  // alive while its own actions run.
  const auto stepping = Lib().running;
  for (const auto& tween : stepping) {
    if (!IsRunningAlone(tween)) continue;
    const double seconds = tween->IgnoresTimeScale() ? unscaled : scaled;
    if (!Lib().settings.useSafeMode) {
      tween->Advance(seconds);
      continue;
    }
    try {
      tween->Advance(seconds);
    } catch (const std::exception& error) {
      Debug::LogWarning(std::string("Tween killed by an error in its update: ") + error.what());
      tween->Kill();
    }
  }
  auto& running = Lib().running;
  running.erase(std::remove_if(running.begin(), running.end(),
                               [](const auto& tween) { return !IsRunningAlone(tween); }),
                running.end());
}

}  // namespace engine::tween
