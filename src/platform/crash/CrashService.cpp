/*
 * Keeps crash-report data in one process-wide state and pairs dependency checks with an answer
 * that may come before or after them. Both the check and the answer make sure a hook sits on the
 * current player's Tick phase, and that hook runs the queued continuations once both exist. The
 * mutex guards the records, the answer and the waiting list, but not the hook token, so the two
 * calls that install the hook belong on the main thread.
 */
#include "platform/crash/CrashService.h"

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Player.h"

namespace engine::crash {

namespace {

struct HookToken {};

struct State {
  std::mutex mutex;
  CrashService::Records records;
  // Empty until an answer is given. It survives delivery, so later checks get it too, and a new
  // answer replaces it.
  std::optional<DependencyStatus> answer;
  std::vector<CrashService::Continuation> waiting;
  // Alive while the delivering hook sits on a player: the player drops it when it goes.
  std::weak_ptr<void> hookToken;
};

State& Shared() {
  static State state;
  return state;
}

// Runs the waiting continuations once an answer is known, outside the lock: a continuation may
// call the service again.
void DeliverAnswers() {
  State& state = Shared();
  std::vector<CrashService::Continuation> due;
  DependencyStatus status = DependencyStatus::UnavailableOther;
  {
    const std::lock_guard lock(state.mutex);
    // Without an answer the waiting list is left intact for a later Tick.
    if (!state.answer || state.waiting.empty()) return;
    status = *state.answer;
    // A continuation that starts another check adds to the emptied list, so it is served by a
    // later pass and does not disturb the loop below.
    due.swap(state.waiting);
  }
  for (const CrashService::Continuation& continuation : due) {
    // An empty continuation is counted and queued like the others; calling it would throw
    // std::bad_function_call.
    if (continuation) continuation(status);
  }
}

void EnsureDeliveryHook() {
  State& state = Shared();
  Player* player = Player::Current();
  // The check or answer is stored before this point, so it is not lost without a player: the next
  // check or answer under a running player installs the hook.
  if (!player) {
    Debug::LogWarning("Crash service: no running player; the dependency check waits.");
    return;
  }
  if (!state.hookToken.expired()) return;
  auto token = std::make_shared<HookToken>();
  state.hookToken = token;
  player->AddPhaseHook(FramePhase::Tick, [token] { DeliverAnswers(); });
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached when the value matches no enumerator, for example after a cast from an integer.
  return "UnavailableOther";
}

void CrashService::CheckAndFixDependenciesAsync(Continuation continuation) {
  State& state = Shared();
  {
    const std::lock_guard lock(state.mutex);
    ++state.records.dependencyChecks;
    state.waiting.push_back(std::move(continuation));
  }
  EnsureDeliveryHook();
}

void CrashService::SetCollectionEnabled(bool enabled) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  state.records.collectionEnabled = enabled;
}

void CrashService::SetUserId(const std::string& userId) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  state.records.userId = userId;
}

void CrashService::SetCustomKey(const std::string& key, const std::string& value) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  state.records.customKeys[key] = value;
}

void CrashService::Log(const std::string& line) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  state.records.logLines.push_back(line);
}

void CrashService::RecordException(const std::string& description) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  state.records.exceptions.push_back(description);
}

void CrashService::AnswerDependencyChecks(DependencyStatus status) {
  {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.answer = status;
  }
  // Also needed here, for checks that were queued while no player was running.
  EnsureDeliveryHook();
}

CrashService::Records CrashService::Snapshot() {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  // The copy is made while the lock is held, so the caller gets a consistent set of records that
  // later calls do not change.
  return state.records;
}

void CrashService::Reset() {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  state.records = Records{};
  state.answer.reset();
  state.waiting.clear();
}

}  // namespace engine::crash
