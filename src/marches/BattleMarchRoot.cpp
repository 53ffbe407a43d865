#include "marches/BattleMarchRoot.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

void PlaceBattleMarchRoot(engine::SceneObject& root, const std::string& name,
                          engine::Transform* parent) {
  root.SetName(name);
  engine::Transform* transform = root.GetTransform();
  transform->SetLocalRotation(engine::Quaternion::Identity());
  transform->SetLocalScale(engine::Vector3::One());
  if (parent) transform->SetParent(parent, true);
}

}  // namespace orvessa
