#include "overlays/FogMgr.h"

namespace orvessa {

void FogMgr::UpdateFogBlockList() {}

void FogMgr::OnViewPointChangedC() {}

void FogMgr::OnViewPointChangedQuick() {}

void FogMgr::EnableQuickRefreshMode(bool b) {
  enableQuickModel = b;
}

bool FogMgr::IsInLastViewRange(int32_t /*x*/, int32_t /*y*/) const {
  return false;
}

FogBlockObject* FogMgr::CreateFogBlock(int32_t /*x*/, int32_t /*z*/, bool /*hasShadow*/) {
  return nullptr;
}

void FogMgr::UpdateFogBlock(FogBlockObject* /*block*/, bool /*hasShadow*/) {}

void FogMgr::OpenFogCell(int32_t /*idx*/, int32_t /*x*/, int32_t /*y*/, bool /*showEffect*/) {}

void FogMgr::RevertFogCell(int32_t /*idx*/, int32_t /*x*/, int32_t /*y*/, bool /*showEffect*/) {}

void FogMgr::DelayRefreshFogCell(int32_t /*idx*/, int32_t /*x*/, int32_t /*y*/) {}

void FogMgr::PlayUnlockFogEffect(int32_t /*idx*/, int32_t /*x*/, int32_t /*y*/, bool /*isUnlock*/,
                                 std::function<void()> /*endAction*/) {}

void FogMgr::ResetFogBlockColor(FogBlockObject* /*block*/) {}

void FogMgr::SetFogBlockColor(FogBlockObject* /*block*/) {}

void FogMgr::UpdatePickedFogBlockOrder() {}

void FogMgr::ResetFogQuadColor(int32_t /*x*/, int32_t /*y*/) {}

void FogMgr::ActiveFogBlock(int32_t /*minX*/, int32_t /*minY*/, int32_t /*maxX*/,
                            int32_t /*maxY*/) {}

void FogMgr::ActiveFogBlockByRect(int32_t /*minX*/, int32_t /*minY*/, int32_t /*maxX*/,
                                  int32_t /*maxY*/) {}

void FogMgr::UpdateViewTile() {}

}  // namespace orvessa
