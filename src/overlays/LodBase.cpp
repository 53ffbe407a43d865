#include "overlays/LodBase.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& LodBase::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodBase", &SpawnBehaviour::StaticType(),
                          [] { return std::make_unique<LodBase>(); });
    info.AddField(engine::MakeField("_lodArray", &LodBase::_lodArray));
    return info;
  }();
  return type;
}

bool LodBase::IsLodChanged() const {
  const SightManager* sight = SightManager::Instance();
  if (!sight) return false;
  const float previous = sight->PreviousDistance();
  const float current = sight->CurrentDistance();
  for (const float threshold : _lodArray) {
    if (IsCrossed(threshold, previous, current)) return true;
  }
  return false;
}

int32_t LodBase::GetCurrentLodLevel() const {
  const SightManager* sight = SightManager::Instance();
  if (!sight) return 0;
  const float current = sight->CurrentDistance();
  for (size_t i = 0; i < _lodArray.size(); ++i) {
    if (current <= _lodArray[i]) return static_cast<int32_t>(i);
  }
  return static_cast<int32_t>(_lodArray.size());
}

void LodBase::Listen() {
  if (SightManager* sight = SightManager::Instance()) {
    _listenedTo = engine::Ref<SightManager>(sight);
    // A virtual call, so the member's own reaction runs.
    _listener = sight->OnDistanceChanged().Add([this] { UpdateLod(); });
  }
}

void LodBase::StopListening() {
  if (SightManager* sight = _listenedTo.Get()) sight->OnDistanceChanged().Remove(_listener);
  _listenedTo = nullptr;
  _listener = 0;
}

void LodBase::OnStart() {
  if (_isRegistered) return;
  Listen();
  // Marked even without a manager: the component then waits for a spawn to listen.
  _isRegistered = true;
}

void LodBase::OnSpawn() {
  if (_isRegistered) return;
  // Outside the world scene there is no notice to listen to: marked all the same, as the start
  // step does, so the component listens again from the spawn after its next unspawn.
  Listen();
  _isRegistered = true;
}

void LodBase::OnUnSpawn() {
  StopListening();
  _isRegistered = false;
}

void LodBase::OnDestroy() {
  StopListening();
  _isRegistered = false;
}

void LodBase::OnEnable() {
  if (SightManager::Instance()) UpdateLod();
}

}  // namespace orvessa
