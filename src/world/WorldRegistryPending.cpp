// Registry entry points other parts call while the registry is completed.

#include "world/ProceduralCity.h"
#include "world/World.h"

namespace orvessa {

int World::CityCount() {
  return static_cast<int>(Instance()->_cityDict.size());
}
void World::ClearAll(bool /*removeTiles*/) {}
void World::SetHotCityPos(const engine::Vector3& position) {
  Instance()->_cityPos = position;
}
engine::Vector3 World::HotCityPos() {
  return Instance()->_cityPos;
}
std::shared_ptr<ProceduralCity> World::HotCity() {
  return GetHotCity();
}
void World::ForeachCityInGroup(
    int32_t /*tileKey*/,
    const std::function<void(const std::shared_ptr<ProceduralCity>&)>& /*action*/) {}

}  // namespace orvessa
