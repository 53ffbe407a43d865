/*
 * Switches its object with night and day through a delayed routine: SetDarkOn draws the delay,
 * CoDarkOn waits and DoDrakOn acts.
 */
#include "overlays/DarkCtrl.h"

#include <memory>
#include <utility>

#include "overlays/DaynightMgr.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa {

const engine::TypeInfo& DarkCtrl::StaticType() {
  static const engine::TypeInfo type("DarkCtrl", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<DarkCtrl>(); });
  return type;
}

void DarkCtrl::SetDarkOn(bool isOn) {
  // Two waiting reactions would end in the order of their random delays, not of the switches.
  if (_pending) StopRoutine(_pending);
  // Say night comes on with a delay of 0.8 and goes off 0.1 seconds later with 0.3: unstopped, the
  // older routine would act last and leave the object dark by day.
  _pending = StartRoutine(CoDarkOn(isOn, engine::Random::Range(0.0f, DrakEnableDelayTime)));
}

// Both parameters are taken by value, as the routine outlives the call that started it.
engine::Routine DarkCtrl::CoDarkOn(bool toDark, float delay) {
  engine::Yield wait = engine::Yield::Seconds(delay);
  co_yield std::move(wait);
  DoDrakOn(toDark);
}

void DarkCtrl::DoDrakOn(bool toDark) {
  GetSceneObject()->SetActive(toDark);
}

void DarkCtrl::OnEnable() {
  if (DaynightMgr* manager = DaynightMgr::Instance()) manager->AddController(this);
}

void DarkCtrl::OnDisable() {
  if (DaynightMgr* manager = DaynightMgr::Instance()) manager->RemoveController(this);
}

}  // namespace orvessa
