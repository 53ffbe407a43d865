/*
 * Drives a role model's animator by action numbers and calls back when an action reaches chosen
 * points of its length. Setting an action writes the animator parameter and speed, and unpacks a
 * call list of percent and callback pairs into two parallel lists. The per-frame tick compares the
 * animator's current state with the next waiting point and starts a routine for a callback whose
 * point is reached. A new action first discards the points of the previous one. One delayed action
 * can also be held, and the same tick starts it when its time has come.
 */
#include "battle/KERoleAction.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// Also the answer of GetNextAction for numbers outside the vocabulary, so callers cannot tell "no
// follow-up" from "unknown action".
constexpr int kNoAction = -1;
constexpr int kIdle = static_cast<int>(KERoleAction::Action::idel);

// Lets a point at 100 % fire on the frame in which a non-looping state reaches 0.991 of its
// length: a state that stops at its end never shows a normalised time of 1.
constexpr float kPointMargin = 0.009f;

// The vocabulary in value order, with each action's follow-up (-1: none).
struct ActionEntry {
  std::string_view name;
  int next;
};
// The position in this table is the action number, and the hash and name lookups are built from
// it. An entry inserted in the middle would shift the later ones away from their enum values.
constexpr std::array<ActionEntry, KERoleAction::kActionCount> kActions = {{
    {"idel", kNoAction},     {"idel2", kNoAction},     {"walk", kNoAction},
    {"run", kNoAction},      {"jump", kNoAction},      {"slide", kNoAction},
    {"stun", kNoAction},     {"attack", kIdle},        {"attack2", kIdle},
    {"skill", kIdle},        {"skill2", kIdle},        {"skill3", kIdle},
    {"skill4", kIdle},       {"hit", kIdle},           {"dead", kNoAction},
    {"happy", kIdle},        {"victory", kNoAction},   {"up", kIdle},
    {"down", kNoAction},     {"biggestAK", kNoAction}, {"dizzy", kNoAction},
    {"stiff", kNoAction},    {"idel3", kNoAction},     {"dead2", kNoAction},
    {"prepare1", kNoAction}, {"prepare2", kNoAction},  {"prepare3", kNoAction},
    {"loop1", kNoAction},    {"loop2", kNoAction},     {"loop3", kNoAction},
    {"skill5", kIdle},       {"skill6", kIdle},
}};

// Guards the table lookups. Negative numbers must be refused before the cast to size_t, which
// would turn -1 into a huge index.
bool InVocabulary(int action) {
  return action >= 0 && action < KERoleAction::kActionCount;
}

// Action -> state hash, built once on first use; indexed by the action, since every frame of
// every role model asks it.
const std::array<int, KERoleAction::kActionCount>& ActionHashes() {
  static const std::array<int, KERoleAction::kActionCount> hashes = [] {
    std::array<int, KERoleAction::kActionCount> built{};
    for (size_t i = 0; i < built.size(); ++i) {
      built[i] = engine::Animator::StringToHash(kActions[i].name);
    }
    return built;
  }();
  return hashes;
}

// Name -> action, built once on first use.
const std::map<std::string, int, std::less<>>& ActionsByName() {
  static const std::map<std::string, int, std::less<>> names = [] {
    std::map<std::string, int, std::less<>> built;
    for (int i = 0; i < KERoleAction::kActionCount; ++i) {
      built.emplace(std::string(kActions[static_cast<size_t>(i)].name), i);
    }
    return built;
  }();
  return names;
}

