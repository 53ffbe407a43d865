// What the model monster does on its animator, on a status change, on an attack and on a turn.
#include <cmath>
#include <memory>
#include <string>

#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyOperation.h"
#include "marches/ProceduralMonsterModel.h"
#include "overlays/GameModelShadowHelper.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace {

constexpr int32_t ModelStatusCode(MapArmyStatus status) {
  return static_cast<int32_t>(status);
}

// The dissolve a death starts, in seconds.
constexpr float kDeathDissolveSeconds = 1.0f;
// How fast a model turns toward a new direction (the mover's blend step).
constexpr float kModelTurnSpeed = 0.01f;

}  // namespace

// Statuses not listed, such as collecting or staying, give idle. The result is one of the kAnim
// constants, not the animator's "Action" value: a battle status gives 2 here, which PlayAnim sends
// as 3.
int32_t ProceduralMonsterModel::ActionOfStatus(int32_t status) {
  switch (static_cast<MapArmyStatus>(status)) {
    case MapArmyStatus::ARMY_MOVE:
    case MapArmyStatus::ARMY_MOVE_RALLY_GO:
    case MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK:
      return kAnimWalk;
    case MapArmyStatus::ARMY_DEAD:
      return kAnimDead;
    case MapArmyStatus::ARMY_STAY_BATTLE:
    case MapArmyStatus::ARMY_MOVE_BATTLE:
      return kAnimAttack;
    default:
      return kAnimIdle;
  }
}

void ProceduralMonsterModel::PlayAnim(int32_t action) {
  if (!ReadyState()) return;
  // The -1 is resolved at the moment of playing, so a delayed caller gets the status of that
  // moment. Without data the status counts as 0.
  if (action == kAnimOfStatus) action = ActionOfStatus(_troopsData ? _troopsData->status : 0);
  // The controller's states and its "Action" values: 0 idle, 1 walk, 3 attack, 4 dead.
  switch (action) {
    case kAnimIdle:
      PlayAnimatorAction(modeAnimator.Get(), "Idle", 0);
      break;
    case kAnimWalk:
      PlayAnimatorAction(modeAnimator.Get(), "Walk", 1);
      break;
    case kAnimAttack:
      PlayAnimatorAction(modeAnimator.Get(), "Attack", 3);
      break;
    case kAnimDead:
      // Death uses the same state name as idle; only the value 4 tells the two apart.
      PlayAnimatorAction(modeAnimator.Get(), "Idle", 4);
      break;
    default:
      break;
  }
}

void ProceduralMonsterModel::PlayAnimByStatus(int32_t /*status*/) {
  PlayAnim(kAnimOfStatus);
}

void ProceduralMonsterModel::ChangedStatus(int32_t status, bool isInit) {
  // An unchanged status skips the whole transition unless isInit is set, but the animation at the
  // end is played again either way.
  if (_troopsData && (status != _troopsData->status || isInit)) {
    // Tests the old status, so it must stay ahead of the assignment below: a monster that was
    // collecting is viewed again before it takes the new status.
    if (_troopsData->status == ModelStatusCode(MapArmyStatus::ARMY_COLLECT)) View(true);
    _troopsData->status = status;
    if (status == ModelStatusCode(MapArmyStatus::ARMY_STAY)) {
      pathPoints.clear();
      correctionPoints.clear();
      Stop();
    } else if (status == ModelStatusCode(MapArmyStatus::ARMY_DEAD)) {
      if (GameModelShadowHelper* shadow = gameModelShadowHelper.Get()) {
        // No callback here: this dissolve is only the visible death. Removing the model starts
        // another one in DestroyTroopObj, which carries the finishing work.
        shadow->SetDeadEffect(true, nullptr, kDeathDissolveSeconds);
      }
    } else if (IsStayOrMoveBattle(status)) {
      // Stop comes before Attack because Attack returns early while the mover reports IsMove. The
      // 0 passed on then replaces any remembered target id.
      Stop();
      Attack(0, "");
    }
  }
  PlayAnim(kAnimOfStatus);
}

void ProceduralMonsterModel::Attack(int64_t targetID_, const std::string& targetType_) {
  if (!ReadyState()) return;
  // Only a mover that is moving blocks the attack; a monster without a mover carries on.
  if (const MapBiologyOperation* mover = mboScript.Get(); mover && mover->IsMove) return;
  MyDebug("Attack:", {lua::Value("targetID:"), lua::Value(targetID_), lua::Value("targetType:"),
                      lua::Value(targetType_)});
  if (targetID != targetID_) targetID = targetID_;
}

void ProceduralMonsterModel::TurnTo(float dire, bool /*isPlayWalkAnim*/) {
  if (!_troopsData) return;
  if (PrefabState == 1) {
    _troopsData->direction = dire;
    return;
  }
  if (ReadyState()) {
    // Negative angles are clamped, not wrapped: -90 becomes 0, while 450 becomes 90 and 360
    // becomes 0.
    if (dire <= 0.0f) {
      dire = 0.0f;
    } else if (dire >= 360.0f) {
      dire = std::fmod(dire, 360.0f);
    }
    const float current = _troopsData->direction;
    // A stored direction of 0 does not prove that the model faces 0. When its actual yaw differs,
    // comparing the two numbers alone would skip a turn that is needed.
    const bool turnedAway = dire == 0.0f && current == 0.0f && itemTran->EulerAngles().y != 0.0f;
    if (dire != current || turnedAway) DoModelRotation(dire);
  }
  // Kept even when the model is not ready, because OnModelLoaded later takes the facing from this
  // field. It has to follow the comparison above, which needs the old value.
  _troopsData->direction = dire;
  SetDirection(dire, -1.0f);
}

void ProceduralMonsterModel::DoModelRotation(float dire) {
  MapBiologyOperation* mover = mboScript.Get();
  if (!ReadyState() || !_troopsData || !mover) return;
  PlayAnim(kAnimWalk);
  // The mover treats the identity rotation as "no blend", so 0 degrees is asked for as 1.
  const float target = dire == 0.0f ? 1.0f : dire;
  // The turn may finish after the monster has been released, so the callback holds a weak
  // reference and then does nothing. If the monster is still there, the walk played during the
  // turn gives way to the current status's action.
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  mover->Rotation(
      true, engine::Quaternion::Euler(0.0f, target, 0.0f), kModelTurnSpeed,
      [weakSelf] {
        if (const auto self = weakSelf.lock()) {
          static_cast<ProceduralMonsterModel&>(*self).PlayAnim(kAnimOfStatus);
        }
      },
      false);
}

}  // namespace orvessa
