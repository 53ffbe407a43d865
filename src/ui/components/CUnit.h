#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace orvessa {

// The minimal base of a battle unit: the identity, state and answers the battle code asks of
// every unit. Battle units override the answers; this base gives the neutral ones.
class CUnit : public engine::Behaviour {
  ENGINE_COMPONENT(CUnit)

 public:
  // Where hurt effects are attached; the base has none.
  virtual engine::Transform* GetHurtEffectNode() { return nullptr; }
  virtual bool IsOffenseClamp() { return true; }
  virtual bool IsFriendlyClamp(CUnit* u) {
    (void)u;
    return true;
  }
  virtual bool IsEnemyClamp(CUnit* u) {
    (void)u;
    return false;
  }
  ORVESSA_PROPERTY virtual bool IsDestroyed() const { return isDestroyed_; }
  virtual void SetIsDestroyed(bool value) { isDestroyed_ = value; }
  // None once the target is destroyed.
  ORVESSA_PROPERTY virtual CUnit* AttackTarget() const { return attackTarget_.Get(); }
  virtual void SetAttackTarget(CUnit* target) { attackTarget_ = target; }
  // Turns the unit to the direction it is expected to face; the base does nothing.
  virtual void FaceToExpect() {}
  ORVESSA_PROPERTY virtual std::string ID() const { return id_; }
  virtual void SetID(std::string id) { id_ = std::move(id); }
  ORVESSA_PROPERTY virtual int32_t HpRate() const { return hpRate_; }
  virtual void SetHpRate(int32_t rate) { hpRate_ = rate; }
  ORVESSA_PROPERTY virtual int32_t Flag() const { return flag_; }
  virtual void SetFlag(int32_t flag) { flag_ = flag; }

 private:
  bool isDestroyed_ = false;
  engine::Ref<CUnit> attackTarget_;
  std::string id_;
  int32_t hpRate_ = 0;
  int32_t flag_ = 0;
};

}  // namespace orvessa
