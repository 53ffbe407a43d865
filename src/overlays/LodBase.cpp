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
