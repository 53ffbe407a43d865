#include "overlays/FogMgr.h"

namespace orvessa {

void FogMgr::MoveableAdd(int64_t /*id*/, int32_t /*fidx*/, int32_t /*depth*/) {}

void FogMgr::MoveableUpdate(int64_t /*id*/, int32_t /*fidx*/, int32_t /*depth*/,
                            int32_t /*fidxOld*/) {}

void FogMgr::MoveableRemove(int64_t /*id*/, int32_t /*fidxOld*/, int32_t /*depth*/) {}

void FogMgr::UpdateMemeberCityBatch(const lua::LuaTable& /*param*/) {}

void FogMgr::MoveOccupyItems(int32_t /*x*/, int32_t /*y*/, int32_t /*depth*/, int32_t /*oldIdx*/,
                             bool /*showEffect*/) {}

void FogMgr::RemoveOccupyItems(int32_t /*x*/, int32_t /*y*/, int32_t /*depth*/) {}

}  // namespace orvessa
