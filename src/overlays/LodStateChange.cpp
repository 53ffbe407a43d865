/*
 * Passes the zoom step on to a state component. ApplyLevel is reached in three ways: a crossed
 * threshold, the start, and a later enabling. `_inited` separates the last two, so that an
 * enabling before OnStart does not apply the step early.
 */
#include "overlays/LodStateChange.h"

#include <memory>

#include "camera/SightManager.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// The control slot of the state component that the zoom owns.
constexpr int32_t kZoomControlSlot = 1;

}  // namespace

const engine::TypeInfo& LodStateChange::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodStateChange", &LodBase::StaticType(),
                          [] { return std::make_unique<LodStateChange>(); });
    info.AddField(engine::MakeField("_targetStateComp", &LodStateChange::_targetStateComp))
        .AddField(engine::MakeField("_updateOnStart", &LodStateChange::_updateOnStart));
    return info;
  }();
  return type;
}

void LodStateChange::ApplyLevel() {
  StateChangeBaseComp* target = _targetStateComp.Get();
  if (!target || !SightManager::Instance()) return;
  target->ChangeStateByCtrl(GetCurrentLodLevel(), kZoomControlSlot);
}

void LodStateChange::UpdateLod() {
  // Distance changes within one step are dropped here, so the target is not given the same state
  // again and again.
  if (IsLodChanged()) ApplyLevel();
}

void LodStateChange::OnStart() {
  LodBase::OnStart();
  if (_updateOnStart) ApplyLevel();
  // Set even when `_updateOnStart` is false, so a script that turns the flag on later gets the
  // step applied at the next enabling.
  _inited = true;
}

void LodStateChange::OnEnable() {
  if (_updateOnStart && _inited) ApplyLevel();
}

}  // namespace orvessa