// The callback a call list holds at a callback position: a native one as it is, a script
// function wrapped to receive (role, point); null for none or anything else.
std::shared_ptr<KERoleAction::ActionCallback> CallbackOf(const MixedValue& value) {
  // get_if gives null when the value holds another kind, such as a plain number, so a wrong entry
  // counts as no callback instead of throwing.
  const auto* object = std::get_if<ObjectValue>(&value);
  if (!object) return nullptr;
  if (auto native = object->As<KERoleAction::ActionCallback>()) return native;
  auto script = object->As<lua::Value>();
  if (!script || script->GetKind() != lua::Value::Kind::Function) return nullptr;
  lua::LuaFunction function = script->AsFunction();
  return std::make_shared<KERoleAction::ActionCallback>(
      [function](KERoleAction& role, float point) {
        // The point is a float widened to double: 50 percent arrives as exactly 0.5, but 80
        // percent arrives as about 0.80000001, so a script should not test it for equality with
        // 0.8.
        function.Call({lua::Value(&role), lua::Value(static_cast<double>(point))});
      });
}

}  // namespace

const engine::Vector3 KERoleAction::StartLocalPosition{0.0f, -1000000.0f, 0.0f};

const engine::TypeInfo& KERoleAction::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("KERoleAction", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<KERoleAction>(); });
    // These four settings are registered as fields; the running state, such as the current action
    // and the waiting points, is not.
    info.AddField(engine::MakeField("_isIgnorePause", &KERoleAction::_isIgnorePause))
        .AddField(engine::MakeField("_enableActionReset", &KERoleAction::_enableActionReset))
        .AddField(engine::MakeField("_startActionForReset", &KERoleAction::_startActionForReset))
        .AddField(engine::MakeField("_attackSpeed", &KERoleAction::_attackSpeed));
    return info;
  }();
  return type;
}

GenericPool<KERoleAction::CallData>& KERoleAction::ActionCallDataPool() {
  // One pool serves all roles. CreateActionCallData takes lists from it and ParseActionCallData
  // puts them back.
  static GenericPool<CallData> pool(
      16, [] { return std::make_shared<NewList>(); }, [](const CallData& list) { list->Clear(); },
      0);
  return pool;
}

// --- the static vocabulary queries ---

int KERoleAction::GetNextAction(int action) {
  // For example, 7 (attack) gives the idle action, while 14 (dead) gives -1 because that state is
  // meant to last.
  return InVocabulary(action) ? kActions[static_cast<size_t>(action)].next : kNoAction;
}

bool KERoleAction::IsAttackAction(int action) {
  return action == static_cast<int>(Action::attack) || action == static_cast<int>(Action::attack2);
}

bool KERoleAction::IsDeadAction(int action) {
  return action == static_cast<int>(Action::dead) || action == static_cast<int>(Action::dead2);
}

int KERoleAction::GetStateHash(int action) {
  // Numbers outside the vocabulary give 0, and IsActionHash compares against that same 0.
  return InVocabulary(action) ? ActionHashes()[static_cast<size_t>(action)] : 0;
}

bool KERoleAction::IsActionHash(int action, int stateHash) {
  return GetStateHash(action) == stateHash;
}

int KERoleAction::GetRoleAction(const std::string& name) {
  const auto& names = ActionsByName();
  const auto found = names.find(name);
  // An unknown name gives 0, which is also the number of "idel", so the result alone does not show
  // whether the name was found.
  return found == names.end() ? 0 : found->second;
}

std::string KERoleAction::GetRoleActionName(int value) {
  return InVocabulary(value) ? std::string(kActions[static_cast<size_t>(value)].name)
                             : std::string();
}

// --- call lists ---

KERoleAction::CallData KERoleAction::CreateActionCallData(const ActionCallback& callback,
                                                          int percent) {
  // The list is on loan: passing it to SetActionWithCallback returns it to the pool, after which
  // the caller must not use it again.
  CallData list = ActionCallDataPool().Get();
  AddActionCallData(list, callback, percent);
  return list;
}

void KERoleAction::AddActionCallData(const CallData& callData, const ActionCallback& callback,
                                     int percent) {
  if (!callData) return;
  callData->Add(static_cast<int32_t>(percent));
  // An empty callback still adds an entry, because the parser steps through the list two at a time
  // and a gap would shift the later pairs.
  callData->Add(callback ? MixedValue(ObjectValue::Of(std::make_shared<ActionCallback>(callback)))
                         : MixedValue());
}

