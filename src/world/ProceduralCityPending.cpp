// Placeholder until the city's building placement lands (helper "city" replaces this file).
#include "world/ProceduralCity.h"

namespace orvessa {

bool ProceduralCity::LoadCityBuilding(
    const engine::Vector3& /*pos*/, const std::string& /*prefabPath*/,
    const std::function<void(engine::SceneObject*)>& /*finishAction*/) {
  return false;
}

}  // namespace orvessa
