#pragma once

#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"

namespace engine {

// Draws the mesh on its object with a material. Headless it only holds the material it would
// draw with, whose properties (the main colour "_Color" among them) read back as set. Scene
// field: "material" (an asset reference), none when left out.
class MeshRenderer : public Component {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  // None when no material is set or the material was destroyed.
  const Ref<Material>& GetMaterial() const { return material_; }
  void SetMaterial(Ref<Material> material) { material_ = std::move(material); }

 private:
  Ref<Material> material_;
};

}  // namespace engine