void KERoleAction::ParseActionCallData(const CallData& callData,
                                       std::vector<std::shared_ptr<ActionCallback>>& callbacks,
                                       std::vector<float>& points) {
  if (!callData) return;
  const int count = callData->Count();
  // The condition i + 1 < count drops a trailing percent that has no partner: with three entries
  // only the pair at 0 and 1 is read.
  for (int i = 0; i + 1 < count; i += 2) {
    int percent = 0;
    try {
      percent = callData->GetInt(i);
    } catch (const std::exception& error) {
      // A list filled by a script may hold anything: a pair without a percent is left out.
      engine::Debug::LogWarning("KERoleAction: call data " + std::to_string(i) +
                                " is no percent: " + error.what());
      // Skipping before either push keeps the two output lists the same length, which
      // CheckProgress relies on when it uses one index for both.
      continue;
    }
    callbacks.push_back(CallbackOf(callData->At(i + 1)));
    // The cast comes before the division, so 80 becomes 0.8; an integer division would give 0.
    points.push_back(static_cast<float>(percent) / 100.0f);
  }
  // Lists filled by a script end up in the pool as well. A list can therefore be used for one
  // action only and has to be built anew for the next.
  ActionCallDataPool().Put(callData);
}

// --- setting actions ---

engine::Animator* KERoleAction::animator() {
  // The animator is cached and looked up again whenever the reference is empty. The result can
  // still be null, so callers test it.
  if (!_animator.Get()) _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
  return _animator.Get();
}

void KERoleAction::ApplySpeed(int action) {
  engine::Animator* model = animator();
  if (!model) return;
  // Frozen comes first, then the attack speed. With an attack speed of 1.5, attack plays at 1.5
  // and walk at 1, while both stand at 0 when frozen.
  model->SetSpeed(_frozen ? 0.0f : IsAttackAction(action) ? _attackSpeed : 1.0f);
}

void KERoleAction::SetParameter(int action) {
  if (engine::Animator* model = animator()) model->SetInteger("Action", action);
}

void KERoleAction::SetActionWithCallback(int action, const CallData& callData) {
  // Comes first so that points left from the previous action are not measured against the new one.
  // Callbacks whose points were not yet reached are dropped without being called.
  StopActionCallback();
  int recorded = action;
  if (IsNeedResetAction(action) && action == _currentAction) {
    if (engine::Animator* model = animator())
      model->PlayInFixedTime(GetStateHash(action), -1, 0.0f);
    ApplySpeed(action);
  } else if (_enableActionReset && action == _currentAction && action != _startActionForReset) {
    // Leave the running state through the reset action's state; once that state is entered,
    // the wanted action is selected again and entered afresh.
    recorded = _startActionForReset;
    // The parameter now holds the reset action. Writing the wanted action here would leave the
    // value unchanged, since it is already the current one.
    SetParameter(recorded);
    ApplySpeed(recorded);
    // Goes in ahead of the caller's points, so it is index 0. A point of 0 is passed as soon as
    // the reset state is seen, because 0 plus the margin is already greater than 0. Its callback
    // then makes the wanted action current, and the remaining points are measured against that
    // action's state.
    _progressPoints.push_back(0.0f);
    _progressCallback.push_back(
        std::make_shared<ActionCallback>([action](KERoleAction& role, float /*point*/) {
          role.SetParameter(action);
          role._currentAction = action;
          role.ApplySpeed(action);
        }));
  } else {
    SetParameter(action);
    ApplySpeed(action);
  }
  // On the reset path this is the reset action, not the wanted one, so that CheckProgress waits
  // for the state the animator is really heading for.
  _currentAction = recorded;
  ParseActionCallData(callData, _progressCallback, _progressPoints);
  _progressIndex = 0;
  // Without points the per-frame check returns at once, so an action set without callbacks costs
  // no animator query there.
  _inProgressing = !_progressPoints.empty();
}

void KERoleAction::SetAction(int action, const ActionCallback& completion) {
  // A completion is simply a point at 100 percent. Without one the null list adds no points.
  SetActionWithCallback(action, completion ? CreateActionCallData(completion, 100) : nullptr);
}

