#pragma once

#include <cstdint>
#include <memory>

#include "core/Internal.h"
#include "marches/MapArmyStatus.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

class ProceduralMonsterBoss;

// The attack controller a boss puts on its model: while the boss stays it plays a turning idle
// animation after a random 10 to 20 whole seconds, and while it fights (and has turned to its
// fight) it strikes every atkIntervalTime seconds. It counts the frame's scaled time in its late
// tick. The boss is its only caller. Main thread only.
class Map3DBossControl : public engine::Behaviour {
  ENGINE_COMPONENT(Map3DBossControl)

 public:
  // Serves `boss`; a ready boss's current status becomes the one acted on.
  void Init(const std::shared_ptr<ProceduralMonsterBoss>& boss);
  // A new status: the timer restarts when leaving a stay for anything but a fight, or entering
  // a fight from anything but a stay; from a stay into a fight it keeps counting.
  void OnSwichStatus(MapArmyStatus newStatus);
  // Attacks may play: only while the status is a fight (1025 or 1028), else the flag is off.
  void SetAtkFlag(bool on);
  // Drops the boss; the controller then plays nothing.
  void Destroy();

  // The boss it serves; none before Init and after Destroy.
  ORVESSA_PROPERTY std::shared_ptr<ProceduralMonsterBoss> proceduralMonsterBoss() const {
    return boss_.lock();
  }

  // The status it acts on.
  MapArmyStatus status = MapArmyStatus::ARMY_STAY;
  // Seconds of staying before the next idle turn.
  float randomTime = 0.0f;
  // Seconds between attacks.
  float atkIntervalTime = 5.0f;
  // Attacks may play (set once the boss has turned to its fight).
  bool atkFlag = false;
  // Seconds counted towards the next idle turn or attack.
  float timer = 0.0f;

 protected:
  void OnEnable() override;
  void OnLateTick() override;

 private:
  // The boss's animator action, when the boss exists and is ready.
  void PlayAnim(int32_t action);
  // A random whole number of seconds from 10 to 20.
  static float DrawIdleWait();
  static bool IsFight(MapArmyStatus value);

  // Weak: the boss lives in its pool, and a model given back to the asset cache must not keep
  // it.
  std::weak_ptr<ProceduralMonsterBoss> boss_;
};

}  // namespace orvessa
