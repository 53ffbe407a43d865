// Streaming entry points the world and the ground tiles call while the streaming manager is
// completed.

#include "world/ProceduralMgr.h"
#include "world/World.h"

namespace orvessa {

void ProceduralMgr::SetPulseUpdate(bool /*pulse*/) {}
void ProceduralMgr::SetPulseViewTileUpdate(bool /*pulse*/) {}
void ProceduralMgr::SetPulseRefreshVisiable(bool /*pulse*/) {}
void ProceduralMgr::UpdateProcedural() {}
void ProceduralMgr::HandlehActivedTile(const std::function<void(int32_t, int32_t)>& /*callback*/) {}
void ProceduralMgr::HandlehRemovedTile(const std::function<void(int32_t, int32_t)>& /*callback*/) {}
void ProceduralMgr::UpdateForest(const engine::Vector3& /*pos*/, float /*distance*/) {}
void ProceduralMgr::UpdateForest(
    const std::map<std::pair<int32_t, int32_t>, std::vector<engine::Vector4>>& /*requests*/) {}
void ProceduralMgr::Reset(bool /*rmtiles*/) {}
void ProceduralMgr::ReloadMap(const std::function<void()>& /*endcall*/) {}
void ProceduralMgr::PreloadStartTiles(const engine::Vector3& /*center*/) {}
MapCoord ProceduralMgr::ConvertWorld2GridCoord(const engine::Vector3& position) {
  return World::Pos2Coord(position);
}
engine::SceneObject* ProceduralMgr::PrefabTileLod12() const {
  return nullptr;
}
engine::SceneObject* ProceduralMgr::PrefabTileLod34() const {
  return nullptr;
}

}  // namespace orvessa