void KERoleAction::SetActionDelay(int action, float delay, const CallData& callData) {
  // Unscaled time makes the delay run on when the game's time scale is slowed or zero. There is a
  // single slot, so a second delayed action replaces the first.
  _delayActionTime = engine::Time::UnscaledTime() + delay;
  // The lambda holds the shared list until it runs, so the caller must not refill or reuse that
  // list in the meantime.
  _delayActionCall = [this, action, callData] { SetAction(action, callData); };
}

void KERoleAction::SetActionDelay(int action, float delay, const ActionCallback& completion) {
  _delayActionTime = engine::Time::UnscaledTime() + delay;
  _delayActionCall = [this, action, completion] { SetAction(action, completion); };
}

void KERoleAction::StopActionCallback() {
  if (_finishCoroutine) StopRoutine(_finishCoroutine);
  _finishCoroutine = {};
  _progressPoints.clear();
  _progressCallback.clear();
  _progressIndex = 0;
  _inProgressing = false;
}

engine::Routine KERoleAction::CoExecuteCallback(std::shared_ptr<ActionCallback> callback,
                                                float point) {
  // Waits before the call, so the callback runs outside the loop in CheckProgress and may set a
  // new action, which clears the lists. The callback is a by-value parameter, so the routine keeps
  // it alive after that clearing.
  co_yield nullptr;
  if (callback && *callback) (*callback)(*this, point);
}

// --- the per-frame checks ---

void KERoleAction::CheckProgress() {
  if (!_inProgressing) return;
  engine::Animator* model = animator();
  if (!model || model->GetLayerCount() < 1) return;
  const engine::Animator::LayerState state = model->GetLayerState(0);
  _currentStateLoops = state.loop;
  // Until the controller has entered the action's state, the points wait.
  if (state.shortNameHash != GetStateHash(_currentAction)) return;
  // A looping state has no end to measure against, so its waiting points are discarded uncalled. A
  // completion given for an action whose state loops is therefore not reported.
  if (state.loop) {
    _progressPoints.clear();
    _progressCallback.clear();
    _inProgressing = false;
    return;
  }
  const float reached = state.normalizedTime + kPointMargin;
  while (_progressIndex < static_cast<int>(_progressPoints.size())) {
    const auto index = static_cast<size_t>(_progressIndex);
    const float point = _progressPoints[index];
    // Points must be listed in ascending order, since the walk stops at the first one not reached.
    // At a normalised time of 0.5 the value is 0.509: points 0.25 and 0.5 start their routines and
    // 1.0 waits. With 0.8 listed before 0.3, the second would wait for the first.
    if (!(reached > point)) return;
    // Advances even when the callback is null, so an empty entry does not hold up the points
    // behind it.
    ++_progressIndex;
    if (_progressCallback[index]) {
      // Only the last started routine can be stopped later: the handle is replaced.
      _finishCoroutine = StartRoutine(CoExecuteCallback(_progressCallback[index], point));
    }
    // A callback never runs inside this loop (its routine waits a frame), so the lists stay
    // as they are while it is walked.
  }
  _inProgressing = false;
}

void KERoleAction::CheckDelayedAction() {
  if (!_delayActionCall || !(_delayActionTime > 0.0f) ||
      _delayActionTime > engine::Time::UnscaledTime()) {
    return;
  }
  std::function<void()> call = std::move(_delayActionCall);
  // A moved-from std::function has no guaranteed state, so the slot is emptied explicitly. Doing
  // this before the call lets a delayed action set during the call survive.
  _delayActionCall = nullptr;
  _delayActionTime = 0.0f;
  call();
}

void KERoleAction::OnTick() {
  // Points are checked first. If a delayed action is due in the same tick, it then clears the
  // remaining points and stops the routine started last.
  CheckProgress();
  CheckDelayedAction();
}

// --- switches and lifecycle ---

void KERoleAction::SetAttackSpeed(float speed) {
  _attackSpeed = speed;
  ApplySpeed(_currentAction);
}

