#include "overlays/FogMgr.h"

namespace orvessa {

void FogMgr::FogFromServer(int32_t /*flag*/, const lua::LuaTable& /*lt*/) {}

void FogMgr::FogFromServerBit(int32_t /*flag*/, const lua::LuaTable& /*lt*/) {}

void FogMgr::Reset() {}

void FogMgr::UnlockCellFog(const lua::LuaTable& /*lt*/, bool /*showEffect*/) {}

void FogMgr::UpdateFogUnlockData(int32_t /*flag*/, const std::vector<int32_t>& /*list*/) {}

void FogMgr::UpdateWorldElement(const std::unordered_set<int32_t>* /*cells*/) {}

void FogMgr::AddPendingCell(int32_t /*idx*/) {}

void FogMgr::RemovePendingCell(int32_t /*idx*/) {}

void FogMgr::ResetStatics() {
  OnMapSizeChanged();
}

}  // namespace orvessa
