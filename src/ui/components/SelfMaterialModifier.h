#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"

namespace orvessa {

// Puts its material on its object's renderer at start (unless `fixSkeletonAlpha`), and on
// request switches a skeleton graphic's material to straight-alpha input on the skeletal
// runtime's standard shader.
class SelfMaterialModifier : public engine::Behaviour {
  ENGINE_COMPONENT(SelfMaterialModifier)

 public:
  engine::Ref<engine::Material> material;
  // True: nothing at start; the skeleton graphic is fixed through ChangeShader2.
  bool fixSkeletonAlpha = false;

  // The object's renderer draws with `material`; nothing without a renderer or a material.
  void ChangeMaterial();
  // With a skeleton graphic on the object and `material` set: the graphic's material gets the
  // integer property "_StraightAlphaInput" 1 and the runtime's standard skeleton shader.
  // Nothing when the graphic has no material.
  void ChangeShader2();

 protected:
  void OnStart() override;
};

}  // namespace orvessa
