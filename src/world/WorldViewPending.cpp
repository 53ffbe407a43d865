// Visible-group, focus and configuration entry points the streaming manager calls while they
// are completed.

#include "world/ProceduralCity.h"
#include "world/World.h"

namespace orvessa {

void World::DebugPrint() {}
void World::OnLodChanged(int32_t /*oldLv*/, int32_t /*newLv*/) {}
void World::DestroyTile(int32_t /*tx*/, int32_t /*tz*/) {}
void World::RefreshTile() {}
void World::RefreshVisablesElement() {}
void World::UpdateViewPosition() {}
std::shared_ptr<ProceduralCity> World::GetNeastCity(float /*x*/, float /*z*/,
                                                    std::shared_ptr<ProceduralLua>& foundedAny,
                                                    float& distSqr) {
  foundedAny = nullptr;
  distSqr = 0.0f;
  return GetHotCity();
}
void World::SetFocusRaise(const std::shared_ptr<ProceduralLua>& /*object*/) {}
void World::SetFocusArea(const std::shared_ptr<ProceduralLua>& /*object*/, float /*distSqr*/,
                         int32_t /*areaId*/, AreaNameShowType /*kind*/) {}
void World::OnLateUpdate() {}
void World::UpdateMovingTip() {}
void World::SetWorldTileCount(int32_t countX, int32_t countY) {
  SetTileCountX(countX);
  SetTileCountY(countY);
}

}  // namespace orvessa
