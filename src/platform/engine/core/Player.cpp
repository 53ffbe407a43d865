/*
 * Steps the process frame by frame, running each phase's own work and then the hooks added for
 * that phase. An enabled component first waits in pendingStart_; RunStarts starts it and gives it
 * a slot in ticking_, which the tick, pause and focus passes walk. Disabling only empties the
 * slot, so indexes stay valid during a pass, and the gaps are closed before a later one. Delayed
 * calls sit in invocations_ with a due time in game time.
 */
#include "platform/engine/core/Player.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/EngineTypes.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

namespace {
Player* g_current = nullptr;
}

// frames_ is built from the clock_ member, not from the option that was moved away, so clock_ must
// stay declared before frames_ in the class.
Player::Player(PlayerOptions options)
    : clock_(options.clock ? std::move(options.clock) : std::make_shared<SystemClockSource>()),
      frames_(clock_),
      previous_(g_current) {
  g_current = this;
  RegisterEngineTypes();
  routines_.SetErrorHook([](const std::exception& failure) { Debug::LogException(failure); });
  frames_.SetFixedFrameDelta(options.fixedFrameDelta);
  routines_.SetCurrentTimes(frames_.TimeAsDouble(), frames_.RealtimeSinceStartupAsDouble());
  // Like a freshly started process, there is always a scene to create objects in.
  SceneManager::CreateScene("Untitled");
}

Player::~Player() {
  // Scenes and objects go while this player is still current, because component teardown reaches
  // it through Player::Current() to stop routines and drop delayed calls.
  SceneManager::UnloadAll();
  objects_.Clear();
  g_current = previous_;
}

Player* Player::Current() {
  return g_current;
}

void Player::Step() {
  frames_.BeginFrame();
  routines_.BeginFrame();
  routines_.SetCurrentTimes(frames_.TimeAsDouble(), frames_.RealtimeSinceStartupAsDouble());
  RunHooks(FramePhase::BeginFrame);

  input_.ApplyFrame(frames_.FrameCount(), frames_.UnscaledTimeAsDouble());
  RunHooks(FramePhase::Input);

  while (frames_.NextFixedStep()) {
    ForEachTicking([](Component& component) {
      if (component.HasStarted()) component.OnFixedStep();
    });
    triggers_.Step();
    routines_.ResumeFixedStep();
  }
  // Runs once a frame, whether the loop above made no fixed step or several.
  RunHooks(FramePhase::FixedStep);

  // Between the fixed steps and the ticks: a component started here ticks in this same frame, but
  // gets its first fixed step in a later frame at the earliest.
  RunStarts();
  RunHooks(FramePhase::Start);

  ForEachTicking([](Component& component) { component.OnTick(); });
  RunHooks(FramePhase::Tick);

  async_.Pump();
  routines_.ResumeFrame(frames_.TimeAsDouble(), frames_.RealtimeSinceStartupAsDouble());
  RunHooks(FramePhase::Routines);

  RunInvokes();
  RunHooks(FramePhase::Invokes);

  // The player has no work of its own in this phase; it consists of its hooks, as Render does
  // below.
  RunHooks(FramePhase::Tweens);

  ForEachTicking([](Component& component) { component.OnLateTick(); });
  RunHooks(FramePhase::LateTick);

  objects_.FlushDestroyed(frames_.TimeAsDouble());
  RunHooks(FramePhase::Destroy);

  RunHooks(FramePhase::Render);

  routines_.ResumeEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);

  frames_.EndFrame();
  RunHooks(FramePhase::EndFrame);
}

void Player::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

int Player::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  const int id = nextHookId_++;
  hooks_.push_back({id, phase, std::make_shared<const std::function<void()>>(std::move(hook))});
  return id;
}

void Player::RemovePhaseHook(int id) {
  for (auto& hook : hooks_) {
    // Emptied rather than erased, since RunHooks may be walking the list by index; it drops empty
    // entries at its end.
    if (hook.id == id) hook.run = nullptr;
  }
}

