#pragma once

#include <string>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/MeshRenderer.h"

namespace orvessa {

// One fog block of a cell: its scene object (from a template), its mesh renderer and an
// optional shadow part under it. Records are reused once released.
class FogBlockObject : public engine::Object {
 public:
  void Create(const std::string& prefab, const std::string& prefabShadow,
              const engine::Vector3& position, engine::Transform* parent);
  void ShowShadow(const std::string& prefabShadow);
  void Destroy();
  void UpdateSliding();

  const char* TypeName() const override { return "FogBlockObject"; }

  engine::Ref<engine::SceneObject> mainObject;
  engine::Ref<engine::MeshRenderer> mesh;
  engine::Ref<engine::SceneObject> shadowObject;
};

}  // namespace orvessa
