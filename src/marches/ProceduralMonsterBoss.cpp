// The boss's set-up from its table, its zoom switch, status changes, turning and animator
// actions.
#include "marches/ProceduralMonsterBoss.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "marches/CreatureTableReads.h"
#include "marches/Map3DBossControl.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyOperation.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace boss_rules {

// The facing a staying boss turns back to.
constexpr float kStayFacing = 180.0f;
// The blend fraction per frame of the model's rotation.
constexpr float kRotationSpeed = 0.01f;
// Two yaws closer than this (around the circle) count as the same facing: a model set to 180
// degrees reads back a hair off it, one set to 0 may read just under 360.
constexpr float kSameFacing = 0.01f;

bool Is(int32_t status, MapArmyStatus value) {
  return status == static_cast<int32_t>(value);
}

bool SameFacing(float a, float b) {
  const float gap = std::fmod(std::fabs(a - b), 360.0f);
  return std::fmin(gap, 360.0f - gap) < kSameFacing;
}

}  // namespace boss_rules

ProceduralMonsterBoss::ProceduralMonsterBoss() {
  monsterType = 1;
}

void ProceduralMonsterBoss::SetMonsterData(int64_t id, const lua::LuaTable& param,
                                           const lua::LuaTable& scriptTab) {
  TakeIdAndCell(id, param);
  curveId = creature_tables::Int32Or(param, "curveId", 0);
  // The boss reads neither "startTime" nor a server path into its data.
  AdoptMonsterData(ReadMonsterData(id, param, StartTimeKey::Skip), param, scriptTab);
  mSize = ReadModelSize(param);
  ReadHeadAndType(param);
  InitFormationUnitNull();
  // The path is read last, after the keys every monster reads.
  StartFromTable(creature_tables::TableOrNone(param, "path"));
}

void ProceduralMonsterBoss::CheckUpdatePrefabByLod(int32_t lod) {
  SwitchPrefabForLod(lod);
  if (lod != oldLod && lod == 0 && !IsStayOrMoveBattle(CurrentStatus())) TurnToImmediate();
  oldLod = lod;
}

void ProceduralMonsterBoss::ChangedStatus(int32_t status, bool isInit) {
  if (!_troopsData) return;
  const int32_t stored = _troopsData->status;
  if (status == stored && !isInit) return;
  if (boss_rules::Is(stored, MapArmyStatus::ARMY_COLLECT)) View(true);
  // A boss never stops on entering a fight: it stands on its cell.
  _troopsData->status = status;
  if (boss_rules::Is(status, MapArmyStatus::ARMY_STAY)) {
    pathPoints = {};
    correctionPoints = {};
    Stop();
  } else if (IsStayOrMoveBattle(status)) {
    Attack(0, "");
  }
  PlayAnimByStatus(status);
}

void ProceduralMonsterBoss::Attack(int64_t targetID, const std::string& targetType) {
  if (!ReadyState() || (mboScript && mboScript->IsMove)) return;
  MyDebug("Attack:", {lua::Value("targetID:"), lua::Value(targetID), lua::Value("targetType:"),
                      lua::Value(targetType)});
  if (this->targetID != targetID) this->targetID = targetID;
}

void ProceduralMonsterBoss::PlayAnimByStatus(int32_t status) {
  if (map3DBossControl) map3DBossControl->OnSwichStatus(static_cast<MapArmyStatus>(status));
  if (boss_rules::Is(status, MapArmyStatus::ARMY_STAY)) {
    if (itemTran && !boss_rules::SameFacing(itemTran->EulerAngles().y, boss_rules::kStayFacing)) {
      DoModelRotation(boss_rules::kStayFacing, true);
    }
  }
  if (boss_rules::Is(status, MapArmyStatus::ARMY_STAY) ||
      boss_rules::Is(status, MapArmyStatus::ARMY_DEAD)) {
    PlayAnim(0);
  } else if (IsStayOrMoveBattle(status) && _troopsData) {
    const float direction = _troopsData->direction;
    // A fight facing 180 degrees while a rotation runs (the turn back to the stay facing, which
    // ends there too) starts no second one.
    const bool rotating = mboScript && mboScript->bRotation;
    if (!(direction == boss_rules::kStayFacing && rotating)) DoModelRotation(direction, false);
  }
}

void ProceduralMonsterBoss::PlayAnim(int32_t animAction) {
  if (!ReadyState()) return;
  struct Action {
    const char* state;
    int32_t number;
  };
  // By action number: the animator state and its "Action".
  static constexpr Action kActions[] = {
      {"Idle", 0}, {"Idle", 1}, {"Idle", 2}, {"Attack", 3}, {"Idle", 4}};
  static constexpr Action kDead = {"Idle", 4};
  const bool dead = _troopsData && boss_rules::Is(_troopsData->status, MapArmyStatus::ARMY_DEAD);
  if (!dead && (animAction < 0 || animAction >= static_cast<int32_t>(std::size(kActions)))) return;
  const Action& action = dead ? kDead : kActions[animAction];
  PlayAnimatorAction(modeAnimator.Get(), action.state, action.number);
}

void ProceduralMonsterBoss::DoModelRotation(float dire, bool isReset) {
  if (!ReadyState() || !_troopsData || !mboScript) return;
  if (isReset && map3DBossControl) map3DBossControl->SetAtkFlag(false);
  // A rotation to the identity would end at once.
  if (dire == 0.0f) dire = 1.0f;
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  const auto done = [weakSelf, isReset] {
    const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
    if (!self) return;
    auto& boss = static_cast<ProceduralMonsterBoss&>(*self);
    if (isReset) {
      // The turn back ends exactly at the stay facing.
      if (boss.itemTran) {
        boss.itemTran->SetRotation(
            engine::Quaternion::Euler({0.0f, boss_rules::kStayFacing, 0.0f}));
      }
      return;
    }
    if (boss.map3DBossControl) boss.map3DBossControl->SetAtkFlag(true);
  };
  mboScript->Rotation(true, engine::Quaternion::Euler({0.0f, dire, 0.0f}),
                      boss_rules::kRotationSpeed, done, false);
  const float direction = _troopsData->direction;
  if (direction != dire) PlayAnim(direction - dire < 0.0f ? 2 : 1);
}

void ProceduralMonsterBoss::TurnTo(float dire, bool /*isPlayWalkAnim*/) {
  if (!_troopsData) return;
  if (ReadyState()) {
    if (dire <= 0.0f) {
      dire = 0.0f;
    } else if (dire >= 360.0f) {
      dire = std::fmod(dire, 360.0f);
    }
    const float direction = _troopsData->direction;
    const bool modelOffZero = itemTran && !boss_rules::SameFacing(itemTran->EulerAngles().y, 0.0f);
    const bool turns = dire != direction || (dire == 0.0f && direction == 0.0f && modelOffZero);
    if (turns && IsStayOrMoveBattle(_troopsData->status)) DoModelRotation(dire, false);
  }
  _troopsData->direction = dire;
}

int32_t ProceduralMonsterBoss::CurrentStatus() const {
  return _troopsData ? _troopsData->status : 0;
}

}  // namespace orvessa