void Player::RunHooks(FramePhase phase) {
  // Hooks added while running wait for the next frame; removed ones are skipped.
  const size_t count = hooks_.size();
  for (size_t i = 0; i < count; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].run) continue;
    const std::shared_ptr<const std::function<void()>> run = hooks_[i].run;
    RunGuarded(*run);
  }
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.run; }),
               hooks_.end());
}

void Player::RunStarts() {
  // Taken out first, so that components enabled by an OnStart queue up for the next frame's pass.
  // One that was switched off and on before its start is listed twice, and started_ skips the
  // second entry.
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (const Ref<Component>& ref : pending) {
    Component* component = ref.Get();
    // Disabled again before its start: it starts once it is enabled again.
    if (!component || component->started_ || !component->enabledState_) continue;
    component->started_ = true;
    RunGuarded([component] { component->OnStart(); });
    // OnStart may have destroyed or disabled the component. If it switched itself off and on
    // again, ComponentEnabled has already given it a slot, and the slot check prevents a second
    // one.
    if (ref && component->enabledState_ && component->tickSlot_ < 0) {
      component->tickSlot_ = static_cast<int>(ticking_.size());
      ticking_.push_back(component);
    }
  }
}

template <class Call>
void Player::ForEachTicking(const Call& call) {
  // A pass started from inside another must not compact, as that would shift slots under the outer
  // index.
  if (tickingDirty_ && tickingDepth_ == 0) CompactTicking();
  ++tickingDepth_;
  // Components only join the list when they start, so the size is fixed during a pass. The
  // try block sits outside the loop: a failing component is logged and the pass goes on with
  // the next one, at no cost to the calls that do not throw.
  const size_t count = ticking_.size();
  size_t i = 0;
  while (i < count) {
    try {
      for (; i < count; ++i) {
        if (Component* component = ticking_[i]) call(*component);
      }
    } catch (...) {
      ReportCallbackException(std::current_exception());
      // The throw skipped the loop's own increment, so i still names the failing component. If
      // number 2 of 0 to 4 throws, the pass goes on with 3 and 4.
      ++i;
    }
  }
  --tickingDepth_;
}

// Closes the gaps and keeps the order: slots A, empty, C become A, C, and C's tickSlot_ goes from
// 2 to 1.
void Player::CompactTicking() {
  size_t out = 0;
  for (size_t i = 0; i < ticking_.size(); ++i) {
    if (Component* component = ticking_[i]) {
      component->tickSlot_ = static_cast<int>(out);
      ticking_[out++] = component;
    }
  }
  ticking_.resize(out);
  tickingDirty_ = false;
}

// Empty slots stay in the list until the next compaction, so its size alone would count too many.
size_t Player::TickingCount() const {
  return static_cast<size_t>(
      std::count_if(ticking_.begin(), ticking_.end(), [](Component* c) { return c != nullptr; }));
}

void Player::ComponentEnabled(Component& component) {
  if (!component.started_) {
    pendingStart_.emplace_back(&component);
    return;
  }
  if (component.tickSlot_ >= 0) return;
  // Joining mid-pass lands past the pass's end: it ticks from the next pass on.
  component.tickSlot_ = static_cast<int>(ticking_.size());
  ticking_.push_back(&component);
}

void Player::ComponentDisabled(Component& component) {
  if (component.tickSlot_ < 0) return;
  ticking_[static_cast<size_t>(component.tickSlot_)] = nullptr;
  component.tickSlot_ = -1;
  tickingDirty_ = true;
}

void Player::ComponentGone(Component& component) {
  // ticking_ holds plain pointers, so the slot must be empty before the component's memory goes.
  // pendingStart_ needs no such step, because its handles read null.
  ComponentDisabled(component);
  invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                    [&component](const Invocation& invocation) {
                                      return invocation.target.Get() == &component;
                                    }),
                     invocations_.end());
}

void Player::StopComponentWork(Component& component) {
  routines_.StopAll(component.GetInstanceID());
}

