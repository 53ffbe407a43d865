#include "overlays/FogMgr.h"

namespace orvessa {

bool FogMgr::ClickFog2(engine::Camera* /*camera*/, const engine::Vector3& /*screenPos*/) {
  return false;
}

engine::Vector3 FogMgr::GetGroundPosFromTouch(engine::Camera* /*camera*/,
                                              const engine::Vector3& /*screenPos*/) {
  return {0.0f, -1.0f, 0.0f};
}

bool FogMgr::ClickFog(const engine::Vector3& /*worldPos*/) {
  return false;
}

void FogMgr::PickFogCell(bool /*shown*/, int32_t /*coordX*/, int32_t /*coordY*/,
                         FogGroupoPickData* /*result*/) {}

bool FogMgr::CheckPickedState(int32_t /*x*/, int32_t /*y*/) {
  return false;
}

void FogMgr::ClearClicked() {}

void FogMgr::DoClearClicked() {}

bool FogMgr::ClickFogGroup(const engine::Vector2Int& /*coord*/) {
  return false;
}

void FogMgr::ClickLastFogGroup() {}

void FogMgr::UpdateUIGirdByPicked(engine::SceneObject* /*gridOb*/) {}

void FogMgr::UpdateFogQuadPickedColor() {}

void FogMgr::UpdateFogBlockPickedColor() {}

}  // namespace orvessa
