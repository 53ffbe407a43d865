#include "overlays/FogBlockObject.h"

namespace orvessa {

void FogBlockObject::Create(const std::string& /*prefab*/, const std::string& /*prefabShadow*/,
                            const engine::Vector3& /*position*/, engine::Transform* /*parent*/) {}

void FogBlockObject::ShowShadow(const std::string& /*prefabShadow*/) {}

void FogBlockObject::Destroy() {}

void FogBlockObject::UpdateSliding() {}

}  // namespace orvessa