// The name is checked now, so an unknown method is logged at the call and nothing is scheduled.
// Negative times count as 0, and a repeat of 0 means a single call. At time 10, a delay of 2 and a
// repeat of 0.5 give due times 12, 12.5, 13.
void Player::ScheduleInvoke(Behaviour& behaviour, const std::string& method, float delay,
                            float repeat) {
  if (!behaviour.GetType().FindMessage(method)) {
    Debug::LogError("Invoke: '" + behaviour.GetName() + "' (" + behaviour.GetType().Name() +
                    ") has no method named '" + method + "'");
    return;
  }
  invocations_.push_back({Ref<Component>(&behaviour), method,
                          frames_.TimeAsDouble() + std::max(0.0f, delay), std::max(0.0f, repeat)});
}

// A null method cancels all of the behaviour's scheduled calls.
void Player::CancelInvokes(const Behaviour& behaviour, const std::string* method) {
  invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                    [&](const Invocation& invocation) {
                                      return invocation.target.Get() == &behaviour &&
                                             (!method || invocation.method == *method);
                                    }),
                     invocations_.end());
}

// A single call already reads as not scheduled while it runs, since RunInvokes has taken it out; a
// repeating one is back in the list by then.
bool Player::IsInvoking(const Behaviour& behaviour, const std::string& method) const {
  return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& invocation) {
    return invocation.target.Get() == &behaviour && invocation.method == method;
  });
}

void Player::RunInvokes() {
  const double now = frames_.TimeAsDouble();
  // The due calls move to a scratch list the player keeps and the others close up in place, so
  // that a frame in which calls fall due (a repeating one, every few frames) allocates nothing
  // once both lists have grown to their size.
  dueInvocations_.clear();
  // With A and C due out of A, B, C, D, B moves to place 0 and D to place 1, kept ends at 2, and
  // the rest is cut off.
  size_t kept = 0;
  for (size_t i = 0; i < invocations_.size(); ++i) {
    Invocation& invocation = invocations_[i];
    if (invocation.dueTime <= now) {
      dueInvocations_.push_back(std::move(invocation));
      continue;
    }
    if (kept != i) invocations_[kept] = std::move(invocation);
    ++kept;
  }
  invocations_.erase(invocations_.begin() + static_cast<std::ptrdiff_t>(kept), invocations_.end());
  for (Invocation& invocation : dueInvocations_) {
    Component* target = invocation.target.Get();
    // The target is gone, and its repeat ends with it.
    if (!target) continue;
    // Looked up before the repeat is queued, because that moves the method name out of this entry.
    const MessageHandler* handler = target->GetType().FindMessage(invocation.method);
    // The repeat is scheduled before the call, so that a call cancelling its own method ends it.
    if (invocation.repeatRate > 0.0f) {
      // Counted from the old due time, not from now, so a late frame does not shift the rhythm.
      // Due at 12 with a rate of 0.5 and now at 13.2, the call runs once and is queued for 12.5,
      // which falls due next frame.
      invocations_.push_back({invocation.target, std::move(invocation.method),
                              invocation.dueTime + invocation.repeatRate, invocation.repeatRate});
    }
    // Calls on objects inactive in their hierarchy are skipped.
    if (!target->GetSceneObject() || !target->GetSceneObject()->ActiveInHierarchy()) continue;
    if (handler) RunGuarded([&] { (*handler)(*target, {}); });
  }
  dueInvocations_.clear();
}

// Step does not look at paused_; the flag is kept for IsPaused. The notice goes out on each call,
// even when the value is unchanged.
void Player::SetPaused(bool paused) {
  paused_ = paused;
  ForEachTicking([paused](Component& component) { component.OnPause(paused); });
}

void Player::SetFocused(bool focused) {
  ForEachTicking([focused](Component& component) { component.OnFocus(focused); });
}

void Player::NotifyQuit() {
  if (quitNotified_) return;
  quitNotified_ = true;
  // Collected as handles before the first callback, since an OnQuit may destroy objects or unload
  // scenes.
  std::vector<Ref<Component>> everyone;
  for (const Scene& scene : SceneManager::LoadedScenes()) {
    for (SceneObject* root : scene.GetRootObjects()) {
      for (Component* component : root->GetComponentsInChildren<Component>(true)) {
        everyone.emplace_back(component);
      }
    }
  }
  for (const Ref<Component>& component : everyone) {
    if (component && component->HasWoken()) RunGuarded([&] { component->OnQuit(); });
  }
}

}  // namespace engine
