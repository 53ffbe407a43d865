/*
 * Ties map streaming to the component's life cycle. Waking publishes the instance, and enabling
 * subscribes to the sight manager, whose events update the view position and distance outside the
 * tick. The start loads the map files before it launches the generation routine, which then runs
 * apart from the tick. The pulse setters only store flags and do no streaming work themselves.
 */
#include "world/ProceduralMgr.h"

#include <memory>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/FieldBinding.h"
#include "world/World.h"

// The streaming manager's life in the world scene: its scene fields, the listeners it adds
// while enabled, its first frame and its two ticks.

namespace orvessa {

const engine::TypeInfo& ProceduralMgr::StaticType() {
  // Built on the first call and kept for the program's life, so every caller gets the same object.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ProceduralMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ProceduralMgr>(); });
    info.AddField(engine::MakeField("_prefabTileLod12", &ProceduralMgr::_prefabTileLod12))
        .AddField(engine::MakeField("_prefabTileLod34", &ProceduralMgr::_prefabTileLod34))
        .AddField(engine::MakeField("_range", &ProceduralMgr::_range))
        .AddField(engine::MakeField("_rangeB", &ProceduralMgr::_rangeB));
    return info;
  }();
  return type;
}

// Passing false also withdraws pulses that are still pending.
void ProceduralMgr::SetPulseUpdate(bool pulse) {
  _pulseViewTileUpdate = pulse;
  _pulseUpdateA = pulse;
  _pulseUpdateB = pulse;
}

void ProceduralMgr::SetPulseViewTileUpdate(bool pulse) {
  _pulseViewTileUpdate = pulse;
}

void ProceduralMgr::SetPulseRefreshVisiable(bool pulse) {
  _pulseRefreshVisiable = pulse;
}

MapCoord ProceduralMgr::ConvertWorld2GridCoord(const engine::Vector3& position) {
  return World::Pos2Coord(position);
}

void ProceduralMgr::OnWake() {
  instance = engine::Ref<ProceduralMgr>(this);
}

void ProceduralMgr::OnEnable() {
  SightManager* sight = SightManager::Instance();
  if (!sight) return;
  // The map's z travels in the vector's y component.
  _positionListener = sight->OnPositionChanged().Add(
      [this](float x, float z) { UpdateViewPosition(engine::Vector2(x, z)); });
  _distanceListener = sight->OnDistanceChanged().Add([this] { UpdateSightDistance(); });
}

void ProceduralMgr::OnDisable() {
  if (SightManager* sight = SightManager::Instance()) {
    // Both listeners capture `this`, so they must not outlive the enabled state.
    sight->OnPositionChanged().Remove(_positionListener);
    sight->OnDistanceChanged().Remove(_distanceListener);
  }
  _positionListener = 0;
  _distanceListener = 0;
}

void ProceduralMgr::OnStart() {
  if (CameraManager* rig = CameraManager::Instance(); rig && rig->MainCamera()) {
    if (CameraMoveXY* mover = rig->MoveController()) _target = mover->lookAt();
  }
  LoadMapFiles();
  // Still locked here in the start-up: the tick does nothing, but the routine generates.
  UpdateTick();
  StartRoutine(GenerateRoutine());
}

void ProceduralMgr::OnTick() {
  UpdateTick();
}

void ProceduralMgr::OnLateTick() {
  World::Instance()->OnLateUpdate();
}

void ProceduralMgr::OnDestroy() {
  // Invalidates tile lookups remembered from this manager.
  ++tileListVersion;
  // A manager that woke later has already replaced the instance and must stay published.
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