void KERoleAction::SetFrozen(bool frozen) {
  // Freezing sets the speed to 0 but leaves the animator enabled, unlike Pause. On release the
  // speed is worked out again from the current action, so an attack gets its own speed back.
  _frozen = frozen;
  ApplySpeed(_currentAction);
}

void KERoleAction::SetIgnorePause(bool ignore) {
  // Stored even when there is no animator yet; OnStart applies the stored value again.
  _isIgnorePause = ignore;
  if (engine::Animator* model = animator()) {
    model->SetUpdateMode(ignore ? engine::AnimatorUpdateMode::UnscaledTime
                                : engine::AnimatorUpdateMode::Normal);
  }
}

void KERoleAction::Pause() {
  if (engine::Animator* model = animator()) model->SetEnabled(false);
  SetEnabled(false);
}

void KERoleAction::Play() {
  if (engine::Animator* model = animator()) model->SetEnabled(true);
  SetEnabled(true);
}

bool KERoleAction::IsNeedResetAction(int action) const {
  return std::find(_actionsNeedReset.begin(), _actionsNeedReset.end(), action) !=
         _actionsNeedReset.end();
}

bool KERoleAction::IsCurrentLoop() const {
  // The flag comes from the last state CheckProgress looked at, and it looks only while points are
  // waiting.
  return _currentStateLoops;
}

void KERoleAction::SetNeedExposedTrans(const std::vector<engine::Transform*>& bones) {
  needExposedTrans.clear();
  for (engine::Transform* bone : bones) needExposedTrans.emplace_back(bone);
}

std::vector<engine::Transform*> KERoleAction::NeedExposedTrans() const {
  std::vector<engine::Transform*> bones;
  for (const auto& bone : needExposedTrans) {
    // Bones that no longer exist are left out, so the result can be shorter than the list that was
    // set.
    if (bone.Get()) bones.push_back(bone.Get());
  }
  return bones;
}

void KERoleAction::OptimizeAnimBoneHierarchy() {
  // Once the hierarchy has been optimised, later changes to the bone list have no effect here.
  if (animtorOptimized || needExposedTrans.empty()) return;
  engine::Animator* model = animator();
  if (!model) return;
  std::vector<std::string> names;
  for (const auto& bone : needExposedTrans) {
    if (bone.Get()) names.push_back(bone->GetSceneObject()->GetName());
  }
  model->OptimizeTransformHierarchy(std::move(names));
  // Set only after the work is done, so a call without an animator leaves it open for the next
  // enabling.
  animtorOptimized = true;
}

void KERoleAction::TestFoo() {
  SetAction(static_cast<int>(Action::happy),
            [](KERoleAction& role, float /*point*/) { role.SetAction(kIdle); });
}

void KERoleAction::OnWake() {
  engine::Animator* model = animator();
  if (!model) return;
  engine::Transform* root = model->GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i) {
    engine::Transform* child = root->GetChild(i);
    // Only direct children of the animator's transform are looked at, and the prefix is
    // case-sensitive.
    if (child->GetSceneObject()->GetName().starts_with("Bip")) {
      child->SetLocalPosition(StartLocalPosition);
    }
  }
}

void KERoleAction::OnEnable() {
  if (!needExposedTrans.empty()) OptimizeAnimBoneHierarchy();
  // Resets the record only; the animator's parameter is not written here.
  _currentAction = 0;
}

void KERoleAction::OnStart() {
  SetIgnorePause(_isIgnorePause);
  // Action 0 is not an attack, so this gives speed 1, or 0 when the role is already frozen.
  ApplySpeed(0);
  if (engine::Animator* model = animator()) {
    // Keeps the animation advancing while the model is out of view; otherwise its time could stand
    // still and waiting points would not be reached.
    model->SetCullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
  }
}

void KERoleAction::OnDisable() {
  // Drops the delayed action for good: enabling the role again does not bring it back.
  _delayActionCall = nullptr;
  _delayActionTime = 0.0f;
}

}  // namespace orvessa
