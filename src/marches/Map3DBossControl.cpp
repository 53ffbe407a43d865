/*
 * Each late tick counts one shared timer towards either an idle turn or an attack, as the status
 * decides; in any other status the count stands still. The boss is held weakly and locked anew for
 * each animation, so nothing plays before Init or once the boss is gone.
 */
#include "marches/Map3DBossControl.h"

#include <memory>

#include "marches/ProceduralMonsterBoss.h"
#include "marches/TroopsLodElement.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace boss_control {
// The idle turn comes after this many whole seconds of staying, both ends included.
constexpr int32_t kIdleWaitMin = 10;
constexpr int32_t kIdleWaitMax = 20;
// The boss's animator actions the controller plays.
constexpr int32_t kTurnSmaller = 1;
constexpr int32_t kTurnLarger = 2;
constexpr int32_t kAttack = 3;
}  // namespace boss_control

const engine::TypeInfo& Map3DBossControl::StaticType() {
  static const engine::TypeInfo type("Map3DBossControl", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<Map3DBossControl>(); });
  return type;
}

void Map3DBossControl::Init(const std::shared_ptr<ProceduralMonsterBoss>& boss) {
  boss_ = boss;
  if (boss && boss->ReadyState() && boss->mapBiologyData) {
    status = static_cast<MapArmyStatus>(boss->mapBiologyData->status);
  }
}

void Map3DBossControl::OnSwichStatus(MapArmyStatus newStatus) {
  if (newStatus == status) return;
  const bool wasStaying = status == MapArmyStatus::ARMY_STAY;
  const bool intoFight = IsFight(newStatus);
  // Going from 1025 to 1 compares false with false, so seconds counted in the fight carry on
  // towards the idle turn; 1025 to 1028 compares false with true and restarts the count.
  if (wasStaying != intoFight) timer = 0.0f;
  status = newStatus;
}

void Map3DBossControl::SetAtkFlag(bool on) {
  atkFlag = on && IsFight(status);
}

void Map3DBossControl::Destroy() {
  boss_.reset();
}

void Map3DBossControl::OnEnable() {
  engine::SceneObject* object = GetSceneObject();
  if (!object->GetComponent<TroopsLodElement>()) object->AddComponent<TroopsLodElement>();
  // Drawn here because randomTime starts at 0, which the first late tick of a stay would already
  // have reached.
  randomTime = DrawIdleWait();
}

void Map3DBossControl::OnLateTick() {
  if (status == MapArmyStatus::ARMY_STAY) {
    timer += engine::Time::DeltaTime();
    if (timer >= randomTime) {
      PlayAnim(engine::Random::Range(0, 2) == 0 ? boss_control::kTurnLarger
                                                : boss_control::kTurnSmaller);
      randomTime = DrawIdleWait();
      timer = 0.0f;
    }
  } else if (IsFight(status) && atkFlag) {
    timer += engine::Time::DeltaTime();
    // The count restarts even when PlayAnim finds no ready boss, so that strike is dropped and the
    // next is a full interval away.
    if (timer >= atkIntervalTime) {
      PlayAnim(boss_control::kAttack);
      timer = 0.0f;
    }
  }
}

void Map3DBossControl::PlayAnim(int32_t action) {
  const std::shared_ptr<ProceduralMonsterBoss> boss = boss_.lock();
  if (boss && boss->ReadyState()) boss->PlayAnim(action);
}

float Map3DBossControl::DrawIdleWait() {
  // The integer range leaves out its upper end, so Range(10, 21) can still give 20.
  return static_cast<float>(
      engine::Random::Range(boss_control::kIdleWaitMin, boss_control::kIdleWaitMax + 1));
}

bool Map3DBossControl::IsFight(MapArmyStatus value) {
  return IsStayOrMoveBattle(static_cast<int32_t>(value));
}

}  // namespace orvessa
