#include "overlays/FogMgr.h"

namespace orvessa {

engine::Vector2Int FogMgr::FindUnlockFogGroup(const lua::LuaTable& /*lt*/) {
  return {};
}

engine::Vector2Int FogMgr::DoFindUnlockFogGroup(
    const std::unordered_set<engine::Vector2Int>& /*expected*/) {
  return {};
}

std::tuple<bool, int32_t, int32_t> FogMgr::FindFogNeaset(
    int32_t /*x0*/, int32_t /*y0*/, const std::unordered_set<engine::Vector2Int>& /*expected*/) {
  return {false, 0, 0};
}

}  // namespace orvessa
