#include "overlays/FogMgr.h"

namespace orvessa {

engine::Texture2D* FogMgr::texture() {
  return maskTexture.Get();
}

void FogMgr::CreateFog() {}

void FogMgr::SetMaskPixel(int32_t /*x*/, int32_t /*y*/, const engine::Color& /*color*/) {}

void FogMgr::SetMaskPixel(int32_t /*idx*/, const engine::Color& /*color*/) {}

void FogMgr::UpdateAll() {}

void FogMgr::OnLodChanged(int32_t /*oldLod*/, int32_t /*newLod*/) {}

void FogMgr::UseFogBlock(bool /*use*/) {}

}  // namespace orvessa
