#include "overlays/FogMgr.h"

#include <cmath>
#include <memory>

#include "camera/GroundProjection.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& FogMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("FogMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<FogMgr>(); });
    info.AddField(engine::MakeField("_cellSize", &FogMgr::_cellSize))
        .AddField(engine::MakeField("_fogCells", &FogMgr::_fogCells));
    return info;
  }();
  return type;
}

FogMgr* FogMgr::Instance() {
  return instance.Get();
}

bool FogMgr::ClickFog2(engine::Camera* camera, const engine::Vector3& screenPos) {
  _hasPick = false;
  if (!camera) {
    engine::Debug::LogWarning("FogMgr.ClickFog2: no camera given");
    return false;
  }
  if (!(_cellSize > 0.0f)) return false;
  const engine::Vector3 ground = GroundPosFromTouch(*camera, screenPos);
  if (ground == engine::Vector3(0.0f, kGroundMissHeight, 0.0f)) return false;
  const engine::Vector2 cell(std::floor(ground.x / _cellSize), std::floor(ground.z / _cellSize));
  for (const engine::Vector2& fogged : _fogCells) {
    if (fogged.x == cell.x && fogged.y == cell.y) {
      _hasPick = true;
      _picked = cell;
      return true;
    }
  }
  return false;
}

void FogMgr::OnWake() {
  if (!instance) instance = engine::Ref<FogMgr>(this);
}

void FogMgr::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
