#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "core/settings/NewList.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "resources/cache/GenericPool.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace orvessa {

// The action player of a 3D role model. Its animator controller has one state per action,
// named after it, selected by the integer parameter "Action". The component sets the
// parameter, follows layer 0's state and normalised time to call back at points of an action's
// progress, scales the animator's speed for attacks, freezes, delays an action, hides the
// skeleton until the first pose and can flatten the bone hierarchy.
// Scene fields: "_isIgnorePause", "_enableActionReset" (true when left out),
// "_startActionForReset" (7 when left out), "_attackSpeed" (1 when left out).
class KERoleAction : public engine::Behaviour {
  ENGINE_COMPONENT(KERoleAction)

 public:
  // The action vocabulary: the value of the parameter "Action"; the name is the state's name.
  enum class Action : int {
    idel = 0,
    idel2 = 1,
    walk = 2,
    run = 3,
    jump = 4,
    slide = 5,
    stun = 6,
    attack = 7,
    attack2 = 8,
    skill = 9,
    skill2 = 10,
    skill3 = 11,
    skill4 = 12,
    hit = 13,
    dead = 14,
    happy = 15,
    victory = 16,
    up = 17,
    down = 18,
    biggestAK = 19,
    dizzy = 20,
    stiff = 21,
    idel3 = 22,
    dead2 = 23,
    prepare1 = 24,
    prepare2 = 25,
    prepare3 = 26,
    loop1 = 27,
    loop2 = 28,
    loop3 = 29,
    skill5 = 30,
    skill6 = 31,
  };
  static constexpr int kActionCount = 32;

  // Called with the role action and the progress point reached (a fraction of the action).
  using ActionCallback = std::function<void(KERoleAction& role, float point)>;
  // Pairs in order: an int32 percent (100 = the end), then its callback (ActionCallback, a
  // script function, or none).
  using CallData = std::shared_ptr<NewList>;

  // The shared pool of call lists: 16 made up front, each cleared when it comes back. Scripts
  // read it as a value that tells its free and handed-out counts.
  ORVESSA_PROPERTY static GenericPool<CallData>& ActionCallDataPool();
  // Where the skeleton root waits before the first pose.
  static const engine::Vector3 StartLocalPosition;

  // Plays the action with the pairs of the list (may be null); the list goes back to the pool.
  void SetActionWithCallback(int action, const CallData& callData);
  // Plays the action; the completion is a call list, a callback at 100 %, or nothing.
  void SetAction(int action, const CallData& callData) { SetActionWithCallback(action, callData); }
  void SetAction(int action, const ActionCallback& completion);
  void SetAction(int action) { SetActionWithCallback(action, nullptr); }
  // SetAction after `delay` seconds of unscaled time; a later call replaces an earlier one.
  void SetActionDelay(int action, float delay, const CallData& callData);
  void SetActionDelay(int action, float delay, const ActionCallback& completion);

  static CallData CreateActionCallData(const ActionCallback& callback, int percent);
  static void AddActionCallData(const CallData& callData, const ActionCallback& callback,
                                int percent);
  // Appends the list's pairs as (callback, percent / 100) and returns the list to the pool;
  // nothing for a null list. A callback of another kind is kept as none.
  static void ParseActionCallData(const CallData& callData,
                                  std::vector<std::shared_ptr<ActionCallback>>& callbacks,
                                  std::vector<float>& points);

  // Stops the pending callback routine and drops every pending point.
  void StopActionCallback();

  // The model's animator, found on this object on first use; null without one.
  ORVESSA_PROPERTY engine::Animator* animator();

  bool EnableActionReset() const { return _enableActionReset; }
  void SetEnableActionReset(bool enable) { _enableActionReset = enable; }
  float AttackSpeed() const { return _attackSpeed; }
  void SetAttackSpeed(float speed);
  bool Frozen() const { return _frozen; }
  void SetFrozen(bool frozen);

  void SetIgnorePause(bool ignore);
  void Pause();
  void Play();

  void SetNeedResetAction(std::vector<int> actions) { _actionsNeedReset = std::move(actions); }
  bool IsNeedResetAction(int action) const;
  bool IsCurrentDeadAction() const { return IsDeadAction(_currentAction); }
  bool IsCurrentLoop() const;
  int CurrentAction() const { return _currentAction; }
  bool InProgressing() const { return _inProgressing; }

  static int GetNextAction(int action);
  static bool IsAttackAction(int action);
  static bool IsDeadAction(int action);
  // The engine's string hash of the action's name; 0 outside the vocabulary.
  static int GetStateHash(int action);
  static bool IsActionHash(int action, int stateHash);
  // The value of the action with exactly that name; 0 when unknown.
  static int GetRoleAction(const std::string& name);
  // The name; "" for -1 or an unknown value.
  static std::string GetRoleActionName(int value);

  // The bones kept as objects when the hierarchy is flattened.
  void SetNeedExposedTrans(const std::vector<engine::Transform*>& bones);
  std::vector<engine::Transform*> NeedExposedTrans() const;
  // Flattens the bone hierarchy once, keeping the listed bones.
  void OptimizeAnimBoneHierarchy();
  bool AnimatorOptimized() const { return animtorOptimized; }

  void ResetEffectPlayer(bool /*enable*/) {}
  // Plays `happy` and, at its end, `idel`.
  void TestFoo();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnTick() override;
  void OnDisable() override;

 private:
  // The routine that waits one frame and then calls `callback` with this and `point`. A
  // routine cannot cross to the scripts, so it stays inside.
  engine::Routine CoExecuteCallback(std::shared_ptr<ActionCallback> callback, float point);
  void ApplySpeed(int action);
  void SetParameter(int action);
  void CheckProgress();
  void CheckDelayedAction();

  bool _inProgressing = false;
  bool _enableActionReset = true;
  int _startActionForReset = static_cast<int>(Action::attack);
  int _currentAction = 0;
  int _progressIndex = 0;
  bool _isIgnorePause = false;
  std::vector<float> _progressPoints;
  std::vector<std::shared_ptr<ActionCallback>> _progressCallback;
  bool _currentStateLoops = false;
  engine::Ref<engine::Animator> _animator;
  float _attackSpeed = 1.0f;
  bool _frozen = false;
  std::vector<int> _actionsNeedReset;
  float _delayActionTime = 0.0f;
  std::function<void()> _delayActionCall;
  engine::RoutineHandle _finishCoroutine;
  std::vector<engine::Ref<engine::Transform>> needExposedTrans;
  bool animtorOptimized = false;
};

}  // namespace orvessa
