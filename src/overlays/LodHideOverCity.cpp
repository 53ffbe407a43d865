/*
 * Drives one control slot of a state component from the camera distance: state 1 beyond
 * OverCityDistance, otherwise 0. Distance notices apply it on a crossing only, while start,
 * enabling and the late tick after a spawn apply it outright.
 */
#include "overlays/LodHideOverCity.h"

#include <memory>

#include "camera/SightManager.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// The control slot of the state component that the zoom owns.
constexpr int32_t kOverCityControlSlot = 1;

}  // namespace

const engine::TypeInfo& LodHideOverCity::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodHideOverCity", &LodBase::StaticType(),
                          [] { return std::make_unique<LodHideOverCity>(); });
    info.AddField(engine::MakeField("_targetStateComp", &LodHideOverCity::_targetStateComp));
    return info;
  }();
  return type;
}

void LodHideOverCity::ApplyState() {
  const SightManager* sight = SightManager::Instance();
  StateChangeBaseComp* target = _targetStateComp.Get();
  if (!sight || !target) return;
  // Exactly at OverCityDistance the state is 0, which agrees with IsCrossed: leaving that distance
  // outwards counts as a crossing.
  const int32_t state = sight->CurrentDistance() > OverCityDistance ? 1 : 0;
  target->ChangeStateByCtrl(state, kOverCityControlSlot);
}

void LodHideOverCity::UpdateLod() {
  const SightManager* sight = SightManager::Instance();
  if (!sight) return;
  if (IsCrossed(OverCityDistance, sight->PreviousDistance(), sight->CurrentDistance())) {
    ApplyState();
  }
}

void LodHideOverCity::OnSpawn() {
  LodBase::OnSpawn();
  _updateLater = true;
}

void LodHideOverCity::OnStart() {
  LodBase::OnStart();
  ApplyState();
  _inited = true;
}

void LodHideOverCity::OnEnable() {
  // Does not go through UpdateLod, which would find no crossing outside a notice. Before the start
  // step nothing is needed, since OnStart applies the state itself.
  if (_inited) ApplyState();
}

void LodHideOverCity::OnLateTick() {
  if (!_updateLater) return;
  // Cleared first, so each spawn leads to one late application.
  _updateLater = false;
  ApplyState();
}

}  // namespace orvessa
